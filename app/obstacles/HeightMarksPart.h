#pragma once
// The height marks of an upright and the line of the upright itself, on which bars are
// placed: the point of nominal height h (0 to 260) lies at (0, a h, b h - c) in the
// drawable's frame. a = 0, b = 1, c = 0 is a plain vertical upright; a slope a leans it along
// y, the direction of travel.

#include "Subshape.h"
#include "Vector3.h"

#include <cstdint>

class CBandedPart;
class CGraphics;

class CHeightMarksPart final : public CSubshape {
public:
    CHeightMarksPart(int32_t colourIndex, float slope, float scale, float offset);

    // A jump cup at every 20 from 20 to 260 whose height comes out above 20.1.
    void Draw(CGraphics* graphics) const override;

    // Draws the drawable at the point of the height (half of it rounded up to a multiple of
    // 20 with `round`), keeping the device's rotation. On an upright other than a plain one
    // a point below 20.1 lies on the ground at 15 instead, moved 16.5 towards -y with
    // `shift` (the lower bar of a wingless jump). The device's transform is left as it was.
    void PlaceAtHeight(CGraphics* graphics, const CSubshape& drawable, bool round, bool shift, float height) const;
    // Draws the bar from a cup on this upright, at the lower anchor height (the jump height
    // less 40, or less 20 below 80), down to the ground at its other end: the cup end at -x,
    // or at +x with `side`; with `swing` it is also turned slightly about z. The device's
    // transform is left as it was.
    void PlaceSlopedBar(CGraphics* graphics, const CBandedPart& bar, bool side, bool swing, float height) const;

    // The point of nominal height h.
    CVector3 PointAt(float height) const { return { 0, m_slope * height, m_scale * height - m_offset }; }
    int32_t GetColourIndex() const { return m_colourIndex; }
    float GetSlope() const { return m_slope; }
    float GetScale() const { return m_scale; }
    float GetOffset() const { return m_offset; }
    // The key's fields after its type, which a frame carrying the upright repeats in its own.
    void AppendFields(CArchiveWriter& key) const;

private:
    int32_t m_colourIndex { 0 };
    float m_slope { 0 };
    float m_scale { 1 };
    float m_offset { 0 };
};
