// Downwards: a base header without a unit.
#include "Check.h"
