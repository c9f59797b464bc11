#pragma once
// The graphics-system record of the 2D back end on the platform's painter, named
// "MacGraphics" as its stored error memory is. It makes that back end's renderers and renders
// scenes off screen with it; it is always available. The portable code reaches it through
// GetGraphicsSystem(true), once PlatformInit has registered it.

#include "GraphicsSystem.h"

class CQtGraphicsGraphicsSystem final : public CGraphicsSystem {
public:
    // The process's one record, made on first use.
    static CQtGraphicsGraphicsSystem& GetObject();

    std::unique_ptr<CViewRenderer> CreateRenderer() override;
    // The bitmap's size is the view size; the camera takes it with the frustum size and the
    // centre. A picture too large for memory is reported as a graphics error of severity 2.
    void RenderOffscreen(CScene* scene, CBitmap& bitmap, CSize frustumSize, CPoint centre) override;

private:
    CQtGraphicsGraphicsSystem() : CGraphicsSystem(L"MacGraphics") {}
};
