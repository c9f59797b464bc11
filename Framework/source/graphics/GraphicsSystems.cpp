#include "GraphicsSystems.h"

#include "Bitmap.h"
#include "Check.h"
#include "GraphicsSystem.h"
#include "Scene.h"
#include "SceneSnapshot.h"
#include "TileIterator.h"


namespace {

constexpr int kOffscreenAttempts = 10;

// The platform's records, registered at start-up.
CGraphicsSystemGetter g_qtGraphics = nullptr;
CGraphicsSystemGetter g_accelerated = nullptr;

bool Fits(CSize size, CSize limit)
{
    return size.width <= limit.width && size.height <= limit.height;
}

}

void RegisterGraphicsSystems(CGraphicsSystemGetter qtGraphics, CGraphicsSystemGetter accelerated)
{
    g_qtGraphics = qtGraphics;
    g_accelerated = accelerated;
}

CGraphicsSystem* GetGraphicsSystem(bool useQtGraphics)
{
    if (!ZCHECK(g_qtGraphics && g_accelerated))
        return nullptr;
    CGraphicsSystem* qtGraphics = &g_qtGraphics();
    if (useQtGraphics)
        return qtGraphics;
    CGraphicsSystem* accelerated = &g_accelerated();
    return accelerated->TestAvailability() ? accelerated : qtGraphics;
}

bool HasAcceleratedSystem()
{
    return GetGraphicsSystem(false) != GetGraphicsSystem(true);
}

std::unique_ptr<CViewRenderer> CreatePanelRenderer(CGraphicsSystem* record, bool panelFlag, bool useQtGraphics,
                                                   bool force)
{
    if (!ZCHECK(record))
        record = GetGraphicsSystem(true);

    // A record that has failed serves only scenes that need it.
    if (record->HasError() && !force)
        record = GetGraphicsSystem(true);

    // A record without errors renders into the panel itself.
    if (!record->WantsSnapshot(panelFlag, useQtGraphics) && record->GetRunWorstError() == 0)
        return record->CreateRenderer();

    // Otherwise the scene is rendered off screen and shown as a picture by the Qt graphics,
    // which draw into the panel whatever errors they had (asking this function again for them
    // would recurse without end once they had one).
    return std::make_unique<CSceneSnapshot>(useQtGraphics, GetGraphicsSystem(true)->CreateRenderer());
}

bool WouldDrawOnSurface(bool panelFlag, bool useQtGraphics, bool force)
{
    // The steps of CreatePanelRenderer: a snapshot draws through the Qt graphics.
    CGraphicsSystem* record = GetGraphicsSystem(useQtGraphics);
    if (!record || (record->HasError() && !force))
        return false;
    return !record->WantsSnapshot(panelFlag, useQtGraphics) && record->GetRunWorstError() == 0
        && record->DrawsOnSurface();
}

bool IsRendererCurrent(CGraphicsSystem* record, CViewRenderer* renderer, bool force)
{
    if (!ZCHECK(record && renderer))
        return false;
    if (!record->HasError() || dynamic_cast<CSceneSnapshot*>(renderer))
        return true;
    return (renderer->GetGraphicsSystem() == record) == force;
}

bool RenderOffscreen(CScene* scene, CBitmap& bitmap, bool useQtGraphics)
{
    return RenderOffscreen(scene, bitmap, useQtGraphics, GetOffscreenLimit(useQtGraphics), GetOffscreenLimit(false));
}

bool RenderOffscreen(CScene* scene, CBitmap& bitmap, bool useQtGraphics, CSize pieceLimit, CSize tileLimit)
{
    if (!ZCHECK(scene))
        return false;

    // In one piece when the system can render it so.
    const CSize size = bitmap.GetSize();
    if (Fits(size, pieceLimit))
        return RenderOffscreenDirect(scene, bitmap, size, {}, useQtGraphics);

    // Otherwise tile by tile, each piece copied to its place.
    CBitmap tile;
    for (CTileIterator walk(size, tileLimit); !walk.IsDone(); walk.Next()) {
        tile.SetSize(walk.GetTileSize());
        if (!RenderOffscreenDirect(scene, tile, size, walk.GetTileOrigin(), useQtGraphics))
            return false;
        CBitmap::Blit(bitmap, tile, {}, walk.GetTileOrigin());
    }
    return true;
}

bool RenderOffscreenDirect(CScene* scene, CBitmap& bitmap, CSize wholeSize, CPoint offset, bool useQtGraphics)
{
    if (!ZCHECK(scene))
        return false;
    ZTRACE();
    bool rendered = false;
    for (int attempt = 0; attempt < kOffscreenAttempts && !rendered; ++attempt) {
        // A 2D scene leaves a record that has failed.
        CGraphicsSystem* record = GetGraphicsSystem(useQtGraphics);
        if (record->HasError() && !scene->Has3DLayers())
            record = GetGraphicsSystem(true);
        // The accelerated system makes no call after an error: its picture would stay blank.
        if (record->IsStopped())
            break;
        // An attempt succeeds when nothing went wrong during it.
        const uint32_t errors = record->GetErrorCount();
        record->RenderOffscreen(scene, bitmap, wholeSize, offset);
        rendered = record->GetErrorCount() == errors;
    }
    ZTRACE_VALUE(bool, rendered);
    return rendered;
}
