#include "ExpectedCheck.h"
#include "QtGraphics.h"

#include "Bitmap.h"
#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "Font.h"
#include "QtBitmap.h"
#include "QtGlyphFaces.h"
#include "QtGraphicsGraphicsSystem.h"
#include "QtViewHost.h"
#include "Scene.h"
#include "Subshape.h"

#include "DrawnShape.h"
#include "SampleScene.h"
#include "ExpectedCheck.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

constexpr CColor kTransparentWhite = 0x00FFFFFF;
constexpr CColor kBlack = 0xFF000000;
constexpr CColor kRed = 0xFF0000FF;
constexpr CColor kGreen = 0xFF00FF00;
constexpr CColor kBlue = 0xFFFF0000;
constexpr CColor kWhite = 0xFFFFFFFF;

struct CRenderSetup {
    CColor background { kTransparentWhite };
    CSize size { 100, 100 };
    CPoint centre;
    CTransform viewTransform;
    bool layer3D { false };
};

CRenderSetup OfSize(float width, float height)
{
    CRenderSetup setup;
    setup.size = { width, height };
    return setup;
}

CBitmap Render(const CSubshape& drawing, const CRenderSetup& setup = {})
{
    CScene scene(true, 1);
    scene.m_layers[0] = &drawing;
    scene.m_layer3D[0] = setup.layer3D;
    scene.m_background = setup.background;
    scene.m_viewTransform = setup.viewTransform;
    CBitmap bitmap(setup.size);
    CQtGraphicsGraphicsSystem::GetObject().RenderOffscreen(&scene, bitmap, {}, setup.centre);
    return bitmap;
}

CBitmap Render(std::function<void(CGraphics&)> draw, const CRenderSetup& setup = {})
{
    return Render(CDrawnShape(std::move(draw)), setup);
}

void StrokeLine(CGraphics& g, CPoint from, CPoint to, float width, CColor color)
{
    g.SetLineWidth(width);
    g.SetStrokeColor(color);
    g.BeginPolyline(1);
    g.MoveTo(from);
    g.LineTo(to);
    g.EndPath();
}

void FillRect(CGraphics& g, const CRect& rect, CColor color)
{
    g.SetFillColor(color);
    g.BeginPath(false, true, 1);
    g.AddRect(rect);
    g.EndPath();
}

// Painted coverage of column x summed over all rows, in pixels.
float ColumnCoverage(const CBitmap& bitmap, size_t x)
{
    float sum = 0;
    for (size_t y = 0; y < bitmap.GetHeight(); ++y)
        sum += static_cast<float>(ColorAlpha(bitmap.GetPixel(x, y))) / 255;
    return sum;
}

// Strokes of 0.3 and 2.6 units at row centres 10 and 40 from the top: 1 and 3 whole rows,
// in a bitmap that keeps its bottom row first, and nothing else painted over the
// transparent background.
TEST(QtGraphicsTest, StrokesLandOnTheirRowsOverAnUnfilledBackground)
{
    const CBitmap bitmap = Render([](CGraphics& g) {
        StrokeLine(g, { 0, 10.5f }, { 100, 10.5f }, 0.3f, kBlack);
        StrokeLine(g, { 0, 40.5f }, { 100, 40.5f }, 2.6f, kRed);
    });
    ASSERT_EQ(bitmap.GetPixels().size(), 10000u);
    for (size_t fromTop = 0; fromTop < 100; ++fromTop) {
        const CColor expected = fromTop == 10 ? kBlack : fromTop >= 39 && fromTop <= 41 ? kRed : 0;
        const size_t start = (99 - fromTop) * 100;
        for (size_t i = start; i < start + 100; ++i) {
            const CColor pixel = bitmap.GetPixels()[i];
            if (expected == 0)
                ASSERT_EQ(ColorAlpha(pixel), 0u) << "row " << fromTop << " from the top";
            else
                ASSERT_EQ(pixel, expected) << "row " << fromTop << " from the top";
        }
    }
}

// A map edge at y = 10 is the edge between rows 9 and 10: a line of one pixel there covers
// each by half.
TEST(QtGraphicsTest, AMapPointOnAPixelEdgeLiesOnTheEdge)
{
    const CBitmap bitmap = Render([](CGraphics& g) { StrokeLine(g, { 0, 10 }, { 100, 10 }, 1, kBlack); });
    EXPECT_NEAR(ColorAlpha(bitmap.GetPixel(50, 9)), 128, 2);
    EXPECT_NEAR(ColorAlpha(bitmap.GetPixel(50, 10)), 128, 2);
    EXPECT_NEAR(ColumnCoverage(bitmap, 50), 1, 0.02);
}

// The camera's centre moves the map: point c lands at the top-left pixel corner, and the
// background still covers the whole picture.
TEST(QtGraphicsTest, TheCentreMovesTheMapButNotTheBackground)
{
    CRenderSetup setup;
    setup.background = kWhite;
    setup.centre = { 20, 5 };
    const CBitmap bitmap = Render([](CGraphics& g) { FillRect(g, { 30, 15, 40, 25 }, kBlue); }, setup);
    EXPECT_EQ(bitmap.GetPixel(10, 10), kBlue);
    EXPECT_EQ(bitmap.GetPixel(19, 19), kBlue);
    EXPECT_EQ(bitmap.GetPixel(9, 10), kWhite);
    EXPECT_EQ(bitmap.GetPixel(20, 19), kWhite);
    EXPECT_EQ(bitmap.GetPixel(99, 99), kWhite);
    EXPECT_EQ(bitmap.GetPixel(0, 0), kWhite);
}

// The view transform places the map: its inverse maps into the picture.
TEST(QtGraphicsTest, TheViewTransformIsUndone)
{
    CRenderSetup setup;
    setup.viewTransform.SetTranslation2D({ -50, -40 });
    const CBitmap bitmap = Render([](CGraphics& g) { FillRect(g, { 0, 0, 10, 10 }, kBlue); }, setup);
    EXPECT_EQ(bitmap.GetPixel(55, 45), kBlue);
    EXPECT_EQ(ColorAlpha(bitmap.GetPixel(45, 35)), 0u);
}

struct CWidthCase {
    const char* name;
    float width;
    float currentScale;
    float outerScale;
    float pixels;
};

void PrintTo(const CWidthCase& c, std::ostream* out)
{
    *out << c.name;
}

class QtGraphicsLineWidthTest : public testing::TestWithParam<CWidthCase> {};

// Widths are whole device pixels, floor(width x both scales + 0.5), and at least one.
TEST_P(QtGraphicsLineWidthTest, IsRoundedToWholePixels)
{
    const CWidthCase c = GetParam();
    CRenderSetup setup;
    setup.viewTransform.Scale(1 / c.outerScale);
    const CBitmap bitmap = Render(
        [&c](CGraphics& g) {
            g.GetTransform().Scale(c.currentScale);
            const float unit = c.currentScale * c.outerScale;
            StrokeLine(g, { 0, 50.5f / unit }, { 100 / unit, 50.5f / unit }, c.width, kBlack);
        },
        setup);
    EXPECT_NEAR(ColumnCoverage(bitmap, 50), c.pixels, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Widths, QtGraphicsLineWidthTest,
                         testing::Values(CWidthCase { "Thin", 0.3f, 1, 1, 1 }, CWidthCase { "UpToThree", 2.6f, 1, 1, 3 },
                                         CWidthCase { "HalfRoundsUp", 1.5f, 1, 1, 2 },
                                         CWidthCase { "Zero", 0, 1, 1, 1 }, CWidthCase { "Negative", -2, 1, 1, 1 },
                                         CWidthCase { "CurrentScale", 1.3f, 2, 1, 3 },
                                         CWidthCase { "OuterScale", 1.2f, 1, 2, 2 },
                                         CWidthCase { "BothScales", 0.7f, 2, 2, 3 }),
                         [](const testing::TestParamInfo<CWidthCase>& info) { return info.param.name; });

struct CCornerCase {
    const char* name;
    double degrees;
    bool mitred;
};

void PrintTo(const CCornerCase& c, std::ostream* out)
{
    *out << c.name;
}

class QtGraphicsCornerTest : public testing::TestWithParam<CCornerCase> {};

// Joins are mitred up to a miter length of twice the line width, which a corner of 60
// degrees reaches, and bevelled beyond.
TEST_P(QtGraphicsCornerTest, IsMitredUpToAMiterLimitOfTwo)
{
    const CCornerCase c = GetParam();
    constexpr float kWidth = 20;
    const double half = c.degrees * std::numbers::pi / 360;
    const CBitmap bitmap = Render(
        [half](CGraphics& g) {
            g.SetLineWidth(kWidth);
            g.BeginPolyline(1);
            g.MoveTo({ static_cast<float>(200 - 250 * std::sin(half)), static_cast<float>(100 + 250 * std::cos(half)) });
            g.LineTo({ 200, 100 });
            g.LineTo({ static_cast<float>(200 + 250 * std::sin(half)), static_cast<float>(100 + 250 * std::cos(half)) });
            g.EndPath();
        },
        OfSize(400, 400));

    // How far beyond the corner the join reaches, against the full miter and the bevel.
    size_t top = 100;
    while (top > 0 && ColorAlpha(bitmap.GetPixel(200, top - 1)) > 127)
        --top;
    const double reach = 100.0 - static_cast<double>(top);
    const double miter = kWidth / 2 / std::sin(half);
    const double bevel = kWidth / 2 * std::sin(half);
    EXPECT_NEAR(reach, c.mitred ? miter : bevel, 1.5) << "miter " << miter << ", bevel " << bevel;
}

INSTANTIATE_TEST_SUITE_P(Corners, QtGraphicsCornerTest,
                         testing::Values(CCornerCase { "Sharp", 30, false }, CCornerCase { "JustBelow", 59, false },
                                         CCornerCase { "JustAbove", 61, true }, CCornerCase { "Right", 90, true }),
                         [](const testing::TestParamInfo<CCornerCase>& info) { return info.param.name; });

// Ends are cut square at the end points.
TEST(QtGraphicsTest, LineEndsAreButtCaps)
{
    const CBitmap bitmap = Render([](CGraphics& g) { StrokeLine(g, { 20, 50 }, { 80, 50 }, 10, kBlack); });
    EXPECT_EQ(ColorAlpha(bitmap.GetPixel(20, 50)), 255u);
    EXPECT_EQ(ColorAlpha(bitmap.GetPixel(19, 50)), 0u);
    EXPECT_EQ(ColorAlpha(bitmap.GetPixel(79, 50)), 255u);
    EXPECT_EQ(ColorAlpha(bitmap.GetPixel(80, 50)), 0u);
}

// Of two overlapping squares in one path, the overlap is outside the even-odd fill.
TEST(QtGraphicsTest, FillsAreEvenOdd)
{
    const CBitmap bitmap = Render([](CGraphics& g) {
        g.SetFillColor(kBlue);
        g.BeginPath(false, true, 1);
        g.AddRect({ 10, 10, 60, 60 });
        g.AddRect({ 40, 40, 90, 90 });
        g.EndPath();
    });
    EXPECT_EQ(bitmap.GetPixel(20, 20), kBlue);
    EXPECT_EQ(ColorAlpha(bitmap.GetPixel(50, 50)), 0u);
    EXPECT_EQ(bitmap.GetPixel(80, 80), kBlue);
}

TEST(QtGraphicsTest, AFilledAndStrokedPathIsStrokedOverItsFill)
{
    const CBitmap bitmap = Render([](CGraphics& g) {
        g.SetFillColor(kBlue);
        g.SetStrokeColor(kRed);
        g.SetLineWidth(4);
        g.BeginPath(true, true, 1);
        g.AddRect({ 20, 20, 80, 80 });
        g.EndPath();
    });
    EXPECT_EQ(bitmap.GetPixel(50, 50), kBlue);
    EXPECT_EQ(bitmap.GetPixel(50, 20), kRed);
    EXPECT_EQ(bitmap.GetPixel(21, 50), kRed);
}

// A triangle of three vertex colours is one flat fill in the first.
TEST(QtGraphicsTest, ATriangleIsDrawnInItsFirstVertexColour)
{
    const CBitmap bitmap = Render([](CGraphics& g) {
        g.BeginPrimitive(CGraphics::kTriangles, false, 0);
        g.SetColor(kRed);
        g.AddVertex(10, -10, 0);
        g.SetColor(kGreen);
        g.AddVertex(90, -10, 0);
        g.SetColor(kBlue);
        g.AddVertex(10, -90, 0);
        g.EndPrimitive();
    });
    for (CPoint p : { CPoint { 15, 15 }, CPoint { 80, 15 }, CPoint { 15, 80 }, CPoint { 40, 40 } })
        EXPECT_EQ(bitmap.GetPixel(static_cast<size_t>(p.x), static_cast<size_t>(p.y)), kRed) << p.x << ", " << p.y;
    EXPECT_EQ(ColorAlpha(bitmap.GetPixel(80, 80)), 0u);
}

struct CDiscCase {
    const char* name;
    float inner;
    bool down;
};

void PrintTo(const CDiscCase& c, std::ostream* out)
{
    *out << c.name;
}

class QtGraphicsDiscTest : public testing::TestWithParam<CDiscCase> {};

// A disc (one fan) or a ring (one strip) of one colour shows no seam between its triangles:
// every pixel clear of the rims is the colour itself, over a transparent background.
TEST_P(QtGraphicsDiscTest, IsOneColourInside)
{
    const CDiscCase c = GetParam();
    constexpr CColor kOrange = MakeColor(255, 140, 0);
    constexpr float kOuter = 45;
    const CBitmap bitmap = Render([&c](CGraphics& g) {
        g.GetTransform().SetTranslation2D({ 50, 50 });
        g.SetColor(kOrange);
        g.DrawAnnulus(24, c.down, 0, 0, c.inner, kOuter, 0);
    });
    int inside = 0;
    for (size_t y = 0; y < 100; ++y)
        for (size_t x = 0; x < 100; ++x) {
            const float distance = std::hypot(static_cast<float>(x) + 0.5f - 50, static_cast<float>(y) + 0.5f - 50);
            // The polygon's edges lie within 0.9% of the radius inside the circle.
            if (distance < c.inner + 2 || distance > kOuter - 2)
                continue;
            ++inside;
            ASSERT_EQ(bitmap.GetPixel(x, y), kOrange) << x << ", " << y;
        }
    EXPECT_GT(inside, 3000);
}

INSTANTIATE_TEST_SUITE_P(Discs, QtGraphicsDiscTest,
                         testing::Values(CDiscCase { "Disc", 0, false }, CDiscCase { "DiscFacingDown", 0, true },
                                         CDiscCase { "Ring", 15, false }, CDiscCase { "RingFacingDown", 15, true }),
                         [](const testing::TestParamInfo<CDiscCase>& info) { return info.param.name; });

// A strip's triangles take the colour of the row before: the first square is red, the
// second blue. A colour change ends a run, and inside a run the diagonal leaves no seam.
TEST(QtGraphicsTest, EachColourOfAStripKeepsItsTriangles)
{
    const CBitmap bitmap = Render([](CGraphics& g) {
        g.BeginPrimitive(CGraphics::kStrip, false, 2);
        g.SetColor(kRed);
        g.AddVertex(10, -10, 0);
        g.AddVertex(10, -50, 0);
        g.SetColor(kBlue);
        g.AddVertex(50, -10, 0);
        g.AddVertex(50, -50, 0);
        g.AddVertex(90, -10, 0);
        g.AddVertex(90, -50, 0);
        g.EndPrimitive();
    });
    // Pixels centred on the diagonals x + y = 60 and x + y = 100.
    EXPECT_EQ(bitmap.GetPixel(30, 29), kRed);
    EXPECT_EQ(bitmap.GetPixel(70, 29), kBlue);
    EXPECT_EQ(bitmap.GetPixel(48, 45), kRed);
    EXPECT_EQ(bitmap.GetPixel(52, 15), kBlue);
    EXPECT_EQ(ColorAlpha(bitmap.GetPixel(95, 30)), 0u);
}

// A run is the union of its triangles, whichever way each turns: where two overlap, the
// colour is painted once. The run here is the second of the batch.
TEST(QtGraphicsTest, OverlappingTrianglesOfARunFillTheirUnion)
{
    constexpr CColor kHalfRed = MakeColor(255, 0, 0, 128);
    const CBitmap bitmap = Render([](CGraphics& g) {
        g.BeginPrimitive(CGraphics::kTriangles, false, 0);
        g.SetColor(kBlue);
        g.AddVertex(0, 0, 0);
        g.AddVertex(5, 0, 0);
        g.AddVertex(0, -5, 0);
        g.SetColor(kHalfRed);
        g.AddVertex(10, -10, 0);
        g.AddVertex(90, -10, 0);
        g.AddVertex(10, -90, 0);
        g.AddVertex(90, -90, 0);
        g.AddVertex(90, -10, 0);
        g.AddVertex(10, -10, 0);
        g.EndPrimitive();
    });
    // In the first triangle only, in both, in the second only.
    const CColor once = bitmap.GetPixel(20, 40);
    EXPECT_EQ(ColorAlpha(once), 128u);
    EXPECT_EQ(bitmap.GetPixel(50, 20), once);
    EXPECT_EQ(bitmap.GetPixel(80, 70), once);
    EXPECT_EQ(bitmap.GetPixel(1, 1), kBlue);
}

struct CHatchCase {
    const char* name;
    float hatchScale;
    float drawingScale;
};

void PrintTo(const CHatchCase& c, std::ostream* out)
{
    *out << c.name;
}

class QtGraphicsHatchTest : public testing::TestWithParam<CHatchCase> {};

// The hatch of the other back ends: lines of the fill colour along both diagonals over white,
// one unit wide and eight apart at hatch scale 1, both scaled with the drawing. So a quarter
// of the fill less a sixty-fourth is line (1 - (7/8)^2), and a row crosses each family of
// lines once every 8 x scale x sqrt(2) pixels.
TEST_P(QtGraphicsHatchTest, ShowsItsLinesOverWhite)
{
    const CHatchCase c = GetParam();
    constexpr float kLeft = 10;
    constexpr float kRight = 190;
    const CBitmap bitmap = Render(
        [&c](CGraphics& g) {
            g.GetTransform().Scale(c.drawingScale);
            g.SetBrushType(kHatchBrush);
            g.SetHatchScale(c.hatchScale);
            const float unit = c.drawingScale;
            FillRect(g, { kLeft / unit, kLeft / unit, kRight / unit, kRight / unit }, kGreen);
        },
        OfSize(200, 200));

    // Every pixel inside is opaque, between white and the line colour.
    int line = 0;
    int white = 0;
    float coverage = 0;
    for (size_t y = 10; y < 190; ++y)
        for (size_t x = 10; x < 190; ++x) {
            const CColor pixel = bitmap.GetPixel(x, y);
            ASSERT_EQ(ColorAlpha(pixel), 255u) << x << ", " << y;
            ASSERT_EQ(ColorGreen(pixel), 255u) << x << ", " << y;
            ASSERT_EQ(ColorRed(pixel), ColorBlue(pixel)) << x << ", " << y;
            line += pixel == kGreen;
            white += pixel == kWhite;
            coverage += static_cast<float>(255 - ColorRed(pixel)) / 255;
        }
    const float area = (kRight - kLeft) * (kRight - kLeft);
    EXPECT_GT(line, area / 20);
    EXPECT_GT(white, area / 2);
    EXPECT_NEAR(coverage / area, 15.0 / 64, 0.02);

    // Runs of line along the middle row.
    int runs = 0;
    bool inLine = false;
    for (size_t x = 10; x < 190; ++x) {
        const bool now = ColorRed(bitmap.GetPixel(x, 100)) < 128;
        runs += now && !inLine;
        inLine = now;
    }
    const double period = 8 * c.hatchScale * c.drawingScale * std::numbers::sqrt2;
    EXPECT_NEAR(runs, 2 * (kRight - kLeft) / period, 2);
}

INSTANTIATE_TEST_SUITE_P(Hatches, QtGraphicsHatchTest,
                         testing::Values(CHatchCase { "Scale4", 4, 1 }, CHatchCase { "Scale8", 8, 1 },
                                         CHatchCase { "Scale2InADrawingOfScale2", 2, 2 }),
                         [](const testing::TestParamInfo<CHatchCase>& info) { return info.param.name; });

// A brush the back ends do not know fails a check and fills solid.
TEST(QtGraphicsTest, AnUnknownBrushFailsACheckAndFillsSolid)
{
    CExpectedCheck expected("QtGraphics");
    const CBitmap bitmap = Render([](CGraphics& g) {
        g.SetBrushType(static_cast<BrushType>(7));
        FillRect(g, { 10, 10, 90, 90 }, kGreen);
    });
    EXPECT_EQ(expected.GetCount(), 1);
    for (size_t x = 10; x < 90; ++x)
        ASSERT_EQ(bitmap.GetPixel(x, 50), kGreen) << x;
}

TEST(QtGraphicsTest, A3DLayerFailsACheckAndIsDrawnFlat)
{
    CExpectedCheck expected("QtGraphics");
    CRenderSetup setup;
    setup.layer3D = true;
    const CBitmap bitmap = Render([](CGraphics& g) { FillRect(g, { 10, 10, 90, 90 }, kGreen); }, setup);
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_EQ(bitmap.GetPixel(50, 50), kGreen);
}

TEST(QtGraphicsTest, RenderingWithoutATargetFailsACheck)
{
    CExpectedCheck expected("QtGraphics");
    CScene scene(true, 1);
    CQtGraphics graphics;
    graphics.SetScene(&scene);
    graphics.Render();
    EXPECT_TRUE(CErrorLog::HasReported());
}

TEST(QtGraphicsTest, RenderingWithoutASceneFailsACheck)
{
    CExpectedCheck expected("QtGraphics");
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    CQtGraphics graphics;
    graphics.AttachPainter(&painter);
    graphics.Render();
    EXPECT_TRUE(CErrorLog::HasReported());
}

// A sub-shape draws in the frame its caller's transform gives it, from the default state,
// and leaves the caller's state as it was.
TEST(QtGraphicsTest, ASubshapeDrawsInItsCallersFrameFromTheDefaults)
{
    const CDrawnShape inner([](CGraphics& g) {
        g.BeginPath(false, true, 1);
        g.AddRect({ 0, 0, 10, 10 });
        g.EndPath();
    });
    const CBitmap bitmap = Render([&inner](CGraphics& g) {
        g.GetTransform().SetTranslation2D({ 30, 20 });
        g.GetTransform().Scale(2);
        g.SetFillColor(kBlue);
        g.Subshape(&inner, kAsDrawn, 0);
        g.BeginPath(false, true, 1);
        g.AddRect({ 20, 20, 25, 25 });
        g.EndPath();
    });
    // The default fill colour, at (30, 20) and twice the size.
    EXPECT_EQ(bitmap.GetPixel(30, 20), 0xFF808080);
    EXPECT_EQ(bitmap.GetPixel(49, 39), 0xFF808080);
    EXPECT_EQ(ColorAlpha(bitmap.GetPixel(50, 40)), 0u);
    EXPECT_EQ(ColorAlpha(bitmap.GetPixel(29, 19)), 0u);
    // Afterwards the caller's colour and transform again.
    EXPECT_EQ(bitmap.GetPixel(70, 60), kBlue);
    EXPECT_EQ(bitmap.GetPixel(79, 69), kBlue);
}

CBitmap MakeQuadrants()
{
    // Red at the top left, blue elsewhere; rows bottom first.
    CBitmap image({ 2, 2 });
    image.GetPixels() = { kBlue, kBlue, kRed, kBlue };
    return image;
}

// Only the corners go through the transforms: a turned image is still drawn upright.
TEST(QtGraphicsTest, ImagesAreDrawnUprightIntoTheirMappedCorners)
{
    const CBitmap image = MakeQuadrants();
    for (float degrees : { 0.0f, 180.0f }) {
        const CBitmap bitmap = Render([&image, degrees](CGraphics& g) {
            g.GetTransform().SetTranslation2D({ 50, 50 });
            g.GetTransform().RotateZ(degrees);
            g.DrawImage(&image, { -40, -40, 40, 40 });
        });
        EXPECT_EQ(bitmap.GetPixel(15, 15), kRed) << degrees;
        EXPECT_EQ(bitmap.GetPixel(85, 15), kBlue) << degrees;
        EXPECT_EQ(bitmap.GetPixel(85, 85), kBlue) << degrees;
        EXPECT_EQ(ColorAlpha(bitmap.GetPixel(5, 5)), 0u) << degrees;
    }
}

// On an image the picture is drawn as a bare painter with the device's hints draws its
// platform image, scaled to edges between pixels, opaque or not (an opaque image in a form
// without alpha is drawn otherwise at its edges).
TEST(QtGraphicsTest, AnImageIsDrawnAsABarePainterDrawsItsPlatformImage)
{
    CBitmap picture({ 7, 5 });
    for (size_t i = 0; i < picture.GetPixels().size(); ++i)
        picture.GetPixels()[i] = MakeColor(static_cast<uint8_t>(37 * i), static_cast<uint8_t>(255 - 11 * i), 90);
    CBitmap clear = picture;
    clear.GetPixels()[3] = MakeColor(200, 10, 10, 128);
    const QRectF target(10.5, 12.25, 73.25, 61.5);
    CRenderSetup onWhite;
    onWhite.background = kWhite;
    for (const CBitmap* image : { &picture, &clear }) {
        const CBitmap drawn = Render([&](CGraphics& g) {
            g.DrawImage(image, { 10.5f, 12.25f, 83.75f, 73.75f });
        }, onWhite);
        QImage bare(100, 100, QImage::Format_ARGB32_Premultiplied);
        bare.fill(Qt::white);
        QPainter painter(&bare);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.drawImage(target, ToPlatformImage(*image, true));
        painter.end();
        EXPECT_TRUE(drawn.GetPixels() == FromPlatformImage(bare).GetPixels()) << (image == &clear ? "clear" : "opaque");
    }
}

// The text box is filled with the fill colour before the glyphs; a transparent fill leaves
// no background.
TEST(QtGraphicsTest, TextIsDrawnOverItsBoxInTheFillColour)
{
    const CFont font(false, 40);
    CRect box;
    const CBitmap boxed = Render([&font, &box](CGraphics& g) {
        g.SetFont(font);
        g.SetFillColor(kGreen);
        g.SetTextColor(kBlack);
        g.LayoutText(L"Hi", { 10, 20 }, &box, nullptr);
        g.DrawText(L"Hi", { 10, 20 });
    });
    EXPECT_EQ(ColorAlpha(boxed.GetPixel(static_cast<size_t>(box.x0) - 1, 30)), 0u);
    EXPECT_EQ(boxed.GetPixel(static_cast<size_t>(box.x0) + 1, static_cast<size_t>(box.y0) + 1), kGreen);
    EXPECT_EQ(boxed.GetPixel(static_cast<size_t>(box.x1) - 1, static_cast<size_t>(box.y1) - 1), kGreen);

    int black = 0;
    int painted = 0;
    const CBitmap bare = Render([&font](CGraphics& g) {
        g.SetFont(font);
        g.SetFillColor(0);
        g.SetTextColor(kBlack);
        g.DrawText(L"Hi", { 10, 20 });
    });
    for (size_t y = 0; y < 100; ++y)
        for (size_t x = 0; x < 100; ++x) {
            const CColor pixel = bare.GetPixel(x, y);
            painted += ColorAlpha(pixel) != 0;
            black += pixel == kBlack;
            const bool inBox = x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1;
            ASSERT_TRUE(inBox || ColorAlpha(pixel) == 0) << x << ", " << y;
        }
    // The glyphs' strokes, and no box.
    EXPECT_GT(black, 50);
    EXPECT_LT(painted, (box.x1 - box.x0) * (box.y1 - box.y0) / 2);
}

// Painted pixels of one row.
int RowInk(const CBitmap& bitmap, size_t y)
{
    int ink = 0;
    for (size_t x = 0; x < bitmap.GetWidth(); ++x)
        ink += ColorAlpha(bitmap.GetPixel(x, y)) > 127;
    return ink;
}

// A "T" on the baseline at y = 80: its bar at the top, its stem down to the baseline.
TEST(QtGraphicsTest, TextStandsUprightOnItsBaseline)
{
    const CBitmap bitmap = Render([](CGraphics& g) {
        g.SetFont(CFont(true, 60));
        g.SetFillColor(0);
        g.SetTextAlignment(0, 5);
        g.DrawText(L"T", { 20, 80 });
    });
    EXPECT_GT(RowInk(bitmap, 40), 25);
    EXPECT_LT(RowInk(bitmap, 75), 15);
    EXPECT_GT(RowInk(bitmap, 75), 0);
    EXPECT_EQ(RowInk(bitmap, 82), 0);
}

// The left edges of the ink of a row of glyphs that do not touch, in device pixels.
std::vector<int> InkStarts(const CBitmap& bitmap)
{
    std::vector<int> starts;
    bool inside = false;
    for (size_t x = 0; x < bitmap.GetWidth(); ++x) {
        bool ink = false;
        for (size_t y = 0; y < bitmap.GetHeight() && !ink; ++y)
            ink = ColorAlpha(bitmap.GetPixel(x, y)) > 127;
        if (ink && !inside)
            starts.push_back(static_cast<int>(x));
        inside = ink;
    }
    return starts;
}

// The bold face lacks the star: a substitute draws it, but the pen advances by the built-in
// bold advance of the star, not by the substitute's own.
TEST(QtGraphicsTest, SubstituteGlyphsKeepTheBuiltInAdvances)
{
    const std::wstring stars(4, L'\u2605');
    const CFont font(true, 40);
    const float advance = font.GetCharAdvance(L'\u2605');
    const QGlyphRun run = CGlyphFaces::GetObject().MakeRuns(stars, true, 40, { { 0, 0 } }).at(0);
    const qreal ownAdvance = run.rawFont().advancesForGlyphIndexes(run.glyphIndexes()).at(0).x();
    ASSERT_GT(std::abs(ownAdvance - advance), 3) << "the substitute advances as the built-in metrics";

    const CBitmap bitmap = Render(
        [&](CGraphics& g) {
            g.SetFont(font);
            g.SetFillColor(0);
            g.DrawText(stars, { 10, 20 });
        },
        OfSize(300, 100));
    const std::vector<int> starts = InkStarts(bitmap);
    ASSERT_EQ(starts.size(), 4u);
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_NEAR(starts[i] - starts[i - 1], advance, 1.0) << i;
    EXPECT_NEAR(starts[3] - starts[0], 3 * advance, 1.0);
}

// The one picture to look at: a map with text in both faces, a curve, a hatch, a dashed
// line, a red stroke and a disk of triangles.
TEST(QtGraphicsTest, WritesTheSampleMap)
{
    CSampleScene sample;
    CBitmap bitmap(CSampleScene::kSize);
    CQtGraphicsGraphicsSystem::GetObject().RenderOffscreen(&sample.m_scene, bitmap, {}, {});
    EXPECT_TRUE(ToPlatformImage(bitmap, true).save(TREVALLE_TEST_OUTPUT "/map-scene.png"));

    // The background is opaque white.
    bool opaque = false;
    bitmap.IsOpaqueOrWhite(&opaque);
    EXPECT_TRUE(opaque);
    EXPECT_EQ(bitmap.GetPixel(5, 5), kWhite);

    // The hatched square shows white and its green lines, one pixel wide: pixels more than
    // half covered by a line.
    int white = 0;
    int green = 0;
    for (size_t y = 155; y < 255; ++y)
        for (size_t x = 25; x < 125; ++x) {
            const CColor pixel = bitmap.GetPixel(x, y);
            white += pixel == kWhite;
            green += ColorRed(pixel) < 128 && ColorGreen(pixel) > ColorRed(pixel);
        }
    EXPECT_GT(white, 5000);
    EXPECT_GT(green, 1000);

    // The disk is orange inside one triangle and on the edge between two (along y = 60).
    constexpr CColor kOrange = MakeColor(255, 140, 0);
    EXPECT_EQ(bitmap.GetPixel(359, 57), kOrange);
    EXPECT_EQ(bitmap.GetPixel(355, 59), kOrange);
    EXPECT_EQ(bitmap.GetPixel(355, 60), kOrange);
}

// A widget whose paint event renders through its view host.
class CRenderWidget final : public QWidget {
public:
    CRenderWidget() : m_host(this) { resize(100, 100); }

    CQtViewHost m_host;
    CViewRenderer* m_renderer { nullptr };

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        CQtViewHost::CPaintScope scope(m_host, painter);
        m_renderer->Render();
    }
};

// A renderer attached to a view draws into it inside its paint event and nowhere else.
TEST(QtGraphicsTest, AViewIsDrawnInItsPaintEvent)
{
    const CDrawnShape drawing([](CGraphics& g) { FillRect(g, { 10, 10, 50, 50 }, kRed); });
    CScene scene(true, 1);
    scene.m_layers[0] = &drawing;
    scene.m_background = kWhite;

    std::unique_ptr<CViewRenderer> renderer = CQtGraphicsGraphicsSystem::GetObject().CreateRenderer();
    CRenderWidget widget;
    widget.m_renderer = renderer.get();
    renderer->AttachToView(&widget.m_host);
    renderer->SetScene(&scene);
    renderer->SetCamera({ 100, 100 }, { 100, 100 }, {});

    renderer->Render();
    EXPECT_FALSE(CErrorLog::HasReported());

    const QImage image = widget.grab().toImage();
    EXPECT_EQ(image.pixel(20, 20), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(70, 70), qRgb(255, 255, 255));
    EXPECT_EQ(widget.m_host.GetPainter(), nullptr);
    EXPECT_FALSE(CErrorLog::HasReported());
}

// A host the platform did not make has no widget to draw into: attaching it fails a check and
// leaves the renderer off any view, drawing through the painter it is given.
TEST(QtGraphicsTest, AHostOfAnotherKindIsRefused)
{
    class CForeignHost final : public CViewHost {};
    CForeignHost host;
    CQtGraphics graphics;
    {
        CExpectedCheck expected("QtViewHost");
        graphics.AttachToView(&host);
    }

    const CDrawnShape drawing([](CGraphics& g) { FillRect(g, { 10, 10, 50, 50 }, kRed); });
    CScene scene(true, 1);
    scene.m_layers[0] = &drawing;
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        graphics.AttachPainter(&painter);
        graphics.SetScene(&scene);
        graphics.SetCamera({ 100, 100 }, { 100, 100 }, {});
        graphics.Render();
        graphics.AttachPainter(nullptr);
    }
    EXPECT_EQ(image.pixel(20, 20), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(70, 70), qRgb(255, 255, 255));
}

TEST(QtGraphicsTest, TheRecordIsMacGraphicsAndMakesItsRenderers)
{
    CQtGraphicsGraphicsSystem& record = CQtGraphicsGraphicsSystem::GetObject();
    EXPECT_EQ(record.GetName(), L"MacGraphics");
    EXPECT_TRUE(record.TestAvailability());
    EXPECT_FALSE(record.WantsSnapshot(false, true));
    std::unique_ptr<CViewRenderer> renderer = record.CreateRenderer();
    ASSERT_NE(dynamic_cast<CQtGraphics*>(renderer.get()), nullptr);
    EXPECT_EQ(renderer->GetGraphicsSystem(), &record);
    EXPECT_EQ(GetSelectionColor(), MakeColor(181, 213, 255, 255));
    EXPECT_EQ(GetTextColor(), kBlack);
}

TEST(QtGraphicsTest, AnEmptyBitmapIsLeftAsItIs)
{
    CScene scene(true, 1);
    CBitmap bitmap;
    CQtGraphicsGraphicsSystem::GetObject().RenderOffscreen(&scene, bitmap, {}, {});
    EXPECT_TRUE(bitmap.GetPixels().empty());
    EXPECT_FALSE(CErrorLog::HasReported());
}

}
