#pragma once
// The jump dialog's panel of the tire jump: the frame width and the tire diameter, in tenths
// of an inch, each standard or typed. A size that is not above 0 is mixed: no radio button
// of its group is selected.

#include "dialogs/JumpDataPanel.h"
#include "dialogs/StandardSizeGroup.h"

class CTirePanel final : public CJumpDataPanel {
public:
    static constexpr float kStandardWidth = 500;
    static constexpr float kStandardDiameter = 240;

    // The course is not owned and must outlive the panel.
    explicit CTirePanel(const CShapeCourse* course);

    // The first value fed is taken, a later different one gives 0 (mixed); once the dialog is
    // initialised a value that is not mixed is replaced. The value also goes into its field.
    void SetWidth(float width);
    void SetTireDiameter(float diameter);

    bool HasWidth() const { return m_width > 0; }
    bool HasTireDiameter() const { return m_tireDiameter > 0; }
    // The value; asking for a mixed one is a failed check and gives 0.
    float GetWidth() const;
    float GetTireDiameter() const;

    CRadioButton& GetStandardWidthRadio() { return m_widthGroup.GetStandardRadio(); }
    CRadioButton& GetOtherWidthRadio() { return m_widthGroup.GetCustomRadio(); }
    CLengthEdit& GetWidthField() { return m_widthGroup.GetField(); }
    CRadioButton& GetStandardDiameterRadio() { return m_diameterGroup.GetStandardRadio(); }
    CRadioButton& GetOtherDiameterRadio() { return m_diameterGroup.GetCustomRadio(); }
    CLengthEdit& GetDiameterField() { return m_diameterGroup.GetField(); }

    // CJumpDataPanel.
    CJumpData::Kind GetDataKind() const override { return CJumpData::Kind::Tire; }
    // The tire jump's remembered width and diameter, else the standard ones.
    void LoadDefaults(const CJumpType* type) override;
    void ShowValues() override;
    void StoreDefaults(const CJumpType* type) override;
    // A standard radio gives its size, the other one reads its field; then a tire that is not
    // more than 8 inches narrower than the jump is refused.
    bool Validate() override;

private:
    std::wstring Key(const std::wstring& word) const;
    // A shown size also stands in its field, a mixed one blanks it.
    static void ShowSize(CStandardSizeGroup& group, float size, float standard);

    float m_width { 0 };
    float m_tireDiameter { 0 };
    CStandardSizeGroup m_widthGroup;
    CStandardSizeGroup m_diameterGroup;
};
