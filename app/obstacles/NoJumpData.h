#pragma once

#include "obstacles/JumpData.h"

// Kind None: nothing to show, read or write.
class CNoJumpData final : public CJumpData {
public:
    void ToDialog(CJumpDlg&) const override {}
    void FromDialog(const CJumpDlg&, const CJumpType*) override {}
    std::wstring GetName() const override { return {}; }
    void Serialize(CArchive&) override {}
    Kind GetKind() const override { return Kind::None; }
};
