// Dialogs run modally under the display: how a run ends, what runs around it, and the modal
// depth inside it.

#include "Dialog.h"

#include "ModalTestSupport.h"
#include "ToolkitTestSupport.h"

#include "DropDownList.h"
#include "FmtTextEditor.h"
#include "Grid.h"
#include "MessageBox.h"
#include "QtPanelView.h"
#include "StringTable.h"
#include "TextEditPanel.h"
#include "Timer.h"
#include "WebAccess.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The run's steps in the order they happen, shared by the logging dialogs. It lives outside them
// because the last step is written by a destructor and read after the dialog has gone.
std::vector<std::string> g_log;

// Writes down each step of its run.
class CLoggingDialog final : public CDialog {
public:
    explicit CLoggingDialog(const std::wstring& helpKey = L"") : CDialog(L"Jump")
    {
        SetHelpKey(helpKey);
        // The dialog's content is its own member, already built when the constructor's body runs.
        SetContent(&m_panel);
    }
    // For a dialog on the heap this is the last entry, so a log also shows that the deletion comes
    // after OnAccepted. A dialog on the stack writes it only after its test has compared the log.
    ~CLoggingDialog() override { g_log.push_back("deleted"); }

    CRecordingPanel m_panel;

protected:
    // The first run finds the panel not yet created and logs "init". A second run of a kept dialog
    // finds it still created from the first and logs "init after create".
    void OnInitDialog() override { g_log.push_back(IsCreated() ? "init after create" : "init"); }
    bool OnShown() override
    {
        g_log.push_back("shown");
        return true;
    }
    void OnAccepted() override { g_log.push_back("accepted"); }

private:
    bool IsCreated() const { return m_panel.IsCreated(); }
};

// A text editor above a list box, over the buttons, as the course's dialogs have them.
class CEditorDialog final : public CDialog {
public:
    CEditorDialog() : CDialog(L"Text")
    {
        m_list.AddItem(L"Novice");
        m_list.AddItem(L"Open");
        m_content.Append(&m_panel);
        m_content.Append(&m_list);
        SetContent(&m_content);
    }

    // The editor's text ends in a newline even when nothing was typed, so an untouched editor
    // gives "\n" and the expected strings below all end in one.
    std::wstring Text() const { return m_editor.GetPlainText(0, m_editor.GetCharCount()); }

    // Must stay declared before m_panel, which is constructed from a reference to it.
    CFmtTextEditor m_editor { 24, 36 };
    CTextEditPanel m_panel { m_editor };
    CDropDownList m_list { false };

private:
    CGrid m_content { GridGrowth::Down };
};

// The window's buttons, left to right, by their text.
std::vector<QPushButton*> ButtonsOf(QWidget* window)
{
    std::vector<QPushButton*> buttons;
    for (QPushButton* button : window->findChildren<QPushButton*>())
        buttons.push_back(button);
    // findChildren follows the widget tree, not the layout. Mapping each button's origin to the
    // window makes positions comparable even when the buttons have different parents.
    std::ranges::sort(buttons, [](const QPushButton* a, const QPushButton* b) {
        return a->mapTo(a->window(), QPoint()).x() < b->mapTo(b->window(), QPoint()).x();
    });
    return buttons;
}

// Compares without the mnemonic's ampersand, so "&OK" is found as "OK"; text() returns a copy, so
// the button keeps its label. Gives null when no button matches.
QPushButton* ButtonLabelled(QWidget* window, const std::wstring& label)
{
    for (QPushButton* button : ButtonsOf(window)) {
        if (button->text().remove('&').toStdWString() == label)
            return button;
    }
    return nullptr;
}

// Qt fires a window's shortcuts only while that window is active, so tests that press keys wait
// here first. It asks up to five times, waiting at most a second each, and the answer comes from
// the window's state rather than from the single waits.
bool WaitActive(QWidget* window)
{
    for (int attempt = 0; attempt < 5 && !window->isActiveWindow(); ++attempt) {
        window->activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(window, 1000));
    }
    return window->isActiveWindow();
}

// Stays -1 when no message box was presented, which no real depth can be mistaken for.
int32_t g_depthSeen = -1;

// Takes the place of the real message box: it opens no window and answers at once, so nothing has
// to close it from inside the dialog's run.
CMessageBox::Button RecordDepth(const std::wstring&, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&)
{
    g_depthSeen = g_modalDepth;
    return CMessageBox::OK;
}

class QtDialogTest : public ToolkitTest {
protected:
    // Both globals outlive a test, so each test starts by clearing what the one before it left.
    void SetUp() override
    {
        ToolkitTest::SetUp();
        g_log.clear();
        g_depthSeen = -1;
    }

    // Inside the dialog's run, once the paints of its showing are over: the ticks of the
    // started ticker and the paints of one invalidation of the dialog's panel in 200 ms.
    static void CountInside(CLoggingDialog& dialog, CTimer& ticker, const int& ticks, int& ticksInside,
                            int& paintsInside)
    {
        QWidget* panel = GetPanelWidget(dialog.m_panel);
        SettlePaints(panel);
        const int ticksBefore = ticks;
        ticker.Start();
        // Counting starts before the invalidation, so the paint it causes cannot be missed.
        const CPaintCounter paints(panel);
        dialog.m_panel.Invalidate();
        // At an interval of 10 ms, 200 ms leave room for about 20 ticks. The tests ask for more
        // than 3, so a slow machine still passes.
        Settle(200);
        ticksInside = ticks - ticksBefore;
        paintsInside = paints.m_paints;
    }
};

}

TEST_F(QtDialogTest, DefaultButtonAcceptsInsideDepthOneAndTheDialogGoes)
{
    // Not deleted here: the run deletes the dialog, as the log's last entry shows. What a test
    // wants to know of it must be copied out before DoModal returns.
    auto* dialog = new CLoggingDialog;
    int32_t depthInside = -1;
    // Set up before DoModal, which does not return until something inside the run ends it. The
    // locals captured by reference are still alive then, as DoModal is called from this same
    // scope.
    WhenModalShows([&](QWidget* window) {
        depthInside = g_modalDepth;
        QPushButton* ok = ButtonLabelled(window, GetString(UiText::AlertOK));
        ASSERT_TRUE(ok);
        ok->click();
    });
    EXPECT_TRUE(dialog->DoModal());
    EXPECT_EQ(depthInside, 1);
    EXPECT_EQ(g_modalDepth, 0);
    EXPECT_EQ(g_log, (std::vector<std::string> { "init", "shown", "accepted", "deleted" }));
}

TEST_F(QtDialogTest, EscapeCancelsAndSkipsOnAccepted)
{
    auto* dialog = new CLoggingDialog;
    bool active = false;
    WhenModalShows([&](QWidget* window) {
        active = WaitActive(window);
        QTest::keyClick(window, Qt::Key_Escape);
    });
    EXPECT_FALSE(dialog->DoModal());
    // Checked apart from the answer, so that a window that never became active is told from an
    // Escape that did not work.
    EXPECT_TRUE(active);
    EXPECT_EQ(g_log, (std::vector<std::string> { "init", "shown", "deleted" }));
}

// A dialog kept after its run (the course keeps its creation templates) runs again from the
// start, and the second answer is its own.
TEST_F(QtDialogTest, AKeptDialogRunsAgain)
{
    CLoggingDialog dialog;
    // Must come before the first run, which would otherwise delete an object that stands on the
    // stack.
    dialog.SetSelfDeleting(false);
    WhenModalShows([&](QWidget* window) { ButtonLabelled(window, GetString(UiText::AlertOK))->click(); });
    EXPECT_TRUE(dialog.DoModal());
    WhenModalShows([&](QWidget* window) { ButtonLabelled(window, GetString(UiText::AlertCancel))->click(); });
    EXPECT_FALSE(dialog.DoModal());
    // There is no "deleted", since the dialog still lives, and only one "accepted", since the
    // second run was cancelled.
    EXPECT_EQ(g_log, (std::vector<std::string> { "init", "shown", "accepted", "init after create", "shown" }));
}

// Escape belongs to the dialog whichever control has the keyboard; the text takes nothing of it.
TEST_F(QtDialogTest, EscapeCancelsWhileAPanelHasTheKeyboard)
{
    // Each name chooses the panel below and also labels the failure messages.
    const std::vector<std::string> focused { "text editor", "list box" };
    for (const std::string& which : focused) {
        auto* dialog = new CEditorDialog;
        bool active = false;
        bool ended = false;
        std::wstring text;
        WhenModalShows([&](QWidget* window) {
            active = WaitActive(window);
            CPanel& panel = which == "text editor" ? static_cast<CPanel&>(dialog->m_panel) : dialog->m_list.GetPopup();
            panel.SetFocus();
            // The key goes to the focused panel's widget, not to the window, so the control has
            // its chance to take it before the dialog does.
            QTest::keyClick(GetPanelWidget(panel), Qt::Key_Escape);
            // Read inside the run, because the dialog is gone once DoModal returns.
            ended = dialog->IsEnded();
            text = dialog->Text();
            // A dialog that kept Escape from its shortcut ends here.
            if (!ended)
                ButtonLabelled(window, GetString(UiText::AlertCancel))->click();
        });
        EXPECT_FALSE(dialog->DoModal()) << which;
        EXPECT_TRUE(active) << which;
        EXPECT_TRUE(ended) << which;
        EXPECT_EQ(text, L"\n") << which;
    }
}

// Tab and Backtab are typed into the text editor beside the buttons; the list box, which takes
// no Tab, leaves them to move the keyboard on.
TEST_F(QtDialogTest, TabIsTypedIntoTheTextEditorAndMovesOnFromTheListBox)
{
    auto* dialog = new CEditorDialog;
    std::wstring text;
    // Both flags start with the opposite of the expected value, so a callback that never ran fails
    // the test.
    bool editorKeptTheKeyboard = false;
    bool listKeptTheKeyboard = true;
    WhenModalShows([&](QWidget* window) {
        dialog->m_panel.SetFocus();
        QWidget* editor = GetPanelWidget(dialog->m_panel);
        QTest::keyClick(editor, Qt::Key_Tab);
        QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
        text = dialog->Text();
        // The window's own focus widget is asked, not the application's, so the check holds even
        // if the window is not active.
        editorKeptTheKeyboard = window->focusWidget() == editor;

        CPanel& list = dialog->m_list.GetPopup();
        list.SetFocus();
        QTest::keyClick(GetPanelWidget(list), Qt::Key_Tab);
        listKeptTheKeyboard = window->focusWidget() == GetPanelWidget(list);
        ButtonLabelled(window, GetString(UiText::AlertOK))->click();
    });
    EXPECT_TRUE(dialog->DoModal());
    // Tab and Backtab each leave one tab character, before the newline the text ends in anyway.
    EXPECT_EQ(text, L"\t\t\n");
    EXPECT_TRUE(editorKeptTheKeyboard);
    EXPECT_FALSE(listKeptTheKeyboard);
}

TEST_F(QtDialogTest, CloseBoxCancels)
{
    auto* dialog = new CLoggingDialog;
    // Closing the window stands for a click on its close box; the run ends as with Cancel, without
    // "accepted".
    WhenModalShows([](QWidget* window) { window->close(); });
    EXPECT_FALSE(dialog->DoModal());
    EXPECT_EQ(g_log, (std::vector<std::string> { "init", "shown", "deleted" }));
}

TEST_F(QtDialogTest, MessageBoxInsideADialogRunsAtDepthTwo)
{
    CMessageBox::SetPresenter(RecordDepth);
    auto* dialog = new CLoggingDialog;
    WhenModalShows([](QWidget* window) {
        // The dialog's run has depth 1 and Show adds the second level itself, as the presenter
        // runs no loop of its own.
        CMessageBox::Show(L"The pole count must be even.", 2, {});
        ButtonLabelled(window, GetString(UiText::AlertCancel))->click();
    });
    dialog->DoModal();
    EXPECT_EQ(g_depthSeen, 2);
    EXPECT_EQ(g_modalDepth, 0);
}

TEST_F(QtDialogTest, TimersAndPanelPaintsGoOnInsideTheModalLoop)
{
    CTimer ticker;
    int ticks = 0;
    // The timer's event is bound to an object and one of its methods, so the count is kept through
    // a small struct that points at the local.
    struct CCounter {
        int* ticks;
        void OnTick(CTimer*) { ++*ticks; }
    } counter { &ticks };
    ticker.m_interval = 10;
    ticker.m_repeating = true;
    ticker.m_handler = MakeMemberEvent<CTimer*>(&counter, &CCounter::OnTick);

    auto* dialog = new CLoggingDialog;
    int ticksInside = 0;
    int paintsInside = 0;
    WhenModalShows([&](QWidget* window) {
        CountInside(*dialog, ticker, ticks, ticksInside, paintsInside);
        ButtonLabelled(window, GetString(UiText::AlertOK))->click();
    });
    dialog->DoModal();
    // The ticker repeats and would go on calling into counter, so it is stopped as soon as the run
    // is over.
    ticker.Stop();
    EXPECT_GT(ticksInside, 3);
    EXPECT_GE(paintsInside, 1);
}

// The dialog runs inside the handler of a framework timer, as a dialog that a command's timer
// opens does.
TEST_F(QtDialogTest, TimersAndPanelPaintsGoOnInADialogOpenedFromATimer)
{
    CTimer ticker;
    int ticks = 0;
    struct CCounter {
        int* ticks;
        void OnTick(CTimer*) { ++*ticks; }
    } counter { &ticks };
    ticker.m_interval = 10;
    ticker.m_repeating = true;
    ticker.m_handler = MakeMemberEvent<CTimer*>(&counter, &CCounter::OnTick);

    int ticksInside = 0;
    int paintsInside = 0;
    bool ran = false;
    // Gives the timer's event a method to call, while the work itself can be a lambda that reaches
    // the test's locals.
    struct COpener {
        std::function<void()> open;
        void OnTimer(CTimer*) { open(); }
    } opener { [&] {
        auto* dialog = new CLoggingDialog;
        WhenModalShows([&, dialog](QWidget* window) {
            CountInside(*dialog, ticker, ticks, ticksInside, paintsInside);
            ButtonLabelled(window, GetString(UiText::AlertOK))->click();
        });
        // Becomes true only when the whole run has ended with OK, so it also ends the waiting loop
        // below.
        ran = dialog->DoModal();
    } };
    CTimer openTimer;
    openTimer.m_handler = MakeMemberEvent<CTimer*>(&opener, &COpener::OnTimer);
    openTimer.Start();
    // The Settle in which openTimer fires contains the dialog's whole run, as DoModal is called
    // from the handler. The turns before it only wait for the timer, 100 at most.
    for (int attempt = 0; attempt < 100 && !ran; ++attempt)
        Settle();
    ticker.Stop();
    EXPECT_TRUE(ran);
    EXPECT_GT(ticksInside, 3);
    EXPECT_GE(paintsInside, 1);
}

TEST_F(QtDialogTest, ButtonsStandCancelHelpOkFromLeftToRight)
{
    // The setting belongs to a shared object, so it is put back after the run, before any check.
    // The Help button is expected here with the setting on and a help key given.
    const bool savedHelp = CWebAccess::GetObject().m_help;
    CWebAccess::GetObject().m_help = true;
    auto* dialog = new CLoggingDialog(L"Jumps");
    std::vector<std::wstring> labels;
    int okRight = 0;
    int windowWidth = 0;
    WhenModalShows([&](QWidget* window) {
        for (QPushButton* button : ButtonsOf(window))
            labels.push_back(button->text().remove('&').toStdWString());
        QPushButton* ok = ButtonLabelled(window, GetString(UiText::AlertOK));
        // The button's right edge in window coordinates: in a window 400 wide, an edge at 380
        // gives the margin of 20 checked below.
        okRight = ok->mapTo(window, QPoint(ok->width(), 0)).x();
        windowWidth = window->width();
        ok->click();
    });
    dialog->DoModal();
    CWebAccess::GetObject().m_help = savedHelp;
    EXPECT_EQ(labels, (std::vector<std::wstring> { GetString(UiText::AlertCancel), GetString(UiText::AlertHelp), GetString(UiText::AlertOK) }));
    EXPECT_EQ(windowWidth - okRight, 20);
}

TEST_F(QtDialogTest, ReturnPressesTheDefaultButton)
{
    auto* dialog = new CLoggingDialog;
    WhenModalShows([](QWidget* window) {
        ASSERT_TRUE(WaitActive(window));
        // Sent to the window rather than to OK, so the dialog itself has to find its default
        // button.
        QTest::keyClick(window, Qt::Key_Return);
    });
    EXPECT_TRUE(dialog->DoModal());
    EXPECT_EQ(g_log, (std::vector<std::string> { "init", "shown", "accepted", "deleted" }));
}

TEST_F(QtDialogTest, ModelessDialogClosedByItsOwnButtonGoesAfterTheClick)
{
    auto* dialog = new CLoggingDialog;
    dialog->ShowModeless(false);
    // There is no modal run to hook into, so the window is reached through the dialog's panel.
    QWidget* window = GetPanelWidget(dialog->m_panel)->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ButtonLabelled(window, GetString(UiText::AlertOK))->click();
    // The click has returned into Qt without the dialog going under it.
    EXPECT_EQ(g_log, (std::vector<std::string> { "shown" }));
    // The deletion waits for the event loop, which gets its turn here.
    Settle();
    // The modeless way logs neither "init" nor "accepted", even though OK was pressed.
    EXPECT_EQ(g_log, (std::vector<std::string> { "shown", "deleted" }));
    EXPECT_EQ(g_modalDepth, 0);
}
