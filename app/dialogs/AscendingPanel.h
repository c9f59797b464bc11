#pragma once
// The jump dialog's panel of the spread jumps: ascending (jumped one way) or not, as two
// radio buttons; neither is selected while the jumps fed differ.

#include "RadioButton.h"
#include "dialogs/JumpDataPanel.h"

class CAscendingPanel final : public CJumpDataPanel {
public:
    // The course is not owned and must outlive the panel.
    explicit CAscendingPanel(const CShapeCourse* course);

    // The first flag fed is taken, a later different one makes it mixed; once the dialog is
    // initialised a flag that is not mixed is replaced.
    void SetAscending(bool ascending);

    bool IsMixed() const { return m_ascendingMixed; }
    // The flag; asking while it is mixed is a failed check and gives false.
    bool GetAscending() const;

    CRadioButton& GetAscendingRadio() { return m_ascendingRadio; }
    CRadioButton& GetLevelRadio() { return m_levelRadio; }

    // CJumpDataPanel.
    CJumpData::Kind GetDataKind() const override { return CJumpData::Kind::Ascending; }
    // The remembered flag of the spread jumps, else the organisation's default.
    void LoadDefaults(const CJumpType* type) override;
    void ShowValues() override;
    void StoreDefaults(const CJumpType* type) override;
    // A selected radio button gives the flag.
    bool Validate() override;

private:
    std::wstring Key() const;

    bool m_ascending { true };
    bool m_ascendingMixed { false };
    CRadioButton m_ascendingRadio;
    CRadioButton m_levelRadio;
};
