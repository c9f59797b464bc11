#pragma once
// The jump dialog's panel of the kinds without data of their own, also shown while the jumps
// fed are of kinds whose data differs: nothing to show, read or remember.

#include "dialogs/JumpDataPanel.h"

class CNoJumpDataPanel final : public CJumpDataPanel {
public:
    explicit CNoJumpDataPanel(const CShapeCourse* course) : CJumpDataPanel(course) { AppendSpacer(); }

    CJumpData::Kind GetDataKind() const override { return CJumpData::Kind::None; }
    void LoadDefaults(const CJumpType*) override {}
    void ShowValues() override {}
    void StoreDefaults(const CJumpType*) override {}
    bool Validate() override { return true; }
};
