/*
 * Turns obstacle-number texts into comparable values and back, and draws and measures the markers
 * around them. ParseNumberText is the one way from text to values: ordering and the series class
 * both go through it, and FormatNumberText is its counterpart for texts in plain ASCII without
 * leading zeros. The marker styles hold no state, so one constant object of each serves every
 * caller, and the stored index picks it.
 */
#include "paths/NumberStyle.h"

#include "Archive.h"
#include "Check.h"
#include "Graphics.h"
#include "measure/AppTexts.h"
#include "paths/ObstacleNumber.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace {

// The oval's and the plain style's half width before the 0.75 of the outline's reach.
float OvalWidth(float textWidth)
{
    // The floor makes the smallest marker 200 to each side, as 0.75 * 266.67 is 200, which matches
    // its half height. It holds up to a text width of 320; beyond that the half width is 0.625 of
    // the text width, an eighth of the text width to spare on either side.
    return std::max(textWidth * 5 / 6, 266.66666f);
}

float TextWidth(const CGraphics& graphics, const CObstacleNumber& number)
{
    return graphics.GetState().m_font.GetTextWidth(number.GetNumberText());
}

void DrawOvalOutline(CGraphics& graphics, bool stroke, bool fill, float w)
{
    graphics.BeginPath(stroke, fill, 0);
    graphics.MoveTo({ 0, 200 });
    // Both control points of a curve lie at w, but the curve itself reaches only 0.75 * w: at its
    // middle x is 3/8 * w + 3/8 * w. DrawAndMeasure gives that reach, not w, so a change of the
    // curve must change the factor there too.
    graphics.CurveTo({ w, 200 }, { w, -200 }, { 0, -200 });
    graphics.CurveTo({ -w, -200 }, { -w, 200 }, { 0, 200 });
    graphics.EndPath();
}

void DrawRectangle(CGraphics& graphics, bool stroke, bool fill, float w)
{
    graphics.BeginPath(stroke, fill, 0);
    graphics.AddRect(CRect(-w, -160, w, 160));
    graphics.EndPath();
}

class COvalNumberStyle final : public CNumberStyle {
public:
    Index GetIndex() const override { return Index::Oval; }
    CStringTable::Id GetNameId() const override { return UiText::DogPathOval; }
    CStringTable::Id GetTextId() const override { return UiText::NumberOval; }
    CStringTable::Id GetAltTextId() const override { return UiText::NumberOvalInverted; }
    CSize DrawAndMeasure(CGraphics& graphics, const CObstacleNumber& number, bool draw) const override
    {
        const float w = OvalWidth(TextWidth(graphics, number));
        if (draw) {
            // The fill goes first so that it does not cover the text, and the outline last so that
            // it lies over both.
            DrawOvalOutline(graphics, false, true, w);
            graphics.DrawText(number.GetNumberText(), {});
            DrawOvalOutline(graphics, true, false, w);
        }
        return { 0.75f * w, 200 };
    }
};

class CBoxNumberStyle final : public CNumberStyle {
public:
    Index GetIndex() const override { return Index::Box; }
    CStringTable::Id GetNameId() const override { return UiText::DogPathBox; }
    CStringTable::Id GetTextId() const override { return UiText::NumberBox; }
    CStringTable::Id GetAltTextId() const override { return UiText::NumberBoxInverted; }
    CSize DrawAndMeasure(CGraphics& graphics, const CObstacleNumber& number, bool draw) const override
    {
        // Leaves 15 to each side of the text. Up to a text width of 290 the floor applies and the
        // box is a square of 320.
        const float w = std::max((TextWidth(graphics, number) + 30) / 2, 160.0f);
        if (draw) {
            DrawRectangle(graphics, false, true, w);
            graphics.DrawText(number.GetNumberText(), {});
            DrawRectangle(graphics, true, false, w);
        }
        return { w, 160 };
    }
};

class CPlainNumberStyle final : public CNumberStyle {
public:
    Index GetIndex() const override { return Index::Plain; }
    CStringTable::Id GetNameId() const override { return UiText::DogPathPlain; }
    CStringTable::Id GetTextId() const override { return UiText::NumberPlain; }
    CStringTable::Id GetAltTextId() const override { return UiText::NumberPlain; }
    CSize DrawAndMeasure(CGraphics& graphics, const CObstacleNumber& number, bool draw) const override
    {
        // Measured as the oval is, so changing a number between these two styles keeps its extent.
        const float w = OvalWidth(TextWidth(graphics, number));
        if (draw)
            graphics.DrawText(number.GetNumberText(), {});
        return { 0.75f * w, 200 };
    }
};

// Handed out by reference, and CObsNumGroup keeps the address, so these must stay objects of
// static storage.
const COvalNumberStyle s_oval;
const CBoxNumberStyle s_box;
const CPlainNumberStyle s_plain;

// The version-3 codes.
constexpr int32_t kOldOvalCode = 1;
constexpr int32_t kOldBoxCode = 2;

// Full-width forms count as their ASCII counterparts.
wchar_t ToAscii(wchar_t c)
{
    // The two blocks run in the same order, so one offset does: 0xFF11 less 0xFF01 plus 0x21 is
    // 0x31, the digit "1".
    if (c >= 0xFF01 && c <= 0xFF5E)
        return static_cast<wchar_t>(c - 0xFF01 + 0x21);
    return c;
}

NumberClass ClassOf(wchar_t c)
{
    // Plain ranges, so the result does not hang on the locale. A space, a sign or an accented
    // letter has no class and makes the whole text no number.
    if (c >= L'0' && c <= L'9')
        return NumberClass::Digits;
    if (c >= L'A' && c <= L'Z')
        return NumberClass::Capitals;
    if (c >= L'a' && c <= L'z')
        return NumberClass::SmallLetters;
    return NumberClass::None;
}

// The value of a run of one class: digits count from "1" = 0; letters are bijective base 26.
// Held to the 32-bit range.
uint32_t RunValue(NumberClass numberClass, const std::wstring& run)
{
    uint64_t value = 0;
    constexpr uint64_t kLimit = 0xFFFFFFFFu;
    for (wchar_t c : run) {
        if (numberClass == NumberClass::Digits)
            value = value * 10 + static_cast<uint64_t>(c - L'0');
        else
            value = value * 26 + static_cast<uint64_t>(c - (numberClass == NumberClass::Capitals ? L'A' : L'a') + 1);
        // Held at each step, not just at the end: from at most 2^32 the next multiplication by 26
        // stays far inside 64 bits, however long the run is.
        value = std::min(value, kLimit + 1);
    }
    // Both numberings start at 0 for the first number.
    return static_cast<uint32_t>(std::min(value - (value > 0 ? 1 : 0), kLimit));
}

}

const CNumberStyle& GetNumberStyle(int32_t index)
{
    switch (index) {
    case 0:
        return s_oval;
    case 1:
        return s_box;
    case 2:
        return s_plain;
    default:
        ZFAIL();
        return s_oval;
    }
}

void SerializeNumberStyle(CArchive& archive, int32_t& index)
{
    if (archive.GetVersionMajor() >= 4) {
        archive.SerializeInt8(index);
        // Only a read index is corrected; GetNumberStyle would fail its check on one out of range.
        if (archive.IsReading() && (index < 0 || index > 2))
            index = 0;
        return;
    }
    int32_t code = index == static_cast<int32_t>(CNumberStyle::Index::Box) ? kOldBoxCode : kOldOvalCode;
    archive.SerializeInt8(code);
    // Writing leaves the index alone, so a plain style saved this way is lost in the archive but
    // not in memory.
    if (archive.IsReading())
        index = static_cast<int32_t>(code == kOldOvalCode ? CNumberStyle::Index::Oval : CNumberStyle::Index::Box);
}

CNumberFields ParseNumberText(const std::wstring& text)
{
    // Split into runs of one class each; a character of no class, or a third run, is no number.
    std::array<std::wstring, 2> runs;
    std::array<NumberClass, 2> classes { NumberClass::None, NumberClass::None };
    int run = -1;
    for (wchar_t raw : text) {
        const wchar_t c = ToAscii(raw);
        const NumberClass numberClass = ClassOf(c);
        if (numberClass == NumberClass::None)
            return {};
        // The test for a first run must stay in front, as it keeps -1 from being used as a
        // subscript. Capitals and small letters are different classes, so "Aa" is two runs, while
        // "1a2" would need a third and is refused.
        if (run < 0 || classes[static_cast<size_t>(run)] != numberClass) {
            if (++run == 2)
                return {};
            classes[static_cast<size_t>(run)] = numberClass;
        }
        // The converted character is kept, as RunValue subtracts the ASCII bases.
        runs[static_cast<size_t>(run)].push_back(c);
    }
    // An empty text has no run and gives the same empty fields as a text that does not parse.
    if (run < 0)
        return {};
    CNumberFields fields;
    fields.firstClass = classes[0];
    fields.firstValue = RunValue(classes[0], runs[0]);
    if (run == 1) {
        fields.secondClass = classes[1];
        fields.secondValue = RunValue(classes[1], runs[1]);
    }
    return fields;
}

std::wstring FormatNumberRun(NumberClass numberClass, int64_t value)
{
    // The value is 64 bits wide so that the largest stored value, 0xFFFFFFFF, can still be raised
    // by 1 below.
    if (!ZCHECK(value >= 0) || !ZCHECK(numberClass != NumberClass::None && numberClass <= NumberClass::SmallLetters)) {
        numberClass = NumberClass::Digits;
        value = std::max<int64_t>(value, 0);
    }
    if (numberClass == NumberClass::Digits)
        return std::to_wstring(value + 1);
    const wchar_t first = numberClass == NumberClass::Capitals ? L'A' : L'a';
    std::wstring text;
    // Bijective base 26: 0 is "A", 25 "Z", 26 "AA".
    for (int64_t n = value + 1; n > 0; n = (n - 1) / 26)
        text.insert(text.begin(), static_cast<wchar_t>(first + (n - 1) % 26));
    return text;
}

std::wstring FormatNumberText(const CNumberFields& fields)
{
    std::wstring text = FormatNumberRun(fields.firstClass, fields.firstValue);
    if (fields.secondClass != NumberClass::None)
        text += FormatNumberRun(fields.secondClass, fields.secondValue);
    return text;
}

NumberClass GetSeriesClass(const std::wstring& text)
{
    return ParseNumberText(text).firstClass;
}

bool CompareNumbers(const CObstacleNumber& a, const CObstacleNumber& b)
{
    const CNumberFields fa = ParseNumberText(a.GetNumberText());
    const CNumberFields fb = ParseNumberText(b.GetNumberText());
    // The classes take no part: "1" and "1a" both have the values 0 and 0, and the serial decides.
    // It also keeps repeats, and texts that do not parse, apart in a group's set, which would
    // otherwise drop the second of two equals.
    return std::tuple(fa.firstValue, fa.secondValue, a.GetSerial()) <
           std::tuple(fb.firstValue, fb.secondValue, b.GetSerial());
}
