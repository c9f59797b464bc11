/*
 * Includes a Qt class header from a source in the model folder.
 */
#include <QString>
int f();
