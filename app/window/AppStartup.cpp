#include "window/AppStartup.h"

#include "Check.h"
#include "Dialog.h"
#include "DocWindow.h"
#include "ErrorLog.h"
#include "GraphicsSystems.h"
#include "Menu.h"
#include "MessageBox.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "shapes/ShellServices.h"
#include "window/AboutDlg.h"
#include "window/CommandTable.h"
#include "window/CourseWindow.h"
#include "window/HelpCommands.h"
#include "window/HintDlg.h"
#include "window/VersionNotice.h"

#include <memory>

namespace {

constexpr CStringTable::Id kMenuBarId = UiText::Trevalle;

// Two words of the program's own data: the crash log names their addresses, which place the
// running image in memory.
int32_t g_markerWords[2] = { 0x54726576, 0x616C6C65 };

void OnDialogHelp(std::wstring topic)
{
    OpenHelpTopic(topic);
}

bool HasDocumentWindow()
{
    int32_t visible = 0;
    return !CDocWindow::GetWindowList(visible).empty();
}

}

void StartApplication()
{
    // The crash trail: where the program's data lies, the crash log's name, the version.
    ZTRACE();
    ZTRACE_VALUE(const void*, &g_markerWords[0]);
    ZTRACE_VALUE(const void*, &g_markerWords[1]);
    CErrorLog::GetObject().m_crashLogName = "Trevalle4CrashLog.txt";
    ZTRACE_VALUE(std::wstring, GetVersionText());
    // What the course model asks of the shell.
    Note3DAvailable(HasAcceleratedSystem());
    SetHintPresenter(CHintDlg::Present);

    // The version check answers later, on the run loop.
    ResetVersionNotice();
    StartVersionCheck();
    ShowStartupAbout();

    CDialog::HelpEvent() = MakeStaticEvent<std::wstring>(OnDialogHelp);
    BuildMenus(nullptr, GetWindowlessMenuBar(), nullptr, nullptr);
}

CMenu& GetWindowlessMenuBar()
{
    static CMenu menuBar(kMenuBarId, kMenuBarId, nullptr, CMenu::Kind::MenuBar);
    CDocWindow::SetWindowlessMenuBar(&menuBar);
    return menuBar;
}

void OnLaunchFinished(const std::vector<std::wstring>& paths)
{
    for (const std::wstring& path : paths)
        OpenFileRequest(path);
    if (!HasDocumentWindow())
        CCourseWindow::Open(std::make_unique<CCourse>());
}

bool OpenFileRequest(const std::wstring& path)
{
    if (g_modalDepth != 0 || !CanOpenAnotherWindow())
        return false;
    return OpenCourseFile(path, nullptr);
}

bool OnTerminateRequest()
{
    if (!HasDocumentWindow())
        return true;
    OnQuit(UiText::FileMenuQuit);
    return false;
}

void OnAbout(CStringTable::Id)
{
    RunAboutBox();
}

void OnQuit(CStringTable::Id)
{
    CloseAllCourseWindows();
}
