#pragma once
// The seesaw's property dialog: the standard plank of 1440 or a custom plank length, and
// whether the seesaw is drawn lying flat. A length whose seesaws differ is 0 (mixed); the
// flat box has a mixed state of its own. Both are remembered per organisation.

#include "CheckBox.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "dialogs/StandardSizeGroup.h"
#include "measure/AppTexts.h"

class CSeeSawDlg final : public CShapePropertiesDlg {
public:
    static constexpr CStringTable::Id kNameId = UiText::KindSeesaw;
    static constexpr float kStandardPlankLength = 1440;

    // The remembered plank and flat choice, else the standard plank, not flat. The course is
    // not owned and must outlive the dialog.
    explicit CSeeSawDlg(CShapeCourse* course);

    // The first shape's value stands and is shown; a later different one gives 0, or makes
    // the box mixed over the remembered flat choice.
    void SetPlankLength(float plankLength);
    void SetFlat(bool flat);

    float GetRawPlankLength() const { return m_plankLength; }
    bool IsFlatMixed() const { return m_flatBox.IsMixed(); }
    // The same; asking for a mixed value fails a check and gives it all the same.
    float GetPlankLength() const;
    bool IsFlat() const;

    CRadioButton& GetStandardRadio() { return m_plankGroup.GetStandardRadio(); }
    CRadioButton& GetCustomRadio() { return m_plankGroup.GetCustomRadio(); }
    CLengthEdit& GetPlankLengthField() { return m_plankGroup.GetField(); }
    CCheckBox& GetFlatBox() { return m_flatBox; }

protected:
    void OnInitDialog() override;
    void OnDefault() override;

private:
    bool RememberedFlat() const;

    float m_plankLength { kStandardPlankLength };
    CGrid m_column { 1, 3 };
    CStandardSizeGroup m_plankGroup;
    CCheckBox m_flatBox;
};
