#include "measure/LineLength.h"

#include "measure/Length.h"

std::wstring FormatLineLength(bool metric, int32_t style, float length)
{
    const LengthUnit unit = metric ? LengthUnit::kMetres : static_cast<LengthUnit>(style);
    const bool withUnit = unit == LengthUnit::kFeetInches || unit == LengthUnit::kFeet || unit == LengthUnit::kFeetTenths;
    return FormatLength(unit, withUnit, length);
}
