/*
 * Puts a mesh's triangles into buffers once and draws them from there. The constructor takes three
 * names from the device's pools, fills the vertex and index buffers through a mapping and records
 * the vertex layout in the vertex array; the destructor hands the names back. The program's
 * variant decides the layout, so writing the vertices and describing them must agree on the same
 * stride and offsets. The mesh holds references to its device and program, and both must outlive
 * it.
 */
#include "OpenGL3Mesh.h"

#include "Check.h"
#include "GlslProgram.h"
#include "OpenGL3Graphics.h"
#include "OpenGL3Texture.h"

#include <cstring>

namespace {

constexpr GLuint kPositionAttribute = 0;
constexpr GLuint kColorAttribute = 1;
constexpr GLuint kTextureCoordAttribute = 2;
constexpr GLsizei kPositionSize = 3 * sizeof(float);
constexpr GLsizei kColorSize = sizeof(CColor);

// With a buffer bound, OpenGL takes a place in it as a pointer argument.
const void* AtOffset(GLsizei offset)
{
    return reinterpret_cast<const void*>(static_cast<uintptr_t>(offset));
}

}

// A position takes 12 bytes, a colour 4 and texture coordinates 8, so the full variant has 24
// bytes per vertex and a textured one without colour 20.
GLsizei COpenGL3Mesh::GetStride(bool perVertexColor, bool textured)
{
    return kPositionSize + (perVertexColor ? kColorSize : 0) + (textured ? 2 * sizeof(float) : 0);
}

// The coordinates come last: at byte 16 behind a colour, at byte 12 without one.
GLsizei COpenGL3Mesh::GetTextureCoordOffset(bool perVertexColor)
{
    return kPositionSize + (perVertexColor ? kColorSize : 0);
}

COpenGL3Mesh::COpenGL3Mesh(COpenGL3Graphics& device, CGlslProgram& program, const CMeshData& triangles, bool opaque,
                           const COpenGL3Texture* texture)
    : m_device(device)
    , m_program(program)
    , m_texture(texture ? texture->GetName() : 0)
    , m_opaque(opaque && (!texture || texture->IsOpaque()))
    , m_color(triangles.m_vertices.empty() ? 0 : triangles.m_vertices.front().color)
    , m_indexCount(static_cast<int32_t>(triangles.m_indices.size()))
    , m_textureCoordOffset(GetTextureCoordOffset(program.HasPerVertexColor()))
    , m_stride(GetStride(program.HasPerVertexColor(), program.IsTextured()))
{
    // Names from the pools.
    m_vertexBuffer = m_device.TakeName(COpenGL3Graphics::kVertexBuffers);
    m_indexBuffer = m_device.TakeName(COpenGL3Graphics::kIndexBuffers);
    m_vertexArray = m_device.TakeName(COpenGL3Graphics::kVertexArrays);

    // The buffers' contents, with the index buffer bound in the vertex array, whose state
    // it is.
    m_device.BindVertexArray(m_vertexArray);
    // The attribute pointers set further down refer to whatever vertex buffer is bound at that
    // time, so this binding has to last until then.
    m_device.Gl([&](auto& gl) { gl.glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer); });
    FillBuffer(GL_ARRAY_BUFFER, static_cast<size_t>(m_stride) * triangles.m_vertices.size(),
               [&](uint8_t* out) { WriteVertices(out, triangles); });
    m_device.Gl([&](auto& gl) { gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer); });
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, sizeof(uint16_t) * triangles.m_indices.size(), [&](uint8_t* out) {
        std::memcpy(out, triangles.m_indices.data(), sizeof(uint16_t) * triangles.m_indices.size());
    });

    // Where the program's inputs lie in a vertex.
    SetUpVertexArray();
    // Unbound, so that a later index buffer binding cannot change this mesh's vertex array.
    m_device.BindVertexArray(0);
}

COpenGL3Mesh::~COpenGL3Mesh()
{
    m_device.GiveBackName(COpenGL3Graphics::kVertexBuffers, m_vertexBuffer);
    m_device.GiveBackName(COpenGL3Graphics::kIndexBuffers, m_indexBuffer);
    m_device.GiveBackName(COpenGL3Graphics::kVertexArrays, m_vertexArray);
}

template <typename Write>
void COpenGL3Mesh::FillBuffer(GLenum target, size_t size, Write write)
{
    m_device.Gl([&](auto& gl) { gl.glBufferData(target, static_cast<GLsizeiptr>(size), nullptr, GL_STREAM_DRAW); });
    for (int attempt = 0; attempt < kMapAttempts; ++attempt) {
        if (!m_device.CanCall())
            return;
        // A mapping that fails, or an unmapping that finds the contents lost, is tried again.
        bool unmapped = false;
        if (void* mapped = m_device.GlUnchecked([&](auto& gl) { return gl.glMapBuffer(target, GL_WRITE_ONLY); })) {
            // A retry runs this again from the start, so `write` must be able to produce all its
            // bytes more than once.
            write(static_cast<uint8_t*>(mapped));
            unmapped = m_device.GlUnchecked([&](auto& gl) { return gl.glUnmapBuffer(target); }) == GL_TRUE;
        }
        // The attempt's errors are kept, not reported.
        for (int read = 0; read < kMapAttempts; ++read) {
            // Each call returns and clears one error flag, so it is repeated until none is left;
            // the bound keeps a context that goes on reporting errors from holding the loop
            // forever.
            const GLenum code = m_device.GlUnchecked([](auto& gl) { return gl.glGetError(); });
            if (code == GL_NO_ERROR)
                break;
            ZTRACE_VALUE(int32_t, static_cast<int32_t>(code));
        }
        if (unmapped)
            return;
    }
    COpenGL3GraphicsSystem::GetObject().ReportGraphicsError(3);
}

void COpenGL3Mesh::WriteVertices(uint8_t* out, const CMeshData& triangles) const
{
    const bool perVertexColor = m_program.HasPerVertexColor();
    const bool textured = m_program.IsTextured();
    for (const CVertex& vertex : triangles.m_vertices) {
        const float position[3] = { vertex.x, vertex.y, vertex.z };
        std::memcpy(out, position, kPositionSize);
        if (perVertexColor)
            std::memcpy(out + kPositionSize, &vertex.color, kColorSize);
        if (textured) {
            // v changes sign: 0.25 becomes -0.25, which repeat wrapping, OpenGL's default, reads
            // as 0.75.
            const float coords[2] = { vertex.u, -vertex.v };
            std::memcpy(out + m_textureCoordOffset, coords, sizeof(coords));
        }
        out += m_stride;
    }
}

void COpenGL3Mesh::SetUpVertexArray()
{
    m_device.Gl([&](auto& gl) { gl.glEnableVertexAttribArray(kPositionAttribute); });
    m_device.Gl([&](auto& gl) {
        gl.glVertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, m_stride, AtOffset(0));
    });
    if (m_program.HasPerVertexColor()) {
        m_device.Gl([&](auto& gl) { gl.glEnableVertexAttribArray(kColorAttribute); });
        m_device.Gl([&](auto& gl) {
            // Normalised: a channel byte of 255 reaches the shader as 1.0.
            gl.glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, m_stride, AtOffset(kPositionSize));
        });
    } else {
        // A vertex array from the pool may still have this input enabled from a mesh of another
        // variant.
        m_device.Gl([&](auto& gl) { gl.glDisableVertexAttribArray(kColorAttribute); });
    }
    if (m_program.IsTextured()) {
        m_device.Gl([&](auto& gl) { gl.glEnableVertexAttribArray(kTextureCoordAttribute); });
        m_device.Gl([&](auto& gl) {
            gl.glVertexAttribPointer(kTextureCoordAttribute, 2, GL_FLOAT, GL_FALSE, m_stride,
                                     AtOffset(m_textureCoordOffset));
        });
    } else {
        m_device.Gl([&](auto& gl) { gl.glDisableVertexAttribArray(kTextureCoordAttribute); });
    }
}

void COpenGL3Mesh::Draw(const CTransform& localToView) const
{
    if (m_device.GetCurrentProgram() != &m_program)
        m_program.Use();
    m_program.SetUniforms(m_device.GetCamera(), localToView, m_color);
    // An untextured program reads no texture: the last one may stay bound.
    if (m_texture)
        m_device.BindTexture(m_texture);
    // Set on each draw, since the state left behind may be that of the mesh drawn before.
    m_device.SetBlending(!m_opaque);
    m_device.BindVertexArray(m_vertexArray);
    m_device.DrawTriangles(m_indexCount);
}
