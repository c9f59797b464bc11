#include "TileIterator.h"

#include "Screen.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr CSize kQtGraphicsLimit { 5000, 5000 };

// The side of equal whole-pixel pieces, as few as keep each within the limit.
float EqualPiece(float length, float limit)
{
    const float pieces = std::ceil(length / limit);
    return pieces > 1 ? std::ceil(length / pieces) : limit;
}

}

CSize GetOffscreenLimit(bool useQtGraphics)
{
    return useQtGraphics ? kQtGraphicsLimit : GetMainScreenSize();
}

CTileIterator::CTileIterator(CSize imageSize, CSize limit) : m_imageSize(imageSize), m_limit(limit), m_x(imageSize.width)
{
    // A walk needs a tile that advances it.
    if (!(m_limit.width > 0 && m_limit.height > 0))
        m_limit = { kFallbackTile, kFallbackTile };
    m_limit = { EqualPiece(imageSize.width, m_limit.width), EqualPiece(imageSize.height, m_limit.height) };
    Next();
}

void CTileIterator::Next()
{
    m_x += m_tileSize.width;
    if (m_x >= m_imageSize.width) {
        m_x = 0;
        m_y += m_tileSize.height;
        m_tileSize.height = std::min(m_imageSize.height - m_y, m_limit.height);
    }
    m_tileSize.width = std::min(m_imageSize.width - m_x, m_limit.width);
}
