#include "obstacles/HeightMarksPart.h"

#include "Graphics.h"
#include "obstacles/BandedPart.h"
#include "obstacles/HeightMark.h"
#include "paths/PartKey.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kMarkStep = 20;
constexpr float kHighestMark = 260;
// A point at or below this height stands on the ground.
constexpr float kLowest = 20.1f;
constexpr float kOnGround = 15;
constexpr float kShift = 16.5f;
// A sloped bar's cup end rests this far in from the bar's end.
constexpr float kCupInset = 8;
// The swing about z: the bar's far end moves 18 aside over the bar less 65 and the inset.
constexpr float kSwing = 18;
constexpr float kSwingInset = 65;
constexpr float kKeyFactor = 10000;

// asin that a ratio beyond -1 to 1 (a bar shorter than its rise) cannot make NaN.
float SafeAsin(float ratio)
{
    return std::asin(std::clamp(ratio, -1.0f, 1.0f));
}

}

CHeightMarksPart::CHeightMarksPart(int32_t colourIndex, float slope, float scale, float offset)
    : m_colourIndex(colourIndex), m_slope(slope), m_scale(scale), m_offset(offset)
{
    AppendFields(SetTypeKey());
}

void CHeightMarksPart::AppendFields(CArchiveWriter& key) const
{
    KeyInt8(key, m_colourIndex);
    KeyFloat16(key, m_slope * kKeyFactor);
    KeyFloat16(key, m_scale * kKeyFactor);
    KeyFloat16(key, m_offset);
}

void CHeightMarksPart::Draw(CGraphics* graphics) const
{
    const CHeightMark mark(m_colourIndex);
    for (float h = kMarkStep; h <= kHighestMark; h += kMarkStep) {
        const CVector3 point = PointAt(h);
        if (point.z <= kLowest)
            continue;
        graphics->GetTransform().SetTranslation(point);
        graphics->Subshape(&mark, kAsDrawn, 0);
    }
}

void CHeightMarksPart::PlaceAtHeight(CGraphics* graphics, const CSubshape& drawable, bool round, bool shift,
                                     float height) const
{
    // Half the height, rounded up to a multiple of 20.
    if (round)
        height = std::ceil(height / (2 * kMarkStep)) * kMarkStep;
    // The point, or the ground below a low one.
    CVector3 point = PointAt(height);
    const bool plain = m_scale == 1 && !round && m_offset == 0;
    if (point.z < kLowest && !plain) {
        point.z = kOnGround;
        if (shift)
            point.y -= kShift;
    }
    // The drawable there.
    const CTransform saved = graphics->GetTransform();
    graphics->GetTransform().SetTranslation(point);
    graphics->Subshape(&drawable, kAsDrawn, 0);
    graphics->SetTransform(saved);
}

void CHeightMarksPart::PlaceSlopedBar(CGraphics* graphics, const CBandedPart& bar, bool side, bool swing,
                                      float height) const
{
    // The cup the bar rests in.
    CVector3 cup;
    if (height == kMarkStep) {
        cup = { 0, m_slope * height, kOnGround };
        swing = false;
    } else {
        const float h = height - 40 < 40 ? height - 20 : height - 40;
        cup = PointAt(h);
        if (cup.z < kLowest)
            cup.z = kOnGround;
    }

    // The slope from the ground to the cup.
    const float length = bar.GetLength();
    const float rise = cup.z - kOnGround;
    const float reach = length - kCupInset;
    const float angle = reach > 0 ? SafeAsin(rise / reach) : 0;
    const float s = side ? -1.0f : 1.0f;
    const float halfReach = length / 2 - kCupInset;

    // Turned about the bar's foot, then moved out to its centre.
    const CTransform saved = graphics->GetTransform();
    CTransform& transform = graphics->GetTransform();
    transform.SetTranslation(-s * halfReach, cup.y, rise);
    if (swing) {
        transform.RotateYRadians(s * angle);
        transform.RotateZRadians(-s * std::atan2(kSwing, length - kSwingInset - kCupInset));
    } else {
        transform.SetRotationYRadians(s * angle);
    }
    transform.TranslateLocal({ s * halfReach, 0, kOnGround });
    graphics->Subshape(&bar, kAsDrawn, 0);
    graphics->SetTransform(saved);
}
