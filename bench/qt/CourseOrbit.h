#pragma once
// A course's 3D view orbiting its ring at 1280 x 800 on llvmpipe, for the frame benchmarks: the
// warm frame asked of a panel's device, beside its floor, a bare QOpenGLWidget drawing the same
// triangles from one prebuilt buffer with a trivial shader. A frame that makes no OpenGL call
// (or, on the floor's surface, does not paint) fails its benchmark.

#include "Camera.h"
#include "OpenGL3Graphics.h"
#include "QtGLContext.h"
#include "QtViewHost.h"
#include "RenderingPanels.h"
#include "Scene.h"
#include "course/Course.h"
#include "window/CourseScene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QOpenGLFunctions_3_2_Core>
#include <QOpenGLVersionFunctionsFactory>
#include <QOpenGLWidget>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

inline constexpr CSize kViewSize { 1280, 800 };
inline constexpr float kOrbitStep = 3;
inline constexpr int kWaitMilliseconds = 5000;

// The course's 3D view fitted to the view, and its orbit about the ring's centre.
class COrbit {
public:
    COrbit(CPerspectiveScene& scene, const CCourse& course) : m_scene(scene), m_course(course)
    {
        m_scene.FitToImage(kViewSize, {});
        m_base = m_scene.m_viewTransform;
    }

    // Turns the eye a step further round the ring.
    void Step()
    {
        m_angle += kOrbitStep;
        CTransform orbit;
        orbit.SetTranslation(m_course.GetWidth() / 2, -m_course.GetHeight() / 2, 0);
        orbit.RotateZ(m_angle);
        orbit.TranslateLocal({ -m_course.GetWidth() / 2, m_course.GetHeight() / 2, 0 });
        m_scene.m_viewTransform = CTransform(orbit, m_base);
    }

    const CTransform& GetView() const { return m_scene.m_viewTransform; }

private:
    CPerspectiveScene& m_scene;
    const CCourse& m_course;
    CTransform m_base;
    float m_angle { 0 };
};

// The triangles a drawing hands to a back end, each vertex in the frame of the drawing at the
// top, with its colour as drawn unlit.
class CTriangleCollector final : public CGraphics {
public:
    void DrawText(const std::wstring&, CPoint) override {}
    void EndPrimitive() override
    {
        const auto first = static_cast<uint32_t>(m_vertices.size());
        for (const CVertex& vertex : GetVertices()) {
            const CVector3 p = m_frame.Apply({ vertex.x, vertex.y, vertex.z });
            m_vertices.push_back({ p.x, p.y, p.z, vertex.color, vertex.u, vertex.v });
        }
        for (uint32_t index : GetIndices())
            m_indices.push_back(first + index);
        ClearBatch();
    }
    void Subshape(const CSubshape* drawable, SubshapeTransform, int) override
    {
        const CTransform saved = m_frame;
        m_frame = CTransform(saved, GetTransform());
        PushState();
        ResetDrawingState({});
        drawable->Draw(this);
        PopState();
        m_frame = saved;
    }

    size_t GetTriangleCount() const { return m_indices.size() / 3; }

    std::vector<CVertex> m_vertices;
    std::vector<uint32_t> m_indices;

protected:
    void MoveToImpl(CPoint) override {}
    void LineToImpl(CPoint) override {}
    void ClosePathImpl() override {}

private:
    CTransform m_frame;
};

// Every layer of the scene's triangles, as the device is given them.
inline void CollectScene(const CScene& scene, CTriangleCollector& triangles)
{
    for (const CSubshape* layer : scene.m_layers)
        if (layer)
            triangles.Subshape(layer, kAsDrawn, 0);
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
    QOpenGLWidget* GetSurface()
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
// with a shader that only transforms and passes the colour on, through the orbit's view.
class CBareSurface final : public QOpenGLWidget {
public:
    // The frames it has drawn.
    uint64_t m_frames { 0 };

    CBareSurface(QWidget* window, const CScene& scene, const CTriangleCollector& triangles)
        : QOpenGLWidget(window), m_scene(scene), m_triangles(triangles)
    {
        QSurfaceFormat format = MakeGLSurfaceFormat();
        format.setSamples(COpenGL3Graphics::kViewSamples3D > 1 ? COpenGL3Graphics::kViewSamples3D : 0);
        setFormat(format);
        setGeometry(window->rect());
    }

protected:
    void initializeGL() override
    {
        m_gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_3_2_Core>(context());
        m_gl->initializeOpenGLFunctions();
        MakeBuffers();
    }

    void paintGL() override
    {
        QOpenGLFunctions_3_2_Core& gl = *m_gl;
        ++m_frames;
        const CColor background = m_scene.m_background;
        gl.glClearColor(ColorRed(background) / 255.0f, ColorGreen(background) / 255.0f, ColorBlue(background) / 255.0f,
                        1);
        gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        gl.glEnable(GL_DEPTH_TEST);
        gl.glEnable(GL_CULL_FACE);
        gl.glUseProgram(m_program);
        const std::array<float, 16> matrix = Matrix();
        gl.glUniformMatrix4fv(m_matrixLocation, 1, GL_FALSE, matrix.data());
        gl.glBindVertexArray(m_vertexArray);
        gl.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_triangles.m_indices.size()), GL_UNSIGNED_INT, nullptr);
        gl.glBindVertexArray(0);
    }

private:
    // The projection times the scene's current view: both column-major.
    std::array<float, 16> Matrix() const
    {
        CCamera camera;
        camera.SetOrthographic(m_scene.m_orthographic);
        camera.SetDepthRange(m_scene.m_near, m_scene.m_far);
        camera.SetView(kViewSize, kViewSize, {});
        const float* projection = camera.GetProjection();
        const CTransform view(m_scene.m_viewTransform, true);
        std::array<float, 16> matrix {};
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row)
                for (int k = 0; k < 4; ++k)
                    matrix[4 * column + row] += projection[4 * k + row] * view.GetMatrix()[4 * column + k];
        return matrix;
    }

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

        struct CBareVertex {
            float position[3];
            CColor color;
        };
        std::vector<CBareVertex> vertices;
        for (const CVertex& v : m_triangles.m_vertices)
            vertices.push_back({ { v.x, v.y, v.z }, v.color });
        gl.glGenVertexArrays(1, &m_vertexArray);
        gl.glBindVertexArray(m_vertexArray);
        GLuint buffers[2] = {};
        gl.glGenBuffers(2, buffers);
        gl.glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(CBareVertex)),
                        vertices.data(), GL_STATIC_DRAW);
        gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        gl.glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_triangles.m_indices.size() * sizeof(uint32_t)),
                        m_triangles.m_indices.data(), GL_STATIC_DRAW);
        gl.glEnableVertexAttribArray(0);
        gl.glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(CBareVertex), nullptr);
        gl.glEnableVertexAttribArray(1);
        gl.glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(CBareVertex),
                                 reinterpret_cast<const void*>(offsetof(CBareVertex, color)));
        gl.glBindVertexArray(0);
    }

    const CScene& m_scene;
    const CTriangleCollector& m_triangles;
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

// One frame on screen: asked for, then composed into its window and swapped.
inline bool ShowFrame(const std::function<void()>& request, QOpenGLWidget& surface)
{
    int swapped = 0;
    const QMetaObject::Connection connection
        = QObject::connect(&surface, &QOpenGLWidget::frameSwapped, [&swapped] { ++swapped; });
    request();
    const bool shown = WaitFor([&swapped] { return swapped > 0; });
    QObject::disconnect(connection);
    return shown;
}

inline void SetFrameCounters(benchmark::State& state)
{
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    if (COpenGL3GraphicsSystem::GetObject().IsStopped())
        state.SkipWithError("OpenGL reported an error");
}

// How a benchmark asks for its frames, and a count that each frame that draws moves on.
struct CFrameSource {
    std::function<QOpenGLWidget*()> surface;
    std::function<void()> request;
    std::function<uint64_t()> drawn;
};

// Shows the window, warms it with a few frames, then orbits a step and asks for a frame each
// iteration; a frame that does not draw fails the benchmark.
inline void MeasureOrbit(benchmark::State& state, QWidget& window, COrbit& orbit, const CFrameSource& frames)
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
        orbit.Step();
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

// The view's frame asked of the panel's device, as the course view asks when its camera moves.
inline void MeasureDeviceOrbit(benchmark::State& state, CCourse& course)
{
    CPerspectiveScene scene(course);
    COrbit orbit(scene, course);
    CScenePanel panel(scene);
    MeasureOrbit(state, panel, orbit,
                 { [&panel] { return panel.GetSurface(); }, [&panel] { panel.GetDevice()->Render(); },
                   COpenGL3Graphics::GetCallCount });
}

// The floor: the same triangles drawn by the bare surface, orbiting alike.
inline void MeasureBareOrbit(benchmark::State& state, CCourse& course)
{
    CPerspectiveScene scene(course);
    COrbit orbit(scene, course);
    CTriangleCollector triangles;
    CollectScene(scene, triangles);
    state.counters["triangles"] = static_cast<double>(triangles.GetTriangleCount());
    QWidget window;
    window.resize(static_cast<int>(kViewSize.width), static_cast<int>(kViewSize.height));
    auto* surface = new CBareSurface(&window, scene, triangles);
    MeasureOrbit(state, window, orbit,
                 { [surface] { return surface; }, [surface] { surface->update(); },
                   [surface] { return surface->m_frames; } });
}
