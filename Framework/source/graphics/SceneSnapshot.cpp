/*
 * Renders a scene into a bitmap and has the wrapped renderer show that bitmap. The object is
 * itself the single layer of the scene it hands over, so Render fills the bitmap first, and Draw
 * then supplies it when the wrapped renderer draws that layer.
 */
#include "SceneSnapshot.h"

#include "Check.h"
#include "Graphics.h"
#include "GraphicsSystems.h"

CSceneSnapshot::CSceneSnapshot(bool useQtGraphics, std::unique_ptr<CViewRenderer> wrapped)
    : m_wrapped(std::move(wrapped))
    , m_useQtGraphics(useQtGraphics)
{
    ZCHECK(m_wrapped);
    m_pictureScene.m_layers[0] = this;
    m_pictureScene.m_background = 0x00FFFFFF;
}

void CSceneSnapshot::Render()
{
    if (!ZCHECK(m_wrapped))
        return;

    // The scene as a picture of the view's size.
    const CSize viewSize = m_camera.GetViewSize();
    m_bitmap.SetSize(viewSize);
    m_rendered = m_scene && RenderOffscreen(m_scene, m_bitmap, m_useQtGraphics);
    // The same layer object now holds a new picture, so it gets a new key.
    NewUniqueKey(this);

    // The wrapped renderer shows the picture.
    m_wrapped->SetScene(&m_pictureScene);
    // CViewRenderer::SetCamera reads the scene's projection settings, so the scene goes in first.
    m_wrapped->SetCamera(viewSize, viewSize, {});
    m_wrapped->Render();
}

CGraphicsSystem* CSceneSnapshot::GetGraphicsSystem()
{
    return ZCHECK(m_wrapped) ? m_wrapped->GetGraphicsSystem() : nullptr;
}

void CSceneSnapshot::AttachToView(CViewHost* view)
{
    if (ZCHECK(m_wrapped))
        m_wrapped->AttachToView(view);
}

void CSceneSnapshot::Draw(CGraphics* graphics) const
{
    if (!m_rendered)
        return;
    const CSize size = m_bitmap.GetSize();
    graphics->DrawImage(&m_bitmap, { 0, 0, size.width, size.height });
}
