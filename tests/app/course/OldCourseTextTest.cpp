/*
 * Feeds short texts in the old course format to ReadOldCourseText and checks the ring, shapes,
 * margins and settings it leaves in a course. Each test goes through the fixture's Read, which
 * passes the dimensions line apart from the stream holding the lines after it. Messages do not
 * open a box: a presenter set in SetUp collects them, so a test can count what the user would have
 * been told. Lengths in the text are feet and inches, and the course stores 10 units to the inch,
 * 120 to the foot.
 */
#include "TestShape.h"
#include "course/Course.h"
#include "course/OldCourseText.h"
#include "measure/AppTexts.h"

#include "MessageBox.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// A kind the old format names "TestBox"; it keeps the rest of its line.
const CTestShapeType& BoxType()
{
    static CTestShapeType type(905);
    // The static initialiser registers the name on the first call only, however often SetUp calls
    // this function; the comma expression merely gives it a value to store.
    static const bool named = (type.RegisterFileName("TestBox"), true);
    (void)named;
    return type;
}

std::vector<std::wstring>& Shown()
{
    static std::vector<std::wstring> shown;
    return shown;
}

// Answers OK at once, so a message raised while reading never waits for a user.
CMessageBox::Button Record(const std::wstring& text, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&)
{
    Shown().push_back(text);
    return CMessageBox::OK;
}

class OldCourseTextTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The name must be registered before a text is read, or the TestBox lines would count as
        // an unknown kind.
        BoxType();
        Shown().clear();
        CMessageBox::SetPresenter(Record);
    }

    bool Read(const std::string& dimensions, const std::string& rest, bool merge = false)
    {
        std::istringstream stream(rest);
        return ReadOldCourseText(m_course, stream, dimensions, merge, true);
    }

    std::vector<const CTestShape*> Boxes() const
    {
        std::vector<const CTestShape*> boxes;
        // Shapes of other kinds are passed over, so the counts in the tests are of test boxes
        // alone.
        for (const CShape* shape : m_course.GetShapes())
            if (const auto* box = dynamic_cast<const CTestShape*>(shape))
                boxes.push_back(box);
        return boxes;
    }

    CCourse m_course;
};

struct CRingRow {
    const char* name;
    const char* line;
    float width;
    float height;
};

class OldCourseRingTest : public OldCourseTextTest, public testing::WithParamInterface<CRingRow> {};

TEST_P(OldCourseRingTest, RingComesFromTheDimensionsLine)
{
    EXPECT_TRUE(Read(GetParam().line, "End Trevalle\r\n"));
    EXPECT_EQ(m_course.GetWidth(), GetParam().width);
    EXPECT_EQ(m_course.GetHeight(), GetParam().height);
    EXPECT_TRUE(Shown().empty());
}

// The inches in brackets are added to the feet: 100 ft 6 in is 12000 + 60 and 80 ft 3 in is 9600 +
// 30. Each side is held between 1200 and 30000 units, 10 to 250 feet, and a missing number gives
// the minimum. None of these rows is reported as an error.
INSTANTIATE_TEST_SUITE_P(Rows, OldCourseRingTest,
                         testing::Values(CRingRow { "Feet", "Dimensions 100 80", 12000, 9600 },
                                         CRingRow { "WithInches", "Dimensions 100 80 (6 3)", 12060, 9630 },
                                         CRingRow { "TooWide", "Dimensions 300 80", 30000, 9600 },
                                         CRingRow { "TooSmall", "Dimensions 2 0", 1200, 1200 },
                                         CRingRow { "Missing", "Dimensions", 1200, 1200 }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OldCourseTextTest, FeetCountUpFromTheBottomEdge)
{
    EXPECT_TRUE(Read("Dimensions 100 80", "TestBox 10 0 0\r\nTestBox 10 0 90 (6 3)\r\nEnd Trevalle\r\n"));
    const std::vector<const CTestShape*> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->GetPlacement().GetTranslation2D().x, 1200);
    // The y axis runs down while the text counts up, so 0 feet lands on the ring's height of 9600.
    EXPECT_EQ(boxes[0]->GetPlacement().GetTranslation2D().y, 9600);
    // Six inches more to the right, three inches more up.
    EXPECT_EQ(boxes[1]->GetPlacement().GetTranslation2D().x, 1260);
    EXPECT_EQ(boxes[1]->GetPlacement().GetTranslation2D().y, 9570);
    // The angle changes sign too: 90 in the text becomes -90 in the placement.
    EXPECT_NEAR(boxes[1]->GetPlacement().GetRotation(), -90, 1e-4);
}

TEST_F(OldCourseTextTest, KindReadsTheRestOfItsLine)
{
    EXPECT_TRUE(Read("Dimensions 100 80", "TestBox 1 2 0 7 T \"x\"\r\nEnd Trevalle\r\n"));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0]->m_legacyFileName, "TestBox");
    // The position and angle are already taken off, and neither the space before the 7 nor the
    // line's ending is handed on. The quotes are kept.
    EXPECT_EQ(Boxes()[0]->m_legacyRest, "7 T \"x\"");
}

TEST_F(OldCourseTextTest, UnknownNameIsSkippedAndReported)
{
    // The bad line stands between two good ones, to show that reading goes on after it.
    EXPECT_FALSE(Read("Dimensions 100 80", "TestBox 1 1 0\r\nNoSuchKind 2 2 0\r\nTestBox 3 3 0\r\nEnd Trevalle\r\n"));
    EXPECT_EQ(Boxes().size(), 2u);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], GetString(UiText::MessageSomeLinesCourse));
}

TEST_F(OldCourseTextTest, MissingFieldsOrEndLineAreReported)
{
    // The first line lacks its angle and the text has no End line. The two faults together still
    // give one message.
    EXPECT_FALSE(Read("Dimensions 100 80", "TestBox 1 1\r\nTestBox 3 3 0\r\n"));
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(OldCourseTextTest, MergeKeepsTheRingAndSelectsWhatItReads)
{
    // The ring is 50 by 40 feet, unlike the 100 by 80 in the text, so a ring taken from the text
    // would show.
    m_course.RestoreRingSize(6000, 4800);
    m_course.SetMargins({ 10, 20, 30, 40 });
    EXPECT_TRUE(Read("Dimensions 100 80", "TestBox 10 0 0\r\nEnd Trevalle\r\n", true));
    EXPECT_EQ(m_course.GetWidth(), 6000);
    EXPECT_EQ(m_course.GetMargins(), (CMargins { 10, 20, 30, 40 }));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(Boxes()[0]->IsSelected());
    // Measured from the bottom of this course's ring.
    EXPECT_EQ(Boxes()[0]->GetPlacement().GetTranslation2D().y, 4800);
}

// A pasted header text only raises the course's margins: the course's own shapes stay, both
// one in the top margin it had and one it holds outside its drawing area.
TEST_F(OldCourseTextTest, PastedHeaderTextKeepsTheMarginsAndShapesOfTheCourse)
{
    // 4800 units high: the first box lies 1200 above the ring, the second far right of it.
    EXPECT_TRUE(Read("Dimensions 50 40", "TestBox 10 50 0\r\nTestBox 500 20 0\r\nEnd Trevalle\r\n"));
    // Set after the first read, because a read without merge clears the margins. The 2000 at the
    // top leaves room for the box 1200 above the ring.
    m_course.SetMargins({ 2000, 0, 0, 0 });
    EXPECT_TRUE(Read("Dimensions 100 80", "Text 50 85 0 1 \"Novice\" \"Say go\" | C Ha 0 0 0 10 20 110 70 2\r\n"
                                          "End Trevalle\r\n",
                     true));
    EXPECT_EQ(m_course.GetMargins(), (CMargins { 2000, 0, 0, 0 }));
    EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(OldCourseTextTest, ReadResetsMarginsAndCoordinates)
{
    // Margins and shown coordinates are set first, so that the defaults found below must come from
    // the read.
    m_course.SetMargins({ 10, 20, 30, 40 });
    CCourseSettings settings = m_course.GetSettings();
    settings.showObsCoords = true;
    m_course.SetSettings(settings);
    EXPECT_TRUE(Read("Dimensions 100 80", "End Trevalle\r\n"));
    EXPECT_EQ(m_course.GetMargins(), CMargins {});
    EXPECT_FALSE(m_course.GetSettings().showObsCoords);
    EXPECT_EQ(m_course.GetSettings().displayOriginX, 0);
    EXPECT_EQ(m_course.GetSettings().displayOriginY, 2);
}

}
