#pragma once
// What the course window's benchmark programs share: the 100-shape course file they open,
// written once into a folder of the process's own; a wait for a widget's next paint; the
// floors' bare widget, which paints a course scene through the renderer the course view uses;
// and the programs' run.

#include "DocWindow.h"
#include "GraphicsSystem.h"
#include "GraphicsSystems.h"
#include "MessageBox.h"
#include "PlatformApp.h"
#include "QtViewHost.h"
#include "ViewRenderer.h"
#include "course/Course.h"
#include "course/CourseText.h"
#include "shapes/ShellServices.h"
#include "window/CourseScene.h"

#include "BenchReporter.h"
#include "qt/PaintCounter.h"
#include "app/course/HundredShapeCourse.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// The folder of the benchmarks' course file, removed at the end.
inline const std::filesystem::path& BenchFolder()
{
    static const std::filesystem::path folder
        = std::filesystem::temp_directory_path() / ("trevalle-window-bench-" + std::to_string(getpid()));
    return folder;
}

// The benchmarks' course file, written once.
inline const std::wstring& CourseFile()
{
    static const std::wstring path = [] {
        std::filesystem::create_directories(BenchFolder());
        const std::wstring file = (BenchFolder() / "Hundred.agl").wstring();
        const std::unique_ptr<CCourse> course = MakeHundredShapeCourse();
        WriteCourseFile(*course, file, {});
        return file;
    }();
    return path;
}

// The course file of that many shapes in rows (MakeBenchCourse), written once.
inline const std::wstring& CourseFileOf(int shapeCount)
{
    static std::map<int, std::wstring> files;
    std::wstring& file = files[shapeCount];
    if (file.empty()) {
        std::filesystem::create_directories(BenchFolder());
        file = (BenchFolder() / ("Course" + std::to_string(shapeCount) + ".agl")).wstring();
        WriteCourseFile(*MakeBenchCourse({ .shapeCount = shapeCount }), file, {});
    }
    return file;
}

// The system the course view draws with: the accelerated one where there is one.
// The view a window benchmark times.
enum class ViewKind { Map, ThreeD };

// A floor's course: the benchmark's file read afresh and shown as the window showed it. False
// when the file does not read.
inline bool ReadFloorCourse(CCourse& course, int shapeCount, ViewKind kind, const CViewCamera& record)
{
    if (!ReadCourseFile(course, CourseFileOf(shapeCount), {}))
        return false;
    if (kind == ViewKind::ThreeD) {
        CCourseSettings settings = course.GetSettings();
        settings.show3D = true;
        settings.camera3D = true;
        course.SetSettings(settings);
    }
    course.SetViewSettings(record);
    return true;
}

// The scene a floor's bare widget draws its course through.
inline std::unique_ptr<CCourseScene> FloorSceneOf(CCourse& course, ViewKind kind)
{
    std::unique_ptr<CCourseScene> scene;
    if (kind == ViewKind::Map)
        scene = std::make_unique<CMapScene>(course);
    else
        scene = std::make_unique<CPerspectiveScene>(course);
    scene->SetProjection(false);
    return scene;
}

inline CGraphicsSystem* ViewGraphics()
{
    return GetGraphicsSystem(!HasAcceleratedSystem());
}


// Until the counter has seen one more paint than it had. The loop may wait, so that the
// framework's timers, which run when it is about to, fire as they do for the user.
inline void WaitForPaint(const CPaintCounter& counter, int before)
{
    while (counter.m_paints == before)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// A bare widget that paints a course scene through the renderer the course view uses, the
// scene fitted to the widget at each paint.
class CBareCourseWidget : public QWidget {
public:
    explicit CBareCourseWidget(CCourseScene& scene) : m_scene(scene), m_renderer(ViewGraphics()->CreateRenderer())
    {
        m_renderer->AttachToView(&m_host);
    }

    int m_paints { 0 };

protected:
    // Renders a frame outside a paint, of that part of the widget or, when it is empty, of all
    // of it, for the caller to have the GL surface paint at once.
    void RenderForSurface(const QRect& part)
    {
        const CRect rect { float(part.left()), float(part.top()), float(part.right() + 1), float(part.bottom() + 1) };
        const CQtViewHost::CSurfaceRepaintScope scope(m_host, part.isEmpty() ? CRect() : rect);
        m_renderer->Render();
    }
    const CCamera& Camera() const { return m_renderer->GetCamera(); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const CQtViewHost::CPaintScope scope(m_host, painter);
        const CSize size { float(width()), float(height()) };
        m_scene.FitToImage(size, {});
        m_renderer->SetScene(&m_scene);
        m_renderer->SetCamera(size, size, {});
        m_renderer->Render();
        ++m_paints;
    }

    CCourseScene& m_scene;

private:
    CQtViewHost m_host { this };
    std::unique_ptr<CViewRenderer> m_renderer;
};

// A process chooses its graphics system once: under a display, the program runs itself once
// more with the accelerated system turned off, so that the views are timed through the Qt
// graphics too, with the filter given or else the one offered. Its exit status.
inline int RunAgainOnQtGraphics(std::vector<std::string> arguments, const std::string& filter)
{
    if (std::ranges::none_of(arguments, [](const std::string& a) { return a.starts_with("--benchmark_filter"); }))
        arguments.push_back("--benchmark_filter=" + filter);
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    setenv(kDisableAcceleratedVariable, "1", 1);
    std::fflush(stdout);
    pid_t child = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, pointers.data(), environ) != 0)
        return 1;
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// Runs the program's benchmarks with no box waiting for an answer and no window ending the
// process, then removes the course file's folder.
template <typename Summary>
int RunCourseWindowBenchmarks(int argc, char** argv, Summary printSummary)
{
    PlatformInit(argc, argv);
    // As the application notes at start: without it a course read, as undo reads one, turns
    // the 3D view off.
    Note3DAvailable(HasAcceleratedSystem());
    CDocWindow::SetTerminator([] {});
    CMessageBox::SetPresenter([](const std::wstring&, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&) {
        return CMessageBox::OK;
    });
    const int result = RunBenchmarks(argc, argv, printSummary);
    std::error_code ignored;
    std::filesystem::remove_all(BenchFolder(), ignored);
    return result;
}

// The map and 3D view benchmarks' program: the accelerated run, then under a display the map's
// benchmarks once more on the Qt graphics. The View 3D command stores the view kind among the
// preferences, so the run keeps a store of its own.
template <typename Summary>
int RunViewBenchmarksOnBothGraphics(int argc, char** argv, Summary printSummary)
{
    if (!std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("XDG_CONFIG_HOME", (BenchFolder() / "config").c_str(), 1);
    // The benchmark library takes its options out of argv as it reads them.
    const std::vector<std::string> arguments(argv, argv + argc);
    bool accelerated = false;
    const int result = RunCourseWindowBenchmarks(argc, argv, [&](const auto& reporter) {
        accelerated = HasAcceleratedSystem();
        printSummary(reporter);
    });
    if (result != 0 || !accelerated)
        return result;
    return RunAgainOnQtGraphics(arguments, "Map");
}
