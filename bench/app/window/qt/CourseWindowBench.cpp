// The course window with a course of 100 shapes of the built kinds (a file written once):
// - opening the file to the end of the window's first paint of its map, against the bare
//   steps: reading the same file into a course and showing a QMainWindow whose bare widget
//   paints the same map scene through the same renderer;
// - one line step of the horizontal scroll bar (zoomed in by 2) to the end of the paint that
//   follows, against a bare widget and QScrollBar whose step moves the same scene's view and
//   repaints it through the same renderer;
// - the map's shape layer after one shape changed (the shape rebuilt, the layer rebuilt and
//   gone through by a device that keeps its findings by key, as renderers keep recordings)
//   beside every layer after every shape changed (RefreshViewCaches).
// All on the offscreen platform, through the Qt graphics.

#include "DocWindow.h"
#include "MeasureGraphics.h"
#include "Panel.h"
#include "QtPanelView.h"
#include "course/Course.h"
#include "shapes/ViewCamera.h"
#include "course/CourseText.h"
#include "shapes/Shape.h"
#include "window/CourseScene.h"
#include "window/CourseWindow.h"

#include "BenchReporter.h"
#include "CourseWindowBenchSupport.h"
#include "app/course/HundredShapeCourse.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMainWindow>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr CSize kFrameSize { 2000, 1500 };

// Opens the file into a window and waits for its view's first paint; false when it could
// not be read.
bool OpenAndPaint(const std::wstring& path, benchmark::State* state)
{
    if (!OpenCourseFile(path, nullptr))
        return false;
    int visible = 0;
    auto* window = dynamic_cast<CCourseWindow*>(CDocWindow::GetWindowList(visible).front());
    const CPaintCounter counter(GetPanelWidget(window->GetView()));
    WaitForPaint(counter, 0);
    if (state)
        state->PauseTiming();
    window->CloseWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (state)
        state->ResumeTiming();
    return true;
}

void OpenToFirstPaint(benchmark::State& state)
{
    const std::wstring& path = CourseFile();
    // The first window loads what every later one finds ready (the recent files, fonts).
    if (!OpenAndPaint(path, nullptr)) {
        state.SkipWithError("the course file could not be read");
        return;
    }
    for (auto _ : state)
        OpenAndPaint(path, &state);
}

void OpenToFirstPaintFloor(benchmark::State& state)
{
    const std::wstring& path = CourseFile();
    for (auto _ : state) {
        CCourse course(L"Hundred.agl", path);
        if (!ReadCourseFile(course, path, {})) {
            state.SkipWithError("the course file could not be read");
            return;
        }
        CMapScene scene(course);
        QMainWindow window;
        auto* view = new CBareCourseWidget(scene);
        view->setMinimumSize(800, 600);
        window.setCentralWidget(view);
        window.show();
        while (view->m_paints == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        state.PauseTiming();
        window.close();
        state.ResumeTiming();
    }
}

// A course window zoomed in by 2 on the course.
CCourseWindow& ZoomedWindow()
{
    CCourseWindow* window = CCourseWindow::Open(MakeHundredShapeCourse());
    CCourse& course = *window->GetCourse();
    CViewCamera record = course.GetViewSettings();
    const CVector3 eye = record.GetPosition();
    record.SetPosition({ eye.x, eye.y, eye.z / 2 });
    course.SetViewSettings(record);
    course.SetMotion(Motion::None);
    course.StateChanged();
    return *window;
}

QScrollBar* HorizontalBarOf(QWidget* window)
{
    for (QScrollBar* bar : window->findChildren<QScrollBar*>())
        if (bar->orientation() == Qt::Horizontal)
            return bar;
    return nullptr;
}

void ScrollLineToPixels(benchmark::State& state)
{
    CCourseWindow& window = ZoomedWindow();
    QWidget* view = GetPanelWidget(window.GetView());
    QScrollBar* bar = HorizontalBarOf(view->window());
    if (!bar) {
        state.SkipWithError("no scroll bar");
        return;
    }
    const CPaintCounter counter(view);
    QCoreApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        const int before = counter.m_paints;
        // To and fro, so that every step moves.
        bar->triggerAction((i++ & 1) ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
        WaitForPaint(counter, before);
    }
    state.counters["step"] = window.GetScroller().GetLineStep();
    window.CloseWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ScrollLineToPixelsFloor(benchmark::State& state)
{
    const std::unique_ptr<CCourse> course = MakeHundredShapeCourse();
    CMapScene scene(*course);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* view = new CBareCourseWidget(scene);
    view->setMinimumSize(800, 600);
    auto* bar = new QScrollBar(Qt::Horizontal);
    bar->setRange(0, 1000);
    bar->setValue(500);
    layout->addWidget(view);
    layout->addWidget(bar);
    QObject::connect(bar, &QScrollBar::valueChanged, view, [view] { view->update(); });
    window.show();
    while (view->m_paints == 0)
        QCoreApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        const int before = view->m_paints;
        bar->triggerAction((i++ & 1) ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
        while (view->m_paints == before)
            QCoreApplication::processEvents();
    }
}

// The map scene of the course, its layers gone through once by the measuring device, which
// keeps what it found by the drawables' keys as a renderer keeps its recordings: a layer
// whose key is new is gone through again, and inside it only the faces whose keys changed.
struct CMapLayers {
    CMapLayers() : m_course(MakeHundredShapeCourse()), m_scene(*m_course)
    {
        m_scene.FitToImage(kFrameSize, {});
        GoThrough();
    }

    void GoThrough()
    {
        for (const CSubshape* layer : m_scene.m_layers)
            if (layer)
                CMeasureGraphics::GetObject().MeasureSubshape(layer);
    }

    std::unique_ptr<CCourse> m_course;
    CMapScene m_scene;
};

void MapLayerAfterOneShapeChanged(benchmark::State& state)
{
    CMapLayers map;
    CShape* shape = NthShape(*map.m_course, map.m_course->GetShapes().size() / 2);
    for (auto _ : state) {
        shape->Rebuild();
        map.m_scene.RebuildLayer(CCourseListener::kShapeLayer);
        map.GoThrough();
    }
}

void MapLayersAfterEveryShapeChanged(benchmark::State& state)
{
    CMapLayers map;
    for (auto _ : state) {
        map.m_course->RefreshViewCaches();
        map.m_scene.RebuildAll();
        map.GoThrough();
    }
}

BENCHMARK(OpenToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenToFirstPaintFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ScrollLineToPixels)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ScrollLineToPixelsFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MapLayerAfterOneShapeChanged)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(MapLayersAfterEveryShapeChanged)->Unit(benchmark::kMicrosecond)->UseRealTime();

void PrintSummary(const CRecordingReporter& reporter)
{
    const double open = reporter.TimeOf("OpenToFirstPaint/real_time");
    const double openFloor = reporter.TimeOf("OpenToFirstPaintFloor/real_time");
    if (open > 0 && openFloor > 0)
        std::printf("open a 100-shape course file to its first painted window: %.2f ms, %.2fx the bare steps at "
                    "%.2f ms (goal <= 1.5x)\n",
                    open, open / openFloor, openFloor);
    const double scroll = reporter.TimeOf("ScrollLineToPixels/real_time");
    const double scrollFloor = reporter.TimeOf("ScrollLineToPixelsFloor/real_time");
    if (scroll > 0 && scrollFloor > 0)
        std::printf("one line step of the map's scroll bar to pixels: %.2f ms (goal < 16.7 ms), %.2fx a bare widget "
                    "at %.2f ms (goal <= 1.2x)\n",
                    scroll, scroll / scrollFloor, scrollFloor);
    const double one = reporter.TimeOf("MapLayerAfterOneShapeChanged/real_time");
    const double every = reporter.TimeOf("MapLayersAfterEveryShapeChanged/real_time");
    if (one > 0 && every > 0)
        std::printf("map's shape layer rebuilt after one shape changed: %.0f us, %.1f%% of a full rebuild after every "
                    "shape changed at %.0f us\n",
                    one, 100 * one / every, every);
}

}

int main(int argc, char** argv)
{
    // Windows need a platform, not a display; without one the view and the floors alike draw
    // through the Qt graphics.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    unsetenv("DISPLAY");
    return RunCourseWindowBenchmarks(argc, argv, [](const CRecordingReporter& reporter) { PrintSummary(reporter); });
}
