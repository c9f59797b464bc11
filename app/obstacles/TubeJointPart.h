#pragma once
// The joint of a tube frame where up to three tubes meet: a short arm up the z axis and,
// when asked, arms along x and y, each either one-sided or through to both sides. The arms
// are a little thicker than the frame's tubes of the given size.

#include "Subshape.h"

#include <cstdint>

class CTubeJointPart final : public CSubshape {
public:
    // The end of a straight tube: the z arm only.
    CTubeJointPart(uint32_t colour, float size);
    // A tee on the x axis: with g, also an arm along y through to both sides and no z arm
    // below; without, the z arm through to both sides.
    CTubeJointPart(uint32_t colour, bool g, float size);
    // An elbow or tee: an arm along x (through to both sides with q) and, with p, one along y.
    CTubeJointPart(uint32_t colour, bool p, bool q, float size);

    // In the palette colour of the colour index, at the current transform.
    void Draw(CGraphics* graphics) const override;

    // How far the joint reaches into a pipe it caps: its size, or 1.5 times it when it has an
    // arm along x.
    float GetHeight() const { return m_arms.alongX ? 1.5f * m_size : m_size; }

private:
    struct CArms {
        bool alongX { false };
        bool xBothSides { false };
        bool alongY { false };
        bool yBothSides { false };
        bool zBothSides { false };
    };

    CTubeJointPart(uint32_t colour, float size, const CArms& arms);

    float m_size { 0 };
    uint32_t m_colour { 0 };
    CArms m_arms;
};
