/*
 * Places one kind of jump stand four times, working the corners out from the obstacle's rounded
 * width, which also goes into the key with both colours.
 */
#include "obstacles/StandPairPart.h"

#include "Graphics.h"
#include "obstacles/JumpStandPart.h"
#include "paths/PartKey.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kStandX = 249;
constexpr float kNarrowStandX = 267;
constexpr float kNarrowWidth = 240;
constexpr float kLeastY = 65;
constexpr float kOutsideWidth = 9;

}

CStandPairPart::CStandPairPart(int32_t colourIndexA, int32_t colourIndexB, float width)
    : m_width(std::round(width)), m_colourIndexA(colourIndexA), m_colourIndexB(colourIndexB)
{
    CArchiveWriter& key = SetTypeKey();
    KeyFloat16(key, m_width);
    KeyInt8(key, m_colourIndexA);
    KeyInt8(key, m_colourIndexB);
}

void CStandPairPart::Draw(CGraphics* graphics) const
{
    const CJumpStandPart stand(CJumpStandPart::Foot::Cross, m_colourIndexA, m_colourIndexB);
    // A width of 300 gives 150 + 9 = 159; below 112 the least distance takes over.
    const float y = std::max(kLeastY, m_width / 2 + kOutsideWidth);
    const float x = m_width < kNarrowWidth ? kNarrowStandX : kStandX;
    // Only the first and last corners use x: at a width of 200 they sit at (-267, 109) and (267,
    // -109).
    for (const CVector3& at : { CVector3 { -x, y, 0 }, CVector3 { kStandX, y, 0 }, CVector3 { -kStandX, -y, 0 },
                                CVector3 { x, -y, 0 } }) {
        graphics->GetTransform().SetTranslation(at);
        graphics->Subshape(&stand, kAsDrawn, 0);
    }
}
