#pragma once

#include "rules/JumpData.h"

// Kind Tire: the tire jump's frame width and tire diameter, in tenths of an inch.
class CTireJumpData final : public CJumpData {
public:
    static constexpr float kDefaultWidth = 500;
    static constexpr float kDefaultTireDiameter = 240;

    void ToDialog(CJumpDlg& dialog) const override;
    void FromDialog(const CJumpDlg& dialog, const CJumpType* type) override;
    std::wstring GetName() const override { return {}; }
    // Width, then diameter, as 16-bit values. A value read that is not above 0 gives the
    // default, since a tire needs a size.
    void Serialize(CArchive& archive) override;
    Kind GetKind() const override { return Kind::Tire; }

    float GetWidth() const { return m_width; }
    float GetTireDiameter() const { return m_tireDiameter; }

private:
    float m_width { kDefaultWidth };
    float m_tireDiameter { kDefaultTireDiameter };
};
