/*
 * Checks ClipPolygonToPlane, which keeps the part of a polygon where a*x + b*y + c*z + d is not
 * negative, by running one test over a table of planes and polygons. Points are compared in
 * sequence, so the order of the output counts as well as its content.
 */
#include "PolygonClip.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ClipCase {
    const char* name;
    float plane[4];
    std::vector<CVector3> input;
    std::vector<CVector3> expected;
};

void PrintTo(const ClipCase& c, std::ostream* out) { *out << c.name; }

const std::vector<CVector3> kSquare { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 } };

class PolygonClipTest : public testing::TestWithParam<ClipCase> {};

TEST_P(PolygonClipTest, KeepsTheNonNegativeSide)
{
    const ClipCase& c = GetParam();
    // The stale point must be gone afterwards, also in the rows that expect no points.
    std::vector<CVector3> output { { 9, 9, 9 } };
    ClipPolygonToPlane(c.plane[0], c.plane[1], c.plane[2], c.plane[3], c.input, output);
    // A fatal assertion, because the loop indexes both lists by the output's size.
    ASSERT_EQ(output.size(), c.expected.size());
    for (size_t i = 0; i < output.size(); ++i) {
        EXPECT_FLOAT_EQ(output[i].x, c.expected[i].x) << i;
        EXPECT_FLOAT_EQ(output[i].y, c.expected[i].y) << i;
        EXPECT_FLOAT_EQ(output[i].z, c.expected[i].z) << i;
    }
}

// In AlongZ the kept side is z <= -2. The edge from z = -1 to z = -3 crosses it halfway, which
// gives x = 0.5.
INSTANTIATE_TEST_SUITE_P(
    Planes, PolygonClipTest,
    testing::Values(
        // Each crossing follows the point it leaves from.
        ClipCase { "RightHalf", { 1, 0, 0, -0.5f }, kSquare, { { 0.5f, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0.5f, 1, 0 } } },
        ClipCase { "LowerLeftCorner", { -1, -1, 0, 0.5f }, kSquare, { { 0, 0, 0 }, { 0.5f, 0, 0 }, { 0, 0.5f, 0 } } },
        ClipCase { "AllKept", { 0, 0, 1, 1 }, kSquare, kSquare },
        ClipCase { "AllCut", { 0, 0, 1, -1 }, kSquare, {} },
        // A point on the plane counts as on the kept side.
        ClipCase { "VertexOnThePlane", { 1, 0, 0, -1 }, { { 1, 0.5f, 0 }, { 2, 0, 0 }, { 2, 1, 0 } },
                   { { 1, 0.5f, 0 }, { 2, 0, 0 }, { 2, 1, 0 } } },
        ClipCase { "AlongZ", { 0, 0, -1, -2 }, { { 0, 0, -1 }, { 1, 0, -3 }, { 0, 1, -3 } },
                   { { 0.5f, 0, -2 }, { 1, 0, -3 }, { 0, 1, -3 }, { 0, 0.5f, -2 } } },
        ClipCase { "Empty", { 1, 0, 0, 0 }, {}, {} }),
    [](const auto& info) { return std::string(info.param.name); });

}
