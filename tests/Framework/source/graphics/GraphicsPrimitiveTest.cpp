/*
 * Drives vertices, drawing state and solids through CGraphics and compares what CRecordingGraphics
 * kept: vertices, triangle indices, normals and lit colours. Control runs from BeginPrimitive over
 * a number of vertices to EndPrimitive, after which m_primitives holds the result; unless a test
 * keeps the batch, the next primitive counts its indices from 0 again. Equal vertices merge
 * through a cache of 1024 slots chosen by position, so many expected counts depend on which points
 * share a slot, and Slot works that out here. Tests that provoke a failed check declare a
 * CExpectedCheck before the call that fails.
 */
#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "RecordingGraphics.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <set>

namespace {

using Indices = std::vector<uint32_t>;

// The vertex cache slot of a point.
uint32_t Slot(const CVector3& p)
{
    // The raw bits are hashed, not the values. Sums and products carry only upwards, so the masked
    // result depends on just the low ten bits of each coordinate.
    const uint32_t a = std::bit_cast<uint32_t>(p.x);
    const uint32_t b = std::bit_cast<uint32_t>(p.y);
    const uint32_t c = std::bit_cast<uint32_t>(p.z);
    // Has to agree with the cache under test, or the slot assertions below prove nothing. The
    // added constant moves all slots alike and never decides whether two points collide.
    return (((a * 1664525u + b) * 1664525u + c) * 1664525u + 0x955E06E9u) & 1023;
}

void AddVertices(CGraphics& g, std::initializer_list<CVector3> points)
{
    for (const CVector3& p : points)
        g.AddVertex(p.x, p.y, p.z);
}

// One run of BeginPrimitive and the indices it must give. For a strip, n is the number of vertices
// in a row: with n = 3, vertices 0 1 2 and 3 4 5 are two rows, joined by two quads of two
// triangles each. With flip, the last two indices of each triangle change places, so 1 0 2 becomes
// 1 2 0.
struct CStripCase {
    const char* name;
    int kind;
    bool flip;
    int n;
    int vertexCount;
    Indices expected;
};

// GoogleTest finds this by argument lookup and prints the case name in a failure message instead
// of the bytes of the struct.
void PrintTo(const CStripCase& c, std::ostream* out) { *out << c.name; }

class GraphicsPrimitiveOrderTest : public testing::TestWithParam<CStripCase> {};

// Distinct vertices 0, 1, 2, ... along a parabola, so no three are in line and none merge.
TEST_P(GraphicsPrimitiveOrderTest, EmitsTrianglesInOrder)
{
    const CStripCase& c = GetParam();
    CRecordingGraphics g;
    g.BeginPrimitive(c.kind, c.flip, c.n);
    for (int i = 0; i < c.vertexCount; ++i)
        g.AddVertex(static_cast<float>(i), static_cast<float>(i * i), 0);
    g.EndPrimitive();
    ASSERT_EQ(1u, g.m_primitives.size());
    // Vertices are stored even when no triangle uses them: the seventh of "Triangles" and both of
    // "FanOfTwo" count here, though no index refers to them.
    EXPECT_EQ(static_cast<size_t>(c.vertexCount), g.m_primitives[0].vertices.size());
    EXPECT_EQ(c.expected, g.m_primitives[0].indices);
    EXPECT_FALSE(CErrorLog::HasReported());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GraphicsPrimitiveOrderTest,
    testing::Values(CStripCase { "Strip", CGraphics::kStrip, false, 2, 4, { 1, 0, 2, 1, 2, 3 } },
                    CStripCase { "StripFlipped", CGraphics::kStrip, true, 2, 4, { 1, 2, 0, 1, 3, 2 } },
                    CStripCase { "StripOfThree", CGraphics::kStrip, false, 3, 6,
                                 { 1, 0, 3, 1, 3, 4, 2, 1, 4, 2, 4, 5 } },
                    CStripCase { "StripOfOne", CGraphics::kStrip, false, 1, 4, {} },
                    CStripCase { "Triangles", CGraphics::kTriangles, false, 0, 7, { 0, 1, 2, 3, 4, 5 } },
                    CStripCase { "TrianglesFlipped", CGraphics::kTriangles, true, 0, 3, { 0, 2, 1 } },
                    CStripCase { "FanOfTwo", CGraphics::kFan, false, 0, 2, {} },
                    CStripCase { "Fan", CGraphics::kFan, false, 0, 5, { 0, 1, 2, 0, 2, 3, 0, 3, 4 } },
                    // A longer ring than the kind needs, left from an earlier strip, changes nothing.
                    CStripCase { "TrianglesAfterLongRing", CGraphics::kTriangles, false, 9, 6, { 0, 1, 2, 3, 4, 5 } }),
    [](const testing::TestParamInfo<CStripCase>& info) { return info.param.name; });

// The length 0 is too short for the three corners a triangle has to remember. The second triangle
// shows that the corners start afresh after the first: its indices are 3 4 5, with nothing carried
// over.
TEST(GraphicsPrimitiveTest, RingOfNoLengthStillHoldsATriangle)
{
    CRecordingGraphics g;
    g.BeginPrimitive(CGraphics::kTriangles, false, 0);
    AddVertices(g, { { 0, 0, 0 }, { 1, 0, 0 }, { 0, 1, 0 }, { 5, 5, 0 }, { 6, 5, 0 }, { 5, 6, 0 } });
    g.EndPrimitive();
    EXPECT_EQ((Indices { 0, 1, 2, 3, 4, 5 }), g.m_primitives[0].indices);
    EXPECT_FALSE(CErrorLog::HasReported());
}

// A row length of 0 leaves no earlier row to join to. The failed check stops the triangles but not
// the vertices, so four are stored and the index list stays empty.
TEST(GraphicsPrimitiveTest, StripWithoutRowsFailsACheckAndMakesNoTriangles)
{
    CExpectedCheck expected("GraphicsPrimitives");
    CRecordingGraphics g;
    g.BeginPrimitive(CGraphics::kStrip, false, 0);
    AddVertices(g, { { 0, 0, 0 }, { 1, 0, 0 }, { 0, 1, 0 }, { 1, 1, 0 } });
    g.EndPrimitive();
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_EQ(4u, g.m_primitives[0].vertices.size());
    EXPECT_TRUE(g.m_primitives[0].indices.empty());
}

// Corners whose bit patterns put them in different cache slots (whole numbers, whose low
// mantissa bits are all 0, would share one).
constexpr CVector3 kA { 0.1f, 0.7f, 0 };
constexpr CVector3 kB { 1.3f, 0.2f, 0 };
constexpr CVector3 kC { 0.3f, 1.9f, 0 };
constexpr CVector3 kD { 1.7f, 1.1f, 0 };

// The first triangle comes out as 0 1 0 and is dropped because two corners have the same index;
// the second reuses 0 and 1 and adds 2. Six vertices go in and three are kept.
TEST(GraphicsPrimitiveTest, TrianglesWithCoincidentCornersAreDropped)
{
    // A precondition for the counts below: if kB shared the slot of kA, it would push kA out, and
    // the next kA would become a new vertex.
    ASSERT_EQ(4u, std::set<uint32_t>({ Slot(kA), Slot(kB), Slot(kC), Slot(kD) }).size());
    CRecordingGraphics g;
    g.BeginPrimitive(CGraphics::kTriangles, false, 0);
    AddVertices(g, { kA, kB, kA, kA, kB, kC });
    g.EndPrimitive();
    EXPECT_EQ(3u, g.m_primitives[0].vertices.size());
    EXPECT_EQ((Indices { 0, 1, 2 }), g.m_primitives[0].indices);
}

TEST(GraphicsPrimitiveTest, VerticesAreTransformedAndShareIndicesAcrossPrimitives)
{
    CRecordingGraphics g;
    // Keeps vertices and indices past EndPrimitive, so that the second primitive can find kB and
    // kC from the first. It gets 1 and 2 for them and only kD is new, as 3.
    g.m_clearBatchAtEnd = false;
    g.GetTransform().SetTranslation(10, 20, 30);
    g.SetTextureCoords(0.5f, 0.25f);
    g.BeginPrimitive(CGraphics::kTriangles, false, 0);
    AddVertices(g, { kA, kB, kC });
    g.EndPrimitive();
    g.BeginPrimitive(CGraphics::kTriangles, false, 0);
    AddVertices(g, { kB, kD, kC });
    g.EndPrimitive();

    ASSERT_EQ(4u, g.GetVertices().size());
    // The cache sees the points after the translation, which changes their low bits. Distinct
    // slots for kA to kD before the transform say nothing about these, so the stored positions are
    // checked again.
    std::set<uint32_t> slots;
    for (const CVertex& v : g.GetVertices())
        slots.insert(Slot({ v.x, v.y, v.z }));
    ASSERT_EQ(4u, slots.size());
    EXPECT_EQ((Indices { 0, 1, 2, 1, 3, 2 }), g.m_primitives[1].indices);
    EXPECT_EQ((CVertex { 10 + kD.x, 20 + kD.y, 30, 0xFF000000, 0.5f, 0.25f }), g.GetVertices()[3]);
    g.ClearBatch();
    EXPECT_TRUE(g.GetVertices().empty());
    EXPECT_TRUE(g.GetIndices().empty());
}

// The position stays the same, so all five vertices meet in one slot and a merge has to compare
// the remaining fields as well. Colour, first and second texture coordinate change in turn; the
// fifth vertex equals the fourth and merges, leaving four.
TEST(GraphicsPrimitiveTest, VerticesDifferingInAnyFieldStayApart)
{
    CRecordingGraphics g;
    g.m_clearBatchAtEnd = false;
    g.BeginPrimitive(CGraphics::kTriangles, false, 0);
    g.AddVertex(0, 0, 0);
    g.SetColor(0xFF0000FF);
    g.AddVertex(0, 0, 0);
    g.SetTextureCoords(1, 0);
    g.AddVertex(0, 0, 0);
    g.SetTextureCoords(1, 1);
    g.AddVertex(0, 0, 0);
    g.AddVertex(0, 0, 0);
    g.EndPrimitive();
    EXPECT_EQ(4u, g.GetVertices().size());
}

TEST(GraphicsPrimitiveTest, VertexCacheKeepsOneVertexPerSlot)
{
    // The slot follows the low bits of y's bit pattern: a second vertex in the first one's
    // slot, and one in another slot.
    const float y = std::bit_cast<float>(std::bit_cast<uint32_t>(2.0f) + 1024);
    // Adding 1024 to the bits leaves the low ten as they were, hence the same slot. Adding 1
    // changes them, and since the multiplier is odd the slot must change too.
    const float other = std::bit_cast<float>(std::bit_cast<uint32_t>(2.0f) + 1);
    ASSERT_EQ(Slot({ 1, 2, 3 }), Slot({ 1, y, 3 }));
    ASSERT_NE(Slot({ 1, 2, 3 }), Slot({ 1, other, 3 }));

    CRecordingGraphics g;
    g.BeginPrimitive(CGraphics::kTriangles, false, 0);
    AddVertices(g, { { 1, 2, 3 }, { 1, other, 3 }, { 1, 2, 3 } });
    g.EndPrimitive();
    EXPECT_EQ(2u, g.m_primitives[0].vertices.size());

    g.BeginPrimitive(CGraphics::kTriangles, false, 0);
    AddVertices(g, { { 1, 2, 3 }, { 1, y, 3 }, { 1, 2, 3 } });
    g.EndPrimitive();
    // The colliding vertex took the slot: the first one comes again as a new vertex.
    EXPECT_EQ(3u, g.m_primitives[1].vertices.size());
    EXPECT_EQ((Indices { 0, 1, 2 }), g.m_primitives[1].indices);
}

// Inputs of the lighting sum and its results. The intensity counts in ten-thousandths and fits
// 6000 + 4000 * (light . normal), times the shade: a light of 0.25 along the normal gives 7000,
// and one at a right angle 6000. The length of the light therefore matters, and a zero light means
// full intensity whatever the shade.
struct CLightCase {
    const char* name;
    CVector3 light;
    CVector3 normal;
    float shade;
    int32_t intensity;
    CColor lit;
};

void PrintTo(const CLightCase& c, std::ostream* out) { *out << c.name; }

class GraphicsLightingTest : public testing::TestWithParam<CLightCase> {};

TEST_P(GraphicsLightingTest, ScalesTheColourByTheIntensity)
{
    const CLightCase& c = GetParam();
    CRecordingGraphics g;
    g.ResetDrawingState(c.light);
    g.SetNormal(c.normal, false);
    g.SetShade(c.shade);
    // The alpha byte passes unchanged and the other channels are scaled and cut to whole numbers.
    // At 7000, 0xFF (255) gives 178.5, stored as 178 or 0xB2, and 0x40 (64) gives 44.8, stored as
    // 44 or 0x2C.
    g.SetColor(0x80FF8040);
    EXPECT_EQ(c.intensity, g.GetState().m_intensity);
    EXPECT_EQ(c.lit, g.GetState().m_litColor);
    EXPECT_FALSE(CErrorLog::HasReported());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GraphicsLightingTest,
    testing::Values(CLightCase { "Facing", { 0, 0, 1 }, { 0, 0, 1 }, 1, 10000, 0x80FF8040 },
                    CLightCase { "Intensity7000", { 0, 0, 0.25f }, { 0, 0, 1 }, 1, 7000, 0x80B2592C },
                    CLightCase { "Shaded", { 0, 0, 1 }, { 0, 0, 1 }, 0.7f, 7000, 0x80B2592C },
                    CLightCase { "Edge", { 1, 0, 0 }, { 0, 0, 5 }, 1, 6000, 0x80994C26 },
                    CLightCase { "TurnedAway", { 0, 0, 1 }, { 0, 0, -1 }, 1, 2000, 0x8033190C },
                    CLightCase { "NoLight", { 0, 0, 0 }, { 0, 0, -1 }, 0.5f, 10000, 0x80FF8040 }),
    [](const testing::TestParamInfo<CLightCase>& info) { return info.param.name; });

// Without ResetDrawingState and a light, lighting is off and both setters leave the state alone:
// the normal stays (0, 0, 1) and the shade 1. Tests that read a normal back therefore set a light
// first.
TEST(GraphicsPrimitiveTest, NormalAndShadeChangeNothingWithoutLight)
{
    CRecordingGraphics g;
    g.SetNormal({ 1, 0, 0 }, true);
    g.SetShade(0.5f);
    EXPECT_EQ(0, g.GetState().m_normal.x);
    EXPECT_EQ(1, g.GetState().m_normal.z);
    EXPECT_EQ(1, g.GetState().m_shade);
    EXPECT_EQ(10000, g.GetState().m_intensity);
    EXPECT_FALSE(g.GetState().m_lighting);
}

TEST(GraphicsPrimitiveTest, NormalIsTurnedByTheTransformAndNormalised)
{
    CRecordingGraphics g;
    g.ResetDrawingState({ 0, 1, 0 });
    g.GetTransform().RotateZ(90);
    g.GetTransform().Scale(3);
    // The quarter turn takes x to y, and the length 2 grows to 6 under the scale. Left at that
    // length, the normal would give 6000 + 4000 * 6 = 30000 instead of 10000.
    g.SetNormal({ 2, 0, 0 }, false);
    EXPECT_NEAR(0, g.GetState().m_normal.x, 1e-6f);
    EXPECT_NEAR(1, g.GetState().m_normal.y, 1e-6f);
    EXPECT_EQ(10000, g.GetState().m_intensity);
}

// The check reports the value but does not clamp it: 10000 * 1.5 = 15000 reaches the state.
TEST(GraphicsPrimitiveTest, ShadeOutOfRangeFailsACheckAndIsUsed)
{
    CExpectedCheck expected("Graphics");
    CRecordingGraphics g;
    g.ResetDrawingState({ 0, 0, 1 });
    g.SetShade(1.5f);
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_EQ(15000, g.GetState().m_intensity);
}

// A light of length 2 gives 6000 + 4000 * 2 = 14000. Red would become 357 and spill into the alpha
// byte, so it stops at 0xFF; green goes from 128 to 179 (0xB3) and blue from 64 to 89 (0x59).
TEST(GraphicsPrimitiveTest, BrighterThanFullKeepsChannelsInTheirBytes)
{
    CRecordingGraphics g;
    g.ResetDrawingState({ 0, 0, 2 });
    g.SetColor(0x80FF8040);
    EXPECT_EQ(14000, g.GetState().m_intensity);
    EXPECT_EQ(0x80FFB359u, g.GetState().m_litColor);
}

// Ten vertices are added, the centre and nine rim points, because the ninth closes the circle. It
// must equal the first rim point bit for bit to merge, which leaves nine vertices for eight
// triangles. The start and count of 0 here mean the whole circle.
TEST(GraphicsPrimitiveTest, FullDiskReusesItsFirstRimVertex)
{
    CRecordingGraphics g;
    g.DrawDisk(8, false, 0, 0, 10, 2);
    EXPECT_EQ(10, g.m_addedVertices);
    ASSERT_EQ(1u, g.m_primitives.size());
    EXPECT_EQ(9u, g.m_primitives[0].vertices.size());
    EXPECT_EQ(24u, g.m_primitives[0].indices.size());
    EXPECT_EQ((CVertex { 0, 0, 2 }), g.m_primitives[0].vertices[0]);
    EXPECT_EQ((CVertex { 10, 0, 2 }), g.m_primitives[0].vertices[1]);
    // The last triangle closes the fan on the first rim vertex.
    const Indices& indices = g.m_primitives[0].indices;
    EXPECT_EQ((Indices { 0, 8, 1 }), Indices(indices.end() - 3, indices.end()));
}

TEST(GraphicsPrimitiveTest, DiskFacingDownIsFlippedAndLitFromBelow)
{
    CRecordingGraphics g;
    g.ResetDrawingState({ 0, 0, 1 });
    // The disk sets its own normal and leaves it in the state afterwards, so a caller who goes on
    // drawing has to set it again. Facing away from the light gives 6000 - 4000 = 2000.
    g.DrawDisk(4, true, 0, 0, 1, 0);
    EXPECT_EQ(-1, g.GetState().m_normal.z);
    EXPECT_EQ(2000, g.GetState().m_intensity);
    EXPECT_EQ((Indices { 0, 2, 1, 0, 3, 2, 0, 4, 3, 0, 1, 4 }), g.m_primitives[0].indices);
}

// Starts at segment 2 of 8, which is 90 degrees, and draws three segments: one centre, four rim
// points, three triangles. The first rim point lies on the y axis, apart from rounding in the sine
// and cosine.
TEST(GraphicsPrimitiveTest, PartialDiskDrawsItsSegments)
{
    CRecordingGraphics g;
    g.DrawDisk(8, false, 2, 3, 10, 0);
    EXPECT_EQ(5, g.m_addedVertices);
    EXPECT_EQ(9u, g.m_primitives[0].indices.size());
    EXPECT_NEAR(0, g.m_primitives[0].vertices[1].x, 1e-5f);
    EXPECT_NEAR(10, g.m_primitives[0].vertices[1].y, 1e-5f);
}

TEST(GraphicsPrimitiveTest, SolidsWithoutSegmentsFailACheckAndDrawNothing)
{
    CExpectedCheck expected("GraphicsSolids");
    CRecordingGraphics g;
    g.DrawDisk(0, false, 0, 0, 1, 0);
    g.DrawAnnulus(0, false, 0, 0, 1, 2, 0);
    g.DrawCylinder(0, true, true, false, 0, 0, 1, 0, 1);
    g.DrawSphere(0, 0, 0, 0, 0, false, 1);
    g.DrawTorus(0, 8, 0, 0, 1, 2);
    EXPECT_TRUE(CErrorLog::HasReported());
    // The error flag answers for the five calls together; the count of 0 is what shows that none
    // of them added a vertex.
    EXPECT_EQ(0, g.m_addedVertices);
}

TEST(GraphicsPrimitiveTest, AnnulusIsAStripBetweenItsRadii)
{
    CRecordingGraphics g;
    g.DrawAnnulus(4, false, 0, 0, 1.3f, 2.7f, 0);
    // The closing column merges only if both points of the first column are still in the cache.
    // Whole-number radii would put these two in one slot, hence 2.7 and 1.3.
    ASSERT_NE(Slot({ 2.7f, 0, 0 }), Slot({ 1.3f, 0, 0 }));
    EXPECT_EQ(10, g.m_addedVertices);
    // The last column repeats the first.
    EXPECT_EQ(8u, g.m_primitives[0].vertices.size());
    EXPECT_EQ(24u, g.m_primitives[0].indices.size());
    EXPECT_EQ((CVertex { 2.7f, 0, 0 }), g.m_primitives[0].vertices[0]);
    EXPECT_EQ((CVertex { 1.3f, 0, 0 }), g.m_primitives[0].vertices[1]);

    CRecordingGraphics disk;
    disk.DrawAnnulus(4, false, 0, 0, 0, 2, 0);
    // An inner radius of 0 gives the vertices of a disk, a centre and five rim points, rather than
    // five columns of two.
    EXPECT_EQ(6, disk.m_addedVertices);
}

TEST(GraphicsPrimitiveTest, CylinderDrawsItsSideAndTheDisksAsked)
{
    CRecordingGraphics g;
    g.ResetDrawingState({ 1, 0, 0 });
    g.DrawCylinder(8, true, false, true, 0, 0, 5.3f, 0, 10.3f);
    ASSERT_NE(Slot({ 5.3f, 0, 0 }), Slot({ 5.3f, 0, 10.3f }));
    // The side comes first and the disk after it. Nine columns of two vertices make the side, and
    // the last merges with the first, which leaves 16 vertices and eight quads of six indices.
    ASSERT_EQ(2u, g.m_primitives.size());
    EXPECT_EQ(16u, g.m_primitives[0].vertices.size());
    EXPECT_EQ(48u, g.m_primitives[0].indices.size());
    EXPECT_EQ((CVertex { 5.3f, 0, 10.3f }), g.m_primitives[0].vertices[1]);
    // The bottom disk faces down.
    EXPECT_EQ(-1, g.m_primitives[1].state.m_normal.z);
    EXPECT_EQ(0, g.m_primitives[1].vertices[0].z);
}

TEST(GraphicsPrimitiveTest, SphereVerticesLieOnItsRadius)
{
    CRecordingGraphics g;
    g.DrawSphere(8, 0, 0, 0, 0, false, 3);
    // Five rows from pole to pole with nine points each, the ninth closing the circle. This counts
    // calls; the stored vertices may be fewer where points coincide.
    EXPECT_EQ(5 * 9, g.m_addedVertices);
    for (const CVertex& v : g.m_primitives[0].vertices)
        EXPECT_NEAR(3, std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), 1e-5f);
    EXPECT_FALSE(g.m_primitives[0].indices.empty());
}

TEST(GraphicsPrimitiveTest, TorusRowsRunRoundTheTube)
{
    CRecordingGraphics g;
    g.DrawTorus(4, 8, 0, 2, 1, 5);
    // Two of the eight ring segments are drawn, so there are three rows, each with five points
    // round the tube of four sides. The first point is the outermost, at 5 + 1 = 6, and the next
    // is a quarter turn on, at the top of the tube.
    EXPECT_EQ(3 * 5, g.m_addedVertices);
    EXPECT_EQ((CVertex { 6, 0, 0 }), g.m_primitives[0].vertices[0]);
    EXPECT_NEAR(1, g.m_primitives[0].vertices[1].z, 1e-6f);
    EXPECT_NEAR(5, g.m_primitives[0].vertices[1].x, 1e-6f);
    EXPECT_EQ(2u * 4 * 2 * 3, g.m_primitives[0].indices.size());
}

// A box as low and high bounds for x, y and z, and the normals of the faces expected, in drawing
// order. In the mask, 1 leaves out the face towards -x, 8 the one towards +y and 16 the bottom.
// Faces without area are left out too: a box flat in z keeps its two z faces, and a line has none.
struct CBoxCase {
    const char* name;
    CBox box;
    uint32_t skipMask;
    std::vector<CVector3> normals;
};

void PrintTo(const CBoxCase& c, std::ostream* out) { *out << c.name; }

class GraphicsBoxTest : public testing::TestWithParam<CBoxCase> {};

TEST_P(GraphicsBoxTest, DrawsTheFacesNotSkipped)
{
    const CBoxCase& c = GetParam();
    CRecordingGraphics g;
    // Lighting has to be on, or the normals set by DrawBox would not reach the recorded state and
    // each face would show (0, 0, 1).
    g.ResetDrawingState({ 0, 0, 1 });
    g.DrawBox(c.box, c.skipMask);
    ASSERT_EQ(c.normals.size(), g.m_primitives.size());
    for (size_t i = 0; i < c.normals.size(); ++i) {
        const CVector3& n = g.m_primitives[i].state.m_normal;
        EXPECT_TRUE(n.x == c.normals[i].x && n.y == c.normals[i].y && n.z == c.normals[i].z) << i;
        EXPECT_EQ(4u, g.m_primitives[i].vertices.size());
        EXPECT_EQ(6u, g.m_primitives[i].indices.size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GraphicsBoxTest,
    testing::Values(
        CBoxCase { "Whole", { 0, 1, 0, 2, 0, 3 }, 0,
                   { { -1, 0, 0 }, { 1, 0, 0 }, { 0, -1, 0 }, { 0, 1, 0 }, { 0, 0, -1 }, { 0, 0, 1 } } },
        CBoxCase { "NoBottomNoMinusX", { 0, 1, 0, 2, 0, 3 }, 1 | 16,
                   { { 1, 0, 0 }, { 0, -1, 0 }, { 0, 1, 0 }, { 0, 0, 1 } } },
        CBoxCase { "Flat", { 0, 1, 0, 2, 5, 5 }, 0, { { 0, 0, -1 }, { 0, 0, 1 } } },
        CBoxCase { "FlatInY", { 0, 1, 2, 2, 0, 3 }, 8, { { 0, -1, 0 } } },
        CBoxCase { "Line", { 0, 1, 2, 2, 3, 3 }, 0, {} }),
    [](const testing::TestParamInfo<CBoxCase>& info) { return info.param.name; });

TEST(GraphicsPrimitiveTest, BoxFacesWindOutwards)
{
    CRecordingGraphics g;
    g.DrawBox({ 0, 1, 0, 2, 0, 3 }, 0);
    // Each face's first triangle turns counter-clockwise seen from outside, along its normal.
    const CVector3 normals[6] = { { -1, 0, 0 }, { 1, 0, 0 }, { 0, -1, 0 }, { 0, 1, 0 }, { 0, 0, -1 }, { 0, 0, 1 } };
    for (size_t i = 0; i < 6; ++i) {
        const auto& p = g.m_primitives[i];
        const CVertex& a = p.vertices[p.indices[0]];
        const CVertex& b = p.vertices[p.indices[1]];
        const CVertex& c = p.vertices[p.indices[2]];
        const CVector3 u { b.x - a.x, b.y - a.y, b.z - a.z };
        const CVector3 v { c.x - a.x, c.y - a.y, c.z - a.z };
        // The cross product of two edges points towards the side from which the corners run
        // counter-clockwise. A positive dot product with the outward normal means the face is seen
        // from outside; the size of the value does not matter.
        const CVector3 cross { u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x };
        EXPECT_GT(cross.x * normals[i].x + cross.y * normals[i].y + cross.z * normals[i].z, 0) << i;
    }
}

TEST(GraphicsPrimitiveTest, ImageIsATexturedQuadAtTheFillDepth)
{
    CRecordingGraphics g;
    g.SetFillZ(0.25f);
    g.SetColor(0xFF123456);
    // The rectangle counts y downwards, so its 2 and 22 become -2 and -22. The vertices are white
    // whatever colour is set, and the colour in force before has to be back afterwards.
    g.DrawImage(nullptr, { 1, 2, 11, 22 });
    ASSERT_EQ(1u, g.m_primitives.size());
    const std::vector<CVertex>& v = g.m_primitives[0].vertices;
    ASSERT_EQ(4u, v.size());
    EXPECT_EQ((CVertex { 1, -2, 0.25f, 0xFFFFFFFF, 0, 0 }), v[0]);
    EXPECT_EQ((CVertex { 11, -2, 0.25f, 0xFFFFFFFF, 1, 0 }), v[1]);
    EXPECT_EQ((CVertex { 1, -22, 0.25f, 0xFFFFFFFF, 0, 1 }), v[2]);
    EXPECT_EQ((CVertex { 11, -22, 0.25f, 0xFFFFFFFF, 1, 1 }), v[3]);
    EXPECT_EQ((Indices { 1, 0, 2, 1, 2, 3 }), g.m_primitives[0].indices);
    EXPECT_EQ(0xFF123456u, g.GetState().m_color);
    EXPECT_EQ(0xFF123456u, g.GetState().m_litColor);
}

TEST(GraphicsPrimitiveTest, ImageRestoresTheNormalAsItWas)
{
    CRecordingGraphics g;
    g.ResetDrawingState({ 0, 1, 0 });
    // With this turn a second transform on restoring would show: the normal goes from z to the y
    // axis once, and would end up along -z if turned again. Without a rotation the two could not
    // be told apart.
    g.GetTransform().RotateX(90);
    g.SetNormal({ 0, 0, 1 }, false);
    g.SetColor(0xFF808080);
    const CDrawingState before = g.GetState();
    g.DrawImage(nullptr, { 0, 0, 1, 1 });
    // The saved normal is already in drawing coordinates: not turned a second time.
    EXPECT_EQ(before.m_normal.x, g.GetState().m_normal.x);
    EXPECT_EQ(before.m_normal.y, g.GetState().m_normal.y);
    EXPECT_EQ(before.m_normal.z, g.GetState().m_normal.z);
    EXPECT_EQ(before.m_intensity, g.GetState().m_intensity);
    EXPECT_EQ(before.m_litColor, g.GetState().m_litColor);
}

// ResetDrawingState touches the current state and not the saved one. Line width, transform and
// lighting therefore all return with PopState, including the lighting that the reset had switched
// on.
TEST(GraphicsPrimitiveTest, StateStackRestoresAndResetKeepsTheLight)
{
    CRecordingGraphics g;
    g.SetLineWidth(30);
    g.GetTransform().SetTranslation(1, 2, 3);
    g.PushState();
    g.ResetDrawingState({ 0, 0, 1 });
    EXPECT_EQ(1, g.GetState().m_lineWidth);
    EXPECT_TRUE(g.GetState().m_transform == CTransform());
    EXPECT_TRUE(g.GetState().m_lighting);
    g.PopState();
    EXPECT_EQ(30, g.GetState().m_lineWidth);
    EXPECT_EQ(3, g.GetState().m_transform.GetTranslation().z);
    EXPECT_FALSE(g.GetState().m_lighting);
    EXPECT_FALSE(CErrorLog::HasReported());
}

// With nothing saved, PopState reports a failed check and keeps the current state, here the line
// width of 30, instead of going back to defaults.
TEST(GraphicsPrimitiveTest, PopWithoutPushFailsACheck)
{
    CExpectedCheck expected("Graphics");
    CRecordingGraphics g;
    g.SetLineWidth(30);
    g.PopState();
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_EQ(30, g.GetState().m_lineWidth);
}

}
