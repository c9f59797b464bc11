/*
 * A metric course overrides the chosen style; rounding and wording are left to FormatLength.
 */
#include "measure/LineLength.h"

std::wstring FormatLineLength(bool metric, LengthUnit style, float length)
{
    const LengthUnit unit = metric ? LengthUnit::kMetres : style;
    const bool withUnit =
        unit == LengthUnit::kFeetInches || unit == LengthUnit::kFeet || unit == LengthUnit::kFeetTenths;
    return FormatLength(unit, withUnit, length);
}
