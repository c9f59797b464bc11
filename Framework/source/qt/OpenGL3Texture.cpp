#include "OpenGL3Texture.h"

#include "Bitmap.h"
#include "OpenGL3Graphics.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// A level of the chain: its size and texels, bottom row first.
struct CLevel {
    size_t width { 0 };
    size_t height { 0 };
    std::vector<CColor> texels;
};

// The mean of four texels, each 8-bit channel on its own, rounded.
CColor MeanOf(CColor a, CColor b, CColor c, CColor d)
{
    CColor mean = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t sum = ((a >> shift) & 0xFF) + ((b >> shift) & 0xFF) + ((c >> shift) & 0xFF) + ((d >> shift) & 0xFF);
        mean |= ((sum + 2) / 4) << shift;
    }
    return mean;
}

// The level below: each texel the mean of the 2 x 2 above it; a side of one texel stays one,
// and the last row or column of an odd side counts twice.
CLevel HalfLevel(size_t width, size_t height, const std::vector<CColor>& texels)
{
    CLevel below { std::max<size_t>(1, width / 2), std::max<size_t>(1, height / 2), {} };
    below.texels.reserve(below.width * below.height);
    const auto at = [&](size_t x, size_t y) { return texels[std::min(y, height - 1) * width + std::min(x, width - 1)]; };
    for (size_t y = 0; y < below.height; ++y) {
        for (size_t x = 0; x < below.width; ++x)
            below.texels.push_back(MeanOf(at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1), at(2 * x + 1, 2 * y + 1)));
    }
    return below;
}

}

COpenGL3Texture::COpenGL3Texture(COpenGL3Graphics& device, const CBitmap& bitmap) : m_device(device)
{
    bitmap.IsOpaqueOrWhite(&m_opaque);
    m_device.Gl([&](auto& gl) { gl.glGenTextures(1, &m_name); });
    m_device.Gl([&](auto& gl) { gl.glBindTexture(GL_TEXTURE_2D, m_name); });
    // A deleted texture's name may come back: the next draw binds its texture itself.
    m_device.ForgetBoundTexture();
    const auto upload = [this](GLint level, size_t width, size_t height, const CColor* texels) {
        m_device.Gl([&](auto& gl) {
            gl.glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, static_cast<GLsizei>(width), static_cast<GLsizei>(height), 0,
                            GL_RGBA, GL_UNSIGNED_BYTE, texels);
        });
    };
    upload(0, bitmap.GetWidth(), bitmap.GetHeight(), bitmap.GetPixels().data());
    // Seen smaller or at a slant (text lying in the 3D view, a hatch after a zoom), a texture is
    // sampled between texels and between levels, so that it blends its texels instead of
    // dropping some; seen larger, its texels stay whole, as an image's edge then takes nothing
    // from the opposite edge that its coordinates wrap to. A texture drawn texel for texel, as
    // pixel-sized text is, shows exactly either way.
    m_device.Gl([&](auto& gl) { gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST); });
    m_device.Gl([&](auto& gl) { gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR); });
    // The smaller levels are made here, as glGenerateMipmap would make them: a software
    // renderer compiles a shader for that call at its first use in every context, which cost
    // each new window a tenth of a second.
    if (bitmap.GetPixels().empty())
        return;
    CLevel level { bitmap.GetWidth(), bitmap.GetHeight(), {} };
    const std::vector<CColor>* above = &bitmap.GetPixels();
    for (GLint index = 1; level.width > 1 || level.height > 1; ++index) {
        level = HalfLevel(level.width, level.height, *above);
        upload(index, level.width, level.height, level.texels.data());
        above = &level.texels;
    }
}

COpenGL3Texture::~COpenGL3Texture()
{
    m_device.Gl([&](auto& gl) { gl.glDeleteTextures(1, &m_name); });
}
