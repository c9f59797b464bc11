/*
 * Turns one render of a scene into plain arrays, then draws those arrays as often as asked.
 * RecordTriangles renders the scene once through CMeshRecorder, whose meshes and textures append
 * to a shared CBareTriangles as they are created and drawn. CBareRenderer uploads that data in its
 * constructor, and each Render walks the runs and returns pixels. The renderer keeps a reference
 * to the CBareTriangles, so that object must stay alive and in place as long as the renderer does.
 * Ask IsValid before Render or HadError, since both go through a pointer that is null when no
 * context was obtained.
 */
#pragma once
// The benchmarks' bare OpenGL floor: the triangles of the meshes the accelerated device draws
// for a scene, in the frames they are drawn in, noted by a device whose hardware only records
// (CMeshRecorder), and replayed by bare GL calls from one buffer (a draw call per run of one
// texture and blending) into a framebuffer of the driver's most samples, resolved and read
// back (CBareRenderer).

#include "AcceleratedGraphics.h"
#include "Bitmap.h"
#include "Camera.h"
#include "QtGLContext.h"
#include "Scene.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions_3_2_Core>
#include <QOpenGLVersionFunctionsFactory>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// Uploaded to the vertex buffer as it lies in memory, so MakeBuffers has to describe any change of
// field here. The colour is read there as four bytes: red, green, blue, alpha.
struct CBareVertex {
    float position[3];
    CColor color;
    float uv[2];
};

// A run of consecutive triangles drawn alike.
struct CBareRun {
    // Counted in indices, not triangles or bytes; Render multiplies it by the index size.
    size_t firstIndex { 0 };
    size_t indexCount { 0 };
    // -1: untextured.
    int texture { -1 };
    bool blend { false };
};

// Indices refer to the whole vertex array, and a run's texture is a position in textures. The
// order of indices and runs is the drawing order, which blending depends on.
struct CBareTriangles {
    std::vector<CBareVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<CBareRun> runs;
    std::vector<CBitmap> textures;
    // Sixteen floats handed to GL untransposed, so GL reads them column by column.
    std::array<float, 16> projection {};
    CColor background { 0 };
};

// The accelerated device with hardware that only notes what it is asked to draw: each mesh's
// triangles in view coordinates, in the order drawn, with the camera's projection.
class CMeshRecorder final : public CAcceleratedGraphics {
public:
    class CTextureRecord final : public CTexture {
    public:
        // The index is the image's position in CBareTriangles::textures.
        CTextureRecord(int index, bool opaque) : m_index(index), m_opaque(opaque) {}
        int m_index;
        // Every texel has alpha 255.
        bool m_opaque;
    };

    // Drawing it appends a transformed copy of its vertices, so a mesh drawn twice with different
    // transforms is recorded twice.
    class CMeshRecord final : public CMesh {
    public:
        CMeshRecord(CBareTriangles& out, const CMeshData& data, bool perVertexColor, bool opaque, int texture)
            : m_out(out), m_data(data), m_perVertexColor(perVertexColor), m_opaque(opaque), m_texture(texture)
        {
        }

        void Draw(const CTransform& localToView) const override
        {
            // Taken before any vertex is added, as it is the offset of this mesh's vertices in the
            // shared array. With 8 vertices already there, the mesh's index 2 is stored as 10.
            const auto first = static_cast<uint32_t>(m_out.vertices.size());
            // Without per-vertex colours the first vertex colours the whole mesh. The 0 only keeps
            // front() from being called on an empty mesh.
            const CColor flat = m_data.m_vertices.empty() ? 0 : m_data.m_vertices.front().color;
            for (const CVertex& v : m_data.m_vertices) {
                const CVector3 p = localToView.Apply({ v.x, v.y, v.z });
                // The device's texture rows run the other way.
                m_out.vertices.push_back({ { p.x, p.y, p.z }, m_perVertexColor ? v.color : flat, { v.u, -v.v } });
            }
            const bool blend = !m_opaque;
            // A run grows while texture and blending stay the same, and is opened before the
            // indices go in so that it starts at the right place. Untextured opaque meshes of 6
            // and 3 indices followed by one of 6 with texture 0 give two runs: first 0, count 9,
            // then first 9, count 6. Only the last run is compared, since joining an earlier one
            // would change the drawing order.
            if (m_out.runs.empty() || m_out.runs.back().texture != m_texture || m_out.runs.back().blend != blend)
                m_out.runs.push_back({ m_out.indices.size(), 0, m_texture, blend });
            // The mesh's indices are 16 bits wide; the sum is kept in 32 bits because all meshes
            // together can pass 65535 vertices.
            for (uint16_t index : m_data.m_indices)
                m_out.indices.push_back(first + index);
            m_out.runs.back().indexCount += m_data.m_indices.size();
        }

    private:
        CBareTriangles& m_out;
        // A copy, so the record does not depend on the caller's mesh data living until Draw.
        CMeshData m_data;
        bool m_perVertexColor;
        bool m_opaque;
        int m_texture;
    };

    explicit CMeshRecorder(CBareTriangles& out) : m_out(out) {}
    // Called here, ClearCaches still runs with this class's overrides in place; once the base
    // destructor runs they are gone.
    ~CMeshRecorder() override { ClearCaches(); }

    void BeginFrame() override {}
    void EndFrame() override {}
    void DepthOn() override {}
    void DepthOff() override {}
    std::unique_ptr<CTexture> CreateTexture(const CBitmap& image) override
    {
        m_out.textures.push_back(image);
        bool opaque = true;
        // The returned value is dropped; what counts is the flag written through the pointer.
        image.IsOpaqueOrWhite(&opaque);
        return std::make_unique<CTextureRecord>(static_cast<int>(m_out.textures.size()) - 1, opaque);
    }
    std::unique_ptr<CMesh> CreateMesh(const CMeshData& triangles, bool perVertexColor, bool opaque,
                                      CTexture* texture) override
    {
        // As the device draws them: a texture with alpha blends, as a glyph's mask does.
        const auto* record = dynamic_cast<const CTextureRecord*>(texture);
        // Without a texture the cast gives null, so the mesh is untextured and the caller's opaque
        // flag stands alone. An opaque mesh whose texture has alpha becomes not opaque, and Draw
        // then marks its run as blended.
        return std::make_unique<CMeshRecord>(m_out, triangles, perVertexColor, opaque && (!record || record->m_opaque),
                                             record ? record->m_index : -1);
    }
    CGraphicsSystem* GetGraphicsSystem() override { return nullptr; }
    void AttachToView(CViewHost*) override {}

private:
    CBareTriangles& m_out;
};

// The triangles of the scene drawn whole at that size.
inline CBareTriangles RecordTriangles(CScene& scene, CSize size)
{
    CBareTriangles triangles;
    // Declared after the triangles, so the recorder and its references to them go first.
    CMeshRecorder recorder(triangles);
    recorder.SetScene(&scene);
    recorder.SetCamera(size, size, {});
    recorder.Render();
    // Read once the camera is set and the render done, so it is the projection that belongs to the
    // recorded view coordinates.
    std::copy_n(recorder.GetCamera().GetProjection(), 16, triangles.projection.begin());
    triangles.background = scene.m_background;
    return triangles;
}

// Bare GL on a context of its own: the triangles in one buffer, drawn with a shader that
// only transforms, colours and samples.
class CBareRenderer {
public:
    CBareRenderer(const CBareTriangles& triangles, CSize size)
        : m_triangles(triangles)
        , m_width(static_cast<GLsizei>(size.width))
        , m_height(static_cast<GLsizei>(size.height))
    {
        // Surface and context ask for the same format, since a context can only be made current on
        // a surface compatible with it.
        m_surface.setFormat(MakeGLSurfaceFormat());
        m_surface.create();
        m_context.setFormat(MakeGLSurfaceFormat());
        if (!m_context.create() || !m_context.makeCurrent(&m_surface))
            return;
        m_gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_3_2_Core>(&m_context);
        if (!m_gl || !m_gl->initializeOpenGLFunctions()) {
            // Back to null so that IsValid reports the failure.
            m_gl = nullptr;
            return;
        }
        // These four need the context current and m_gl set, which holds from here on.
        MakeProgram();
        MakeBuffers();
        MakeTextures();
        MakeFramebuffers();
    }

    bool IsValid() const { return m_gl != nullptr; }

    void Render(std::vector<CColor>& pixels)
    {
        QOpenGLFunctions_3_2_Core& gl = *m_gl;
        // Another context may have become current since the last call, such as that of a second
        // renderer.
        m_context.makeCurrent(&m_surface);
        // Binds for drawing and reading alike, undoing the bindings the previous Render left on
        // the resolve framebuffer.
        gl.glBindFramebuffer(GL_FRAMEBUFFER, m_draw);
        gl.glViewport(0, 0, m_width, m_height);
        const CColor background = m_triangles.background;
        gl.glClearColor(ColorRed(background) / 255.0f, ColorGreen(background) / 255.0f,
                        ColorBlue(background) / 255.0f, ColorAlpha(background) / 255.0f);
        gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        gl.glUseProgram(m_program);
        gl.glUniformMatrix4fv(m_matrixLocation, 1, GL_FALSE, m_triangles.projection.data());
        // Unit 0 is GL's default active unit and is not changed here, so the glBindTexture calls
        // below reach this sampler.
        gl.glUniform1i(m_samplerLocation, 0);
        gl.glBindVertexArray(m_vertexArray);
        for (const CBareRun& run : m_triangles.runs) {
            // In an untextured run the previous texture stays bound, and the shader ignores it.
            gl.glUniform1i(m_texturedLocation, run.texture >= 0);
            if (run.texture >= 0)
                gl.glBindTexture(GL_TEXTURE_2D, m_textures[static_cast<size_t>(run.texture)]);
            run.blend ? gl.glEnable(GL_BLEND) : gl.glDisable(GL_BLEND);
            // With an element buffer bound, the last argument is a byte offset into it: first
            // index 9 gives 36.
            gl.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                              reinterpret_cast<const void*>(run.firstIndex * sizeof(uint32_t)));
        }
        gl.glBindVertexArray(0);
        gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, m_draw);
        gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_read);
        // Copying from a multisampled framebuffer to a single-sample one averages each pixel's
        // samples. GL requires both rectangles to have the same size for this.
        gl.glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // glReadPixels fails on a multisampled framebuffer, so it has to read the resolved one.
        gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, m_read);
        pixels.resize(static_cast<size_t>(m_width) * static_cast<size_t>(m_height));
        // Returns only when the drawing is finished, so a caller's timing covers the rendering
        // too. The bottom row comes first, and four-byte pixels leave no padding between rows.
        gl.glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }

    // glGetError also clears the error it returns, so asking again may give a different answer.
    // The context must be current.
    bool HadError() { return m_gl->glGetError() != GL_NO_ERROR; }

private:
    void MakeProgram()
    {
        QOpenGLFunctions_3_2_Core& gl = *m_gl;
        // Centroid keeps the colour from being extrapolated past the triangle's edge in pixels it
        // covers only partly.
        const char* vertexSource = "#version 150\nuniform mat4 matrix;\nin vec3 position;\nin vec4 color;\n"
                                   "in vec2 uv;\ncentroid out vec4 varyingColor;\nout vec2 varyingUv;\n"
                                   "void main()\n{\n    varyingColor = color;\n    varyingUv = uv;\n"
                                   "    gl_Position = matrix * vec4(position, 1.0);\n}\n";
        const char* fragmentSource = "#version 150\nuniform sampler2D sampler;\nuniform bool textured;\n"
                                     "centroid in vec4 varyingColor;\nin vec2 varyingUv;\n"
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
        // Attribute and output locations take effect only at linking, so they are bound first. The
        // numbers 0, 1 and 2 are the ones MakeBuffers uses.
        gl.glBindAttribLocation(m_program, 0, "position");
        gl.glBindAttribLocation(m_program, 1, "color");
        gl.glBindAttribLocation(m_program, 2, "uv");
        gl.glBindFragDataLocation(m_program, 0, "fragColor");
        gl.glLinkProgram(m_program);
        m_matrixLocation = gl.glGetUniformLocation(m_program, "matrix");
        m_samplerLocation = gl.glGetUniformLocation(m_program, "sampler");
        m_texturedLocation = gl.glGetUniformLocation(m_program, "textured");
        // Context state, set once; Render only switches blending on and off. Alpha has its own
        // factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where
        // the colour factors would give 0.5.
        gl.glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        gl.glEnable(GL_MULTISAMPLE);
    }

    void MakeBuffers()
    {
        QOpenGLFunctions_3_2_Core& gl = *m_gl;
        gl.glGenVertexArrays(1, &m_vertexArray);
        // Bound first because the vertex array remembers the element buffer and the attribute
        // layout set below; Render then binds only this one object.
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
        // GL_TRUE scales the bytes 0 to 255 to 0.0 to 1.0 for the shader.
        gl.glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(CBareVertex),
                                 reinterpret_cast<const void*>(offsetof(CBareVertex, color)));
        gl.glEnableVertexAttribArray(2);
        gl.glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(CBareVertex),
                                 reinterpret_cast<const void*>(offsetof(CBareVertex, uv)));
        gl.glBindVertexArray(0);
    }

    // As the device makes them: mipmapped, sampled between texels and levels when seen smaller,
    // magnified to the nearest texel.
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
            // Built from level 0, so it follows the upload. The minifying filter below needs the
            // full chain of levels. Wrapping stays at GL's default, repeat, which brings the
            // recorder's negated v back into range: -0.25 samples at 0.75.
            gl.glGenerateMipmap(GL_TEXTURE_2D);
            gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
            // Pushed in the order of the recorded images, so a run's texture number finds its name
            // here.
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
        // Colour and depth get the same sample count, which a complete framebuffer needs. A count
        // of 0 makes ordinary single-sample storage.
        const auto make = [&](GLint count, bool depth) {
            GLuint framebuffer = 0;
            gl.glGenFramebuffers(1, &framebuffer);
            gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            GLuint renderbuffers[2] = {};
            gl.glGenRenderbuffers(depth ? 2 : 1, renderbuffers);
            gl.glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[0]);
            gl.glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, GL_RGBA8, m_width, m_height);
            gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers[0]);
            if (depth) {
                gl.glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[1]);
                gl.glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, GL_DEPTH_COMPONENT32, m_width, m_height);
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
    // Cut to whole pixels, 1500.7 becoming 1500; a caller that wraps the pixels in an image has to
    // cut the size the same way.
    GLsizei m_width;
    GLsizei m_height;
    QOffscreenSurface m_surface;
    // Declared after the surface, so it is destroyed before the surface it was made current on.
    QOpenGLContext m_context;
    // Belongs to the context and is not deleted here; null means the renderer cannot be used.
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
