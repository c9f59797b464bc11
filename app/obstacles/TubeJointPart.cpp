/*
 * Draws a tube joint as capped cylinders around one centre. The public constructors only turn
 * their flags into a set of arms; the private one stores it and writes the type key, and Draw
 * picks each arm's start and length from the same set.
 */
#include "obstacles/TubeJointPart.h"

#include "Graphics.h"
#include "colours/Palette.h"

namespace {

constexpr int kSegments = 16;

// One arm up the current z axis, closed at the top, and at the bottom when it starts off
// the joint's centre.
void DrawArm(CGraphics* graphics, float radius, float start, float length)
{
    graphics->DrawCylinder(kSegments, start != 0, true, false, 0, 0, radius, start, length);
}

}

CTubeJointPart::CTubeJointPart(uint32_t colour, float size) : CTubeJointPart(colour, size, CArms {}) {}

CTubeJointPart::CTubeJointPart(uint32_t colour, bool g, float size)
    : CTubeJointPart(colour, size, CArms { true, true, g, g, !g })
{
}

CTubeJointPart::CTubeJointPart(uint32_t colour, bool p, bool q, float size)
    : CTubeJointPart(colour, size, CArms { true, q, p, false, false })
{
}

CTubeJointPart::CTubeJointPart(uint32_t colour, float size, const CArms& arms)
    : m_size(size), m_colour(colour), m_arms(arms)
{
    // Size, colour and arms are all that Draw reads from the part, so a new field that alters the
    // drawing belongs in this key too.
    CArchiveWriter& key = SetTypeKey();
    float keySize = m_size;
    key.SerializeFloat16(keySize);
    int32_t keyColour = static_cast<int32_t>(m_colour);
    key.SerializeInt8(keyColour);
    // The sixth flag is never set; the key keeps its place.
    for (bool flag : { m_arms.alongX, m_arms.xBothSides, m_arms.alongY, m_arms.yBothSides, m_arms.zBothSides, false }) {
        int32_t value = flag ? 1 : 0;
        key.SerializeInt8(value);
    }
}

void CTubeJointPart::Draw(CGraphics* graphics) const
{
    graphics->SetColor(GetPalette().GetColor(static_cast<int32_t>(m_colour)));
    const float radius = 0.6f * m_size;
    // Must agree with GetHeight: size 10 gives 15 with an arm along x, else 10.
    const float length = m_arms.alongX ? 1.5f * m_size : m_size;

    // An elbow's outer corner is rounded.
    if (m_arms.alongX && !m_arms.xBothSides)
        graphics->DrawSphere(kSegments, 4, 4, 4, 8, false, radius);

    // Where the z arm begins; it ends at length. For size 10 a plain end runs from -1 to 10, a
    // through arm from -15 to 15, and an arm from 0 keeps its bottom open.
    float zStart = 0;
    if (!m_arms.alongX)
        zStart = -0.1f * m_size;
    else if (m_arms.zBothSides)
        zStart = -length;
    DrawArm(graphics, radius, zStart, length);

    if (m_arms.alongX) {
        graphics->GetTransform().SetRotationY(90);
        DrawArm(graphics, radius, m_arms.xBothSides ? -length : 0, length);
    }
    if (m_arms.alongY) {
        graphics->GetTransform().SetRotationX(-90);
        DrawArm(graphics, radius, m_arms.yBothSides ? -length : 0, length);
    }
}
