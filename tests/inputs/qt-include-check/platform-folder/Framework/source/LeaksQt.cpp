/*
 * Includes a header of the qt folder by a quoted path.
 */
#include "qt/QtString.h"
int f();
