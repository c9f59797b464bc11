/*
 * Tests finding what lies under one pixel of a scene. Each test draws shapes through lambdas, puts
 * them in the scene's layers, picks a pixel through an orthographic camera and checks the kind,
 * colour, tag and point of the hit. Layers are tried from the last entry down, and a hit ends the
 * search. Within a layer, depth decides in 3D and drawing order in 2D. Several tests also read a
 * shape's draw count to prove that work was skipped.
 */
#include "PickGraphics.h"

#include "Bitmap.h"
#include "Camera.h"
#include "Font.h"
#include "Scene.h"
#include "TriangleRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

// Alpha is in the top byte, followed by blue, green and red, so red is the lowest byte.
constexpr CColor kBackground = 0xFF123456;
constexpr CColor kRed = 0xFF0000FF;
constexpr CColor kGreen = 0xFF00FF00;
constexpr CColor kBlue = 0xFFFF0000;

// Rectangles are given with y pointing down but land at negative map y: { 10, 10, 20, 20 } covers
// y from -20 to -10. That is why hit points below have a negative y.
void FillRect(CGraphics& g, const CRect& rect, CColor color)
{
    g.SetFillColor(color);
    g.BeginPath(false, true, 1);
    g.AddRect(rect);
    g.EndPath();
}

// A triangle covering the map point (15, 15) at height z, facing up unless flipped.
void DrawTriangleAt(CGraphics& g, float z, CColor color, bool flip = false)
{
    g.SetColor(color);
    g.BeginPrimitive(CGraphics::kTriangles, flip, 3);
    // Seen from above, the corners run counterclockwise, which makes the unflipped triangle face
    // up. The centre of pixel (15, 15) is (15.5, -15.5), and 15.5 + 15.5 = 31 is below 40, so it
    // lies inside the slanted edge.
    g.AddVertex(0, 0, z);
    g.AddVertex(0, -40, z);
    g.AddVertex(40, 0, z);
    g.EndPrimitive();
}

// An orthographic 100 x 100 view: the map point (x, y) is the pixel (x, y).
class PickGraphicsTest : public ::testing::Test {
protected:
    PickGraphicsTest()
    {
        m_scene.m_background = kBackground;
        m_camera.SetOrthographic(true);
        m_camera.SetDepthRange(-1000, 1000);
        m_camera.SetView({ 100, 100 }, {}, {});
    }

    // Makes a new pick from the scene as it stands, so layers and transforms must be set before
    // the call. The scene holds plain pointers to the shapes, which therefore have to outlive the
    // pick.
    CPickGraphics Pick(CPoint pixel) { return CPickGraphics(m_scene, m_camera, pixel, 0.6f); }

    CScene m_scene { true, 2 };
    CCamera m_camera;
};

TEST_F(PickGraphicsTest, EmptySpaceKeepsTheBackground)
{
    const CDrawnShape layer([](CGraphics& g) { FillRect(g, { 10, 10, 20, 20 }, kRed); });
    m_scene.m_layers[0] = &layer;

    const CPickGraphics pick = Pick({ 50, 60 });
    EXPECT_EQ(pick.GetHitKind(), CPickGraphics::kNoHit);
    EXPECT_EQ(pick.GetHitColor(), kBackground);
    EXPECT_EQ(pick.GetHitTag(), 0u);
    // The pixel's centre at the far end of the depth range.
    EXPECT_NEAR(pick.GetHitPoint().x, 50.5, 1e-3);
    // Pixel row 60 has its centre at 60.5, and the map's y axis points up, hence the minus sign.
    EXPECT_NEAR(pick.GetHitPoint().y, -60.5, 1e-3);
    EXPECT_NEAR(pick.GetHitPoint().z, -1000, 1e-2);
}

TEST_F(PickGraphicsTest, HitReportsGeometryColourAndPoint)
{
    const CDrawnShape layer([](CGraphics& g) { FillRect(g, { 10, 10, 20, 20 }, kRed); });
    m_scene.m_layers[0] = &layer;

    const CPickGraphics pick = Pick({ 15, 15 });
    EXPECT_EQ(pick.GetHitKind(), CPickGraphics::kGeometryHit);
    EXPECT_EQ(pick.GetHitColor(), kRed);
    // The tolerance of one pixel allows a hit point that is not exactly at the pixel's centre.
    EXPECT_NEAR(pick.GetHitPoint().x, 15.5, 1);
    EXPECT_NEAR(pick.GetHitPoint().y, -15.5, 1);
    EXPECT_EQ(pick.GetHitPoint().z, 0);
}

TEST_F(PickGraphicsTest, HitPointIsInSceneCoordinates)
{
    // The camera stands 100 units along x in the scene.
    m_scene.m_viewTransform.SetTranslation(100, 0, 0);
    // With the camera moved by 100, pixel 15 looks at scene x 115.5, which is inside 110 to 120. A
    // hit point left in view coordinates would come out near 15.5 and fail the check.
    const CDrawnShape layer([](CGraphics& g) { FillRect(g, { 110, 10, 120, 20 }, kRed); });
    m_scene.m_layers[0] = &layer;

    const CPickGraphics pick = Pick({ 15, 15 });
    EXPECT_EQ(pick.GetHitKind(), CPickGraphics::kGeometryHit);
    EXPECT_NEAR(pick.GetHitPoint().x, 115.5, 1);
    EXPECT_NEAR(pick.GetHitPoint().y, -15.5, 1);
}

// Two overlapping triangles, the far one (z 1, green) and the near one (z 5, blue): in 3D the
// nearer wins, in 2D the one drawn last.
struct OverlapCase {
    const char* m_name;
    bool m_3D;
    bool m_nearFirst;
    CColor m_expected;

    // As a friend defined in the class, this is found only through its argument type, which is how
    // GoogleTest looks for it when it prints a failing case.
    friend void PrintTo(const OverlapCase& c, std::ostream* out) { *out << c.m_name; }
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PickOverlapTest : public PickGraphicsTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(PickOverlapTest, ChoosesTheRightTriangle)
{
    const OverlapCase& c = GetParam();
    const CDrawnShape layer([&](CGraphics& g) {
        DrawTriangleAt(g, c.m_nearFirst ? 5 : 1, c.m_nearFirst ? kBlue : kGreen);
        DrawTriangleAt(g, c.m_nearFirst ? 1 : 5, c.m_nearFirst ? kGreen : kBlue);
    });
    m_scene.m_layers[0] = &layer;
    m_scene.m_layer3D[0] = c.m_3D;

    const CPickGraphics pick = Pick({ 15, 15 });
    EXPECT_EQ(pick.GetHitKind(), CPickGraphics::kGeometryHit);
    EXPECT_EQ(pick.GetHitColor(), c.m_expected);
}

// NearFirst2D is the case that separates the two rules: blue at z 5 is nearer, but green is drawn
// after it and wins. When the near triangle comes last, both rules give blue.
INSTANTIATE_TEST_SUITE_P(Layers, PickOverlapTest,
                         ::testing::Values(OverlapCase { "NearFirst3D", true, true, kBlue },
                                           OverlapCase { "NearLast3D", true, false, kBlue },
                                           OverlapCase { "NearFirst2D", false, true, kGreen },
                                           OverlapCase { "NearLast2D", false, false, kBlue }),
                         [](const auto& info) { return std::string(info.param.m_name); });

// As a 3D view culls it, a 3D layer does not hit the near triangle that faces away, and
// finds what the view shows behind it; a 2D layer draws both sides.
TEST_F(PickGraphicsTest, ATriangleFacingAwayIsHitOnlyIn2D)
{
    const CDrawnShape layer([](CGraphics& g) {
        DrawTriangleAt(g, 1, kGreen);
        DrawTriangleAt(g, 5, kBlue, true);
    });
    m_scene.m_layers[0] = &layer;
    // The same drawing is picked twice with only the layer's 3D flag changed, so the different
    // colours are due to culling alone.
    for (const bool is3D : { true, false }) {
        m_scene.m_layer3D[0] = is3D;
        const CPickGraphics pick = Pick({ 15, 15 });
        EXPECT_EQ(pick.GetHitKind(), CPickGraphics::kGeometryHit);
        EXPECT_EQ(pick.GetHitColor(), is3D ? kGreen : kBlue) << is3D;
    }
}

TEST_F(PickGraphicsTest, HitInTheTopLayerLeavesLowerLayersUndrawn)
{
    const CDrawnShape bottom([](CGraphics& g) { FillRect(g, { 0, 0, 50, 50 }, kGreen); });
    const CDrawnShape top([](CGraphics& g) { FillRect(g, { 10, 10, 20, 20 }, kRed); });
    m_scene.m_layers = { &bottom, &top };

    const CPickGraphics pick = Pick({ 15, 15 });
    EXPECT_EQ(pick.GetHitColor(), kRed);
    // Zero means that the lower layer was not even drawn to measure its bounds.
    EXPECT_EQ(bottom.m_drawCount, 0);
}

TEST_F(PickGraphicsTest, MissInTheTopLayerGoesOnDown)
{
    const CDrawnShape bottom([](CGraphics& g) { FillRect(g, { 0, 0, 50, 50 }, kGreen); });
    const CDrawnShape top([](CGraphics& g) { FillRect(g, { 10, 10, 20, 20 }, kRed); });
    m_scene.m_layers = { &bottom, &top };

    // Pixel (40, 40) is outside the top rectangle, which ends at 20, but inside the bottom one,
    // which reaches 50.
    const CPickGraphics pick = Pick({ 40, 40 });
    EXPECT_EQ(pick.GetHitColor(), kGreen);
}

TEST_F(PickGraphicsTest, DrawableOutsideTheRegionIsNotDrawn)
{
    const CDrawnShape far([](CGraphics& g) { FillRect(g, { 60, 60, 70, 70 }, kGreen); });
    // The child stretches the layer's bounds to 70, so they contain pixel 15 and the layer must be
    // drawn, yet its own rectangle stops at 12. The child's bounds start at 60, so it can be
    // skipped once they are known.
    const CDrawnShape layer([&](CGraphics& g) {
        FillRect(g, { 0, 0, 12, 12 }, kRed);
        g.Subshape(&far, kAsDrawn, 0);
    });
    m_scene.m_layers[0] = &layer;

    const int measured = far.m_drawCount;
    const CPickGraphics pick = Pick({ 15, 15 });
    EXPECT_EQ(pick.GetHitKind(), CPickGraphics::kNoHit);
    // Only the measurement drew it.
    EXPECT_EQ(far.m_drawCount, measured + 1);
}

// A drawable with a tag reports it for its hits and those of its untagged children.
struct TagCase {
    const char* m_name;
    CPoint m_pixel;
    uint32_t m_tag;

    friend void PrintTo(const TagCase& c, std::ostream* out) { *out << c.m_name; }
};

class PickTagTest : public PickGraphicsTest, public ::testing::WithParamInterface<TagCase> {};

// The layer draws the child with tag 7, and the child draws the grandchild with 0, which means no
// tag of its own, so 7 stays in force. The layer's own rectangle lies outside any tagged drawable
// and reports 0.
TEST_P(PickTagTest, ReportsTheTagInForce)
{
    const CDrawnShape grandchild([](CGraphics& g) { FillRect(g, { 70, 0, 90, 20 }, kBlue); });
    const CDrawnShape child([&](CGraphics& g) {
        FillRect(g, { 40, 0, 60, 20 }, kGreen);
        g.Subshape(&grandchild, kAsDrawn, 0);
    });
    const CDrawnShape layer([&](CGraphics& g) {
        FillRect(g, { 0, 0, 30, 20 }, kRed);
        g.Subshape(&child, kAsDrawn, 7);
    });
    m_scene.m_layers[0] = &layer;

    const CPickGraphics pick = Pick(GetParam().m_pixel);
    EXPECT_EQ(pick.GetHitKind(), CPickGraphics::kGeometryHit);
    EXPECT_EQ(pick.GetHitTag(), GetParam().m_tag);
}

INSTANTIATE_TEST_SUITE_P(Nesting, PickTagTest,
                         ::testing::Values(TagCase { "Layer", { 10, 10 }, 0 }, TagCase { "Child", { 50, 10 }, 7 },
                                           TagCase { "Grandchild", { 80, 10 }, 7 }),
                         [](const auto& info) { return std::string(info.param.m_name); });

// A marker drawn facing the view keeps its size in pixels however small its surroundings.
struct ModeCase {
    const char* m_name;
    SubshapeTransform m_mode;
    uint32_t m_kind;

    friend void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.m_name; }
};

class PickModeTest : public PickGraphicsTest, public ::testing::WithParamInterface<ModeCase> {};

// Scaled by 0.01, the 10-unit marker covers only 0.1 of a pixel at (40, 40), so pixel (45, 45)
// misses it as drawn. Sized per pixel, it spans 40 to 50 and is hit.
TEST_P(PickModeTest, PicksTheDrawableWhereItsModePlacesIt)
{
    const CDrawnShape marker([](CGraphics& g) { FillRect(g, { 0, 0, 10, 10 }, kRed); });
    const CDrawnShape layer([&](CGraphics& g) {
        CTransform small;
        small.Scale(0.01f);
        small.SetTranslation(40, -40, 0);
        g.SetTransform(small);
        g.Subshape(&marker, GetParam().m_mode, 3);
    });
    m_scene.m_layers[0] = &layer;

    const CPickGraphics pick = Pick({ 45, 45 });
    EXPECT_EQ(pick.GetHitKind(), GetParam().m_kind);
    // A miss must report tag 0 and not the 3 of a marker that was tried without success.
    EXPECT_EQ(pick.GetHitTag(), GetParam().m_kind == CPickGraphics::kNoHit ? 0u : 3u);
}

INSTANTIATE_TEST_SUITE_P(Modes, PickModeTest,
                         ::testing::Values(ModeCase { "AsDrawn", kAsDrawn, CPickGraphics::kNoHit },
                                           ModeCase { "FacingViewPerPixel", kFacingViewPerPixel,
                                                      CPickGraphics::kGeometryHit }),
                         [](const auto& info) { return std::string(info.param.m_name); });

// Text boxes and images are told apart from other geometry.
struct KindCase {
    const char* m_name;
    CPoint m_pixel;
    uint32_t m_kind;
    CColor m_color;

    friend void PrintTo(const KindCase& c, std::ostream* out) { *out << c.m_name; }
};

class PickKindTest : public PickGraphicsTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(PickKindTest, ReportsTheKindOfHit)
{
    // Static, so that the lambda below can use the image without capturing it.
    static const CBitmap image(CSize { 4, 4 });
    const CDrawnShape layer([](CGraphics& g) {
        g.SetFont(CFont(false, 12));
        g.SetTextColor(kBlue);
        // The position is the top left corner of the text box. At size 12 the box is about 13
        // high, so it contains pixel (14, 14) but ends well above the empty pixel (30, 30).
        g.DrawText(L"Pick", { 10, 10 });
        g.DrawImage(&image, { 40, 40, 60, 60 });
        FillRect(g, { 70, 70, 90, 90 }, kRed);
    });
    m_scene.m_layers[0] = &layer;

    const CPickGraphics pick = Pick(GetParam().m_pixel);
    EXPECT_EQ(pick.GetHitKind(), GetParam().m_kind);
    EXPECT_EQ(pick.GetHitColor(), GetParam().m_color);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PickKindTest,
                         ::testing::Values(KindCase { "Text", { 14, 14 }, CPickGraphics::kTextHit, kBlue },
                                           KindCase { "Image", { 50, 50 }, CPickGraphics::kImageHit, 0xFFFFFFFF },
                                           KindCase { "Geometry", { 80, 80 }, CPickGraphics::kGeometryHit, kRed },
                                           KindCase { "Nothing", { 30, 30 }, CPickGraphics::kNoHit, kBackground }),
                         [](const auto& info) { return std::string(info.param.m_name); });

// One strip of 200 triangles is culled and split into parts; no triangle may be lost.
struct MeshPixel {
    CPoint m_pixel;

    friend void PrintTo(const MeshPixel& c, std::ostream* out) { *out << c.m_pixel.x << "," << c.m_pixel.y; }
};

class PickMeshTest : public PickGraphicsTest, public ::testing::WithParamInterface<MeshPixel> {};

TEST_P(PickMeshTest, FindsEveryPartOfALargeRun)
{
    const CDrawnShape layer([](CGraphics& g) {
        g.SetColor(kGreen);
        // Each row has 11 vertices, and 11 rows make 10 x 10 cells of two triangles. At a spacing
        // of 5, the mesh covers pixels 0 to 50 both ways.
        g.BeginPrimitive(CGraphics::kStrip, false, 11);
        for (int row = 0; row <= 10; ++row)
            for (int column = 0; column <= 10; ++column)
                g.AddVertex(5.0f * column, -5.0f * row, 0);
        g.EndPrimitive();
    });
    m_scene.m_layers[0] = &layer;

    const CPoint pixel = GetParam().m_pixel;
    const CPickGraphics pick = Pick(pixel);
    // The mesh ends at 50, so pixel 48 with its centre at 48.5 is still on it, while 52 is past
    // the edge.
    const bool inside = pixel.x < 50 && pixel.y < 50;
    EXPECT_EQ(pick.GetHitKind(), inside ? CPickGraphics::kGeometryHit : CPickGraphics::kNoHit);
    if (inside) {
        // Checking the position as well as the kind catches a hit on a triangle from another part
        // of the mesh.
        EXPECT_NEAR(pick.GetHitPoint().x, pixel.x + 0.5f, 1);
        EXPECT_NEAR(pick.GetHitPoint().y, -(pixel.y + 0.5f), 1);
    }
}

// The first ten pixels are scattered over the whole mesh so that a lost part shows up as a miss;
// the last two lie outside it. No name function is given, so GoogleTest numbers the cases and
// PrintTo supplies the pixel.
INSTANTIATE_TEST_SUITE_P(Points, PickMeshTest,
                         ::testing::Values(MeshPixel { { 1, 1 } }, MeshPixel { { 12, 3 } }, MeshPixel { { 23, 7 } },
                                           MeshPixel { { 33, 18 } }, MeshPixel { { 7, 27 } }, MeshPixel { { 26, 26 } },
                                           MeshPixel { { 44, 31 } }, MeshPixel { { 17, 38 } }, MeshPixel { { 38, 44 } },
                                           MeshPixel { { 48, 48 } }, MeshPixel { { 70, 70 } },
                                           MeshPixel { { 52, 20 } }));

}
