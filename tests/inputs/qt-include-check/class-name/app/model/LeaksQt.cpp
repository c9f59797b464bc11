/*
 * Names the Qt header by its class, without a .h ending.
 */
#include <QString>
int f();
