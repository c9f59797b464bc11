#pragma once
// The walk over the tiles of a picture too large to render in one piece: left to right, then
// top to bottom, each tile at most the size of the main screen. The picture is cut into as few
// columns and rows as that takes, of equal whole-pixel sizes (the last ones up to a pixel less
// per column or row before them), so that a device renders every tile at much the same size.

#include "Geometry.h"

// The largest bitmap rendered in one piece: 5000 x 5000 with the Qt graphics, else the
// main screen's size (0 x 0 when there is none).
CSize GetOffscreenLimit(bool useQtGraphics);

class CTileIterator {
public:
    // The first tile is ready. Without a screen (a limit of 0 either way) tiles are
    // kFallbackTile pixels square.
    explicit CTileIterator(CSize imageSize, CSize limit = GetOffscreenLimit(false));

    bool IsDone() const { return m_y >= m_imageSize.height || m_tileSize.width <= 0; }
    void Next();
    CPoint GetTileOrigin() const { return { m_x, m_y }; }
    CSize GetTileSize() const { return m_tileSize; }

    static constexpr float kFallbackTile = 2048;

private:
    CSize m_imageSize;
    // The size of all tiles but the last column's and row's.
    CSize m_limit;
    CSize m_tileSize;
    float m_x { 0 };
    float m_y { 0 };
};
