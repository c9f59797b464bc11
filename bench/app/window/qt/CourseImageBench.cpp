// A course of 100 shapes of the built kinds exported as a 2000 x 1500 picture of its map
// through RenderCourseImage, by OpenGL and by the Qt graphics, each against the bare library
// drawing the same primitives:
// - Qt graphics: the painter commands the back end gives for the map, recorded once into a
//   QPicture, replayed by a bare QPainter into a QImage (the export also turns its image into
//   the bitmap's bytes);
// - OpenGL: the triangles of the meshes the device draws for the map, in the frames they are
//   drawn in, replayed by bare GL calls from one buffer (a draw call per run of one texture
//   and blending) into a framebuffer of the device's samples, resolved and read back.
// The floors' pictures are compared with the exports', so that they are seen to draw the same.

#include "AcceleratedGraphics.h"
#include "Bitmap.h"
#include "Camera.h"
#include "GraphicsSystems.h"
#include "MessageBox.h"
#include "PlatformApp.h"
#include "QtGLContext.h"
#include "QtGraphics.h"
#include "SceneNode.h"
#include "course/Course.h"
#include "window/CourseImage.h"
#include "window/CourseScene.h"

#include "BenchReporter.h"
#include "app/course/HundredShapeCourse.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions_3_2_Core>
#include <QOpenGLVersionFunctionsFactory>
#include <QPainter>
#include <QPicture>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr CSize kPictureSize { 2000, 1500 };
const int kWidth = static_cast<int>(kPictureSize.width);
const int kHeight = static_cast<int>(kPictureSize.height);

// The benchmarks' course, its ring lying across the picture.
CCourse& Course()
{
    static const std::unique_ptr<CCourse> course = MakeHundredShapeCourse(true);
    return *course;
}

// The scene of the export: the plan of the map, fitted to the picture.
struct CExportedMap {
    CExportedMap()
    {
        m_scene.SetProjection(true);
        m_scene.FitToImage(kPictureSize, {});
    }
    CMapScene m_scene { Course() };
};

// How many pixels differ by more than 8 in a channel.
template <typename Pixel>
double DifferingPercent(const CBitmap& exported, Pixel floorPixel)
{
    const auto far = [](uint32_t a, uint32_t b) {
        for (int shift = 0; shift < 32; shift += 8)
            if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 8)
                return true;
        return false;
    };
    size_t differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            differing += far(exported.GetPixel(static_cast<size_t>(x), static_cast<size_t>(y)), floorPixel(x, y));
    return 100.0 * static_cast<double>(differing) / (kWidth * kHeight);
}

void RenderExport(benchmark::State& state, CourseImageDevice device, CBitmap& bitmap)
{
    for (auto _ : state) {
        if (!RenderCourseImage(Course(), bitmap, true, {}, {}, device))
            state.SkipWithError("the picture could not be rendered");
        benchmark::DoNotOptimize(bitmap.GetPixels().data());
    }
    state.counters["shapes"] = static_cast<double>(Course().GetShapes().size());
}

// The exports' last pictures, for the comparison with the floors.
CBitmap& ExportedBy(CourseImageDevice device)
{
    static CBitmap preferred(kPictureSize);
    static CBitmap qtGraphics(kPictureSize);
    return device == CourseImageDevice::QtGraphics ? qtGraphics : preferred;
}

void ExportOpenGL(benchmark::State& state)
{
    RenderExport(state, CourseImageDevice::Preferred, ExportedBy(CourseImageDevice::Preferred));
}

void ExportQtGraphics(benchmark::State& state)
{
    RenderExport(state, CourseImageDevice::QtGraphics, ExportedBy(CourseImageDevice::QtGraphics));
}

// The painter floor.

QPicture RecordPainterCommands()
{
    CExportedMap map;
    QPicture picture;
    QPainter painter(&picture);
    CQtGraphics graphics;
    graphics.AttachPainter(&painter);
    graphics.SetScene(&map.m_scene);
    graphics.SetCamera(kPictureSize, kPictureSize, {});
    graphics.Render();
    painter.end();
    return picture;
}

void FloorQtGraphics(benchmark::State& state)
{
    const QPicture picture = RecordPainterCommands();
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.drawPicture(0, 0, picture);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
    state.counters["differing_pct"] = DifferingPercent(ExportedBy(CourseImageDevice::QtGraphics), [&](int x, int y) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, pixels.constScanLine(y) + 4 * x, 4);
        return pixel;
    });
}

// The OpenGL floor.

struct CBareVertex {
    float position[3];
    CColor color;
    float uv[2];
};

// A run of consecutive triangles drawn alike.
struct CBareRun {
    size_t firstIndex { 0 };
    size_t indexCount { 0 };
    // -1: untextured.
    int texture { -1 };
    bool blend { false };
};

struct CBareTriangles {
    std::vector<CBareVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<CBareRun> runs;
    std::vector<CBitmap> textures;
    std::array<float, 16> projection {};
    CColor background { 0 };
};

// The accelerated device with hardware that only notes what it is asked to draw: each mesh's
// triangles in view coordinates, in the order drawn, with the camera's projection.
class CMeshRecorder final : public CAcceleratedGraphics {
public:
    class CTextureRecord final : public CTexture {
    public:
        explicit CTextureRecord(int index) : m_index(index) {}
        int m_index;
    };

    class CMeshRecord final : public CMesh {
    public:
        CMeshRecord(CBareTriangles& out, const CMeshData& data, bool perVertexColor, bool opaque, int texture)
            : m_out(out), m_data(data), m_perVertexColor(perVertexColor), m_opaque(opaque), m_texture(texture)
        {
        }

        void Draw(const CTransform& localToView) const override
        {
            const auto first = static_cast<uint32_t>(m_out.vertices.size());
            const CColor flat = m_data.m_vertices.empty() ? 0 : m_data.m_vertices.front().color;
            for (const CVertex& v : m_data.m_vertices) {
                const CVector3 p = localToView.Apply({ v.x, v.y, v.z });
                m_out.vertices.push_back({ { p.x, p.y, p.z }, m_perVertexColor ? v.color : flat, { v.u, v.v } });
            }
            const bool blend = !m_opaque;
            if (m_out.runs.empty() || m_out.runs.back().texture != m_texture || m_out.runs.back().blend != blend)
                m_out.runs.push_back({ m_out.indices.size(), 0, m_texture, blend });
            for (uint16_t index : m_data.m_indices)
                m_out.indices.push_back(first + index);
            m_out.runs.back().indexCount += m_data.m_indices.size();
        }

    private:
        CBareTriangles& m_out;
        CMeshData m_data;
        bool m_perVertexColor;
        bool m_opaque;
        int m_texture;
    };

    explicit CMeshRecorder(CBareTriangles& out) : m_out(out) {}
    ~CMeshRecorder() override { ClearCaches(); }

    void BeginFrame() override {}
    void EndFrame() override {}
    void DepthOn() override {}
    void DepthOff() override {}
    std::unique_ptr<CTexture> CreateTexture(const CBitmap& image) override
    {
        m_out.textures.push_back(image);
        return std::make_unique<CTextureRecord>(static_cast<int>(m_out.textures.size()) - 1);
    }
    std::unique_ptr<CMesh> CreateMesh(const CMeshData& triangles, bool perVertexColor, bool opaque,
                                      CTexture* texture) override
    {
        const auto* record = dynamic_cast<const CTextureRecord*>(texture);
        return std::make_unique<CMeshRecord>(m_out, triangles, perVertexColor, opaque, record ? record->m_index : -1);
    }
    CGraphicsSystem* GetGraphicsSystem() override { return nullptr; }
    void AttachToView(CViewHost*) override {}

private:
    CBareTriangles& m_out;
};

CBareTriangles RecordTriangles()
{
    CExportedMap map;
    CBareTriangles triangles;
    CMeshRecorder recorder(triangles);
    recorder.SetScene(&map.m_scene);
    recorder.SetCamera(kPictureSize, kPictureSize, {});
    recorder.Render();
    std::copy_n(recorder.GetCamera().GetProjection(), 16, triangles.projection.begin());
    triangles.background = map.m_scene.m_background;
    return triangles;
}

// Bare GL on a context of its own: the triangles in one buffer, drawn with a shader that
// only transforms, colours and samples.
class CBareRenderer {
public:
    explicit CBareRenderer(const CBareTriangles& triangles) : m_triangles(triangles)
    {
        m_surface.setFormat(MakeGLSurfaceFormat());
        m_surface.create();
        m_context.setFormat(MakeGLSurfaceFormat());
        if (!m_context.create() || !m_context.makeCurrent(&m_surface))
            return;
        m_gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_3_2_Core>(&m_context);
        if (!m_gl || !m_gl->initializeOpenGLFunctions()) {
            m_gl = nullptr;
            return;
        }
        MakeProgram();
        MakeBuffers();
        MakeTextures();
        MakeFramebuffers();
    }

    bool IsValid() const { return m_gl != nullptr; }

    void Render(std::vector<CColor>& pixels)
    {
        QOpenGLFunctions_3_2_Core& gl = *m_gl;
        m_context.makeCurrent(&m_surface);
        gl.glBindFramebuffer(GL_FRAMEBUFFER, m_draw);
        gl.glViewport(0, 0, kWidth, kHeight);
        const CColor background = m_triangles.background;
        gl.glClearColor(ColorRed(background) / 255.0f, ColorGreen(background) / 255.0f,
                        ColorBlue(background) / 255.0f, ColorAlpha(background) / 255.0f);
        gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        gl.glUseProgram(m_program);
        gl.glUniformMatrix4fv(m_matrixLocation, 1, GL_FALSE, m_triangles.projection.data());
        gl.glUniform1i(m_samplerLocation, 0);
        gl.glBindVertexArray(m_vertexArray);
        for (const CBareRun& run : m_triangles.runs) {
            gl.glUniform1i(m_texturedLocation, run.texture >= 0);
            if (run.texture >= 0)
                gl.glBindTexture(GL_TEXTURE_2D, m_textures[static_cast<size_t>(run.texture)]);
            run.blend ? gl.glEnable(GL_BLEND) : gl.glDisable(GL_BLEND);
            gl.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                              reinterpret_cast<const void*>(run.firstIndex * sizeof(uint32_t)));
        }
        gl.glBindVertexArray(0);
        gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, m_draw);
        gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_read);
        gl.glBlitFramebuffer(0, 0, kWidth, kHeight, 0, 0, kWidth, kHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, m_read);
        pixels.resize(static_cast<size_t>(kWidth) * static_cast<size_t>(kHeight));
        gl.glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }

    bool HadError() { return m_gl->glGetError() != GL_NO_ERROR; }

private:
    void MakeProgram()
    {
        QOpenGLFunctions_3_2_Core& gl = *m_gl;
        const char* vertexSource = "#version 150\nuniform mat4 matrix;\nin vec3 position;\nin vec4 color;\n"
                                   "in vec2 uv;\ncentroid out vec4 varyingColor;\ncentroid out vec2 varyingUv;\n"
                                   "void main()\n{\n    varyingColor = color;\n    varyingUv = uv;\n"
                                   "    gl_Position = matrix * vec4(position, 1.0);\n}\n";
        const char* fragmentSource = "#version 150\nuniform sampler2D sampler;\nuniform bool textured;\n"
                                     "centroid in vec4 varyingColor;\ncentroid in vec2 varyingUv;\n"
                                     "out vec4 fragColor;\nvoid main()\n{\n    fragColor = textured ? "
                                     "varyingColor * texture(sampler, varyingUv) : varyingColor;\n}\n";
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
        gl.glBindAttribLocation(m_program, 2, "uv");
        gl.glBindFragDataLocation(m_program, 0, "fragColor");
        gl.glLinkProgram(m_program);
        m_matrixLocation = gl.glGetUniformLocation(m_program, "matrix");
        m_samplerLocation = gl.glGetUniformLocation(m_program, "sampler");
        m_texturedLocation = gl.glGetUniformLocation(m_program, "textured");
        gl.glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        gl.glEnable(GL_MULTISAMPLE);
    }

    void MakeBuffers()
    {
        QOpenGLFunctions_3_2_Core& gl = *m_gl;
        gl.glGenVertexArrays(1, &m_vertexArray);
        gl.glBindVertexArray(m_vertexArray);
        GLuint buffers[2] = {};
        gl.glGenBuffers(2, buffers);
        gl.glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_triangles.vertices.size() * sizeof(CBareVertex)),
                        m_triangles.vertices.data(), GL_STATIC_DRAW);
        gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        gl.glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_triangles.indices.size() * sizeof(uint32_t)),
                        m_triangles.indices.data(), GL_STATIC_DRAW);
        gl.glEnableVertexAttribArray(0);
        gl.glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(CBareVertex),
                                 reinterpret_cast<const void*>(offsetof(CBareVertex, position)));
        gl.glEnableVertexAttribArray(1);
        gl.glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(CBareVertex),
                                 reinterpret_cast<const void*>(offsetof(CBareVertex, color)));
        gl.glEnableVertexAttribArray(2);
        gl.glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(CBareVertex),
                                 reinterpret_cast<const void*>(offsetof(CBareVertex, uv)));
        gl.glBindVertexArray(0);
    }

    // As the device makes them: mipmapped, magnified to the nearest texel.
    void MakeTextures()
    {
        QOpenGLFunctions_3_2_Core& gl = *m_gl;
        for (const CBitmap& image : m_triangles.textures) {
            GLuint name = 0;
            gl.glGenTextures(1, &name);
            gl.glBindTexture(GL_TEXTURE_2D, name);
            gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(image.GetWidth()),
                            static_cast<GLsizei>(image.GetHeight()), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                            image.GetPixels().data());
            gl.glGenerateMipmap(GL_TEXTURE_2D);
            gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            m_textures.push_back(name);
        }
    }

    // A framebuffer of the most samples the driver gives, as the device draws an export, and
    // a single-sample one to resolve into.
    void MakeFramebuffers()
    {
        QOpenGLFunctions_3_2_Core& gl = *m_gl;
        GLint samples = 0;
        gl.glGetIntegerv(GL_MAX_SAMPLES, &samples);
        const auto make = [&](GLint count, bool depth) {
            GLuint framebuffer = 0;
            gl.glGenFramebuffers(1, &framebuffer);
            gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            GLuint renderbuffers[2] = {};
            gl.glGenRenderbuffers(depth ? 2 : 1, renderbuffers);
            gl.glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[0]);
            gl.glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, GL_RGBA8, kWidth, kHeight);
            gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers[0]);
            if (depth) {
                gl.glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[1]);
                gl.glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, GL_DEPTH_COMPONENT32, kWidth, kHeight);
                gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffers[1]);
            }
            return framebuffer;
        };
        m_draw = make(samples, true);
        m_read = make(0, false);
        m_samples = samples;
    }

public:
    GLint GetSamples() const { return m_samples; }

private:
    const CBareTriangles& m_triangles;
    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
    QOpenGLFunctions_3_2_Core* m_gl { nullptr };
    GLuint m_program { 0 };
    GLint m_matrixLocation { -1 };
    GLint m_samplerLocation { -1 };
    GLint m_texturedLocation { -1 };
    GLuint m_vertexArray { 0 };
    std::vector<GLuint> m_textures;
    GLuint m_draw { 0 };
    GLuint m_read { 0 };
    GLint m_samples { 0 };
};

void FloorOpenGL(benchmark::State& state)
{
    const CBareTriangles triangles = RecordTriangles();
    CBareRenderer renderer(triangles);
    if (!renderer.IsValid()) {
        state.SkipWithError("no OpenGL 3.2 context");
        return;
    }
    std::vector<CColor> pixels;
    for (auto _ : state) {
        renderer.Render(pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
    if (renderer.HadError())
        state.SkipWithError("OpenGL reported an error");
    state.counters["triangles"] = static_cast<double>(triangles.indices.size() / 3);
    state.counters["draw_calls"] = static_cast<double>(triangles.runs.size());
    state.counters["samples"] = renderer.GetSamples();
    // The rows come bottom first, as the bitmap keeps them.
    state.counters["differing_pct"] = DifferingPercent(ExportedBy(CourseImageDevice::Preferred), [&](int x, int y) {
        return pixels[static_cast<size_t>(kHeight - 1 - y) * static_cast<size_t>(kWidth) + static_cast<size_t>(x)];
    });
}

BENCHMARK(ExportOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FloorOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExportQtGraphics)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FloorQtGraphics)->Unit(benchmark::kMillisecond)->UseRealTime();

void PrintSummary(const CRecordingReporter& reporter)
{
    const auto* run = reporter.Find("ExportQtGraphics/real_time");
    if (!run)
        return;
    std::printf("RenderCourseImage of %.0f shapes at %d x %d:\n", run->counters.at("shapes").value, kWidth, kHeight);
    const auto* glFloor = reporter.Find("FloorOpenGL/real_time");
    if (glFloor && !glFloor->error_occurred) {
        const double gl = reporter.TimeOf("ExportOpenGL/real_time");
        std::printf("  OpenGL: %.1f ms, %.2fx bare GL replaying the same %.0f triangles in %.0f draw calls at %.0f "
                    "samples (%.1f ms; %.2f%% of its pixels differ)\n",
                    gl, Ratio(gl, glFloor->GetAdjustedRealTime()), glFloor->counters.at("triangles").value,
                    glFloor->counters.at("draw_calls").value, glFloor->counters.at("samples").value,
                    glFloor->GetAdjustedRealTime(), glFloor->counters.at("differing_pct").value);
    }
    const auto* qtFloor = reporter.Find("FloorQtGraphics/real_time");
    if (qtFloor) {
        const double qt = run->GetAdjustedRealTime();
        std::printf("  Qt graphics: %.1f ms, %.2fx a bare QPainter replaying the same commands into a QImage "
                    "(%.1f ms; %.2f%% of its pixels differ)\n",
                    qt, Ratio(qt, qtFloor->GetAdjustedRealTime()), qtFloor->GetAdjustedRealTime(),
                    qtFloor->counters.at("differing_pct").value);
    }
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
    if (!HasAcceleratedSystem()) {
        std::printf("no accelerated system: the OpenGL figures are skipped\n");
        benchmark::AddCustomContext("opengl", "unavailable");
    }
    return RunBenchmarks(argc, argv, PrintSummary);
}
