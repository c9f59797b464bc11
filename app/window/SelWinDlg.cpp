/*
 * The constructor fills the list from the open windows and OnAccepted fetches those windows again,
 * with a row's position as the link between the two.
 */
#include "window/SelWinDlg.h"

#include "DocWindow.h"
#include "measure/AppTexts.h"
#include "window/CourseWindow.h"

#include <deque>

CSelWinDlg::CSelWinDlg() : CDialog(UiText::SelectChooseWindow)
{
    int32_t visible = 0;
    for (CDocWindow* window : CDocWindow::GetWindowList(visible)) {
        const auto* courseWindow = dynamic_cast<const CCourseWindow*>(window);
        m_list.AddItem(courseWindow ? GetWindowListLabel(*courseWindow) : window->GetTitle());
    }
    if (!m_list.GetItems().empty())
        m_list.SetSelection(0);
    SetContent(&m_list);
}

void CSelWinDlg::Run()
{
    (new CSelWinDlg)->DoModal();
}

void CSelWinDlg::OnAccepted()
{
    int32_t visible = 0;
    const std::deque<CDocWindow*>& windows = CDocWindow::GetWindowList(visible);
    // A negative selection would turn into a huge size_t, so the size test below covers that as
    // well as a shortened list.
    const auto index = static_cast<size_t>(m_list.GetSelection());
    if (index < windows.size())
        windows[index]->BringToFront();
}
