/*
 * Keeps, for each panel that has painted, the graphics system record of its first paint and the
 * renderer that draws it. Paint finds or makes the panel's entry, drops stale renderers, makes a
 * renderer if the panel has none, and renders the scene. A renderer can be released between paints
 * and is made again by the next one, while the record stays until Remove. One shared instance
 * holds the list and looks panels up by address.
 */
#include "RenderingPanels.h"

#include "Check.h"
#include "ErrorLog.h"
#include "GraphicsSystem.h"
#include "GraphicsSystems.h"
#include "Scene.h"
#include "ViewRenderer.h"

#include <algorithm>

bool FlushAfterRender = true;

namespace {

constexpr int kAllWindows = 999999;

}

CRenderingPanels& CRenderingPanels::GetObject()
{
    static CRenderingPanels panels;
    return panels;
}

CRenderingPanels::CEntry* CRenderingPanels::Find(const CPanel* panel)
{
    const auto found = std::ranges::find(m_entries, panel, &CEntry::panel);
    // Points into the vector, so the result is good only until an entry is added or removed.
    return found == m_entries.end() ? nullptr : &*found;
}

const CRenderingPanels::CEntry* CRenderingPanels::Find(const CPanel* panel) const
{
    // The cast is harmless because the other overload changes nothing, and the entry is returned
    // as const again.
    return const_cast<CRenderingPanels*>(this)->Find(panel);
}

void CRenderingPanels::Paint(CPanel* panel, const CPaint& paint)
{
    if (!ZCHECK(panel && paint.scene))
        return;

    // The first paint takes the panel's record.
    CEntry* entry = Find(panel);
    if (!entry) {
        // The record is chosen once. A later paint with another useQtGraphics value keeps it,
        // though that value is still passed on when a renderer is made.
        CGraphicsSystem* record = GetGraphicsSystem(paint.useQtGraphics);
        m_entries.push_back({ panel, record, false, nullptr });
        record->OnPanelCreated(panel);
        entry = &m_entries.back();
    }
    // Refreshed before DropStaleRenderers, which judges this panel's renderer by it.
    entry->force = paint.scene->Has3DLayers();

    // Renderers that are no longer current go, this panel's among them.
    DropStaleRenderers();

    // A panel without a renderer makes one for its view.
    if (!entry->renderer) {
        entry->renderer = CreatePanelRenderer(entry->record, paint.panelFlag, paint.useQtGraphics, entry->force);
        entry->renderer->AttachToView(paint.view);
    }

    // The scene at the panel's size.
    CViewRenderer& renderer = *entry->renderer;
    renderer.SetScene(paint.scene);
    renderer.SetCamera(paint.size, paint.size, {});
    renderer.Render();
}

void CRenderingPanels::DropStaleRenderers()
{
    for (CEntry& entry : m_entries) {
        if (entry.renderer && !IsRendererCurrent(entry.record, entry.renderer.get(), entry.force))
            entry.renderer.reset();
    }
}

CViewRenderer* CRenderingPanels::GetRenderer(const CPanel* panel) const
{
    const CEntry* entry = Find(panel);
    return entry ? entry->renderer.get() : nullptr;
}

CGraphicsSystem* CRenderingPanels::GetRecord(const CPanel* panel) const
{
    const CEntry* entry = Find(panel);
    return entry ? entry->record : nullptr;
}

std::vector<CPanel*> CRenderingPanels::GetRenderingPanels() const
{
    std::vector<CPanel*> panels;
    for (const CEntry& entry : m_entries) {
        if (entry.renderer)
            panels.push_back(entry.panel);
    }
    return panels;
}

void CRenderingPanels::ReleaseRenderer(const CPanel* panel)
{
    if (CEntry* entry = Find(panel))
        entry->renderer.reset();
}

void CRenderingPanels::Remove(const CPanel* panel)
{
    // Erasing the entry also destroys its renderer. Lookups go by address, so an entry that
    // outlived its panel would be found for a new panel at the same address.
    std::erase_if(m_entries, [panel](const CEntry& entry) { return entry.panel == panel; });
}

void CRenderingPanels::ReleaseHidden(const std::function<bool(const CPanel*)>& isShown,
                                     const std::function<int(const CPanel*)>& windowRank)
{
    const int kept = GetKeptWindowCount();
    for (CEntry& entry : m_entries) {
        if (!entry.renderer || isShown(entry.panel))
            continue;
        const int rank = windowRank(entry.panel);
        // A negative rank is released whatever the limit. With a limit of 1, hidden panels keep
        // their renderers only at rank 0.
        if (rank < 0 || rank >= kept)
            entry.renderer.reset();
    }
}

int CRenderingPanels::GetKeptWindowCount()
{
    // Once the reserve is gone memory is short: only the front window keeps its renderers.
    return CErrorLog::GetObject().HasReserve() ? kAllWindows : 1;
}
