/*
 * Builds obstacle number labels from old text fields and archive records, then checks their
 * content, grouping, visibility and drawing in a course. FromText creates a shape and hands it to
 * Insert, which puts it in the fixture's course and rebuilds it, while AddObstacle adds shapes
 * with portals for the search to find. Numbers of like style and inversion meet in a group, so a
 * test that alters either takes the number out first and joins it again afterwards. Record writes
 * a number's extra fields to a string, which a reader set to the same version takes in.
 */
#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "ExpectedCheck.h"
#include "GeometryPrint.h"
#include "RecordingGraphics.h"
#include "TestShape.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/ObsNumGroup.h"
#include "paths/ObstacleNumber.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

namespace {

const CShapeType& NumberType()
{
    return *FindShapeType(CObstacleNumber::kTypeId);
}

const CTestShapeType& ObstacleType()
{
    // Static, so the test shapes share one type object that outlives each of them.
    static const CTestShapeType type(9503);
    return type;
}

CTransform PlacementAt(CPoint at)
{
    CTransform placement;
    placement.SetTranslation2D(at);
    return placement;
}

class ObstacleNumberTest : public testing::Test {
protected:
    // A number read from an old text line's fields, in the course.
    CObstacleNumber& FromText(const std::string& fields, CPoint at = { 500, 500 })
    {
        std::istringstream line(fields);
        std::unique_ptr<CShape> shape = CreateShapeFromText(NumberType(), &m_course, PlacementAt(at), "ObstacleNumber", line);
        return Insert(std::move(shape));
    }

    CObstacleNumber& Insert(std::unique_ptr<CShape> shape)
    {
        // The unique_ptr gives up the shape here, before its raw pointer goes to the course.
        auto* number = dynamic_cast<CObstacleNumber*>(shape.release());
        EXPECT_NE(number, nullptr);
        m_course.InsertIntoShapeSet(number);
        number->Rebuild();
        return *number;
    }

    // An obstacle with one portal of the kind at its centre.
    void AddObstacle(CPoint at, uint32_t kind)
    {
        auto owner = std::make_unique<CTestShape>();
        owner->Init(&m_course, &ObstacleType(), PlacementAt(at), DisplayState::Normal);
        // The portal takes its owner's address, so the shape is made first and released to the
        // course only once the portal is attached. Portals are stored in the order of the calls,
        // which lets a test name an obstacle by its index in m_portals.
        m_portals.push_back(std::make_unique<CTestPortal>(owner.get(), kind, CPoint {}, CPoint { 0, -10000 }));
        owner->AttachPortal(m_portals.back().get(), true);
        CShape* added = owner.release();
        m_course.InsertIntoShapeSet(added);
        added->Rebuild();
    }

    static std::string Record(CObstacleNumber& number, int major)
    {
        CArchiveWriter writer;
        // Major version 4 goes with minor 34 and any other with 84. A test that reads the record
        // back must set the same pair on its reader, here 4 and 34.
        writer.SetVersion(static_cast<uint32_t>(major), major == 4 ? 34 : 84);
        number.SerializeExtra(writer);
        return writer.GetData();
    }

    CCourse m_course;
    std::vector<std::unique_ptr<CTestPortal>> m_portals;
};

TEST_F(ObstacleNumberTest, TheKindIsRegisteredUnderItsNames)
{
    EXPECT_EQ(FindShapeTypeByFileName("ObstacleNumber"), &NumberType());
    EXPECT_EQ(FindShapeTypeByFileName("CircledText"), &NumberType());
    EXPECT_EQ(FindShapeTypeByNameId(UiText::KindObstacleNumber), &NumberType());
    EXPECT_TRUE(NumberType().GetEditOnCreateDefault());
    std::unique_ptr<CShape> shape = NumberType().CreateShape();
    auto* number = dynamic_cast<CObstacleNumber*>(shape.get());
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetEditLevel(), EditLevel::MoveOnly);
    EXPECT_EQ(number->GetCategory(), ShapeCategory::ObstacleNumber);
    EXPECT_TRUE(number->IsAnnotation());
    EXPECT_EQ(number->GetMarkerSize().width, 200);
    EXPECT_EQ(number->GetHandleCount(), 4);
    // A handle stands a full marker width from the centre, not half of one: width 200 puts handle
    // 1 at x = 200.
    EXPECT_EQ(number->GetHandle(1), (CPoint { 200, 0 }));
    EXPECT_EQ(number->GetHandle(2), (CPoint { 0, -200 }));
    EXPECT_EQ(number->GetHandle(3), (CPoint { 0, 200 }));
    EXPECT_EQ(number->GetHandle(0), (CPoint { -200, 0 }));
    EXPECT_EQ(number->GetGroup(), nullptr);
}

// One old text line and what must come of it. The name becomes the suffix of the test's name, so
// it must be unique among the rows and hold no spaces.
struct CLegacyRow {
    const char* name;
    const char* fields;
    const wchar_t* text;
    bool inverted;
};

class ObstacleNumberLegacyTest : public ObstacleNumberTest, public testing::WithParamInterface<CLegacyRow> {};

// The first two characters of the third word; only "T" inverts.
TEST_P(ObstacleNumberLegacyTest, ReadsTheOldTextFields)
{
    // "x T 12b" gives the text "12", inverted; "x t 3" gives "3", not inverted. With "x" alone
    // both later words are missing, which leaves the text empty and the number plain, yet it still
    // joins a group.
    CObstacleNumber& number = FromText(GetParam().fields);
    EXPECT_EQ(number.GetNumberText(), GetParam().text);
    EXPECT_EQ(number.IsInverted(), GetParam().inverted);
    EXPECT_EQ(number.GetVariant(), GetParam().inverted ? 1 : 0);
    EXPECT_EQ(number.GetNumberStyle().GetIndex(), CNumberStyle::Index::Oval);
    ASSERT_NE(number.GetGroup(), nullptr);
    EXPECT_TRUE(number.GetGroup()->GetNumbers().contains(&number));
    EXPECT_EQ(number.GetGroup()->GetFlag(), GetParam().inverted);
}

INSTANTIATE_TEST_SUITE_P(Rows, ObstacleNumberLegacyTest,
                         testing::Values(CLegacyRow { "Inverted", "x T 12b", L"12", true },
                                         CLegacyRow { "NotInverted", "x F 7", L"7", false },
                                         CLegacyRow { "LowerCaseT", "x t 3", L"3", false },
                                         CLegacyRow { "Missing", "x", L"", false }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObstacleNumberTest, FindsTheNearestJumpOrReversePortalAtAnyDistance)
{
    CObstacleNumber& number = FromText("x F 1", { 0, 0 });
    EXPECT_EQ(number.FindObstacle(), nullptr);
    AddObstacle({ 0, 5000 }, CPortal::kReverse);
    AddObstacle({ 3000, 0 }, CPortal::kJump);
    // Line portals and end lines are no obstacles to number.
    AddObstacle({ 100, 100 }, CPortal::kLine);
    AddObstacle({ 0, 200 }, CPortal::kStartLine);
    // The reverse portal is 5000 away and the jump 3000, so the jump wins, although the two
    // portals of other kinds lie only about 141 and 200 away. It was the second obstacle added,
    // hence index 1.
    const CPortal* found = number.FindObstacle();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, m_portals[1].get());
    // Within 1200 the nearest is the one near.
    AddObstacle({ -900, 0 }, CPortal::kReverse);
    EXPECT_EQ(number.FindObstacle(), m_portals.back().get());
}

TEST_F(ObstacleNumberTest, TheRecordRoundTripsAndRejoinsAGroup)
{
    CObstacleNumber& number = FromText("x T 3");
    CObsNumGroup* before = number.GetGroup();
    // The group goes by style and flag, so the number leaves before its style changes and then
    // joins the one that fits the new style.
    number.LeaveGroup();
    number.SetNumberStyle(GetNumberStyle(1));
    number.SetNumberText(L"3a");
    number.JoinGroup(false);
    const std::string record = Record(number, 4);

    // Starts as an upright oval with another text, so style, inversion and text all differ from
    // the record and a read that skipped one of them would show.
    CObstacleNumber& read = FromText("x F 9");
    CArchiveReader reader(record);
    reader.SetVersion(4, 34);
    read.SerializeExtra(reader);
    EXPECT_EQ(read.GetNumberText(), L"3a");
    EXPECT_EQ(read.GetNumberStyle().GetIndex(), CNumberStyle::Index::Box);
    EXPECT_TRUE(read.IsInverted());
    // It left the group of the number it was and joined the one of its new style and flag.
    EXPECT_EQ(read.GetGroup(), number.GetGroup());
    EXPECT_NE(read.GetGroup(), before);
    EXPECT_FALSE(before->GetNumbers().contains(&read));
    // Writing the number just read must give the same bytes, which also covers fields that have no
    // check of their own above.
    EXPECT_EQ(Record(read, 4), record);
}

TEST_F(ObstacleNumberTest, AComparisonNumberJoinsNoGroup)
{
    CObstacleNumber& source = FromText("x F 1");
    const std::string record = Record(source, 4);
    auto copy = std::make_unique<CObstacleNumber>();
    // The comparison state is set before the record is read, since reading is what makes an
    // ordinary number join a group.
    copy->Init(&m_course, &NumberType(), CTransform(), DisplayState::Comparison);
    CArchiveReader reader(record);
    reader.SetVersion(4, 34);
    copy->SerializeExtra(reader);
    EXPECT_EQ(copy->GetNumberText(), L"1");
    EXPECT_EQ(copy->GetGroup(), nullptr);
    // Still one member: reading the copy has not added it to the source's group either.
    EXPECT_EQ(source.GetGroup()->GetNumbers().size(), 1u);
}

// A number deleted leaves its group, and the automatic numbering closes the series up.
TEST_F(ObstacleNumberTest, ADeletedNumberLeavesItsGroup)
{
    for (const char* fields : { "x F 1", "x F 2", "x F 3" })
        FromText(fields);
    // Whichever of the three comes first in the set will do: the two left must read 1 and 2 in any
    // case. If "1" goes, for instance, "2" and "3" move down by one.
    const CShape* first = *m_course.GetShapes().begin();
    // Fetched while the shape is still in the course, because the group is examined after the
    // removal.
    CObsNumGroup* group = dynamic_cast<const CObstacleNumber&>(*first).GetGroup();
    ASSERT_NE(group, nullptr);
    // Without automatic numbering the remaining texts would have no reason to change, so the check
    // at the end depends on this.
    ASSERT_TRUE(group->IsAutoNumber());
    m_course.RemoveShapesWhere([first](CShape& shape) { return &shape == first; });
    std::vector<std::wstring> texts;
    for (const CObstacleNumber* number : group->GetNumbers())
        texts.push_back(number->GetNumberText());
    EXPECT_EQ(texts, (std::vector<std::wstring> { L"1", L"2" }));
}

TEST_F(ObstacleNumberTest, HidingNumbersHidesThemAndChangesTheirKeys)
{
    CObstacleNumber& number = FromText("x F 1");
    EXPECT_TRUE(number.IsVisible());
    // The key is brought up to date by this call, so it is repeated after each change before the
    // key is read. Showing the numbers again must restore the first key exactly: it depends on the
    // present state, not on how often that changed.
    number.UpdateFaceKey(CShape::FaceMode::Map);
    const std::string shown = number.GetFace2D().GetKey();
    m_course.SetShowNumbers(false);
    EXPECT_FALSE(number.IsVisible());
    number.UpdateFaceKey(CShape::FaceMode::Map);
    EXPECT_NE(number.GetFace2D().GetKey(), shown);
    m_course.SetShowNumbers(true);
    number.UpdateFaceKey(CShape::FaceMode::Map);
    EXPECT_EQ(number.GetFace2D().GetKey(), shown);
}

// The label's own picture: the box style's rectangle filled, the text, the outline; the
// handles then reach the marker's ends.
TEST_F(ObstacleNumberTest, DrawsItsMarkerAndMeasuresIt)
{
    CObstacleNumber& number = FromText("x F 1");
    number.LeaveGroup();
    number.SetNumberStyle(GetNumberStyle(1));
    number.SetNumberText(L"1234");
    number.JoinGroup(false);
    number.Rebuild();
    CRecordingGraphics graphics;
    number.SetFace(CTextLabel::Face::Map);
    // The number serves as both the label and the shape the label is set from. This follows the
    // choice of face and comes before drawing, and is done again after the inversion below.
    number.SetFromShape(number, false);
    number.Draw(&graphics);
    ASSERT_EQ(graphics.m_texts, (std::vector<std::wstring> { L"1234" }));
    ASSERT_EQ(graphics.m_pathStates.size(), 2u);
    const CSize size = number.GetMarkerSize();
    EXPECT_EQ(size.height, 160);
    // Four characters stretch the box beyond its height of 160, so the width must exceed that.
    EXPECT_GT(size.width, 160);
    EXPECT_EQ(number.GetHandle(1), (CPoint { size.width, 0 }));
    // Not inverted: white fill, text in the line colour.
    const CColor fill = graphics.m_pathStates[0].m_fillColor;
    const CColor text = graphics.m_pathStates[0].m_textColor;
    // The qualified call takes the base class's colour, bypassing any override in the number's own
    // class.
    EXPECT_EQ(fill, number.CShape::GetBackgroundColour());

    number.LeaveGroup();
    number.SetInverted(true);
    number.JoinGroup(false);
    number.SetFromShape(number, false);
    // A fresh recorder, so that index 0 is again the first path of this drawing.
    CRecordingGraphics inverted;
    number.Draw(&inverted);
    ASSERT_EQ(inverted.m_pathStates.size(), 2u);
    // Inverting swaps the pair: the fill takes the former text colour and the text the former
    // fill.
    EXPECT_EQ(inverted.m_pathStates[0].m_fillColor, text);
    EXPECT_EQ(inverted.m_pathStates[0].m_textColor, fill);
}

// Text in the fill's own colour on a solid fill would not show: nothing is drawn, inverted
// or not, but the marker is measured all the same.
TEST_F(ObstacleNumberTest, TextInTheFillColourDrawsNothing)
{
    for (const char* fields : { "x F 12", "x T 12" }) {
        CObstacleNumber& number = FromText(fields);
        // Gives the line part the colour of the fill. Inversion merely swaps two equal colours, so
        // both rows must end the same way.
        number.GetPartColours().SetColourIndex(CPartColours::kLinePart, 255);
        number.SetFace(CTextLabel::Face::Map);
        number.SetFromShape(number, false);
        CRecordingGraphics graphics;
        number.Draw(&graphics);
        EXPECT_TRUE(graphics.m_texts.empty()) << fields;
        EXPECT_TRUE(graphics.m_pathStates.empty()) << fields;
        EXPECT_EQ(number.GetMarkerSize().height, 200) << fields;
    }
}

}
