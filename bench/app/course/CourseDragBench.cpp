// One drag step of one selected shape of a course of 100 shapes of the built kinds: the move,
// the undo step the closed motion records and the map's frame, drawn by the map's back end
// (the accelerated system where there is one, else the Qt graphics; both are timed) into an
// off-screen image of the view's size, 2000 by 1500 pixels. Beside it the frame alone and the
// floor of the undo step's own work, bare zlib deflating the new state against the previous
// one; the frame's bare-library floors are those of the course-image benchmark.

#include "Bitmap.h"
#include "GraphicsSystems.h"
#include "MessageBox.h"
#include "PlatformApp.h"
#include "Transform.h"
#include "course/Course.h"
#include "course/CourseBody.h"
#include "shapes/Shape.h"
#include "window/CourseScene.h"

#include "BenchReporter.h"
#include "app/course/HundredShapeCourse.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Half a foot each way, so that the shape goes to and fro.
constexpr float kDragStep = 60;
constexpr CSize kViewSize { 2000, 1500 };

// The map of the whole course in an off-screen image of the view's size.
class CMapView {
public:
    CMapView(CCourse& course, bool useQtGraphics) : m_scene(course), m_useQtGraphics(useQtGraphics)
    {
        m_scene.FitToImage(kViewSize, {});
    }

    bool Render() { return RenderOffscreen(&m_scene, m_image, m_useQtGraphics); }

private:
    CMapScene m_scene;
    CBitmap m_image { kViewSize };
    bool m_useQtGraphics;
};

CShape* SelectMiddleShape(CCourse& course)
{
    CShape* shape = NthShape(course, course.GetShapes().size() / 2);
    shape->SetSelected(true);
    return shape;
}

// What a step does after its move: close the motion into an undo step, or leave it open.
enum class Step { WithUndoStep, WithinMotion };

void Drag(benchmark::State& state, bool useQtGraphics, Step step)
{
    if (!useQtGraphics && !HasAcceleratedSystem()) {
        state.SkipWithError("no accelerated system");
        return;
    }
    const std::unique_ptr<CCourse> course = MakeHundredShapeCourse(true);
    SelectMiddleShape(*course);
    CMapView view(*course, useQtGraphics);
    view.Render();
    course->BeginDragSelection();
    bool forth = true;
    for (auto _ : state) {
        course->MoveSelectionBy({ forth ? kDragStep : -kDragStep, 0 });
        if (step == Step::WithUndoStep)
            course->SetMotion(Motion::None);
        if (!view.Render())
            state.SkipWithError("the map could not be drawn");
        forth = !forth;
    }
    course->EndDragSelection();
    course->SetMotion(Motion::None);
    state.counters["shapes"] = static_cast<double>(course->GetShapes().size());
}

void DragStep(benchmark::State& state)
{
    Drag(state, false, Step::WithUndoStep);
}

void DragStepQtGraphics(benchmark::State& state)
{
    Drag(state, true, Step::WithUndoStep);
}

// The same without the undo step: what a drag costs while the motion stays open.
void DragStepWithinMotion(benchmark::State& state)
{
    Drag(state, false, Step::WithinMotion);
}

// The frame alone, nothing moved.
void MapFrame(benchmark::State& state, bool useQtGraphics)
{
    if (!useQtGraphics && !HasAcceleratedSystem()) {
        state.SkipWithError("no accelerated system");
        return;
    }
    const std::unique_ptr<CCourse> course = MakeHundredShapeCourse(true);
    CMapView view(*course, useQtGraphics);
    for (auto _ : state)
        if (!view.Render())
            state.SkipWithError("the map could not be drawn");
}

void MapFrameAccelerated(benchmark::State& state)
{
    MapFrame(state, false);
}

void MapFrameQtGraphics(benchmark::State& state)
{
    MapFrame(state, true);
}

// Bare zlib: the previous state deflated against the new one at the default level.
void DragFloor(benchmark::State& state)
{
    const std::unique_ptr<CCourse> course = MakeHundredShapeCourse(true);
    CShape* shape = SelectMiddleShape(*course);
    const std::string before = WriteCourseBody(*course, { .forUndo = true });
    CTransform moved = shape->GetPlacement();
    moved.SetTranslation2D(moved.GetTranslation2D() + CPoint { kDragStep, 0 });
    shape->SetPlacement(moved);
    const std::string after = WriteCourseBody(*course, { .forUndo = true });
    DeflateAgainstNeighbour(state, before, after);
}

BENCHMARK(DragStep)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(DragStepWithinMotion)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(MapFrameAccelerated)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(DragStepQtGraphics)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(MapFrameQtGraphics)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(DragFloor)->Unit(benchmark::kMicrosecond);

void PrintDevice(const CRecordingReporter& reporter, const char* device, const std::string& step,
                 const std::string& frame)
{
    const auto* run = reporter.Find(step + "/real_time");
    if (!run || run->error_occurred)
        return;
    const double stepUs = run->GetAdjustedRealTime();
    const double frameUs = reporter.TimeOf(frame + "/real_time");
    std::printf("  %s: %.1f us (goal < 16700 us, a frame at 60 Hz); the frame alone %.1f us\n", device, stepUs,
                frameUs);
}

void PrintSummary(const CRecordingReporter& reporter)
{
    const auto* step = reporter.Find("DragStepQtGraphics/real_time");
    if (!step)
        return;
    std::printf("drag step of one shape of %.0f, with its undo step and the map drawn at %.0f x %.0f off screen:\n",
                step->counters.at("shapes").value, kViewSize.width, kViewSize.height);
    PrintDevice(reporter, "accelerated", "DragStep", "MapFrameAccelerated");
    PrintDevice(reporter, "Qt graphics", "DragStepQtGraphics", "MapFrameQtGraphics");
    const auto* within = reporter.Find("DragStepWithinMotion/real_time");
    if (within && !within->error_occurred)
        std::printf("  accelerated, inside the open motion (no undo step): %.1f us\n", within->GetAdjustedRealTime());
    std::printf("  the undo step's floor, one bare deflate against the neighbour: %.1f us\n",
                reporter.TimeOf("DragFloor"));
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
    if (!HasAcceleratedSystem())
        std::printf("no accelerated system: the accelerated figures are skipped\n");
    return RunBenchmarks(argc, argv, PrintSummary);
}
