#pragma once
// The per-shape record of a jump kind: what the kind's jump type says a jump of it carries
// beside its type (the wing data of bar jumps, the ascending flag of spread jumps, the tire
// data of the tire jump, or nothing). The jump moves it into and out of the jump dialog and
// through its shape record.

#include <cstdint>
#include <memory>
#include <string>

class CArchive;
class CJumpDlg;
class CJumpType;

class CJumpData {
public:
    // The numbers are the jump types' own.
    enum class Kind : int32_t { Wing = 0, Ascending = 1, Tire = 2, None = 3 };

    virtual ~CJumpData() = default;

    // Shows the data in the dialog's panel of this kind.
    virtual void ToDialog(CJumpDlg& dialog) const = 0;
    // Takes back what that panel holds for every shape; an empty or mixed field keeps the
    // data's own value.
    virtual void FromDialog(const CJumpDlg& dialog, const CJumpType* type) = 0;
    // Shown after the jump's display name; empty where the kind adds nothing.
    virtual std::wstring GetName() const = 0;
    // The data's part of the jump's shape record; one call reads or writes.
    virtual void Serialize(CArchive& archive) = 0;
    virtual Kind GetKind() const = 0;
};

// New data of a kind with its defaults. A kind outside the four is a failed check and gives
// data of kind None.
std::unique_ptr<CJumpData> CreateJumpData(CJumpData::Kind kind);
