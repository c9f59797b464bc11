#pragma once
// Lengths as the user reads and types them. Every length of the model is a float in tenths
// of an inch (1 foot = 120 units, 1 metre = 10000 / 25.4 units); only the text shown or
// typed is in feet, inches, yards, centimetres or metres. The unit words come from UI
// strings UiText::UnitInches to UiText::UnitMeters, each a ";"-separated list whose first word is
// the one written.

#include <cstdint>
#include <string>
#include <string_view>

// The unit kinds; their numbers are the ones stored in preferences and course settings.
enum class LengthUnit : int32_t {
    kNone = 0,        // a bare number, as ParseLength reports it
    kInches = 1,      // whole inches
    kFeetInches = 2,  // whole feet, then whole inches
    kFeet = 3,        // whole feet
    kYards = 4,       // one decimal below 100 yards, whole yards from 100
    kFeetTenths = 5,  // feet with one decimal
    kCentimetres = 6, // whole centimetres
    kMetres = 7,      // one decimal below 100 metres, whole metres from 100
};

// What ParseLength made of a text; the numbers are the status codes callers store.
enum class LengthParse : int32_t {
    kNotALength = 0,
    kWholeNumber = 1,   // a whole number without a unit word: the number as written
    kDecimalNumber = 2, // a number with decimals and no unit word: the number times 100
    kLength = 3,        // a number with a unit word: tenths of an inch
};

struct CParsedLength {
    LengthParse status { LengthParse::kNotALength };
    float value { 0 };
    // The unit word's kind (kFeetInches for feet followed by inches); kNone without one.
    LengthUnit unit { LengthUnit::kNone };
};

// The text of a length, rounded half up, with the region's decimal separator. `withUnit`
// appends the kind's unit word; feet and inches always write both words. A kind outside 1
// to 7 fails a check and gives the sign alone. A value that is not finite formats as 0, and
// one beyond kMaxFormattedLength units as that many.
std::wstring FormatLength(LengthUnit unit, bool withUnit, float value);

// Reads a number, optionally signed, with "." or "," before its decimals, then an optional
// unit word; feet may be followed by inches ("5 ft 6"). Full-width characters count as
// their ASCII forms. Text that is not a length, an unknown unit word, and a number of more
// than kMaxParsedDigits digits give kNotALength; this never reports an error.
CParsedLength ParseLength(std::wstring_view text);

// Centimetres and metres. A kind outside 1 to 7 fails a check and gives false.
bool IsMetricUnitKind(LengthUnit unit);

// The word FormatLength writes after a number of that kind, with its leading blank unless
// it is a bare inch or foot mark; feet with one decimal write the word of feet. Feet and
// inches have no word of their own and give the empty text; a kind outside 1 to 7 fails a
// check and gives the empty text.
std::wstring GetUnitWord(LengthUnit unit);

constexpr double kMaxFormattedLength = 1e12;
constexpr int kMaxParsedDigits = 12;
