/*
 * Checks how obstacle numbers are written, parsed, stored, measured and kept in series. A number's
 * text consists of runs of one class, whose values count from 0, so the text 1 has the value 0.
 * The group tests place numbers on a course, join them to one group, and look at the texts the
 * group leaves: while automatic numbering is on it renumbers its members, and otherwise it keeps
 * what they say. The last tests reverse a course, where numbers find their obstacle through its
 * portal, so obstacles must be placed before the numbers look for them.
 */
#include "ExpectedCheck.h"
#include "GeometryPrint.h"
#include "TestShape.h"
#include "course/Course.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/NumberStyle.h"
#include "paths/ObsNumGroup.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShapeType.h"
#include "paths/ObstacleNumber.h"

#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "Font.h"
#include "MeasureGraphics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct CRunRow {
    // Becomes part of the test's name, so it must be unique within its table and consist of
    // letters and digits.
    const char* name;
    NumberClass numberClass;
    int64_t value;
    const wchar_t* text;
};

class NumberRunTest : public testing::TestWithParam<CRunRow> {};

// Formatting and parsing have to be exact inverses, in class as well as in value.
TEST_P(NumberRunTest, FormatsAndParsesBack)
{
    EXPECT_EQ(FormatNumberRun(GetParam().numberClass, GetParam().value), GetParam().text);
    const CNumberFields fields = ParseNumberText(GetParam().text);
    EXPECT_EQ(fields.firstClass, GetParam().numberClass);
    EXPECT_EQ(fields.firstValue, GetParam().value);
}

// Letters count without a zero digit: 26 single letters take 0 to 25, the 676 pairs take 26 to
// 701, and AAA follows at 702.
INSTANTIATE_TEST_SUITE_P(Rows, NumberRunTest,
                         testing::Values(CRunRow { "DigitFirst", NumberClass::Digits, 0, L"1" },
                                         CRunRow { "DigitsTwelve", NumberClass::Digits, 11, L"12" },
                                         CRunRow { "CapitalLast", NumberClass::Capitals, 25, L"Z" },
                                         CRunRow { "CapitalsTwoLetters", NumberClass::Capitals, 26, L"AA" },
                                         CRunRow { "CapitalsLastOfTwo", NumberClass::Capitals, 701, L"ZZ" },
                                         CRunRow { "CapitalsThreeLetters", NumberClass::Capitals, 702, L"AAA" },
                                         CRunRow { "SmallTwoLetters", NumberClass::SmallLetters, 27, L"ab" }),
                         [](const auto& info) { return std::string(info.param.name); });

struct CParseRow {
    const char* name;
    const wchar_t* text;
    // In order: class of the first run, class of the second, value of the first, value of the
    // second. Thus 12b gives 11 and 1.
    CNumberFields fields;
};

class NumberParseTest : public testing::TestWithParam<CParseRow> {};

TEST_P(NumberParseTest, SplitsIntoClassedRuns)
{
    EXPECT_EQ(ParseNumberText(GetParam().text), GetParam().fields);
}

// Full-width digits are read like plain ones. A text with a third run, a character of no class or
// a trailing blank gives empty fields as a whole, not the part that could be read.
INSTANTIATE_TEST_SUITE_P(
    Rows, NumberParseTest,
    testing::Values(CParseRow { "SubNumber", L"12b", { NumberClass::Digits, NumberClass::SmallLetters, 11, 1 } },
                    CParseRow { "FullWidth", L"\xFF11\xFF12", { NumberClass::Digits, NumberClass::None, 11, 0 } },
                    CParseRow { "Capital", L"C", { NumberClass::Capitals, NumberClass::None, 2, 0 } },
                    CParseRow { "Empty", L"", {} }, CParseRow { "ThreeRuns", L"1a2", {} },
                    CParseRow { "Unclassed", L"A-", {} }, CParseRow { "Blank", L"1 ", {} }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumberStyleTest, BadRunsFailACheckAndFormatAsDigits)
{
    CExpectedCheck expected("NumberStyle");
    // Without a class the value 4 is still written as digits, 5. A negative value loses its class
    // as well and is written like the value 0.
    EXPECT_EQ(FormatNumberRun(NumberClass::None, 4), L"5");
    EXPECT_EQ(FormatNumberRun(NumberClass::Capitals, -1), L"1");
    // Each of the two bad calls reports once.
    EXPECT_EQ(expected.GetCount(), 2);
}

TEST(NumberStyleTest, IndexOutOfRangeGivesTheOval)
{
    CExpectedCheck expected("NumberStyle");
    // The valid indices are 0 to 2, for the oval, the box and the plain style.
    EXPECT_EQ(GetNumberStyle(3).GetIndex(), CNumberStyle::Index::Oval);
}

struct CStyleCodeRow {
    const char* name;
    uint32_t major;
    int32_t index;
    std::string stored;
    // Differs from the index where the older version has no code for the style.
    int32_t readBack;
};

class NumberStyleCodeTest : public testing::TestWithParam<CStyleCodeRow> {};

TEST_P(NumberStyleCodeTest, StoresTheCodeOfItsVersion)
{
    CArchiveWriter writer;
    writer.SetVersion(GetParam().major, 0);
    // A local copy, because the function takes a reference for both directions: it reads from it
    // when writing and assigns to it when reading.
    int32_t index = GetParam().index;
    SerializeNumberStyle(writer, index);
    EXPECT_EQ(writer.GetData(), GetParam().stored);
    CArchiveReader reader(writer.GetData());
    reader.SetVersion(GetParam().major, 0);
    // No valid index, so a read that assigned nothing would show up.
    int32_t read = -1;
    SerializeNumberStyle(reader, read);
    EXPECT_EQ(read, GetParam().readBack);
}

// Version 4 stores the index itself. Version 3 stores 1 for the oval and 2 for the box; the plain
// style is stored as 1 there and so comes back as the oval.
INSTANTIATE_TEST_SUITE_P(Rows, NumberStyleCodeTest,
                         testing::Values(CStyleCodeRow { "CurrentPlain", 4, 2, "\x02", 2 },
                                         CStyleCodeRow { "PreviousOval", 3, 0, "\x01", 0 },
                                         CStyleCodeRow { "PreviousBox", 3, 1, "\x02", 1 },
                                         CStyleCodeRow { "PreviousPlainAsOval", 3, 2, "\x01", 0 }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NumberStyleTest, PreviousCodeOtherThanOneReadsAsTheBox)
{
    CArchiveReader reader("\x07");
    reader.SetVersion(3, 84);
    int32_t index = -1;
    SerializeNumberStyle(reader, index);
    // Even an unknown code such as 7 gives a valid index, so an old file cannot lead to a style
    // out of range.
    EXPECT_EQ(index, 1);
}

TEST(NumberStyleTest, MarkerSizesFollowTheText)
{
    CObstacleNumber number;
    CMeasureGraphics& graphics = CMeasureGraphics::GetObject();
    // The graphics object is shared, so the font is set here and not taken from whatever was
    // measured before.
    graphics.SetFont(CFont(false, 240));
    number.SetNumberText(L"1");
    // A short text: the oval's and the plain style's smallest half width, 0.75 of 266.67.
    EXPECT_NEAR(GetNumberStyle(0).DrawAndMeasure(graphics, number, false).width, 200, 1e-3);
    EXPECT_NEAR(GetNumberStyle(2).DrawAndMeasure(graphics, number, false).width, 200, 1e-3);
    // The box has a smallest size of its own, 160 both ways, not derived from 266.67.
    EXPECT_EQ(GetNumberStyle(1).DrawAndMeasure(graphics, number, false).width, 160);
    EXPECT_EQ(GetNumberStyle(1).DrawAndMeasure(graphics, number, false).height, 160);

    number.SetNumberText(L"1234567890");
    const float width = CFont(false, 240).GetTextWidth(L"1234567890");
    // Makes sure the text is wide enough to leave the smallest size behind, which takes a width
    // above 320. A width of 400, for example, would give 0.75 * 400 * 5 / 6 = 250 for the oval and
    // (400 + 30) / 2 = 215 for the box.
    ASSERT_GT(width * 5 / 6, 266.67f);
    EXPECT_NEAR(GetNumberStyle(0).DrawAndMeasure(graphics, number, false).width, 0.75f * width * 5 / 6, 1e-2);
    EXPECT_NEAR(GetNumberStyle(1).DrawAndMeasure(graphics, number, false).width, (width + 30) / 2, 1e-2);
}

// A course holding numbers of one series.
class ObsNumGroupTest : public testing::Test {
protected:
    // Puts a number on the course without joining it to the group. The plain pointer is taken
    // before the release, and the course's shape set holds the shape from then on.
    CObstacleNumber* AddNumber(const std::wstring& text)
    {
        auto number = std::make_unique<CObstacleNumber>();
        number->Init(&m_course, FindShapeType(CObstacleNumber::kTypeId), CTransform(), DisplayState::Normal);
        number->SetNumberText(text);
        CObstacleNumber* added = number.get();
        m_course.InsertIntoShapeSet(number.release());
        return added;
    }

    // With loading set, the number joins as if read from a file, where a gap or repeat turns
    // automatic numbering off. Without it, the number is inserted and the later ones make room.
    CObstacleNumber* Join(const std::wstring& text, bool loading = true)
    {
        CObstacleNumber* number = AddNumber(text);
        m_group.Add(number, loading);
        return number;
    }

    // Lists the texts in the group's order, which need not be the order of joining.
    std::vector<std::wstring> Texts() const
    {
        std::vector<std::wstring> texts;
        for (const CObstacleNumber* number : m_group.GetNumbers())
            texts.push_back(number->GetNumberText());
        return texts;
    }

    // Declared before the group, which is given a pointer to it; members are destroyed in reverse,
    // so the group goes first.
    CCourse m_course;
    CObsNumGroup m_group { &m_course, GetNumberStyle(0), false, NumberClass::Digits };
};

TEST_F(ObsNumGroupTest, ConsecutiveLoadKeepsAutoNumbering)
{
    for (const wchar_t* text : { L"1", L"2", L"3" })
        Join(text);
    EXPECT_TRUE(m_group.IsAutoNumber());
    EXPECT_EQ(m_group.GetNextNumber(), L"4");
}

// A full-width first number is the series' first in another spelling: each number after it
// renumbers the series, which rewrites it in plain digits.
TEST_F(ObsNumGroupTest, LoadingAfterAnotherSpellingRewritesIt)
{
    for (const wchar_t* text : { L"\xFF11", L"2", L"3" })
        Join(text);
    EXPECT_TRUE(m_group.IsAutoNumber());
    EXPECT_EQ(Texts(), (std::vector<std::wstring> { L"1", L"2", L"3" }));
}

TEST_F(ObsNumGroupTest, GapTurnsAutoNumberingOff)
{
    Join(L"1");
    Join(L"3");
    // The gap is taken as intended: numbering turns off and the 3 keeps its text.
    EXPECT_FALSE(m_group.IsAutoNumber());
    EXPECT_EQ(Texts(), (std::vector<std::wstring> { L"1", L"3" }));
}

TEST_F(ObsNumGroupTest, RepeatWhileLoadingTurnsAutoNumberingOff)
{
    Join(L"1");
    Join(L"1");
    EXPECT_FALSE(m_group.IsAutoNumber());
}

TEST_F(ObsNumGroupTest, InsertedNumberKeepsItsTextAndTheRestMoveUp)
{
    for (const wchar_t* text : { L"1", L"2", L"3" })
        Join(text);
    // Joins as an insertion, so a second 2 is no repeat here: the old 2 becomes 3 and the old 3
    // becomes 4.
    CObstacleNumber* inserted = Join(L"2", false);
    EXPECT_TRUE(m_group.IsAutoNumber());
    EXPECT_EQ(inserted->GetNumberText(), L"2");
    EXPECT_EQ(Texts(), (std::vector<std::wstring> { L"1", L"2", L"3", L"4" }));
    // The proposal follows the number just inserted, not the end of the series, which would give
    // 5.
    EXPECT_EQ(m_group.GetNextNumber(), L"3");
}

TEST_F(ObsNumGroupTest, RemovingClosesUpWhenAutomatic)
{
    std::vector<CObstacleNumber*> numbers;
    for (const wchar_t* text : { L"1", L"2", L"3", L"4" })
        numbers.push_back(Join(text));
    // With the old 2 gone, 3 and 4 move down to 2 and 3, and the next number is 4 again.
    m_group.Remove(numbers[1]);
    EXPECT_EQ(Texts(), (std::vector<std::wstring> { L"1", L"2", L"3" }));
    EXPECT_EQ(m_group.GetNextNumber(), L"4");
}

TEST_F(ObsNumGroupTest, RemovingWithoutAutoProposesTheFirstGap)
{
    Join(L"1");
    CObstacleNumber* two = Join(L"2");
    Join(L"4");
    Join(L"5");
    ASSERT_FALSE(m_group.IsAutoNumber());
    m_group.Remove(two);
    EXPECT_EQ(Texts(), (std::vector<std::wstring> { L"1", L"4", L"5" }));
    // Nothing was renumbered, so both 2 and 3 are free; the lower one is proposed.
    EXPECT_EQ(m_group.GetNextNumber(), L"2");
}

TEST_F(ObsNumGroupTest, RemovingANumberNotThereFailsACheck)
{
    // This number is on the course but never joined the group, and removing it must be reported.
    CObstacleNumber* stranger = AddNumber(L"1");
    CExpectedCheck expected("ObsNumGroup");
    m_group.Remove(stranger);
}

TEST_F(ObsNumGroupTest, TurningAutoOnRenumbersFromTheFirst)
{
    Join(L"2");
    Join(L"5");
    Join(L"5");
    ASSERT_FALSE(m_group.IsAutoNumber());
    m_group.SetAutoNumber(true);
    // Counting starts again at 1, and numbers that were equal stay equal: both fives become 2, so
    // the next one is 3.
    EXPECT_EQ(Texts(), (std::vector<std::wstring> { L"1", L"2", L"2" }));
    EXPECT_EQ(m_group.GetNextNumber(), L"3");
}

TEST_F(ObsNumGroupTest, SubNumbersRenumberWithinTheirNumber)
{
    Join(L"1");
    Join(L"2a");
    Join(L"2b");
    // Turned off by hand, so the 4 keeps its text until numbering is turned on again.
    m_group.SetAutoNumber(false);
    Join(L"4");
    m_group.SetAutoNumber(true);
    // The letters stay and 2a and 2b count as one number, so the 4 becomes 3.
    EXPECT_EQ(Texts(), (std::vector<std::wstring> { L"1", L"2a", L"2b", L"3" }));
}

TEST(ObsNumGroupNoSeriesTest, AutoNumberingNeedsASeries)
{
    CCourse course;
    CObsNumGroup group(&course, GetNumberStyle(1), false, NumberClass::None);
    EXPECT_FALSE(group.IsAutoNumber());
    EXPECT_FALSE(group.IsConsecutive(false));
    // Expected from here on: the two questions above must be answered without a report, and
    // turning numbering on must give one.
    CExpectedCheck expected("ObsNumGroup");
    group.SetAutoNumber(true);
}

struct CConsecutiveRow {
    const char* name;
    std::vector<std::wstring> texts;
    // The result of IsConsecutive(true), with lax holding that of IsConsecutive(false). Neither
    // includes the other: 1, 2a, 2b, 3 passes just the first, and 1, 1b, 1d just the second.
    bool strict;
    bool lax;
};

// The fixture is already a testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ObsNumGroupConsecutiveTest : public ObsNumGroupTest, public testing::WithParamInterface<CConsecutiveRow> {};

TEST_P(ObsNumGroupConsecutiveTest, TellsARunningSeries)
{
    // Keeps the group from renumbering the texts that are to be judged.
    m_group.SetAutoNumber(false);
    for (const std::wstring& text : GetParam().texts)
        Join(text);
    EXPECT_EQ(m_group.IsConsecutive(true), GetParam().strict);
    EXPECT_EQ(m_group.IsConsecutive(false), GetParam().lax);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ObsNumGroupConsecutiveTest,
    testing::Values(CConsecutiveRow { "Plain", { L"1", L"2", L"3" }, true, true },
                    CConsecutiveRow { "SubNumbers", { L"1", L"2a", L"2b", L"3" }, true, false },
                    CConsecutiveRow { "SubNumberGap", { L"1", L"1b", L"1d" }, false, true },
                    CConsecutiveRow { "Repeat", { L"1", L"1" }, false, false },
                    CConsecutiveRow { "Gap", { L"1", L"3" }, false, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObsNumGroupTest, NumbersDrawInNumberOrder)
{
    // The later number is made first, so its serial is the lower.
    CObstacleNumber* two = AddNumber(L"2");
    CObstacleNumber* one = AddNumber(L"1");
    m_group.Add(one, true);
    m_group.Add(two, true);
    // The serials started the other way round, so joining the group has to bring them into number
    // order.
    EXPECT_GT(two->GetSerial(), one->GetSerial());
}

TEST(ObsNumGroupOrderTest, GroupsOrderByStyleThenFlagThenSeries)
{
    CCourse course;
    const CObsNumGroup box(&course, GetNumberStyle(1), false, NumberClass::Digits);
    const CObsNumGroup ovalFlagged(&course, GetNumberStyle(0), true, NumberClass::Digits);
    const CObsNumGroup ovalLetters(&course, GetNumberStyle(0), false, NumberClass::Capitals);
    const CObsNumGroup ovalDigits(&course, GetNumberStyle(0), false, NumberClass::Digits);
    // Four groups are enough to rank the criteria: capitals without the flag come before digits
    // with it, so the flag outranks the series, and the flagged oval comes before the unflagged
    // box, so the style outranks the flag.
    EXPECT_TRUE(CompareGroups(ovalDigits, ovalLetters));
    EXPECT_TRUE(CompareGroups(ovalLetters, ovalFlagged));
    EXPECT_TRUE(CompareGroups(ovalFlagged, box));
    EXPECT_FALSE(CompareGroups(box, ovalDigits));
    // A group without members proposes the first number of its series.
    EXPECT_EQ(ovalLetters.GetNextNumber(), L"A");
}

}

// A course run the other way round: three obstacles in a row along y, each number before
// its obstacle on the left of the dog's line.
class ObsNumGroupReverseTest : public ObsNumGroupTest {
protected:
    // With no margins the drawing area starts at 0, which is the limit the mirrored number is held
    // to below.
    ObsNumGroupReverseTest() { m_course.SetMargins({}); }

    CShape* AddShape(const CShapeType* type, CPoint at)
    {
        auto shape = std::make_unique<CTestShape>();
        CTransform placement;
        placement.SetTranslation2D(at);
        shape->Init(&m_course, type, placement, DisplayState::Normal);
        CShape* added = shape.get();
        m_course.InsertIntoShapeSet(shape.release());
        return added;
    }

    // A plain test shape of the dog path's type is enough: reversing asks whether the course has
    // such a path.
    void AddDogPath() { AddShape(FindShapeType(Kind::DogPath.typeId), {}); }

    // A number joined to the group, standing at `at`, by a jump at `obstacle` that the dog
    // takes running down the course: the number finds the jump's portal as the nearest.
    CObstacleNumber* JoinBeside(const std::wstring& text, CPoint at, CPoint obstacle)
    {
        // Static, so that the type outlives the shapes set up with a pointer to it.
        static const CTestShapeType type(907);
        CShape* owner = AddShape(&type, obstacle);
        // The portal points along positive y. The fixture keeps it, since the obstacle is handed a
        // plain pointer.
        m_portals.push_back(std::make_unique<CTestPortal>(owner, 4, CPoint {}, CPoint { 0, 10000 }));
        owner->AttachPortal(m_portals.back().get(), true);
        owner->Rebuild();
        CObstacleNumber* number = Join(text);
        CTransform placement;
        placement.SetTranslation2D(at);
        number->SetPlacement(placement);
        // Confirms the setup: the obstacle found must be the one placed for this number, or the
        // mirrored positions would mean nothing.
        const CPortal* found = number->FindObstacle();
        EXPECT_TRUE(found && found->GetOwner()->GetPosition() == obstacle);
        return number;
    }

    std::vector<std::unique_ptr<CTestPortal>> m_portals;
};

TEST_F(ObsNumGroupReverseTest, NumbersCrossToTheFarSideAndCountBackwards)
{
    AddDogPath();
    CObstacleNumber* one = JoinBeside(L"1", { 900, 700 }, { 1000, 1000 });
    CObstacleNumber* two = JoinBeside(L"2", { 900, 2700 }, { 1000, 3000 });
    CObstacleNumber* twoB = JoinBeside(L"2b", { 1150, 2800 }, { 1000, 3000 });
    CObstacleNumber* three = JoinBeside(L"3", { 900, 4700 }, { 1000, 5000 });
    // The main numbers run backwards, so 1 and 3 change places, while 2 and 2b lie in the middle
    // and keep their texts.
    m_group.Reverse();
    EXPECT_EQ(one->GetNumberText(), L"3");
    EXPECT_EQ(two->GetNumberText(), L"2");
    EXPECT_EQ(twoB->GetNumberText(), L"2b");
    EXPECT_EQ(three->GetNumberText(), L"1");
    EXPECT_EQ(Texts(), (std::vector<std::wstring> { L"1", L"2", L"2b", L"3" }));
    // Each number is mirrored in y about its obstacle and keeps its x: 700 lies 300 before 1000
    // and goes to 1300, and in the same way 2800 goes to 3200 about 3000.
    EXPECT_EQ(one->GetPlacement().GetTranslation2D(), (CPoint { 900, 1300 }));
    EXPECT_EQ(twoB->GetPlacement().GetTranslation2D(), (CPoint { 1150, 3200 }));
    EXPECT_EQ(three->GetPlacement().GetTranslation2D(), (CPoint { 900, 5300 }));
    EXPECT_TRUE(m_group.IsAutoNumber());
}

TEST_F(ObsNumGroupReverseTest, AMirroredNumberStaysInTheDrawingArea)
{
    AddDogPath();
    CObstacleNumber* number = JoinBeside(L"1", { 900, 400 }, { 1000, 100 });
    m_group.Reverse();
    // Mirroring 400 about 100 gives -200, outside the course, so y stops at 0.
    EXPECT_EQ(number->GetPlacement().GetTranslation2D(), (CPoint { 900, 0 }));
}

TEST_F(ObsNumGroupReverseTest, NothingChangesWithoutAutoNumberingOrADogPath)
{
    // The first round has automatic numbering but no dog path, the second a dog path but no
    // automatic numbering; either lack alone must keep the number in place.
    for (const bool withDogPath : { false, true }) {
        SCOPED_TRACE(withDogPath);
        if (withDogPath)
            AddDogPath();
        // The group still holds the 1 of the first round, so the second number has to be 2 for
        // numbering to stay automatic until it is turned off.
        CObstacleNumber* one = JoinBeside(withDogPath ? L"2" : L"1", { 900, 700 }, { 1000, 1000 });
        ASSERT_TRUE(m_group.IsAutoNumber());
        if (withDogPath)
            m_group.SetAutoNumber(false);
        m_group.Reverse();
        EXPECT_EQ(one->GetPlacement().GetTranslation2D(), (CPoint { 900, 700 }));
    }
}
