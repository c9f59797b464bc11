#pragma once
// The long jump (type id 180): a row of low planks over the course's long-jump length, flat
// (highest in the middle) or ascending, with a stand at each corner. Every long jump of a
// course looks alike: the length and the plank count are the course's.

#include "obstacles/JumpType.h"

class CAscendingJumpData;

class CLongJumpType final : public CJumpType {
public:
    explicit CLongJumpType(const CShapeKindRow& row) : CJumpType(row) {}

    CJumpData::Kind GetJumpDataKind() const override { return CJumpData::Kind::Ascending; }
    // One word: "T" for an ascending long jump, anything else for a flat one.
    void ReadLegacyText(CJump& jump, const std::string& fileName, std::istream& line) const override;
    // At the planks' ends.
    CPoint GetHandle(int index, const CJump& jump) const override;
    // The background, the planks twice as deep as their gaps, the arrow of an ascending
    // jump, the corner posts and the approach zones while they are shown.
    void Describe2D(CGraphics* graphics, const CJump& jump) const override;
    // The corner stands and the planks on their feet.
    void Describe3D(CGraphics* graphics, const CJump& jump) const override;
    // One unit per foot of the course's long-jump length, at least one: the portal covers
    // the whole jump.
    int GetPortalDepthUnits(const CJump& jump) const override;
    float GetWidth(const CJump& /*jump*/) const override { return 2 * kHalfWidth; }
    // An ascending long jump is one-way.
    bool HasExitPortal(const CJump& jump) const override;

    static constexpr float kHalfWidth = 240;

    // Where plank i of n starts on the map, and how deep each is, for a length and the
    // outline's width.
    static float PlankStart(int i, int count, float length, float lineWidth);
    static float PlankDepth(int count, float length, float lineWidth);

private:
    class CPlank;

    // The jump's data; null, after a failed check, for a jump without.
    static const CAscendingJumpData* AscendingDataOf(const CJump& jump);
};
