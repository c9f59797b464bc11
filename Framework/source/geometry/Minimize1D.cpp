#include "Minimize1D.h"

// The one instance the program uses, built once here.
template class CMinimize1D<float>;
