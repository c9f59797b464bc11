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
        // Not the waiting tile's bitmap.
        const size_t next = m_waiting ? 1 - m_waiting->tile : 0;
        CBitmap& tile = m_tiles[next];
        tile.SetSize(tiles.GetTileSize());
        rendered = RenderOffscreenDirect(scene.get(), tile, wholeSize, tiles.GetTileOrigin(), false,
                                         [this] { Finish(); })
            && rendered;
        m_waiting = CWaiting { take, tiles.GetTileOrigin(), next };
    }
    return rendered;
}

void CCourseImageTiles::Finish()
{
    if (std::optional<CWaiting> waiting = std::exchange(m_waiting, std::nullopt))
        waiting->take(m_tiles[waiting->tile], waiting->origin);
}
