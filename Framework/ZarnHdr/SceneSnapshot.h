#pragma once
// A renderer that renders its scene off screen into a bitmap and lets a wrapped renderer draw
// that bitmap as the one layer of a picture scene: how a panel shows a 3D scene once the
// accelerated system can no longer draw into it.

#include "Bitmap.h"
#include "Scene.h"
#include "Subshape.h"
#include "ViewRenderer.h"

#include <memory>

class CSceneSnapshot final : public CViewRenderer, public CSubshape {
public:
    // The flag chooses the system of the off-screen render; the wrapped renderer is required.
    CSceneSnapshot(bool useQtGraphics, std::unique_ptr<CViewRenderer> wrapped);

    void Render() override;
    CGraphicsSystem* GetGraphicsSystem() override;
    void AttachToView(CViewHost* view) override;

    // The picture over the whole view; nothing when the last off-screen render failed.
    void Draw(CGraphics* graphics) const override;

    const CBitmap& GetBitmap() const { return m_bitmap; }

private:
    std::unique_ptr<CViewRenderer> m_wrapped;
    bool m_useQtGraphics { false };
    CBitmap m_bitmap;
    bool m_rendered { false };
    // Fully transparent, so that nothing is painted under the picture.
    CScene m_pictureScene { true, 1 };
};
