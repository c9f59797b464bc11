#pragma once
// The property dialog of the handler and judge paths: the pen (one of two dash patterns),
// whether the path shows its length, and in which units (only offered on a course in US
// units). Its remembered values are kept under the kind's type id: "PenType", "ShowLength"
// and "UsUnits".
//
// Several paths, one dialog: pens that differ select no button, lengths shown by some paths
// and not others leave the box mixed, differing units select the chooser's blank entry; OK
// writes back only what is not mixed.

#include "CheckBox.h"
#include "Grid.h"
#include "RadioButton.h"
#include "dialogs/LengthUnitChooser.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "measure/AppTexts.h"

#include <cstdint>

class CHumanPathDlg final : public CShapePropertiesDlg {
public:
    static constexpr CStringTable::Id kNameId = UiText::KindHandlerJudgePath;

    // Starts from the remembered values, and shows the course's paths while it is used. The
    // course is not owned and must outlive the dialog.
    explicit CHumanPathDlg(CShapeCourse* course);

    // The first shape's value is shown; a later different one makes the field mixed.
    void SetPenType(int32_t pen);
    void SetShowLength(bool show);
    void SetUnits(int32_t style);

    bool IsPenTypeMixed() const { return m_penMixed; }
    bool IsShowLengthMixed() const { return m_showLength.IsMixed(); }
    bool IsUnitsMixed() const { return m_units.GetUnits() == 0; }
    // Asking for a mixed value fails a check: the pen type as it stands, false, and 0 (the
    // chooser's blank entry, which the path never takes).
    int32_t GetPenType() const;
    bool GetShowLength() const;
    int32_t GetUnits() const;

    CRadioButton& GetPenButton(int32_t pen) { return pen == 2 ? m_dashedButton : m_dottedButton; }
    CCheckBox& GetShowLengthBox() { return m_showLength; }
    CLengthUnitChooser& GetUnitChooser() { return m_units; }
    // The chooser is laid out only on a course in US units.
    bool OffersUnits() const { return !m_metric; }

protected:
    // Reads the pen from its buttons and remembers what is not mixed.
    void OnDefault() override;
    // Selects the pen's button; the units follow the length box.
    void OnInitDialog() override;

private:
    void OnShowLengthChanged(CCheckBox* box);

    bool m_metric { false };
    int32_t m_penType { 1 };
    bool m_penMixed { false };
    // One column that is also the pen buttons' group.
    CGrid m_panel;
    CRadioButton m_dottedButton;
    CRadioButton m_dashedButton;
    CCheckBox m_showLength;
    CLengthUnitChooser m_units;
};
