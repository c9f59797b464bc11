/*
 * Names the Qt header in lower case, with its .h ending.
 */
#include <qstring.h>
int f();
