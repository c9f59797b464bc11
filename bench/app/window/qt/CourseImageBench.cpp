// A course of 100 shapes of the built kinds exported as a 2000 x 1500 picture through
// RenderCourseImage, by OpenGL and by the Qt graphics fallback. Floors: the same shapes'
// faces drawn into the same size by the framework's off-screen rendering of a bare scene
// (one layer, the faces at their placements), which is what each export cannot go below.

#include "Bitmap.h"
#include "Graphics.h"
#include "GraphicsSystems.h"
#include "MessageBox.h"
#include "PlatformApp.h"
#include "Scene.h"
#include "Subshape.h"
#include "Transform.h"
#include "course/Course.h"
#include "shapes/Shape.h"
#include "shapes/ShapeType.h"
#include "window/CourseImage.h"

#include "BenchReporter.h"
#include "app/course/HundredShapeCourse.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr CSize kPictureSize { 2000, 1500 };

// The benchmarks' course, its ring lying across the picture.
CCourse& Course()
{
    static const std::unique_ptr<CCourse> course = MakeHundredShapeCourse(true);
    return *course;
}

// The floor's one layer: the shapes' faces at their placements, scaled to the picture.
class CFacesLayer final : public CSubshape {
public:
    void Draw(CGraphics* graphics) const override
    {
        for (const CShape* shape : Course().GetShapes()) {
            graphics->SetTransform(shape->GetPlacement());
            graphics->Subshape(&shape->GetFace2D(), kAsDrawn, 0);
        }
    }
};

void RenderExport(benchmark::State& state, CourseImageDevice device)
{
    CBitmap bitmap(kPictureSize);
    for (auto _ : state) {
        if (!RenderCourseImage(Course(), bitmap, true, {}, {}, device))
            state.SkipWithError("the picture could not be rendered");
        benchmark::DoNotOptimize(bitmap.GetPixels().data());
    }
    state.counters["shapes"] = static_cast<double>(Course().GetShapes().size());
}

void RenderFloor(benchmark::State& state, bool useQtGraphics)
{
    const CFacesLayer faces;
    CScene scene(true, 1);
    scene.m_layers[0] = &faces;
    // The ring fills the picture's width.
    scene.m_viewTransform.Scale(Course().GetWidth() / kPictureSize.width);
    CBitmap bitmap(kPictureSize);
    for (auto _ : state) {
        if (!RenderOffscreen(&scene, bitmap, useQtGraphics))
            state.SkipWithError("the picture could not be rendered");
        benchmark::DoNotOptimize(bitmap.GetPixels().data());
    }
}

void ExportOpenGL(benchmark::State& state)
{
    RenderExport(state, CourseImageDevice::Preferred);
}

void FloorOpenGL(benchmark::State& state)
{
    RenderFloor(state, false);
}

void ExportQtGraphics(benchmark::State& state)
{
    RenderExport(state, CourseImageDevice::QtGraphics);
}

void FloorQtGraphics(benchmark::State& state)
{
    RenderFloor(state, true);
}

BENCHMARK(ExportOpenGL)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorOpenGL)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportQtGraphics)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorQtGraphics)->Unit(benchmark::kMillisecond);

void PrintSummary(const CRecordingReporter& reporter)
{
    const auto* run = reporter.Find("ExportOpenGL");
    if (!run)
        return;
    std::printf("RenderCourseImage of %.0f shapes at %.0f x %.0f:\n", run->counters.at("shapes").value,
                kPictureSize.width, kPictureSize.height);
    const double gl = reporter.TimeOf("ExportOpenGL");
    const double qt = reporter.TimeOf("ExportQtGraphics");
    std::printf("  OpenGL: %.1f ms, %.2fx the bare scene\n", gl, Ratio(gl, reporter.TimeOf("FloorOpenGL")));
    std::printf("  Qt graphics: %.1f ms, %.2fx the bare scene\n", qt,
                Ratio(qt, reporter.TimeOf("FloorQtGraphics")));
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
