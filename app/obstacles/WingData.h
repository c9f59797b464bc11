#pragma once

#include "obstacles/JumpData.h"

// Kind Wing, the data of every bar jump: the width between the uprights and the width of
// each wing, in tenths of an inch; a wing width of 0 means no wings.
class CWingData final : public CJumpData {
public:
    static constexpr float kDefaultPostWidth = 540;
    static constexpr float kDefaultWingWidth = 240;
    // The sizes a jump is drawn with: a wider or narrower one from a file, an old text line or
    // the dialog is brought within them. Narrower wings than the least count as none.
    static constexpr float kLeastPostWidth = 120;
    static constexpr float kMostPostWidth = 2400;
    static constexpr float kLeastWingWidth = 80;
    static constexpr float kMostWingWidth = 1200;

    void ToDialog(CJumpDlg& dialog) const override;
    // The type must be a CBarJumpType (a failed check otherwise, and nothing changes). Per
    // jump: a post width given replaces this one; an unchecked box removes the wings; a wing
    // width given is taken when the box is checked, or, with the box mixed, only by a
    // winged jump; a checked box without a width gives a wingless jump the type's default.
    void FromDialog(const CJumpDlg& dialog, const CJumpType* type) override;
    // Winged or wingless.
    std::wstring GetName() const override;
    // Post width and wing width as 16-bit values. A post width read that is not above 0 gives
    // the default, others are kept within the sizes. Written and read, a wing width below 80
    // counts as none; read in house-style mode, any wing width is 240.
    void Serialize(CArchive& archive) override;
    Kind GetKind() const override { return Kind::Wing; }

    float GetPostWidth() const { return m_postWidth; }
    void SetPostWidth(float postWidth) { m_postWidth = postWidth; }
    float GetWingWidth() const { return m_wingWidth; }
    void SetWingWidth(float wingWidth) { m_wingWidth = wingWidth; }
    // Both, kept within the sizes.
    void SetSizes(float postWidth, float wingWidth);

private:
    float m_postWidth { kDefaultPostWidth };
    float m_wingWidth { kDefaultWingWidth };
};
