#pragma once
// The property dialog of the collapsed tunnel: the length, one of the organisation's
// standard lengths or typed, and the barrel's diameter, standard or typed; a typed value's
// field is enabled only while its custom button is chosen. A value whose tunnels differ is 0
// (mixed); both are remembered per organisation.

#include "RadioButton.h"
#include "StaticText.h"
#include "dialogs/LengthEdit.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "dialogs/StandardSizeGroup.h"
#include "measure/AppTexts.h"

#include <memory>
#include <vector>

class CTunnelDlg final : public CShapePropertiesDlg {
public:
    static constexpr CStringTable::Id kNameId = UiText::KindCollapsedTunnel;
    // The length when the organisation has no standard one and none is remembered.
    static constexpr float kDefaultLength = 1740;

    // The remembered length, else the organisation's first standard one; the remembered
    // diameter, else the organisation's. The course is not owned and must outlive the dialog.
    explicit CTunnelDlg(CShapeCourse* course);

    // The first shape's value stands and is shown, a later different one gives 0.
    void SetLength(float length);
    void SetDiameter(float diameter);

    // The fields as they stand: a length not above 0 and a diameter of 0 are mixed.
    float GetRawLength() const { return m_length; }
    float GetRawDiameter() const { return m_diameter; }
    // The same; asking for a mixed field fails a check and gives it all the same.
    float GetLength() const;
    float GetDiameter() const;

    size_t GetPresetCount() const { return m_presets.size(); }
    CRadioButton& GetPresetRadio(size_t index) { return *m_presets[index].radio; }
    CRadioButton& GetCustomLengthRadio() { return m_customLengthRadio; }
    CLengthEdit& GetLengthField() { return m_lengthEdit; }
    CRadioButton& GetStandardDiameterRadio() { return m_diameterGroup.GetStandardRadio(); }
    CRadioButton& GetCustomDiameterRadio() { return m_diameterGroup.GetCustomRadio(); }
    CLengthEdit& GetDiameterField() { return m_diameterGroup.GetField(); }

protected:
    void OnInitDialog() override;
    void OnDefault() override;

private:
    struct CPreset {
        float length { 0 };
        std::unique_ptr<CRadioButton> radio;
    };

    void OnRadioClicked(CRadioButton* radio);

    float m_length { 0 };
    std::vector<CPreset> m_presets;
    float m_standardDiameter { 0 };
    float m_diameter { 0 };
    CGrid m_column { 1, 8 };
    CGrid m_lengthIndent { 3, 1 };
    CGrid m_lengthColumn { GridGrowth::Down };
    CGrid m_customLengthRow { 4, 1 };
    CStaticText m_lengthHeading;
    CRadioButton m_customLengthRadio;
    CLengthEdit m_lengthEdit;
    CGrid m_diameterIndent { 3, 1 };
    CStaticText m_diameterHeading;
    CStandardSizeGroup m_diameterGroup;
};
