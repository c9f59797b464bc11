#include "window/CourseWindow.h"

#include "Check.h"
#include "ErrorLog.h"
#include "FilePath.h"
#include "MessageBox.h"
#include "PathUtils.h"
#include "course/Course.h"
#include "files/CourseText.h"
#include "window/CourseImageDlg.h"
#include "window/CourseSaveDlg.h"
#include "window/PrintDlg.h"

#include <cerrno>
#include <fstream>

namespace {

constexpr int32_t kMaxWindows = 40;
constexpr CStringTable::Id kOpenFailed = 2722;
constexpr CStringTable::Id kSaveFailed = 2728;
constexpr CStringTable::Id kSavePrompt = 2737;
constexpr CStringTable::Id kOpenElsewhere = 2741;
constexpr CommandId kFirstRecentFile = 2085;
constexpr int32_t kRecentFileCount = 16;

// Whether one window or all of them are being closed.
enum class PendingClose { None, One, All };
PendingClose g_pendingClose = PendingClose::None;

bool g_recentFilesLoaded = false;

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

int32_t DocumentWindowCount()
{
    int32_t visible = 0;
    return static_cast<int32_t>(CDocWindow::GetWindowList(visible).size());
}

}

CCourseWindow* CCourseWindow::Open(std::unique_ptr<CCourse> course)
{
    auto* window = new CCourseWindow(std::move(course));
    window->UpdateCommands();
    return window;
}

CCourseWindow::CCourseWindow(std::unique_ptr<CCourse> course)
    : CDocWindow(std::wstring(), true), m_course(std::move(course)),
      m_contextMenu(kNoToolTip, kNoToolTip, nullptr, CMenu::Kind::ContextMenu), m_view(*m_course, m_contextMenu)
{
    // The title and the edited mark.
    SetTitle(m_course->GetTitle());
    SetDocumentEdited(m_course->IsModified());

    // The recent files, and this course's path at their top.
    CRecentFiles& recent = GetRecentFiles();
    if (!m_course->GetPath().empty()) {
        recent.Add(m_course->GetPath());
        recent.Save();
    }

    m_course->AddListener(this);
    const bool modified = m_course->IsModified();
    BuildMenus(this, GetMenuBar(), &GetToolbar(), &m_contextMenu);
    Show(&m_view);
    if (!modified)
        m_course->ResetModified(true);
}

CCourseWindow::~CCourseWindow() = default;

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
    CMessageBox::Show(GetString(kSavePrompt, m_course->GetTitle()), 4,
                      MakeMemberEvent<CMessageBox::Button>(this, &CCourseWindow::OnSavePromptAnswer));
}

void CCourseWindow::OnSavePromptAnswer(CMessageBox::Button answer)
{
    switch (answer) {
    case CMessageBox::SecondChoice:
        CloseWindow();
        return;
    case CMessageBox::FirstChoice:
        // An untitled course needs a name: the save dialog's result goes on with the close.
        if (m_course->GetPath().empty()) {
            RunCourseSaveDialog(*this, *m_course, GetViewSize());
            return;
        }
        if (!WriteCourseFile(*m_course, m_course->GetPath(), { .previousVersion = m_course->WritesPreviousVersion() })) {
            CMessageBox::Show(GetString(kSaveFailed, m_course->GetPath()), 0, {});
            break;
        }
        CloseWindow();
        return;
    default:
        break;
    }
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

void CCourseWindow::OnNew(CommandId)
{
    if (CanOpenAnotherWindow())
        Open(std::make_unique<CCourse>());
}

void CCourseWindow::OnClose(CommandId)
{
    OnCloseRequest();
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

void CCourseWindow::OnSaveAs(CommandId)
{
    m_course->DeselectAll();
    g_pendingClose = PendingClose::None;
    RunCourseSaveDialog(*this, *m_course, GetViewSize());
}

void CCourseWindow::OnPrint(CommandId)
{
    m_course->DeselectAll();
    std::vector<CCourse*> courses;
    for (CCourseWindow* window : OpenCourseWindows())
        courses.push_back(window->GetCourse());
    (new CPrintDlg(m_course.get(), courses))->DoModal();
}

void CCourseWindow::OnCopyPicture(CommandId)
{
    m_course->DeselectAll();
    (new CCourseImageDlg(L"ClipboardBitmap", *m_course, GetViewSize(), nullptr, {}, nullptr))->DoModal();
}

CSize CCourseWindow::GetViewSize() const
{
    const CRect& frame = m_view.GetFrame();
    return { frame.x1 - frame.x0, frame.y1 - frame.y0 };
}

bool CCourseWindow::IsPathOpenElsewhere(const std::wstring& path)
{
    for (CCourseWindow* window : OpenCourseWindows()) {
        if (window != this && window->GetCourse()->GetPath() == path) {
            CMessageBox::Show(GetString(kOpenElsewhere), 0, {});
            return false;
        }
    }
    return true;
}

void CCourseWindow::AfterSaveDialog(SaveResult result)
{
    SetTitle(m_course->GetTitle());
    const bool closing = g_pendingClose != PendingClose::None;
    if (result == SaveResult::Saved) {
        GetRecentFiles().Add(m_course->GetPath());
        GetRecentFiles().Save();
        if (closing) {
            CloseWindow();
            return;
        }
        m_course->ResetModified(false);
        m_course->StateChanged();
    } else if (result == SaveResult::WroteCopy || result == SaveResult::SavedPreviousAdopted) {
        if (result == SaveResult::SavedPreviousAdopted)
            m_course->StateChanged();
        // The course may still have changes the file could not hold: ask again.
        if (closing) {
            CloseWithSavePrompt();
            return;
        }
    }
    g_pendingClose = PendingClose::None;
    SetDocumentEdited(m_course->IsModified());
}

void CCourseWindow::UpdateCanOpenWindow(CCommand* command)
{
    command->SetEnabled(CanOpenAnotherWindow());
}

void CCourseWindow::UpdateRecentFileItem(CCommand* command)
{
    const int32_t index = command->GetId() - kFirstRecentFile;
    const CRecentFiles& recent = GetRecentFiles();
    const bool listed = index >= 0 && index < recent.GetCount();
    command->SetVisible(listed);
    if (listed)
        command->SetLabelText(recent.GetPath(index));
}

void CCourseWindow::OnClosing()
{
    ZCHECK(!m_course);
    int32_t visible = 0;
    const std::deque<CDocWindow*>& windows = GetWindowList(visible);
    if (windows.size() == 1)
        GetRecentFiles().Save();
    else if (windows.front() != this)
        windows.front()->UpdateCommands();
}

void CCourseWindow::OnActivated()
{
    m_view.SetFocus();
    if (!m_course)
        return;
    ZTRACE_VALUE(std::wstring, m_course->GetTitle());
    ZTRACE_VALUE(std::string, CourseText(*m_course, {}));
}

bool OpenCourseFile(const std::wstring& path, CCourseWindow* window)
{
    // 1.
    if (!window) {
        const std::vector<CCourseWindow*> windows = OpenCourseWindows();
        window = windows.empty() ? nullptr : windows.front();
    }
    CRecentFiles& recent = GetRecentFiles();

    // 2. A course open already shows; from another window it moves into a new one.
    for (CCourseWindow* open : OpenCourseWindows()) {
        if (!EqualsNoCase(open->GetCourse()->GetPath(), path))
            continue;
        recent.Add(path);
        recent.Save();
        if (open == window) {
            open->BringToFront();
        } else {
            std::unique_ptr<CCourse> course = open->CloseKeepingCourse();
            course->SetReadFromFile(true);
            CCourseWindow::Open(std::move(course));
        }
        return true;
    }

    // 3. Else the file is read into a new course.
    auto course = std::make_unique<CCourse>(CFilePath(path).GetFileName(), path);
    course->SetReadFromFile(true);
    std::ifstream in(CFilePath(path).GetFileSystemRepresentation(), std::ios::binary);
    bool read = false;
    if (!in)
        CMessageBox::Show(GetString(kOpenFailed, path, std::to_wstring(errno)), 0, {});
    else
        read = ReadCourseText(*course, in, { .merge = false, .showMessages = true });
    if (!read) {
        recent.Remove(path);
        recent.Save();
        if (window)
            window->UpdateCommands();
        return false;
    }
    CCourseWindow::Open(std::move(course));
    return true;
}

bool CanOpenAnotherWindow()
{
    return CErrorLog::GetObject().HasReserve() && DocumentWindowCount() < kMaxWindows;
}

void CloseAllCourseWindows()
{
    g_pendingClose = PendingClose::All;
    CloseNextOfAll();
}

std::wstring GetWindowListLabel(const CCourseWindow& window)
{
    const CCourse* course = window.GetCourse();
    if (!course)
        return {};
    return course->GetTitle() + (course->IsModified() ? L" *" : L"");
}

CRecentFiles& GetRecentFiles()
{
    static CRecentFiles recent(kRecentFileCount);
    if (!g_recentFilesLoaded) {
        g_recentFilesLoaded = true;
        recent.Load();
    }
    return recent;
}
