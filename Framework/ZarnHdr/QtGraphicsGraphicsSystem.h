#pragma once
// The graphics-system record of the 2D back end on the platform's painter, named
// "MacGraphics" as its stored error memory is. It makes that back end's renderers and renders
// scenes off screen with it; it is always available.

#include "Color.h"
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

// The colour of selected text, and of text.
constexpr CColor GetSelectionColor() { return 0xFFFFD5B5; }
constexpr CColor GetTextColor() { return 0xFF000000; }

// Process-wide, on at start; a panel turns it off while it paints. Qt paints a widget only in
// its paint event and flushes it afterwards by itself, so rendering never flushes and the
// switch changes nothing here.
extern bool FlushAfterRender;
