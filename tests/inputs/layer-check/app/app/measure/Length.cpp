#include "dialogs/Box.h"
