#pragma once
// The course margins dialog: the four margins around the ring, laid out around an empty
// middle as they lie around the ring. OK makes one undo step labelled with the Course
// Margins command and clears the selection. The dialog deletes itself when its run ends:
// make it with new and run it with DoModal.

#include "Dialog.h"
#include "Grid.h"
#include "StaticText.h"
#include "dialogs/LengthEdit.h"

class CCourse;

class CCourseMarginsDlg final : public CDialog {
public:
    // The course is not owned and must outlive the dialog.
    explicit CCourseMarginsDlg(CCourse* course);

    CLengthEdit& GetTopField() { return m_top; }
    CLengthEdit& GetBottomField() { return m_bottom; }
    CLengthEdit& GetLeftField() { return m_left; }
    CLengthEdit& GetRightField() { return m_right; }

protected:
    // Reads top, bottom, left and right, checks the ring with them against the limit, then
    // sets them; any refusal keeps the dialog open with the course as it was.
    void OnDefault() override;

private:
    CCourse* m_course;
    CGrid m_grid { 10, 6 };
    CStaticText m_topLabel;
    CStaticText m_bottomLabel;
    CStaticText m_leftLabel;
    CStaticText m_rightLabel;
    CLengthEdit m_top;
    CLengthEdit m_bottom;
    CLengthEdit m_left;
    CLengthEdit m_right;
};
