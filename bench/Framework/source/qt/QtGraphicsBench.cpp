// A map of 200 mixed drawables (curved paths, filled polygons, dashed strokes, 50 text
// labels) drawn through the painter back end into a 1600 x 1200 picture, in frames per
// second, against its floor: the same primitives drawn with bare QPainter calls (each item's
// path built in its own frame under the painter's transform, dashes by Qt's own dasher,
// labels as glyph runs laid out beforehand).

#include "Bitmap.h"
#include "Font.h"
#include "QtGlyphFaces.h"
#include "QtGraphics.h"
#include "QtGraphicsGraphicsSystem.h"
#include "Scene.h"
#include "Subshape.h"

#include "BenchReporter.h"
#include "MapScene.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

// The same items, prepared for bare painter calls.
struct CBareItem {
    // Maps the item's own coordinates to the picture: origin and turn for shapes, the top left
    // corner of the box for labels.
    QTransform transform;
    QPainterPath path;
    QPen pen;
    QBrush brush;
    QRectF box;
    // Filled for labels only, as box is; the other kinds leave both empty.
    std::vector<QGlyphRun> runs;
};

// Gives one bare item per source item in the same order, since DrawBare pairs the two lists by
// index.
std::vector<CBareItem> MakeBareItems(const std::vector<CItem>& items)
{
    std::vector<CBareItem> bare;
    for (const CItem& item : items) {
        CBareItem b;
        const auto colour = [](CColor c) {
            return QColor(int(ColorRed(c)), int(ColorGreen(c)), int(ColorBlue(c)), int(ColorAlpha(c)));
        };
        b.transform.translate(item.origin.x, item.origin.y);
        // Qt applies the latest operation to points first, so an item turns about its own origin
        // and is then moved there. Qt's positive angles run clockwise on screen, hence the minus
        // sign.
        b.transform.rotate(-item.degrees);
        // The width is rounded to a whole number and never falls below 1: 2.5 gives 3, while 0.4
        // gives 0 and is raised to 1.
        b.pen = QPen(colour(item.stroke), std::max(1.0f, std::floor(item.width + 0.5f)), Qt::SolidLine, Qt::FlatCap,
                     Qt::SvgMiterJoin);
        b.pen.setMiterLimit(2);
        // Qt counts dash lengths in pen widths, so { 6, 2 } on a pen 3 wide draws 18 units and
        // skips 6.
        if (item.dash)
            b.pen.setDashPattern(item.dash == 1 ? QList<qreal> { 2, 2 } : QList<qreal> { 6, 2 });
        if (item.kind == kLabel) {
            // Centred, the point halfway between the glyphs' top and the baseline.
            const CFont font(item.bold, item.size);
            float width = 0;
            for (wchar_t c : item.text)
                width += font.GetCharAdvance(c);
            // The baseline lies GetAscent() below the top of the box. With an inset of 2 and an
            // ascent of 10, top is -6, which puts the glyphs' top 4 above the origin and the
            // baseline 4 below it.
            const float top = -(font.GetTopInset() + font.GetAscent()) / 2;
            // Replaces the transform built above, rotation included, so labels stay upright
            // whatever their degrees.
            b.transform = QTransform::fromTranslate(item.origin.x - width / 2, item.origin.y + top);
            b.box = QRectF(0, 0, width, font.GetBoxHeight());
            b.brush = colour(item.fill);
            std::vector<QPointF> positions;
            float x = 0;
            // One position per wchar_t, advanced exactly as in the width sum, so the glyphs span
            // the box from edge to edge.
            for (wchar_t c : item.text) {
                positions.emplace_back(x, font.GetAscent());
                x += font.GetCharAdvance(c);
            }
            b.runs = CGlyphFaces::GetObject().MakeRuns(item.text, item.bold, item.size, positions);
        } else {
            b.path.moveTo(item.points[0].x, item.points[0].y);
            if (item.kind == kCurve) {
                // After the start point, each segment takes two control points and an end point.
                // Seven points give two segments; an incomplete group at the end is left out.
                for (size_t k = 1; k + 2 < item.points.size(); k += 3)
                    b.path.cubicTo(item.points[k].x, item.points[k].y, item.points[k + 1].x, item.points[k + 1].y,
                                   item.points[k + 2].x, item.points[k + 2].y);
            } else {
                for (size_t k = 1; k < item.points.size(); ++k)
                    b.path.lineTo(item.points[k].x, item.points[k].y);
            }
            if (item.kind == kPolygon) {
                b.path.closeSubpath();
                b.path.setFillRule(Qt::OddEvenFill);
                // Open curves and lines keep the default brush, which paints nothing, so drawPath
                // only strokes them.
                b.brush = colour(item.fill);
            }
        }
        bare.push_back(b);
    }
    return bare;
}

// The path of each item is built afresh every frame, as the device does.
void DrawBare(QPainter& painter, const std::vector<CBareItem>& items, const std::vector<CItem>& sources)
{
    // Covers the previous frame, and in the first one the image's uninitialised pixels. It relies
    // on the painter having no transform at this point.
    painter.fillRect(QRectF(0, 0, kWidth, kHeight), Qt::white);
    for (size_t i = 0; i < items.size(); ++i) {
        const CBareItem& item = items[i];
        const CItem& source = sources[i];
        // Replaces the previous item's transform rather than adding to it.
        painter.setTransform(item.transform);
        if (source.kind == kLabel) {
            if (item.brush.color().alpha() != 0)
                painter.fillRect(item.box, item.brush);
            painter.setPen(item.pen.color());
            // The runs already hold their baseline positions, so they are drawn at the zero point.
            for (const QGlyphRun& run : item.runs)
                painter.drawGlyphRun(QPointF(), run);
            continue;
        }
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        path.moveTo(source.points[0].x, source.points[0].y);
        if (source.kind == kCurve) {
            for (size_t k = 1; k + 2 < source.points.size(); k += 3)
                path.cubicTo(source.points[k].x, source.points[k].y, source.points[k + 1].x,
                             source.points[k + 1].y, source.points[k + 2].x, source.points[k + 2].y);
        } else {
            for (size_t k = 1; k < source.points.size(); ++k)
                path.lineTo(source.points[k].x, source.points[k].y);
        }
        if (source.kind == kPolygon)
            path.closeSubpath();
        // Pen and brush are set for every shape, because a label before it leaves its own pen in
        // the painter.
        painter.setPen(item.pen);
        painter.setBrush(item.brush);
        painter.drawPath(path);
    }
    // The next frame's background fill needs the identity transform again.
    painter.resetTransform();
}

void PainterBackEnd(benchmark::State& state)
{
    CMapScene map;
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    // Declared after the image so that it is destroyed first; a painter must end before its device
    // goes.
    QPainter painter(&image);
    CQtGraphics graphics;
    graphics.AttachPainter(&painter);
    graphics.SetScene(&map.m_scene);
    graphics.SetCamera({ kWidth, kHeight }, {}, {});
    for (auto _ : state) {
        graphics.Render();
        benchmark::DoNotOptimize(image.constBits());
    }
    // A rate counter divides by the measured time, CPU time unless real time is asked for: 120
    // frames in 2 seconds give 60.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BarePainterFloor(benchmark::State& state)
{
    const std::vector<CItem> items = MakeItems();
    const std::vector<CBareItem> bare = MakeBareItems(items);
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // Set once, as the hints stay with the painter across frames.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    for (auto _ : state) {
        DrawBare(painter, bare, items);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The whole off-screen render: the picture made, drawn and turned into a bitmap.
void OffscreenRender(benchmark::State& state)
{
    CMapScene map;
    // Made outside the loop, so every pass renders into the same bitmap and its construction is
    // not timed.
    CBitmap bitmap({ kWidth, kHeight });
    for (auto _ : state) {
        CQtGraphicsGraphicsSystem::GetObject().RenderOffscreen(&map.m_scene, bitmap, {}, {});
        benchmark::DoNotOptimize(bitmap.GetPixels().data());
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(PainterBackEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(BarePainterFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(OffscreenRender)->Unit(benchmark::kMillisecond);

void PrintSummary(const CRecordingReporter& reporter)
{
    const auto* device = reporter.Find("PainterBackEnd");
    const auto* floor = reporter.Find("BarePainterFloor");
    const auto* offscreen = reporter.Find("OffscreenRender");
    // A benchmark filter can leave either run out, and without both there is no ratio to print.
    if (!device || !floor)
        return;
    // Both runs report in milliseconds, so the units cancel: 6 ms against 4 ms gives 1.50x, and a
    // higher figure means a slower back end.
    const double ratio = device->GetAdjustedRealTime() / floor->GetAdjustedRealTime();
    std::printf("painter back end (200 drawables, %dx%d): %.1f fps, %.2fx bare QPainter floor at %.1f fps "
                "(goal <= 1.5x)\n",
                kWidth, kHeight, device->counters.at("fps").value, ratio, floor->counters.at("fps").value);
    if (offscreen)
        std::printf("off-screen render into a bitmap: %.1f fps\n", offscreen->counters.at("fps").value);
}

}

int main(int argc, char** argv)
{
    // Drawing needs the font system but no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt picks its platform plugin here, so the variable has to be set before this line. The final
    // 0 above keeps a value already in the environment.
    QGuiApplication application(argc, argv);
    return RunBenchmarks(argc, argv, [](const CRecordingReporter& reporter) { PrintSummary(reporter); });
}
