#include "window/CourseImage.h"

#include "Bitmap.h"
#include "GraphicsSystems.h"
#include "TileIterator.h"
#include "course/Course.h"
#include "window/CourseScene.h"

#include <memory>

namespace {

// The scene of the picture: the plan, the 3D view or the map, as RenderCourseImage tells.
std::unique_ptr<CCourseScene> MakeImageScene(CCourse& course, bool wholeMap, bool useQtGraphics)
{
    std::unique_ptr<CCourseScene> scene;
    if (wholeMap || !course.GetSettings().show3D || useQtGraphics)
        scene = std::make_unique<CMapScene>(course);
    else
        scene = std::make_unique<CPerspectiveScene>(course);
    scene->SetProjection(wholeMap);
    return scene;
}

}

bool RenderCourseImage(CCourse& course, CBitmap& bitmap, bool wholeMap, CSize wholeSize, CPoint offset,
                       CourseImageDevice device)
{
    const bool useQtGraphics = device == CourseImageDevice::QtGraphics;
    const std::unique_ptr<CCourseScene> scene = MakeImageScene(course, wholeMap, useQtGraphics);
    const bool whole = wholeSize.width == 0 && wholeSize.height == 0;
    scene->FitToImage(whole ? bitmap.GetSize() : wholeSize, {});
    if (whole)
        return RenderOffscreen(scene.get(), bitmap, useQtGraphics);
    return RenderOffscreenDirect(scene.get(), bitmap, wholeSize, offset, useQtGraphics);
}

bool RenderCourseImageTiles(CCourse& course, bool wholeMap, CSize wholeSize,
                            const std::function<void(const CBitmap& tile, CPoint origin)>& take)
{
    const std::unique_ptr<CCourseScene> scene = MakeImageScene(course, wholeMap, false);
    scene->FitToImage(wholeSize, {});
    bool rendered = true;
    CBitmap tile;
    for (CTileIterator tiles(wholeSize); !tiles.IsDone(); tiles.Next()) {
        tile.SetSize(tiles.GetTileSize());
        rendered = RenderOffscreenDirect(scene.get(), tile, wholeSize, tiles.GetTileOrigin(), false) && rendered;
        take(tile, tiles.GetTileOrigin());
    }
    return rendered;
}
