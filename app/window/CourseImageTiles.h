#pragma once
// The walk of a print over the tiles of its course pictures: each picture rendered with the
// preferred device tile by tile, each tile no larger than the screen, all of a picture through
// one scene, so that every tile replays what the device made of the course for the first.
// A rendered tile waits until the device draws the next one, of its own picture or the next
// picture's, and is handed to its taker on a thread of its own meanwhile, so that what the
// taker does with it (such as compressing it into a printed page) overlaps the drawing. The
// tiles reach their takers one at a time, in the order rendered; each but the last before Add
// returns, the last when the walk is finished, on the caller's thread.

#include "Bitmap.h"
#include "Geometry.h"

#include <array>
#include <cstddef>
#include <functional>
#include <future>
#include <optional>

class CCourse;

class CCourseImageTiles {
public:
    // Gets a tile and where it lies in its picture, drawn or not. It runs beside the next
    // tile's render, so it must touch nothing that a render does: no course, no OpenGL, and
    // no error log (a check that fails writes to it).
    using CTaker = std::function<void(const CBitmap& tile, CPoint origin)>;

    CCourseImageTiles() = default;
    CCourseImageTiles(const CCourseImageTiles&) = delete;
    CCourseImageTiles& operator=(const CCourseImageTiles&) = delete;

    // Renders the course's picture of the whole size, as RenderCourseImage would with that
    // whole size, tile by tile; the taker gets each tile. False when a tile could not be rendered.
    bool Add(CCourse& course, bool wholeMap, CSize wholeSize, const CTaker& take);
    // Hands the waiting tile over, if there is one, on the caller's thread.
    void Finish();

private:
    struct CWaiting {
        CTaker take;
        CPoint origin;
        size_t tile { 0 };
    };

    // Starts handing the waiting tile over on a thread of its own.
    void StartTaking();

    // The tile being rendered and the one that waits or is being taken.
    std::array<CBitmap, 2> m_tiles;
    std::optional<CWaiting> m_waiting;
    // The take in progress, which has ended once Add returns; going first, it waits for
    // the take when Add leaves by an exception.
    std::future<void> m_taking;
};
