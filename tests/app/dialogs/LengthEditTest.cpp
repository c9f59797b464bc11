/*
 * Checks how a length field turns typed text into tenths of an inch and how it shows, steps and
 * gives back such values, for inch and metric fields. Reading tests put the field in a shown
 * dialog and catch refusals through a message presenter that stores the text; the other tests use
 * the field alone. Expected texts are built with FormatLength, so they follow the same wording as
 * the field. The last tests cover the unit chooser's blank and yard entries and the line length
 * formatter.
 */
#include "dialogs/LengthEdit.h"

#include "Dialog.h"
#include "ExpectedCheck.h"
#include "MessageBox.h"
#include "StringTable.h"
#include "dialogs/LengthUnitChooser.h"
#include "measure/AppTexts.h"
#include "measure/Length.h"
#include "measure/LineLength.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The presenter is a plain function with no state of its own, so the messages land here. Each
// reading test clears the list first.
std::vector<std::wstring> g_messages;

// Answering OK at once lets a refusal run to its end without anybody pressing a button.
CMessageBox::Button Record(const std::wstring& text, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&)
{
    g_messages.push_back(text);
    return CMessageBox::OK;
}

// A field of that range (whole inches) and steps, shown in a dialog that is not run, so that
// a refusal can give it the keyboard.
class CFieldHost final : public CDialog {
public:
    CFieldHost(int32_t min, int32_t max, int32_t usStep, int32_t metricStep, bool metric)
        : CDialog(std::wstring(L"Length")), m_field(min, max, usStep, metricStep, metric)
    {
        // The host is a local variable of the test, so the dialog must not delete itself when it
        // ends.
        SetSelfDeleting(false);
        SetContent(&m_field);
        Show();
    }
    // Runs while m_field still exists: members are destroyed only after this body, so the dialog
    // ends before its content goes.
    ~CFieldHost() override { EndDialog(); }

    CLengthEdit m_field;
};

struct ReadCase {
    const char* name;
    int32_t min;
    int32_t max;
    bool metric;
    const wchar_t* text;
    // The length read; none when the field refuses the text.
    std::optional<int64_t> length;
    // The message a refusal shows.
    std::wstring message;
};

void PrintTo(const ReadCase& row, std::ostream* out)
{
    *out << row.name;
}

// Takes tenths of an inch, as the field stores them: 50 is five inches.
std::wstring Inches(int32_t tenths)
{
    return FormatLength(LengthUnit::kInches, true, static_cast<float>(tenths));
}

std::wstring FeetInches(int32_t tenths)
{
    return FormatLength(LengthUnit::kFeetInches, true, static_cast<float>(tenths));
}

std::wstring Centimetres(int32_t tenths)
{
    return FormatLength(LengthUnit::kCentimetres, true, static_cast<float>(tenths));
}

// In a field of 24 to 72 inches, 3 is too short as inches but fits as 3 feet, 360 tenths, while 7
// is short as inches and 84 inches as feet, so it is refused. From 1 to 100 inches, 5 fits both
// ways and the message asks which. In metric, 100 cm is 393.7 tenths, read as 394, and 152 cm is
// about 598, past the metric top of 594 though under 60 inches.
class LengthEditReadTest : public testing::TestWithParam<ReadCase> {};

// A bare number is the smaller unit when the larger is past the range, the larger when the
// smaller is short of it; when neither reading fits the smaller one is taken and refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, LengthEditReadTest,
    testing::Values(
        ReadCase { "PostWidthInInches", 24, 72, false, L"36", 360, {} },
        ReadCase { "PostWidthInFeet", 24, 72, false, L"3", 360, {} },
        ReadCase { "FitsNeitherReading", 24, 72, false, L"7", std::nullopt,
                   GetString(UiText::MessagePleaseTypeValue, FeetInches(240), FeetInches(720)) },
        ReadCase { "WingWidthAtItsMaximum", 8, 60, false, L"5", 600, {} },
        ReadCase { "FitsBothReadings", 1, 100, false, L"5", std::nullopt, GetString(UiText::MessageNumberCouldMean, Inches(50), FormatLength(LengthUnit::kFeet, true, 600)) },
        ReadCase { "WithAUnitWord", 24, 72, false, L"2 ft 6", 300, {} },
        ReadCase { "DecimalInches", 24, 72, false, L"30.5", 305, {} },
        ReadCase { "NotALength", 24, 72, false, L"wide", std::nullopt, GetString(UiText::MessageLengthTypeNumber, L"wide") },
        // Twelve digits: every reading overflows 32 bits, and is out of range, not wrapped.
        ReadCase { "LongDigitsAreOutOfRange", 24, 72, false, L"999999999999", std::nullopt,
                   GetString(UiText::MessagePleaseTypeValue, FeetInches(240), FeetInches(720)) },
        ReadCase { "LongDigitsInAMetricField", 8, 60, true, L"999999999999", std::nullopt,
                   GetString(UiText::MessagePleaseTypeValue, Centimetres(83), Centimetres(594)) },
        ReadCase { "LongNegativeDigitsWithAUnit", 0, 2400, false, L"-999999999999 yd", std::nullopt,
                   GetString(UiText::MessagePleaseTypeValue, FeetInches(0), FeetInches(24000)) },
        ReadCase { "MetricCentimetres", 8, 60, true, L"100", 394, {} },
        ReadCase { "MetricMetres", 120, 3000, true, L"20", 7874, {} },
        // A metric field keeps inches to the inch range.
        ReadCase { "InchesInAMetricField", 8, 60, true, L"60 in", 600, {} },
        ReadCase { "CentimetresPastTheMetricRange", 8, 60, true, L"152 cm", std::nullopt,
                   GetString(UiText::MessagePleaseTypeValue, Centimetres(83), Centimetres(594)) }),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST_P(LengthEditReadTest, ReadsOrRefusesWithItsMessage)
{
    g_messages.clear();
    // Must be in place before GetValue, whose second argument here asks for the message on a
    // refusal.
    CMessageBox::SetPresenter(Record);
    CFieldHost host(GetParam().min, GetParam().max, 1, 5, GetParam().metric);
    host.m_field.SetText(GetParam().text);
    // No row reads as -1, so finding it afterwards proves that a refusal leaves the caller's
    // variable alone.
    float length = -1;
    const bool read = host.m_field.GetValue(length, true);
    // Ends the test on a mismatch, so the branch below never dereferences an empty optional.
    ASSERT_EQ(read, GetParam().length.has_value());
    if (read) {
        EXPECT_EQ(length, static_cast<float>(*GetParam().length));
        EXPECT_TRUE(g_messages.empty());
    } else {
        EXPECT_EQ(length, -1);
        // Comparing whole lists also checks that a refusal shows one message and not several.
        EXPECT_EQ(g_messages, std::vector<std::wstring> { GetParam().message });
    }
}

TEST(LengthEditTest, ChoosesItsUnitsAndMetricRangeFromTheRange)
{
    const CLengthEdit wing(8, 60, 1, 5, false);
    EXPECT_EQ(wing.GetUsUnit(), LengthUnit::kFeetInches);
    EXPECT_EQ(wing.GetMetricUnit(), LengthUnit::kCentimetres);
    // 21 cm and 151 cm.
    EXPECT_EQ(wing.GetMetricMin(), 83);
    EXPECT_EQ(wing.GetMetricMax(), 594);
    const CLengthEdit small(-48, 48, 5, 5, false);
    EXPECT_EQ(small.GetUsUnit(), LengthUnit::kInches);
    // A US step of 120 inches gives plain feet, while the 12-inch steps below give feet and inches
    // or, in metric, leave whole metres.
    const CLengthEdit ring(120, 3000, 120, 100, true);
    EXPECT_EQ(ring.GetUsUnit(), LengthUnit::kFeet);
    EXPECT_EQ(ring.GetMetricUnit(), LengthUnit::kMetres);
    const CLengthEdit feet(0, 1799, 12, 100, false);
    EXPECT_EQ(feet.GetUsUnit(), LengthUnit::kFeetInches);
    // A metre step up to 200 feet: whole metres, 59 of them.
    const CLengthEdit margin(0, 2400, 12, 100, true);
    EXPECT_EQ(margin.GetMetricUnit(), LengthUnit::kMetres);
    // The limit is kept in tenths of an inch even for metres: 59 m is 2322.8 inches, hence 23228.
    EXPECT_EQ(margin.GetMetricMax(), 23228);
}

TEST(LengthEditTest, AMetricFieldShowsAValueOfTheInchRangeWithinItsOwn)
{
    CLengthEdit field(8, 60, 1, 5, true);
    // 600 is the top of the inch range but lies above the metric top of 594, so both the text and
    // the last value come down to 594.
    field.SetValue(600);
    EXPECT_EQ(field.GetText(), Centimetres(594));
    EXPECT_EQ(field.GetLastValue(), 594);
    // Outside the inch range the value shows as it is.
    field.SetValue(2000.4f);
    // 2000.4 is well past 600 and is not pulled in to 594; only its fraction goes in the text.
    EXPECT_EQ(field.GetText(), Centimetres(2000));
    CLengthEdit inches(8, 60, 1, 5, false);
    inches.SetValue(240.5f);
    // A half rounds up: 240.5 shows as 241.
    EXPECT_EQ(inches.GetText(), FeetInches(241));
}

// An OK that changes no field changes no length: the field gives back what it was given, not
// what it shows, until its text is edited.
TEST(LengthEditTest, AnUneditedFieldGivesBackTheLengthItWasGiven)
{
    // Each given value differs from what the field can show: 600 shows as 594 in metric, and the
    // fractions are rounded away in the text. The 960 lies outside the range and must still come
    // back.
    struct {
        bool metric;
        float given;
    } const rows[] = { { true, 960 }, { true, 600 }, { true, 240.4f }, { false, 240.5f }, { false, 2000.4f } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.given);
        CLengthEdit field(8, 60, 1, 5, row.metric);
        field.SetValue(row.given);
        float read = 0;
        ASSERT_TRUE(field.GetEditedValue(read, false));
        // An exact float comparison is right here, since the value must come back untouched and
        // not through the text.
        EXPECT_EQ(read, row.given);
    }

    // Once edited, the text is read.
    CLengthEdit field(8, 60, 1, 5, true);
    field.SetValue(600);
    field.SetText(Centimetres(300));
    float read = 0;
    float typed = 0;
    ASSERT_TRUE(field.GetEditedValue(read, false));
    ASSERT_TRUE(field.GetValue(typed, false));
    // Centimetre text need not convert back to exactly 300 tenths, so the result is compared with
    // what GetValue reads, and the bound below only rules out the 600 set before.
    EXPECT_EQ(read, typed);
    EXPECT_LT(read, 400);
}

// The results are the value moved by a step, then brought down to a multiple of it: 25 in goes up
// to 37 and shows 36, or down to 13 and shows 12. Likewise 33 cm goes to 43 and shows 40 cm, which
// is 157 tenths.
struct StepCase {
    const char* name;
    bool metric;
    const wchar_t* text;
    bool up;
    std::wstring shown;
};

void PrintTo(const StepCase& row, std::ostream* out)
{
    *out << row.name;
}

class LengthEditStepTest : public testing::TestWithParam<StepCase> {};

// A field of 0 to 200 feet, stepped by a foot or 10 cm, last set to 10 feet.
INSTANTIATE_TEST_SUITE_P(
    Cases, LengthEditStepTest,
    testing::Values(StepCase { "UpOntoTheNextFoot", false, L"25 in", true, FeetInches(360) },
                    StepCase { "DownOntoTheFootBelow", false, L"25 in", false, FeetInches(120) },
                    StepCase { "AnEmptyFieldShowsTheLastValueWithoutAStep", false, L"", true, FeetInches(1200) },
                    StepCase { "UnreadableTextStays", false, L"far", true, L"far" },
                    StepCase { "HeldAtTheTop", false, L"200 ft", true, FeetInches(24000) },
                    StepCase { "HeldAtTheBottom", false, L"0", false, FeetInches(0) },
                    StepCase { "CentimetresStepInTheirOwnUnits", true, L"33 cm", true, Centimetres(157) },
                    StepCase { "InchesInAMetricFieldStepInInches", true, L"25 in", true, FeetInches(360) }),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST_P(LengthEditStepTest, StepsInTheUnitsOfTheText)
{
    CLengthEdit field(0, 2400, 12, 10, GetParam().metric, LengthUnit::kFeetInches, LengthUnit::kCentimetres);
    // Gives the field a last value of 10 feet, which the row with empty text falls back on. The
    // text set next replaces what is shown, not that value.
    field.SetValue(1200);
    field.SetText(GetParam().text);
    field.Step(GetParam().up);
    EXPECT_EQ(field.GetText(), GetParam().shown);
    // Stepping is no value set.
    EXPECT_EQ(field.GetLastValue(), 1200);
}

TEST(LengthEditTest, AStepBelowOneFailsACheckAndIsOne)
{
    // Has to exist before the field, because the constructor is what fails the checks, once for
    // the step of 0 and once for -3.
    CExpectedCheck expected("LengthEdit");
    CLengthEdit field(0, 100, 0, -3, false, LengthUnit::kInches);
    EXPECT_EQ(expected.GetCount(), 2);
    field.SetText(L"10 in");
    field.Step(true);
    // A step of one inch takes 10 in to 11 in, which is 110 tenths.
    EXPECT_EQ(field.GetText(), Inches(110));
}

TEST(LengthUnitChooserTest, TheBlankEntryIsAddedOnceAndGivesZero)
{
    CLengthUnitChooser chooser(3, false, true);
    EXPECT_EQ(chooser.GetColumnCount(), 5);
    EXPECT_EQ(chooser.GetUnits(), 3);
    // Asked for twice so that the second call finds the blank entry already there: three units and
    // one blank make the four items.
    chooser.SetUnits(0);
    chooser.SetUnits(0);
    EXPECT_EQ(chooser.GetPopup().GetItems().size(), 4u);
    EXPECT_EQ(chooser.GetUnits(), 0);
    chooser.SetUnits(5);
    // A unit's number is not its place in the pop-up: unit 5 sits at entry 1.
    EXPECT_EQ(chooser.GetPopup().GetSelection(), 1);
    EXPECT_EQ(chooser.GetUnits(), 5);
}

TEST(LengthUnitChooserTest, YardsOnlyWhenOffered)
{
    CLengthUnitChooser withYards(4, true, false);
    EXPECT_EQ(withYards.GetColumnCount(), 2);
    EXPECT_EQ(withYards.GetUnits(), 4);
    EXPECT_EQ(withYards.GetPopup().GetItems().back(), GetString(UiText::PropertyYards));
    // Counts two failures: the constructor given yards that are not offered, and SetUnits given 7.
    // Both fall to the blank entry, which is added once, so the pop-up has four items.
    CExpectedCheck expected("LengthUnitChooser");
    CLengthUnitChooser withoutYards(4, false, false);
    EXPECT_EQ(withoutYards.GetUnits(), 0);
    withoutYards.SetUnits(7);
    EXPECT_EQ(withoutYards.GetPopup().GetItems().size(), 4u);
    EXPECT_EQ(expected.GetCount(), 2);
}

TEST(FormatLineLengthTest, MetresOnAMetricCourseAndTheUnitWordOnlyForFeet)
{
    EXPECT_EQ(FormatLineLength(true, LengthUnit::kFeetInches, 1200), FormatLength(LengthUnit::kMetres, false, 1200));
    // 1230 tenths is 10 feet 3 inches, not a whole number of feet, so the feet formats have a
    // remainder to deal with.
    EXPECT_EQ(FormatLineLength(false, LengthUnit::kFeetInches, 1230), FormatLength(LengthUnit::kFeetInches, true, 1230));
    EXPECT_EQ(FormatLineLength(false, LengthUnit::kFeet, 1230), FormatLength(LengthUnit::kFeet, true, 1230));
    EXPECT_EQ(FormatLineLength(false, LengthUnit::kFeetTenths, 1230), FormatLength(LengthUnit::kFeetTenths, true, 1230));
    EXPECT_EQ(FormatLineLength(false, LengthUnit::kYards, 1230), FormatLength(LengthUnit::kYards, false, 1230));
}

}
