// Start-up to the first painted untitled course window, once the application object exists:
// the launch's untitled window with its menu bar, toolbar, context menu and map, until its
// OpenGL view has painted. Floor: a bare QMainWindow of the same size with a menu bar of the
// same menus and a QOpenGLWidget that clears itself, until it has painted.

#include "DocWindow.h"
#include "MessageBox.h"
#include "PlatformApp.h"
#include "QtPanelView.h"
#include "window/AppStartup.h"
#include "window/CourseWindow.h"

#include "BenchReporter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenuBar>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

// Runs the loop until the widget has handled a paint event, at most 10 s.
class CFirstPaint final : public QObject {
public:
    explicit CFirstPaint(QWidget* widget) { widget->installEventFilter(this); }

    bool Wait()
    {
        if (!m_painted) {
            QTimer::singleShot(10000, &m_loop, &QEventLoop::quit);
            m_loop.exec();
        }
        return m_painted;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // After this paint has been handled.
            QTimer::singleShot(0, &m_loop, &QEventLoop::quit);
        }
        return false;
    }

private:
    QEventLoop m_loop;
    bool m_painted { false };
};

class CClearingView final : public QOpenGLWidget, protected QOpenGLFunctions {
protected:
    void initializeGL() override { initializeOpenGLFunctions(); }
    void paintGL() override
    {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

void FlushDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QSize g_viewSize;

void UntitledCourseWindow(benchmark::State& state)
{
    for (auto _ : state) {
        OnLaunchFinished({});
        int visible = 0;
        auto* window = dynamic_cast<CCourseWindow*>(CDocWindow::GetWindowList(visible).front());
        QWidget* view = GetPanelWidget(window->GetView());
        CFirstPaint paint(view);
        if (!paint.Wait())
            state.SkipWithError("the course window did not paint");
        state.PauseTiming();
        g_viewSize = view->size();
        window->CloseWindow();
        FlushDeletions();
        state.ResumeTiming();
    }
}

void BareMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        auto* window = new QMainWindow;
        for (const char* title : { "File", "Edit", "View", "Window", "Help" })
            window->menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
        auto* view = new CClearingView;
        view->setMinimumSize(g_viewSize.isEmpty() ? QSize(900, 640) : g_viewSize);
        window->setCentralWidget(view);
        CFirstPaint paint(view);
        window->show();
        if (!paint.Wait())
            state.SkipWithError("the bare window did not paint");
        state.PauseTiming();
        delete window;
        FlushDeletions();
        state.ResumeTiming();
    }
}

BENCHMARK(UntitledCourseWindow)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BareMainWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

void PrintSummary(const CRecordingReporter& reporter)
{
    const double course = reporter.TimeOf("UntitledCourseWindow/iterations:20");
    const double bare = reporter.TimeOf("BareMainWindow/iterations:20");
    std::printf("Start-up to the first painted untitled course window: %.1f ms\n", course);
    std::printf("  bare QMainWindow with a menu bar and a QOpenGLWidget: %.1f ms, ratio %.2f (goal at most 1.5)\n",
                bare, Ratio(course, bare));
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
    // The last window's close must not end the program between runs.
    CDocWindow::SetTerminator([] {});
    CDocWindow::SetWindowlessMenuBar(&GetWindowlessMenuBar());
    return RunBenchmarks(argc, argv, PrintSummary);
}
