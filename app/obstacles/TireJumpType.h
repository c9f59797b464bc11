#pragma once
// The tire jump (type id 320): a ring hung by cords in a pipe frame, its lower edge at the
// jump height. Its data is the frame's width W and the tire's diameter D.

#include "obstacles/JumpType.h"

class CTireJumpData;

class CTireJumpType final : public CJumpType {
public:
    explicit CTireJumpType(const CShapeKindRow& row) : CJumpType(row) {}

    CJumpData::Kind GetJumpDataKind() const override { return CJumpData::Kind::Tire; }
    // The old line of a tire jump carries nothing of its own.
    void ReadLegacyText(CJump& /*jump*/, const std::string& /*fileName*/, std::istream& /*line*/) const override {}
    // The frame's sides.
    CPoint GetHandle(int index, const CJump& jump) const override;
    // The ring seen from the front, laid on the map, with the frame and the cords; the
    // approach zones while they are shown.
    void Describe2D(CGraphics* graphics, const CJump& jump) const override;
    // The frame, at least 260 over the ground plus the tire and 80, the cords to it, the
    // hanger and the ring in four quarters of alternating colours.
    void Describe3D(CGraphics* graphics, const CJump& jump) const override;
    // Half the diameter: the portal admits only the middle of the ring.
    float GetWidth(const CJump& jump) const override;

    // The top of the frame at a jump height: the frame does not shrink below 260.
    static float FrameHeight(float jumpHeight, float diameter);

private:
    class CTire4;
    class CBungee;

    // The jump's tire data; null, after a failed check, for a jump without.
    static const CTireJumpData* TireDataOf(const CJump& jump);
};
