// A numbered course with its start and finish lines and a handler's path, on the map and in
// 3D, for a look at what a user sees; in the program that has a display and OpenGL.

#include "Bitmap.h"
#include "GraphicsSystems.h"
#include "QtBitmap.h"
#include "course/Course.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/EndLine.h"
#include "paths/HumanPath.h"
#include "paths/ObstacleNumber.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShapeType.h"
#include "window/CourseImage.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr CColor kWhite = 0xFFFFFFFF;
constexpr int kWidth = 960;
constexpr int kHeight = 480;

CTransform PlacementAt(CPoint at, float degrees = 0)
{
    CTransform placement;
    placement.SetTranslation2D(at);
    placement.RotateZ(degrees);
    return placement;
}

CShape& Place(CCourse& course, uint32_t kind, CPoint at, float degrees = 0)
{
    CShape* shape = CreateShapeAt(*FindShapeType(kind), &course, PlacementAt(at, degrees), nullptr).release();
    course.InsertIntoShapeSet(shape);
    return *shape;
}

// Drawn as a user draws it: pressed at the first point, dragged through the others.
CShape& Draw(CCourse& course, uint32_t kind, const std::vector<CPoint>& stroke)
{
    CShape& shape = Place(course, kind, stroke.front());
    shape.MoveTo(stroke.front());
    for (size_t i = 1; i < stroke.size(); ++i)
        shape.DragTo(stroke[i]);
    shape.EndMove();
    shape.Rebuild();
    return shape;
}

void Number(CCourse& course, CPoint at, int style, bool inverted, const wchar_t* text)
{
    auto& number = dynamic_cast<CObstacleNumber&>(Place(course, CObstacleNumber::kTypeId, at));
    number.SetNumberStyle(GetNumberStyle(style));
    number.SetInverted(inverted);
    number.SetNumberText(text);
    number.JoinGroup(false);
    number.Rebuild();
}

// The drawing area with its footer and 10-unit border fills the picture as far as its aspect
// allows, centred.
CPoint Pixel(const CCourse& course, CPoint at)
{
    const CRect area = course.GetDrawingBounds({ .grow10 = true, .withFooter = true });
    const float width = area.x1 - area.x0;
    const float height = area.y1 - area.y0;
    const float scale = std::min(kWidth / width, kHeight / height);
    return { (kWidth - width * scale) / 2 + (at.x - area.x0) * scale,
             (kHeight - height * scale) / 2 + (at.y - area.y0) * scale };
}

int DrawnAround(const CCourse& course, const CBitmap& bitmap, CPoint at, int radius)
{
    const CPoint centre = Pixel(course, at);
    int drawn = 0;
    for (int y = static_cast<int>(centre.y) - radius; y <= static_cast<int>(centre.y) + radius; ++y)
        for (int x = static_cast<int>(centre.x) - radius; x <= static_cast<int>(centre.x) + radius; ++x)
            if (x >= 0 && y >= 0 && x < kWidth && y < kHeight)
                drawn += bitmap.GetPixel(x, y) != kWhite ? 1 : 0;
    return drawn;
}

TEST(PathsImageTest, ANumberedCourseWithItsLinesAndAHandlersPath)
{
    ASSERT_TRUE(HasAcceleratedSystem());
    CCourse course;
    course.RestoreRingSize(4800, 2400);
    course.SetMargins({});
    Place(course, Kind::Table.typeId, { 1400, 1200 }).Rebuild();
    Place(course, Kind::TangoMat.typeId, { 2500, 1200 }, 90).Rebuild();
    Place(course, Kind::Barrel.typeId, { 3500, 1200 }).Rebuild();
    Number(course, { 1400, 700 }, 0, false, L"1");
    Number(course, { 2500, 600 }, 1, false, L"2");
    Number(course, { 3500, 700 }, 0, true, L"3");
    Number(course, { 3900, 1200 }, 2, false, L"3a");
    Draw(course, CEndLine::kTypeId, { { 500, 500 }, { 500, 1900 } });
    auto& finish = dynamic_cast<CEndLine&>(Draw(course, CEndLine::kTypeId, { { 4400, 500 }, { 4400, 1900 } }));
    finish.SetLineKind(static_cast<int32_t>(CEndLine::LineKind::Finish));
    finish.Rebuild();
    std::vector<CPoint> walk;
    for (int i = 0; i <= 60; ++i) {
        const float x = 800 + 3200.0f * static_cast<float>(i) / 60;
        walk.push_back({ x, 1950 + 250 * std::sin(x / 500) });
    }
    Draw(course, CHumanPath::kTypeId, walk);

    for (const bool in3D : { false, true }) {
        CCourseSettings settings = course.GetSettings();
        settings.show3D = in3D;
        settings.hideGrass = false;
        course.SetSettings(settings);
        course.RefreshViewCaches();
        CBitmap bitmap({ kWidth, kHeight });
        // The map as a fitted plan; the 3D view through the course's camera.
        ASSERT_TRUE(RenderCourseImage(course, bitmap, !in3D, {}, {}));
        EXPECT_TRUE(ToPlatformImage(bitmap, false)
                        .save(QString(TREVALLE_TEST_OUTPUT "/") + (in3D ? "course-paths-3d.png" : "course-paths-map.png")));
        if (in3D)
            continue;
        // The numbers, the circled letters at the lines' ends, the lines and the path.
        for (CPoint at : { CPoint { 1400, 700 }, CPoint { 2500, 600 }, CPoint { 3500, 700 }, CPoint { 3900, 1200 } })
            EXPECT_GT(DrawnAround(course, bitmap, at, 5), 20) << at.x << ", " << at.y;
        for (CPoint at : { CPoint { 500, 500 }, CPoint { 500, 1900 }, CPoint { 4400, 500 }, CPoint { 4400, 1200 } })
            EXPECT_GT(DrawnAround(course, bitmap, at, 4), 5) << at.x << ", " << at.y;
        EXPECT_GT(DrawnAround(course, bitmap, { 2400, 1950 + 250 * std::sin(2400.0f / 500) }, 3), 3);
        // Clear ring between them.
        EXPECT_EQ(DrawnAround(course, bitmap, { 1950, 1600 }, 3), 0);
    }
}

}
