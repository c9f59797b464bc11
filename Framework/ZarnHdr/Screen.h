#pragma once
// The main screen as the framework sees it.

#include "Geometry.h"

// The size of the first screen in the platform's list; 0 x 0 when there is none.
CSize GetMainScreenSize();
