/*
 * Tests a camera that looks along negative z, with y up in space and y down in pixels. The helpers
 * build perspective or orthographic cameras, and the tests follow points through projection and
 * back, narrow or tile the view, and classify points, boxes and polygons against the visible
 * volume. Expected perspective sizes rest on 0.82842714, which is 2 tan(22.5 degrees), the side
 * seen at unit distance under 45 degrees. Setters that reject their input must report it and leave
 * the camera usable, which the failure tests check by comparing with the state before the call.
 */
#include "Camera.h"
#include "ErrorLog.h"
#include "ExpectedCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Distances, not coordinates: visible points of a camera with this range have z from -120 to
// -120000.
constexpr float kNear = 120;
constexpr float kFar = 120000;

// The empty second and third arguments of SetView mean that the view is the whole picture with no
// offset. The tile test is the one that fills them in.
CCamera Perspective(float width, float height)
{
    CCamera camera;
    camera.SetDepthRange(kNear, kFar);
    camera.SetView({ width, height }, {}, {});
    return camera;
}

// One unit covers one pixel, with x from 0 to width and y from -height to 0. The depth range stays
// at its default of -10000 to 10000, so points at z = 0 or -1 are visible.
CCamera Orthographic(float width, float height)
{
    CCamera camera;
    camera.SetOrthographic(true);
    camera.SetView({ width, height }, {}, {});
    return camera;
}

// The sides of the projection rectangle on the near plane, from the matrix.
float NearWidth(const CCamera& camera)
{
    // Element 0 of a perspective matrix is 2 near / width, solved here for the width. For the 1000
    // x 500 view, 240 / 1.2071 gives about 198.8.
    return 2 * camera.GetNear() / camera.GetProjection()[0];
}

float NearHeight(const CCamera& camera)
{
    // Element 5 is the second one on the diagonal and holds the same quotient for the height.
    return 2 * camera.GetNear() / camera.GetProjection()[5];
}

void ExpectNear(CPoint expected, CPoint actual, float tolerance = 1e-3f)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
}

void ExpectNear(const CVector3& expected, const CVector3& actual, float tolerance)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// The sides are kept per unit of near distance, so the test multiplies them by kNear.
struct FieldCase {
    const char* name;
    CSize view;
    // The sides on the near plane per unit of near distance.
    float width;
    float height;
};

// GoogleTest finds this overload through the argument's namespace, so it must stay beside the
// type. Failures then show the case name instead of raw bytes.
void PrintTo(const FieldCase& c, std::ostream* out) { *out << c.name; }

class CameraFieldTest : public testing::TestWithParam<FieldCase> {};

// Expects 45 degrees on the shorter side and the longer one scaled by the aspect ratio. If that
// makes the longer side exceed 120 degrees, it is held there and the shorter one shrinks to keep
// the ratio.
TEST_P(CameraFieldTest, ShorterSideSpans45DegreesAndNoSideMoreThan120)
{
    const FieldCase& c = GetParam();
    const CCamera camera = Perspective(c.view.width, c.view.height);
    EXPECT_NEAR(NearWidth(camera), kNear * c.width, 1e-3f);
    EXPECT_NEAR(NearHeight(camera), kNear * c.height, 1e-3f);
}

// For 100 x 1000 the height would be 8.28 per unit, beyond 2 tan(60 degrees) = 3.4641. It is held
// at that value, and the width becomes a tenth of it, 0.3464.
INSTANTIATE_TEST_SUITE_P(Views, CameraFieldTest,
                         testing::Values(FieldCase { "Wide", { 1000, 500 }, 2 * 0.82842714f, 0.82842714f },
                                         FieldCase { "Square", { 300, 300 }, 0.82842714f, 0.82842714f },
                                         FieldCase { "Tall", { 500, 1000 }, 0.82842714f, 2 * 0.82842714f },
                                         FieldCase { "VeryTall", { 100, 1000 }, 0.34641016f, 3.4641016f },
                                         FieldCase { "VeryWide", { 1000, 100 }, 3.4641016f, 0.34641016f }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraTest, DefaultsArePerspective100BySquare)
{
    const CCamera camera;
    EXPECT_FALSE(camera.IsOrthographic());
    EXPECT_EQ(camera.GetNear(), -10000);
    EXPECT_EQ(camera.GetFar(), 10000);
    EXPECT_EQ(camera.GetViewport().x1, 100);
    EXPECT_EQ(camera.GetViewport().y1, 100);
    // The default near distance is negative, so the width computed from it is negative too, about
    // -8284.
    EXPECT_NEAR(NearWidth(camera), -10000 * 0.82842714f, 1e-1f);
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST(CameraTest, ProjectionAndInverseUndoEachOther)
{
    for (const CCamera& camera : { Perspective(1000, 500), Orthographic(640, 480) }) {
        const float* p = camera.GetProjection();
        const float* q = camera.GetInverseProjection();
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                float sum = 0;
                // The matrices are stored by columns: row r, column k is at 4 * k + r. The sum is
                // therefore element (r, c) of projection times inverse.
                for (int k = 0; k < 4; ++k)
                    sum += p[4 * k + r] * q[4 * c + k];
                EXPECT_NEAR(sum, r == c ? 1.0f : 0.0f, 1e-4f) << r << "," << c;
            }
    }
}

TEST(CameraTest, UnprojectedPixelsProjectBackToThemselves)
{
    const CCamera camera = Perspective(1000, 500);
    // Two opposite corners and two inner pixels, each at depth 0 (near plane), 0.5 and 1 (far
    // plane). The tolerance allows for float loss, as far is 1000 times near.
    for (CPoint pixel : { CPoint { 0, 0 }, CPoint { 1000, 500 }, CPoint { 250, 400 }, CPoint { 999, 1 } })
        for (float depth : { 0.0f, 0.5f, 1.0f }) {
            CPoint back;
            camera.ProjectPoint(camera.UnprojectPoint(depth, pixel), &back);
            ExpectNear(pixel, back, 0.05f);
        }
}

TEST(CameraTest, TopLeftPixelAtDepthZeroIsTheNearPlanesCorner)
{
    const CCamera camera = Perspective(1000, 500);
    // The near rectangle is about 198.8 x 99.4, so its top left corner is at (-99.4, 49.7, -120).
    const float w = kNear * 2 * 0.82842714f;
    const float h = kNear * 0.82842714f;
    ExpectNear({ -w / 2, h / 2, -kNear }, camera.UnprojectPoint(0, { 0, 0 }), 1e-2f);
    // On the far plane the corner is far / near = 1000 times further out. At x near 99400 float
    // rounding is coarse, hence the tolerance of 5.
    ExpectNear({ w / 2 * kFar / kNear, -h / 2 * kFar / kNear, -kFar }, camera.UnprojectPoint(1, { 1000, 500 }), 5.0f);
}

TEST(CameraTest, PointInFrontOfNearProjectsOnTheNearPlaneAndIsOutside)
{
    const CCamera camera = Perspective(1000, 500);
    CPoint inFront;
    CPoint onNear;
    // The point is 110 away, closer than near. It keeps its x and y and is projected as if at 120,
    // so x = 20 lands near pixel 600.6; dividing by its own depth would give about 609.7.
    EXPECT_EQ(camera.ProjectPoint({ 20, -10, -(kNear - 10) }, &inFront), CCamera::kOutside);
    EXPECT_EQ(camera.ProjectPoint({ 20, -10, -kNear }, &onNear), CCamera::kInside);
    ExpectNear(onNear, inFront);
}

struct EdgeCase {
    const char* name;
    CVector3 point;
    CCamera::Visibility expected;
};

void PrintTo(const EdgeCase& c, std::ostream* out) { *out << c.name; }

class CameraEdgeTest : public testing::TestWithParam<EdgeCase> {};

// An orthographic 100 x 100 view spans x 0 to 100 and y -100 to 0 exactly.
TEST_P(CameraEdgeTest, ClosedVolumeIsTheBoundary)
{
    CCamera camera = Orthographic(100, 100);
    // Set after the view, so the projection must follow a later change of depth range.
    camera.SetDepthRange(10, 1000);
    EXPECT_EQ(camera.ProjectPoint(GetParam().point), GetParam().expected);
}

// The sides and the far plane report kOnBoundary when touched exactly, but the near plane counts
// as kInside. A step of 0.1 or 1 past an edge is already kOutside.
INSTANTIATE_TEST_SUITE_P(Points, CameraEdgeTest,
                         testing::Values(EdgeCase { "Centre", { 50, -50, -500 }, CCamera::kInside },
                                         EdgeCase { "JustInsideRight", { 99.9f, -50, -500 }, CCamera::kInside },
                                         EdgeCase { "OnRightEdge", { 100, -50, -500 }, CCamera::kOnBoundary },
                                         EdgeCase { "OnTopLeftCorner", { 0, 0, -500 }, CCamera::kOnBoundary },
                                         EdgeCase { "BeyondRight", { 100.1f, -50, -500 }, CCamera::kOutside },
                                         EdgeCase { "OnNearPlane", { 50, -50, -10 }, CCamera::kInside },
                                         EdgeCase { "AtFar", { 50, -50, -1000 }, CCamera::kOnBoundary },
                                         EdgeCase { "BeyondFar", { 50, -50, -1001 }, CCamera::kOutside }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraTest, ScreenPointsHaveYDown)
{
    const CCamera camera = Orthographic(200, 100);
    CPoint screen;
    camera.ProjectPoint({ 150, -75, 0 }, &screen);
    ExpectNear({ 150, 75 }, screen);
}

TEST(CameraTest, NarrowedViewportSeesTheSamePixels)
{
    const CCamera whole = Perspective(1000, 500);
    CCamera narrowed = whole;
    const CRect right(500, 100, 1000, 400);
    // Pixel coordinates still count from the corner of the whole view, not from this rectangle,
    // which is why both cameras must agree on the point.
    narrowed.SetViewportRect(0, &right);

    const CVector3 point { 30, 5, -400 };
    CPoint inWhole;
    CPoint inNarrowed;
    whole.ProjectPoint(point, &inWhole);
    narrowed.ProjectPoint(point, &inNarrowed);
    ExpectNear(inWhole, inNarrowed, 1e-2f);
    // This point falls near pixel x = 455: visible in the whole view, but left of the rectangle,
    // which starts at 500.
    EXPECT_EQ(narrowed.ProjectPoint({ -30, 5, -400 }), CCamera::kOutside);
}

TEST(CameraTest, ViewportGrowsByTheMargin)
{
    CCamera camera = Perspective(1000, 500);
    const CRect pixel(10, 20, 11, 21);
    // The margin of 2 is added on each side: 10 - 2 = 8 and 11 + 2 = 13.
    camera.SetViewportRect(2, &pixel);
    EXPECT_EQ(camera.GetViewport().x0, 8);
    EXPECT_EQ(camera.GetViewport().y0, 18);
    EXPECT_EQ(camera.GetViewport().x1, 13);
    EXPECT_EQ(camera.GetViewport().y1, 23);
    // Without a rectangle the viewport returns to the whole view.
    camera.SetViewportRect(0);
    EXPECT_EQ(camera.GetViewport().x1, 1000);
}

TEST(CameraTest, TileCameraShowsItsPartOfTheWholeView)
{
    const CCamera whole = Perspective(1000, 500);
    CCamera tile;
    tile.SetDepthRange(kNear, kFar);
    // The arguments are the tile's size, the size of the whole view and the tile's top left corner
    // within it. The perspective comes from the whole size; from the tile's own 300 x 200 the
    // scale would differ.
    tile.SetView({ 300, 200 }, { 1000, 500 }, { 600, 250 });

    const CVector3 point { 100, -20, -300 };
    CPoint inWhole;
    CPoint inTile;
    whole.ProjectPoint(point, &inWhole);
    EXPECT_EQ(tile.ProjectPoint(point, &inTile), CCamera::kInside);
    // Unlike a narrowed viewport, a tile has pixel coordinates of its own: about (701, 290) in the
    // whole view becomes (101, 40) here.
    ExpectNear({ inWhole.x - 600, inWhole.y - 250 }, inTile, 1e-2f);
}

TEST(CameraTest, WorldPerPixel)
{
    const CCamera perspective = Perspective(1000, 500);
    // At distance 1000 the view is 1656.85 units wide over 1000 pixels. The sign of the depth
    // makes no difference, as the next check shows.
    EXPECT_NEAR(perspective.GetWorldPerPixel(-1000), 2 * 1000 * 0.82842714f / 1000, 1e-5f);
    EXPECT_NEAR(perspective.GetWorldPerPixel(1000), 2 * 1000 * 0.82842714f / 1000, 1e-5f);
    const CCamera orthographic = Orthographic(640, 480);
    EXPECT_NEAR(orthographic.GetWorldPerPixel(-5000), 1, 1e-6f);
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST(CameraTest, WorldPerPixelWithoutViewportWidthFailsAndGivesZero)
{
    CExpectedCheck expected("Camera");
    CCamera camera = Perspective(1000, 500);
    // No width and no margin, so there are no pixels to divide by.
    const CRect line(10, 10, 10, 20);
    camera.SetViewportRect(0, &line);
    EXPECT_EQ(camera.GetWorldPerPixel(-100), 0);
    EXPECT_TRUE(CErrorLog::HasReported());
}

TEST(CameraTest, FarNotBeyondNearFailsAndKeepsTheRange)
{
    CExpectedCheck expected("Camera");
    CCamera camera = Perspective(1000, 500);
    // A copy, because the comparison needs the values from before the call.
    const std::vector<float> before(camera.GetProjection(), camera.GetProjection() + 16);
    // Equal distances are refused as well: the volume would have no depth, and the matrix divides
    // by far - near.
    camera.SetDepthRange(500, 500);
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_EQ(camera.GetNear(), kNear);
    EXPECT_EQ(camera.GetFar(), kFar);
    EXPECT_EQ(before, std::vector<float>(camera.GetProjection(), camera.GetProjection() + 16));
}

TEST(CameraTest, ZeroFrustumFailsAndKeepsTheView)
{
    CExpectedCheck expected("Camera");
    CCamera camera = Perspective(1000, 500);
    // An empty size leaves a frustum without sides. The camera must go on showing the previous
    // 1000 x 500 view.
    camera.SetView({}, {}, {});
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_EQ(camera.GetViewSize().width, 1000);
    EXPECT_NEAR(NearHeight(camera), kNear * 0.82842714f, 1e-3f);
}

TEST(CameraTest, PerspectiveWithNearAtZeroFailsAndKeepsTheMatrices)
{
    CExpectedCheck expected("Camera");
    CCamera camera = Perspective(1000, 500);
    // The range itself is in order, but a perspective near rectangle at distance 0 has no size, so
    // 2 near / width would be 0 / 0. Finite elements show that no such result was stored.
    camera.SetDepthRange(0, 100);
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_TRUE(std::all_of(camera.GetProjection(), camera.GetProjection() + 16, [](float v) { return std::isfinite(v); }));
}

struct BoxCase {
    const char* name;
    CBox box;
    CCamera::Visibility expected;
};

void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }

class CameraBoxTest : public testing::TestWithParam<BoxCase> {};

TEST_P(CameraBoxTest, AgainstTheViewVolume)
{
    CCamera camera = Perspective(1000, 500);
    // A closer far plane, so the cases reaching to -20000 and -30000 pass beyond it.
    camera.SetDepthRange(kNear, 10000);
    EXPECT_EQ(camera.TestBox(GetParam().box, CTransform()), GetParam().expected);
}

// A box without thickness can still be kInside. At distance 500 the view reaches about 414 to each
// side, so x = 5000 is well out.
INSTANTIATE_TEST_SUITE_P(
    Boxes, CameraBoxTest,
    testing::Values(BoxCase { "Inside", { -10, 10, -10, 10, -600, -500 }, CCamera::kInside },
                    BoxCase { "FlatInside", { -10, 10, -10, 10, -500, -500 }, CCamera::kInside },
                    BoxCase { "StraddlesNear", { -10, 10, -10, 10, -200, -50 }, CCamera::kPartlyInside },
                    BoxCase { "ReachesBeyondFar", { -10, 10, -10, 10, -20000, -500 }, CCamera::kPartlyInside },
                    BoxCase { "ReachesOutAtTheSide", { -10, 5000, -10, 10, -600, -500 }, CCamera::kPartlyInside },
                    BoxCase { "WhollyAtTheSide", { 5000, 6000, -10, 10, -600, -500 }, CCamera::kOutside },
                    BoxCase { "WhollyBeyondFar", { -10, 10, -10, 10, -30000, -20000 }, CCamera::kOutside },
                    BoxCase { "WhollyInFrontOfNear", { -10, 10, -10, 10, -100, -50 }, CCamera::kOutside }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraTest, BoxIsPlacedByTheTransform)
{
    const CCamera camera = Perspective(1000, 500);
    CTransform placement;
    placement.SetTranslation(0, 0, -500);
    EXPECT_EQ(camera.TestBox({ -10, 10, -10, 10, -10, 10 }, placement), CCamera::kInside);
    // Unplaced, the box lies around the camera itself with z from -10 to 10, wholly in front of
    // the near plane.
    EXPECT_EQ(camera.TestBox({ -10, 10, -10, 10, -10, 10 }, CTransform()), CCamera::kOutside);
}

TEST(CameraTest, BoxStraddlingNearIsBoundedOnTheNearPlane)
{
    const CCamera camera = Perspective(1000, 500);
    CRect rect;
    // The rectangle covers just the part behind the near plane. The front corners at z = -50 count
    // as cut off at z = -120, where the box's visible part looks largest.
    EXPECT_EQ(camera.TestBox({ -10, 10, -5, 5, -200, -50 }, CTransform(), &rect), CCamera::kPartlyInside);
    CPoint topLeft;
    CPoint bottomRight;
    camera.ProjectPoint({ -10, 5, -kNear }, &topLeft);
    camera.ProjectPoint({ 10, -5, -kNear }, &bottomRight);
    ExpectNear(topLeft, { rect.x0, rect.y0 });
    ExpectNear(bottomRight, { rect.x1, rect.y1 });
}

TEST(CameraTest, InsideBoxGivesTheRectangleItCovers)
{
    const CCamera camera = Orthographic(200, 100);
    CRect rect;
    EXPECT_EQ(camera.TestBox({ 20, 60, -70, -30, -5, 5 }, CTransform(), &rect), CCamera::kInside);
    ExpectNear({ 20, 30 }, { rect.x0, rect.y0 });
    ExpectNear({ 60, 70 }, { rect.x1, rect.y1 });
}

TEST(CameraTest, BoxBehindTheCameraGivesAZeroRectangle)
{
    const CCamera camera = Perspective(1000, 500);
    // Starts with non-zero values, so an output left untouched would be noticed.
    CRect rect(1, 2, 3, 4);
    EXPECT_EQ(camera.TestBox({ -10, 10, -10, 10, 10, 50 }, CTransform(), &rect), CCamera::kOutside);
    EXPECT_EQ(rect.x0, 0);
    EXPECT_EQ(rect.y0, 0);
    EXPECT_EQ(rect.x1, 0);
    EXPECT_EQ(rect.y1, 0);
}

// An orthographic 100 x 100 view keeps x from 0 to 100.
TEST(CameraTest, TriangleWithACornerBeyondTheLeftBecomesAQuadrilateral)
{
    CCamera camera = Orthographic(100, 100);
    // The left edge x = 0 cuts off the corner at x = -20. Two cut points replace it, which makes
    // four corners.
    std::vector<CVector3> polygon { { -20, -50, -1 }, { 50, -10, -1 }, { 50, -90, -1 } };
    EXPECT_EQ(camera.ClipPolygon(polygon), CCamera::kPartlyInside);
    ASSERT_EQ(polygon.size(), 4u);
    std::vector<float> ys;
    for (const CVector3& p : polygon) {
        EXPECT_GE(p.x, -1e-4f);
        if (std::fabs(p.x) < 1e-3f)
            ys.push_back(p.y);
    }
    // Sorting frees the test from the order in which the clipped corners are returned.
    std::sort(ys.begin(), ys.end());
    ASSERT_EQ(ys.size(), 2u);
    // The lower side runs 70 units in x and is cut 50 units from its right end: y = -90 + 40 * 50
    // / 70, about -61.4. The upper side is cut 20 units from its left end, at about -38.6.
    EXPECT_NEAR(ys[0], -90 + 40 * 50 / 70.0f, 1e-3f);
    EXPECT_NEAR(ys[1], -50 + 40 * 20 / 70.0f, 1e-3f);
}

TEST(CameraTest, PolygonInsideIsLeftAlone)
{
    CCamera camera = Orthographic(100, 100);
    const std::vector<CVector3> triangle { { 10, -50, -1 }, { 50, -10, -1 }, { 50, -90, -1 } };
    std::vector<CVector3> polygon = triangle;
    EXPECT_EQ(camera.ClipPolygon(polygon), CCamera::kInside);
    ASSERT_EQ(polygon.size(), 3u);
    EXPECT_EQ(polygon[0].x, 10);
}

TEST(CameraTest, PolygonOutsideOneFaceIsEmptied)
{
    CCamera camera = Orthographic(100, 100);
    // The corners lie left of x = 0 at different distances, so nothing remains of the polygon.
    std::vector<CVector3> polygon { { -20, -50, -1 }, { -5, -10, -1 }, { -5, -90, -1 } };
    EXPECT_EQ(camera.ClipPolygon(polygon), CCamera::kOutside);
    EXPECT_TRUE(polygon.empty());
}

TEST(CameraTest, PolygonThroughTheNearPlaneIsCutThere)
{
    CCamera camera = Perspective(1000, 500);
    // The first corner is 60 away, in front of the near plane. Its sides are cut a quarter of the
    // way along, since (120 - 60) / (300 - 60) = 0.25, at (2.5, 0, -120) and (-2.5, 1.25, -120).
    std::vector<CVector3> polygon { { 0, 0, -60 }, { 10, 0, -300 }, { -10, 5, -300 } };
    EXPECT_EQ(camera.ClipPolygon(polygon), CCamera::kPartlyInside);
    ASSERT_GE(polygon.size(), 3u);
    for (const CVector3& p : polygon)
        EXPECT_LE(p.z, -kNear + 1e-2f);
}

}
