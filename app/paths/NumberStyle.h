#pragma once
// Obstacle-number texts and their marker styles. A number text is one or two runs, each of
// one class: digits (base 10, value 0 is "1"), capitals or small letters (bijective base 26,
// value 0 is "A", 26 is "AA"), so "12b" is the twelfth number's second sub-number.
// Full-width forms count as their ASCII counterparts.

#include "Geometry.h"
#include "StringTable.h"

#include <cstdint>
#include <string>

class CArchive;
class CGraphics;
class CObstacleNumber;

// The class of a run; the stored numbers are its values.
enum class NumberClass : uint32_t { None = 0, Digits = 1, Capitals = 2, SmallLetters = 3 };

// A parsed number text. All fields 0 (None) for a text that is not one or two classed runs.
struct CNumberFields {
    NumberClass firstClass { NumberClass::None };
    NumberClass secondClass { NumberClass::None };
    uint32_t firstValue { 0 };
    uint32_t secondValue { 0 };

    bool operator==(const CNumberFields&) const = default;
};

// One of three marker styles, static singletons built by the unit's initialiser.
class CNumberStyle {
public:
    enum class Index : int32_t { Oval = 0, Box = 1, Plain = 2 };

    virtual Index GetIndex() const = 0;
    virtual CStringTable::Id GetNameId() const = 0;
    virtual CStringTable::Id GetTextId() const = 0;
    virtual CStringTable::Id GetAltTextId() const = 0;
    // Measures the number's text in the graphics' font and gives the marker's half width and
    // half height (shape coordinates, y up); with `draw` also draws the marker and the text.
    virtual CSize DrawAndMeasure(CGraphics& graphics, const CObstacleNumber& number, bool draw) const = 0;

protected:
    // The singletons live for the process.
    ~CNumberStyle() = default;
};

// The style of index 0 to 2; another index fails a check and gives the oval.
const CNumberStyle& GetNumberStyle(int32_t index);
// From format version 4 the index as an i8. Version 3 stores a code: 2 for the box, 1 for
// the oval and for the plain style, which so reads back as the oval; reading code 1 gives
// the oval and any other the box. A read index outside 0 to 2 gives the oval.
void SerializeNumberStyle(CArchive& archive, int32_t& index);

CNumberFields ParseNumberText(const std::wstring& text);
// A negative value, or a class that is not one of the three, fails a check (digits and
// value 0 are used then).
std::wstring FormatNumberRun(NumberClass numberClass, int64_t value);
// The first run, then the second when it has a class.
std::wstring FormatNumberText(const CNumberFields& fields);
NumberClass GetSeriesClass(const std::wstring& text);

// The order of a group's numbers: first value, second value, then serial.
bool CompareNumbers(const CObstacleNumber& a, const CObstacleNumber& b);
