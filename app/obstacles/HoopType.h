#pragma once
// The hoop (type id 115): a low arch of pipe 340 wide through which the dog runs. It has no
// data of its own and no old text line; the previous format has no hoop, so a hoop written
// in it becomes a tire jump of 280 by 240.

#include "obstacles/JumpType.h"

class CHoopType final : public CJumpType {
public:
    explicit CHoopType(const CShapeKindRow& row) : CJumpType(row) {}

    CJumpData::Kind GetJumpDataKind() const override { return CJumpData::Kind::None; }
    void ReadLegacyText(CJump& /*jump*/, const std::string& /*fileName*/, std::istream& /*line*/) const override {}
    // At the legs.
    CPoint GetHandle(int index, const CJump& jump) const override;
    // A front view: the legs and the hoop as a loop 340 wide and 240 deep.
    void Describe2D(CGraphics* graphics, const CJump& jump) const override;
    // Two pipe legs 170 high, one with feet, joined on the ground, and a half ring over them.
    void Describe3D(CGraphics* graphics, const CJump& jump) const override;
    float GetWidth(const CJump& /*jump*/) const override { return 2 * kHalfWidth; }
    // In a version-3 archive the tire data of the tire jump it becomes is written, and read
    // past when a damaged file holds a hoop there.
    void SerializeJumpData(CArchive& archive, CJumpData& data) const override;

    static constexpr float kHalfWidth = 170;
};
