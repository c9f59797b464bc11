// The course window's files: opening a course file into a window, saving, the save prompt
// and the closing of one or all windows, set-up copies, and the File menu's commands.

#include "window/CourseWindow.h"

#include "Check.h"
#include "FilePath.h"
#include "MessageBox.h"
#include "PathUtils.h"
#include "course/Course.h"
#include "coursedialogs/SetUpDlg.h"
#include "course/CourseText.h"
#include "measure/AppTexts.h"
#include "window/CourseImageDlg.h"
#include "window/CourseSaveDlg.h"
#include "window/OpenPanel.h"
#include "window/PrintDlg.h"

#include <sstream>

namespace {

constexpr CStringTable::Id kPreviousFormatLosses = UiText::TipCourseWasSavedFormatTrevalle3S;
constexpr CommandId kFirstRecentFile = UiText::FileMenuRecentCourse1;
constexpr CommandId kNewFromTemplate = UiText::FileMenuNewTemplate;
constexpr CommandId kSaveAs = UiText::FileMenuSave2;
const wchar_t* const kCourseFileType = L"agl";

// Whether one window or all of them are being closed.
enum class PendingClose { None, One, All };
PendingClose g_pendingClose = PendingClose::None;

// The open windows front to back, as course windows with a course.
std::vector<CCourseWindow*> OpenCourseWindows()
{
    int32_t visible = 0;
    std::vector<CCourseWindow*> windows;
    for (CDocWindow* window : CDocWindow::GetWindowList(visible)) {
        auto* courseWindow = dynamic_cast<CCourseWindow*>(window);
        if (!ZCHECK(courseWindow))
            continue;
        // A closed window stays in the list until its close has returned.
        if (courseWindow->GetCourse())
            windows.push_back(courseWindow);
    }
    return windows;
}

// The front window closes, or asks first; each close goes on with the next window, and a
// cancelled prompt ends the close-all.
void CloseNextOfAll()
{
    const std::vector<CCourseWindow*> windows = OpenCourseWindows();
    if (windows.empty()) {
        g_pendingClose = PendingClose::None;
        return;
    }
    windows.front()->CloseWithSavePrompt();
}

}

void CCourseWindow::OnCloseRequest()
{
    g_pendingClose = PendingClose::One;
    CloseWithSavePrompt();
}

void CCourseWindow::CloseWithSavePrompt()
{
    if (!m_course->IsModified()) {
        CloseWindow();
        return;
    }
    BringToFront();
    m_course->DeselectAll();
    CMessageBox::Show(GetString(UiText::MessageDoWantSave, m_course->GetTitle()), CMessageBox::kSavePrompt,
                      MakeMemberEvent<CMessageBox::Button>(this, &CCourseWindow::OnSavePromptAnswer));
}

void CCourseWindow::OnSavePromptAnswer(CMessageBox::Button answer)
{
    switch (answer) {
    case CMessageBox::SecondChoice:
        CloseWindow();
        return;
    case CMessageBox::FirstChoice:
        // An untitled course gets its name in the save dialog, which goes on with the close.
        if (m_course->GetPath().empty()) {
            RunCourseSaveDialog(*this, *m_course, GetViewSize());
            return;
        }
        if (SaveCourseToFile()) {
            CloseWindow();
            return;
        }
        break;
    default:
        break;
    }
    g_pendingClose = PendingClose::None;
}

void CCourseWindow::AfterSaveDialog(SaveResult result)
{
    const bool pending = g_pendingClose != PendingClose::None;
    switch (result) {
    case SaveResult::Saved:
        GetRecentFiles().Add(m_course->GetPath());
        if (pending) {
            CloseWindow();
        } else {
            m_course->ResetModified(false);
            m_course->StateChanged();
            g_pendingClose = PendingClose::None;
        }
        return;
    case SaveResult::SavedPreviousAdopted:
        m_course->StateChanged();
        break;
    case SaveResult::WroteCopy:
        break;
    case SaveResult::Cancelled:
    case SaveResult::NotWritten:
        g_pendingClose = PendingClose::None;
        return;
    default:
        ZFAIL();
        break;
    }
    // A format that may not hold the whole course, or no course at all: the close goes on, and
    // asks again while the course has changes.
    if (pending)
        CloseWithSavePrompt();
    else
        g_pendingClose = PendingClose::None;
}

void CCourseWindow::CloseWindow()
{
    m_course->RemoveListener(this);
    m_course.reset();
    FinishClose();
}

std::unique_ptr<CCourse> CCourseWindow::CloseKeepingCourse()
{
    m_course->RemoveListener(this);
    std::unique_ptr<CCourse> course = std::move(m_course);
    FinishClose();
    return course;
}

void CCourseWindow::FinishClose()
{
    Close();
    if (g_pendingClose == PendingClose::All)
        CloseNextOfAll();
    else
        g_pendingClose = PendingClose::None;
}

bool CCourseWindow::IsPathOpenElsewhere(const std::wstring& path)
{
    for (const CCourseWindow* window : OpenCourseWindows()) {
        if (window != this && NamesSameFile(window->GetCourse()->GetPath(), path)) {
            CMessageBox::Show(GetString(UiText::MessageFileOpenAnother), CMessageBox::kCritical, {});
            return false;
        }
    }
    return true;
}

bool CCourseWindow::SaveCourseToFile()
{
    m_course->DeselectAll();
    const std::wstring& path = m_course->GetPath();
    const bool previousFormat = m_course->WritesPreviousVersion();
    if (!WriteCourseFile(*m_course, path, { .previousVersion = previousFormat })) {
        CMessageBox::Show(GetString(UiText::MessageCourseCouldSaved, path), CMessageBox::kCritical, {});
        return false;
    }
    // Once for the window, and not as a hint: a hint the user has seen or turned off would say
    // nothing, and the course is marked saved without what the format dropped.
    if (previousFormat && !m_toldPreviousFormatLosses) {
        m_toldPreviousFormatLosses = true;
        CMessageBox::Show(GetString(kPreviousFormatLosses), CMessageBox::kInformational, {});
    }
    return true;
}

void CCourseWindow::OpenSetUpCopy(const CSetUpDlg& dialog)
{
    // The title without its suffix.
    std::wstring name = m_course->GetTitle();
    if (const size_t dot = name.rfind(L'.'); dot != std::wstring::npos)
        name.erase(dot);

    // A copy of the whole course.
    auto copy = std::make_unique<CCourse>(GetString(UiText::SetUp, name), std::wstring());
    std::istringstream text(CourseText(*m_course, {}));
    if (!ReadCourseText(*copy, text, {}))
        return;

    copy->MakeSetUpCopy([&dialog](CPoint centre, CSize ringSize) { return dialog.GetReferencePoint(centre, ringSize); });
    CCourse& course = *copy;
    Open(std::move(copy));
    course.ResetModified(true);
    course.StateChanged();
}

void CCourseWindow::OnNew(CommandId commandId)
{
    if (!CanOpenAnotherWindow())
        return;
    auto course = std::make_unique<CCourse>();
    if (commandId == kNewFromTemplate) {
        course->SetMadeFromTemplate(true);
        std::istringstream in(GetTemplateText());
        ReadCourseText(*course, in, {});
    }
    Open(std::move(course));
}

void CCourseWindow::UpdateNewFromTemplate(CCommand* command)
{
    command->SetEnabled(!GetTemplateText().empty() && CanOpenAnotherWindow());
}

void CCourseWindow::OnOpen(CommandId)
{
    std::vector<std::wstring> paths;
    if (!RunOpenPanel(kCourseFileType, paths))
        return;
    for (const std::wstring& path : paths) {
        if (!CanOpenAnotherWindow())
            break;
        OpenCourseFile(path, this);
    }
}

void CCourseWindow::OnOpenRecent(CommandId commandId)
{
    const int32_t index = commandId - kFirstRecentFile;
    CRecentFiles& recent = GetRecentFiles();
    if (!ZCHECK(index >= 0 && index < recent.GetCount()) || !CanOpenAnotherWindow())
        return;
    // The path is copied: opening changes the list.
    const std::wstring path = recent.GetPath(index);
    OpenCourseFile(path, this);
}

void CCourseWindow::OnClose(CommandId)
{
    OnCloseRequest();
}

void CCourseWindow::OnSave(CommandId commandId)
{
    m_palette.ClearTool();
    if (m_course->GetPath().empty()) {
        OnSaveAs(commandId);
        return;
    }
    if (!SaveCourseToFile())
        return;
    m_course->SetReadPreviousVersion(false);
    m_course->ResetModified(false);
    m_course->StateChanged();
}

void CCourseWindow::OnSaveAs(CommandId)
{
    m_palette.ClearTool();
    m_course->DeselectAll();
    g_pendingClose = PendingClose::None;
    RunCourseSaveDialog(*this, *m_course, GetViewSize());
}

void CCourseWindow::OnSaveAll(CommandId)
{
    m_palette.ClearTool();
    CCourseWindowIterator windows;
    while (CCourseWindow* window = windows.Next()) {
        CCourse& course = *window->GetCourse();
        if (course.GetPath().empty()) {
            window->BringToFront();
            window->OnSaveAs(kSaveAs);
        } else if (window->SaveCourseToFile()) {
            course.SetReadPreviousVersion(false);
            course.ResetModified(false);
            course.StateChanged();
        }
    }
    UpdateCommands();
}

void CCourseWindow::OnSaveAsTemplate(CommandId)
{
    m_palette.ClearTool();
    m_course->DeselectAll();
    SetTemplateText(CourseText(*m_course, {}));
    // Kept as it always was: the saved file no longer holds the changes, so the course stops
    // standing for it.
    if (!m_course->GetPath().empty() && m_course->IsModified())
        m_course->SetTitleAndPath({}, {});
    m_course->ResetModified(false);
    m_course->StateChanged();
}

void CCourseWindow::OnPrint(CommandId)
{
    m_palette.ClearTool();
    m_course->DeselectAll();
    std::vector<CCourse*> courses;
    for (CCourseWindow* window : OpenCourseWindows())
        courses.push_back(window->GetCourse());
    (new CPrintDlg(m_course.get(), courses))->DoModal();
}

void CCourseWindow::OnCopyPicture(CommandId)
{
    m_palette.ClearTool();
    m_course->DeselectAll();
    (new CCourseImageDlg(L"ClipboardBitmap", *m_course, GetViewSize(), nullptr, {}, nullptr))->DoModal();
}

void CCourseWindow::UpdateCanOpenWindow(CCommand* command)
{
    command->SetEnabled(CanOpenAnotherWindow());
}

void CCourseWindow::UpdateOpen(CCommand* command)
{
    command->SetEnabled(HasOpenPanel() && CanOpenAnotherWindow());
}

void CCourseWindow::UpdateRecentFileItem(CCommand* command)
{
    const int32_t index = command->GetId() - kFirstRecentFile;
    const CRecentFiles& recent = GetRecentFiles();
    const bool listed = index >= 0 && index < recent.GetCount();
    command->SetVisible(listed);
    if (listed)
        command->SetLabelText(recent.GetPath(index));
    command->SetEnabled(CanOpenAnotherWindow());
}

bool OpenCourseFile(const std::wstring& path, CCourseWindow* window)
{
    if (!window) {
        const std::vector<CCourseWindow*> windows = OpenCourseWindows();
        window = windows.empty() ? nullptr : windows.front();
    }
    CRecentFiles& recent = GetRecentFiles();

    // A course open already shows; from another window it moves into a new one.
    for (CCourseWindow* open : OpenCourseWindows()) {
        if (!NamesSameFile(open->GetCourse()->GetPath(), path))
            continue;
        recent.Add(path);
        if (open == window) {
            open->BringToFront();
        } else {
            std::unique_ptr<CCourse> course = open->CloseKeepingCourse();
            course->SetReadFromFile(true);
            course->SetMoved(true);
            CCourseWindow::Open(std::move(course));
        }
        return true;
    }

    // Else the file is read into a new course.
    auto course = std::make_unique<CCourse>(CFilePath(path).GetFileName(), path);
    if (!ReadCourseFile(*course, path, { .merge = false, .showMessages = true })) {
        recent.Remove(path);
        if (window)
            window->UpdateCommands();
        return false;
    }
    recent.Add(path);
    CCourseWindow::Open(std::move(course));
    return true;
}

void CloseAllCourseWindows()
{
    g_pendingClose = PendingClose::All;
    CloseNextOfAll();
}
