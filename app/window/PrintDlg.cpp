/*
 * Composes a page in one shared scene, m_page: the add and clear handlers change its cells, the
 * preview draws it and the print job is made from it. Each change ends in Refresh, which updates
 * the scale before the preview repaints. The preview's size depends on the paper and on the height
 * of the control column, so it is set once the controls are in their grids, and again after the
 * page setup panel has run.
 */
#include "window/PrintDlg.h"

#include "Check.h"
#include "LayoutItem.h"
#include "PageSetup.h"
#include "PrintJob.h"
#include "StringTable.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "window/CoursePrintJob.h"

#include <cmath>

namespace {

constexpr CStringTable::Id kTitle = UiText::PrintPrint;
constexpr float kPreviewSide = 400;

CSizeRange FixedRange(float size)
{
    const auto pixels = static_cast<int32_t>(size);
    return { pixels, pixels, pixels, pixels == 0 ? 1 : 0 };
}

}

void CPrintDlg::CPrintPreviewControl::ComputeSizes()
{
    const CSize size = m_page.GetPreviewSize();
    m_horizontal = FixedRange(size.width);
    m_vertical = FixedRange(size.height);
}

CPrintDlg::CPrintDlg(CCourse* course, const std::vector<CCourse*>& openCourses)
    : CDialog(kTitle), m_page(GetPageSetup()), m_listHeading(GetString(UiText::PrintCourseAdd)), m_addButton(GetString(UiText::PrintAddPage), false),
      m_clearButton(GetString(UiText::PrintClearPage), false), m_areaHeading(GetString(UiText::PrintArea)),
      m_wholeMap(&m_areaGrid, GetString(UiText::PictureWholeMap), true), m_currentView(&m_areaGrid, GetString(UiText::PictureCurrentView), false),
      m_pageSetupButton(GetString(UiText::PrintPageSetup), false), m_previewHeading(GetString(UiText::PrintPreview)), m_preview(m_page)
{
    SetHelpKey(L"Print");
    GetDefaultButton().SetText(GetString(kTitle));
    m_addButton.m_clickEvent = MakeMemberEvent<CButton*>(this, &CPrintDlg::OnAddToPage);
    m_clearButton.m_clickEvent = MakeMemberEvent<CButton*>(this, &CPrintDlg::OnClearPage);
    m_pageSetupButton.m_clickEvent = MakeMemberEvent<CButton*>(this, &CPrintDlg::OnPageSetup);

    // The headings over the controls and the preview, the control column beside it.
    m_grid.SetCell(0, 0, &m_listHeading);
    m_grid.SetCell(1, 0, &CSpacer::HGap16);
    m_grid.SetCell(2, 0, &m_previewHeading);
    m_grid.SetCell(0, 1, &CSpacer::VGap4);
    m_grid.SetCell(0, 2, &m_controls);
    m_grid.SetCell(2, 2, &m_preview);
    m_buttonColumn.Append(&m_addButton);
    m_buttonColumn.Append(&CSpacer::VGap16);
    m_buttonColumn.Append(&m_clearButton);
    m_buttonColumn.AppendSpacer();
    m_listRow.Append(&m_courseList);
    m_listRow.Append(&CSpacer::HGap16);
    m_listRow.Append(&m_buttonColumn);
    m_areaGrid.SetCell(0, 0, &CSpacer::HGap14);
    m_areaGrid.SetCell(1, 0, &m_wholeMap);
    m_areaGrid.SetCell(1, 1, &CSpacer::VGap6);
    m_areaGrid.SetCell(1, 2, &m_currentView);
    m_controls.Append(&m_listRow);
    m_controls.AppendSpacer();
    m_controls.Append(&CSpacer::VGap16);
    m_controls.Append(&m_areaHeading);
    m_controls.Append(&CSpacer::VGap12);
    m_controls.Append(&m_areaGrid);
    if (HasPageSetupPanel()) {
        m_controls.Append(&CSpacer::VGap16);
        m_controls.Append(&m_pageSetupButton);
    }
    m_areaHeading.SetWantsMnemonic(false);
    m_previewHeading.SetWantsMnemonic(false);

    // The courses, the page with this course, and the preview's size.
    FillCourseList(openCourses);
    m_page.SetCourse(course);
    (m_page.FirstWholeMapFlag() ? m_wholeMap : m_currentView).Select();
    SetPreviewSize(ControlColumnHeight());
    m_page.UpdateScale();
    m_preview.SetScene(&m_page);
    SetContent(&m_grid);
}

CPrintDlg::~CPrintDlg() = default;

// Row n of the list stands for m_entries[n]. Both start with the blank cell, held as null, so two
// open courses take rows 1 and 2. The two must grow together, since OnAddToPage finds the course
// by its row.
void CPrintDlg::FillCourseList(const std::vector<CCourse*>& openCourses)
{
    m_courseList.AddItem(GetString(UiText::PrintEmptySpace));
    m_entries.push_back(nullptr);
    for (CCourse* course : openCourses) {
        m_courseList.AddItem(course->GetTitle());
        m_entries.push_back(course);
    }
}

// Measures the column in a space of 1000 by 1000; m_controls must already hold its items.
int32_t CPrintDlg::ControlColumnHeight()
{
    m_controls.ComputeSizesFor({ 1000, 1000 });
    return m_controls.GetVerticalRange().min;
}

void CPrintDlg::SetPreviewSize(int32_t minimumHeight)
{
    const CPageSetup& setup = GetPageSetup();
    const float w = setup.m_paperWidth;
    const float h = setup.m_paperHeight;
    // Both sides serve as divisors below, so paper without a positive size gets a square preview
    // instead.
    if (!ZCHECK(w > 0 && h > 0)) {
        m_page.SetPreviewSize({ kPreviewSide, kPreviewSide });
        return;
    }
    // Adding 0.5 before the floor rounds to whole points: paper of 595 by 842 gives 400 x 595 /
    // 842 = 282.66, so 283 by 400.
    CSize size = h > w ? CSize { std::floor(kPreviewSide * w / h + 0.5f), kPreviewSide }
                       : CSize { kPreviewSide, std::floor(kPreviewSide * h / w + 0.5f) };
    const auto minimum = static_cast<float>(minimumHeight);
    // For a control column 450 high the same paper gives 318 by 450, worked out from the paper's
    // sides and not from the rounded size.
    if (minimum > size.height)
        size = { std::floor(w * minimum / h + 0.5f), minimum };
    m_page.SetPreviewSize(size);
}

void CPrintDlg::Refresh()
{
    m_page.UpdateScale();
    m_preview.Invalidate();
}

void CPrintDlg::OnAddToPage(CButton*)
{
    // A negative selection becomes a huge index, fails the bound test and adds a blank cell, as
    // row 0 does.
    const auto selection = static_cast<size_t>(m_courseList.GetSelection());
    CCourse* course = selection < m_entries.size() ? m_entries[selection] : nullptr;
    m_page.AddCourse(course, m_wholeMap.IsSelected());
    // A blank cell leaves the button as it was, so after OnClearPage it takes a real course to
    // enable printing again.
    if (course)
        GetDefaultButton().SetEnabled(true);
    Refresh();
}

void CPrintDlg::OnClearPage(CButton*)
{
    m_page.ClearCells();
    GetDefaultButton().SetEnabled(false);
    Refresh();
}

void CPrintDlg::OnPageSetup(CButton*)
{
    // The reference shows the settings as the panel leaves them; the copied size is kept to tell
    // whether the paper changed.
    const CPageSetup& setup = GetPageSetup();
    const CSize paper { setup.m_paperWidth, setup.m_paperHeight };
    RunPageLayoutPanel();
    SetPreviewSize(ControlColumnHeight());
    Refresh();
    // The dialog follows a preview of another size.
    if (paper.width != setup.m_paperWidth || paper.height != setup.m_paperHeight)
        SetFrameRect(ComputeFrame());
}

void CPrintDlg::OnDefault()
{
    m_page.SaveWholeMapPref();
    // Printing comes before the base handler, because the job works on m_page, which belongs to
    // the dialog that the handler ends.
    CCoursePrintJob job(m_page);
    RunPrint(job);
    CDialog::OnDefault();
}
