#pragma once
// The print dialog: composes one page of course maps. The user picks an open course (or a
// blank cell) and whether it prints as the whole map or as its current view, adds it to the
// page and sees the page in a preview whose longer side is 400 points; Print prints the page
// through the platform's print panel. Made with new; the dialog deletes itself when its run
// ends.

#include "Button.h"
#include "Dialog.h"
#include "DropDownList.h"
#include "Grid.h"
#include "Panel.h"
#include "RadioButton.h"
#include "StaticText.h"
#include "window/WholeMapPrintScene.h"

#include <cstdint>
#include <vector>

class CCourse;

class CPrintDlg final : public CDialog {
public:
    // Shows the page: a panel of a fixed size, the page's preview size.
    class CPrintPreviewControl final : public CPanel {
    public:
        explicit CPrintPreviewControl(CWholeMapPrintScene& page) : CPanel(true, false), m_page(page) {}
        // Minimum, preferred and maximum the preview size; stretching only on an axis of 0.
        void ComputeSizes() override;

    private:
        CWholeMapPrintScene& m_page;
    };

    // The page starts with the course (not owned); the list offers the open courses, in the
    // window list's order. Every course must outlive the dialog.
    CPrintDlg(CCourse* course, const std::vector<CCourse*>& openCourses);
    ~CPrintDlg() override;

    CWholeMapPrintScene& GetPage() { return m_page; }
    CDropDownList& GetCourseList() { return m_courseList; }
    CRadioButton& GetWholeMapButton() { return m_wholeMap; }
    CRadioButton& GetCurrentViewButton() { return m_currentView; }
    CButton& GetAddButton() { return m_addButton; }
    CButton& GetClearButton() { return m_clearButton; }
    CPrintPreviewControl& GetPreview() { return m_preview; }

    // The handlers of the buttons, as the user's clicks run them.
    void OnAddToPage(CButton* button);
    void OnClearPage(CButton* button);
    void OnPageSetup(CButton* button);

protected:
    // Remembers the first course's area, prints the page and ends the dialog, whether or not
    // the print panel was cancelled.
    void OnDefault() override;

private:
    void FillCourseList(const std::vector<CCourse*>& openCourses);
    // The preview's size from the paper: 400 points on the longer side, or the height of the
    // control column when that is taller.
    void SetPreviewSize(int32_t minimumHeight);
    int32_t ControlColumnHeight();
    void Refresh();

    std::vector<CCourse*> m_entries;
    CWholeMapPrintScene m_page;
    CGrid m_grid { 3, 4 };
    CGrid m_controls { GridGrowth::Down };
    CGrid m_listRow { GridGrowth::Right };
    CGrid m_buttonColumn { GridGrowth::Down };
    CGrid m_areaGrid { 3, 4 };
    CStaticText m_listHeading;
    CDropDownList m_courseList { false };
    CButton m_addButton;
    CButton m_clearButton;
    CStaticText m_areaHeading;
    CRadioButton m_wholeMap;
    CRadioButton m_currentView;
    CButton m_pageSetupButton;
    CStaticText m_previewHeading;
    CPrintPreviewControl m_preview;
};
