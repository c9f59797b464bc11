#include "window/CourseImage.h"

#include "Bitmap.h"
#include "GraphicsSystems.h"
#include "course/Course.h"
#include "window/CourseScene.h"

#include <memory>

bool RenderCourseImage(CCourse& course, CBitmap& bitmap, bool wholeMap, CSize wholeSize, CPoint offset,
                       CourseImageDevice device)
{
    const bool useQtGraphics = device == CourseImageDevice::QtGraphics;
    std::unique_ptr<CCourseScene> scene;
    if (wholeMap || !course.GetSettings().show3D || useQtGraphics)
        scene = std::make_unique<CMapScene>(course);
    else
        scene = std::make_unique<CPerspectiveScene>(course);
    scene->SetProjection(wholeMap);

    const bool whole = wholeSize.width == 0 && wholeSize.height == 0;
    scene->FitToImage(whole ? bitmap.GetSize() : wholeSize, {});
    if (whole)
        return RenderOffscreen(scene.get(), bitmap, useQtGraphics);
    return RenderOffscreenDirect(scene.get(), bitmap, wholeSize, offset, useQtGraphics);
}
