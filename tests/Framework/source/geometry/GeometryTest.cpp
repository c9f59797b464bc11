/*
 * Checks the rectangle, box and vector types against worked values. The two helpers compare side
 * by side with exact equality, so most inputs are picked to give results that a float holds
 * without rounding. Intersect and Union share one row type but run as separate parameterized
 * suites, each over its own rows. Results that go through an output argument often start as nines,
 * so a value that was never written shows up.
 */
#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

void ExpectRect(const CRect& expected, const CRect& actual)
{
    EXPECT_EQ(expected.x0, actual.x0);
    EXPECT_EQ(expected.y0, actual.y0);
    EXPECT_EQ(expected.x1, actual.x1);
    EXPECT_EQ(expected.y1, actual.y1);
}

void ExpectBox(const CBox& expected, const CBox& actual)
{
    EXPECT_EQ(expected.xmin, actual.xmin);
    EXPECT_EQ(expected.xmax, actual.xmax);
    EXPECT_EQ(expected.ymin, actual.ymin);
    EXPECT_EQ(expected.ymax, actual.ymax);
    EXPECT_EQ(expected.zmin, actual.zmin);
    EXPECT_EQ(expected.zmax, actual.zmax);
}

}

TEST(GeometryTest, RectFromBoxIsItsMapFootprint)
{
    // The box lists its sides as min and max per axis, and the map has y pointing down. So y from
    // 2 to 5 turns into y0 = -5 and y1 = -2, with the ends swapped to keep y0 the smaller, and z
    // is dropped.
    ExpectRect({ 1, -5, 3, -2 }, CRect(CBox { 1, 3, 2, 5, -7, 9 }));
}

TEST(GeometryTest, RectEmptiness)
{
    EXPECT_TRUE(CRect().IsEmpty());
    EXPECT_TRUE(CRect(0, 0, 0, 5).IsEmpty());
    EXPECT_TRUE(CRect(0, 5, 5, 5).IsEmpty());
    // Reversed edges count as empty as well: x0 = 3 lies past x1 = 1. One axis without extent is
    // enough for a rectangle, unlike a box.
    EXPECT_TRUE(CRect(3, 0, 1, 5).IsEmpty());
    EXPECT_FALSE(CRect(0, 0, 1, 1).IsEmpty());
}

TEST(GeometryTest, RectClampUpdatesAndReturnsThePoint)
{
    CRect r { 0, 0, 10, 5 };
    struct Row {
        CPoint in, out;
    };
    for (Row row : { Row { { -1, 2 }, { 0, 2 } }, Row { { 11, 6 }, { 10, 5 } }, Row { { 4, -3 }, { 4, 0 } },
                     Row { { 4, 3 }, { 4, 3 } } }) {
        CPoint p = row.in;
        CPoint& back = r.Clamp(p);
        // Comparing addresses proves that Clamp hands back the caller's own point, so calls can be
        // chained on it, and not a copy.
        EXPECT_EQ(&p, &back);
        EXPECT_EQ(row.out.x, p.x);
        EXPECT_EQ(row.out.y, p.y);
    }
}

TEST(GeometryTest, RectRoundOutAndNormalize)
{
    CRect r { 0.5f, -0.5f, 1.2f, 2 };
    // The low sides round down and the high sides round up: -0.5 goes to -1 and 1.2 to 2, while
    // the whole 2 stays.
    r.RoundOut();
    ExpectRect({ 0, -1, 2, 2 }, r);

    CRect swapped { 5, 8, 1, 2 };
    swapped.Normalize();
    ExpectRect({ 1, 2, 5, 8 }, swapped);
}

struct RectPair {
    const char* name;
    CRect a, b, expected;
    bool nonEmpty;
};

class GeometryIntersectTest : public testing::TestWithParam<RectPair> {};

TEST_P(GeometryIntersectTest, Intersect)
{
    const RectPair& row = GetParam();
    // The nines must be replaced even when the call returns false; those rows expect a default
    // rectangle.
    CRect result { 9, 9, 9, 9 };
    EXPECT_EQ(row.nonEmpty, CRect::Intersect(result, row.a, row.b));
    ExpectRect(row.expected, result);
}

INSTANTIATE_TEST_SUITE_P(
    Rects, GeometryIntersectTest,
    testing::Values(RectPair { "Overlap", { 0, 0, 10, 10 }, { 5, -5, 20, 7 }, { 5, 0, 10, 7 }, true },
                    RectPair { "TouchingEdges", { 0, 0, 10, 10 }, { 10, 0, 20, 10 }, {}, false },
                    RectPair { "Apart", { 0, 0, 1, 1 }, { 5, 5, 6, 6 }, {}, false },
                    RectPair { "Inside", { 0, 0, 10, 10 }, { 2, 3, 4, 5 }, { 2, 3, 4, 5 }, true }),
    [](const testing::TestParamInfo<RectPair>& info) { return info.param.name; });

class GeometryUnionTest : public testing::TestWithParam<RectPair> {};

TEST_P(GeometryUnionTest, Union)
{
    const RectPair& row = GetParam();
    CRect result { 9, 9, 9, 9 };
    EXPECT_EQ(row.nonEmpty, CRect::Union(result, row.a, row.b));
    ExpectRect(row.expected, result);
}

// An empty operand is left out instead of merged. In EmptySecond the rectangle at x = 50 has no
// width, so it doesn't stretch the result to 50.
INSTANTIATE_TEST_SUITE_P(
    Rects, GeometryUnionTest,
    testing::Values(RectPair { "EmptyFirst", {}, { 1, 2, 3, 4 }, { 1, 2, 3, 4 }, true },
                    RectPair { "EmptySecond", { 1, 2, 3, 4 }, { 50, 50, 50, 60 }, { 1, 2, 3, 4 }, true },
                    RectPair { "BothEmpty", { 5, 5, 5, 9 }, { 7, 1, 2, 9 }, {}, false },
                    RectPair { "Hull", { 0, 0, 1, 1 }, { 5, -2, 6, 0.5f }, { 0, -2, 6, 1 }, true }),
    [](const testing::TestParamInfo<RectPair>& info) { return info.param.name; });

TEST(GeometryTest, RectOperationsMayWriteIntoAnInput)
{
    CRect a { 0, 0, 10, 10 };
    // The output is also an operand here, so its old edges must be taken into account before they
    // are overwritten.
    EXPECT_TRUE(CRect::Intersect(a, a, CRect { 5, 5, 20, 20 }));
    ExpectRect({ 5, 5, 10, 10 }, a);
    EXPECT_TRUE(CRect::Union(a, CRect { 0, 0, 1, 1 }, a));
    ExpectRect({ 0, 0, 10, 10 }, a);
}

TEST(GeometryTest, RectIncludeGrowsTheNearSide)
{
    CRect r { 0, 0, 1, 1 };
    r.Include({ -2, 3 });
    ExpectRect({ -2, 0, 1, 3 }, r);
    r.Include({ 0.5f, 0.5f });
    ExpectRect({ -2, 0, 1, 3 }, r);
}

TEST(GeometryTest, BoxEmptinessNeedsAllThreeAxesDegenerate)
{
    EXPECT_TRUE(CBox().IsEmpty());
    EXPECT_TRUE(CBox(CVector3 { 1, 2, 3 }).IsEmpty());
    // A box flat in z, or a mere segment along z, still counts as non-empty.
    EXPECT_FALSE(CBox(0, 4, 0, 3, 2, 2).IsEmpty());
    EXPECT_FALSE(CBox(0, 0, 0, 0, 0, 1).IsEmpty());
    // A reversed axis counts as degenerate: x runs from 5 to 1 and the other two have no extent,
    // so nothing is left.
    EXPECT_TRUE(CBox(5, 1, 0, 0, 2, 2).IsEmpty());
}

TEST(GeometryTest, BoxUnionKeepsAFlatBox)
{
    CBox flat { 0, 4, 0, 3, 2, 2 };
    CBox result { 9, 9, 9, 9, 9, 9 };
    EXPECT_TRUE(CBox::Union(result, CBox(), flat));
    ExpectBox(flat, result);
    EXPECT_TRUE(CBox::Union(result, flat, CBox()));
    ExpectBox(flat, result);
    EXPECT_TRUE(CBox::Union(result, flat, CBox { -1, 1, 5, 6, 0, 1 }));
    ExpectBox({ -1, 4, 0, 6, 0, 2 }, result);
}

TEST(GeometryTest, BoxUnionOfEmptiesIsAllZero)
{
    CBox result { 9, 9, 9, 9, 9, 9 };
    // Single points are empty boxes, so their positions are dropped rather than joined into a box
    // from 1 to 4.
    EXPECT_FALSE(CBox::Union(result, CBox(CVector3 { 1, 2, 3 }), CBox(CVector3 { 4, 5, 6 })));
    EXPECT_TRUE(result.IsZero());
}

TEST(GeometryTest, BoxMergeTestsNoEmptiness)
{
    CBox result;
    // Merge takes the plain minimum and maximum, so the default box pulls the low sides to 0.
    // Union would have skipped it and kept 2.
    CBox::Merge(result, CBox(), CBox { 2, 3, 2, 3, 2, 3 });
    ExpectBox({ 0, 3, 0, 3, 0, 3 }, result);
    CBox a { 1, 2, 1, 2, 1, 2 };
    CBox::Merge(a, a, CBox { -1, 0, 5, 6, 1, 1 });
    ExpectBox({ -1, 2, 1, 6, 1, 2 }, a);
}

TEST(GeometryTest, BoxSmallOperations)
{
    CBox b { -1, 1, -2, 2, -3, 3 };
    EXPECT_FALSE(b.IsZero());

    CVector3 p { 5, -5, 0.5f };
    CVector3& back = b.Clamp(p);
    EXPECT_EQ(&p, &back);
    EXPECT_EQ(1, p.x);
    EXPECT_EQ(-2, p.y);
    EXPECT_EQ(0.5f, p.z);

    b.Inflate(1);
    ExpectBox({ -2, 2, -3, 3, -4, 4 }, b);
    b.Include({ 10, -10, 0 });
    ExpectBox({ -2, 10, -10, 3, -4, 4 }, b);
    // The six amounts follow the box's own order of sides, one for each: xmin -2 + 1 = -1, xmax 10
    // + 2 = 12, ymin -10 + 3 = -7, and so on to zmax 4 + 6 = 10.
    b.Offset({ 1, 2, 3, 4, 5, 6 });
    ExpectBox({ -1, 12, -7, 7, 1, 10 }, b);
    b.Clear();
    EXPECT_TRUE(b.IsZero());
}

TEST(GeometryTest, VectorLengthAndNormalize)
{
    // 9 + 16 + 144 = 169, whose root is exactly 13, so the length can be compared without
    // tolerance.
    CVector3 v { 3, 4, 12 };
    EXPECT_EQ(13, v.Length());
    v.Normalize();
    EXPECT_FLOAT_EQ(1, v.Length());
    EXPECT_FLOAT_EQ(3.0f / 13, v.x);
    EXPECT_FALSE(CErrorLog::HasReported());

    // Lengths past the float range of the squares still come out.
    EXPECT_FLOAT_EQ(5e30f, (CVector3 { 3e30f, 0, 4e30f }).Length());
}

TEST(GeometryTest, NormalizingZeroFailsAndStaysZero)
{
    CExpectedCheck expected("Vector3");
    CVector3 v;
    v.Normalize();
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_EQ(0, v.x);
    EXPECT_EQ(0, v.y);
    EXPECT_EQ(0, v.z);
}

TEST(GeometryTest, CheckpointPrintedForms)
{
    // A generic lambda lets one helper print all three types. The default stream format writes 3
    // without a decimal point.
    auto printed = [](auto value) {
        std::ostringstream out;
        PrintCheckpointValue(out, value);
        return out.str();
    };
    EXPECT_EQ(printed(CSize { 2.5f, 3 }), "CS(2.5,3)");
    EXPECT_EQ(printed(CPoint { -1, 0.25f }), "CP(-1,0.25)");
    EXPECT_EQ(printed(CRect { 0, 1, 2, 3 }), "CR(0,1,2,3)");
}
