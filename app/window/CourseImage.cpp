/*
 * Draws a course into a bitmap, as the whole picture or as a part of a larger one. The scene is
 * chosen and given its projection, then fitted to the full picture size, then rendered.
 */
#include "window/CourseImage.h"

#include "Bitmap.h"
#include "GraphicsSystems.h"
#include "course/Course.h"
#include "window/CourseScene.h"

std::unique_ptr<CCourseScene> MakeCourseImageScene(CCourse& course, bool wholeMap, bool useQtGraphics)
{
    std::unique_ptr<CCourseScene> scene;
    if (wholeMap || !course.GetSettings().show3D || useQtGraphics)
        scene = std::make_unique<CMapScene>(course);
    else
        scene = std::make_unique<CPerspectiveScene>(course);
    scene->SetProjection(wholeMap);
    return scene;
}

bool RenderCourseImage(CCourse& course, CBitmap& bitmap, bool wholeMap, CSize wholeSize, CPoint offset,
                       CourseImageDevice device)
{
    const bool useQtGraphics = device == CourseImageDevice::QtGraphics;
    const std::unique_ptr<CCourseScene> scene = MakeCourseImageScene(course, wholeMap, useQtGraphics);
    // Only 0 x 0 selects the whole picture; with 4000 x 3000 the scene is fitted to that size,
    // whatever the bitmap measures, so parts share one scale.
    const bool whole = wholeSize.width == 0 && wholeSize.height == 0;
    scene->FitToImage(whole ? bitmap.GetSize() : wholeSize, {});
    if (whole)
        return RenderOffscreen(scene.get(), bitmap, useQtGraphics);
    return RenderOffscreenDirect(scene.get(), bitmap, wholeSize, offset, useQtGraphics);
}
