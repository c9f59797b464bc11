#pragma once
// The type of the jumps that stand between two uprights, with or without a wing outside
// each: their data is the wing data, their opening the post width, their handles the outer
// ends of the wings.

#include "obstacles/JumpType.h"

class CSpecList;

class CBarJumpType : public CJumpType {
public:
    // Which variant a display-name id denotes.
    enum class WingMode : int32_t { Winged = 0, Wingless = 1, Either = 2 };

    // The jump dialog with this type shown; a name id of a winged or wingless variant sets
    // the winged box to match.
    std::unique_ptr<CShapePropertiesDlg> CreatePropertiesDialog(CCourse* course,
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

protected:
    using CJumpType::CJumpType;
    ~CBarJumpType() = default;
};
