#pragma once
// A picture of a course in a bitmap, for export, the clipboard and printing.

#include "Geometry.h"

#include <functional>

class CBitmap;
class CCourse;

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

// Renders the course's picture of the whole size with the preferred device as a walk over its
// tiles, each no larger than the screen, all through one scene, so that every tile replays what
// the device made of the course for the first; `take` gets each tile and where it lies in the
// picture, drawn or not. False when a tile could not be rendered.
bool RenderCourseImageTiles(CCourse& course, bool wholeMap, CSize wholeSize,
                            const std::function<void(const CBitmap& tile, CPoint origin)>& take);
