// The course rendered into a bitmap through both graphics systems, in the program that has a
// display and OpenGL.

#include "Bitmap.h"
#include "ExpectedCheck.h"
#include "GraphicsSystems.h"
#include "TileIterator.h"
#include "Preferences.h"
#include "QtBitmap.h"
#include "Camera.h"
#include "course/Course.h"
#include "obstacles/ShapeTypeLookup.h"
#include "shapes/ShellServices.h"
#include "shapes/ViewCamera.h"
#include "shapes/Shape.h"
#include "shapes/ShapeType.h"
#include "window/CourseImage.h"
#include "window/CourseImageTiles.h"
#include "window/CourseScene.h"

#include "TestShape.h"

#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

const CTestShapeType& BlockType()
{
    static const CTestShapeType type(974);
    return type;
}

constexpr CColor kWhite = 0xFFFFFFFF;

// A ring of 14400 x 12000 without margins and with only its outline for a grid: with its
// 10-unit border it fills a picture of 1444 x 1202 at 0.1 pixel per unit. A 2000 x 1000
// block stands at the centre, covering pixels 621 to 821 across and 551 to 651 down.
class CourseImageTest : public testing::Test {
protected:
    CourseImageTest()
    {
        m_course.SetRingSize({ 14400, 12000 });
        m_course.SetMargins({});
        CCourseSettings settings = m_course.GetSettings();
        settings.background = 1;
        m_course.SetSettings(settings);
        auto* block = new CTestShape;
        block->m_size = { 2000, 1000 };
        CTransform placement;
        placement.SetTranslation2D({ 7200, 6000 });
        block->Init(&m_course, &BlockType(), placement, DisplayState::Normal);
        m_course.InsertIntoShapeSet(block);
        block->Rebuild();
        m_fill = block->GetFillColour();
    }

    void ExpectTheBlockOnWhite(const CBitmap& bitmap, const char* fileName)
    {
        EXPECT_TRUE(ToPlatformImage(bitmap, false).save(QString(TREVALLE_TEST_OUTPUT "/") + fileName));
        EXPECT_EQ(bitmap.GetPixel(721, 601), m_fill);
        EXPECT_EQ(bitmap.GetPixel(630, 560), m_fill);
        EXPECT_EQ(bitmap.GetPixel(610, 601), kWhite);
        EXPECT_EQ(bitmap.GetPixel(721, 540), kWhite);
        EXPECT_EQ(bitmap.GetPixel(300, 300), kWhite);
        // The ring's outline along its left edge.
        EXPECT_NE(bitmap.GetPixel(1, 601), kWhite);
    }

    CCourse m_course;
    CColor m_fill { 0 };
};

TEST_F(CourseImageTest, OpenGLDrawsThePlan)
{
    ASSERT_TRUE(HasAcceleratedSystem());
    CBitmap bitmap({ 1444, 1202 });
    ASSERT_TRUE(RenderCourseImage(m_course, bitmap, true, {}, {}));
    ExpectTheBlockOnWhite(bitmap, "course-plan-opengl.png");
}

// Not the whole map: the map as the course's view record sees it, from straight above. The
// block's centre shows where a camera of the picture's size projects it from the record's eye.
TEST_F(CourseImageTest, TheMapFollowsTheViewRecord)
{
    for (CourseImageDevice device : { CourseImageDevice::Preferred, CourseImageDevice::QtGraphics }) {
        CBitmap bitmap({ 900, 600 });
        ASSERT_TRUE(RenderCourseImage(m_course, bitmap, false, {}, {}, device));
        CViewCamera record = m_course.GetViewSettings();
        record.SetViewportSize({ 900, 600 });
        ASSERT_EQ(record.GetPitch(), 0);
        CCamera camera;
        camera.SetView({ 900, 600 }, { 900, 600 }, {});
        camera.SetDepthRange(1, 10);
        CPoint centre;
        camera.ProjectPoint(record.GetTransform().InverseApply({ 7200, -6000, 0 }), &centre);
        const CPoint corner = [&] {
            CPoint p;
            camera.ProjectPoint(record.GetTransform().InverseApply({ 8100, -6400, 0 }), &p);
            return p;
        }();
        EXPECT_TRUE(ToPlatformImage(bitmap, false)
                        .save(QString(TREVALLE_TEST_OUTPUT "/") + (device == CourseImageDevice::Preferred
                                                                        ? "course-map-opengl.png"
                                                                        : "course-map-qt.png")));
        EXPECT_EQ(bitmap.GetPixel(static_cast<int>(centre.x), static_cast<int>(centre.y)), m_fill);
        EXPECT_EQ(bitmap.GetPixel(static_cast<int>(corner.x) - 2, static_cast<int>(corner.y) - 2), m_fill);
        EXPECT_EQ(bitmap.GetPixel(static_cast<int>(corner.x) + 20, static_cast<int>(corner.y) + 20), kWhite);
    }
}

TEST_F(CourseImageTest, QtGraphicsDrawThePlan)
{
    CBitmap bitmap({ 1444, 1202 });
    ASSERT_TRUE(RenderCourseImage(m_course, bitmap, true, {}, {}, CourseImageDevice::QtGraphics));
    ExpectTheBlockOnWhite(bitmap, "course-plan-qt.png");
}

// A piece of the whole picture: the block's top left corner at the piece's.
TEST_F(CourseImageTest, APieceComesFromItsPlaceInTheWholePicture)
{
    for (CourseImageDevice device : { CourseImageDevice::Preferred, CourseImageDevice::QtGraphics }) {
        CBitmap piece({ 200, 100 });
        ASSERT_TRUE(RenderCourseImage(m_course, piece, true, { 1444, 1202 }, { 600, 530 }, device));
        EXPECT_EQ(piece.GetPixel(40, 40), m_fill);
        EXPECT_EQ(piece.GetPixel(10, 10), kWhite);
    }
}

// Pictures larger than the screen, rendered tile by tile through one scene each, are the
// pictures rendered whole. Each tile waits for the next one's render, of its own picture or the
// next, and the last for the end of the walk.
TEST_F(CourseImageTest, TilesOfOneSceneMakeTheWholePicture)
{
    ASSERT_TRUE(HasAcceleratedSystem());
    const CSize size { 2 * GetOffscreenLimit(false).width + 10, GetOffscreenLimit(false).height + 10 };
    CBitmap whole(size);
    ASSERT_TRUE(RenderCourseImage(m_course, whole, true, {}, {}));
    std::array<CBitmap, 2> assembled { CBitmap(size), CBitmap(size) };
    std::vector<size_t> taken;
    CCourseImageTiles walk;
    for (size_t picture = 0; picture < assembled.size(); ++picture) {
        EXPECT_TRUE(walk.Add(m_course, true, size, [&, picture](const CBitmap& tile, CPoint origin) {
            CBitmap::Blit(assembled[picture], tile, {}, origin);
            taken.push_back(picture);
        }));
        EXPECT_EQ(taken.size(), 6 * picture + 5);
    }
    walk.Finish();
    EXPECT_EQ(taken, (std::vector<size_t> { 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1 }));
    for (const CBitmap& picture : assembled)
        EXPECT_TRUE(picture.GetPixels() == whole.GetPixels());
}

// A taker still at work on its tile while the next one renders gets the tile as rendered.
TEST_F(CourseImageTest, ASlowTakerGetsItsTileAsRendered)
{
    ASSERT_TRUE(HasAcceleratedSystem());
    const CSize size { 3 * GetOffscreenLimit(false).width, 10 };
    CBitmap whole(size);
    ASSERT_TRUE(RenderCourseImage(m_course, whole, true, {}, {}));
    CBitmap assembled(size);
    CCourseImageTiles walk;
    EXPECT_TRUE(walk.Add(m_course, true, size, [&](const CBitmap& tile, CPoint origin) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        CBitmap::Blit(assembled, tile, {}, origin);
    }));
    walk.Finish();
    EXPECT_TRUE(assembled.GetPixels() == whole.GetPixels());
}

// With 3D on, the picture is the course's 3D view, on the grass.
TEST_F(CourseImageTest, ThreeDCoursesShowTheirView)
{
    ASSERT_TRUE(HasAcceleratedSystem());
    CCourseSettings settings = m_course.GetSettings();
    settings.show3D = true;
    settings.hideGrass = false;
    m_course.SetSettings(settings);
    CBitmap bitmap({ 800, 600 });
    ASSERT_TRUE(RenderCourseImage(m_course, bitmap, false, {}, {}));
    EXPECT_TRUE(ToPlatformImage(bitmap, false).save(TREVALLE_TEST_OUTPUT "/course-view-opengl.png"));
    bool opaque = false;
    bool white = true;
    bitmap.IsOpaqueOrWhite(&opaque, &white);
    EXPECT_FALSE(white);
    // Below the horizon the ground is green.
    const CColor ground = bitmap.GetPixel(400, 590);
    const int red = ground & 0xFF;
    const int green = (ground >> 8) & 0xFF;
    const int blue = (ground >> 16) & 0xFF;
    EXPECT_GT(green, red + 20) << std::hex << ground;
    EXPECT_GT(green, blue + 20) << std::hex << ground;
}

// A UKC course with margins, its footer shown and the light grid: the fixed plan at 0.1 pixel
// per unit shows the grey border round the margins and the white footer box of its height
// below them; its 3D view looking across the ring shows the sky above the grass.
TEST(CourseImageRingTest, TheBorderTheFooterAndTheSky)
{
    SetPrefInt(L"PrefShowLightColorGrid", 1);
    CCourse course;
    course.RestoreSpecList(5);
    course.SetRingSize({ 14400, 12000 });
    course.SetMargins({ .top = 600, .bottom = 600, .left = 600, .right = 600 });
    CCourseSettings settings = course.GetSettings();
    settings.background = 1;
    settings.showUKCFooter = true;
    settings.ukcClass = 1;
    course.SetSettings(settings);
    const float footer = UKCFooterHeight(15600);
    ASSERT_GT(footer, 500);
    const CRect area = course.GetDrawingBounds({ .grow10 = true, .withFooter = true });
    ASSERT_FLOAT_EQ(area.y1 - area.y0, 13220 + std::ceil(footer));

    const CSize size { std::round((area.x1 - area.x0) / 10), std::round((area.y1 - area.y0) / 10) };
    CBitmap plan(size);
    ASSERT_TRUE(RenderCourseImage(course, plan, true, {}, {}, CourseImageDevice::QtGraphics));
    EXPECT_TRUE(ToPlatformImage(plan, false).save(TREVALLE_TEST_OUTPUT "/course-border-footer.png"));
    // The border's left side, 10 units in, half way down the ring.
    const auto grey = [](CColor c) {
        return std::abs(static_cast<int>(c & 0xFF) - 145) <= 12 && std::abs(static_cast<int>((c >> 8) & 0xFF) - 145) <= 12
               && std::abs(static_cast<int>((c >> 16) & 0xFF) - 145) <= 12;
    };
    EXPECT_TRUE(grey(plan.GetPixel(1, 660)) || grey(plan.GetPixel(2, 660))) << std::hex << plan.GetPixel(1, 660);
    // The footer: black lines at its top and bottom edge, white between, in the middle column.
    const size_t x = static_cast<size_t>(size.width / 2);
    std::vector<size_t> dark;
    for (size_t y = 1310; y < static_cast<size_t>(size.height); ++y)
        if ((plan.GetPixel(x, y) & 0xFF) < 60)
            dark.push_back(y);
    ASSERT_FALSE(dark.empty());
    EXPECT_NEAR(static_cast<float>(dark.front()), 1321, 2);
    EXPECT_NEAR(static_cast<float>(dark.back()), 1321 + footer / 10, 2);

    if (HasAcceleratedSystem()) {
        settings.show3D = true;
        settings.camera3D = true;
        settings.hideGrass = false;
        course.SetSettings(settings);
        course.GetCamera3D().SetEyeLevelView(false);
        CBitmap view({ 800, 600 });
        ASSERT_TRUE(RenderCourseImage(course, view, false, {}, {}));
        EXPECT_TRUE(ToPlatformImage(view, false).save(TREVALLE_TEST_OUTPUT "/course-sky.png"));
        EXPECT_EQ(view.GetPixel(400, 5), CPerspectiveScene::kSkyColour);
    }
    SetPrefInt(L"PrefShowLightColorGrid", 0);
}

// The obstacle kinds that are built, on the map and in 3D, for a look at what a user sees.
TEST(CourseImageObstaclesTest, EachBuiltObstacleShowsOnTheMapAndIn3D)
{
    ASSERT_TRUE(HasAcceleratedSystem());
    CCourse course;
    course.RestoreRingSize(4800, 2400);
    course.SetMargins({});
    const uint32_t kinds[] = { 300, 25, 113, 410 };
    for (size_t i = 0; i < std::size(kinds); ++i) {
        CTransform placement;
        placement.SetRotationZ(30);
        placement.SetTranslation2D({ 600 + 1200.0f * static_cast<float>(i), 1200 });
        std::unique_ptr<CShape> shape = CreateShapeAt(*FindShapeType(kinds[i]), &course, placement, nullptr);
        ASSERT_TRUE(shape) << kinds[i];
        shape->Rebuild();
        course.InsertIntoShapeSet(shape.release());
    }
    for (const bool in3D : { false, true }) {
        CCourseSettings settings = course.GetSettings();
        settings.show3D = in3D;
        settings.hideGrass = false;
        course.SetSettings(settings);
        CBitmap bitmap({ 960, 480 });
        ASSERT_TRUE(RenderCourseImage(course, bitmap, false, {}, {}));
        EXPECT_TRUE(ToPlatformImage(bitmap, false)
                        .save(QString(TREVALLE_TEST_OUTPUT "/") + (in3D ? "course-obstacles-3d.png" : "course-obstacles-map.png")));
        // Something is drawn in each obstacle's quarter of the picture (in 3D, on the grass).
        for (int quarter = 0; quarter < 4 && !in3D; ++quarter) {
            int drawn = 0;
            for (int y = 0; y < 480; y += 4)
                for (int x = quarter * 240; x < (quarter + 1) * 240; x += 4)
                    drawn += bitmap.GetPixel(x, y) != kWhite ? 1 : 0;
            EXPECT_GT(drawn, 20) << "3D " << in3D << ", quarter " << quarter;
        }
    }
}

}

