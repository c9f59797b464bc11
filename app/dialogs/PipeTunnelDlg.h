#pragma once
// The property dialog of the pipe tunnel: its style (the body kind: a bend of straight
// segments, one circular arc of a given angle, or equal sections), the bend angle of the arc,
// the section count of the others, and the length and diameter, each the organisation's
// standard or typed. A field whose tunnels differ is mixed: the style has a flag of its own,
// the angle reads -1, the other fields 0. Every value is remembered per organisation, the
// section count per style.

#include "IntegerEdit.h"
#include "RadioButton.h"
#include "StaticText.h"
#include "dialogs/LengthEdit.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "dialogs/StandardSizeGroup.h"
#include "measure/AppTexts.h"

#include <cstdint>

class CPipeTunnelDlg final : public CShapePropertiesDlg {
public:
    static constexpr CStringTable::Id kNameId = UiText::KindPipeTunnel;
    // The style option's values, the tunnel's body kinds.
    static constexpr int32_t kBendStyle = 0;
    static constexpr int32_t kArcStyle = 1;
    static constexpr int32_t kSectionStyle = 2;
    // A tunnel this short or shorter is not cut into more than 2 sections.
    static constexpr float kShortTunnel = 600;

    // The remembered values, else the section style, no bend, that style's default section
    // count and the organisation's length and diameter. The course is not owned and must
    // outlive the dialog.
    explicit CPipeTunnelDlg(CShapeCourse* course);

    // 2 for the bend style, 1 for the arc and 4 for the sections; any other style fails a
    // check and gives 2.
    static int32_t GetDefaultSections(int32_t style);

    // The first shape's style stands; a later different one marks the style mixed.
    void SetStyle(int32_t style);
    // Fed by arc tunnels: the first value stands, a later different one gives -1.
    void SetAngle(int32_t angle);
    // Fed by bend and section tunnels: the first value stands, a later different one gives 0.
    void SetSections(int32_t sections);
    // The first shape's value stands, a later different one gives 0.
    void SetLength(float length);
    void SetDiameter(float diameter);

    int32_t GetStyle() const { return m_style; }
    bool IsStyleMixed() const { return m_styleMixed; }
    // -1 when mixed.
    int32_t GetAngle() const { return m_angle; }
    // The fields as they stand, 0 when mixed.
    int32_t GetRawSections() const { return m_sections; }
    float GetRawLength() const { return m_length; }
    float GetRawDiameter() const { return m_diameter; }
    // The same; asking for a mixed field fails a check and gives its 0 all the same.
    int32_t GetSections() const;
    float GetLength() const;
    float GetDiameter() const;

    CRadioButton& GetArcRadio() { return m_arcRadio; }
    CRadioButton& GetSectionsStyleRadio() { return m_sectionsStyleRadio; }
    CRadioButton& GetBendRadio() { return m_bendRadio; }
    CIntegerEdit& GetAngleField() { return m_angleEdit; }
    CIntegerEdit& GetSectionsField() { return m_sectionsEdit; }
    CRadioButton& GetStandardLengthRadio() { return m_lengthGroup.GetStandardRadio(); }
    CRadioButton& GetCustomLengthRadio() { return m_lengthGroup.GetCustomRadio(); }
    CLengthEdit& GetLengthField() { return m_lengthGroup.GetField(); }
    CRadioButton& GetStandardDiameterRadio() { return m_diameterGroup.GetStandardRadio(); }
    CRadioButton& GetCustomDiameterRadio() { return m_diameterGroup.GetCustomRadio(); }
    CLengthEdit& GetDiameterField() { return m_diameterGroup.GetField(); }

protected:
    void OnInitDialog() override;
    void OnDefault() override;

private:
    std::wstring SectionsKey(int32_t style) const;
    void EnableFields();
    void OnRadioClicked(CRadioButton* radio);
    void OnSizeClicked(CStandardSizeGroup* group);
    // The count typed so far, read without a word to the user; the range is checked on OK.
    void OnSectionsChanged(CSpinEdit* field);

    float m_standardLength { 0 };
    float m_standardDiameter { 0 };
    int32_t m_style { kSectionStyle };
    bool m_styleMixed { false };
    int32_t m_angle { 0 };
    int32_t m_sections { 0 };
    float m_length { 0 };
    float m_diameter { 0 };
    bool m_angleSeen { false };
    bool m_sectionsSeen { false };
    CGrid m_column { GridGrowth::Down };
    CGrid m_styleIndent { GridGrowth::Right };
    CGrid m_styleColumn { GridGrowth::Down };
    CGrid m_arcRow { GridGrowth::Right };
    CStaticText m_styleHeading;
    CRadioButton m_arcRadio;
    CRadioButton m_sectionsStyleRadio;
    CRadioButton m_bendRadio;
    CIntegerEdit m_angleEdit;
    CGrid m_sectionsRow { 4, 1 };
    CStaticText m_sectionsLabel;
    CIntegerEdit m_sectionsEdit;
    CGrid m_lengthIndent { 3, 1 };
    CStaticText m_lengthHeading;
    CStandardSizeGroup m_lengthGroup;
    CGrid m_diameterIndent { 3, 1 };
    CStaticText m_diameterHeading;
    CStandardSizeGroup m_diameterGroup;
};
