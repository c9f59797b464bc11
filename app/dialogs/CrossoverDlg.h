#pragma once
// The crossover's property dialog: which planks it has, the plank size (standard or a custom
// plank length and platform height) and the platform width (standard or custom); a custom
// value's fields are enabled only while its custom button is chosen. A length whose
// crossovers differ is 0 (mixed); the plank layout has a mixed state of its own. The layout is
// remembered for every organisation alike, the sizes per organisation.

#include "RadioButton.h"
#include "StaticText.h"
#include "dialogs/LengthEdit.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "measure/AppTexts.h"

#include <array>
#include <cstdint>

class CCrossoverDlg final : public CShapePropertiesDlg {
public:
    static constexpr CStringTable::Id kNameId = UiText::KindCrossover;
    // The standard sizes, the same for every organisation.
    static constexpr float kStandardPlankLength = 1080;
    static constexpr float kStandardHeight = 430;
    static constexpr float kStandardPlatformWidth = 303;
    static constexpr int32_t kLayoutCount = 4;

    // The remembered layout and sizes, else four planks of the standard sizes. The course is
    // not owned and must outlive the dialog.
    explicit CCrossoverDlg(CShapeCourse* course);

    // The first shape's value stands and is shown; a later different one gives 0 (the
    // layout: mixed).
    void SetWhichPlanks(int32_t layout);
    void SetPlankLength(float plankLength);
    void SetHeight(float height);
    void SetPlatformWidth(float width);

    bool IsWhichPlanksMixed() const { return !m_whichPlanksValid; }
    float GetRawPlankLength() const { return m_plankLength; }
    float GetRawHeight() const { return m_height; }
    float GetRawPlatformWidth() const { return m_platformWidth; }
    // The same; asking for a mixed value fails a check and gives it all the same.
    int32_t GetWhichPlanks() const;
    float GetPlankLength() const;
    float GetHeight() const;
    float GetPlatformWidth() const;

    CRadioButton& GetLayoutRadio(int32_t layout) { return m_planksRadios[static_cast<size_t>(layout)]; }
    CRadioButton& GetStandardSizeRadio() { return m_standardSizeRadio; }
    CRadioButton& GetCustomSizeRadio() { return m_customSizeRadio; }
    CLengthEdit& GetPlankLengthField() { return m_plankLengthEdit; }
    CLengthEdit& GetHeightField() { return m_heightEdit; }
    CRadioButton& GetStandardPlatformRadio() { return m_standardPlatformRadio; }
    CRadioButton& GetCustomPlatformRadio() { return m_customPlatformRadio; }
    CLengthEdit& GetPlatformWidthField() { return m_platformWidthEdit; }

protected:
    void OnInitDialog() override;
    void OnDefault() override;

private:
    void OnSizeRadioClicked(CRadioButton* radio);
    void OnPlatformRadioClicked(CRadioButton* radio);
    void EnableSizeFields(bool enabled);

    int32_t m_whichPlanks { 0 };
    bool m_whichPlanksValid { true };
    float m_plankLength { 0 };
    float m_height { 0 };
    float m_platformWidth { 0 };
    CGrid m_column { 1, 11 };
    CGrid m_planksIndent { 3, 1 };
    CGrid m_sizeIndent { 3, 1 };
    CGrid m_platformIndent { 3, 1 };
    CGrid m_planksColumn { 1, 7 };
    CGrid m_sizeColumn { GridGrowth::Down };
    CGrid m_platformColumn { 1, 3 };
    CGrid m_customSizeGrid { 5, 3 };
    CGrid m_customPlatformRow { 3, 1 };
    CStaticText m_planksHeading;
    std::array<CRadioButton, kLayoutCount> m_planksRadios;
    CStaticText m_sizeHeading;
    CRadioButton m_standardSizeRadio;
    CRadioButton m_customSizeRadio;
    CStaticText m_plankLengthLabel;
    CLengthEdit m_plankLengthEdit;
    CStaticText m_heightLabel;
    CLengthEdit m_heightEdit;
    CStaticText m_platformHeading;
    CRadioButton m_standardPlatformRadio;
    CRadioButton m_customPlatformRadio;
    CLengthEdit m_platformWidthEdit;
};
