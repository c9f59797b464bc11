#pragma once
// The graphics side of the panels that draw scenes: the process-wide list of panels with a
// renderer, and what a panel's paint does with it. A panel takes its record on its first
// paint, makes a renderer when it has none, and every paint first drops the renderers of all
// panels that are no longer current, so that after a graphics error each panel gets a renderer
// of the fallback on its next paint.

#include "Geometry.h"

#include <functional>
#include <memory>
#include <vector>

class CGraphicsSystem;
class CPanel;
class CScene;
class CViewHost;
class CViewRenderer;

// Process-wide, on at start; a panel turns it off while it paints. The platform (Qt) paints a
// view only in its paint event and flushes it afterwards by itself, so rendering never flushes
// and the switch changes nothing there.
extern bool FlushAfterRender;

class CRenderingPanels {
public:
    // What one paint of a panel draws, and how.
    struct CPaint {
        bool useQtGraphics { false };
        bool panelFlag { false };
        CViewHost* view { nullptr };
        CScene* scene { nullptr };
        CSize size;
    };

    static CRenderingPanels& GetObject();

    // Renders the panel's scene at its size, centred on (0, 0).
    void Paint(CPanel* panel, const CPaint& paint);

    // The panel's renderer and record; null before its first paint or without a renderer.
    CViewRenderer* GetRenderer(const CPanel* panel) const;
    CGraphicsSystem* GetRecord(const CPanel* panel) const;
    std::vector<CPanel*> GetRenderingPanels() const;

    // Drops the panel's renderer; its next paint makes a new one.
    void ReleaseRenderer(const CPanel* panel);
    // The panel is being destroyed: it and its renderer are forgotten.
    void Remove(const CPanel* panel);
    // Releases the renderers of the panels not on show, except in the front document windows:
    // all of them while the error log holds its emergency reserve, only the front one after.
    // `windowRank` gives a panel's document window's place from the front (0 the front window),
    // or -1 when it is in none.
    void ReleaseHidden(const std::function<bool(const CPanel*)>& isShown,
                       const std::function<int(const CPanel*)>& windowRank);
    static int GetKeptWindowCount();

private:
    struct CEntry {
        CPanel* panel { nullptr };
        CGraphicsSystem* record { nullptr };
        // The panel's scene has a 3D layer.
        bool force { false };
        std::unique_ptr<CViewRenderer> renderer;
    };

    CRenderingPanels() = default;
    CEntry* Find(const CPanel* panel);
    const CEntry* Find(const CPanel* panel) const;
    void DropStaleRenderers();

    std::vector<CEntry> m_entries;
};
