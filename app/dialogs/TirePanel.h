#pragma once
// The jump dialog's panel of the tire jump: the frame width and the tire diameter, in tenths
// of an inch, each standard or typed. A size that is not above 0 is mixed: no radio button
// of its group is selected.

#include "RadioButton.h"
#include "dialogs/JumpDataPanel.h"
#include "dialogs/LengthEdit.h"

class CTirePanel final : public CJumpDataPanel {
public:
    static constexpr float kStandardWidth = 500;
    static constexpr float kStandardDiameter = 240;

    // The course is not owned and must outlive the panel.
    explicit CTirePanel(const CCourse* course);

    // The first value fed is taken, a later different one gives 0 (mixed); once the dialog is
    // initialised a value that is not mixed is replaced. The value also goes into its field.
    void SetWidth(float width);
    void SetTireDiameter(float diameter);

    bool HasWidth() const { return m_width > 0; }
    bool HasTireDiameter() const { return m_tireDiameter > 0; }
    // The value; asking for a mixed one is a failed check and gives 0.
    float GetWidth() const;
    float GetTireDiameter() const;

    CRadioButton& GetStandardWidthRadio() { return m_widthGroup.standard; }
    CRadioButton& GetOtherWidthRadio() { return m_widthGroup.other; }
    CLengthEdit& GetWidthField() { return m_widthGroup.field; }
    CRadioButton& GetStandardDiameterRadio() { return m_diameterGroup.standard; }
    CRadioButton& GetOtherDiameterRadio() { return m_diameterGroup.other; }
    CLengthEdit& GetDiameterField() { return m_diameterGroup.field; }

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
    // One size: a standard radio, or the other radio with its field.
    struct CSizeGroup {
        // The field's range in whole inches, stepped by the inches given or 5 centimetres.
        CSizeGroup(const std::wstring& standardLabel, const std::wstring& otherLabel, int32_t minInches,
                   int32_t maxInches, int32_t usStep, bool metric);

        void Show(float value, float standard);
        // The size the radios give, the field read when the other is chosen.
        bool Read(float& value, float standard);
        void Enable() { field.SetEnabled(other.IsSelected()); }

        CGrid column { GridGrowth::Down };
        CGrid otherRow { GridGrowth::Right };
        CRadioButton standard;
        CRadioButton other;
        CLengthEdit field;
    };

    std::wstring Key(const std::wstring& word) const;
    void OnRadioClicked(CRadioButton* radio);

    float m_width { 0 };
    float m_tireDiameter { 0 };
    CSizeGroup m_widthGroup;
    CSizeGroup m_diameterGroup;
};
