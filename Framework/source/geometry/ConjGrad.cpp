#include "ConjGrad.h"

// The one instance the program uses, built once here.
template class CConjGrad<float>;
