// Ctrl+Z and redo in the course window, on the map and in the 3D view, on courses of 1,000
// and 10,000 shapes of the built kinds in turn: the middle shape moved by a foot is one step;
// each iteration runs the window's Undo (or Redo) command in a turn of an event loop, as a key
// press does, to the end of the paint that follows or, where the view draws on a GL surface,
// to the frame swapped onto the window. The other direction is not timed. Beside each its
// floor: a bare widget of the view's size showing the same scene through the same renderer,
// repainted at once with every layer kept, the least a frame asks of the renderer. A frame on
// a GL surface that made no OpenGL call fails its benchmark. On a GL surface the OpenGL calls
// of a timed step are counted too, which the machine's load does not move, and the most of
// any step either way: a step that redrew the whole frame makes as many as a whole repaint;
// and the pixels of the window Qt painted anew beneath the surface.
// The processor time of all the program's threads a timed step (the renderer's among them)
// moves less with the load than the step's time.
//
// The bare part frame: a bare QOpenGLWindow in a container at the panel's place in a window of
// the course window's size, a native child window as the view's surface is, each step clearing a
// part of about a moved shape's size to another colour onto the frame it keeps, to the frame
// swapped onto the screen: what showing a part frame costs on this machine whatever the renderer
// does.
//
// The map's model rows time the command alone in its turn of the event loop: the course's
// reload, the window's note of what changed and whatever the command paints at once, but not
// the paint the event loop brings after it (which runs untimed before the next step).
//
// Without a display the map draws through the Qt graphics on the offscreen platform and the
// 3D view is skipped. Under a display (xvfb-run) both draw through the accelerated system, and
// the program then runs itself once more with the accelerated system turned off, for the map
// through the Qt graphics: a process chooses its graphics system once.

#include "DocWindow.h"
#include "GraphicsSystems.h"
#include "OpenGL3Graphics.h"
#include "QtPanelView.h"
#include "course/Course.h"
#include "course/CourseText.h"
#include "measure/AppTexts.h"
#include "shapes/Shape.h"
#include "window/CourseScene.h"
#include "window/CourseView.h"
#include "window/CourseWindow.h"

#include "BenchReporter.h"
#include "CourseWindowBenchSupport.h"
#include "app/course/HundredShapeCourse.h"
#include "qt/ViewFrames.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWindow>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <time.h>

namespace {

constexpr int kShapeCounts[] = { 1000, 10000 };
constexpr CommandId kUndoCommand = UiText::EditMenuUndo;
constexpr CommandId kRedoCommand = UiText::EditMenuRedo;
constexpr CommandId kView3DCommand = UiText::ViewMenu3DView;

// Runs the step in a turn of an event loop of its own, as a key press does, then waits until
// a frame came; false when none came within 5 seconds or, on a surface, it drew nothing.
bool StepToFrame(const CViewFrames& frames, const std::function<void()>& step)
{
    const CViewFrames::CMark mark = frames.Mark();
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        step();
        loop.quit();
    });
    loop.exec();
    return frames.WaitSince(mark) && frames.DrewSince(mark);
}

// The seconds the step takes, run in a turn of an event loop of its own.
double TimedInALoopTurn(const std::function<void()>& step)
{
    double seconds = 0;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        const auto start = std::chrono::steady_clock::now();
        step();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        loop.quit();
    });
    loop.exec();
    return seconds;
}

bool CanDraw(benchmark::State& state, ViewKind kind)
{
    if (kind == ViewKind::ThreeD && !HasAcceleratedSystem()) {
        state.SkipWithError("no accelerated system to draw the 3D view");
        return false;
    }
    return true;
}

// The file in a window on the map or the 3D view, the middle shape's move one step; null
// when the file could not be read.
CCourseWindow* OpenWithOneStep(ViewKind kind, int shapeCount)
{
    if (!OpenCourseFile(CourseFileOf(shapeCount), nullptr))
        return nullptr;
    int visible = 0;
    auto* window = dynamic_cast<CCourseWindow*>(CDocWindow::GetWindowList(visible).front());
    QWidget* widget = GetPanelWidget(window->GetView());
    const CPaintCounter counter(widget);
    WaitForPaint(counter, 0);
    if (kind == ViewKind::ThreeD)
        window->OnView3D(kView3DCommand);
    CCourse& course = *window->GetCourse();
    CShape* shape = NthShape(course, course.GetShapes().size() / 2);
    CTransform moved = shape->GetPlacement();
    moved.SetTranslation2D(moved.GetTranslation2D() + CPoint { 120, 0 });
    shape->SetPlacement(moved);
    course.CheckpointUndo(L"Move");
    course.StateChanged();
    SettleFrames(widget);
    return window;
}

void CloseWindow(CCourseWindow* window)
{
    window->CloseWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The timed step and the one that takes it back: a redo is timed after an untimed undo.
std::pair<std::function<void()>, std::function<void()>> StepsOf(CCourseWindow* window, bool undo)
{
    const std::function<void()> undoStep = [window] { window->OnUndo(kUndoCommand); };
    const std::function<void()> redoStep = [window] { window->OnRedo(kRedoCommand); };
    return undo ? std::pair { undoStep, redoStep } : std::pair { redoStep, undoStep };
}

void UndoOrRedoToPixels(benchmark::State& state, ViewKind kind, bool undo)
{
    if (!CanDraw(state, kind))
        return;
    const auto shapeCount = static_cast<int>(state.range(0));
    CCourseWindow* window = OpenWithOneStep(kind, shapeCount);
    if (!window) {
        state.SkipWithError("the course file could not be read");
        return;
    }
    const CViewFrames frames(GetPanelWidget(window->GetView()));
    const auto [timed, back] = StepsOf(window, undo);
    bool framed = undo || StepToFrame(frames, back);
    uint64_t calls = 0;
    uint64_t mostCalls = 0;
    uint64_t pixels = 0;
    double processSeconds = 0;
    const auto callsOf = [&mostCalls](const uint64_t before) {
        const uint64_t made = COpenGL3Graphics::GetCallCount() - before;
        mostCalls = std::max(mostCalls, made);
        return made;
    };
    for (auto _ : state) {
        uint64_t before = COpenGL3Graphics::GetCallCount();
        const uint64_t pixelsBefore = frames.SurfacePixelsPainted();
        const double processBefore = ProcessCpuSeconds();
        if (!framed || !StepToFrame(frames, timed)) {
            framed = false;
            break;
        }
        calls += callsOf(before);
        pixels += frames.SurfacePixelsPainted() - pixelsBefore;
        processSeconds += ProcessCpuSeconds() - processBefore;
        state.PauseTiming();
        before = COpenGL3Graphics::GetCallCount();
        framed = StepToFrame(frames, back);
        callsOf(before);
        state.ResumeTiming();
    }
    CCourse& course = *window->GetCourse();
    if (!framed)
        state.SkipWithError("no frame came after the step, or it drew nothing");
    else if (!(undo ? course.CanUndo() : course.CanRedo()) || course.GetShapes().size() != static_cast<size_t>(shapeCount))
        state.SkipWithError("the step was lost");
    else if (course.GetSettings().show3D != (kind == ViewKind::ThreeD))
        state.SkipWithError("the steps left the view they were timed on");
    state.counters["surface"] = frames.OnSurface();
    state.counters["processMs"] = benchmark::Counter(processSeconds * 1000, benchmark::Counter::kAvgIterations);
    if (frames.OnSurface()) {
        state.counters["calls"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
        state.counters["most"] = static_cast<double>(mostCalls);
        state.counters["pixels"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
    }
    CloseWindow(window);
}

// The window's step on the map without the paint that follows it, timed inside a turn of an
// event loop as a key press runs it.
void UndoOrRedoModel(benchmark::State& state, bool undo)
{
    const auto shapeCount = static_cast<int>(state.range(0));
    CCourseWindow* window = OpenWithOneStep(ViewKind::Map, shapeCount);
    if (!window) {
        state.SkipWithError("the course file could not be read");
        return;
    }
    const CViewFrames frames(GetPanelWidget(window->GetView()));
    const auto [timed, back] = StepsOf(window, undo);
    bool framed = undo || StepToFrame(frames, back);
    for (auto _ : state) {
        if (!framed)
            break;
        const CViewFrames::CMark mark = frames.Mark();
        const double seconds = TimedInALoopTurn(timed);
        state.SetIterationTime(seconds);
        framed = frames.WaitSince(mark) && StepToFrame(frames, back);
    }
    if (!framed)
        state.SkipWithError("no frame came after the step, or it drew nothing");
    else if (!(undo ? window->GetCourse()->CanUndo() : window->GetCourse()->CanRedo()))
        state.SkipWithError("the step was lost");
    CloseWindow(window);
}

// The floor: the window's view size and view record, the same course read from the file, the
// same scene repainted at once in a bare widget.
void RepaintFloor(benchmark::State& state, ViewKind kind)
{
    if (!CanDraw(state, kind))
        return;
    const auto shapeCount = static_cast<int>(state.range(0));
    CCourseWindow* window = OpenWithOneStep(kind, shapeCount);
    if (!window) {
        state.SkipWithError("the course file could not be read");
        return;
    }
    const QSize size = GetPanelWidget(window->GetView())->size();
    const CViewCamera record = window->GetCourse()->GetViewSettings();
    CloseWindow(window);

    CCourse course(L"Course.agl", CourseFileOf(shapeCount));
    if (!ReadFloorCourse(course, shapeCount, kind, record)) {
        state.SkipWithError("the course file could not be read");
        return;
    }
    const std::unique_ptr<CCourseScene> scene = FloorSceneOf(course, kind);
    CBareCourseWidget widget(*scene);
    widget.resize(size);
    widget.show();
    while (widget.m_paints == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    SettleFrames(&widget);
    const CViewFrames frames(&widget);
    uint64_t calls = 0;
    for (auto _ : state) {
        const uint64_t before = COpenGL3Graphics::GetCallCount();
        if (!StepToFrame(frames, [&widget] { widget.repaint(); })) {
            state.SkipWithError("no frame came after a repaint, or it drew nothing");
            break;
        }
        calls += COpenGL3Graphics::GetCallCount() - before;
    }
    state.counters["surface"] = frames.OnSurface();
    if (frames.OnSurface())
        state.counters["calls"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
}

// A bare GL window that clears the whole frame at its first paint and a part of it anew, in
// another colour, at each later one, onto the frame it keeps and blits to the window.
class CBarePartSurface final : public QOpenGLWindow {
public:
    static constexpr int kPartSide = 48;

    // In a container over that part of the parent.
    CBarePartSurface(QWidget* parent, const QRect& place) : QOpenGLWindow(QOpenGLWindow::PartialUpdateBlit)
    {
        QWidget::createWindowContainer(this, parent)->setGeometry(place);
        connect(this, &QOpenGLWindow::frameSwapped, this, [this] { ++m_swaps; });
    }

    // Paints the part now.
    void RepaintPart()
    {
        update(QRect(width() / 2, height() / 2, kPartSide, kPartSide));
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(this, &request);
    }

    int m_swaps { 0 };

protected:
    void paintGL() override
    {
        QOpenGLFunctions& gl = *context()->functions();
        const bool part = m_frames++ > 0;
        if (part) {
            gl.glScissor(width() / 2, height() / 2, kPartSide, kPartSide);
            gl.glEnable(GL_SCISSOR_TEST);
        }
        gl.glClearColor(m_frames % 2 ? 1.0f : 0.0f, 0.5f, 0.5f, 1.0f);
        gl.glClear(GL_COLOR_BUFFER_BIT);
        gl.glDisable(GL_SCISSOR_TEST);
    }

private:
    int m_frames { 0 };
};

// Until the surface has swapped a frame more than `before`; false after 5 seconds.
bool WaitForSwap(const CBarePartSurface& surface, int before)
{
    QElapsedTimer waited;
    waited.start();
    while (surface.m_swaps == before && waited.elapsed() < CViewFrames::kWaitMilliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    return surface.m_swaps != before;
}

void BarePartFrameGL(benchmark::State& state)
{
    if (!CanDraw(state, ViewKind::ThreeD))
        return;
    const auto shapeCount = static_cast<int>(state.range(0));
    CCourseWindow* window = OpenWithOneStep(ViewKind::Map, shapeCount);
    if (!window) {
        state.SkipWithError("the course file could not be read");
        return;
    }
    QWidget* panel = GetPanelWidget(window->GetView());
    const QRect place(panel->mapTo(panel->window(), QPoint()), panel->size());
    const QSize windowSize = panel->window()->size();
    CloseWindow(window);

    QWidget bare;
    bare.resize(windowSize);
    auto* surface = new CBarePartSurface(&bare, place);
    bare.show();
    if (!WaitForSwap(*surface, 0)) {
        state.SkipWithError("the bare surface showed no frame");
        return;
    }
    SettleFrames(&bare);
    double processSeconds = 0;
    for (auto _ : state) {
        const int before = surface->m_swaps;
        const double processBefore = ProcessCpuSeconds();
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            surface->RepaintPart();
            loop.quit();
        });
        loop.exec();
        if (!WaitForSwap(*surface, before)) {
            state.SkipWithError("no frame came after a repaint");
            break;
        }
        processSeconds += ProcessCpuSeconds() - processBefore;
    }
    state.counters["processMs"] = benchmark::Counter(processSeconds * 1000, benchmark::Counter::kAvgIterations);
}

void UndoMap(benchmark::State& state)
{
    UndoOrRedoToPixels(state, ViewKind::Map, true);
}

void RedoMap(benchmark::State& state)
{
    UndoOrRedoToPixels(state, ViewKind::Map, false);
}

void RepaintMapFloor(benchmark::State& state)
{
    RepaintFloor(state, ViewKind::Map);
}

void UndoMapModel(benchmark::State& state)
{
    UndoOrRedoModel(state, true);
}

void RedoMapModel(benchmark::State& state)
{
    UndoOrRedoModel(state, false);
}

void Undo3D(benchmark::State& state)
{
    UndoOrRedoToPixels(state, ViewKind::ThreeD, true);
}

void Redo3D(benchmark::State& state)
{
    UndoOrRedoToPixels(state, ViewKind::ThreeD, false);
}

void Repaint3DFloor(benchmark::State& state)
{
    RepaintFloor(state, ViewKind::ThreeD);
}

void ShapeCounts(benchmark::internal::Benchmark* benchmark)
{
    for (const int count : kShapeCounts)
        benchmark->Arg(count);
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

// The model rows time their step by hand, inside its turn of the event loop.
void ModelShapeCounts(benchmark::internal::Benchmark* benchmark)
{
    for (const int count : kShapeCounts)
        benchmark->Arg(count);
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime();
}

BENCHMARK(UndoMap)->Apply(ShapeCounts);
BENCHMARK(RedoMap)->Apply(ShapeCounts);
BENCHMARK(RepaintMapFloor)->Apply(ShapeCounts);
BENCHMARK(UndoMapModel)->Apply(ModelShapeCounts);
BENCHMARK(RedoMapModel)->Apply(ModelShapeCounts);
BENCHMARK(BarePartFrameGL)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Undo3D)->Apply(ShapeCounts);
BENCHMARK(Redo3D)->Apply(ShapeCounts);
BENCHMARK(Repaint3DFloor)->Apply(ShapeCounts);

// The run's time, or with repetitions their median; 0 when it did not run or failed.
double TimeOf(const CRecordingReporter& reporter, const std::string& name, int shapeCount)
{
    const benchmark::BenchmarkReporter::Run* run
        = reporter.Find(name + "/" + std::to_string(shapeCount) + "/real_time");
    return run && !run->error_occurred ? run->GetAdjustedRealTime() : 0;
}

// A counter of OpenGL calls, as the run counted them; 0 off a surface.
double CallsOf(const CRecordingReporter& reporter, const std::string& name, int shapeCount,
               const std::string& counter = "calls")
{
    const benchmark::BenchmarkReporter::Run* run
        = reporter.Find(name + "/" + std::to_string(shapeCount) + "/real_time");
    if (!run || run->error_occurred)
        return 0;
    const auto found = run->counters.find(counter);
    return found != run->counters.end() ? static_cast<double>(found->second) : 0;
}

double ManualTimeOf(const CRecordingReporter& reporter, const std::string& name, int shapeCount)
{
    const benchmark::BenchmarkReporter::Run* run
        = reporter.Find(name + "/" + std::to_string(shapeCount) + "/manual_time");
    return run && !run->error_occurred ? run->GetAdjustedRealTime() : 0;
}

// The maps have a goal of their own; the 3D view is held to its floor.
void PrintLine(const CRecordingReporter& reporter, const char* view, const std::string& suffix, int shapeCount)
{
    const double undo = TimeOf(reporter, "Undo" + suffix, shapeCount);
    const double redo = TimeOf(reporter, "Redo" + suffix, shapeCount);
    const double floor = TimeOf(reporter, "Repaint" + suffix + "Floor", shapeCount);
    if (undo <= 0 || redo <= 0 || floor <= 0)
        return;
    std::printf("Ctrl+Z at %d shapes to painted pixels, %s: undo %.2f ms, redo %.2f ms", shapeCount, view, undo, redo);
    if (suffix == "Map")
        std::printf(" (goal < %.1f ms)", shapeCount <= 1000 ? 16.7 : 100.0);
    else
        std::printf(" (%.2fx and %.2fx the floor)", undo / floor, redo / floor);
    std::printf("; a bare repaint of the same scene %.2f ms", floor);
    const double floorCalls = CallsOf(reporter, "Repaint" + suffix + "Floor", shapeCount);
    if (floorCalls > 0)
        std::printf("; OpenGL calls: undo %.0f, redo %.0f, the most of any step either way %.0f, the bare repaint %.0f",
                    CallsOf(reporter, "Undo" + suffix, shapeCount), CallsOf(reporter, "Redo" + suffix, shapeCount),
                    std::max(CallsOf(reporter, "Undo" + suffix, shapeCount, "most"),
                             CallsOf(reporter, "Redo" + suffix, shapeCount, "most")),
                    floorCalls);
    if (floorCalls > 0)
        std::printf("; window pixels painted beneath the surface: undo %.0f, redo %.0f; processor time of all "
                    "threads: undo %.2f ms, redo %.2f ms",
                    CallsOf(reporter, "Undo" + suffix, shapeCount, "pixels"),
                    CallsOf(reporter, "Redo" + suffix, shapeCount, "pixels"),
                    CallsOf(reporter, "Undo" + suffix, shapeCount, "processMs"),
                    CallsOf(reporter, "Redo" + suffix, shapeCount, "processMs"));
    std::printf("\n");
}

void PrintModelLine(const CRecordingReporter& reporter, const char* view, int shapeCount)
{
    const double undo = ManualTimeOf(reporter, "UndoMapModel", shapeCount);
    const double redo = ManualTimeOf(reporter, "RedoMapModel", shapeCount);
    if (undo > 0 && redo > 0)
        std::printf("  of which the command alone, without the paint after it, %s: undo %.2f ms, redo %.2f ms\n",
                    view, undo, redo);
}

void PrintBarePartLine(const CRecordingReporter& reporter, int shapeCount)
{
    const double frame = TimeOf(reporter, "BarePartFrameGL", shapeCount);
    if (frame > 0)
        std::printf("  beside a bare GL window's part frame of %d x %d pixels in a window of the same size: %.2f ms, "
                    "processor time of all threads %.2f ms\n",
                    CBarePartSurface::kPartSide, CBarePartSurface::kPartSide, frame,
                    CallsOf(reporter, "BarePartFrameGL", shapeCount, "processMs"));
}

void PrintSummary(const CRecordingReporter& reporter)
{
    const bool accelerated = HasAcceleratedSystem();
    if (accelerated)
        std::printf("the views drawn through the accelerated system (%ls)\n", ViewGraphics()->GetName().c_str());
    else
        std::printf("the map drawn through the Qt graphics; the 3D view needs the accelerated system\n");
    for (const int count : kShapeCounts) {
        PrintLine(reporter, accelerated ? "GL map" : "Qt map", "Map", count);
        PrintModelLine(reporter, accelerated ? "GL map" : "Qt map", count);
        PrintBarePartLine(reporter, count);
        PrintLine(reporter, "3D", "3D", count);
    }
}

}

int main(int argc, char** argv)
{
    return RunViewBenchmarksOnBothGraphics(argc, argv, PrintSummary);
}
