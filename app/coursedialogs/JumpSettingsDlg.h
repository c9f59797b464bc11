#pragma once
// The jump settings dialog: the course's jump height, chosen from the 13 heights of 2 to 26
// inches (those the organisation's table holds marked with an asterisk), and the long jump's
// length and plank count, which follow a chosen height from the organisation's table and
// can then be typed. OK makes one undo step labelled with the Jump Settings command; the
// selection stays. The dialog deletes itself when its run ends: make it with new and run it
// with DoModal.

#include "Dialog.h"
#include "Grid.h"
#include "IntegerEdit.h"
#include "PopupList.h"
#include "StaticText.h"
#include "dialogs/LengthEdit.h"

#include <cstdint>

class CCourse;

class CJumpSettingsDlg final : public CDialog {
public:
    static constexpr int32_t kHeightCount = 13;

    // The course is not owned and must outlive the dialog.
    explicit CJumpSettingsDlg(CCourse* course);

    // The height of entry i: 20 + 20 i tenths of an inch.
    static float HeightOfEntry(int32_t entry);
    // The entry of a stored height, truncated; a height outside the list takes the nearest
    // end of it.
    static int32_t EntryOfHeight(float height);

    CPopupList& GetHeightList() { return m_heights; }
    CLengthEdit& GetLengthField() { return m_length; }
    CIntegerEdit& GetPlanksField() { return m_planks; }

    // The chosen height's long jump from the organisation's table replaces both fields.
    void OnHeightChanged(CPopupList* list);

protected:
    // Reads the length and the planks, refuses a long jump too short for its planks, then
    // sets the three values; any refusal keeps the dialog open with the course as it was.
    void OnDefault() override;

private:
    CCourse* m_course;
    CGrid m_content { 1, 3 };
    CGrid m_heightRow { 4, 1 };
    CGrid m_longJumpGrid { 4, 3 };
    CStaticText m_heightLabel;
    CStaticText m_lengthLabel;
    CStaticText m_planksLabel;
    CPopupList m_heights { false };
    CLengthEdit m_length;
    CIntegerEdit m_planks;
};
