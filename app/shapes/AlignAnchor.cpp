/*
 * Resolves the two axes independently, so a bad code on one still lets the other be set; codes 1
 * and 1 on a 100 by 40 box give offsets 50 and 20, directions +1 and -1.
 */
#include "shapes/AlignAnchor.h"

#include "Check.h"

void CAlignAnchor::Set(CSize size, int32_t horizontal, int32_t vertical)
{
    switch (horizontal) {
    case 0: m_offsetX = 0; m_directionX = 1; break;
    case 1: m_offsetX = size.width / 2; m_directionX = 1; break;
    case 2: m_offsetX = size.width; m_directionX = -1; break;
    default: ZFAIL(); break;
    }
    switch (vertical) {
    case 0: m_offsetY = 0; m_directionY = 1; break;
    case 1: m_offsetY = size.height / 2; m_directionY = -1; break;
    case 2: m_offsetY = size.height; m_directionY = -1; break;
    default: ZFAIL(); break;
    }
}
