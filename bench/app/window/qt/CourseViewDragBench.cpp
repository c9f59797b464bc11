// Dragging one shape of a course in its window, on the map at 100 and 1,000 shapes and in the
// 3D view at 100: the left button pressed on a shape through the view's widget, then each
// iteration one pointer move of 4 pixels, to and fro, to the end of the paint that follows or,
// where the view draws on a GL surface, to the frame drawn and swapped onto the window. Beside
// each its floor: a bare widget of the view's size, showing the same scene (the same view, the
// same shape selected) through the same renderer, whose move handler moves the same shape by
// the same course distance and repaints at once what the view repaints: the part of the
// widget where the shape and its handles were and are, under a GL surface the surface's.
//
// Without a display the windows are on the offscreen platform and draw through the Qt
// graphics, and the 3D view, which needs the accelerated system, is skipped. Under a display
// (xvfb-run) both views draw through the accelerated system, as a user's window does, and the
// program then runs itself once more with the accelerated system turned off, for the map
// through the Qt graphics. On a shared machine the figures wander more than the view and its
// floor differ: with --benchmark_repetitions=6 --benchmark_enable_random_interleaving=true the
// summary compares the medians of runs taken in turns. A frame on a GL surface that made no
// OpenGL call fails its benchmark.

#include "Camera.h"
#include "DocWindow.h"
#include "GraphicsSystem.h"
#include "GraphicsSystems.h"
#include "OpenGL3Graphics.h"
#include "QtPanelView.h"
#include "QtGLView.h"
#include "course/Course.h"
#include "shapes/ViewCamera.h"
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
#include <QMouseEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kDragPixels = 4;
constexpr CommandId kView3DCommand = UiText::ViewMenu3DView;
constexpr int32_t kShapeLayer = 2;
constexpr int32_t kSelectionLayer = 4;

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

void PressMouse(QWidget* widget, QPoint at)
{
    SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

// A move with the left button held, as the platform delivers it during a drag.
void DragMouse(QWidget* widget, QPoint at)
{
    SendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
}

void ReleaseMouse(QWidget* widget, QPoint at)
{
    SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// The course file in a window showing the map or, through the View 3D command, the 3D view,
// its paints settled; null when the file could not be read.
CCourseWindow* OpenWindow(ViewKind kind, int shapeCount)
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
    SettleFrames(widget);
    return window;
}

void CloseWindow(CCourseWindow* window)
{
    window->CloseWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Where the view shows the course point at that height above the ground.
QPoint PixelOf(const CCourseView& view, CPoint point, float height)
{
    CPoint pixel;
    view.GetCamera().ProjectPoint(view.GetSceneView().InverseApply({ point.x, -point.y, height }), &pixel);
    return { static_cast<int>(std::lround(pixel.x)), static_cast<int>(std::lround(pixel.y)) };
}

// A press that started a move of a shape: the shape's place in the course, the pixel, and the
// course distance a move of kDragPixels to the right drags the shape.
struct CGrip {
    size_t shape { 0 };
    QPoint pixel;
    CPoint step;
};

std::optional<size_t> SelectedShape(CCourse& course)
{
    size_t index = 0;
    for (const CShape* shape : course.GetShapes()) {
        if (shape->IsSelected())
            return index;
        ++index;
    }
    return std::nullopt;
}

// Presses on the shapes from the middle of the course on, at their positions on the ground
// and above it (a 3D face may stand over its ground point), until a press starts a move; the
// button stays held there, the pointer back where it was pressed.
std::optional<CGrip> Grip(CCourseWindow& window)
{
    CCourseView& view = window.GetView();
    QWidget* widget = GetPanelWidget(view);
    CCourse& course = *window.GetCourse();
    const size_t count = course.GetShapes().size();
    for (size_t k = 0; k < count; ++k) {
        const CPoint position = NthShape(course, (count / 2 + k) % count)->GetPosition();
        for (const float height : { 0.0f, 100.0f, 200.0f, 300.0f }) {
            const QPoint pixel = PixelOf(view, position, height);
            if (!widget->rect().contains(pixel) || !widget->rect().contains(pixel + QPoint(kDragPixels, 0)))
                continue;
            PressMouse(widget, pixel);
            const std::optional<size_t> selected = SelectedShape(course);
            if (view.GetDragMode() == CCourseView::kMoveDrag && selected) {
                CShape* shape = NthShape(course, *selected);
                const CPoint before = shape->GetPosition();
                DragMouse(widget, pixel + QPoint(kDragPixels, 0));
                const CPoint step = shape->GetPosition() - before;
                DragMouse(widget, pixel);
                return CGrip { *selected, pixel, step };
            }
            ReleaseMouse(widget, pixel);
        }
    }
    return std::nullopt;
}

void SetViewCounters(benchmark::State& state, QWidget* widget, const CGrip& grip)
{
    state.counters["width"] = widget->width();
    state.counters["height"] = widget->height();
    state.counters["step"] = std::hypot(grip.step.x, grip.step.y);
}

// The OpenGL calls a step made on average, which the machine's load does not move.
void SetCallCounter(benchmark::State& state, uint64_t callsBefore)
{
    const auto steps = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["calls"] = static_cast<double>(COpenGL3Graphics::GetCallCount() - callsBefore) / steps;
}

bool CanDraw(benchmark::State& state, ViewKind kind)
{
    if (kind == ViewKind::ThreeD && !HasAcceleratedSystem()) {
        state.SkipWithError("no accelerated system to draw the 3D view");
        return false;
    }
    return true;
}

void DragOneShape(benchmark::State& state, ViewKind kind)
{
    if (!CanDraw(state, kind))
        return;
    const auto shapeCount = static_cast<int>(state.range(0));
    CCourseWindow* window = OpenWindow(kind, shapeCount);
    if (!window) {
        state.SkipWithError("the course file could not be read");
        return;
    }
    QWidget* widget = GetPanelWidget(window->GetView());
    const std::optional<CGrip> grip = Grip(*window);
    if (!grip) {
        state.SkipWithError("no press started a move");
        CloseWindow(window);
        return;
    }
    const CViewFrames frames(widget);
    bool forth = true;
    const uint64_t callsBefore = COpenGL3Graphics::GetCallCount();
    for (auto _ : state) {
        const CViewFrames::CMark mark = frames.Mark();
        DragMouse(widget, grip->pixel + QPoint(forth ? kDragPixels : 0, 0));
        forth = !forth;
        if (!frames.WaitSince(mark)) {
            state.SkipWithError("no frame came after a move");
            break;
        }
        if (!frames.DrewSince(mark)) {
            state.SkipWithError("a frame came without drawing");
            break;
        }
    }
    SetCallCounter(state, callsBefore);
    ReleaseMouse(widget, grip->pixel + QPoint(forth ? 0 : kDragPixels, 0));
    SetViewCounters(state, widget, *grip);
    state.counters["surface"] = frames.OnSurface();
    CloseWindow(window);
}

// The floor's widget: each move with the button held moves the shape by the step, to and fro,
// renews the keys of the layers it shows in (its faces and its handles), and repaints at once
// (under a GL surface, the surface alone) the part where the shape was and is: on the map its
// footprint, in 3D its 3D face's box through the perspective.
class CBareDragWidget final : public CBareCourseWidget {
public:
    CBareDragWidget(CCourseScene& scene, CShape& shape, CPoint step, ViewKind kind)
        : CBareCourseWidget(scene), m_shape(shape), m_step(step), m_threeD(kind == ViewKind::ThreeD)
    {
    }

protected:
    void mouseMoveEvent(QMouseEvent*) override
    {
        const float sign = m_forth ? 1.0f : -1.0f;
        m_forth = !m_forth;
        CTransform placement = m_shape.GetPlacement();
        const CPoint at = placement.GetTranslation2D();
        placement.SetTranslation2D({ at.x + sign * m_step.x, at.y + sign * m_step.y });
        const QRect before = ShapePixels();
        m_shape.SetPlacement(placement);
        m_scene.RebuildLayer(kShapeLayer);
        m_scene.RebuildLayer(kSelectionLayer);
        // As the view repaints: only where the shape was and is, under a GL surface only the
        // surface.
        const QRect part = before.united(ShapePixels());
        if (auto* surface = findChild<CQtGLView*>()) {
            RenderForSurface(part);
            surface->PaintNow();
        } else {
            repaint(part);
        }
    }

    QRect ShapePixels() const { return m_threeD ? ShapePixels3D() : ShapePixelsOnMap(); }

    // The shape's bounds and handles on the widget, with the margin the view gives a selected
    // shape.
    QRect ShapePixelsOnMap() const
    {
        constexpr int kMargin = 16;
        const CRect bounds = m_shape.GetBounds();
        std::vector<CPoint> points { { bounds.x0, bounds.y0 }, { bounds.x1, bounds.y1 }, { bounds.x0, bounds.y1 },
                                     { bounds.x1, bounds.y0 } };
        for (int handle = 0; handle < m_shape.GetHandleCount(); ++handle)
            points.push_back(m_shape.GetPlacement().Apply2D(m_shape.GetHandle(handle)));
        QRect pixels;
        for (const CPoint point : points) {
            CPoint pixel;
            Camera().ProjectPoint(m_scene.m_viewTransform.InverseApply({ point.x, -point.y, 0 }), &pixel);
            pixels |= QRect(static_cast<int>(std::floor(pixel.x)), static_cast<int>(std::floor(pixel.y)), 1, 1);
        }
        return pixels.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    }

    // The box of the shape's 3D face at the pixel size of its farthest corner, and its handles
    // on the ground, with the view's margins.
    QRect ShapePixels3D() const
    {
        constexpr int kStrokeMargin = 4;
        constexpr int kHandleMargin = 16;
        const CTransform localToView(CTransform(m_scene.m_viewTransform, true), m_shape.GetPlacement());
        const CBoundingBox& bounds = m_shape.GetBounds3D();
        const CBox fixed = bounds.Evaluate(0);
        float farthest = 0;
        for (int i = 0; i < 8; ++i)
            farthest = std::min(farthest, localToView.Apply({ i & 1 ? fixed.xmax : fixed.xmin,
                                                              i & 2 ? fixed.ymax : fixed.ymin,
                                                              i & 4 ? fixed.zmax : fixed.zmin }).z);
        CRect box;
        Camera().TestBox(bounds.Evaluate(Camera().GetWorldPerPixel(farthest)), localToView, &box);
        QRect pixels = QRect(QPoint(static_cast<int>(std::floor(box.x0)), static_cast<int>(std::floor(box.y0))),
                             QPoint(static_cast<int>(std::ceil(box.x1)), static_cast<int>(std::ceil(box.y1))))
                           .adjusted(-kStrokeMargin, -kStrokeMargin, kStrokeMargin, kStrokeMargin);
        for (int handle = 0; handle < m_shape.GetHandleCount(); ++handle) {
            const CPoint point = m_shape.GetPlacement().Apply2D(m_shape.GetHandle(handle));
            CPoint pixel;
            Camera().ProjectPoint(m_scene.m_viewTransform.InverseApply({ point.x, -point.y, 0 }), &pixel);
            pixels |= QRect(static_cast<int>(std::floor(pixel.x)), static_cast<int>(std::floor(pixel.y)), 1, 1)
                          .adjusted(-kHandleMargin, -kHandleMargin, kHandleMargin, kHandleMargin);
        }
        return pixels;
    }

private:
    CShape& m_shape;
    CPoint m_step;
    bool m_threeD;
    bool m_forth { true };
};

void DragOneShapeFloor(benchmark::State& state, ViewKind kind)
{
    if (!CanDraw(state, kind))
        return;
    // The window's view size, view record and grip, from a window opened and closed again.
    const auto shapeCount = static_cast<int>(state.range(0));
    CCourseWindow* window = OpenWindow(kind, shapeCount);
    if (!window) {
        state.SkipWithError("the course file could not be read");
        return;
    }
    QWidget* view = GetPanelWidget(window->GetView());
    const std::optional<CGrip> grip = Grip(*window);
    const QSize size = view->size();
    const CViewCamera record = window->GetCourse()->GetViewSettings();
    if (grip)
        ReleaseMouse(view, grip->pixel);
    CloseWindow(window);
    if (!grip) {
        state.SkipWithError("no press started a move");
        return;
    }

    CCourse course(L"Course.agl", CourseFileOf(shapeCount));
    if (!ReadFloorCourse(course, shapeCount, kind, record)) {
        state.SkipWithError("the course file could not be read");
        return;
    }
    CShape& shape = *NthShape(course, grip->shape);
    shape.SetSelected(true);
    const std::unique_ptr<CCourseScene> scene = FloorSceneOf(course, kind);
    scene->ShowSelection(true);

    CBareDragWidget widget(*scene, shape, grip->step, kind);
    widget.resize(size);
    widget.show();
    while (widget.m_paints == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    SettleFrames(&widget);
    const CViewFrames frames(&widget);
    const uint64_t callsBefore = COpenGL3Graphics::GetCallCount();
    for (auto _ : state) {
        const CViewFrames::CMark mark = frames.Mark();
        DragMouse(&widget, grip->pixel);
        if (!frames.WaitSince(mark)) {
            state.SkipWithError("no frame came after a move");
            break;
        }
        if (!frames.DrewSince(mark)) {
            state.SkipWithError("a frame came without drawing");
            break;
        }
    }
    SetCallCounter(state, callsBefore);
    SetViewCounters(state, &widget, *grip);
    state.counters["surface"] = frames.OnSurface();
}

void DragOneShapeMap(benchmark::State& state)
{
    DragOneShape(state, ViewKind::Map);
}

void DragOneShapeMapFloor(benchmark::State& state)
{
    DragOneShapeFloor(state, ViewKind::Map);
}

void DragOneShape3D(benchmark::State& state)
{
    DragOneShape(state, ViewKind::ThreeD);
}

void DragOneShape3DFloor(benchmark::State& state)
{
    DragOneShapeFloor(state, ViewKind::ThreeD);
}

// The map at 100 and 1,000 shapes, the 3D view at 100.
BENCHMARK(DragOneShapeMap)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DragOneShapeMapFloor)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DragOneShape3D)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DragOneShape3DFloor)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// The goal is the view's: a frame of the map, two of the 3D view.
void PrintDragLine(const CRecordingReporter& reporter, const char* view, const std::string& name, int shapeCount,
                   double goal)
{
    std::string suffix = "/";
    suffix += std::to_string(shapeCount) + "/real_time";
    const benchmark::BenchmarkReporter::Run* drag = reporter.Find(name + suffix);
    const benchmark::BenchmarkReporter::Run* floor = reporter.Find(name + "Floor" + suffix);
    if (!drag || !floor || drag->error_occurred || floor->error_occurred)
        return;
    const double time = drag->GetAdjustedRealTime();
    const double floorTime = floor->GetAdjustedRealTime();
    std::printf("drag one shape of a %d-shape course in the window, %s: %.2f ms (goal < %.1f ms), %.2fx a bare "
                "widget at %.2f ms (goal <= 1.2x)\n",
                shapeCount, view, time, goal, Ratio(time, floorTime), floorTime);
}

void PrintSummary(const CRecordingReporter& reporter)
{
    const bool accelerated = HasAcceleratedSystem();
    if (accelerated)
        std::printf("the views drawn through the accelerated system (%ls)\n", ViewGraphics()->GetName().c_str());
    else
        std::printf("the map drawn through the Qt graphics; the 3D view needs the accelerated system\n");
    for (const int count : { 100, 1000 })
        PrintDragLine(reporter, accelerated ? "GL map" : "Qt map", "DragOneShapeMap", count, 16.7);
    PrintDragLine(reporter, "3D", "DragOneShape3D", 100, 33);
}

}

int main(int argc, char** argv)
{
    // Without a display, windows need a platform, not a screen.
    return RunViewBenchmarksOnBothGraphics(argc, argv, PrintSummary);
}
