#pragma once
// The length label that straight lines and paths draw beside themselves.

#include <cstdint>
#include <string>

// The text of the length in metres on a metric course, else in the unit style (2 feet and
// inches, 3 feet, 4 yards, 5 feet with one decimal); the unit word only for styles 2, 3 and
// 5. A style outside those fails a check and gives the sign alone.
std::wstring FormatLineLength(bool metric, int32_t style, float length);
