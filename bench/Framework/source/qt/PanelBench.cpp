// Input to pixels: a mouse move over a panel that shows the 200-drawable map of the graphics
// benchmarks, whose handler invalidates it, timed to the end of the paint that follows, in a
// document window. The floor is a bare QWidget whose mouse-move handler calls update() and
// whose paint event renders the same scene through the same renderer, timed the same way.

#include "DocWindow.h"
#include "GraphicsSystems.h"
#include "GraphicsSystem.h"
#include "Panel.h"
#include "PlatformApp.h"
#include "QtPanelView.h"
#include "QtViewHost.h"
#include "ViewRenderer.h"

#include "BenchReporter.h"
#include "qt/PaintCounter.h"
#include "MapScene.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kViewWidth = 1200;
constexpr int kViewHeight = 800;

// A panel whose every mouse move asks for a repaint, as hover feedback does.
class CMapPanel final : public CPanel {
public:
    CMapPanel() : CPanel(true, false) { SetScene(&m_map.m_scene); }

    void ComputeSizes() override
    {
        m_horizontal = { kViewWidth, kViewWidth, 0, 1 };
        m_vertical = { kViewHeight, kViewHeight, 0, 1 };
    }

protected:
    void OnMouseMove(const CPanelEvent&) override { Invalidate(); }

private:
    CMapScene m_map;
};

// The same scene through the same kind of renderer, on update().
class CBareWidget final : public QWidget {
public:
    CBareWidget() : m_renderer(GetGraphicsSystem(true)->CreateRenderer())
    {
        setMouseTracking(true);
        resize(kViewWidth, kViewHeight);
        m_renderer->AttachToView(&m_host);
    }

    int m_paints { 0 };

protected:
    void mouseMoveEvent(QMouseEvent*) override { update(); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const CQtViewHost::CPaintScope scope(m_host, painter);
        m_renderer->SetScene(&m_map.m_scene);
        m_renderer->SetCamera({ float(width()), float(height()) }, { float(width()), float(height()) }, {});
        m_renderer->Render();
        ++m_paints;
    }

private:
    CMapScene m_map;
    CQtViewHost m_host { this };
    std::unique_ptr<CViewRenderer> m_renderer;
};


// A move to alternating points, so that each is a change.
void Move(QWidget* widget, int i)
{
    const QPointF at(100 + (i & 1), 100);
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

void PanelMoveToPixels(benchmark::State& state)
{
    CMapPanel panel;
    auto* window = new CDocWindow(L"Map", true);
    window->Show(&panel);
    QWidget* widget = GetPanelWidget(panel);
    CPaintCounter counter(widget);
    QCoreApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        const int before = counter.m_paints;
        Move(widget, i++);
        // The move paints before it returns; the loop runs only if it did not.
        while (counter.m_paints == before)
            QCoreApplication::processEvents();
    }
    state.counters["moves/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    window->Close();
}

void BareWidgetFloor(benchmark::State& state)
{
    CBareWidget widget;
    widget.show();
    QCoreApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        const int before = widget.m_paints;
        Move(&widget, i++);
        while (widget.m_paints == before)
            QCoreApplication::processEvents();
    }
    state.counters["moves/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(PanelMoveToPixels)->Unit(benchmark::kMillisecond);
BENCHMARK(BareWidgetFloor)->Unit(benchmark::kMillisecond);

void PrintSummary(const CRecordingReporter& reporter)
{
    const auto* panel = reporter.Find("PanelMoveToPixels");
    const auto* floor = reporter.Find("BareWidgetFloor");
    if (!panel || !floor)
        return;
    const double ratio = panel->GetAdjustedRealTime() / floor->GetAdjustedRealTime();
    std::printf("input to pixels (mouse move to end of paint, 200 drawables, %dx%d): %.2f ms, %.2fx a bare "
                "QWidget at %.2f ms (goal <= 1.2x)\n",
                kViewWidth, kViewHeight, panel->GetAdjustedRealTime(), ratio, floor->GetAdjustedRealTime());
}

}

int main(int argc, char** argv)
{
    // Windows need a platform, not a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    PlatformInit(argc, argv);
    // The last window's close must not end anything here.
    CDocWindow::SetTerminator([] {});
    return RunBenchmarks(argc, argv, [](const CRecordingReporter& reporter) { PrintSummary(reporter); });
}
