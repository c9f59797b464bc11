#pragma once
// A course's 3D view orbiting its ring at 1280 x 800 on llvmpipe, for the frame benchmarks: the
// warm frame asked of a panel's device, beside its floor, a bare QOpenGLWindow drawing the same
// triangles with the same textures, blending and depth tests from one prebuilt buffer with
// trivial shaders. Text, which the view places facing the eye each frame, is not in the floor.
// A frame that makes no OpenGL call (or, on the floor's surface, does not paint) fails its
// benchmark.

#include "BenchReporter.h"
#include "Bitmap.h"
#include "Camera.h"
#include "FloorDraws.h"
#include "OpenGL3Graphics.h"
#include "PolygonGraphics.h"
#include "QtGLContext.h"
#include "QtGLView.h"
#include "QtViewHost.h"
#include "RenderingPanels.h"
#include "Scene.h"
#include "course/Course.h"
#include "window/CourseScene.h"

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

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <cstddef>
#include <cstdio>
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
// top, with its colour as drawn unlit, in runs of one layer, image and blending as drawn.
class CTriangleCollector final : public CPolygonGraphics {
public:
    void DrawText(const std::wstring&, CPoint) override {}
    void EndPrimitive() override
    {
        const auto first = static_cast<uint32_t>(m_vertices.size());
        const CBitmap* image = GetState().m_image;
        bool blended = false;
        if (image)
            image->IsOpaqueOrWhite(&blended);
        blended = image && !blended;
        for (const CVertex& vertex : GetVertices()) {
            const CVector3 p = m_frame.Apply({ vertex.x, vertex.y, vertex.z });
            m_vertices.push_back({ p.x, p.y, p.z, vertex.color, vertex.u, vertex.v });
            blended = blended || ColorAlpha(vertex.color) != 255;
        }
        AddRun(image, blended, GetIndices().size());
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

    // The layer the triangles that follow belong to.
    void SetLayer(size_t layer, bool layer3D)
    {
        m_layer = layer;
        m_layer3D = layer3D;
    }

    size_t GetTriangleCount() const { return m_indices.size() / 3; }

    std::vector<CVertex> m_vertices;
    std::vector<uint32_t> m_indices;
    std::vector<CTriangleRun> m_runs;

private:
    void AddRun(const CBitmap* image, bool blended, size_t indexCount)
    {
        if (indexCount == 0)
            return;
        if (!m_runs.empty()) {
            CTriangleRun& last = m_runs.back();
            if (last.m_layer == m_layer && last.m_image == image && last.m_blended == blended) {
                last.m_indexCount += indexCount;
                return;
            }
        }
        m_runs.push_back({ m_layer, m_layer3D, image, blended, m_indices.size(), indexCount });
    }

    CTransform m_frame;
    size_t m_layer { 0 };
    bool m_layer3D { false };
};

// Every layer of the scene's triangles, as the device is given them.
inline void CollectScene(const CScene& scene, CTriangleCollector& triangles)
{
    for (size_t i = 0; i < scene.m_layers.size(); ++i) {
        if (!scene.m_layers[i])
            continue;
        triangles.SetLayer(i, i < scene.m_layer3D.size() && scene.m_layer3D[i]);
        triangles.Subshape(scene.m_layers[i], kAsDrawn, 0);
    }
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

// The floor's surface: the triangles in one vertex and one index buffer, made once, drawn as
// the view draws them (its images as mipmapped textures, blending where a triangle or its image
// is not opaque, depth tested and culled in 3D layers) in the fewest draws that keep the picture,
// with shaders that only transform and pass the colour on, times the texel if textured. Like
// the view's surface, a native child window of the window with a context of its own that draws
// into a framebuffer it keeps and blits that into the window to swap it (llvmpipe draws into
// such a framebuffer faster than into the window's own buffers).
class CBareSurface final : public QOpenGLWindow {
public:
    // The frames it has drawn.
    uint64_t m_frames { 0 };

    CBareSurface(QWidget* window, const CScene& scene, const CTriangleCollector& triangles)
        : QOpenGLWindow(QOpenGLWindow::PartialUpdateBlit), m_scene(scene), m_triangles(triangles)
    {
        QSurfaceFormat format = MakeGLSurfaceFormat();
        format.setSamples(COpenGL3Graphics::kViewSamples3D > 1 ? COpenGL3Graphics::kViewSamples3D : 0);
        setFormat(format);
        QWidget::createWindowContainer(this, window)->setGeometry(window->rect());
    }

    // The draws a frame makes.
    size_t GetDrawCount() const { return m_draws.size(); }

protected:
    void initializeGL() override
    {
        m_gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_3_2_Core>(context());
        m_gl->initializeOpenGLFunctions();
        MakePrograms();
        MakeBuffers();
        MakeTextures();
        m_gl->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        m_gl->glDepthFunc(GL_LEQUAL);
    }

    void paintGL() override
    {
        QOpenGLFunctions_3_2_Core& gl = *m_gl;
        ++m_frames;
        gl.glViewport(0, 0, static_cast<GLsizei>(width() * devicePixelRatio()),
                      static_cast<GLsizei>(height() * devicePixelRatio()));
        const CColor background = m_scene.m_background;
        gl.glClearColor(ColorRed(background) / 255.0f, ColorGreen(background) / 255.0f, ColorBlue(background) / 255.0f,
                        1);
        gl.glClear(GL_COLOR_BUFFER_BIT);
        const std::array<float, 16> matrix = Matrix();
        for (const CProgram& program : m_programs) {
            gl.glUseProgram(program.m_name);
            gl.glUniformMatrix4fv(program.m_matrixLocation, 1, GL_FALSE, matrix.data());
        }
        gl.glBindVertexArray(m_vertexArray);
        const CProgram* current = nullptr;
        for (const CFloorDraw& draw : m_draws) {
            if (draw.m_startsLayer) {
                draw.m_layer3D ? gl.glEnable(GL_DEPTH_TEST) : gl.glDisable(GL_DEPTH_TEST);
                draw.m_layer3D ? gl.glEnable(GL_CULL_FACE) : gl.glDisable(GL_CULL_FACE);
                if (draw.m_layer3D)
                    gl.glClear(GL_DEPTH_BUFFER_BIT);
            }
            const CProgram& program = m_programs[draw.m_image ? 1 : 0];
            if (current != &program)
                gl.glUseProgram(program.m_name);
            current = &program;
            if (draw.m_image)
                gl.glBindTexture(GL_TEXTURE_2D, m_textures.at(draw.m_image));
            draw.m_blended ? gl.glEnable(GL_BLEND) : gl.glDisable(GL_BLEND);
            gl.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.m_indexCount), GL_UNSIGNED_INT,
                              reinterpret_cast<const void*>(draw.m_firstIndex * sizeof(uint32_t)));
        }
        gl.glBindVertexArray(0);
        gl.glDisable(GL_BLEND);
        gl.glDisable(GL_DEPTH_TEST);
        gl.glDisable(GL_CULL_FACE);
    }

private:
    struct CProgram {
        GLuint m_name { 0 };
        GLint m_matrixLocation { -1 };
    };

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

    CProgram MakeProgram(bool textured)
    {
        QOpenGLFunctions_3_2_Core& gl = *m_gl;
        const std::string vertexSource = std::string("#version 150\nuniform mat4 matrix;\nin vec3 position;\n")
            + "in vec4 color;\nin vec2 textureCoord;\ncentroid out vec4 varyingColor;\nout vec2 varyingTextureCoord;\n"
            + "void main()\n{\n    varyingColor = color;\n    varyingTextureCoord = textureCoord;\n"
            + "    gl_Position = matrix * vec4(position, 1.0);\n}\n";
        const std::string fragmentSource = std::string("#version 150\ncentroid in vec4 varyingColor;\n")
            + "in vec2 varyingTextureCoord;\nuniform sampler2D textureUnit;\nout vec4 fragColor;\n"
            + "void main()\n{\n    fragColor = varyingColor"
            + (textured ? " * texture(textureUnit, varyingTextureCoord)" : "") + ";\n}\n";
        const GLuint program = gl.glCreateProgram();
        for (const auto& [stage, source] : { std::pair { GL_VERTEX_SHADER, &vertexSource },
                                             std::pair { GL_FRAGMENT_SHADER, &fragmentSource } }) {
            const GLuint shader = gl.glCreateShader(stage);
            const char* text = source->c_str();
            gl.glShaderSource(shader, 1, &text, nullptr);
            gl.glCompileShader(shader);
            gl.glAttachShader(program, shader);
        }
        gl.glBindAttribLocation(program, 0, "position");
        gl.glBindAttribLocation(program, 1, "color");
        gl.glBindAttribLocation(program, 2, "textureCoord");
        gl.glLinkProgram(program);
        gl.glUseProgram(program);
        gl.glUniform1i(gl.glGetUniformLocation(program, "textureUnit"), 0);
        return { program, gl.glGetUniformLocation(program, "matrix") };
    }

    void MakePrograms()
    {
        m_programs = { MakeProgram(false), MakeProgram(true) };
    }

    void MakeBuffers()
    {
        QOpenGLFunctions_3_2_Core& gl = *m_gl;
        struct CBareVertex {
            float position[3];
            CColor color;
            float textureCoord[2];
        };
        std::vector<CBareVertex> vertices;
        for (const CVertex& v : m_triangles.m_vertices)
            vertices.push_back({ { v.x, v.y, v.z }, v.color, { v.u, -v.v } });
        std::vector<uint32_t> indices;
        m_draws = PlanFloorDraws(m_triangles.m_runs, m_triangles.m_indices, indices);
        gl.glGenVertexArrays(1, &m_vertexArray);
        gl.glBindVertexArray(m_vertexArray);
        GLuint buffers[2] = {};
        gl.glGenBuffers(2, buffers);
        gl.glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(CBareVertex)),
                        vertices.data(), GL_STATIC_DRAW);
        gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        gl.glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                        indices.data(), GL_STATIC_DRAW);
        gl.glEnableVertexAttribArray(0);
        gl.glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(CBareVertex), nullptr);
        gl.glEnableVertexAttribArray(1);
        gl.glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(CBareVertex),
                                 reinterpret_cast<const void*>(offsetof(CBareVertex, color)));
        gl.glEnableVertexAttribArray(2);
        gl.glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(CBareVertex),
                                 reinterpret_cast<const void*>(offsetof(CBareVertex, textureCoord)));
        gl.glBindVertexArray(0);
    }

    // Each image once, sampled as the view samples it.
    void MakeTextures()
    {
        QOpenGLFunctions_3_2_Core& gl = *m_gl;
        for (const CFloorDraw& draw : m_draws) {
            if (!draw.m_image || m_textures.contains(draw.m_image))
                continue;
            GLuint name = 0;
            gl.glGenTextures(1, &name);
            gl.glBindTexture(GL_TEXTURE_2D, name);
            gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(draw.m_image->GetWidth()),
                            static_cast<GLsizei>(draw.m_image->GetHeight()), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                            draw.m_image->GetPixels().data());
            gl.glGenerateMipmap(GL_TEXTURE_2D);
            gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
            m_textures.emplace(draw.m_image, name);
        }
    }

    const CScene& m_scene;
    const CTriangleCollector& m_triangles;
    QOpenGLFunctions_3_2_Core* m_gl { nullptr };
    std::array<CProgram, 2> m_programs {};
    GLuint m_vertexArray { 0 };
    std::vector<CFloorDraw> m_draws;
    std::map<const CBitmap*, GLuint> m_textures;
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
inline bool ShowFrame(const std::function<void()>& request, QObject& surface)
{
    int swapped = 0;
    const QMetaObject::Connection connection = OnFrameSwapped(&surface, &surface, [&swapped] { ++swapped; });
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
    std::function<QObject*()> surface;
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
    const double cpuBefore = ProcessCpuSeconds();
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
    // OpenGL calls a frame, or paints of the floor's surface; the processor time of a frame in
    // all threads, the software renderer's among them, in ms.
    state.counters["drawn"] = benchmark::Counter(static_cast<double>(drawnInAll), benchmark::Counter::kAvgIterations);
    state.counters["cpu_ms"]
        = benchmark::Counter((ProcessCpuSeconds() - cpuBefore) * 1000, benchmark::Counter::kAvgIterations);
    SetFrameCounters(state);
}

// What a frame of the view and of its floor cost besides their times: the view's OpenGL calls,
// the error check after each among them, the floor's draws, and the processor time of both.
inline void PrintOrbitWork(const benchmark::BenchmarkReporter::Run& warm, const benchmark::BenchmarkReporter::Run& bare)
{
    std::printf("  a frame: %.0f OpenGL calls, %.1f ms of processor time in all threads (floor: %.0f draws, %.1f ms)\n",
                warm.counters.at("drawn").value, warm.counters.at("cpu_ms").value, bare.counters.at("draws").value,
                bare.counters.at("cpu_ms").value);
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
                 { [surface] { return surface; }, [surface] { RequestFrameSoon(*surface); },
                   [surface] { return surface->m_frames; } });
    state.counters["draws"] = static_cast<double>(surface->GetDrawCount());
}
