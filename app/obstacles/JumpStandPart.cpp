/*
 * Draws a pipe stand out of smaller parts: tube joints and cylinders placed by DrawAt under the
 * rotation currently set on the graphics transform. The constructor records the foot mode and two
 * colours in the part's key, and Draw depends on those same three values. It works from the foot
 * legs to the centre joint, then the upright and its cap.
 */
#include "obstacles/JumpStandPart.h"

#include "Graphics.h"
#include "obstacles/CylinderPart.h"
#include "obstacles/PlacedPart.h"
#include "obstacles/TubeJointPart.h"
#include "paths/PartKey.h"

namespace {

constexpr float kPipe = 15;
// Half of kPipe: the height of the foot pipes' axis and the start of the upright.
constexpr float kAxisZ = 7.5f;
constexpr float kLeg = 115;
constexpr float kShortLeg = 65;
constexpr float kTop = 400;
// The band: 30 long, 70 below the top.
constexpr float kBandFrom = 300;
constexpr float kBandLength = 30;

}

CJumpStandPart::CJumpStandPart(Foot foot, int32_t pipeColourIndex, int32_t bandColourIndex)
    : m_foot(foot), m_pipeColourIndex(pipeColourIndex), m_bandColourIndex(bandColourIndex)
{
    // A new field that changes what Draw produces belongs in this key too.
    CArchiveWriter& key = SetTypeKey();
    KeyInt8(key, static_cast<int32_t>(m_foot));
    KeyInt8(key, m_pipeColourIndex);
    KeyInt8(key, m_bandColourIndex);
}

void CJumpStandPart::Draw(CGraphics* graphics) const
{
    const int32_t pipe = m_pipeColourIndex;
    const CTubeJointPart end(pipe, kPipe);
    const CTubeJointPart cross(pipe, true, kPipe);
    const CTubeJointPart tee(pipe, true, true, kPipe);
    const CCylinderPart leg(pipe, nullptr, kLeg, kPipe);
    CTransform& transform = graphics->GetTransform();

    // The legs along +y, -y and -x, each capped at its end and running to the centre.
    transform.SetRotationX(90);
    // A leg runs along its own z axis, so this rotation turns it towards -y: it starts at y = 115
    // and ends at the centre. The joint shares its starting point.
    DrawAt(graphics, end, { 0, kLeg, kAxisZ });
    DrawAt(graphics, leg, { 0, kLeg, kAxisZ });
    transform.SetRotationX(-90);
    DrawAt(graphics, end, { 0, -kLeg, kAxisZ });
    DrawAt(graphics, leg, { 0, -kLeg, kAxisZ });
    transform.SetRotationY(90);
    DrawAt(graphics, end, { -kLeg, 0, kAxisZ });
    DrawAt(graphics, leg, { -kLeg, 0, kAxisZ });

    // The joint at the centre and the +x leg the mode asks for.
    if (m_foot == Foot::Tee) {
        transform.SetRotationZ(90);
        DrawAt(graphics, tee, { 0, 0, kAxisZ });
    } else {
        transform.ClearRotation();
        DrawAt(graphics, cross, { 0, 0, kAxisZ });
        transform.SetRotationY(-90);
        if (m_foot == Foot::ShortLeg) {
            const CCylinderPart shortLeg(pipe, nullptr, kShortLeg, kPipe);
            DrawAt(graphics, shortLeg, { kShortLeg, 0, kAxisZ });
        } else {
            DrawAt(graphics, end, { kLeg, 0, kAxisZ });
            DrawAt(graphics, leg, { kLeg, 0, kAxisZ });
        }
    }

    // The upright, in one piece or with its band.
    transform.ClearRotation();
    // Equal colours need no separate band, so one cylinder of 392.5 runs from 7.5 to 400.
    // Otherwise three pieces meet end to end: 7.5 to 300, 300 to 330 and 330 to 400.
    if (m_bandColourIndex == pipe) {
        const CCylinderPart upright(pipe, &end, kTop - kAxisZ, kPipe);
        DrawAt(graphics, upright, { 0, 0, kAxisZ });
    } else {
        const CCylinderPart lower(pipe, nullptr, kBandFrom - kAxisZ, kPipe);
        const CCylinderPart band(m_bandColourIndex, nullptr, kBandLength, kPipe);
        const CCylinderPart upper(pipe, &end, kTop - kBandFrom - kBandLength, kPipe);
        DrawAt(graphics, lower, { 0, 0, kAxisZ });
        DrawAt(graphics, band, { 0, 0, kBandFrom });
        DrawAt(graphics, upper, { 0, 0, kBandFrom + kBandLength });
    }

    // The cap, reaching down into the upright.
    transform.SetRotationX(180);
    DrawAt(graphics, end, { 0, 0, kTop });
}
