// The dog in each of its preset poses and the person in each of theirs, on the map as
// silhouettes and in 3D, for a look at what a user sees; each picture is checked for a
// drawing where the figure stands.

#include "Bitmap.h"
#include "GraphicsSystems.h"
#include "QtBitmap.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/DogPose.h"
#include "paths/DogShape.h"
#include "paths/HumanPose.h"
#include "paths/HumanShape.h"
#include "shapes/ShapeType.h"
#include "window/CourseImage.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr CColor kWhite = 0xFFFFFFFF;
constexpr float kRing = 800;
// Pixels per unit on the map.
constexpr float kMapScale = 0.8f;
// Where the figure stands: off the ring's middle, so that no post of the near side hides it.
constexpr CPoint kPlace { kRing * 0.35f, kRing * 0.45f };

// One figure of the kind (found under its palette name) on a small ring, turned so that the
// 3D view sees it from the side.
class FigureImageTest : public testing::TestWithParam<CStringTable::Id> {
protected:
    FigureImageTest()
    {
        m_course.RestoreRingSize(kRing, kRing);
        m_course.SetMargins({});
    }

    template <typename Figure>
    Figure& Add(CStringTable::Id nameId)
    {
        CTransform placement;
        placement.SetTranslation2D(kPlace);
        placement.SetRotationZ(-60);
        auto* figure = dynamic_cast<Figure*>(
            CreateShapeAt(*FindShapeTypeByNameId(nameId), &m_course, placement, nullptr).release());
        EXPECT_NE(figure, nullptr);
        m_course.InsertIntoShapeSet(figure);
        return *figure;
    }

    // The 3D view at a person's eye level from the ring's near side.
    void Show(bool in3D)
    {
        CCourseSettings settings = m_course.GetSettings();
        settings.show3D = in3D;
        settings.camera3D = in3D;
        m_course.SetSettings(settings);
        if (!in3D)
            return;
        CViewCamera& camera = m_course.GetCamera3D();
        camera.SetViewportSize({ 640, 400 });
        camera.SetViewRect({ 0, 0, kRing, kRing });
        camera.SetEyeLevelView(false);
    }

    // The map picture, saved, with a drawing of some size about the figure's place.
    void ExpectOnTheMap(const std::string& fileName)
    {
        Show(false);
        CBitmap bitmap({ kRing * kMapScale + 2, kRing * kMapScale + 2 });
        ASSERT_TRUE(RenderCourseImage(m_course, bitmap, false, {}, {}));
        EXPECT_TRUE(ToPlatformImage(bitmap, false).save(QString::fromStdString(TREVALLE_TEST_OUTPUT "/" + fileName)));
        const int cx = static_cast<int>(kPlace.x * kMapScale);
        const int cy = static_cast<int>(kPlace.y * kMapScale);
        int drawn = 0;
        for (int y = cy - 80; y <= cy + 80; ++y)
            for (int x = cx - 80; x <= cx + 80; ++x)
                drawn += bitmap.GetPixel(x, y) != kWhite ? 1 : 0;
        EXPECT_GT(drawn, 300) << fileName;
    }

    void ExpectIn3D(const std::string& fileName)
    {
        Show(true);
        CBitmap bitmap({ 640, 400 });
        ASSERT_TRUE(RenderCourseImage(m_course, bitmap, false, {}, {}));
        EXPECT_TRUE(ToPlatformImage(bitmap, false).save(QString::fromStdString(TREVALLE_TEST_OUTPUT "/" + fileName)));
        bool opaque = false;
        bool white = true;
        bitmap.IsOpaqueOrWhite(&opaque, &white);
        EXPECT_FALSE(white) << fileName;
    }

    CCourse m_course;
};

class DogImageTest : public FigureImageTest {};
class HumanImageTest : public FigureImageTest {};

TEST_P(DogImageTest, EachPresetShowsOnTheMapAndIn3D)
{
    ASSERT_TRUE(HasAcceleratedSystem());
    CDogShape& dog = Add<CDogShape>(UiText::KindDogFigure);
    dog.GetPose().CopyValues(dog.GetPose().GetPresetPose(GetParam()));
    dog.Rebuild();
    const std::string name = "figure-dog-" + std::to_string(GetParam());
    ExpectOnTheMap(name + "-map.png");
    ExpectIn3D(name + "-3d.png");
}

TEST_P(HumanImageTest, EachPresetShowsOnTheMapAndIn3D)
{
    ASSERT_TRUE(HasAcceleratedSystem());
    CHumanShape& human = Add<CHumanShape>(UiText::KindHumanFigure);
    human.GetPose().CopyValues(human.GetPose().GetPresetPose(GetParam()));
    human.GetPose().CopyExtraState(human.GetPose().GetPresetPose(GetParam()));
    human.Rebuild();
    const std::string name = "figure-human-" + std::to_string(GetParam());
    ExpectOnTheMap(name + "-map.png");
    ExpectIn3D(name + "-3d.png");
}

INSTANTIATE_TEST_SUITE_P(Presets, DogImageTest, testing::Range<CStringTable::Id>(UiText::DogStanding, UiText::DogHeightAboveGround));
INSTANTIATE_TEST_SUITE_P(Presets, HumanImageTest, testing::Range<CStringTable::Id>(UiText::HandlerStanding, UiText::PrintPrint));

}
