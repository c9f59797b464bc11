// The frames of the swing plank, the hoop tunnel and the crawl tunnel, each alone close up in
// 3D. The test only writes the pictures to look at; what each frame holds and where is checked
// by the kinds' own drawing tests.

#include "Bitmap.h"
#include "GraphicsSystems.h"
#include "QtBitmap.h"
#include "course/Course.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "shapes/Shape.h"
#include "shapes/ShapeType.h"
#include "window/CourseImage.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct CCloseUp {
    uint32_t typeId;
    const char* fileName;
    // Large enough for the ring's fence to stand behind the eye.
    CSize ring;
    // How far the eye stands south of the obstacle.
    float reach;
};

TEST(ObstacleCloseUpTest, FramesCloseUpIn3D)
{
    ASSERT_TRUE(HasAcceleratedSystem());
    for (const CCloseUp& view : { CCloseUp { Kind::SwingPlank.typeId, "swing-plank-3d.png", { 4000, 4000 }, 900 },
                                  CCloseUp { Kind::HoopTunnel.typeId, "hoop-tunnel-3d.png", { 4000, 4000 }, 1500 },
                                  CCloseUp { Kind::CrawlTunnel.typeId, "crawl-tunnel-3d.png", { 4000, 4000 }, 1100 } }) {
        CCourse course;
        course.RestoreRingSize(view.ring.width, view.ring.height);
        course.SetMargins({});
        CTransform placement;
        placement.SetTranslation2D({ view.ring.width / 2, view.ring.height / 2 });
        placement.SetRotationZ(20);
        std::unique_ptr<CShape> shape = CreateShapeAt(*FindShapeType(view.typeId), &course, placement, nullptr);
        ASSERT_TRUE(shape) << view.typeId;
        shape->Rebuild();
        course.InsertIntoShapeSet(shape.release());
        CCourseSettings settings = course.GetSettings();
        settings.show3D = true;
        settings.camera3D = true;
        course.SetSettings(settings);
        // From the south and a little above, near enough for the frame to fill the view.
        course.GetCamera3D().SetHeading(0);
        course.GetCamera3D().SetPitch(60);
        course.GetCamera3D().SetPosition({ view.ring.width / 2, -view.ring.height / 2 - view.reach, view.reach * 0.6f });
        CBitmap bitmap({ 960, 720 });
        ASSERT_TRUE(RenderCourseImage(course, bitmap, false, {}, {}));
        EXPECT_TRUE(ToPlatformImage(bitmap, false).save(QString(TREVALLE_TEST_OUTPUT "/") + view.fileName));
    }
}

}
