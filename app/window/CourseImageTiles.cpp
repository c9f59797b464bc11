/*
 * Renders pictures into two bitmaps turn about, so that one is drawn while the other is with its
 * taker. The waiting record outlives Add, so the last tile of a picture is taken during the next
 * picture's first render, and Finish has to follow the last Add.
 */
#include "window/CourseImageTiles.h"

#include "GraphicsSystems.h"
#include "TileIterator.h"
#include "window/CourseImage.h"
#include "window/CourseScene.h"

#include <memory>
#include <utility>

bool CCourseImageTiles::Add(CCourse& course, bool wholeMap, CSize wholeSize, const CTaker& take)
{
    const std::unique_ptr<CCourseScene> scene = MakeCourseImageScene(course, wholeMap, false);
    scene->FitToImage(wholeSize, {});
    bool rendered = true;
    for (CTileIterator tiles(wholeSize); !tiles.IsDone(); tiles.Next()) {
        // Not the bitmap of the tile being taken.
        const size_t next = m_waiting ? 1 - m_waiting->tile : 0;
        // This empties m_waiting, so the free bitmap's index is worked out before it.
        StartTaking();
        CBitmap& tile = m_tiles[next];
        tile.SetSize(tiles.GetTileSize());
        // The render stands before `&& rendered`, so later tiles are still drawn after one has
        // failed.
        rendered = RenderOffscreenDirect(scene.get(), tile, wholeSize, tiles.GetTileOrigin(), false) && rendered;
        // What the taker threw comes out here.
        if (m_taking.valid())
            m_taking.get();
        m_waiting = CWaiting { take, tiles.GetTileOrigin(), next };
    }
    return rendered;
}

void CCourseImageTiles::StartTaking()
{
    if (std::optional<CWaiting> waiting = std::exchange(m_waiting, std::nullopt))
        m_taking = std::async(std::launch::async, [this, waiting = std::move(*waiting)] {
            waiting.take(m_tiles[waiting.tile], waiting.origin);
        });
}

void CCourseImageTiles::Finish()
{
    if (std::optional<CWaiting> waiting = std::exchange(m_waiting, std::nullopt))
        waiting->take(m_tiles[waiting->tile], waiting->origin);
}
