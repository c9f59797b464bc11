#pragma once
// A mesh of the OpenGL 3 device: its triangles in a vertex and an index buffer, bound in a
// vertex array for the program of its variant.

#include "Color.h"
#include "SceneNode.h"

#include <QtGui/qopengl.h>

#include <cstdint>

class CGlslProgram;
class COpenGL3Graphics;
class COpenGL3Texture;

class COpenGL3Mesh final : public CMesh {
public:
    // Fills the buffers from the triangles in the program's vertex layout.
    COpenGL3Mesh(COpenGL3Graphics& device, CGlslProgram& program, const CMeshData& triangles, bool opaque,
                 const COpenGL3Texture* texture);
    // The names go back to the device's pools.
    ~COpenGL3Mesh() override;

    void Draw(const CTransform& localToView) const override;

    bool IsOpaque() const { return m_opaque; }

    // Bytes per vertex and where its texture coordinates lie, by variant.
    static GLsizei GetStride(bool perVertexColor, bool textured);
    static GLsizei GetTextureCoordOffset(bool perVertexColor);

    static constexpr int kMapAttempts = 100;

private:
    // Maps the bound buffer and lets `write` fill it, retrying a mapping that fails.
    template <typename Write>
    void FillBuffer(GLenum target, size_t size, Write write);
    void WriteVertices(uint8_t* out, const CMeshData& triangles) const;
    void SetUpVertexArray();

    COpenGL3Graphics& m_device;
    CGlslProgram& m_program;
    GLuint m_vertexBuffer { 0 };
    GLuint m_indexBuffer { 0 };
    GLuint m_texture { 0 };
    // Only when the device asked for it and the texture, if any, is opaque.
    bool m_opaque { false };
    GLuint m_vertexArray { 0 };
    // The colour of a program without per-vertex colour: the first vertex's.
    CColor m_color { 0 };
    int32_t m_indexCount { 0 };
    GLsizei m_textureCoordOffset { 0 };
    GLsizei m_stride { 0 };
};
