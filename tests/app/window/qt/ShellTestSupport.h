#pragma once
// What the shell's tests under the display share: the toolkit's window fixture with a web
// access the test chooses, pages that never open, and course windows closed as the shell
// closes them.

#include "ToolkitTestSupport.h"

#include "MessageBox.h"
#include "WebAccess.h"
#include "course/Course.h"
#include "window/CourseWindow.h"
#include "window/HelpCommands.h"
#include "window/VersionNotice.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The message boxes shown, in order, and the answers planned for the next ones.
inline std::vector<std::wstring> g_shownBoxes;
inline std::vector<CMessageBox::Button> g_plannedAnswers;

// A box presenter: writes the box down and gives the next planned answer, else the first
// button.
inline CMessageBox::Button AnswerAsPlanned(const std::wstring& text, CMessageBox::Style,
                                           const std::vector<CMessageBox::CButtonSpec>& buttons)
{
    g_shownBoxes.push_back(text);
    if (!g_plannedAnswers.empty()) {
        const CMessageBox::Button answer = g_plannedAnswers.front();
        g_plannedAnswers.erase(g_plannedAnswers.begin());
        return answer;
    }
    return buttons.empty() ? CMessageBox::OK : buttons.front().tag;
}

// Writes down the pages that would open.
class CRecordingOpener final : public CPageOpener {
public:
    std::wstring OpenHelpFile(const std::wstring& path) override
    {
        m_files.push_back(path);
        return {};
    }
    void OpenURL(const std::string& address) override { m_urls.push_back(address); }

    std::vector<std::wstring> m_files;
    std::vector<std::string> m_urls;
};

// The flags of the web access, as the desktop would have found them.
struct CWebFlags {
    bool help { false };
    bool web { false };
    bool mail { false };
};

class ShellTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        const CWebAccess& web = CWebAccess::GetObject();
        m_savedWeb = { web.m_help, web.m_web, web.m_mail };
        m_savedNetwork = web.m_network;
        SetWebFlags({});
        SetPageOpener(&m_opener);
        ResetVersionNotice();
    }

    void TearDown() override
    {
        CloseCourseWindows();
        SetPageOpener(nullptr);
        SetWebFlags(m_savedWeb);
        CWebAccess::GetObject().m_network = m_savedNetwork;
        ToolkitTest::TearDown();
    }

    static void SetWebFlags(const CWebFlags& flags)
    {
        CWebAccess& web = CWebAccess::GetObject();
        web.m_help = flags.help;
        web.m_network = flags.web || flags.mail;
        web.m_web = flags.web;
        web.m_mail = flags.mail;
    }

    static CCourseWindow* OpenUntitled() { return CCourseWindow::Open(std::make_unique<CCourse>()); }

    // The open course windows, front first.
    static std::vector<CCourseWindow*> CourseWindows()
    {
        int visible = 0;
        std::vector<CCourseWindow*> windows;
        for (CDocWindow* window : CDocWindow::GetWindowList(visible)) {
            auto* courseWindow = dynamic_cast<CCourseWindow*>(window);
            if (courseWindow && courseWindow->GetCourse())
                windows.push_back(courseWindow);
        }
        return windows;
    }

    static void CloseCourseWindows()
    {
        for (CCourseWindow* window : CourseWindows())
            window->CloseWindow();
        FlushDeletions();
    }

    static QWidget* WindowWidget(CCourseWindow& window) { return TopLevelOf(window.GetView()); }

    CRecordingOpener m_opener;
    CWebFlags m_savedWeb;
    bool m_savedNetwork { false };
};
