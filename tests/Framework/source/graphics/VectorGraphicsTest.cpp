#include "VectorGraphics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One painted path as a path back end receives it.
struct CPaintedPath {
    bool stroke { false };
    bool fill { false };
    CColor fillColor { 0 };
    BrushType brush { kSolidBrush };
    std::vector<CPoint> points;
    bool closed { false };
};

class CPathRecorder : public CVectorGraphics {
public:
    void DrawText(const std::wstring&, CPoint) override {}
    void Subshape(const CSubshape*, SubshapeTransform, int) override {}

    std::vector<CPaintedPath> m_paths;

protected:
    void BeginPathImpl(bool stroke, bool fill) override
    {
        m_paths.push_back({ stroke, fill, GetState().m_fillColor, GetState().m_brushType, {}, false });
    }
    void MoveToImpl(CPoint p) override { m_paths.back().points.push_back(p); }
    void LineToImpl(CPoint p) override { m_paths.back().points.push_back(p); }
    void ClosePathImpl() override { m_paths.back().closed = true; }
};

constexpr CColor kRed = 0xFF0000FF;
constexpr CColor kGreen = 0xFF00FF00;
constexpr CColor kBlue = 0xFFFF0000;
constexpr CColor kWhite = 0xFFFFFFFF;

struct CPrimitiveCase {
    const char* name;
    int kind;
    bool flip;
    int n;
    // The fill colour of each triangle drawn.
    std::vector<CColor> colors;
};

void PrintTo(const CPrimitiveCase& c, std::ostream* out)
{
    *out << c.name;
}

class VectorGraphicsPrimitiveTest : public testing::TestWithParam<CPrimitiveCase> {};

// Four vertices in four colours: each triangle takes the colour of its own first index, which
// the primitive kind decides.
TEST_P(VectorGraphicsPrimitiveTest, EachTriangleFillsInItsFirstVertexColour)
{
    const CPrimitiveCase& c = GetParam();
    CPathRecorder g;
    g.BeginPrimitive(c.kind, c.flip, c.n);
    const CColor colors[] = { kRed, kGreen, kBlue, kWhite };
    const float xs[] = { 0, 0, 10, 10 };
    const float ys[] = { 0, 10, 0, 10 };
    for (int i = 0; i < 4; ++i) {
        g.SetColor(colors[i]);
        g.AddVertex(xs[i], ys[i], 0);
    }
    g.EndPrimitive();

    ASSERT_EQ(g.m_paths.size(), c.colors.size());
    for (size_t i = 0; i < c.colors.size(); ++i) {
        EXPECT_EQ(g.m_paths[i].fillColor, c.colors[i]) << "triangle " << i;
        EXPECT_TRUE(g.m_paths[i].fill && !g.m_paths[i].stroke);
        EXPECT_TRUE(g.m_paths[i].closed);
        EXPECT_EQ(g.m_paths[i].points.size(), 3u);
    }
    EXPECT_TRUE(g.GetVertices().empty());
    EXPECT_TRUE(g.GetIndices().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, VectorGraphicsPrimitiveTest,
                         testing::Values(
                             // (a, b, c): only one whole triangle in four vertices.
                             CPrimitiveCase { "Triangles", CGraphics::kTriangles, false, 0, { kRed } },
                             // (a, b, c), (a, c, d).
                             CPrimitiveCase { "Fan", CGraphics::kFan, false, 0, { kRed, kRed } },
                             // (b, a, c), (b, c, d); flipped (b, c, a), (b, d, c).
                             CPrimitiveCase { "Strip", CGraphics::kStrip, false, 2, { kGreen, kGreen } },
                             CPrimitiveCase { "FlippedStrip", CGraphics::kStrip, true, 2, { kGreen, kGreen } }),
                         [](const testing::TestParamInfo<CPrimitiveCase>& info) { return info.param.name; });

// The vertices were transformed on entry: the paths take them as they are, 3D y up becoming
// map y down, and the caller's brush, fill colour and transform come back afterwards.
TEST(VectorGraphicsTest, TrianglesArePathsOfTheTransformedVerticesAndTheStateReturns)
{
    CPathRecorder g;
    g.GetTransform().SetTranslation(100, 200, 0);
    g.SetBrushType(kHatchBrush);
    g.SetFillColor(kBlue);
    g.BeginPrimitive(CGraphics::kTriangles, false, 0);
    g.SetColor(kRed);
    g.AddVertex(0, 0, 5);
    g.AddVertex(10, 0, 5);
    g.AddVertex(0, 10, 5);
    g.EndPrimitive();

    ASSERT_EQ(g.m_paths.size(), 1u);
    const CPaintedPath& path = g.m_paths[0];
    EXPECT_EQ(path.brush, kSolidBrush);
    ASSERT_EQ(path.points.size(), 3u);
    const CPoint expected[] = { { 100, -200 }, { 110, -200 }, { 100, -210 } };
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(path.points[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(path.points[i].y, expected[i].y) << i;
    }

    EXPECT_EQ(g.GetState().m_brushType, kHatchBrush);
    EXPECT_EQ(g.GetState().m_fillColor, kBlue);
    EXPECT_FLOAT_EQ(g.GetTransform().GetTranslation().x, 100);
    EXPECT_FLOAT_EQ(g.GetTransform().GetTranslation().y, 200);
}

// The lit colour, not the given one, is what is painted.
TEST(VectorGraphicsTest, ATriangleTakesTheLitColour)
{
    CPathRecorder g;
    g.ResetDrawingState({ 0, 0, 1 });
    g.BeginPrimitive(CGraphics::kTriangles, false, 0);
    g.SetNormal({ 1, 0, 0 }, true);
    g.SetColor(0xFFFFFFFF);
    g.AddVertex(0, 0, 0);
    g.AddVertex(1, 0, 0);
    g.AddVertex(0, 1, 0);
    g.EndPrimitive();

    // A face across the light keeps 0.6 of its brightness.
    ASSERT_EQ(g.m_paths.size(), 1u);
    EXPECT_EQ(g.m_paths[0].fillColor, MakeColor(153, 153, 153, 255));
}

}
