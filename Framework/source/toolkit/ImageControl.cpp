/*
 * Shows a named image, blended once over the window background, as a panel that is itself layer 0
 * of its own scene; without an image it draws nothing.
 */
#include "ImageControl.h"

#include "ColorBlend.h"
#include "Graphics.h"
#include "ImageFileType.h"
#include "Window.h"

CImageControl::CImageControl(const std::wstring& imageName) : CPanel(true, false), m_image(GetNamedImage(imageName))
{
    if (m_image) {
        m_blended = *m_image;
        const CColor background = GetWindowBackgroundColor();
        m_blended.MapColors([background](CColor pixel) { return BlendOver(pixel, background); });
    }
    // A cell wider than the image shows the window around it.
    m_scene.m_background = GetWindowBackgroundColor();
    m_scene.m_layers[0] = this;
    SetScene(&m_scene);
}

void CImageControl::ComputeSizes()
{
    const auto width = static_cast<int32_t>(m_blended.GetWidth());
    const auto height = static_cast<int32_t>(m_blended.GetHeight());
    // An image 40 wide gives { 40, 40, 0, 0 }, while a width of zero gives { 0, 0, 0, 1 }, which
    // stretches.
    m_horizontal = { width, width, 0, width == 0 ? 1 : 0 };
    m_vertical = { height, height, 0, height == 0 ? 1 : 0 };
}

void CImageControl::Draw(CGraphics* graphics) const
{
    if (!m_image)
        return;
    const CSize size = m_blended.GetSize();
    graphics->DrawImage(&m_blended, { 0, 0, size.width, size.height });
}
