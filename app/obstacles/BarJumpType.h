#pragma once
// The type of the jumps that stand between two uprights, with or without a wing outside
// each: their data is the wing data, their opening the post width, their handles the outer
// ends of the wings. It also draws what these kinds share: the wings of the map symbol and
// the wings or uprights of the model.

#include "obstacles/JumpType.h"

class CSpecList;
class CWingData;

class CBarJumpType : public CJumpType {
public:
    // Which variant a display-name id denotes.
    enum class WingMode : int32_t { Winged = 0, Wingless = 1, Either = 2 };

    // The colour parts of the bar jumps: the bars and uprights (and the bars' first band), the
    // bars' second band, and the wing frame, its slats and its feet.
    static constexpr int32_t kUprightPart = 17;
    static constexpr int32_t kBandPart = 21;
    static constexpr int32_t kFramePart = 14;
    static constexpr int32_t kSlatPart = 13;
    static constexpr int32_t kFootPart = 2;

    // The jump dialog with this type shown; a name id of a winged or wingless variant sets
    // the winged box to match.
    std::unique_ptr<CShapeDialog> CreatePropertiesDialog(CShapeCourse* course,
                                                         CStringTable::Id nameId) const override;
    CJumpData::Kind GetJumpDataKind() const override { return CJumpData::Kind::Wing; }
    // (2i - 1) (post width / 2 + wing width + handle margin), 0. A jump without wing data
    // fails a check and gives the origin.
    CPoint GetHandle(int index, const CJump& jump) const override;
    // The post width; 0, after a failed check, without wing data.
    float GetWidth(const CJump& jump) const override;

    virtual float GetDefaultPostWidth(const CSpecList& /*list*/) const { return 540; }
    virtual float GetDefaultWingWidth() const { return 240; }
    virtual WingMode GetWingMode(CStringTable::Id /*nameId*/) const { return WingMode::Either; }
    virtual float GetHandleMargin() const { return 0; }

    // Each of these reads the jump's wing data (a jump without fails a check, and nothing is
    // drawn) and draws no wings for a wing width of 0.
    // The map symbol's wings: a rectangle 60 deep outside each upright, beyond the handle
    // margin, in the jump's fill colour.
    void Draw2DWings(CGraphics* graphics, const CJump& jump) const;
    // The model's two wing frames outside the uprights (beyond the margin), each with the
    // upright and its marks when asked.
    void Draw3DWings(CGraphics* graphics, const CJump& jump, bool withUpright) const;
    // The wings with their uprights, or for a wingless jump two stands with height marks at
    // the bar's ends.
    void Draw3DUprights(CGraphics* graphics, const CJump& jump) const;

    // The jump's wing data; null, after a failed check, for a jump without.
    static const CWingData* WingDataOf(const CJump& jump);

protected:
    using CJumpType::CJumpType;
    ~CBarJumpType() = default;
};
