#include "obstacles/TireFramePart.h"

#include "Graphics.h"
#include "MemberSubshape.h"
#include "obstacles/CylinderPart.h"
#include "obstacles/PlacedPart.h"
#include "obstacles/TubeJointPart.h"
#include "paths/PartKey.h"

namespace {

constexpr float kPipe = 15;
constexpr float kAxisZ = 7.5f;
constexpr float kHalfFoot = 210;

}

CTireFramePart::CTireFramePart(int32_t colourIndex, float width, float height)
    : m_width(width), m_height(height), m_colourIndex(colourIndex)
{
    CArchiveWriter& key = SetTypeKey();
    KeyFloat16(key, m_width);
    KeyFloat16(key, m_height);
    KeyInt8(key, m_colourIndex);
}

void CTireFramePart::Draw(CGraphics* graphics) const
{
    // The side, keyed without the width, and the cross pipes.
    CMemberSubshape<const CTireFramePart, void (CTireFramePart::*)(CGraphics*) const> side(this,
                                                                                          &CTireFramePart::DrawSide);
    CArchiveWriter& key = side.SetTypeKey();
    KeyInt8(key, m_colourIndex);
    KeyFloat16(key, m_height);
    const CCylinderPart cross(m_colourIndex, nullptr, m_width, kPipe);

    // Both sides, the one at -x turned to face the other.
    CTransform& transform = graphics->GetTransform();
    DrawAt(graphics, side, { m_width / 2, 0, 0 });
    transform.SetRotationZ(180);
    DrawAt(graphics, side, { -m_width / 2, 0, 0 });

    // The cross pipes from +x to -x, at the feet and at the top.
    transform.SetRotationY(-90);
    DrawAt(graphics, cross, { m_width / 2, 0, kAxisZ });
    DrawAt(graphics, cross, { m_width / 2, 0, m_height });
}

void CTireFramePart::DrawSide(CGraphics* graphics) const
{
    const int32_t colour = m_colourIndex;
    // Up, both ways along the foot, and across into the bottom pipe; a ball and two arms at
    // the top; closed ends on the foot.
    const CTubeJointPart foot(colour, true, true, kPipe);
    const CTubeJointPart elbow(colour, false, false, kPipe);
    const CTubeJointPart end(colour, kPipe);
    const CCylinderPart upright(colour, &elbow, m_height - kAxisZ, kPipe);
    const CCylinderPart footPipe(colour, nullptr, 2 * kHalfFoot, kPipe);
    CTransform& transform = graphics->GetTransform();

    DrawAt(graphics, upright, { 0, 0, kAxisZ });
    transform.SetRotationZ(90);
    DrawAt(graphics, foot, { 0, 0, kAxisZ });
    transform.SetRotationX(90);
    DrawAt(graphics, footPipe, { 0, kHalfFoot, kAxisZ });
    DrawAt(graphics, end, { 0, kHalfFoot, kAxisZ });
    transform.SetRotationX(-90);
    DrawAt(graphics, end, { 0, -kHalfFoot, kAxisZ });
    transform.SetRotationY(180);
    DrawAt(graphics, elbow, { 0, 0, m_height });
}
