// The coordinate grid of the ring: where its lines fall for each origin and unit, which are
// drawn thick, its numbers, and the keys that let the renderers reuse it.

#include "ExpectedCheck.h"
#include "MeasureGraphics.h"
#include "Preferences.h"
#include "RecordingGraphics.h"
#include "course/Course.h"
#include "window/GridLabels.h"
#include "window/GridLinesPart.h"
#include "window/GridOutline.h"
#include "window/GridPart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

struct CGridRow {
    const char* name;
    CSize ring;
    bool metric;
    int32_t count;
    int32_t originX;
    int32_t originY;
    float spacing;
    std::vector<float> columns;
    std::vector<float> rows;
};

void SetUpCourse(CCourse& course, const CGridRow& row)
{
    course.RestoreRingSize(row.ring.width, row.ring.height);
    CCourseSettings settings = course.GetSettings();
    settings.metric = row.metric;
    settings.metricGridSpacing = row.count;
    settings.usGridSpacing = row.count;
    settings.displayOriginX = row.originX;
    settings.displayOriginY = row.originY;
    course.SetSettings(settings);
}

class GridPartTest : public testing::TestWithParam<CGridRow> {};

TEST_P(GridPartTest, LinesLieInsideTheRingFromTheOrigin)
{
    const CGridRow& row = GetParam();
    CCourse course;
    SetUpCourse(course, row);
    const CGridLabels grid(course, 255);
    EXPECT_FLOAT_EQ(grid.GetSpacing(), row.spacing);
    std::vector<float> columns;
    for (int32_t i = grid.GetFirstColumn(); i <= grid.GetLastColumn(); ++i)
        columns.push_back(grid.GetColumnX(i));
    std::vector<float> rows;
    for (int32_t j = grid.GetFirstRow(); j <= grid.GetLastRow(); ++j)
        rows.push_back(grid.GetRowY(j));
    ASSERT_EQ(columns.size(), row.columns.size());
    for (size_t i = 0; i < columns.size(); ++i)
        EXPECT_NEAR(columns[i], row.columns[i], 0.01f) << i;
    ASSERT_EQ(rows.size(), row.rows.size());
    for (size_t j = 0; j < rows.size(); ++j)
        EXPECT_NEAR(rows[j], row.rows[j], 0.01f) << j;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GridPartTest,
    testing::Values(
        // The lines at 0 and at the far edges lie within 390 (350) of the edges.
        CGridRow { "TenFeetFromTheNearCorner", { 3600, 2400 }, false, 10, 0, 0, 1200, { 1200, 2400 }, { 1200 } },
        // Counted from the far end: column 1 stands at 2400, column 2 at 1200.
        CGridRow { "TenFeetFromTheFarEnd", { 3600, 2400 }, false, 10, 2, 0, 1200, { 2400, 1200 }, { 1200 } },
        CGridRow { "FromTheMiddleAndTheBottom", { 3600, 2400 }, false, 10, 1, 2, 1200, { 600, 1800, 3000 }, { 1200 } },
        CGridRow { "TwoMetres", { 3600, 2400 }, true, 2, 0, 0, 787.4016f, { 787.4016f, 1574.8032f, 2362.2048f, 3149.6064f },
                   { 787.4016f, 1574.8032f } },
        CGridRow { "NoGridCount", { 3600, 2400 }, false, 0, 0, 0, 0, {}, {} },
        CGridRow { "RingNarrowerThanItsInsets", { 700, 600 }, false, 1, 0, 0, 120, {}, {} }),
    [](const testing::TestParamInfo<CGridRow>& info) { return std::string(info.param.name); });

// The line widths in drawing order: the rows, then the columns.
std::vector<float> DrawnWidths(const CSubshape& drawable)
{
    CRecordingGraphics graphics;
    graphics.Subshape(&drawable, kAsDrawn, 0);
    std::vector<float> widths;
    for (const CDrawingState& state : graphics.m_pathStates)
        widths.push_back(state.m_lineWidth);
    return widths;
}

TEST(GridLabelsTest, TheLinesThroughTheOriginAreThick)
{
    CCourse course;
    SetUpCourse(course, { "", { 3600, 2400 }, false, 10, 1, 2, 0, {}, {} });
    // Row 1, then columns -1, 0 (through the origin) and 1.
    EXPECT_EQ(DrawnWidths(CGridLabels(course, 255)), (std::vector<float> { 10, 10, 30, 10 }));
}

TEST(GridLabelsTest, ColoursFollowTheOpacityAndTheLightGrid)
{
    CCourse course;
    SetUpCourse(course, { "", { 3600, 2400 }, false, 10, 0, 0, 0, {}, {} });
    for (const bool light : { false, true }) {
        SetPrefInt(L"PrefShowLightColorGrid", light ? 1 : 0);
        CRecordingGraphics graphics;
        const CGridLabels lines(course, 64);
        graphics.Subshape(&lines, kAsDrawn, 0);
        ASSERT_FALSE(graphics.m_pathStates.empty());
        for (const CDrawingState& state : graphics.m_pathStates)
            EXPECT_EQ(state.m_strokeColor, light ? 0x40919191u : 0x40000000u);
    }
    SetPrefInt(L"PrefShowLightColorGrid", 0);
}

// Equal settings give equal keys, so that the renderers draw the grid once. The light grid
// changes the colours, and so the keys: a renderer never shows the old colours.
TEST(GridLabelsTest, KeysFollowEverySettingThatChangesThePicture)
{
    CCourse course;
    SetUpCourse(course, { "", { 3600, 2400 }, false, 10, 0, 0, 0, {}, {} });
    const std::string key = CGridLabels(course, 255).GetKey();
    EXPECT_EQ(CGridLabels(course, 255).GetKey(), key);
    EXPECT_NE(CGridLabels(course, 64).GetKey(), key);
    EXPECT_NE(CGridLinesPart(course, CTextLabel::Face::Map).GetKey(), key);
    const std::string outline = CGridOutline({ 3600, 2400 }, 255).GetKey();
    EXPECT_NE(CGridOutline({ 3600, 2500 }, 255).GetKey(), outline);

    SetPrefInt(L"PrefShowLightColorGrid", 1);
    EXPECT_NE(CGridLabels(course, 255).GetKey(), key);
    EXPECT_NE(CGridOutline({ 3600, 2400 }, 255).GetKey(), outline);
    SetPrefInt(L"PrefShowLightColorGrid", 0);

    SetUpCourse(course, { "", { 3600, 2400 }, false, 20, 0, 0, 0, {}, {} });
    EXPECT_NE(CGridLabels(course, 255).GetKey(), key);
}

TEST(GridLinesPartTest, EachLineIsNumberedAtBothEnds)
{
    CCourse course;
    SetUpCourse(course, { "", { 3600, 2400 }, false, 10, 0, 0, 0, {}, {} });
    CRecordingGraphics graphics;
    const CGridLinesPart numbers(course, CTextLabel::Face::Map);
    graphics.Subshape(&numbers, kAsDrawn, 0);
    // Row 1 at both sides, then columns 1 and 2 at the top and the bottom.
    EXPECT_EQ(graphics.m_texts, (std::vector<std::wstring> { L"10", L"10", L"10", L"10", L"20", L"20" }));
    // The last label of column 2 stands left of its line, 15 inside the bottom edge.
    const CTextLabel& twenty = CGridLinesPart::GetNumberLabel(20);
    const CBox box = twenty.GetBounds().Evaluate(1);
    EXPECT_FLOAT_EQ(twenty.GetPosition().x, 2400 - ((box.xmax - box.xmin) / 2 + 15));
    EXPECT_FLOAT_EQ(twenty.GetPosition().y, 2400 - ((box.ymax - box.ymin) / 2 + 15));
}

// In 3D the numbers face the view and shrink near the eye by their depth in the course's
// view. Measured under its key, a part made after the view changes measures as it draws.
TEST(GridLinesPartTest, TheThreeDNumbersAreMeasuredAsTheyDrawInTheCoursesView)
{
    CCourse course;
    SetUpCourse(course, { "", { 24000, 24000 }, false, 10, 0, 0, 0, {}, {} });
    CCourseSettings settings = course.GetSettings();
    settings.camera3D = true;
    course.SetSettings(settings);
    // Looking north at 45 degrees from the south of the ring.
    CViewCamera camera;
    camera.Init(false);
    camera.SetPosition({ 12000, -30000, 8000.2f });
    course.GetCamera3D() = camera;
    CMeasureGraphics& measure = CMeasureGraphics::GetObject();
    const CGridLinesPart first(course, CTextLabel::Face::Scene3D);
    measure.MeasureSubshape(&first);

    struct CViewChange {
        const char* name;
        std::function<void(CViewCamera&)> change;
    };
    const std::vector<CViewChange> changes {
        { "nearer eye", [](CViewCamera& view) { view.SetPosition({ 12000, -6000, 3000.2f }); } },
        { "turned eye", [](CViewCamera& view) { view.SetHeading(30); } },
    };
    for (const CViewChange& change : changes) {
        CViewCamera changed = camera;
        change.change(changed);
        course.GetCamera3D() = changed;
        const CGridLinesPart part(course, CTextLabel::Face::Scene3D);
        measure.MeasureSubshape(&part);
        const CBox fresh = measure.MeasureAfresh(&part).GetFixed();
        ASSERT_NE(fresh.xmax, first.GetBounds().GetFixed().xmax)
            << change.name;
        EXPECT_FLOAT_EQ(part.GetBounds().GetFixed().xmin, fresh.xmin) << change.name;
        EXPECT_FLOAT_EQ(part.GetBounds().GetFixed().xmax, fresh.xmax) << change.name;
        EXPECT_FLOAT_EQ(part.GetBounds().GetFixed().zmax, fresh.zmax) << change.name;
    }
}

TEST(GridOutlineTest, StrokesTheRing)
{
    CRecordingGraphics graphics;
    const CGridOutline outline({ 3600, 2400 }, 255);
    graphics.Subshape(&outline, kAsDrawn, 0);
    ASSERT_EQ(graphics.m_pathStates.size(), 1u);
    EXPECT_EQ(graphics.m_pathStates.front().m_lineWidth, 20);
    EXPECT_EQ(graphics.m_pathStates.front().m_strokeColor, 0xFF000000u);
    const std::vector<std::string> corners { "MoveTo(0,0)", "LineTo(0,2400)", "LineTo(3600,2400)", "LineTo(3600,0)" };
    for (const std::string& corner : corners)
        EXPECT_NE(std::find(graphics.m_calls.begin(), graphics.m_calls.end(), corner), graphics.m_calls.end()) << corner;
}

}
