// A geometry unit reaching up to a toolkit header that has no unit.
#include "KeyCode.h"
