#pragma once

#include "obstacles/JumpData.h"

// Kind Tire: the tire jump's frame width and tire diameter, in tenths of an inch.
class CTireJumpData final : public CJumpData {
public:
    static constexpr float kDefaultWidth = 500;
    static constexpr float kDefaultTireDiameter = 240;
    // The sizes a tire jump is drawn with: a larger or smaller one from a file or the dialog
    // is brought within them.
    static constexpr float kLeastWidth = 240;
    static constexpr float kMostWidth = 2400;
    static constexpr float kLeastTireDiameter = 120;
    static constexpr float kMostTireDiameter = 1200;

    void ToDialog(CJumpDlg& dialog) const override;
    void FromDialog(const CJumpDlg& dialog, const CJumpType* type) override;
    std::wstring GetName() const override { return {}; }
    // Width, then diameter, as 16-bit values. A value read that is not above 0 gives the
    // default, since a tire needs a size; others are kept within the sizes.
    void Serialize(CArchive& archive) override;
    Kind GetKind() const override { return Kind::Tire; }

    float GetWidth() const { return m_width; }
    float GetTireDiameter() const { return m_tireDiameter; }
    // Both, kept within the sizes.
    void SetSizes(float width, float tireDiameter);

private:
    float m_width { kDefaultWidth };
    float m_tireDiameter { kDefaultTireDiameter };
};
