#pragma once
// The straight line's property dialog: its pen, its arrow heads, whether it shows its length
// and, on a course in US units, the unit style of that length (a metric course shows metres
// and has no chooser). The choices made on OK become the kind's remembered defaults, "Pen",
// "ArrowHeads", "ShowLength" and "UsUnits" after the type id.

#include "CheckBox.h"
#include "Grid.h"
#include "PopupList.h"
#include "StaticText.h"
#include "dialogs/LengthUnitChooser.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "measure/AppTexts.h"

#include <cstdint>

class CStraightLineDlg final : public CShapePropertiesDlg {
public:
    static constexpr CStringTable::Id kNameId = UiText::KindStraightLine;
    // Pens and arrow-head choices each.
    static constexpr int32_t kChoices = 3;

    // The remembered defaults show. The course is not owned and must outlive the dialog.
    explicit CStraightLineDlg(CShapeCourse* course);

    // The first shape's value stands; a later different one makes the field mixed.
    void SetPen(int32_t pen);
    void SetArrowHeads(int32_t heads);
    void SetShowLength(bool show);
    void SetUnits(int32_t style);

    bool IsPenMixed() const { return IsChoiceMixed(m_penPopup, kChoices); }
    bool IsArrowHeadsMixed() const { return IsChoiceMixed(m_arrowPopup, kChoices); }
    bool IsShowLengthMixed() const { return m_showLengthBox.IsMixed(); }
    // Each a failed check on a mixed field.
    int32_t GetPen() const { return GetChoice(m_penPopup, kChoices); }
    int32_t GetArrowHeads() const { return GetChoice(m_arrowPopup, kChoices); }
    bool GetShowLength() const { return GetCheck(m_showLengthBox); }
    // 0 while mixed (a failed check then).
    int32_t GetUnits() const;
    int32_t GetRawUnits() const;
    bool HasUnitChooser() const { return m_hasUnitChooser; }

    CPopupList& GetPenPopup() { return m_penPopup; }
    CPopupList& GetArrowPopup() { return m_arrowPopup; }
    CCheckBox& GetShowLengthBox() { return m_showLengthBox; }
    CLengthUnitChooser& GetUnitChooser() { return m_unitChooser; }

protected:
    // Stores each field that is not mixed as its remembered default.
    void OnDefault() override;

private:
    std::wstring PrefKey(const wchar_t* field) const;

    bool m_hasUnitChooser { true };
    // The style fed by the shapes; the chooser shows it only where it has the chooser.
    int32_t m_units { 3 };
    CGrid m_panel { GridGrowth::Down };
    CGrid m_penRow { 4, 1 };
    CStaticText m_penLabel;
    CPopupList m_penPopup { false };
    CGrid m_arrowRow { 4, 1 };
    CStaticText m_arrowLabel;
    CPopupList m_arrowPopup { false };
    CCheckBox m_showLengthBox;
    CLengthUnitChooser m_unitChooser;
};
