#include "BoundingBox.h"
#include "Camera.h"
#include "ErrorLog.h"
#include "ExpectedCheck.h"

#include <gtest/gtest.h>

namespace {

void ExpectBox(const CBox& expected, const CBox& actual, float tolerance = 1e-4f)
{
    EXPECT_NEAR(expected.xmin, actual.xmin, tolerance);
    EXPECT_NEAR(expected.xmax, actual.xmax, tolerance);
    EXPECT_NEAR(expected.ymin, actual.ymin, tolerance);
    EXPECT_NEAR(expected.ymax, actual.ymax, tolerance);
    EXPECT_NEAR(expected.zmin, actual.zmin, tolerance);
    EXPECT_NEAR(expected.zmax, actual.zmax, tolerance);
}

CBox Cube(float half)
{
    return CBox(-half, half, -half, half, -half, half);
}

// Moved to (100, 0, 0), a quarter turn about z, doubled.
CTransform Placement()
{
    CTransform t;
    t.SetTranslation(100, 0, 0);
    t.RotateZ(90);
    t.Scale(2);
    return t;
}

// Bounds with a fixed box and a per-pixel cube of that half-size, made the only way a
// per-pixel part arises: a drawing at pixel size.
CBoundingBox WithPerPixel(const CBox& fixed, float perPixelHalf)
{
    CBoundingBox bounds;
    bounds.Transform(CBoundingBox(CBox(-perPixelHalf, perPixelHalf, 0, 0, 0, 0)), CTransform(), kFacingViewPerPixel);
    bounds.AddBox(fixed);
    return bounds;
}

const CBox kFixed(0, 2, 0, 3, 0, 6);

TEST(BoundingBoxTest, EmptyBoxesLeaveBoundsEmpty)
{
    CBoundingBox bounds;
    EXPECT_TRUE(bounds.IsEmpty());
    bounds.AddBox(CBox());
    EXPECT_TRUE(bounds.IsEmpty());
    EXPECT_TRUE(CBoundingBox(CBox(1, 1, 2, 2, 3, 3)).IsEmpty());
    EXPECT_FALSE(CBoundingBox(CBox(0, 1, 0, 0, 0, 0)).IsEmpty());
}

TEST(BoundingBoxTest, BoxesMerge)
{
    CBoundingBox bounds(CBox(0, 1, 0, 1, 0, 1));
    bounds.AddBox(CBox(-2, 0.5f, 0.5f, 3, 0, 0));
    ExpectBox(CBox(-2, 1, 0, 3, 0, 1), bounds.GetFixed());
}

TEST(BoundingBoxTest, UnionOfEmptyTakesTheOtherWhole)
{
    CBoundingBox bounds;
    bounds.Union(WithPerPixel(kFixed, 5));
    EXPECT_FALSE(bounds.IsEmpty());
    ExpectBox(kFixed, bounds.GetFixed());
    ExpectBox(Cube(5), bounds.GetPerPixel());
}

TEST(BoundingBoxTest, UnionMergesBothParts)
{
    CBoundingBox bounds = WithPerPixel(kFixed, 5);
    bounds.Union(CBoundingBox());
    ExpectBox(kFixed, bounds.GetFixed());
    bounds.Union(WithPerPixel(CBox(-1, 1, -1, 1, -1, 1), 7));
    ExpectBox(CBox(-1, 2, -1, 3, -1, 6), bounds.GetFixed());
    ExpectBox(Cube(7), bounds.GetPerPixel());
}

TEST(BoundingBoxTest, EvaluateAddsThePixelPart)
{
    const CBoundingBox bounds = WithPerPixel(kFixed, 5);
    ExpectBox(kFixed, bounds.Evaluate(0));
    ExpectBox(CBox(-10, 12, -10, 13, -10, 16), bounds.Evaluate(2));
}

TEST(BoundingBoxTest, SphereBoxHoldsTheBoxTurnedAnyWay)
{
    // hypot(2, 3, 6) = 7, doubled by the scale.
    ExpectBox(CBox(86, 114, -14, 14, -14, 14), CBoundingBox::SphereBox(CBox(-2, 1, 0, 3, -6, 0), Placement()));
    ExpectBox(CBox(100, 100, 0, 0, 0, 0), CBoundingBox::SphereBox(CBox(), Placement()));
}

struct ModeCase {
    const char* name;
    SubshapeTransform mode;
    CBox fixed;
    CBox perPixel;
};

void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.name; }

class BoundingBoxModeTest : public testing::TestWithParam<ModeCase> {};

// The source has fixed (0, 2, 0, 3, 0, 6) and, but in mode 2, a per-pixel cube of 5.
TEST_P(BoundingBoxModeTest, PlacesTheSource)
{
    const ModeCase& c = GetParam();
    const CBoundingBox source = c.mode == kFacingViewLifted ? CBoundingBox(kFixed) : WithPerPixel(kFixed, 5);
    CBoundingBox bounds;
    bounds.Transform(source, Placement(), c.mode);
    EXPECT_FALSE(bounds.IsEmpty());
    ExpectBox(c.fixed, bounds.GetFixed());
    ExpectBox(c.perPixel, bounds.GetPerPixel());
    EXPECT_FALSE(CErrorLog::HasReported());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BoundingBoxModeTest,
    testing::Values(
        // The quarter turn takes x to y and y to -x; the pixel part turns but keeps its size.
        ModeCase { "AsDrawn", kAsDrawn, CBox(94, 100, 0, 4, 0, 12), Cube(5) },
        // All of it grows with the pixel around the placement point: hypot(7, 8, 11) = sqrt(234).
        ModeCase { "FacingViewPerPixel", kFacingViewPerPixel, CBox(100, 100, 0, 0, 0, 0), Cube(15.297059f) },
        ModeCase { "FacingViewLifted", kFacingViewLifted, CBox(86, 114, -14, 14, 0, 28), CBox() },
        ModeCase { "UprightInScene", kUprightInScene, CBox(86, 114, -14, 14, -14, 14), Cube(8.660254f) }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoundingBoxTest, TransformMergesIntoExistingBounds)
{
    CBoundingBox bounds(CBox(0, 1, 0, 1, 0, 1));
    bounds.Transform(CBoundingBox(kFixed), Placement(), kAsDrawn);
    ExpectBox(CBox(0, 100, 0, 4, 0, 12), bounds.GetFixed());
}

TEST(BoundingBoxTest, LiftedSourceWithAPixelPartFails)
{
    CExpectedCheck expected("BoundingBox");
    CBoundingBox bounds;
    bounds.Transform(WithPerPixel(kFixed, 5), Placement(), kFacingViewLifted);
    EXPECT_TRUE(CErrorLog::HasReported());
    ExpectBox(CBox(), bounds.GetPerPixel());
}

TEST(BoundingBoxTest, EvaluatedAtThePixelSizeOfItsDepth)
{
    CCamera camera;
    camera.SetDepthRange(120, 120000);
    camera.SetView({ 1000, 500 }, {}, {});
    CTransform placement;
    placement.SetTranslation(0, 0, -1000);
    placement.Scale(2);
    // One pixel at 1000 units is 2 x 0.82842714 units, half that in the drawing's own units.
    const CBoundingBox bounds = WithPerPixel(CBox(), 1);
    ExpectBox(Cube(0.82842714f), bounds.EvaluateAtDepth(camera, placement));
}

}
