#include "measure/Length.h"

#include "measure/RegionSettings.h"

#include "Check.h"
#include "StringTable.h"
#include "measure/AppTexts.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <map>
#include <optional>

namespace {

struct CUnitWords {
    // The word written after a number of each kind.
    std::map<LengthUnit, std::wstring> m_display;
    // Every word of every kind, lower-cased and without a trailing ".": the kind it names.
    std::map<std::wstring, LengthUnit> m_parse;
};

std::wstring ToLower(std::wstring word)
{
    for (wchar_t& c : word)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return word;
}

std::wstring WithoutTrailingPoint(std::wstring word)
{
    if (!word.empty() && word.back() == L'.')
        word.pop_back();
    return word;
}

// A kind's words from its ";"-separated list; of a word already known the first kind stays.
void LoadUnitWords(CUnitWords& words, LengthUnit unit, CStringTable::Id id)
{
    const std::wstring list = GetString(id);
    bool first = true;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t end = std::min(list.find(L';', start), list.size());
        const std::wstring word = list.substr(start, end - start);
        start = end + 1;
        if (word.empty())
            continue;
        if (first) {
            const bool mark = word == L"\"" || word == L"'";
            words.m_display[unit] = mark ? word : L" " + word;
            first = false;
        }
        words.m_parse.emplace(WithoutTrailingPoint(ToLower(word)), unit);
    }
}

CUnitWords LoadUnitNames()
{
    CUnitWords words;
    LoadUnitWords(words, LengthUnit::kInches, UiText::UnitInches);
    LoadUnitWords(words, LengthUnit::kFeet, UiText::UnitFeet);
    LoadUnitWords(words, LengthUnit::kYards, UiText::UnitYards);
    LoadUnitWords(words, LengthUnit::kCentimetres, UiText::UnitCentimeters);
    LoadUnitWords(words, LengthUnit::kMetres, UiText::UnitMeters);
    return words;
}

const CUnitWords& GetUnitWords()
{
    static const CUnitWords words = LoadUnitNames();
    return words;
}

const std::wstring& GetDisplayWord(LengthUnit unit)
{
    static const std::wstring none;
    const auto& display = GetUnitWords().m_display;
    const auto found = display.find(unit);
    return found == display.end() ? none : found->second;
}

bool IsKnownUnit(LengthUnit unit)
{
    return unit >= LengthUnit::kInches && unit <= LengthUnit::kMetres;
}

// a / b rounded half up, for a >= 0 and b > 0.
int64_t DivideRounded(int64_t a, int64_t b)
{
    return (a + b / 2) / b;
}

// The magnitude rounded half up, the sign put back: -1.5 and 1.5 round alike.
int64_t DivideRoundedSigned(int64_t a, int64_t b)
{
    return a < 0 ? -DivideRounded(-a, b) : DivideRounded(a, b);
}

// floor(value + 0.5) as whole units, held to the formattable range; NaN gives 0.
int64_t RoundToUnits(float value)
{
    const double rounded = std::floor(static_cast<double>(value) + 0.5);
    if (std::isnan(rounded))
        return 0;
    return static_cast<int64_t>(std::clamp(rounded, -kMaxFormattedLength, kMaxFormattedLength));
}

// Tenths as a whole number, with the separator and the digit when they are not whole.
void AppendTenths(std::wstring& text, int64_t tenths)
{
    text += std::to_wstring(tenths / 10);
    if (tenths % 10 != 0) {
        text += GetRegionSettings().m_decimalSeparator;
        text += static_cast<wchar_t>(L'0' + tenths % 10);
    }
}

void AppendFeetAndInches(std::wstring& text, int64_t units, int64_t inches)
{
    const std::wstring& feetWord = GetDisplayWord(LengthUnit::kFeet);
    const int64_t remainder = inches % 12;
    // From 115 units on the text rounds to a foot at least; below, only inches are written.
    const bool writesFeet = units >= 115 || remainder == 0;
    if (writesFeet)
        text += std::to_wstring((units + 5) / 120) + feetWord;
    if (units >= 115 && remainder != 0 && feetWord != L"'")
        text += L' ';
    if (remainder != 0)
        text += std::to_wstring(remainder) + GetDisplayWord(LengthUnit::kInches);
}

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// Full-width forms (U+FF01 to U+FF5E) become their ASCII counterparts.
std::wstring FoldFullWidth(std::wstring_view text)
{
    std::wstring folded(text);
    for (wchar_t& c : folded) {
        if (c >= 0xFF01 && c <= 0xFF5E)
            c = static_cast<wchar_t>(c - 0xFEE0);
    }
    return folded;
}

// A parse in whole numbers: tenths of an inch for a length, hundredths for a bare decimal.
struct CParse {
    LengthParse m_status { LengthParse::kNotALength };
    int64_t m_value { 0 };
    LengthUnit m_unit { LengthUnit::kNone };
};

class CLengthReader {
public:
    explicit CLengthReader(std::wstring_view text) : m_text(text) {}

    // `inchesMayFollow`: feet may be followed by a second length in inches.
    CParse Read(bool inchesMayFollow);

private:
    void SkipBlanks()
    {
        while (m_position < m_text.size() && IsBlank(m_text[m_position]))
            ++m_position;
    }
    bool AtEnd() const { return m_position >= m_text.size(); }
    // The digits with at most one "." or "," among them; false when there are too many.
    bool ReadNumber();
    std::wstring ReadUnitWord();
    CParse ReadInchesAfterFeet(int64_t feetUnits);

    std::wstring_view m_text;
    size_t m_position { 0 };
    int64_t m_sign { 1 };
    int64_t m_mantissa { 0 };
    int64_t m_divisor { 1 };
};

bool CLengthReader::ReadNumber()
{
    int digits = 0;
    bool decimals = false;
    for (; !AtEnd(); ++m_position) {
        const wchar_t c = m_text[m_position];
        if (IsDigit(c)) {
            // Held to kMaxParsedDigits digits, so that every product below stays in 64 bits.
            if (++digits > kMaxParsedDigits)
                return false;
            m_mantissa = m_mantissa * 10 + (c - L'0');
            if (decimals)
                m_divisor *= 10;
        } else if ((c == L'.' || c == L',') && !decimals) {
            decimals = true;
        } else {
            break;
        }
    }
    return true;
}

std::wstring CLengthReader::ReadUnitWord()
{
    const size_t start = m_position;
    while (!AtEnd() && !IsBlank(m_text[m_position]) && !IsDigit(m_text[m_position]))
        ++m_position;
    return WithoutTrailingPoint(ToLower(std::wstring(m_text.substr(start, m_position - start))));
}

CParse CLengthReader::ReadInchesAfterFeet(int64_t feetUnits)
{
    const CParse inches = CLengthReader(m_text.substr(m_position)).Read(false);
    int64_t inchUnits = 0;
    switch (inches.m_status) {
    case LengthParse::kWholeNumber: inchUnits = inches.m_value * 10; break;
    case LengthParse::kDecimalNumber: inchUnits = DivideRoundedSigned(inches.m_value, 10); break;
    case LengthParse::kLength:
        if (inches.m_unit != LengthUnit::kInches)
            return {};
        inchUnits = inches.m_value;
        break;
    case LengthParse::kNotALength: return {};
    }
    // The inches take the sign written before the feet.
    inchUnits = m_sign * std::abs(inchUnits);
    return { LengthParse::kLength, feetUnits + inchUnits, LengthUnit::kFeetInches };
}

CParse CLengthReader::Read(bool inchesMayFollow)
{
    // The sign.
    SkipBlanks();
    if (!AtEnd() && m_text[m_position] == L'-') {
        m_sign = -1;
        ++m_position;
        SkipBlanks();
    }

    // The number; no digits at all read as 0.
    if (!ReadNumber())
        return {};
    const int64_t n = m_sign * m_mantissa;
    const int64_t d = m_divisor;

    // The unit word.
    SkipBlanks();
    const std::wstring word = ReadUnitWord();
    SkipBlanks();

    // A bare number; text after it makes it no number at all.
    if (word.empty()) {
        if (!AtEnd())
            return {};
        if (d == 1)
            return { LengthParse::kWholeNumber, n, LengthUnit::kNone };
        return { LengthParse::kDecimalNumber, DivideRoundedSigned(n * 100, d), LengthUnit::kNone };
    }

    // A number with a unit word.
    const auto& parseWords = GetUnitWords().m_parse;
    const auto found = parseWords.find(word);
    if (found == parseWords.end())
        return {};
    const LengthUnit unit = found->second;
    if (unit == LengthUnit::kFeet) {
        const int64_t feetUnits = DivideRoundedSigned(n * 120, d);
        if (AtEnd())
            return { LengthParse::kLength, feetUnits, LengthUnit::kFeet };
        // Feet after feet is no length, so the inches read no further feet.
        if (!inchesMayFollow)
            return {};
        return ReadInchesAfterFeet(feetUnits);
    }
    // Only feet may be followed by more text.
    if (!AtEnd())
        return {};
    switch (unit) {
    case LengthUnit::kInches: return { LengthParse::kLength, DivideRoundedSigned(n * 10, d), unit };
    case LengthUnit::kYards: return { LengthParse::kLength, DivideRoundedSigned(n * 360, d), unit };
    case LengthUnit::kCentimetres: return { LengthParse::kLength, DivideRoundedSigned(n * 1000, 254 * d), unit };
    case LengthUnit::kMetres: return { LengthParse::kLength, DivideRoundedSigned(n * 100000, 254 * d), unit };
    default: ZFAIL(); return { LengthParse::kLength, 0, unit };
    }
}

}

std::wstring FormatLength(LengthUnit unit, bool withUnit, float value)
{
    // The unit text.
    const LengthUnit wordUnit = unit == LengthUnit::kFeetTenths ? LengthUnit::kFeet : unit;
    const std::wstring unitText = withUnit ? GetDisplayWord(wordUnit) : std::wstring();

    // The sign and the magnitude in whole units.
    std::wstring text;
    int64_t v = RoundToUnits(value);
    if (v < 0) {
        text = L"-";
        v = -v;
    }

    // Whole inches and whole centimetres, rounded half up.
    const int64_t inches = (v + 5) / 10;
    const int64_t centimetres = (v * 254 + 500) / 1000;

    // The number in the kind's form.
    switch (unit) {
    case LengthUnit::kInches: text += std::to_wstring(inches) + unitText; break;
    case LengthUnit::kFeetInches: AppendFeetAndInches(text, v, inches); break;
    case LengthUnit::kFeet: text += std::to_wstring(DivideRounded(inches, 12)) + unitText; break;
    case LengthUnit::kYards: {
        const int64_t tenths = DivideRounded(inches * 10, 36);
        if (tenths < 1000)
            AppendTenths(text, tenths);
        else
            text += std::to_wstring(DivideRounded(inches, 36));
        text += unitText;
        break;
    }
    case LengthUnit::kFeetTenths:
        AppendTenths(text, DivideRounded(v, 12));
        text += unitText;
        break;
    case LengthUnit::kCentimetres: text += std::to_wstring(centimetres) + unitText; break;
    case LengthUnit::kMetres: {
        const int64_t tenths = DivideRounded(centimetres, 10);
        if (tenths < 1000)
            AppendTenths(text, tenths);
        else
            text += std::to_wstring(DivideRounded(centimetres, 100));
        text += unitText;
        break;
    }
    default: ZFAIL(); break;
    }
    return text;
}

CParsedLength ParseLength(std::wstring_view text)
{
    const std::wstring folded = FoldFullWidth(text);
    const CParse parse = CLengthReader(folded).Read(true);
    return { parse.m_status, static_cast<float>(parse.m_value), parse.m_unit };
}

bool IsMetricUnitKind(LengthUnit unit)
{
    if (!ZCHECK(IsKnownUnit(unit)))
        return false;
    return unit == LengthUnit::kCentimetres || unit == LengthUnit::kMetres;
}

std::wstring GetUnitWord(LengthUnit unit)
{
    if (!ZCHECK(IsKnownUnit(unit)))
        return {};
    return GetDisplayWord(unit == LengthUnit::kFeetTenths ? LengthUnit::kFeet : unit);
}
