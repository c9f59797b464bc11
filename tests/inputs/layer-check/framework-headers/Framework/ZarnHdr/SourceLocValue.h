#pragma once
// A header without a unit, of the base layer, reaching up to geometry.

#include "Geometry.h"
