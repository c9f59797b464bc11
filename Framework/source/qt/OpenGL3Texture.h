#pragma once
// A texture of the OpenGL 3 device, made from one bitmap, with mipmaps: sampled linearly within
// and between its levels where it is seen smaller, texel by texel where it is seen larger.

#include "SceneNode.h"

#include <QtGui/qopengl.h>

class CBitmap;
class COpenGL3Graphics;

class COpenGL3Texture final : public CTexture {
public:
    // Uploads the bitmap's pixels, bottom row first as OpenGL takes them.
    COpenGL3Texture(COpenGL3Graphics& device, const CBitmap& bitmap);
    ~COpenGL3Texture() override;

    GLuint GetName() const { return m_name; }
    // Every pixel of the bitmap has alpha 255.
    bool IsOpaque() const { return m_opaque; }

private:
    GLuint m_name { 0 };
    bool m_opaque { false };
    COpenGL3Graphics& m_device;
};
