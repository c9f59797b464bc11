// One step of a pose drag in a figure dialog's pose-edit pane: the dog seen from the left at
// its eye height, as the dialog's left preview shows it, its front leg's paw held and moved
// by one pointer move of 3 pixels, to and fro, through the pane's widget: the two-joint search
// over the leg's 31 x 19 poses, the skinning of the posed model and the paint that follows, to
// the frame swapped onto the window where the pane draws on a GL surface.
// Beside it the search alone, and its floor: the same move where the leg's two joints are set
// to the values the search finds, posed and painted, with no search.
//
// Without a display the pane is on the offscreen platform and draws through the Qt graphics;
// under a display (xvfb-run) through the accelerated system, as in a user's dialog.

#include "Camera.h"
#include "DocWindow.h"
#include "GraphicsSystems.h"
#include "MessageBox.h"
#include "PlatformApp.h"
#include "QtPanelView.h"
#include "QtGLView.h"
#include "SkinnedModel.h"
#include "shapes/ViewCamera.h"
#include "dialogs/PoseEditPane.h"
#include "paths/DogPose.h"
#include "figures/FigureModels.h"

#include "BenchReporter.h"
#include "qt/PaintCounter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

constexpr float kPaneSide = 320;
constexpr float kViewDistance = 660;
constexpr int kMovePixels = 3;
constexpr int kWaitMilliseconds = 5000;
// The left front paw: on the shoulder's swing and the elbow.
constexpr int kPawHandle = 0;
constexpr int kShoulderJoint = 0;
constexpr int kElbowJoint = 1;

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// The frames the pane shows: its widget's paints and, on a GL surface, the frames swapped.
class CFrames {
public:
    explicit CFrames(QWidget* widget) : m_paints(widget), m_surface(widget->findChild<CQtGLView*>())
    {
        if (m_surface)
            QObject::connect(m_surface, &CQtGLView::frameSwapped, &m_paints, [this] { ++m_swaps; });
    }

    int Mark() const { return m_surface ? m_swaps : m_paints.m_paints; }

    // Until a frame has come since the mark; false when none came within 5 seconds.
    bool WaitSince(int mark) const
    {
        QElapsedTimer waited;
        waited.start();
        while (Mark() == mark && waited.elapsed() < kWaitMilliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return Mark() != mark;
    }

private:
    CPaintCounter m_paints;
    CQtGLView* m_surface;
    int m_swaps { 0 };
};

// The dog's pose-edit pane shown in a window of its own, looking from the dog's left.
class CPoseDragScene {
public:
    CPoseDragScene() : m_model(MakeDogModel()), m_pose(m_model.get())
    {
        CViewCamera camera;
        camera.Reset(true);
        camera.SetViewportSize({ kPaneSide, kPaneSide });
        camera.SetEyeLevelView(true);
        camera.SetPosition({ -kViewDistance, 0, camera.GetPosition().z });
        camera.SetHeading(-90);
        m_pane.SetFigure(&m_pose, [] {});
        m_pane.SetViewTransform(camera.GetTransform());
        m_window = new CDocWindow(L"Pose", true);
        m_window->Show(&m_pane);
        m_widget = GetPanelWidget(m_pane);
        QCoreApplication::processEvents();
        m_pane.RedrawNow();
    }

    ~CPoseDragScene() { m_window->Close(); }

    // The paw where the pane shows it, in the widget's pixels.
    QPoint PawPixel() const
    {
        CPoint screen;
        m_pane.MakeCamera().ProjectPoint(m_pane.m_viewTransform.InverseApply(m_pose.GetHandlePosition(kPawHandle)),
                                         &screen);
        return { static_cast<int>(screen.x), static_cast<int>(screen.y) };
    }

    CDogPose& GetPose() { return m_pose; }
    CPoseEditPane& GetPane() { return m_pane; }
    QWidget* GetWidget() const { return m_widget; }

private:
    std::unique_ptr<CSkinnedModel> m_model;
    CDogPose m_pose;
    CPoseEditPane m_pane { kPaneSide, kPaneSide };
    CDocWindow* m_window { nullptr };
    QWidget* m_widget { nullptr };
};

void PoseDragStep(benchmark::State& state)
{
    CPoseDragScene scene;
    QWidget* widget = scene.GetWidget();
    const QPoint paw = scene.PawPixel();
    SendMouse(widget, QEvent::MouseMove, paw, Qt::NoButton, Qt::NoButton);
    SendMouse(widget, QEvent::MouseButtonPress, paw, Qt::LeftButton, Qt::LeftButton);
    if (!scene.GetPane().IsDragging()) {
        state.SkipWithError("the paw's handle was not picked");
        return;
    }
    const CFrames frames(widget);
    int step = 0;
    for (auto _ : state) {
        const QPoint to = paw + QPoint((step++ % 2 == 0 ? kMovePixels : 0), 0);
        const int mark = frames.Mark();
        SendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        if (!frames.WaitSince(mark)) {
            state.SkipWithError("a move did not paint");
            break;
        }
    }
    SendMouse(widget, QEvent::MouseButtonRelease, paw, Qt::LeftButton, Qt::NoButton);
}

void PoseSearchAlone(benchmark::State& state)
{
    CPoseDragScene scene;
    const QPoint paw = scene.PawPixel();
    const CCamera camera = scene.GetPane().MakeCamera();
    int step = 0;
    for (auto _ : state) {
        const CPoint to { static_cast<float>(paw.x() + (step++ % 2 == 0 ? kMovePixels : 0)), static_cast<float>(paw.y()) };
        scene.GetPose().DragHandleTo(kPawHandle, to, camera, scene.GetPane().m_viewTransform);
    }
}

// The values the search gives for the two pointer positions, set directly.
void PoseSetAndPaintFloor(benchmark::State& state)
{
    CPoseDragScene scene;
    CDogPose& pose = scene.GetPose();
    const QPoint paw = scene.PawPixel();
    const CCamera camera = scene.GetPane().MakeCamera();
    std::pair<int32_t, int32_t> values[2];
    for (int i = 0; i < 2; ++i) {
        const CPoint to { static_cast<float>(paw.x() + (i == 0 ? kMovePixels : 0)), static_cast<float>(paw.y()) };
        pose.DragHandleTo(kPawHandle, to, camera, scene.GetPane().m_viewTransform);
        values[i] = { pose.GetValue(kShoulderJoint), pose.GetValue(kElbowJoint) };
    }
    const CFrames frames(scene.GetWidget());
    int step = 0;
    for (auto _ : state) {
        const auto [shoulder, elbow] = values[step++ % 2];
        pose.SetValue(kShoulderJoint, shoulder);
        pose.SetValue(kElbowJoint, elbow);
        pose.ApplyPose();
        NewUniqueKey(pose.GetModel());
        const int mark = frames.Mark();
        scene.GetPane().Refresh();
        scene.GetPane().RedrawNow();
        if (!frames.WaitSince(mark)) {
            state.SkipWithError("a step did not paint");
            break;
        }
    }
}

BENCHMARK(PoseDragStep)->Unit(benchmark::kMillisecond);
BENCHMARK(PoseSearchAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(PoseSetAndPaintFloor)->Unit(benchmark::kMillisecond);

void PrintSummary(const CRecordingReporter& reporter)
{
    const double step = reporter.TimeOf("PoseDragStep");
    const double search = reporter.TimeOf("PoseSearchAlone");
    const double floor = reporter.TimeOf("PoseSetAndPaintFloor");
    std::printf("pose drag step of the dog's paw (%s): %.2f ms (goal < 16.7 ms), of which the search alone "
                "%.2f ms; %.2fx the same pose set and painted without a search at %.2f ms\n",
                HasAcceleratedSystem() ? "accelerated" : "Qt graphics", step, search, Ratio(step, floor), floor);
}

}

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    PlatformInit(argc, argv);
    CDocWindow::SetTerminator([] {});
    CMessageBox::SetPresenter([](const std::wstring&, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&) {
        return CMessageBox::OK;
    });
    return RunBenchmarks(argc, argv, [](const CRecordingReporter& reporter) { PrintSummary(reporter); });
}
