#pragma once
// The course comparison dialog: no comparison, the one the course has, or another open
// course's obstacles (with its numbers and lines when asked) laid over this course. OK
// stores both boxes and makes one undo step labelled with the Compare command; Cancel
// changes nothing. The dialog deletes itself when its run ends: make it with new and run it
// with DoModal.

#include "CheckBox.h"
#include "Dialog.h"
#include "Grid.h"
#include "PopupList.h"
#include "RadioButton.h"
#include "StaticText.h"

#include <vector>

class CCourse;

class CCompareDlg final : public CDialog {
public:
    // The courses are not owned and must outlive the dialog; the open ones come in the order
    // of the window list, and the dialog's own course among them is left out.
    CCompareDlg(CCourse* course, const std::vector<const CCourse*>& openCourses);

    // The other courses, entry i of the list being course i.
    const std::vector<const CCourse*>& GetOtherCourses() const { return m_others; }
    // The keep radio shows only while the course has comparison shapes, the other-course
    // radio and its list only while another course is open.
    bool ShowsKeepChoice() const { return m_showsKeep; }
    bool ShowsOtherChoice() const { return !m_others.empty(); }
    CRadioButton& GetNoneRadio() { return m_none; }
    CRadioButton& GetKeepRadio() { return m_keep; }
    CRadioButton& GetOtherRadio() { return m_other; }
    CPopupList& GetCourseList() { return m_courses; }
    CCheckBox& GetNumbersBox() { return m_numbers; }
    CCheckBox& GetLinesBox() { return m_lines; }

    // The list is enabled exactly while the other-course radio is the one chosen.
    void OnChoiceChanged(CRadioButton* radio);

protected:
    void OnDefault() override;

private:
    void LayOut();

    CCourse* m_course;
    std::vector<const CCourse*> m_others;
    bool m_showsKeep;
    CGrid m_content { 1, 7 };
    CGrid m_choices { 3, 1 };
    CGrid m_radios { GridGrowth::Down };
    CGrid m_otherRow { 3, 1 };
    CStaticText m_heading;
    CRadioButton m_none;
    CRadioButton m_keep;
    CRadioButton m_other;
    CPopupList m_courses { false };
    CCheckBox m_numbers;
    CCheckBox m_lines;
};
