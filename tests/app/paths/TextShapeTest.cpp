#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "GeometryPrint.h"
#include "course/Course.h"
#include "course/CourseBody.h"
#include "course/CourseText.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/TextShape.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace {

const CShapeType& TextType()
{
    return *FindShapeType(CTextShape::kTypeId);
}

CTextShape& OnlyText(const CCourse& course)
{
    for (CShape* shape : course.GetShapes())
        if (auto* text = dynamic_cast<CTextShape*>(shape))
            return *text;
    ADD_FAILURE() << "no text shape";
    static CTextShape none;
    return none;
}

class TextShapeTest : public testing::Test {
protected:
    TextShapeTest() { m_course.RestoreRingSize(12000, 9600); }

    CTextShape& NewText()
    {
        auto* text = dynamic_cast<CTextShape*>(CreateShapeAt(TextType(), &m_course, CTransform(), nullptr).release());
        EXPECT_NE(text, nullptr);
        m_course.InsertIntoShapeSet(text);
        return *text;
    }

    CTextShape& ReadRecord(CTextShape& text, uint32_t version)
    {
        CArchiveWriter writer;
        writer.SetVersion(version, 0);
        text.SerializeExtra(writer);
        CArchiveReader reader(writer.GetData());
        reader.SetVersion(version, 0);
        auto* read = dynamic_cast<CTextShape*>(
            CreateShapeFromArchive(TextType(), &m_course, text.GetPlacement(), reader, false).release());
        m_course.InsertIntoShapeSet(read);
        return *read;
    }

    CCourse m_course;
};

TEST_F(TextShapeTest, AnEmptyTextHasTheFrameOfItsMargins)
{
    const CTextShape& text = NewText();
    EXPECT_EQ(text.GetFrame().width, 280);
    EXPECT_EQ(text.GetFrame().height, 192);
    EXPECT_EQ(text.GetHandle(0), (CPoint { -140, -96 }));
    EXPECT_EQ(text.GetHandle(3), (CPoint { 140, 96 }));
}

struct CWrapCase {
    const char* name;
    float width;
    bool metric;
    int32_t wrap;
};

class TextWrapTest : public testing::TestWithParam<CWrapCase> {};

// Whole steps of 10 feet or of metres within the ring less 280; at least 600, never wider than
// the ring.
TEST_P(TextWrapTest, TheDefaultWrapWidthFollowsTheRing)
{
    CCourse course;
    course.RestoreRingSize(GetParam().width, 9600);
    CCourseSettings settings = course.GetSettings();
    settings.metric = GetParam().metric;
    course.SetSettings(settings);
    CFmtTextEditor block(999, 999);
    CTextShape::InitLayout(block, course);
    EXPECT_EQ(block.GetWrapWidth(), GetParam().wrap);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextWrapTest,
                         testing::Values(CWrapCase { "HundredFeet", 12000, false, 10800 },
                                         CWrapCase { "ThirtyMetres", 11811, true, 11417 },
                                         CWrapCase { "Narrow", 800, false, 600 },
                                         CWrapCase { "NarrowerThanTheLeast", 500, false, 500 }),
                         [](const auto& info) { return std::string(info.param.name); });

// Two lines, the second with an escaped quote and an octal escape, the end mark, then centred
// in the top margin: the margin is the text's height, the text sits in it on the course's
// middle, without box.
TEST_F(TextShapeTest, OldTextGivesTwoCentredLinesInTheTopMargin)
{
    std::istringstream in("Begin Trevalle\n"
                          "Dimensions 100 80\n"
                          "Text 10 10 0 1 \"Novice\" \"Say \\\"go\\\" \\101!\" | C H\n"
                          "End Trevalle\n");
    ASSERT_TRUE(ReadCourseText(m_course, in, {}));
    const CTextShape& text = OnlyText(m_course);
    EXPECT_EQ(text.GetPlainText(), L"Novice\nSay \"go\" A!");
    EXPECT_EQ(text.GetBlock().GetAlignment(), TextAlignment::kCentred);
    EXPECT_FALSE(text.GetShowBox());
    const float h = text.GetFrame().height;
    EXPECT_GT(h, 192);
    EXPECT_EQ(m_course.GetMargins().top, h);
    EXPECT_EQ(text.GetPosition(), (CPoint { 6000, std::floor(-h / 2 + 0.5f) }));
    // 18 characters lie flat.
    EXPECT_FALSE(text.IsTilted());
}

// A header on a ring that leaves less room than the text's height gets what the course's
// extent leaves, once every line is read: the shapes read before it are not lost.
TEST_F(TextShapeTest, OldTextMarginsStayWithinTheCoursesExtent)
{
    std::istringstream in("Begin Trevalle\n"
                          "Dimensions 100 248\n"
                          "Table 10 20 0\n"
                          "Text 10 10 0 0 \"Title\" | L H\n"
                          "End Trevalle\n");
    ASSERT_TRUE(ReadCourseText(m_course, in, {})) << m_course.GetHeight();
    const CMargins& margins = m_course.GetMargins();
    EXPECT_LE(m_course.GetHeight() + margins.top + margins.bottom, CCourse::kMaxExtent);
    EXPECT_EQ(m_course.GetShapes().size(), 2u);
    EXPECT_EQ(margins.top, CCourse::kMaxExtent - 248 * 120);
    EXPECT_LT(margins.top, OnlyText(m_course).GetFrame().height);
}

// Characters beyond the 16-bit range and the format come back from a record of either version;
// the previous version stands short texts up.
TEST_F(TextShapeTest, RecordsKeepTheTextAndItsOptions)
{
    CTextShape& text = NewText();
    text.SetText(L"Ring \U0001F415 two");
    text.SetShowBox(true);
    text.SetHidable(true);
    text.SetTilted(false);
    const CTextShape& current = ReadRecord(text, 4);
    EXPECT_EQ(current.GetPlainText(), L"Ring \U0001F415 two");
    EXPECT_EQ(current.GetSerializedText(), text.GetSerializedText());
    EXPECT_EQ(current.GetFrame().width, text.GetFrame().width);
    EXPECT_TRUE(current.GetShowBox());
    EXPECT_TRUE(current.IsHidable());
    EXPECT_FALSE(current.IsTilted());
    EXPECT_TRUE(ReadRecord(text, 3).IsTilted());
    text.SetText(L"Sixteen letters!");
    EXPECT_FALSE(ReadRecord(text, 3).IsTilted());
}

// A stored wrap width of 0 would break the text at every character: it is read as 600.
TEST_F(TextShapeTest, AZeroWrapWidthIsReadAsTheLeast)
{
    CFmtTextEditor block(999, 999);
    block.SetWrapWidth(0);
    block.InsertPlainText(L"A long line of words");
    CArchiveWriter writer;
    writer.SetVersion(4, 0);
    std::string serialized = block.Serialize(0, block.GetCharCount());
    int32_t wrap = 0;
    bool flag = false;
    writer.Serialize(serialized);
    writer.SerializeInt16(wrap);
    writer.Serialize(flag);
    writer.Serialize(flag);
    writer.Serialize(flag);
    CArchiveReader reader(writer.GetData());
    reader.SetVersion(4, 0);
    auto read = CreateShapeFromArchive(TextType(), &m_course, CTransform(), reader, false);
    const auto& text = dynamic_cast<const CTextShape&>(*read);
    EXPECT_EQ(text.GetBlock().GetWrapWidth(), CTextShape::kMinWrapWidth);
}

// A word of a million letters, which a course file holds in a few kilobytes, opens with the
// course: laid out in lines of as many letters as the wrap width holds.
TEST_F(TextShapeTest, AMillionLetterWordOpensWithTheCourse)
{
    const std::wstring word(1000000, L'a');
    NewText().SetText(word);
    const std::string file = CourseText(m_course, {});
    EXPECT_LT(file.size(), 10000u);

    CCourse opened;
    std::istringstream in(file);
    ASSERT_TRUE(ReadCourseText(opened, in, {}));
    const CTextShape& text = OnlyText(opened);
    EXPECT_EQ(text.GetPlainText(), word);
    const CFmtTextEditor& block = text.GetBlock();
    const auto perLine = static_cast<size_t>(static_cast<float>(block.GetWrapWidth())
                                             / CFont(false, static_cast<float>(block.GetFontSize())).GetCharAdvance(L'a'));
    EXPECT_EQ(block.GetBlocks().GetBlockAt(0).GetLineCount(), (word.size() + perLine - 1) / perLine);
}

TEST_F(TextShapeTest, AHidableTextShowsOnlyWithTheHidableTexts)
{
    CTextShape& text = NewText();
    text.SetText(L"Walk-through");
    EXPECT_TRUE(text.IsVisible());
    EXPECT_FALSE(text.IsAnnotation());
    text.SetHidable(true);
    EXPECT_TRUE(text.IsAnnotation());
    m_course.SetShowHidableText(false);
    EXPECT_FALSE(text.IsVisible());
    m_course.SetShowHidableText(true);
    EXPECT_TRUE(text.IsVisible());
}

struct CMarginCase {
    const char* name;
    int32_t side;
};

class TextMarginTest : public TextShapeTest, public testing::WithParamInterface<CMarginCase> {};

// Against the outer edge of a top or left margin, against the ring in a bottom or right one.
TEST_P(TextMarginTest, PlacedInAMarginOneCoordinateChanges)
{
    m_course.SetMargins({ 1000, 800, 600, 400 });
    CTextShape& text = NewText();
    text.SetText(L"Judge");
    CTransform at;
    at.SetTranslation2D({ 3000, 4000 });
    text.SetPlacement(at);
    text.PlaceInMargin(GetParam().side);
    const CSize frame = text.GetFrame();
    const CPoint placed = text.GetPosition();
    switch (GetParam().side) {
    case CTextShape::kTop:
        EXPECT_EQ(placed, (CPoint { 3000, frame.height / 2 - 1000 }));
        break;
    case CTextShape::kBottom:
        EXPECT_EQ(placed, (CPoint { 3000, 9600 + frame.height / 2 }));
        break;
    case CTextShape::kLeft:
        EXPECT_EQ(placed, (CPoint { frame.width / 2 - 600, 4000 }));
        break;
    default:
        EXPECT_EQ(placed, (CPoint { 12000 + frame.width / 2, 4000 }));
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, TextMarginTest,
                         testing::Values(CMarginCase { "Top", CTextShape::kTop },
                                         CMarginCase { "Bottom", CTextShape::kBottom },
                                         CMarginCase { "Left", CTextShape::kLeft },
                                         CMarginCase { "Right", CTextShape::kRight }),
                         [](const auto& info) { return std::string(info.param.name); });

}
