// A course of 100 shapes of the built kinds exported as a 2000 x 1500 picture of its map
// through RenderCourseImage, by OpenGL and by the Qt graphics, each against the bare library
// drawing the same primitives:
// - Qt graphics: the painter commands the back end gives for the map, recorded once into a
//   QPicture, replayed by a bare QPainter into a QImage (the export also turns its image into
//   the bitmap's bytes);
// - OpenGL: the triangles of the meshes the device draws for the map, in the frames they are
//   drawn in, replayed by bare GL calls from one buffer (a draw call per run of one texture
//   and blending) into a framebuffer of the device's samples, resolved and read back.
// The floors' pictures are compared with the exports', so that they are seen to draw the same.

#include "Bitmap.h"
#include "GraphicsSystems.h"
#include "MessageBox.h"
#include "PlatformApp.h"
#include "QtGraphics.h"
#include "SceneNode.h"
#include "course/Course.h"
#include "window/CourseImage.h"
#include "window/CourseScene.h"

#include "BareGLReplay.h"
#include "BenchReporter.h"
#include "PixelDifference.h"
#include "app/course/HundredShapeCourse.h"

#include <QImage>
#include <QPainter>
#include <QPicture>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr CSize kPictureSize { 2000, 1500 };
const int kWidth = static_cast<int>(kPictureSize.width);
const int kHeight = static_cast<int>(kPictureSize.height);

// The benchmarks' course, its ring lying across the picture.
CCourse& Course()
{
    static const std::unique_ptr<CCourse> course = MakeHundredShapeCourse(true);
    return *course;
}

// The scene of the export: the plan of the map, fitted to the picture.
struct CExportedMap {
    CExportedMap()
    {
        m_scene.SetProjection(true);
        m_scene.FitToImage(kPictureSize, {});
    }
    CMapScene m_scene { Course() };
};

void RenderExport(benchmark::State& state, CourseImageDevice device, CBitmap& bitmap)
{
    for (auto _ : state) {
        if (!RenderCourseImage(Course(), bitmap, true, {}, {}, device))
            state.SkipWithError("the picture could not be rendered");
        benchmark::DoNotOptimize(bitmap.GetPixels().data());
    }
    state.counters["shapes"] = static_cast<double>(Course().GetShapes().size());
}

// The exports' last pictures, for the comparison with the floors.
CBitmap& ExportedBy(CourseImageDevice device)
{
    static CBitmap preferred(kPictureSize);
    static CBitmap qtGraphics(kPictureSize);
    return device == CourseImageDevice::QtGraphics ? qtGraphics : preferred;
}

void ExportOpenGL(benchmark::State& state)
{
    RenderExport(state, CourseImageDevice::Preferred, ExportedBy(CourseImageDevice::Preferred));
}

void ExportQtGraphics(benchmark::State& state)
{
    RenderExport(state, CourseImageDevice::QtGraphics, ExportedBy(CourseImageDevice::QtGraphics));
}

// The painter floor.

QPicture RecordPainterCommands()
{
    CExportedMap map;
    QPicture picture;
    QPainter painter(&picture);
    CQtGraphics graphics;
    graphics.AttachPainter(&painter);
    graphics.SetScene(&map.m_scene);
    graphics.SetCamera(kPictureSize, kPictureSize, {});
    graphics.Render();
    painter.end();
    return picture;
}

void FloorQtGraphics(benchmark::State& state)
{
    const QPicture picture = RecordPainterCommands();
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.drawPicture(0, 0, picture);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
    state.counters["differing_pct"] = DifferingPercent(ExportedBy(CourseImageDevice::QtGraphics), [&](int x, int y) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, pixels.constScanLine(y) + 4 * x, 4);
        return pixel;
    });
}

// The OpenGL floor (BareGLReplay.h).

void FloorOpenGL(benchmark::State& state)
{
    CExportedMap map;
    const CBareTriangles triangles = RecordTriangles(map.m_scene, kPictureSize);
    CBareRenderer renderer(triangles, kPictureSize);
    if (!renderer.IsValid()) {
        state.SkipWithError("no OpenGL 3.2 context");
        return;
    }
    std::vector<CColor> pixels;
    for (auto _ : state) {
        renderer.Render(pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
    if (renderer.HadError())
        state.SkipWithError("OpenGL reported an error");
    state.counters["triangles"] = static_cast<double>(triangles.indices.size() / 3);
    state.counters["draw_calls"] = static_cast<double>(triangles.runs.size());
    state.counters["samples"] = renderer.GetSamples();
    // The rows come bottom first, as the bitmap keeps them.
    state.counters["differing_pct"] = DifferingPercent(ExportedBy(CourseImageDevice::Preferred), [&](int x, int y) {
        return pixels[static_cast<size_t>(kHeight - 1 - y) * static_cast<size_t>(kWidth) + static_cast<size_t>(x)];
    });
}

BENCHMARK(ExportOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FloorOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExportQtGraphics)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FloorQtGraphics)->Unit(benchmark::kMillisecond)->UseRealTime();

void PrintSummary(const CRecordingReporter& reporter)
{
    const auto* run = reporter.Find("ExportQtGraphics/real_time");
    if (!run)
        return;
    std::printf("RenderCourseImage of %.0f shapes at %d x %d:\n", run->counters.at("shapes").value, kWidth, kHeight);
    const auto* glFloor = reporter.Find("FloorOpenGL/real_time");
    if (glFloor && !glFloor->error_occurred) {
        const double gl = reporter.TimeOf("ExportOpenGL/real_time");
        std::printf("  OpenGL: %.1f ms, %.2fx bare GL replaying the same %.0f triangles in %.0f draw calls at %.0f "
                    "samples (%.1f ms; %.2f%% of its pixels differ)\n",
                    gl, Ratio(gl, glFloor->GetAdjustedRealTime()), glFloor->counters.at("triangles").value,
                    glFloor->counters.at("draw_calls").value, glFloor->counters.at("samples").value,
                    glFloor->GetAdjustedRealTime(), glFloor->counters.at("differing_pct").value);
    }
    const auto* qtFloor = reporter.Find("FloorQtGraphics/real_time");
    if (qtFloor) {
        const double qt = run->GetAdjustedRealTime();
        std::printf("  Qt graphics: %.1f ms, %.2fx a bare QPainter replaying the same commands into a QImage "
                    "(%.1f ms; %.2f%% of its pixels differ)\n",
                    qt, Ratio(qt, qtFloor->GetAdjustedRealTime()), qtFloor->GetAdjustedRealTime(),
                    qtFloor->counters.at("differing_pct").value);
    }
}

CMessageBox::Button PrintBox(const std::wstring& text, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&)
{
    std::fprintf(stderr, "error box: %ls\n", text.c_str());
    return CMessageBox::OK;
}

}

int main(int argc, char** argv)
{
    CMessageBox::SetPresenter(PrintBox);
    PlatformInit(argc, argv);
    if (!HasAcceleratedSystem()) {
        std::printf("no accelerated system: the OpenGL figures are skipped\n");
        benchmark::AddCustomContext("opengl", "unavailable");
    }
    return RunBenchmarks(argc, argv, PrintSummary);
}
