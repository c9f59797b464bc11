/*
 * Drives a view camera through its setters, sends it through its byte record and back, and checks
 * the views by where world points land on the screen. The camera starts out fitting a rectangle;
 * setting a view size, a pitch, a heading or a position moves it on to the whole-course or the
 * free mode, and the mode decides how much a record holds. The helpers do the projecting with a
 * separate camera that gets only the view size, the depth range and the tested camera's transform.
 */
#include "ExpectedCheck.h"
#include "shapes/ViewCamera.h"

#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Where a world point shows in a view of the camera's size, projected by a camera of our own
// with the same view and depth range.
CPoint ScreenPointOf(const CViewCamera& camera, const CVector3& world)
{
    // This projection knows nothing of where the tested camera stands, so InverseApply first takes
    // the world point into that camera's own space.
    CCamera projection;
    projection.SetView(camera.GetViewportSize(), camera.GetViewportSize(), {});
    projection.SetDepthRange(1, 10);
    CPoint screen;
    projection.ProjectPoint(camera.GetTransform().InverseApply(world), &screen);
    return screen;
}

// The ground under the bottom centre of the view, from our own ray.
CVector3 GroundUnderBottomCentre(const CViewCamera& camera)
{
    CCamera projection;
    const CSize size = camera.GetViewportSize();
    projection.SetView(size, size, {});
    projection.SetDepthRange(1, 10);
    const CVector3 ray = camera.GetTransform().ApplyToVector(projection.UnprojectPoint(0, { size.width / 2, size.height }));
    const CVector3 eye = camera.GetPosition();
    // The ray meets the ground where eye.z + t * ray.z is 0: from height 600 with ray.z at -0.5, t
    // is 1200. A level ray has ray.z 0 and no such point, so the bottom of the view must look
    // down.
    const float t = -eye.z / ray.z;
    return { eye.x + t * ray.x, eye.y + t * ray.y, 0 };
}

// Takes the camera without const because one Serialize both writes and reads, depending on the
// archive it gets.
std::string Write(CViewCamera& camera)
{
    CArchiveWriter writer;
    camera.Serialize(writer);
    return writer.GetData();
}

// Reads into a default camera, so nothing of the camera that wrote the bytes can reach the result
// except through them.
CViewCamera Read(const std::string& bytes)
{
    CViewCamera camera;
    CArchiveReader reader(bytes);
    camera.Serialize(reader);
    return camera;
}

struct CHeadingRow {
    const char* name;
    int32_t given;
    int32_t stored;
};

class ViewCameraHeadingTest : public testing::TestWithParam<CHeadingRow> {};

// Headings are kept above -180 and up to 180, so a half turn has a single stored form: -180 and
// 540 both become 180, and 190 becomes 190 - 360 = -170. A real change of heading also turns the
// fitting camera into a free one.
TEST_P(ViewCameraHeadingTest, KeepsHeadingInHalfOpenCircle)
{
    CViewCamera camera;
    camera.SetHeading(GetParam().given);
    EXPECT_EQ(camera.GetHeading(), GetParam().stored);
    EXPECT_EQ(camera.GetMode(), CViewCamera::Mode::Free);
}

INSTANTIATE_TEST_SUITE_P(Rows, ViewCameraHeadingTest,
                         testing::Values(CHeadingRow { "OneAndAHalfTurns", 540, 180 },
                                         CHeadingRow { "MinusHalfTurn", -180, 180 },
                                         CHeadingRow { "PastHalfTurn", 190, -170 },
                                         CHeadingRow { "Inside", -45, -45 }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ViewCameraTest, SameHeadingLeavesAFittingCameraFitting)
{
    CViewCamera camera;
    // 360 is the same direction as the 0 the camera already has. The comparison must come after
    // the reduction to the half-open circle, or this call would end the fitting.
    camera.SetHeading(360);
    EXPECT_EQ(camera.GetMode(), CViewCamera::Mode::ZoomToFit);
}

TEST(ViewCameraTest, PositionIsClampedToTheBounds)
{
    CViewCamera camera;
    // No rectangle has been set, so the default bounds apply: x is cut to 72000, y to -72000, and
    // the height is raised from 100 to 240.
    camera.SetPosition({ 100000, -100000, 100 });
    EXPECT_EQ(camera.GetPosition().x, 72000);
    EXPECT_EQ(camera.GetPosition().y, -72000);
    EXPECT_EQ(camera.GetPosition().z, 240);
    EXPECT_EQ(camera.GetMode(), CViewCamera::Mode::Free);
}

// The flag selects one of two eye-level views, and the query is true just for the one that was
// set. The state follows from height and pitch, so walking and turning keep it.
TEST(ViewCameraTest, EyeLevelViewHoldsUntilHeightOrPitchChanges)
{
    CViewCamera camera;
    camera.SetViewportSize({ 800, 600 });
    camera.SetViewRect(CRect(0, 0, 12000, 9600));
    camera.SetEyeLevelView(true);
    EXPECT_TRUE(camera.IsEyeLevelView(true));
    EXPECT_FALSE(camera.IsEyeLevelView(false));
    EXPECT_EQ(camera.GetPitch(), 84);

    // Starting from the current position keeps the height exactly as the eye-level view set it.
    CVector3 moved = camera.GetPosition();
    moved.x += 500;
    camera.SetPosition(moved);
    camera.SetHeading(30);
    EXPECT_TRUE(camera.IsEyeLevelView(true));

    moved.z = 300;
    camera.SetPosition(moved);
    EXPECT_FALSE(camera.IsEyeLevelView(true));
}

// Changing to eye level alters height and pitch together, so the eye must also shift sideways for
// the ground at the bottom centre of the view to stay where it was. The flag false selects the
// height 600.
TEST(ViewCameraTest, EyeLevelViewKeepsTheGroundPointInView)
{
    CViewCamera camera;
    camera.SetViewportSize({ 800, 600 });
    camera.SetViewRect(CRect(0, 0, 12000, 9600));
    const CVector3 before = GroundUnderBottomCentre(camera);
    camera.SetEyeLevelView(false);
    const CVector3 after = GroundUnderBottomCentre(camera);
    EXPECT_NEAR(after.x, before.x, 0.5);
    EXPECT_NEAR(after.y, before.y, 0.5);
    EXPECT_EQ(camera.GetPosition().z, 600);
}

TEST(ViewCameraTest, PitchOutOfRangeFailsACheckAndIsSet)
{
    CViewCamera camera;
    {
        CExpectedCheck expected("ViewCamera");
        // The check reports the value but does not hold it back. A pitch read from a record is
        // treated otherwise: 127 there becomes 90.
        camera.SetPitch(95);
    }
    EXPECT_EQ(camera.GetPitch(), 95);
}

// A camera that still fits is placed anew for its rectangle at the new pitch instead of being
// tilted where it stands, so it does not become free as it would after SetHeading or SetPosition.
TEST(ViewCameraTest, PitchOfAFittingCameraRefitsFacingNorth)
{
    CViewCamera camera;
    camera.SetViewportSize({ 800, 600 });
    camera.SetViewRect(CRect(0, 0, 12000, 9600));
    camera.SetPitch(30);
    EXPECT_EQ(camera.GetPitch(), 30);
    EXPECT_EQ(camera.GetHeading(), 0);
    EXPECT_EQ(camera.GetMode(), CViewCamera::Mode::WholeCourse);
    // The near edge's centre, 360 up, sits at the bottom centre of the view.
    const CPoint nearEdge = ScreenPointOf(camera, { 6000, -9600, 0 });
    // World y runs opposite to the rectangle's y, so the bottom edge at 9600 lies at world y
    // -9600.
    EXPECT_NEAR(nearEdge.x, 400, 0.5);
    EXPECT_NEAR(nearEdge.y, 600, 0.5);
}

TEST(ViewCameraTest, PitchOfAFreeCameraTiltsAboutTheGroundPoint)
{
    CViewCamera camera;
    camera.SetViewportSize({ 800, 600 });
    camera.SetViewRect(CRect(0, 0, 12000, 9600));
    // The new heading makes the camera free; without it SetPitch would refit the view and the
    // ground point would move.
    camera.SetHeading(20);
    const CVector3 ground = GroundUnderBottomCentre(camera);
    const CVector3 eye = camera.GetPosition();
    // The ground point has z 0, so eye.z is the whole height difference. Tilting swings the eye
    // around that point, and this distance is the radius that must stay the same.
    const float distance = std::hypot(eye.x - ground.x, eye.y - ground.y, eye.z);
    camera.SetPitch(60);
    const CVector3 after = GroundUnderBottomCentre(camera);
    const CVector3 newEye = camera.GetPosition();
    EXPECT_EQ(camera.GetHeading(), 20);
    EXPECT_NEAR(after.x, ground.x, 1);
    EXPECT_NEAR(after.y, ground.y, 1);
    EXPECT_NEAR(std::hypot(newEye.x - after.x, newEye.y - after.y, newEye.z), distance, 1);
}

TEST(ViewCameraTest, WholeCourseTopViewShowsTheRectangleToItsEdge)
{
    CViewCamera camera;
    // The flag true asks for the view from above. In a square view 20000 of width needs more room
    // than 8000 of depth, so some space is left beyond the far edge and its y stays above 0.
    camera.Init(true);
    camera.SetViewportSize({ 1000, 1000 });
    camera.SetViewRect(CRect(0, 0, 20000, 8000));
    // Wider than deep: the width decides, the near right corner (360 up) on the right edge.
    const CPoint corner = ScreenPointOf(camera, { 20000, -8000, 360 });
    const CPoint farEdge = ScreenPointOf(camera, { 10000, 0, 360 });
    EXPECT_NEAR(corner.x, 1000, 0.5);
    EXPECT_GT(farEdge.y, 0);
}

TEST(ViewCameraTest, SameViewRectChangesNothingUntilARecordIsRead)
{
    CViewCamera camera;
    camera.SetViewportSize({ 800, 600 });
    const CRect rect(0, 0, 12000, 9600);
    camera.SetViewRect(rect);
    // A full copy, so that the comparison also shows a change in fields that have no getter here.
    const CViewCamera fitted = camera;
    camera.SetViewRect(rect);
    EXPECT_TRUE(camera == fitted);

    // A record read forgets the rectangle, so the same one refits.
    CViewCamera read = Read(Write(camera));
    // x1 is the right edge. A whole-course record holds mode, view size and pitch but no
    // rectangle, so the rectangle is empty after reading and the next one counts as new.
    EXPECT_EQ(read.GetViewRect().x1, 0);
    read.SetViewRect(rect);
    EXPECT_EQ(read.GetViewRect().x1, 12000);
    EXPECT_NEAR(read.GetPosition().y, fitted.GetPosition().y, 1);
}

// No view size is given, so the camera chooses its own. Seen at a slant the square ground looks
// less deep than wide, hence a width above the height. The positions are compared as fractions
// because the test does not fix the size.
TEST(ViewCameraTest, ZoomToFitFindsTheAspectWhereWidthAndDepthMeet)
{
    CViewCamera camera;
    camera.SetViewRect(CRect(0, 0, 12000, 12000));
    const CSize size = camera.GetViewportSize();
    EXPECT_EQ(camera.GetMode(), CViewCamera::Mode::ZoomToFit);
    EXPECT_GT(size.width, size.height);
    EXPECT_EQ(size.width, std::round(size.width));
    // Width and depth decide together: the corner on the right edge, the far edge on the top.
    const CPoint corner = ScreenPointOf(camera, { 12000, -12000, 360 });
    const CPoint farEdge = ScreenPointOf(camera, { 6000, 0, 360 });
    EXPECT_NEAR(corner.x / size.width, 1, 0.01);
    EXPECT_NEAR(farEdge.y / size.height, 0, 0.01);
}

TEST(ViewCameraTest, ZoomToFitRecordStoresModeAndPitchOnly)
{
    CViewCamera camera;
    camera.SetViewRect(CRect(0, 0, 12000, 9600));
    // Mode 2 and pitch 0x2D = 45 suffice, as size and eye follow from the rectangle.
    EXPECT_EQ(Write(camera), std::string("\x02\x2D", 2));
}

TEST(ViewCameraTest, FreeRecordHasTheFormatsBytesAndReadsBack)
{
    CViewCamera camera;
    camera.SetViewportSize({ 800, 600 });
    camera.SetPosition({ 1000, -2000, 600 });
    camera.SetHeading(40);
    // Mode, 800, 600, pitch 45, heading 40, x 1000, y -2000, height 600 - 32000.
    const std::string expected("\x00\x20\x03\x58\x02\x2D\x28\x00\xE8\x03\x00\x30\xF8\xFF\x58\x85", 16);
    // Numbers are stored low byte first: 800 = 0x0320 gives 20 03, -2000 in three bytes gives 30
    // F8 FF, and 600 - 32000 = -31400 gives 58 85. The explicit length 16 is needed because the
    // literal contains zero bytes.
    EXPECT_EQ(Write(camera), expected);

    const CViewCamera read = Read(expected);
    EXPECT_EQ(read.GetMode(), CViewCamera::Mode::Free);
    EXPECT_EQ(read.GetHeading(), 40);
    EXPECT_EQ(read.GetPitch(), 45);
    EXPECT_EQ(read.GetViewportSize().width, 800);
    EXPECT_EQ(read.GetViewportSize().height, 600);
    EXPECT_EQ(read.GetPosition().x, 1000);
    EXPECT_EQ(read.GetPosition().y, -2000);
    EXPECT_EQ(read.GetPosition().z, 600);
}

TEST(ViewCameraTest, OversizedViewportIsStoredSaturated)
{
    CViewCamera camera;
    camera.SetViewportSize({ 40000, 1000 });
    // 40000 does not fit a signed 16-bit field and would wrap to -25536; it is stored as 32767,
    // the bytes FF 7F. The height 1000 is stored as it is.
    const std::string bytes = Write(camera);
    ASSERT_GE(bytes.size(), 5u);
    EXPECT_EQ(bytes.substr(0, 5), std::string("\x01\xFF\x7F\xE8\x03", 5));
}

// A size of 0 would make the aspect a division by zero, so reading must put a size above 0 in its
// place.
TEST(ViewCameraTest, ZeroViewportReadKeepsTheCameraUsable)
{
    // Whole course, view 0 by 0, pitch 45.
    const CViewCamera read = Read(std::string("\x01\x00\x00\x00\x00\x2D", 6));
    EXPECT_GT(read.GetViewportSize().width, 0);
    EXPECT_GT(read.GetViewportSize().height, 0);
}

// The fit zoom belongs to a fitted view while this camera is free and turned, so the call must not
// leave its fitting behind in mode, heading, eye or view size.
TEST(ViewCameraTest, ComputeFitZoomLeavesTheCameraAsItWas)
{
    CViewCamera camera;
    camera.SetViewportSize({ 800, 600 });
    camera.SetViewRect(CRect(0, 0, 12000, 9600));
    camera.SetHeading(25);
    const CVector3 eye = camera.GetPosition();
    const float fit = camera.GetFitZoom();
    EXPECT_GT(fit, 0);
    EXPECT_EQ(camera.GetMode(), CViewCamera::Mode::Free);
    EXPECT_EQ(camera.GetHeading(), 25);
    EXPECT_EQ(camera.GetPosition().x, eye.x);
    EXPECT_EQ(camera.GetPosition().z, eye.z);
    EXPECT_EQ(camera.GetViewportSize().width, 800);
}

}

namespace {

// A record as a file may hold it, with what reading makes of it.
struct CReadClampRow {
    const char* name;
    std::string bytes;
    int32_t pitch;
    int32_t heading;
    CVector3 eye;
};

class ViewCameraReadClampTest : public testing::TestWithParam<CReadClampRow> {};

// Pitch is held to 0 to 90, eye x to -48000 to 72000, eye y to -72000 to 48000 and the height to
// 240 to 48000. The heading is wrapped instead of cut, which is why 540 and -180 both give 180.
TEST_P(ViewCameraReadClampTest, ReadingHoldsEveryFieldToItsRange)
{
    const CReadClampRow& row = GetParam();
    const CViewCamera read = Read(row.bytes);
    EXPECT_EQ(read.GetMode(), CViewCamera::Mode::Free);
    EXPECT_EQ(read.GetPitch(), row.pitch);
    EXPECT_EQ(read.GetHeading(), row.heading);
    EXPECT_EQ(read.GetPosition().x, row.eye.x);
    EXPECT_EQ(read.GetPosition().y, row.eye.y);
    EXPECT_EQ(read.GetPosition().z, row.eye.z);
}

// Free records of 16 bytes: mode 0, view 800 x 600, pitch, heading, eye x and y (3 bytes
// each), eye height - 32000.
INSTANTIATE_TEST_SUITE_P(
    Rows, ViewCameraReadClampTest,
    testing::Values(
        CReadClampRow { "InRange", std::string("\x00\x20\x03\x58\x02\x2D\x28\x00\xE8\x03\x00\x30\xF8\xFF\x58\x85", 16), 45, 40,
                        { 1000, -2000, 600 } },
        // Pitch 127, heading 540, x 8388607, y -8388608, height 64767.
        CReadClampRow { "AllAbove", std::string("\x00\x20\x03\x58\x02\x7F\x1C\x02\xFF\xFF\x7F\x00\x00\x80\xFF\x7F", 16), 90, 180,
                        { 72000, -72000, 48000 } },
        // Pitch -10, heading -180, x -8388608, y 8388607, height -768.
        CReadClampRow { "AllBelow", std::string("\x00\x20\x03\x58\x02\xF6\x4C\xFF\x00\x00\x80\xFF\xFF\x7F\x00\x80", 16), 0, 180,
                        { -48000, 48000, 240 } }),
    [](const testing::TestParamInfo<CReadClampRow>& info) { return std::string(info.param.name); });

// What the camera can compute is not stored. A fitting one writes 2 bytes, a view size set by the
// caller adds 4, and a free camera adds heading and eye, 10 more.
TEST(ViewCameraTest, RecordSizesFollowTheMode)
{
    CViewCamera camera;
    camera.SetViewRect(CRect(0, 0, 12000, 9600));
    EXPECT_EQ(Write(camera).size(), 2u);
    camera.SetViewportSize({ 800, 600 });
    EXPECT_EQ(Write(camera).size(), 6u);
    camera.SetPosition({ 1000, -2000, 600 });
    EXPECT_EQ(Write(camera).size(), 16u);
}

}
