#pragma once
// The course size dialog: the ring's width and length. OK makes one undo step labelled with
// the Course Size command and clears the selection. The dialog deletes itself when its run
// ends: make it with new and run it with DoModal.

#include "Dialog.h"
#include "Grid.h"
#include "StaticText.h"
#include "dialogs/LengthEdit.h"

class CCourse;

class CResizeCourseDlg final : public CDialog {
public:
    // The course is not owned and must outlive the dialog.
    explicit CResizeCourseDlg(CCourse* course);

    CLengthEdit& GetWidthField() { return m_width; }
    CLengthEdit& GetHeightField() { return m_height; }

protected:
    // Reads both fields, checks the ring with its margins against the limit, then sets the
    // ring; any refusal keeps the dialog open with the course as it was.
    void OnDefault() override;

private:
    CCourse* m_course;
    CGrid m_grid { 4, 4 };
    CStaticText m_widthLabel;
    CStaticText m_heightLabel;
    CLengthEdit m_width;
    CLengthEdit m_height;
};
