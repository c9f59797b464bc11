/*
 * Turns typed text into a length in tenths of an inch and back, and holds two ranges: the one
 * given in inches and a metric one the constructor derives from it. SetValue writes the text and
 * keeps both that text and the unrounded length, so that GetEditedValue can tell an untouched
 * field from an edited one. Edited text goes through ParseValue, which GetValue calls with the
 * range check and Step without it.
 */
#include "dialogs/LengthEdit.h"

#include "Check.h"
#include "MessageBox.h"
#include "Preferences.h"
#include "StringTable.h"
#include "measure/AppTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

constexpr CStringTable::Id kNotALength = UiText::MessageLengthTypeNumber;
constexpr CStringTable::Id kOutOfRange = UiText::MessagePleaseTypeValue;
constexpr CStringTable::Id kAmbiguous = UiText::MessageNumberCouldMean;

// Hundredths of a millimetre in an inch, and tenths of an inch in a centimetre times 254.
constexpr int64_t kHundredthsMmPerInch = 2540;

int64_t Sign(int64_t value)
{
    return value < 0 ? -1 : 1;
}

// a / b rounded half away from zero, b above 0.
int64_t DivideAway(int64_t a, int64_t b)
{
    // 5 / 2 gives (10 + 2) / 4 = 3 and -5 / 2 gives -3, since the division works on the magnitude.
    return Sign(a) * ((std::llabs(a) * 2 + b) / (2 * b));
}

// (a + half) / b truncated towards zero, the half taking a's sign.
int64_t DivideHalfAway(int64_t a, int64_t half, int64_t b)
{
    return (a + Sign(a) * half) / b;
}

// Hundredths of a millimetre to tenths of an inch: (x + 127) / 254 on the magnitude.
int64_t HundredthsMmToTenths(int64_t x)
{
    return Sign(x) * ((std::llabs(x) + 127) / 254);
}

// Far beyond any range, and small enough that every reading's formula stays in 64 bits.
constexpr float kFarOutside = 1e15f;

// A value ParseLength gave, as a whole number held to +-kFarOutside; none for no number.
std::optional<int64_t> Whole(float value)
{
    // NaN must go first, as llround has no defined result for it; infinity is clamped like any
    // large number.
    if (std::isnan(value))
        return std::nullopt;
    return std::llround(std::clamp(value, -kFarOutside, kFarOutside));
}

bool IsMetricUnit(LengthUnit unit)
{
    return unit == LengthUnit::kCentimetres || unit == LengthUnit::kMetres;
}

int32_t ToInt32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}

CLengthEdit::CLengthEdit(int32_t minInches, int32_t maxInches, int32_t usStep, int32_t metricStep, bool metric,
                         LengthUnit usUnit, LengthUnit metricUnit)
    : CSpinEdit(6, 9), m_usMin(minInches * 10), m_usMax(maxInches * 10),
      m_usStep(ZCHECK(usStep >= 1) ? usStep : 1), m_metricStep(ZCHECK(metricStep >= 1) ? metricStep : 1),
      m_value(m_usMin), m_metric(metric)
{
    // A step of 12 on a range of 0 to 2400 inches picks feet, on 0 to 1200 feet and inches; a step
    // of 1 on 0 to 48 picks inches alone.
    if (usUnit == LengthUnit::kNone) {
        if (m_usStep >= 12)
            usUnit = minInches < -1800 || maxInches > 1799 ? LengthUnit::kFeet : LengthUnit::kFeetInches;
        else
            usUnit = minInches >= -48 && maxInches <= 48 && m_usStep <= 5 ? LengthUnit::kInches : LengthUnit::kFeetInches;
    }
    if (metricUnit == LengthUnit::kNone) {
        // Metres need both a step of at least 100 cm and a range that reaches 600 inches on one
        // side.
        metricUnit = m_metricStep < 100 || (minInches > -600 && maxInches < 600) ? LengthUnit::kCentimetres
                                                                                 : LengthUnit::kMetres;
    }
    m_usUnit = usUnit;
    m_metricUnit = metricUnit;

    // The range in whole metric units of rounding (a centimetre, or for metres the step in
    // tens of centimetres), inside the inch range.
    const int64_t rounding = metricUnit == LengthUnit::kMetres ? (m_metricStep + 9) / 10 * 10000 : 1000;
    const int64_t minimum = std::llabs(int64_t { minInches }) * kHundredthsMmPerInch;
    const int64_t maximum = std::llabs(int64_t { maxInches }) * kHundredthsMmPerInch;
    // A minimum of 10 inches is 25400, goes up to 26000 in whole centimetres and ends as 102
    // tenths, not 100.
    const int64_t metricMin = (minimum + rounding - 1) / rounding * rounding;
    const int64_t metricMax = (maximum - (rounding - 1)) / rounding * rounding;
    m_metricMin = ToInt32(Sign(minInches) * HundredthsMmToTenths(metricMin));
    m_metricMax = ToInt32(Sign(maxInches) * HundredthsMmToTenths(metricMax));
}

float CLengthEdit::GetRememberedLength(const std::wstring& key, float fallback) const
{
    return static_cast<float>(GetPrefInt(key, static_cast<int32_t>(fallback), { m_usMin, m_usMax }));
}

void CLengthEdit::SetValue(float length)
{
    // Halves go up: 2.5 becomes 3 and -2.5 becomes -2. Infinity and NaN show as 0, and the clamp
    // keeps the cast within 32 bits.
    const float rounded = std::floor(length + 0.5f);
    int32_t value = std::isfinite(rounded) ? ToInt32(static_cast<int64_t>(std::clamp(rounded, -2e9f, 2e9f))) : 0;
    // A value outside the inch range is shown unclamped. Inside it, 100 tenths in a field whose
    // metric minimum is 102 shows as 102, while m_givenLength keeps the 100.
    if (m_metric && value >= m_usMin && value <= m_usMax)
        value = std::clamp(value, m_metricMin, m_metricMax);
    m_shownText = FormatLength(DefaultUnit(), true, static_cast<float>(value));
    SetText(m_shownText);
    m_value = value;
    m_givenLength = std::isfinite(length) ? length : static_cast<float>(value);
}

bool CLengthEdit::GetValue(float& length, bool tellUser)
{
    int64_t value = 0;
    LengthUnit unit = LengthUnit::kNone;
    if (!ParseValue(value, tellUser, unit, true))
        return false;
    length = static_cast<float>(value);
    return true;
}

bool CLengthEdit::GetEditedValue(float& length, bool tellUser)
{
    // The texts are compared, so an edit typed back counts as none; untouched text also skips the
    // range check.
    if (GetText() != m_shownText)
        return GetValue(length, tellUser);
    length = m_givenLength;
    return true;
}

// A unit in the text overrides the field's own system. A bare number is tried as the smaller and
// the larger unit and taken when the range rules one out. On refusal `length` is left alone,
// though `unit` may already be set.
bool CLengthEdit::ParseValue(int64_t& length, bool tellUser, LengthUnit& unit, bool checkRange)
{
    const CParsedLength parsed = ParseLength(GetText());
    std::optional<int64_t> number = Whole(parsed.value);
    if (parsed.status == LengthParse::kNotALength || !number)
        return Refuse(tellUser, GetString(kNotALength, GetText()));

    int64_t value = 0;
    if (parsed.status == LengthParse::kLength) {
        value = *number;
        unit = parsed.unit;
    } else {
        if (!ZCHECK(parsed.status == LengthParse::kWholeNumber || parsed.status == LengthParse::kDecimalNumber))
            return false;
        // The number in hundredths, read as the smaller and as the larger unit.
        const auto far = static_cast<int64_t>(kFarOutside);
        const int64_t hundredths =
            std::clamp(parsed.status == LengthParse::kWholeNumber ? *number * 100 : *number, -far, far);
        // A typed 30 is 3000 hundredths: 30000 / 254 = 118 tenths as centimetres, 3000000 / 254 =
        // 11811 as metres. In a field of feet and inches, 5 gives 50 and 600.
        const int64_t small = m_metric ? DivideAway(10 * hundredths, 254) : DivideHalfAway(hundredths, 5, 10);
        const int64_t large = m_metric ? DivideAway(1000 * hundredths, 254) : DivideHalfAway(12 * hundredths, 5, 10);
        const LengthUnit smallUnit = m_metric ? LengthUnit::kCentimetres : LengthUnit::kInches;
        const LengthUnit largeUnit = m_metric ? LengthUnit::kMetres : LengthUnit::kFeet;
        const int64_t min = m_metric ? m_metricMin : m_usMin;
        const int64_t max = m_metric ? m_metricMax : m_usMax;
        // With a range of 0 to 480, a bare 5 reads as 50 or 600, so inches win. With 1200 to
        // 12000, a bare 20 reads as 200 or 2400, so feet win. With 0 to 12000 both readings of 5
        // fit and it is refused as ambiguous.
        if (small >= min && large > max) {
            value = small;
            unit = smallUnit;
        } else if (large <= max && small < min) {
            value = large;
            unit = largeUnit;
        } else if (hundredths == 0) {
            value = 0;
            unit = DefaultUnit();
        } else if (checkRange && small < min && large > max) {
            // Neither reading fits, so the range check below refuses this one and names the limits
            // instead of the ambiguity.
            value = small;
            unit = smallUnit;
        } else {
            return Refuse(tellUser, GetString(kAmbiguous, FormatLength(smallUnit, true, static_cast<float>(small)),
                                              FormatLength(largeUnit, true, static_cast<float>(large))));
        }
    }

    if (checkRange) {
        // The unit read picks the range: 30 cm typed into an inch field is held to the metric
        // limits.
        const bool metricUnit = IsMetricUnit(unit);
        const int32_t min = metricUnit ? m_metricMin : m_usMin;
        const int32_t max = metricUnit ? m_metricMax : m_usMax;
        if (value < min || value > max) {
            const LengthUnit shown = metricUnit ? m_metricUnit : m_usUnit;
            return Refuse(tellUser, GetString(kOutOfRange, FormatLength(shown, true, static_cast<float>(min)),
                                              FormatLength(shown, true, static_cast<float>(max))));
        }
    }
    length = value;
    return true;
}

bool CLengthEdit::Refuse(bool tellUser, const std::wstring& message)
{
    if (tellUser) {
        CMessageBox::Show(message, CMessageBox::kWarning, {});
        Focus();
    }
    return false;
}

void CLengthEdit::Step(bool up)
{
    // A mixed field shows the last value set again.
    if (GetText().empty()) {
        SetText(FormatLength(DefaultUnit(), true, static_cast<float>(m_value)));
        return;
    }
    int64_t value = 0;
    LengthUnit unit = LengthUnit::kNone;
    // Without the range check a length outside the range can still be stepped; the clamp brings it
    // back inside.
    if (!ParseValue(value, false, unit, false))
        return;
    const int64_t direction = up ? 1 : -1;
    int64_t stepped = 0;
    if (IsMetricUnit(unit)) {
        // 118 tenths is 29972, rounded to 30 cm; a step of 5 up gives 35, and 35127 / 254 = 138
        // tenths.
        const int64_t centimetres = DivideHalfAway(value * 254, 500, 1000) + direction * m_metricStep;
        const int64_t onStep = centimetres / m_metricStep * m_metricStep;
        stepped = std::clamp<int64_t>(Sign(onStep) * ((std::llabs(onStep) * 1000 + 127) / 254), m_metricMin, m_metricMax);
        SetText(FormatLength(m_metricUnit, true, static_cast<float>(stepped)));
    } else {
        const int64_t step = int64_t { m_usStep } * 10;
        const int64_t next = value + direction * step;
        // With a step of 12 inches, 130 tenths going up is 250, cut to 240. Clamping comes last,
        // so the end of the range is reached even when it is no multiple of the step.
        stepped = std::clamp<int64_t>(next / step * step, m_usMin, m_usMax);
        SetText(FormatLength(m_usUnit, true, static_cast<float>(stepped)));
    }
}
