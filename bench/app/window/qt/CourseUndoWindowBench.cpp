// Ctrl+Z and redo in the course window, on the map and in the 3D view, on a course of 1,000
// shapes of the built kinds in turn: the middle shape moved by a foot is one step; each
// iteration runs the window's Undo (or Redo) command in a turn of an event loop, as a key
// press does, to the end of the paint that follows and, where the view draws on a GL surface,
// to the frame swapped onto the window. The other direction is not timed. Beside each its
// floor: a bare widget of the view's size showing the same scene through the same renderer,
// repainted at once with every layer kept, the least a frame asks of the renderer.
//
// Without a display the map draws through the Qt graphics on the offscreen platform and the
// 3D view is skipped; under a display (xvfb-run) both draw through the accelerated system.

#include "DocWindow.h"
#include "GraphicsSystems.h"
#include "QtPanelView.h"
#include "course/Course.h"
#include "files/CourseText.h"
#include "measure/AppTexts.h"
#include "shapes/Shape.h"
#include "window/CourseScene.h"
#include "window/CourseView.h"
#include "window/CourseWindow.h"

#include "BenchReporter.h"
#include "CourseWindowBenchSupport.h"
#include "app/course/HundredShapeCourse.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QOpenGLWidget>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr int kShapeCount = 1000;
constexpr int kWaitMilliseconds = 5000;
constexpr CommandId kUndoCommand = UiText::EditMenuUndo;
constexpr CommandId kRedoCommand = UiText::EditMenuRedo;
constexpr CommandId kView3DCommand = UiText::ViewMenu3DView;

enum class ViewKind { Map, ThreeD };

const std::wstring& ThousandShapeFile()
{
    static const std::wstring path = [] {
        std::filesystem::create_directories(BenchFolder());
        const std::wstring file = (BenchFolder() / "Thousand.agl").wstring();
        WriteCourseFile(*MakeBenchCourse({ .shapeCount = kShapeCount }), file, {});
        return file;
    }();
    return path;
}

// Until a tenth of a second passes without a paint of the widget.
void SettlePaints(QWidget* widget)
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        const CPaintCounter counter(widget);
        QElapsedTimer interval;
        interval.start();
        while (interval.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (counter.m_paints == 0)
            return;
    }
}

// The frames a widget shows: its paints and, on a GL surface, the frames swapped.
class CFrames {
public:
    explicit CFrames(QWidget* widget) : m_paints(widget), m_surface(widget->findChild<QOpenGLWidget*>())
    {
        if (m_surface)
            QObject::connect(m_surface, &QOpenGLWidget::frameSwapped, &m_paints, [this] { ++m_swaps; });
    }

    // Runs the step in a turn of an event loop of its own, then waits until a paint, and on a
    // surface a frame, came; false when none came within 5 seconds.
    bool StepToFrame(const std::function<void()>& step) const
    {
        const int paints = m_paints.m_paints;
        const int swaps = m_swaps;
        const auto arrived = [&] { return m_paints.m_paints != paints && (!m_surface || m_swaps != swaps); };
        bool late = false;
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [&] {
            late = true;
            loop.quit();
        });
        QTimer::singleShot(0, &loop, [&] {
            step();
            limit.start(kWaitMilliseconds);
            while (!arrived() && !late)
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            loop.quit();
        });
        loop.exec();
        return !late;
    }

    bool OnSurface() const { return m_surface != nullptr; }

private:
    CPaintCounter m_paints;
    QOpenGLWidget* m_surface;
    int m_swaps { 0 };
};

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
CCourseWindow* OpenWithOneStep(ViewKind kind)
{
    if (!OpenCourseFile(ThousandShapeFile(), nullptr))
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
    SettlePaints(widget);
    return window;
}

void CloseWindow(CCourseWindow* window)
{
    window->CloseWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void UndoOrRedoToPixels(benchmark::State& state, ViewKind kind, bool undo)
{
    if (!CanDraw(state, kind))
        return;
    CCourseWindow* window = OpenWithOneStep(kind);
    if (!window) {
        state.SkipWithError("the course file could not be read");
        return;
    }
    const CFrames frames(GetPanelWidget(window->GetView()));
    const std::function<void()> undoStep = [window] { window->OnUndo(kUndoCommand); };
    const std::function<void()> redoStep = [window] { window->OnRedo(kRedoCommand); };
    const std::function<void()>& timed = undo ? undoStep : redoStep;
    const std::function<void()>& back = undo ? redoStep : undoStep;
    if (!undo)
        frames.StepToFrame(undoStep);
    for (auto _ : state) {
        if (!frames.StepToFrame(timed)) {
            state.SkipWithError("no frame came after the step");
            break;
        }
        state.PauseTiming();
        frames.StepToFrame(back);
        state.ResumeTiming();
    }
    CCourse& course = *window->GetCourse();
    if (!(undo ? course.CanUndo() : course.CanRedo()) || course.GetShapes().size() != static_cast<size_t>(kShapeCount))
        state.SkipWithError("the step was lost");
    state.counters["surface"] = frames.OnSurface();
    CloseWindow(window);
}

// The floor: the window's view size and view record, the same course read from the file, the
// same scene repainted at once in a bare widget.
void RepaintFloor(benchmark::State& state, ViewKind kind)
{
    if (!CanDraw(state, kind))
        return;
    CCourseWindow* window = OpenWithOneStep(kind);
    if (!window) {
        state.SkipWithError("the course file could not be read");
        return;
    }
    const QSize size = GetPanelWidget(window->GetView())->size();
    const CViewCamera record = window->GetCourse()->GetViewSettings();
    CloseWindow(window);

    CCourse course(L"Thousand.agl", ThousandShapeFile());
    if (!ReadCourseFile(course, ThousandShapeFile(), {})) {
        state.SkipWithError("the course file could not be read");
        return;
    }
    if (kind == ViewKind::ThreeD) {
        CCourseSettings settings = course.GetSettings();
        settings.show3D = true;
        settings.camera3D = true;
        course.SetSettings(settings);
    }
    course.SetViewSettings(record);
    std::unique_ptr<CCourseScene> scene;
    if (kind == ViewKind::Map)
        scene = std::make_unique<CMapScene>(course);
    else
        scene = std::make_unique<CPerspectiveScene>(course);
    scene->SetProjection(false);
    CBareCourseWidget widget(*scene);
    widget.resize(size);
    widget.show();
    while (widget.m_paints == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    SettlePaints(&widget);
    const CFrames frames(&widget);
    for (auto _ : state) {
        if (!frames.StepToFrame([&widget] { widget.repaint(); })) {
            state.SkipWithError("no frame came after a repaint");
            break;
        }
    }
    state.counters["surface"] = frames.OnSurface();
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

BENCHMARK(UndoMap)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RedoMap)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RepaintMapFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Undo3D)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Redo3D)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Repaint3DFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// The run, or with repetitions their median.
const benchmark::BenchmarkReporter::Run* FindRun(const CRecordingReporter& reporter, const std::string& name)
{
    const benchmark::BenchmarkReporter::Run* median = reporter.Find(name + "/real_time_median");
    return median ? median : reporter.Find(name + "/real_time");
}

double TimeOf(const CRecordingReporter& reporter, const std::string& name)
{
    const benchmark::BenchmarkReporter::Run* run = FindRun(reporter, name);
    return run && !run->error_occurred ? run->GetAdjustedRealTime() : 0;
}

void PrintLine(const CRecordingReporter& reporter, const char* view, const std::string& suffix)
{
    const double undo = TimeOf(reporter, "Undo" + suffix);
    const double redo = TimeOf(reporter, "Redo" + suffix);
    const double floor = TimeOf(reporter, "Repaint" + suffix + "Floor");
    if (undo <= 0 || redo <= 0 || floor <= 0)
        return;
    std::printf("Ctrl+Z at %d shapes to painted pixels, %s: undo %.2f ms, redo %.2f ms (goal < 16.7 ms); a bare "
                "repaint of the same scene %.2f ms\n",
                kShapeCount, view, undo, redo, floor);
}

void PrintSummary(const CRecordingReporter& reporter)
{
    if (HasAcceleratedSystem())
        std::printf("the views drawn through the accelerated system (%ls)\n", ViewGraphics()->GetName().c_str());
    else
        std::printf("the map drawn through the Qt graphics on the offscreen platform; the 3D view needs the "
                    "accelerated system (run under a display)\n");
    PrintLine(reporter, "map", "Map");
    PrintLine(reporter, "3D", "3D");
}

}

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The View 3D command stores the view kind among the preferences: a store of the run's own.
    setenv("XDG_CONFIG_HOME", (BenchFolder() / "config").c_str(), 1);
    return RunCourseWindowBenchmarks(argc, argv, [](const CRecordingReporter& reporter) { PrintSummary(reporter); });
}
