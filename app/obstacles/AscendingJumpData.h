#pragma once

#include "obstacles/JumpData.h"

// Kind Ascending: whether a spread jump rises from front to back.
class CAscendingJumpData final : public CJumpData {
public:
    void ToDialog(CJumpDlg& dialog) const override;
    void FromDialog(const CJumpDlg& dialog, const CJumpType* type) override;
    std::wstring GetName() const override { return {}; }
    // The flag; a record of format version 3 follows it with two values that mean nothing
    // now: the last pair read in the process is what a version-3 record writes.
    void Serialize(CArchive& archive) override;
    Kind GetKind() const override { return Kind::Ascending; }

    bool IsAscending() const { return m_ascending; }
    void SetAscending(bool ascending) { m_ascending = ascending; }

private:
    bool m_ascending { true };
};
