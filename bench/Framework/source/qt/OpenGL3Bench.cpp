// The accelerated device on llvmpipe. The course's 3D scene (CourseScene.h) at 1280 x 800:
// off screen, a cold frame, which records every model into meshes, against a warm frame,
// which replays the cached nodes (goal: warm at least 5 times faster). On screen, the warm
// frame a panel's device is asked for, drawing the panel's scene into its GL surface (goal:
// under 16.7 ms), against its floor: the same window with a bare QOpenGLWindow that draws the
// same triangles from one prebuilt buffer with a trivial shader; beside them the cost of
// swapping a surface that draws nothing, and the frame of the whole panel
// repainted. Every frame must make OpenGL calls (or, on the floor's surface, paint), else its
// benchmark fails. Then the painter benchmark's 2D map at 1600 x 1200 through OpenGL against the
// painter back end, and a pick at one pixel of the 3D scene.

#include "Bitmap.h"
#include "Camera.h"
#include "GraphicsSystems.h"
#include "MessageBox.h"
#include "OpenGL3Graphics.h"
#include "PickGraphics.h"
#include "PlatformApp.h"
#include "QtGLContext.h"
#include "QtGraphicsGraphicsSystem.h"
#include "QtViewHost.h"
#include "RenderingPanels.h"
#include "Scene.h"

#include "BenchReporter.h"
#include "CourseScene.h"
#include "MapScene.h"
#include "qt/FrameSwaps.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QOpenGLFunctions_3_2_Core>
#include <QOpenGLVersionFunctionsFactory>
#include <QOpenGLWindow>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kWaitMilliseconds = 5000;

// Whether OpenGL was called since the count, which moves on to now: a frame that made no
// call drew nothing.
bool CalledSince(uint64_t& calls)
{
    const uint64_t before = std::exchange(calls, COpenGL3Graphics::GetCallCount());
    return calls != before;
}

// False when the render made no OpenGL call.
bool Render(CScene& scene, CBitmap& bitmap)
{
    uint64_t calls = COpenGL3Graphics::GetCallCount();
    COpenGL3Graphics::GetShared().RenderToBitmap(&scene, bitmap, bitmap.GetSize(), {});
    benchmark::DoNotOptimize(bitmap.GetPixels().data());
    return CalledSince(calls);
}

// Renders each iteration, failing the benchmark at a render that drew nothing.
template <typename Prepare>
void MeasureRenders(benchmark::State& state, CScene& scene, CBitmap& bitmap, Prepare prepare)
{
    for (auto _ : state) {
        prepare();
        if (!Render(scene, bitmap)) {
            state.SkipWithError("a frame made no OpenGL call");
            break;
        }
    }
}

void SetFrameCounters(benchmark::State& state)
{
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    if (COpenGL3GraphicsSystem::GetObject().IsStopped())
        state.SkipWithError("OpenGL reported an error");
}

void ColdFrame(benchmark::State& state)
{
    CCourseScene course;
    CBitmap bitmap(kViewSize);
    MeasureRenders(state, course.m_scene, bitmap, [&course] { course.m_course.Renew(); });
    SetFrameCounters(state);
}

void WarmFrame(benchmark::State& state)
{
    CCourseScene course;
    CBitmap bitmap(kViewSize);
    Render(course.m_scene, bitmap);
    MeasureRenders(state, course.m_scene, bitmap, [] {});
    SetFrameCounters(state);
}

// A panel as the toolkit's: its paint event hands the paint to the rendering panels, whose
// device draws into the GL surface it lays over the panel.
class CScenePanel final : public QWidget {
public:
    explicit CScenePanel(CScene& scene) : m_scene(scene)
    {
        resize(static_cast<int>(kViewSize.width), static_cast<int>(kViewSize.height));
    }
    ~CScenePanel() override { CRenderingPanels::GetObject().Remove(AsPanel()); }

    // The framework's panel, which the graphics side only points to.
    CPanel* AsPanel() { return reinterpret_cast<CPanel*>(this); }
    // Null until the first paint has made it.
    COpenGL3Graphics* GetDevice()
    {
        return dynamic_cast<COpenGL3Graphics*>(CRenderingPanels::GetObject().GetRenderer(AsPanel()));
    }
    // Null until the first paint has added the surface.
    CQtGLView* GetSurface()
    {
        COpenGL3Graphics* device = GetDevice();
        return device ? device->GetViewWidget() : nullptr;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        CQtViewHost::CPaintScope scope(m_host, painter);
        CRenderingPanels::GetObject().Paint(AsPanel(), { false, false, &m_host, &m_scene, kViewSize });
    }

private:
    CScene& m_scene;
    CQtViewHost m_host { this };
};

// The floor's surface: the triangles in one vertex and one index buffer, made once, drawn
// with a shader that only transforms and passes the colour on; without triangles it only
// clears. Like the view's surface, a native child window of the window with a context of its
// own that draws into a framebuffer it keeps and blits that into the window to swap it
// (llvmpipe draws into such a framebuffer faster than into the window's own buffers).
class CBareSurface final : public QOpenGLWindow {
public:
    // The frames it has drawn.
    uint64_t m_frames { 0 };

    CBareSurface(QWidget* window, const CScene& scene, const CTriangleCollector* triangles)
        : QOpenGLWindow(QOpenGLWindow::PartialUpdateBlit), m_triangles(triangles)
    {
        // The samples the device draws a 3D scene with on a view.
        QSurfaceFormat format = MakeGLSurfaceFormat();
        format.setSamples(COpenGL3Graphics::kViewSamples3D > 1 ? COpenGL3Graphics::kViewSamples3D : 0);
        setFormat(format);
        QWidget::createWindowContainer(this, window)->setGeometry(window->rect());
        CCamera camera;
        camera.SetOrthographic(scene.m_orthographic);
        camera.SetDepthRange(scene.m_near, scene.m_far);
        camera.SetView(kViewSize, kViewSize, {});
        // The projection times the view: both column-major.
        const float* projection = camera.GetProjection();
        const CTransform view(scene.m_viewTransform, true);
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row)
                for (int k = 0; k < 4; ++k)
                    m_matrix[4 * column + row] += projection[4 * k + row] * view.GetMatrix()[4 * column + k];
        m_background = scene.m_background;
    }

protected:
    void initializeGL() override
    {
        m_gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_3_2_Core>(context());
        m_gl->initializeOpenGLFunctions();
        if (m_triangles)
            MakeBuffers();
    }

    void paintGL() override
    {
        QOpenGLFunctions_3_2_Core& gl = *m_gl;
        ++m_frames;
        gl.glViewport(0, 0, static_cast<GLsizei>(width() * devicePixelRatio()),
                      static_cast<GLsizei>(height() * devicePixelRatio()));
        gl.glClearColor(ColorRed(m_background) / 255.0f, ColorGreen(m_background) / 255.0f,
                        ColorBlue(m_background) / 255.0f, 1);
        gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (!m_triangles)
            return;
        gl.glEnable(GL_DEPTH_TEST);
        gl.glEnable(GL_CULL_FACE);
        gl.glUseProgram(m_program);
        gl.glUniformMatrix4fv(m_matrixLocation, 1, GL_FALSE, m_matrix.data());
        gl.glBindVertexArray(m_vertexArray);
        gl.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_triangles->m_indices.size()), GL_UNSIGNED_INT, nullptr);
        gl.glBindVertexArray(0);
    }

private:
    void MakeBuffers()
    {
        QOpenGLFunctions_3_2_Core& gl = *m_gl;
        const char* vertexSource = "#version 150\nuniform mat4 matrix;\nin vec3 position;\nin vec4 color;\n"
                                   "out vec4 varyingColor;\nvoid main()\n{\n    varyingColor = color;\n"
                                   "    gl_Position = matrix * vec4(position, 1.0);\n}\n";
        const char* fragmentSource = "#version 150\nin vec4 varyingColor;\nout vec4 fragColor;\n"
                                     "void main()\n{\n    fragColor = varyingColor;\n}\n";
        m_program = gl.glCreateProgram();
        for (const auto& [stage, source] : { std::pair { GL_VERTEX_SHADER, vertexSource },
                                             std::pair { GL_FRAGMENT_SHADER, fragmentSource } }) {
            const GLuint shader = gl.glCreateShader(stage);
            gl.glShaderSource(shader, 1, &source, nullptr);
            gl.glCompileShader(shader);
            gl.glAttachShader(m_program, shader);
        }
        gl.glBindAttribLocation(m_program, 0, "position");
        gl.glBindAttribLocation(m_program, 1, "color");
        gl.glLinkProgram(m_program);
        m_matrixLocation = gl.glGetUniformLocation(m_program, "matrix");

        // Positions and colours as the device's meshes hold them, indices of 32 bits.
        struct CBareVertex {
            float position[3];
            CColor color;
        };
        std::vector<CBareVertex> vertices;
        for (const CVertex& v : m_triangles->m_vertices)
            vertices.push_back({ { v.x, v.y, v.z }, v.color });
        gl.glGenVertexArrays(1, &m_vertexArray);
        gl.glBindVertexArray(m_vertexArray);
        GLuint buffers[2] = {};
        gl.glGenBuffers(2, buffers);
        gl.glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(CBareVertex)),
                        vertices.data(), GL_STATIC_DRAW);
        gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        gl.glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                        static_cast<GLsizeiptr>(m_triangles->m_indices.size() * sizeof(uint32_t)),
                        m_triangles->m_indices.data(), GL_STATIC_DRAW);
        gl.glEnableVertexAttribArray(0);
        gl.glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(CBareVertex), nullptr);
        gl.glEnableVertexAttribArray(1);
        gl.glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(CBareVertex),
                                 reinterpret_cast<const void*>(offsetof(CBareVertex, color)));
        gl.glBindVertexArray(0);
    }

    const CTriangleCollector* m_triangles { nullptr };
    std::array<float, 16> m_matrix {};
    CColor m_background { 0 };
    QOpenGLFunctions_3_2_Core* m_gl { nullptr };
    GLuint m_program { 0 };
    GLint m_matrixLocation { -1 };
    GLuint m_vertexArray { 0 };
};

// Waits, handling events, until the condition holds; false when it did not within the limit.
template <typename Condition>
bool WaitFor(Condition condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > kWaitMilliseconds)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// One frame on screen: asked for, then composed into its window and swapped to the screen.
// False when no frame reached the screen.
bool ShowFrame(const std::function<void()>& request, QObject& surface)
{
    int swapped = 0;
    const QMetaObject::Connection connection = OnFrameSwapped(&surface, &surface, [&swapped] { ++swapped; });
    request();
    const bool shown = WaitFor([&swapped] { return swapped > 0; });
    QObject::disconnect(connection);
    return shown;
}

// How a benchmark asks for its frames, and a count that each frame that draws moves on.
struct CFrameSource {
    std::function<QObject*()> surface;
    std::function<void()> request;
    std::function<uint64_t()> drawn;
};

// Shows the window, then asks for a frame each iteration, after a few frames that warm it.
// The surface is there once the window has been shown and painted; a frame that does not
// draw fails the benchmark.
void MeasureFrames(benchmark::State& state, QWidget& window, const CFrameSource& frames)
{
    window.show();
    if (!WaitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed() && frames.surface(); })) {
        state.SkipWithError("the window was not shown");
        return;
    }
    for (int frame = 0; frame < 3; ++frame)
        ShowFrame(frames.request, *frames.surface());
    uint64_t drawnInAll = 0;
    for (auto _ : state) {
        const uint64_t drawn = frames.drawn();
        if (!ShowFrame(frames.request, *frames.surface())) {
            state.SkipWithError("no frame reached the screen");
            break;
        }
        if (frames.drawn() == drawn) {
            state.SkipWithError("a frame reached the screen without drawing");
            break;
        }
        drawnInAll += frames.drawn() - drawn;
    }
    // OpenGL calls a frame, or paints of the floor's surface.
    state.counters["drawn"] = benchmark::Counter(static_cast<double>(drawnInAll), benchmark::Counter::kAvgIterations);
    SetFrameCounters(state);
}

// The panel's device is asked for a frame, as a render asked outside the panel's paint is: it
// has its surface repainted.
void OnScreenWarmFrame(benchmark::State& state)
{
    CCourseScene course;
    CScenePanel panel(course.m_scene);
    MeasureFrames(state, panel,
                  { [&panel] { return panel.GetSurface(); }, [&panel] { panel.GetDevice()->Render(); },
                    COpenGL3Graphics::GetCallCount });
}

// The whole panel is repainted, as its invalidation does: Qt also repaints the panel's own
// pixels beneath the surface.
void OnScreenPanelRepaint(benchmark::State& state)
{
    CCourseScene course;
    CScenePanel panel(course.m_scene);
    MeasureFrames(state, panel,
                  { [&panel] { return panel.GetSurface(); }, [&panel] { panel.repaint(); },
                    COpenGL3Graphics::GetCallCount });
}

void OnScreenFloor(benchmark::State& state, bool drawTriangles)
{
    CCourseScene course;
    CTriangleCollector triangles;
    triangles.Subshape(&course.m_course, kAsDrawn, 0);
    QWidget window;
    window.resize(static_cast<int>(kViewSize.width), static_cast<int>(kViewSize.height));
    auto* surface = new CBareSurface(&window, course.m_scene, drawTriangles ? &triangles : nullptr);
    MeasureFrames(state, window,
                  { [surface] { return surface; }, [surface] { RequestFrameSoon(*surface); },
                    [surface] { return surface->m_frames; } });
}

void OnScreenBareTriangles(benchmark::State& state)
{
    OnScreenFloor(state, true);
}

void OnScreenEmptySurface(benchmark::State& state)
{
    OnScreenFloor(state, false);
}

void MapThroughOpenGL(benchmark::State& state)
{
    CMapScene map;
    CBitmap bitmap({ kWidth, kHeight });
    Render(map.m_scene, bitmap);
    MeasureRenders(state, map.m_scene, bitmap, [] {});
    SetFrameCounters(state);
}

void MapThroughThePainter(benchmark::State& state)
{
    CMapScene map;
    CBitmap bitmap({ kWidth, kHeight });
    for (auto _ : state) {
        CQtGraphicsGraphicsSystem::GetObject().RenderOffscreen(&map.m_scene, bitmap, {}, {});
        benchmark::DoNotOptimize(bitmap.GetPixels().data());
    }
    SetFrameCounters(state);
}

// One pixel near the middle of the view, where a model stands.
void PickAtOnePixel(benchmark::State& state)
{
    CCourseScene course;
    CCamera camera;
    camera.SetOrthographic(false);
    camera.SetDepthRange(course.m_scene.m_near, course.m_scene.m_far);
    camera.SetView(kViewSize, kViewSize, {});
    uint32_t hit = 0;
    for (auto _ : state) {
        CPickGraphics pick(course.m_scene, camera, { 640, 420 }, 0.5f);
        hit = pick.GetHitKind();
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit"] = hit;
}

BENCHMARK(ColdFrame)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(WarmFrame)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(OnScreenWarmFrame)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(OnScreenPanelRepaint)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(OnScreenBareTriangles)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(OnScreenEmptySurface)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(MapThroughOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MapThroughThePainter)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PickAtOnePixel)->Unit(benchmark::kMicrosecond);

void PrintSummary(const CRecordingReporter& reporter)
{
    CCourseScene course;
    CTriangleCollector triangles;
    triangles.Subshape(&course.m_course, kAsDrawn, 0);

    const auto* cold = reporter.Find("ColdFrame/min_time:2.000/real_time");
    const auto* warm = reporter.Find("WarmFrame/min_time:2.000/real_time");
    if (cold && warm) {
        std::printf("3D scene (60 models, %zu triangles, %.0fx%.0f, llvmpipe) off screen: cold frame %.1f ms, warm "
                    "frame %.1f ms, warm %.1fx faster (goal >= 5x)\n",
                    triangles.GetTriangleCount(), kViewSize.width, kViewSize.height, cold->GetAdjustedRealTime(),
                    warm->GetAdjustedRealTime(), cold->GetAdjustedRealTime() / warm->GetAdjustedRealTime());
    }
    const auto* surface = reporter.Find("OnScreenWarmFrame/min_time:2.000/real_time");
    const auto* panel = reporter.Find("OnScreenPanelRepaint/min_time:2.000/real_time");
    const auto* bare = reporter.Find("OnScreenBareTriangles/min_time:2.000/real_time");
    const auto* empty = reporter.Find("OnScreenEmptySurface/min_time:2.000/real_time");
    if (surface && bare && empty) {
        std::printf("3D scene on screen (a frame asked of a panel's device, %dx multisampling): warm frame %.1f ms (goal < "
                    "16.7 ms), %.2fx its floor of %.1f ms (a bare surface drawing the same triangles from one "
                    "buffer); Qt's compose and swap of an empty surface %.1f ms\n",
                    COpenGL3Graphics::kViewSamples3D, surface->GetAdjustedRealTime(),
                    surface->GetAdjustedRealTime() / bare->GetAdjustedRealTime(), bare->GetAdjustedRealTime(),
                    empty->GetAdjustedRealTime());
    }
    if (surface && panel) {
        std::printf("3D scene on screen, the whole panel repainted: %.1f ms, %+.1f ms against its surface alone "
                    "(Qt also repaints and uploads the panel's own pixels)\n",
                    panel->GetAdjustedRealTime(), panel->GetAdjustedRealTime() - surface->GetAdjustedRealTime());
    }
    const auto* accelerated = reporter.Find("MapThroughOpenGL/real_time");
    const auto* painter = reporter.Find("MapThroughThePainter/real_time");
    if (accelerated && painter) {
        std::printf("2D map (200 drawables, %dx%d) off screen: OpenGL %.1f fps, painter %.1f fps, OpenGL time "
                    "%.2fx the painter's\n",
                    kWidth, kHeight, accelerated->counters.at("fps").value, painter->counters.at("fps").value,
                    accelerated->GetAdjustedRealTime() / painter->GetAdjustedRealTime());
    }
    if (const auto* pick = reporter.Find("PickAtOnePixel"))
        std::printf("pick at one pixel of the 3D scene: %.1f us\n", pick->GetAdjustedRealTime());
}

// A failed check must not wait for a click that never comes.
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
        std::printf("no accelerated system: OpenGL 3 benchmarks skipped\n");
        return 0;
    }
    return RunBenchmarks(argc, argv, [](const CRecordingReporter& reporter) { PrintSummary(reporter); });
}
