#pragma once
// A picture of a course in a bitmap, for export, the clipboard and printing.

#include "Geometry.h"

#include <memory>

class CBitmap;
class CCourse;
class CCourseScene;

// Which graphics system renders the picture: the accelerated one where there is one, or the
// Qt graphics.
enum class CourseImageDevice { Preferred, QtGraphics };

// Renders the course into the bitmap: with `wholeMap` a fixed plan of the map; otherwise the
// 3D view while the course shows 3D (and the device draws 3D), else the map through the
// course's current view record. The picture is fitted to `wholeSize` (the bitmap's size when
// 0 x 0), and with a whole size given the bitmap receives the piece of the bitmap's size at
// `offset` of it. False when a piece could not be rendered; the bitmap's content is then not
// to be used.
bool RenderCourseImage(CCourse& course, CBitmap& bitmap, bool wholeMap, CSize wholeSize, CPoint offset,
                       CourseImageDevice device = CourseImageDevice::Preferred);

// The scene of such a picture, not yet fitted: the plan, the 3D view or the map, as
// RenderCourseImage tells.
std::unique_ptr<CCourseScene> MakeCourseImageScene(CCourse& course, bool wholeMap, bool useQtGraphics);
