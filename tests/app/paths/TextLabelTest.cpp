// The text label: its box and text, its key, its colours from a shape or the course, and its
// size on the map and in the 3D view.

#include "RecordingGraphics.h"
#include "TestShape.h"
#include "Font.h"
#include "colours/Palette.h"
#include "course/Course.h"
#include "paths/TextLabel.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const CTestShapeType& LabelledType()
{
    static const CTestShapeType type(975);
    return type;
}

// The corners of the box, as its one filled path gives them.
CRect BoxOf(const CRecordingGraphics& graphics)
{
    CRect box { 1e9f, 1e9f, -1e9f, -1e9f };
    for (const std::string& call : graphics.m_calls)
        if (call.starts_with("MoveTo") || call.starts_with("LineTo")) {
            const CPoint p = LoggedPoint(call);
            box = CRect(std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y));
        }
    return box;
}

CRecordingGraphics& Drawn(const CTextLabel& label, CRecordingGraphics& graphics)
{
    label.Draw(&graphics);
    return graphics;
}

TEST(TextLabelTest, FramedBoxIs120WiderThanItsText)
{
    CTextLabel label(false);
    label.SetText(L"12 ft");
    const float textWidth = CFont(false, 240).GetTextWidth(L"12 ft");
    CRecordingGraphics framed;
    EXPECT_NEAR(BoxOf(Drawn(label, framed)).x1 - BoxOf(framed).x0, textWidth + 120, 1e-3f);
    label.SetFramed(false);
    CRecordingGraphics bare;
    EXPECT_NEAR(BoxOf(Drawn(label, bare)).x1 - BoxOf(bare).x0, textWidth, 1e-3f);
}

// The box height follows the font of the label's own size, not the first label's.
TEST(TextLabelTest, BoxFollowsEachLabelsFontSize)
{
    CTextLabel small(false);
    small.SetText(L"A");
    small.SetFramed(false);
    small.SetFontSize(180);
    CTextLabel large(false);
    large.SetText(L"A");
    large.SetFramed(false);
    CRecordingGraphics a;
    CRecordingGraphics b;
    const CRect smallBox = BoxOf(Drawn(small, a));
    const CRect largeBox = BoxOf(Drawn(large, b));
    // Unpadded: glyph ascent plus top inset plus descent, 2288/2048 of the size.
    EXPECT_NEAR(smallBox.y1 - smallBox.y0, 180 * 2288.0f / 2048, 1e-2f);
    EXPECT_NEAR(largeBox.y1 - largeBox.y0, 240 * 2288.0f / 2048, 1e-2f);
}

TEST(TextLabelTest, TextInTheBoxColourIsNotDrawnUnlessHatched)
{
    CCourse course;
    CTextLabel label(false);
    label.SetText(L"x");
    label.SetFromCourse(course, 255, false);
    CRecordingGraphics hidden;
    EXPECT_TRUE(Drawn(label, hidden).m_texts.empty());
    label.SetFromCourse(course, 0, false);
    CRecordingGraphics shown;
    EXPECT_EQ(Drawn(label, shown).m_texts, std::vector<std::wstring> { L"x" });
}

TEST(TextLabelTest, ClearBoxFillsWithAlphaZero)
{
    CCourse course;
    CTextLabel label(false);
    label.SetText(L"x");
    label.SetFromCourse(course, 0, true);
    CRecordingGraphics graphics;
    Drawn(label, graphics);
    ASSERT_FALSE(graphics.m_pathStates.empty());
    EXPECT_EQ(graphics.m_pathStates[0].m_fillColor >> 24, 0u);
    EXPECT_EQ(graphics.m_texts.size(), 1u);
}

// In 3D a kind with parts 15, 25 and 26 takes its outline from part 15 alone, so two shapes
// that differ in part 15 give labels that differ only in their outline.
TEST(TextLabelTest, KeyHoldsTheOutlineOnlyWhenOutlined)
{
    static const CTestShapeType type(976, CShapeType::kUnsetNameId, { 15, 25, 26 });
    CCourse course;
    CTestShape first;
    first.Init(&course, &type, CTransform(), DisplayState::Normal);
    CTestShape second;
    second.Init(&course, &type, CTransform(), DisplayState::Normal);
    second.GetPartColours().SetColourIndex(15, first.GetPartColours().GetColourIndex(15) == 0 ? 1 : 0);
    for (const bool outlined : { false, true }) {
        CTextLabel a(outlined);
        a.SetFace(CTextLabel::Face::Scene3D);
        a.SetText(L"7");
        a.SetFromShape(first, false);
        CTextLabel b(outlined);
        b.SetFace(CTextLabel::Face::Scene3D);
        b.SetText(L"7");
        b.SetFromShape(second, false);
        ASSERT_NE(a.GetOutlineColourIndex(), b.GetOutlineColourIndex());
        ASSERT_EQ(a.GetTextColourIndex(), b.GetTextColourIndex());
        ASSERT_EQ(a.GetBoxColourIndex(), b.GetBoxColourIndex());
        EXPECT_EQ(a.GetKey() == b.GetKey(), !outlined);
    }
}

// Labels that differ in their font size or their clear box draw differently, so their keys
// differ.
TEST(TextLabelTest, KeyHoldsFontSizeAndClearBox)
{
    CCourse course;
    CTextLabel plain(false);
    plain.SetText(L"7");
    plain.SetFromCourse(course, 0, false);
    CTextLabel small(false);
    small.SetText(L"7");
    small.SetFromCourse(course, 0, false);
    small.SetFontSize(180);
    CTextLabel clear(false);
    clear.SetText(L"7");
    clear.SetFromCourse(course, 0, true);
    EXPECT_NE(plain.GetKey(), small.GetKey());
    EXPECT_NE(plain.GetKey(), clear.GetKey());
}

TEST(TextLabelTest, ComparisonShapeGivesAHatchedMapLabel)
{
    CCourse course;
    CTestShape shape;
    shape.Init(&course, &LabelledType(), CTransform(), DisplayState::Comparison);
    CTextLabel label(false);
    label.SetFromShape(shape, false);
    EXPECT_TRUE(label.IsHatched());
    EXPECT_EQ(label.GetTextColourIndex(), shape.GetTextColourIndex());
    label.SetFace(CTextLabel::Face::Scene3D);
    label.SetFromShape(shape, false);
    EXPECT_FALSE(label.IsHatched());
}

// Where DrawInto puts the label and at what scale.
class CScaleRecorder : public CRecordingGraphics {
public:
    void Subshape(const CSubshape* drawable, SubshapeTransform mode, int tag) override
    {
        m_scales.push_back(GetTransform().GetScale());
        m_modes.push_back(mode);
        m_at.push_back(GetTransform().GetTranslation());
        CRecordingGraphics::Subshape(drawable, mode, tag);
    }
    std::vector<float> m_scales;
    std::vector<SubshapeTransform> m_modes;
    std::vector<CVector3> m_at;
};

// A course of a square ring of `side`, seen in 3D from `camera`.
void SeeIn3D(CCourse& course, float side, const CViewCamera& camera)
{
    course.RestoreRingSize(side, side);
    CCourseSettings settings = course.GetSettings();
    settings.camera3D = true;
    course.SetSettings(settings);
    course.GetCamera3D() = camera;
}

// A camera of the course's 3D view with its eye at `eye`.
CViewCamera EyeAt(const CVector3& eye)
{
    CViewCamera camera;
    camera.Init(true);
    camera.SetPosition(eye);
    return camera;
}

// The label "A" in 3D, filled from the course at `at`.
void FillThreeDLabel(CTextLabel& label, CCourse& course, CPoint at)
{
    label.SetText(L"A");
    label.SetFace(CTextLabel::Face::Scene3D);
    label.SetFromCourse(course, 0, false);
    label.SetPosition(at);
}

TEST(TextLabelTest, MapLabelStandsUprightAtItsOffsetAndSize)
{
    CCourse course;
    CTextLabel label(false);
    label.SetText(L"A");
    label.SetFromCourse(course, 0, false);
    label.SetPosition({ 300, 400 });
    CScaleRecorder graphics;
    graphics.GetTransform().SetRotationZ(40);
    label.DrawInto(&graphics, 0.8f);
    ASSERT_EQ(graphics.m_scales.size(), 1u);
    EXPECT_FLOAT_EQ(graphics.m_scales[0], 0.8f);
    EXPECT_EQ(graphics.m_modes[0], kUprightInScene);
    EXPECT_EQ(graphics.m_at[0].x, 300);
    EXPECT_EQ(graphics.m_at[0].y, -400);
    // The device's transform is as it was.
    EXPECT_NEAR(graphics.GetTransform().GetRotation(), 40, 1e-3f);
    EXPECT_EQ(graphics.GetTransform().GetTranslation().x, 0);
}

// An eye 6000 straight above the label: half size, since the small ring's fit height is below
// 12000; one 24000 above draws at full size.
TEST(TextLabelTest, ThreeDLabelShrinksNearTheEye)
{
    CCourse course;
    for (const auto& [height, expected] : { std::pair { 6000.2f, 0.5f }, std::pair { 24000.2f, 1.0f } }) {
        SeeIn3D(course, 1200, EyeAt({ 600, -600, height }));
        CTextLabel label(false);
        FillThreeDLabel(label, course, { 600, 600 });
        CScaleRecorder graphics;
        label.DrawInto(&graphics, 1);
        ASSERT_EQ(graphics.m_scales.size(), 1u);
        EXPECT_NEAR(graphics.m_scales[0], expected, 1e-3f) << height;
        EXPECT_EQ(graphics.m_modes[0], kFacingViewLifted);
    }
}

// The size of a 3D label near the eye follows the fit height of the drawing area it is filled
// for: after a ring resize it is the size a course that starts with the larger ring and the
// same eye gives, not the one the smaller ring's fit gave.
TEST(TextLabelTest, ThreeDLabelOfAResizedRingTakesTheFitOfTheNewRing)
{
    const CViewCamera camera = EyeAt({ 20000, -20000, 20000.2f });
    const auto scaleIn = [](CCourse& course) {
        CTextLabel label(false);
        FillThreeDLabel(label, course, { 20000, 20000 });
        CScaleRecorder graphics;
        label.DrawInto(&graphics, 1);
        return graphics.m_scales.at(0);
    };
    CCourse resized;
    SeeIn3D(resized, 1200, camera);
    resized.GetViewSettings();
    resized.SetRingSize({ 40000, 40000 });
    resized.GetViewSettings();
    CCourse large;
    SeeIn3D(large, 40000, camera);
    const float expected = scaleIn(large);
    ASSERT_LT(expected, 0.9f);
    EXPECT_FLOAT_EQ(scaleIn(resized), expected);
}

// A shape of no course gives its 3D label the top view with the eye at the origin, which
// sees the label above it: full size, and the same at every draw.
TEST(TextLabelTest, ThreeDLabelOfAShapeOfNoCourseTakesTheTopView)
{
    CTestShape shape;
    CTextLabel label(false);
    label.SetText(L"A");
    label.SetFace(CTextLabel::Face::Scene3D);
    label.SetFromShape(shape, false);
    label.SetPosition({ 600, 600 });
    CScaleRecorder graphics;
    label.DrawInto(&graphics, 0.5f);
    label.DrawInto(&graphics, 0.5f);
    ASSERT_EQ(graphics.m_scales.size(), 2u);
    EXPECT_FLOAT_EQ(graphics.m_scales[0], 0.5f);
    EXPECT_FLOAT_EQ(graphics.m_scales[1], 0.5f);
    EXPECT_EQ(graphics.m_modes[0], kFacingViewLifted);
}

// The label draws with the view and drawing area of the course when it was filled: a larger
// ring and another eye afterwards leave the half size of the small ring's view.
TEST(TextLabelTest, ThreeDLabelKeepsTheViewItWasFilledWith)
{
    CCourse course;
    SeeIn3D(course, 1200, EyeAt({ 600, -600, 6000.2f }));
    CTextLabel label(false);
    FillThreeDLabel(label, course, { 600, 600 });

    course.RestoreRingSize(60000, 60000);
    course.GetCamera3D() = EyeAt({ 600, -600, 3000.2f });
    CScaleRecorder graphics;
    label.DrawInto(&graphics, 1);
    ASSERT_EQ(graphics.m_scales.size(), 1u);
    EXPECT_NEAR(graphics.m_scales[0], 0.5f, 1e-3f);
}

}
