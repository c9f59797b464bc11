#include "OpenGL3Texture.h"

#include "Bitmap.h"
#include "OpenGL3Graphics.h"

COpenGL3Texture::COpenGL3Texture(COpenGL3Graphics& device, const CBitmap& bitmap) : m_device(device)
{
    bitmap.IsOpaqueOrWhite(&m_opaque);
    m_device.Gl([&](auto& gl) { gl.glGenTextures(1, &m_name); });
    m_device.Gl([&](auto& gl) { gl.glBindTexture(GL_TEXTURE_2D, m_name); });
    m_device.Gl([&](auto& gl) {
        gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(bitmap.GetWidth()),
                        static_cast<GLsizei>(bitmap.GetHeight()), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.GetPixels().data());
    });
    m_device.Gl([&](auto& gl) { gl.glGenerateMipmap(GL_TEXTURE_2D); });
    m_device.Gl([&](auto& gl) { gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST); });
}

COpenGL3Texture::~COpenGL3Texture()
{
    m_device.Gl([&](auto& gl) { gl.glDeleteTextures(1, &m_name); });
}
