#pragma once
// The jump dialog's panel of the bar jumps: the post width, wings or none, and the wing
// width, in tenths of an inch. A width that is not above 0 is mixed (its field stays empty);
// the wings choice has a mixed state of its own (no radio button selected).

#include "RadioButton.h"
#include "StaticText.h"
#include "dialogs/JumpDataPanel.h"
#include "dialogs/LengthEdit.h"

class CWingPanel final : public CJumpDataPanel {
public:
    // The course is not owned and must outlive the panel.
    explicit CWingPanel(const CShapeCourse* course);

    // The first value fed is taken, a later different one makes the value mixed; once the
    // dialog is initialised a value that is not mixed is replaced. A width of 0 fails a check.
    // The widths also become their fields' remembered values, where the stepper starts.
    void SetPostWidth(float postWidth);
    void SetWinged(bool winged);
    void SetWingWidth(float wingWidth);

    bool HasPostWidth() const { return m_postWidth > 0; }
    bool HasWingWidth() const { return m_wingWidth > 0; }
    bool IsWingedMixed() const { return m_wingedMixed; }
    // The value; asking for a mixed one is a failed check and gives 0 (false).
    float GetPostWidth() const;
    bool GetWinged() const;
    float GetWingWidth() const;

    CRadioButton& GetWinglessRadio() { return m_winglessRadio; }
    CRadioButton& GetWingedRadio() { return m_wingedRadio; }
    CLengthEdit& GetWingWidthField() { return m_wingWidthEdit; }
    CLengthEdit& GetPostWidthField() { return m_postWidthEdit; }

    // CJumpDataPanel.
    CJumpData::Kind GetDataKind() const override { return CJumpData::Kind::Wing; }
    // The type's remembered post width, wings and wing width (in house-style mode always 240).
    void LoadDefaults(const CJumpType* type) override;
    void ShowValues() override;
    void StoreDefaults(const CJumpType* type) override;
    // The post width when edited; then, unless the jumps are wingless, the wing width when
    // edited.
    bool Validate() override;

private:
    void OnRadioClicked(CRadioButton* radio);
    void EnableWingWidth();

    float m_postWidth { 0 };
    bool m_winged { false };
    bool m_wingedMixed { false };
    float m_wingWidth { 0 };
    CRadioButton m_winglessRadio;
    CGrid m_wingedRow { GridGrowth::Right };
    CRadioButton m_wingedRadio;
    CLengthEdit m_wingWidthEdit;
    CGrid m_postRow { GridGrowth::Right };
    CStaticText m_postLabel;
    CLengthEdit m_postWidthEdit;
};
