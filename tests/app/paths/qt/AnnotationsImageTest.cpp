// A course with a title block in its top margin, a note, a measuring line with its length
// and an unusable area, on the map and in 3D, for a look at what a user sees; in the program
// that has a display and OpenGL.

#include "Bitmap.h"
#include "GraphicsSystems.h"
#include "QtBitmap.h"
#include "course/Course.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/StraightLine.h"
#include "paths/TextShape.h"
#include "paths/UnusableArea.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShapeType.h"
#include "window/CourseImage.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr CColor kWhite = 0xFFFFFFFF;
constexpr int kWidth = 960;
constexpr int kHeight = 600;

template <typename Shape>
Shape& Place(CCourse& course, uint32_t kind, CPoint at, float degrees = 0)
{
    CTransform placement;
    placement.SetTranslation2D(at);
    placement.RotateZ(degrees);
    CShape* shape = CreateShapeAt(*FindShapeType(kind), &course, placement, nullptr).release();
    course.InsertIntoShapeSet(shape);
    return dynamic_cast<Shape&>(*shape);
}

void Drag(CShape& shape, CPoint from, CPoint to)
{
    shape.MoveTo(from);
    shape.DragTo(to);
    shape.EndMove();
    shape.AfterShapeAdded();
    shape.Rebuild();
}

// Pixels other than white in a box of the picture, given as fractions of its size.
int DrawnIn(const CBitmap& bitmap, float x0, float y0, float x1, float y1)
{
    int drawn = 0;
    for (int y = static_cast<int>(y0 * kHeight); y < static_cast<int>(y1 * kHeight); ++y)
        for (int x = static_cast<int>(x0 * kWidth); x < static_cast<int>(x1 * kWidth); ++x)
            drawn += bitmap.GetPixel(x, y) != kWhite ? 1 : 0;
    return drawn;
}

TEST(AnnotationsImageTest, ATitledCourseWithANoteALineAndAnUnusableArea)
{
    ASSERT_TRUE(HasAcceleratedSystem());
    CCourse course;
    course.RestoreRingSize(4800, 2400);
    course.SetMargins({});
    Place<CShape>(course, Kind::SingleBarJump.typeId, { 2400, 1300 }, 90).Rebuild();

    auto& title = Place<CTextShape>(course, CTextShape::kTypeId, { 2400, 0 });
    title.SetText(L"Agility Novice \U0001F415\nJudge: A. Nyman");
    course.SetNonNegativeLength(CourseLength::TopMargin, title.GetFrame().height);
    title.PlaceInMargin(CTextShape::kTop);
    title.Rebuild();

    auto& note = Place<CTextShape>(course, CTextShape::kTypeId, { 3800, 1900 });
    note.SetText(L"Walk-through\nat 9:00");
    note.SetShowBox(true);
    note.SetTilted(true);
    note.Rebuild();

    auto& line = Place<CStraightLine>(course, CStraightLine::kTypeId, {});
    Drag(line, { 600, 1300 }, { 2380, 1300 });
    line.SetShowLength(true);
    line.SetArrowHeads(2);
    line.SetPen(0);
    line.Rebuild();

    auto& area = Place<CUnusableArea>(course, CUnusableArea::kTypeId, {});
    Drag(area, { 4790, 10 }, { 3900, 700 });
    area.SetPercentRounded(50);
    area.Rebuild();

    for (const bool in3D : { false, true }) {
        CCourseSettings settings = course.GetSettings();
        settings.show3D = in3D;
        settings.hideGrass = false;
        course.SetSettings(settings);
        course.RefreshViewCaches();
        CBitmap bitmap({ kWidth, kHeight });
        ASSERT_TRUE(RenderCourseImage(course, bitmap, false, {}, {}));
        EXPECT_TRUE(ToPlatformImage(bitmap, false)
                        .save(QString(TREVALLE_TEST_OUTPUT "/")
                              + (in3D ? "course-annotations-3d.png" : "course-annotations-map.png")));
        if (in3D)
            continue;
        // The title above the ring, the line's middle with its length, the area's corner.
        EXPECT_GT(DrawnIn(bitmap, 0.4f, 0.0f, 0.6f, 0.15f), 100);
        EXPECT_GT(DrawnIn(bitmap, 0.25f, 0.5f, 0.35f, 0.7f), 50);
        EXPECT_GT(DrawnIn(bitmap, 0.85f, 0.2f, 0.95f, 0.3f), 100);
    }
}

}
