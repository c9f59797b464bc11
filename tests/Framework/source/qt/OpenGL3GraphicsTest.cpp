#include "ExpectedCheck.h"
#include "OpenGL3Graphics.h"

#include "Bitmap.h"
#include "ErrorLog.h"
#include "GlslProgram.h"
#include "OpenGL3Mesh.h"
#include "OpenGL3Texture.h"
#include "QtBitmap.h"
#include "QtGraphicsGraphicsSystem.h"
#include "QtViewHost.h"
#include "Scene.h"
#include "Subshape.h"

#include "DrawnShape.h"
#include "FrameSwapCounter.h"
#include "SampleScene.h"

#include "QtGLView.h"

#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr CColor kRed = 0xFF0000FF;
constexpr CColor kBlue = 0xFFFF0000;
constexpr CColor kWhite = 0xFFFFFFFF;
constexpr CColor kGreen = 0xFF00FF00;

CBitmap RenderWithOpenGL(CScene& scene, CSize size)
{
    CBitmap bitmap(size);
    COpenGL3Graphics::GetShared().RenderToBitmap(&scene, bitmap, size, {});
    return bitmap;
}

// The largest difference of one colour channel between the two pixels.
uint32_t ChannelDifference(CColor a, CColor b)
{
    uint32_t largest = 0;
    for (int shift : { 0, 8, 16 })
        largest = std::max(largest, static_cast<uint32_t>(std::abs(static_cast<int>((a >> shift) & 0xFF)
                                                                  - static_cast<int>((b >> shift) & 0xFF))));
    return largest;
}

// A mesh of one triangle in the given colour, with texture coordinates.
CMeshData OneTriangle(CColor color)
{
    CMeshData triangles;
    triangles.m_vertices = { { 0, 0, 0, color, 0, 0 }, { 10, 0, 0, color, 1, 0 }, { 0, 10, 0, color, 0, 1 } };
    triangles.m_indices = { 0, 1, 2 };
    return triangles;
}

// A checked board with one transparent corner square.
CBitmap MakeBoardTexture()
{
    CBitmap board({ 64, 64 });
    for (size_t y = 0; y < 64; ++y) {
        for (size_t x = 0; x < 64; ++x) {
            const bool light = ((x / 16) + (y / 16)) % 2 == 0;
            const bool hole = x < 16 && y < 16;
            board.GetPixels()[y * 64 + x] = hole ? 0 : light ? MakeColor(250, 220, 40) : MakeColor(30, 30, 160);
        }
    }
    return board;
}

// Obstacle-like models on a lawn, lit from above: boxes, a cylinder, an upright textured
// board and a label, seen in perspective from above and in front.
class CLitScene final : public CSubshape {
public:
    void Draw(CGraphics* graphics) const override
    {
        CGraphics& g = *graphics;
        g.SetColor(MakeColor(110, 170, 80));
        g.DrawBox({ -900, 900, -700, 320, -4, 0 }, 0);

        // A row of boxes, each turned a little more.
        const CColor colors[] = { MakeColor(220, 40, 40), MakeColor(240, 240, 240), MakeColor(40, 90, 220) };
        for (int i = 0; i < 3; ++i) {
            g.GetTransform().SetIdentity();
            g.GetTransform().SetTranslation(-260 + 130.0f * i, 120, 0);
            g.GetTransform().RotateZ(20.0f * i);
            g.SetColor(colors[i]);
            g.DrawBox({ -40, 40, -25, 25, 0, 40 + 30.0f * i }, 0);
        }

        // A tunnel-like cylinder lying along x.
        g.GetTransform().SetIdentity();
        g.GetTransform().SetTranslation(170, 110, 35);
        g.GetTransform().RotateY(90);
        g.SetColor(MakeColor(250, 150, 30));
        g.DrawCylinder(32, true, true, false, 0, 0, 35, -90, 90);

        // An upright textured board facing the viewer.
        g.GetTransform().SetIdentity();
        g.SetImage(&m_board);
        g.SetColor(0xFFFFFFFF);
        g.SetNormal({ 0, -1, 0 }, true);
        g.BeginPrimitive(CGraphics::kStrip, false, 2);
        const float corners[4][4] = { { -60, 100, 0, 0 }, { 60, 100, 1, 0 }, { -60, 0, 0, 1 }, { 60, 0, 1, 1 } };
        for (const auto& c : corners) {
            g.SetTextureCoords(c[2], c[3]);
            g.AddVertex(c[0], -20, c[1]);
        }
        g.EndPrimitive();
        g.SetImage(nullptr);

        // A label lying on the lawn in front.
        g.GetTransform().SetIdentity();
        g.GetTransform().SetTranslation(0, -150, 1);
        g.SetFont(CFont(true, 60));
        g.SetTextAlignment(1, 4);
        g.SetTextColor(MakeColor(20, 20, 20));
        g.SetFillColor(MakeColor(255, 255, 255, 160));
        g.DrawText(L"Trevalle 3D", { 0, 0 });
    }

private:
    CBitmap m_board = MakeBoardTexture();
};

struct GlslVersionCase {
    int major;
    int minor;
    const char* version;
};

class GlslVersionTest : public testing::TestWithParam<GlslVersionCase> {};

TEST_P(GlslVersionTest, TheVersionLineFollowsTheContext)
{
    EXPECT_EQ(GetGlslVersion(GetParam().major, GetParam().minor), GetParam().version);
}

INSTANTIATE_TEST_SUITE_P(Contexts, GlslVersionTest,
                         testing::Values(GlslVersionCase { 3, 1, "140" }, GlslVersionCase { 3, 2, "150" },
                                         GlslVersionCase { 3, 3, "330" }, GlslVersionCase { 4, 1, "410" },
                                         GlslVersionCase { 4, 5, "450" }));

TEST(OpenGL3GraphicsTest, TheSharedDeviceHasACoreContext)
{
    COpenGL3Graphics& device = COpenGL3Graphics::GetShared();
    ASSERT_TRUE(device.HasContext());
    EXPECT_NE(device.GetGLString(GL_VERSION).find("Core Profile"), std::string::npos);
    EXPECT_FALSE(CErrorLog::HasReported());
}

// The map scene drawn through triangles, multisampling and the glyph atlas looks as the
// painter draws it: averaged over blocks of 4 x 4 pixels, the pictures agree within a third
// of the colour range everywhere (edges are smoothed differently) and within 2 levels on
// average. A stroke a pixel away, a missing part or swapped channels exceed that. The hatched
// square is left out: the painter fills it solid.
TEST(OpenGL3GraphicsTest, A2DSceneLooksAsThePainterDrawsIt)
{
    CSampleScene sample;
    const CBitmap accelerated = RenderWithOpenGL(sample.m_scene, CSampleScene::kSize);
    CBitmap painted(CSampleScene::kSize);
    CQtGraphicsGraphicsSystem::GetObject().RenderOffscreen(&sample.m_scene, painted, CSampleScene::kSize, {});
    ASSERT_EQ(COpenGL3GraphicsSystem::GetObject().GetRunWorstError(), 0);

    constexpr int kBlock = 4;
    CBitmap acceleratedBlocks;
    CBitmap paintedBlocks;
    DownscaleBitmap(acceleratedBlocks, accelerated, kBlock);
    DownscaleBitmap(paintedBlocks, painted, kBlock);
    ASSERT_EQ(acceleratedBlocks.GetPixels().size(), paintedBlocks.GetPixels().size());
    const CRect hatch { 20, 150, 130, 260 };
    uint32_t largest = 0;
    uint64_t total = 0;
    uint64_t blocks = 0;
    for (size_t y = 0; y < paintedBlocks.GetHeight(); ++y) {
        for (size_t x = 0; x < paintedBlocks.GetWidth(); ++x) {
            const float px = static_cast<float>(x * kBlock);
            const float py = static_cast<float>(y * kBlock);
            if (px + kBlock > hatch.x0 && px < hatch.x1 && py + kBlock > hatch.y0 && py < hatch.y1)
                continue;
            const uint32_t difference
                = ChannelDifference(acceleratedBlocks.GetPixel(x, y), paintedBlocks.GetPixel(x, y));
            largest = std::max(largest, difference);
            total += difference;
            ++blocks;
        }
    }
    EXPECT_LE(largest, 80u);
    EXPECT_LE(static_cast<double>(total) / static_cast<double>(blocks), 2.0);
}

// A picture to look at: the lit 3D scene in perspective, written as a PNG.
TEST(OpenGL3GraphicsTest, ALit3DSceneIsWrittenAsAPicture)
{
    const CLitScene models;
    CScene scene(false, 1);
    scene.m_layers[0] = &models;
    scene.m_layer3D[0] = true;
    scene.m_near = 10;
    scene.m_far = 5000;
    scene.m_background = MakeColor(170, 200, 235);
    scene.m_viewTransform.SetTranslation(0, -760, 430);
    scene.m_viewTransform.RotateX(60);
    const CBitmap bitmap = RenderWithOpenGL(scene, { 800, 500 });
    EXPECT_EQ(COpenGL3GraphicsSystem::GetObject().GetRunWorstError(), 0);
    EXPECT_TRUE(ToPlatformImage(bitmap, false).save(TREVALLE_TEST_OUTPUT "/lit-scene.png"));

    // The sky stays at the top, the lawn fills the bottom.
    EXPECT_EQ(bitmap.GetPixel(5, 5), scene.m_background);
    const CColor lawn = bitmap.GetPixel(400, 490);
    EXPECT_GT(ColorGreen(lawn), ColorRed(lawn));
    EXPECT_GT(ColorGreen(lawn), ColorBlue(lawn));
}

// The vertex colours are opaque, but the texture has a transparent pixel: the mesh blends,
// and the background shows through where that pixel is drawn.
TEST(OpenGL3GraphicsTest, ATextureWithATransparentPixelIsBlended)
{
    COpenGL3Graphics& device = COpenGL3Graphics::GetShared();
    ASSERT_TRUE(device.MakeCurrent());
    CBitmap holed({ 2, 1 });
    holed.GetPixels() = { 0x000000FF, kBlue };
    CBitmap solid({ 2, 1 });
    solid.GetPixels() = { kWhite, kBlue };
    const std::unique_ptr<CTexture> holedTexture = device.CreateTexture(holed);
    const std::unique_ptr<CTexture> solidTexture = device.CreateTexture(solid);
    const auto holedMesh = device.CreateMesh(OneTriangle(kWhite), false, true, holedTexture.get());
    const auto solidMesh = device.CreateMesh(OneTriangle(kWhite), false, true, solidTexture.get());
    const auto plainMesh = device.CreateMesh(OneTriangle(kWhite), false, true, nullptr);
    EXPECT_FALSE(dynamic_cast<const COpenGL3Mesh&>(*holedMesh).IsOpaque());
    EXPECT_TRUE(dynamic_cast<const COpenGL3Mesh&>(*solidMesh).IsOpaque());
    EXPECT_TRUE(dynamic_cast<const COpenGL3Mesh&>(*plainMesh).IsOpaque());

    // The image's left half is the transparent pixel.
    const CDrawnShape drawing([&](CGraphics& g) { g.DrawImage(&holed, { 0, 0, 40, 20 }); });
    CScene scene(true, 1);
    scene.m_layers[0] = &drawing;
    scene.m_background = kRed;
    const CBitmap bitmap = RenderWithOpenGL(scene, { 40, 20 });
    EXPECT_EQ(bitmap.GetPixel(10, 10), kRed);
    EXPECT_EQ(bitmap.GetPixel(30, 10), kBlue);
    EXPECT_EQ(COpenGL3GraphicsSystem::GetObject().GetRunWorstError(), 0);
}

// Draws bind only what changes: a texture drawn again after another is bound again, and a
// texture made between draws leaves the next draw its own.
TEST(OpenGL3GraphicsTest, DrawsThatSwitchTexturesEachShowTheirOwn)
{
    CBitmap holed({ 2, 1 });
    holed.GetPixels() = { 0x000000FF, kBlue };
    CBitmap solid({ 2, 1 });
    solid.GetPixels() = { kWhite, kGreen };
    const CDrawnShape drawing([&](CGraphics& g) {
        g.DrawImage(&holed, { 0, 0, 40, 20 });
        g.DrawImage(&solid, { 40, 0, 80, 20 });
        g.DrawImage(&holed, { 80, 0, 120, 20 });
    });
    CScene scene(true, 1);
    scene.m_layers[0] = &drawing;
    scene.m_background = kRed;

    // Recorded, then replayed.
    for (int frame = 0; frame < 2; ++frame) {
        const CBitmap bitmap = RenderWithOpenGL(scene, { 120, 20 });
        const std::vector<CColor> row { bitmap.GetPixel(10, 10), bitmap.GetPixel(30, 10), bitmap.GetPixel(50, 10),
                                        bitmap.GetPixel(70, 10), bitmap.GetPixel(90, 10), bitmap.GetPixel(110, 10) };
        EXPECT_EQ(row, (std::vector<CColor> { kRed, kBlue, kWhite, kGreen, kRed, kBlue })) << "frame " << frame;
    }
    EXPECT_EQ(COpenGL3GraphicsSystem::GetObject().GetRunWorstError(), 0);
}

// Each smaller level is the rounded mean of the 2 x 2 texels above it, channel by channel, down
// to one texel; a side of one texel counts twice.
TEST(OpenGL3GraphicsTest, ATexturesSmallerLevelsAreTheMeansOfTheLevelAbove)
{
    COpenGL3Graphics& device = COpenGL3Graphics::GetShared();
    ASSERT_TRUE(device.MakeCurrent());
    CBitmap bitmap({ 4, 2 });
    bitmap.GetPixels() = { 0x00000000, 0x04040404, 0xFF000010, 0xFF000020,
                           0x08080808, 0x0C0C0C0C, 0xFF000030, 0xFF000041 };
    const std::unique_ptr<CTexture> texture = device.CreateTexture(bitmap);
    ASSERT_NE(texture, nullptr);
    const auto level = [&](GLint index) {
        std::vector<CColor> texels;
        device.Gl([&](auto& gl) {
            gl.glBindTexture(GL_TEXTURE_2D, dynamic_cast<const COpenGL3Texture&>(*texture).GetName());
            GLint width = 0;
            GLint height = 0;
            gl.glGetTexLevelParameteriv(GL_TEXTURE_2D, index, GL_TEXTURE_WIDTH, &width);
            gl.glGetTexLevelParameteriv(GL_TEXTURE_2D, index, GL_TEXTURE_HEIGHT, &height);
            texels.resize(static_cast<size_t>(width * height));
            if (!texels.empty())
                gl.glGetTexImage(GL_TEXTURE_2D, index, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        });
        return texels;
    };
    EXPECT_EQ(level(0), bitmap.GetPixels());
    EXPECT_EQ(level(1), (std::vector<CColor> { 0x06060606, 0xFF000028 }));
    EXPECT_EQ(level(2), (std::vector<CColor> { 0x83030317 }));
    EXPECT_EQ(level(3), std::vector<CColor> {});
    EXPECT_EQ(COpenGL3GraphicsSystem::GetObject().GetRunWorstError(), 0);
}

TEST(OpenGL3GraphicsTest, AMeshWhoseIndicesDoNotFitIsNotMade)
{
    CExpectedCheck expected("OpenGL3Graphics");
    COpenGL3Graphics& device = COpenGL3Graphics::GetShared();
    ASSERT_TRUE(device.MakeCurrent());
    CMeshData triangles = OneTriangle(kWhite);
    triangles.m_indices[2] = 3;
    EXPECT_EQ(device.CreateMesh(triangles, false, true, nullptr), nullptr);
    EXPECT_TRUE(CErrorLog::HasReported());

    CMeshData tooMany = OneTriangle(kWhite);
    tooMany.m_vertices.resize(CMeshData::kMaxVertices + 1, tooMany.m_vertices[0]);
    EXPECT_EQ(device.CreateMesh(tooMany, false, true, nullptr), nullptr);
}

// On a view the device draws into the surface's own framebuffer when Qt paints it.
// Red from the left edge to the middle of column 40.
CDrawnShape MakeHalfPixelBar()
{
    return CDrawnShape([](CGraphics& g) {
        g.SetFillColor(kRed);
        g.BeginPath(false, true, 0);
        g.AddRect({ -10, -10, 40.5f, 50 });
        g.EndPath();
    });
}

TEST(OpenGL3GraphicsTest, AViewDeviceDrawsIntoItsSurface)
{
    QWidget panel;
    panel.resize(120, 80);
    panel.show();
    CQtViewHost host(&panel);
    COpenGL3Graphics device;
    device.AttachToView(&host);
    ASSERT_NE(device.GetViewWidget(), nullptr);
    EXPECT_EQ(device.GetViewWidget()->size(), panel.size());

    const CDrawnShape drawing([](CGraphics& g) {
        g.SetFillColor(kRed);
        g.BeginPath(false, true, 0);
        g.AddRect({ 20, 20, 60, 60 });
        g.EndPath();
    });
    CScene scene(true, 1);
    scene.m_layers[0] = &drawing;
    scene.m_background = kBlue;
    device.SetScene(&scene);
    device.SetCamera({ 120, 80 }, { 120, 80 }, {});
    device.Render();

    const QImage image = device.GetViewWidget()->grabFramebuffer();
    ASSERT_EQ(image.size(), QSize(120, 80));
    EXPECT_EQ(image.pixelColor(40, 40), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(100, 10), QColor(Qt::blue));
    EXPECT_FALSE(device.GetCache().empty());
    EXPECT_EQ(COpenGL3GraphicsSystem::GetObject().GetRunWorstError(), 0);
}

// A view's 2D frame is multisampled: a column that an edge halves shows the mean of the
// colours on its two sides, while whole pixels keep their own.
TEST(OpenGL3GraphicsTest, AViewsFrameShowsTheMeanOfEachPixelsSamples)
{
    QWidget panel;
    panel.resize(80, 40);
    panel.show();
    CQtViewHost host(&panel);
    COpenGL3Graphics device;
    device.AttachToView(&host);
    const CDrawnShape bar = MakeHalfPixelBar();
    CScene scene(true, 1);
    scene.m_layers[0] = &bar;
    scene.m_background = kBlue;
    device.SetScene(&scene);
    device.SetCamera({ 80, 40 }, { 80, 40 }, {});

    const QImage image = device.GetViewWidget()->grabFramebuffer();
    ASSERT_EQ(image.size(), QSize(80, 40));
    EXPECT_EQ(image.pixelColor(10, 20), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(60, 20), QColor(Qt::blue));
    const QColor edge = image.pixelColor(40, 20);
    EXPECT_NEAR(edge.red(), 128, 40);
    EXPECT_NEAR(edge.blue(), 128, 40);
    EXPECT_EQ(edge.green(), 0);
    EXPECT_EQ(COpenGL3GraphicsSystem::GetObject().GetRunWorstError(), 0);
}

// A bar of one colour across the whole height, between two columns.
CDrawnShape MakeBar(CColor color, float x0, float x1)
{
    return CDrawnShape([=](CGraphics& g) {
        g.SetFillColor(color);
        g.BeginPath(false, true, 0);
        g.AddRect({ x0, -1000, x1, 1000 });
        g.EndPath();
    });
}

// Whether every row of the picture is the bar's colour inside its columns and the background's
// outside, a column away from its edges.
bool ShowsBar(const CBitmap& bitmap, CColor bar, CColor background, size_t x0, size_t x1)
{
    for (size_t y = 0; y < bitmap.GetHeight(); ++y) {
        for (size_t x = 0; x < bitmap.GetWidth(); ++x) {
            const bool inside = x > x0 && x + 1 < x1;
            const bool outside = x + 1 < x0 || x > x1;
            if ((inside && bitmap.GetPixel(x, y) != bar) || (outside && bitmap.GetPixel(x, y) != background))
                return false;
        }
    }
    return true;
}

struct OffscreenStep {
    const char* name;
    CSize size;
    // The bar drawn: the first or the second drawable.
    bool secondBar;
    bool clearCachesFirst;
    // Counted from the device's start: a multisampled and a single-sample one per size.
    uint64_t framebuffersMade;
};

// Renders of one size draw into the framebuffers of the first, and so does a picture a little
// smaller; a larger or a much smaller size, or clearing the caches, makes them anew. Every
// picture shows only its own scene.
TEST(OpenGL3GraphicsTest, OffScreenRendersKeepTheirFramebuffersWhileTheSizeStays)
{
    COpenGL3Graphics device;
    device.AttachToView(nullptr);
    ASSERT_TRUE(device.HasContext());
    const CDrawnShape first = MakeBar(kRed, 10, 20);
    const CDrawnShape second = MakeBar(kGreen, 25, 32);
    const OffscreenStep steps[] = {
        { "first render", { 40, 30 }, false, false, 2 },
        { "same size, another scene", { 40, 30 }, true, false, 2 },
        { "same size again", { 40, 30 }, false, false, 2 },
        { "wider", { 64, 30 }, true, false, 4 },
        { "a little smaller", { 60, 27 }, false, false, 4 },
        { "after clearing the caches", { 64, 30 }, false, true, 6 },
        { "narrower after clearing", { 36, 16 }, true, false, 8 },
    };
    for (const OffscreenStep& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.clearCachesFirst) {
            device.ClearCaches();
            EXPECT_FALSE(device.HasFramebuffers());
        }
        CScene scene(true, 1);
        scene.m_layers[0] = step.secondBar ? &second : &first;
        scene.m_background = kBlue;
        CBitmap bitmap(step.size);
        device.RenderToBitmap(&scene, bitmap, step.size, {});
        EXPECT_EQ(device.GetFramebuffersMade(), step.framebuffersMade);
        EXPECT_TRUE(device.HasFramebuffers());
        EXPECT_TRUE(step.secondBar ? ShowsBar(bitmap, kGreen, kBlue, 25, 32) : ShowsBar(bitmap, kRed, kBlue, 10, 20));
    }
    EXPECT_EQ(COpenGL3GraphicsSystem::GetObject().GetRunWorstError(), 0);
}

// A picture drawn in the corner of larger kept framebuffers is the picture a device of its own
// draws: a block in its top-left corner stays there, nothing of the larger frame shows.
TEST(OpenGL3GraphicsTest, PictureInLargerKeptFramebuffersEqualsItsOwn)
{
    const CDrawnShape block([](CGraphics& g) {
        g.SetFillColor(kRed);
        g.BeginPath(false, true, 0);
        g.AddRect({ 0, 0, 12, 6 });
        g.EndPath();
    });
    // The larger picture is of another scene, as each print cell is.
    const CDrawnShape bar = MakeBar(kGreen, 30, 40);
    CScene larger(true, 1);
    larger.m_layers[0] = &bar;
    CScene scene(true, 1);
    scene.m_layers[0] = &block;
    scene.m_background = kBlue;
    const auto render = [](COpenGL3Graphics& device, CScene& picture, CSize size) {
        CBitmap bitmap(size);
        device.RenderToBitmap(&picture, bitmap, size, {});
        return bitmap;
    };
    COpenGL3Graphics own;
    own.AttachToView(nullptr);
    COpenGL3Graphics kept;
    kept.AttachToView(nullptr);
    ASSERT_TRUE(own.HasContext() && kept.HasContext());
    const CBitmap expected = render(own, scene, { 40, 30 });
    render(kept, larger, { 44, 34 });
    const uint64_t made = kept.GetFramebuffersMade();

    const CBitmap drawn = render(kept, scene, { 40, 30 });
    EXPECT_EQ(kept.GetFramebuffersMade(), made);
    EXPECT_EQ(expected.GetPixel(2, 2), kRed);
    EXPECT_EQ(expected.GetPixel(30, 25), kBlue);
    EXPECT_EQ(drawn.GetPixels(), expected.GetPixels());
}

// The first render of a tile, which records the scene, makes a shape that lies wholly in
// another tile of the picture but sends no draw of it: the shape costs the tile less than it
// costs the tile it shows in, and the tile's pixels are those of the tile without the shape.
TEST(OpenGL3GraphicsTest, ATileDrawsNothingOfAShapeOutsideIt)
{
    const auto block = [](CColor color, float x0) {
        return CDrawnShape([color, x0](CGraphics& g) {
            g.SetFillColor(color);
            g.BeginPath(false, true, 0);
            g.AddRect({ x0, 4, x0 + 16, 16 });
            g.EndPath();
        });
    };
    const CDrawnShape left = block(kRed, 4);
    const CDrawnShape right = block(kGreen, 60);
    COpenGL3Graphics device;
    device.AttachToView(nullptr);
    ASSERT_TRUE(device.HasContext());
    CScene both(true, 2);
    both.m_layers[0] = &left;
    both.m_layers[1] = &right;
    CScene leftAlone(true, 2);
    leftAlone.m_layers[0] = &left;
    // A tile of an 80 x 20 picture, drawn anew, and the OpenGL calls it took.
    const auto renderTile = [&device](CScene& scene, float x, CBitmap& tile) {
        device.ClearCaches();
        tile = CBitmap({ 40, 20 });
        const uint64_t before = COpenGL3Graphics::GetCallCount();
        device.RenderToBitmap(&scene, tile, { 80, 20 }, { x, 0 });
        return COpenGL3Graphics::GetCallCount() - before;
    };
    CBitmap drawn;
    CBitmap expected;
    // The programs are built by the first.
    renderTile(both, 0, drawn);
    const uint64_t rightOutside = renderTile(both, 0, drawn) - renderTile(leftAlone, 0, expected);
    EXPECT_EQ(drawn.GetPixel(10, 10), kRed);
    EXPECT_EQ(drawn.GetPixels(), expected.GetPixels());
    const uint64_t rightInside = renderTile(both, 40, drawn) - renderTile(leftAlone, 40, expected);
    EXPECT_EQ(drawn.GetPixel(30, 10), kGreen);
    EXPECT_LT(rightOutside, rightInside);
}

// A panel whose paint renders its scene through its device, as the rendering panels do.
class CRenderedPanel final : public QWidget {
public:
    CRenderedPanel(CScene& scene, QSize size) : m_scene(scene)
    {
        resize(size);
        m_device.AttachToView(&m_host);
        show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
    }

    CQtGLView& GetSurface() { return *m_device.GetViewWidget(); }

    // The frames that reached the screen while `action` ran and in the 50 ms after it.
    template <typename Action>
    int CountSwaps(Action action)
    {
        const CFrameSwapCounter counter(GetSurface());
        action();
        QTest::qWait(50);
        return counter.GetSwaps();
    }

    // Has Qt repaint the panel at once; the number of frames that reached the screen.
    int Repaint()
    {
        return CountSwaps([this] { repaint(); });
    }

    // Renders those parts anew outside a paint, as a panel's repaint of a part does, then
    // paints the surface; the number of frames that reached the screen.
    int RepaintPart(const CRect& part) { return RepaintParts({ part }); }
    int RepaintParts(const std::vector<CRect>& parts)
    {
        return CountSwaps([&] {
            for (const CRect& part : parts) {
                const CQtViewHost::CSurfaceRepaintScope scope(m_host, part);
                RenderScene();
            }
            GetSurface().PaintNow();
        });
    }

    // The whole frame that Qt composes into the window, read as ShownAt reads a pixel. Not a
    // grab of the screen, where another test's window may lie over this one.
    QImage GrabShown()
    {
        CQtGLView& surface = GetSurface();
        surface.makeCurrent();
        QOpenGLFunctions& gl = *surface.context()->functions();
        gl.glBindFramebuffer(GL_FRAMEBUFFER, surface.defaultFramebufferObject());
        QImage frame(surface.size(), QImage::Format_RGBA8888);
        gl.glReadPixels(0, 0, frame.width(), frame.height(), GL_RGBA, GL_UNSIGNED_BYTE, frame.bits());
        surface.doneCurrent();
        return frame.mirrored().convertToFormat(QImage::Format_RGB32);
    }

    // Until the surface has shown its first frame and the frames that showing the window
    // brings have all come.
    bool WaitForFirstFrame()
    {
        if (!QTest::qWaitFor([&] { return m_device.GetViewWidget() && Repaint() > 0; }))
            return false;
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (CountSwaps([] {}) == 0)
                return true;
        }
        return false;
    }

    // A pixel of the frame that Qt composes into the window, as the surface holds it; read
    // without rendering, as a grab of the surface would. Rows count from the top.
    QColor ShownAt(int x, int y)
    {
        CQtGLView& surface = GetSurface();
        surface.makeCurrent();
        QOpenGLFunctions& gl = *surface.context()->functions();
        gl.glBindFramebuffer(GL_FRAMEBUFFER, surface.defaultFramebufferObject());
        uint8_t pixel[4] = {};
        gl.glReadPixels(x, surface.height() - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        surface.doneCurrent();
        return QColor(pixel[0], pixel[1], pixel[2]);
    }

    COpenGL3Graphics m_device;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        CQtViewHost::CPaintScope scope(m_host, painter);
        RenderScene();
    }

private:
    void RenderScene()
    {
        const CSize size { static_cast<float>(width()), static_cast<float>(height()) };
        m_device.SetScene(&m_scene);
        m_device.SetCamera(size, size, {});
        m_device.Render();
    }

    CScene& m_scene;
    CQtViewHost m_host { this };
};

// A map of the bar on blue.
struct CBarScene {
    explicit CBarScene(CColor bar = kRed, CColor background = kBlue) : m_bar(MakeBar(bar, 10, 20))
    {
        m_scene.m_layers[0] = &m_bar;
        m_scene.m_background = background;
    }

    const CDrawnShape m_bar;
    CScene m_scene { true, 1 };
};

// Qt does not repaint the surface with its panel: the panel's paint renders the new frame, and
// the one flush of the panel shows it.
TEST(OpenGL3GraphicsTest, APanelRepaintShowsItsNewFrameInOneSwap)
{
    CBarScene bar;
    CScene& scene = bar.m_scene;
    CRenderedPanel panel(scene, { 60, 40 });
    ASSERT_TRUE(panel.WaitForFirstFrame());
    EXPECT_EQ(panel.ShownAt(40, 20), QColor(Qt::blue));

    scene.m_background = kGreen;
    EXPECT_EQ(panel.Repaint(), 1);
    EXPECT_EQ(panel.ShownAt(40, 20), QColor(Qt::green));
    EXPECT_EQ(panel.ShownAt(15, 20), QColor(Qt::red));
    EXPECT_EQ(COpenGL3GraphicsSystem::GetObject().GetRunWorstError(), 0);
}

// A map is drawn multisampled into a framebuffer of the device's own, kept from frame to frame
// until the view is resized; a 3D scene is drawn straight into the surface's.
TEST(OpenGL3GraphicsTest, AViewKeepsItsMultisampledFramebufferUntilItIsResized)
{
    CBarScene bar;
    CScene& scene = bar.m_scene;
    CRenderedPanel panel(scene, { 60, 40 });
    ASSERT_TRUE(panel.WaitForFirstFrame());
    EXPECT_TRUE(panel.m_device.HasFramebuffers());
    const uint64_t made = panel.m_device.GetFramebuffersMade();
    panel.Repaint();
    EXPECT_EQ(panel.m_device.GetFramebuffersMade(), made);

    panel.resize(90, 50);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.GetSurface().size() == QSize(90, 50); }));
    panel.Repaint();
    EXPECT_EQ(panel.m_device.GetFramebuffersMade(), made + 1);
    EXPECT_EQ(panel.ShownAt(15, 45), QColor(Qt::red));
    EXPECT_EQ(panel.ShownAt(80, 45), QColor(Qt::blue));

    scene.m_layer3D[0] = true;
    scene.m_background = kGreen;
    panel.Repaint();
    EXPECT_FALSE(panel.m_device.HasFramebuffers());
    EXPECT_EQ(panel.ShownAt(80, 45), QColor(Qt::green));
    EXPECT_EQ(COpenGL3GraphicsSystem::GetObject().GetRunWorstError(), 0);
}

// A repaint of a part redraws only that part, onto the frame the surface keeps, whether the
// map is multisampled into the device's own framebuffer or a 3D scene drawn straight into the
// surface's; a surface whose framebuffer is new, as after a resize, is drawn whole.
TEST(OpenGL3GraphicsTest, ARepaintOfAPartRedrawsOnlyThePartOntoTheKeptFrame)
{
    for (const bool layer3D : { false, true }) {
        SCOPED_TRACE(layer3D ? "3D" : "map");
        CBarScene bar;
        CScene& scene = bar.m_scene;
        scene.m_layer3D[0] = layer3D;
        CRenderedPanel panel(scene, { 60, 40 });
        ASSERT_TRUE(panel.WaitForFirstFrame());
        EXPECT_EQ(panel.ShownAt(40, 20), QColor(Qt::blue));

        scene.m_background = kGreen;
        EXPECT_EQ(panel.RepaintPart({ 30, 5, 50, 25 }), 1);
        EXPECT_EQ(panel.ShownAt(30, 5), QColor(Qt::green));
        EXPECT_EQ(panel.ShownAt(49, 24), QColor(Qt::green));
        EXPECT_EQ(panel.ShownAt(29, 15), QColor(Qt::blue));
        EXPECT_EQ(panel.ShownAt(40, 25), QColor(Qt::blue));
        EXPECT_EQ(panel.ShownAt(55, 35), QColor(Qt::blue));
        EXPECT_EQ(panel.ShownAt(15, 20), QColor(Qt::red));

        // The part is asked for before Qt paints the resized surface.
        panel.resize(90, 50);
        scene.m_background = kWhite;
        panel.RepaintPart({ 30, 5, 50, 25 });
        ASSERT_EQ(panel.GetSurface().size(), QSize(90, 50));
        EXPECT_EQ(panel.ShownAt(80, 45), QColor(Qt::white));
        EXPECT_EQ(panel.ShownAt(15, 45), QColor(Qt::red));
        EXPECT_EQ(COpenGL3GraphicsSystem::GetObject().GetRunWorstError(), 0);
    }
}

// After a frame of parts the screen shows, in the whole pixels round the parts, what a whole
// repaint shows, and elsewhere the frame as it was; also on the new frame of a resized surface,
// whose rows count from its new bottom.
TEST(OpenGL3GraphicsTest, AfterAFrameOfPartsTheScreenShowsThePartsNewAndTheRestAsItWas)
{
    struct CCase {
        const char* name;
        std::vector<CRect> parts;
        // The pixels drawn anew (two parts are drawn with what lies between them).
        QRect drawn;
        bool resized;
    };
    const std::vector<CCase> cases = {
        { "inside", { { 30, 5, 50, 25 } }, QRect(30, 5, 20, 20), false },
        { "between pixels", { { 30.5f, 5.25f, 49.5f, 24.75f } }, QRect(30, 5, 20, 20), false },
        { "over the edge", { { 50, 30, 75, 48 } }, QRect(50, 30, 10, 10), false },
        { "two parts", { { 2, 2, 8, 8 }, { 40, 20, 50, 30 } }, QRect(2, 2, 48, 28), false },
        { "after a resize", { { 30, 5, 50, 25 } }, QRect(30, 5, 20, 20), true },
    };
    for (const CCase& test : cases) {
        SCOPED_TRACE(test.name);
        CBarScene bar;
        CScene& scene = bar.m_scene;
        CRenderedPanel panel(scene, { 60, 40 });
        ASSERT_TRUE(panel.WaitForFirstFrame());
        if (test.resized) {
            panel.resize(70, 50);
            ASSERT_TRUE(QTest::qWaitFor([&] { return panel.GetSurface().size() == QSize(70, 50); }));
            ASSERT_TRUE(panel.WaitForFirstFrame());
        }
        const QImage before = panel.GrabShown();
        scene.m_background = kGreen;
        EXPECT_EQ(panel.RepaintParts(test.parts), 1);
        const QImage shown = panel.GrabShown();
        panel.Repaint();
        const QImage whole = panel.GrabShown();

        ASSERT_EQ(shown.size(), panel.GetSurface().size());
        ASSERT_EQ(whole.size(), shown.size());
        int wrong = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                wrong += shown.pixel(x, y) != (test.drawn.contains(x, y) ? whole : before).pixel(x, y);
        EXPECT_EQ(wrong, 0);
        EXPECT_NE(before.pixel(test.drawn.center()), whole.pixel(test.drawn.center()));
    }
    EXPECT_EQ(COpenGL3GraphicsSystem::GetObject().GetRunWorstError(), 0);
}

// Every window's surface and the off-screen device are of one share group, so that the
// programs are built once for all of them.
TEST(OpenGL3GraphicsTest, AllWindowsAndOffScreenRendersShareOneContextGroup)
{
    CBarScene bar;
    CRenderedPanel first(bar.m_scene, { 60, 40 });
    CRenderedPanel second(bar.m_scene, { 60, 40 });
    ASSERT_TRUE(first.WaitForFirstFrame());
    ASSERT_TRUE(second.WaitForFirstFrame());
    COpenGL3Graphics& shared = COpenGL3Graphics::GetShared();
    ASSERT_TRUE(shared.MakeCurrent());
    QOpenGLContextGroup* group = QOpenGLContext::currentContext()->shareGroup();
    QOpenGLContext::currentContext()->doneCurrent();
    EXPECT_EQ(first.GetSurface().context()->shareGroup(), group);
    EXPECT_EQ(second.GetSurface().context()->shareGroup(), group);
}

// Windows draw with the same programs: each frame sets its own colours, whatever another
// window set in between.
TEST(OpenGL3GraphicsTest, WindowsThatShareProgramsEachShowTheirOwnColours)
{
    CBarScene redBar;
    CBarScene greenBar(kGreen);
    CRenderedPanel first(redBar.m_scene, { 60, 40 });
    ASSERT_TRUE(first.WaitForFirstFrame());
    CRenderedPanel second(greenBar.m_scene, { 60, 40 });
    ASSERT_TRUE(second.WaitForFirstFrame());
    EXPECT_EQ(second.ShownAt(15, 20), QColor(Qt::green));

    redBar.m_scene.m_background = kWhite;
    first.Repaint();
    EXPECT_EQ(first.ShownAt(15, 20), QColor(Qt::red));
    EXPECT_EQ(first.ShownAt(40, 20), QColor(Qt::white));
    EXPECT_EQ(COpenGL3GraphicsSystem::GetObject().GetRunWorstError(), 0);
}

// The driver compiles the programs again for each context: the surface of a window that
// closes, with its context, serves the next window, which shows its own scene on the screen.
TEST(OpenGL3GraphicsTest, TheNextWindowDrawsOnTheSurfaceAClosedWindowLeft)
{
    QPointer<QOpenGLContext> context;
    {
        CBarScene redBar;
        CRenderedPanel first(redBar.m_scene, { 60, 40 });
        ASSERT_TRUE(first.WaitForFirstFrame());
        context = first.GetSurface().context();
    }
    ASSERT_TRUE(context);
    CBarScene greenBar(kGreen, kWhite);
    CRenderedPanel second(greenBar.m_scene, { 90, 50 });
    ASSERT_TRUE(second.WaitForFirstFrame());
    EXPECT_EQ(second.GetSurface().context(), context.data());
    EXPECT_EQ(second.GetSurface().size(), QSize(90, 50));
    // Windows of the tests running beside this one may lie over the window for a while: a few
    // looks, the window raised before each.
    const auto shows = [](const QImage& image) {
        return image.size() == QSize(90, 50) && image.pixelColor(15, 25) == QColor(Qt::green)
            && image.pixelColor(80, 45) == QColor(Qt::white);
    };
    QImage screen;
    for (int look = 0; look < 5 && !shows(screen); ++look) {
        second.raise();
        QTest::qWait(100);
        screen = second.screen()->grabWindow(second.winId()).toImage();
    }
    ASSERT_EQ(screen.size(), QSize(90, 50));
    EXPECT_EQ(screen.pixelColor(15, 25), QColor(Qt::green));
    EXPECT_EQ(screen.pixelColor(80, 45), QColor(Qt::white));
    EXPECT_EQ(COpenGL3GraphicsSystem::GetObject().GetRunWorstError(), 0);
}

// New storage is cleared by the driver, most of a window's first frame: the surface a closed
// window left keeps its map's multisampled framebuffer, into which the next window's map of
// that size draws its own scene.
TEST(OpenGL3GraphicsTest, TheNextWindowsMapDrawsIntoTheFramebufferAClosedWindowsMapLeft)
{
    {
        CBarScene redBar;
        CRenderedPanel first(redBar.m_scene, { 60, 40 });
        ASSERT_TRUE(first.WaitForFirstFrame());
        ASSERT_TRUE(first.m_device.HasFramebuffers());
    }
    CBarScene greenBar(kGreen, kWhite);
    CRenderedPanel second(greenBar.m_scene, { 60, 40 });
    ASSERT_TRUE(second.WaitForFirstFrame());
    EXPECT_EQ(second.m_device.GetFramebuffersMade(), 0u);
    EXPECT_TRUE(second.m_device.HasFramebuffers());
    EXPECT_EQ(second.ShownAt(15, 20), QColor(Qt::green));
    EXPECT_EQ(second.ShownAt(40, 20), QColor(Qt::white));
    EXPECT_EQ(COpenGL3GraphicsSystem::GetObject().GetRunWorstError(), 0);
}

// Pictures to look at: the map and the lit 3D scene as a view shows them, at the view's
// sample counts, written as PNGs.
TEST(OpenGL3GraphicsTest, AViewsMapAnd3DSceneAreWrittenAsPictures)
{
    CSampleScene sample;
    CRenderedPanel mapPanel(sample.m_scene, { 400, 300 });
    ASSERT_TRUE(mapPanel.WaitForFirstFrame());
    const QImage map = mapPanel.GetSurface().grabFramebuffer();
    EXPECT_TRUE(map.save(TREVALLE_TEST_OUTPUT "/view-map.png"));
    EXPECT_EQ(map.pixelColor(390, 290), QColor(Qt::white));

    const CLitScene models;
    CScene scene(false, 1);
    scene.m_layers[0] = &models;
    scene.m_layer3D[0] = true;
    scene.m_near = 10;
    scene.m_far = 5000;
    scene.m_background = MakeColor(170, 200, 235);
    scene.m_viewTransform.SetTranslation(0, -760, 430);
    scene.m_viewTransform.RotateX(60);
    CRenderedPanel solidPanel(scene, { 800, 500 });
    ASSERT_TRUE(solidPanel.WaitForFirstFrame());
    const QImage solid = solidPanel.GetSurface().grabFramebuffer();
    EXPECT_TRUE(solid.save(TREVALLE_TEST_OUTPUT "/view-lit-scene.png"));
    EXPECT_EQ(solid.pixelColor(5, 5), QColor(170, 200, 235));
    EXPECT_EQ(COpenGL3GraphicsSystem::GetObject().GetRunWorstError(), 0);
}

}
