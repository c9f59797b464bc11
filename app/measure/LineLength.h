#pragma once
// The length label of lines and paths.

#include "measure/Length.h"

#include <string>

// The length in metres on a metric course, else in the style chosen; with the unit word for
// feet and inches, feet and decimal feet (never for metres or yards).
std::wstring FormatLineLength(bool metric, LengthUnit style, float length);
