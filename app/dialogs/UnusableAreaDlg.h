#pragma once
// The unusable area's property dialog: how far its corners are rounded, as square (0 %),
// fully rounded (100 %) or the percentage typed in the field. Areas whose roundings differ
// show no choice (-1, mixed), and OK leaves each its own. The choice made on OK becomes the
// kind's remembered "PercentRounded".

#include "Grid.h"
#include "IntegerEdit.h"
#include "RadioButton.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "measure/AppTexts.h"

#include <cstdint>

class CUnusableAreaDlg final : public CShapePropertiesDlg {
public:
    static constexpr CStringTable::Id kNameId = UiText::KindUnusableArea;

    // The remembered rounding shows. The course is not owned and must outlive the dialog.
    explicit CUnusableAreaDlg(CShapeCourse* course);

    // The first shape's value stands and shows in the field (0 and 100 show 50 there); a later
    // different one makes the rounding mixed.
    void SetPercentRounded(int32_t percent);
    // Negative while mixed, which fails a check.
    int32_t GetPercentRounded() const;
    int32_t GetRawPercentRounded() const { return m_percent; }

    CRadioButton& GetSquareButton() { return m_square; }
    CRadioButton& GetRoundButton() { return m_round; }
    CRadioButton& GetPercentButton() { return m_partly; }
    CIntegerEdit& GetPercentField() { return m_field; }

    // The field is enabled exactly while its own button is the one chosen.
    void OnRoundingChanged(CRadioButton* sender);

protected:
    void OnInitDialog() override;
    // Takes the chosen rounding (a field outside 0 to 100 keeps the dialog open with its
    // message) and remembers it.
    void OnDefault() override;

private:
    int32_t m_percent { 0 };
    CGrid m_panel { 1, 5 };
    CGrid m_fieldRow { 4, 1 };
    CRadioButton m_square;
    CRadioButton m_round;
    CRadioButton m_partly;
    CIntegerEdit m_field { 0, 100, 10 };
};
