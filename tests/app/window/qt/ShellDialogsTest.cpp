// The shell's dialogs under the display: the one-time hint, the about box in its two forms and
// the version check dialog.

#include "ShellTestSupport.h"

#include "ModalTestSupport.h"

#include "Preferences.h"
#include "StringTable.h"
#include "measure/AppTexts.h"
#include "shapes/ShellServices.h"
#include "window/AboutDlg.h"
#include "window/HintDlg.h"
#include "window/VersionCheckDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The hints presented, in order, each as its text id and help topic. It outlives a single test, so
// SetUp empties it.
std::vector<std::pair<CStringTable::Id, std::wstring>> g_presented;

// A hint presenter that opens no window: it writes the hint down and puts its id in the shown set,
// so a test can count presentations without answering a dialog.
void RecordHint(CStringTable::Id id, const std::wstring& topic)
{
    g_presented.emplace_back(id, topic);
    GetShownHints().insert(id);
}

// Hidden buttons are included. The ampersands that mark Qt's shortcut letters are dropped from a
// copy of the text.
std::vector<QString> ButtonTexts(QWidget* window)
{
    std::vector<QString> texts;
    for (QPushButton* button : window->findChildren<QPushButton*>())
        texts.push_back(button->text().remove('&'));
    return texts;
}

// Null when no button matches. Ampersands are dropped on the button's side only, so the table's
// text must hold none. The tests click the result directly, so the dialog must have the button.
QPushButton* Button(QWidget* window, CStringTable::Id label)
{
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text().remove('&').toStdWString() == GetString(label))
            return button;
    }
    return nullptr;
}

// Needs the whole text to match. A label in a closed window is not visible, so the tests ask while
// the dialog is up and keep the answer.
bool HasLabel(QWidget* window, const std::wstring& text)
{
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().remove('&').toStdWString() == text && label->isVisible())
            return true;
    }
    return false;
}

// The title as the user reads it, without the edited mark's placeholder.
std::wstring TitleOf(QWidget* window)
{
    return window->windowTitle().remove(QStringLiteral("[*]")).toStdWString();
}

// The visible top-level window with that title; null when none is.
QWidget* WindowTitled(CStringTable::Id title)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && TitleOf(widget) == GetString(title))
            return widget;
    }
    return nullptr;
}

class ShellDialogsTest : public ShellTest {
protected:
    void SetUp() override
    {
        // The base comes first; then the counts and the shown set, which outlast a test, are
        // emptied so that each test starts counting at zero.
        ShellTest::SetUp();
        g_presented.clear();
        GetHintCounts().clear();
        GetShownHints().clear();
        SetHintPresenter(RecordHint);
    }
    void TearDown() override
    {
        SetHintPresenter(nullptr);
        ShellTest::TearDown();
    }
};

TEST_F(ShellDialogsTest, AHintShowsOnItsFourthTriggerOnly)
{
    for (int call = 1; call <= 5; ++call) {
        ShowHint(UiText::TipPlaceSeveralShapes, L"CreateShapes", 4);
        // With a threshold of 4, calls 1 to 3 present nothing, call 4 presents the hint and call 5
        // must not add a second.
        EXPECT_EQ(g_presented.size(), call >= 4 ? 1u : 0u) << "call " << call;
    }
    EXPECT_EQ(g_presented.front(), std::make_pair(CStringTable::Id { UiText::TipPlaceSeveralShapes }, std::wstring(L"CreateShapes")));
}

TEST_F(ShellDialogsTest, AResetCountNeedsFreshTriggers)
{
    ShowHint(UiText::TipPlaceSeveralShapes, L"CreateShapes", 4);
    ShowHint(UiText::TipPlaceSeveralShapes, L"CreateShapes", 4);
    ShowHint(UiText::TipPlaceSeveralShapes, L"CreateShapes", 4);
    // Three triggers stand one short of the threshold. Setting the count to 0 makes the next
    // trigger the first of four, not the fourth, so nothing shows.
    GetHintCounts()[UiText::TipPlaceSeveralShapes] = 0;
    ShowHint(UiText::TipPlaceSeveralShapes, L"CreateShapes", 4);
    EXPECT_TRUE(g_presented.empty());
}

TEST_F(ShellDialogsTest, ASuppressedHintNeverShows)
{
    SetPrefInt(GetHintSuppressionKey(UiText::TipPlaceSeveralShapes), 1);
    for (int call = 1; call <= 6; ++call)
        ShowHint(UiText::TipPlaceSeveralShapes, L"CreateShapes", 4);
    EXPECT_TRUE(g_presented.empty());
    // Pins the key's exact text: a choice already stored under it would not be found under
    // another.
    EXPECT_EQ(GetHintSuppressionKey(UiText::TipPlaceSeveralShapes), L"NeverShow2746");
}

TEST_F(ShellDialogsTest, NothingCountsWhileAPanelHoldsTheMouse)
{
    CCourseWindow* window = OpenUntitled();
    ASSERT_TRUE(WaitExposed(window->GetView()));
    // Pressed without a release, so a panel holds the mouse during the next call. The threshold of
    // 1 would otherwise show the hint at once.
    window->GetView().NativeMouseDown({ { 100, 100 }, {} });
    ASSERT_TRUE(CPanel::GetPressedPanel());
    ShowHint(UiText::TipCourseWasCopied, L"Clipboard", 1);
    EXPECT_EQ(GetHintCounts()[UiText::TipCourseWasCopied], 0);
    window->GetView().NativeMouseUp({ { 100, 100 }, {} });
    ShowHint(UiText::TipCourseWasCopied, L"Clipboard", 1);
    EXPECT_EQ(g_presented.size(), 1u);
}

TEST_F(ShellDialogsTest, TickingTheBoxStoresTheSuppression)
{
    // The real dialog replaces the recorder, so g_presented stays empty here and the answer must
    // be planned before ShowHint opens the dialog.
    SetHintPresenter(CHintDlg::Present);
    SetWebFlags({ .help = true });
    std::vector<QString> buttons;
    WhenModalShows([&](QWidget* window) {
        buttons = ButtonTexts(window);
        QCheckBox* box = window->findChild<QCheckBox*>();
        ASSERT_TRUE(box);
        box->click();
        Button(window, UiText::AlertOK)->click();
    });
    ShowHint(UiText::TipPlaceSeveralShapes, L"CreateShapes", 1);
    EXPECT_EQ(GetPrefInt(L"NeverShow2746", 0), 1);
    // Help is available and the hint has a topic, so a third button joins the two that a hint
    // without a topic has.
    EXPECT_EQ(buttons.size(), 3u);
    // Shown once this run.
    ShowHint(UiText::TipPlaceSeveralShapes, L"CreateShapes", 1);
    EXPECT_EQ(GetHintCounts()[UiText::TipPlaceSeveralShapes], 2);
}

TEST_F(ShellDialogsTest, CancelLeavesThePreferenceAndAHintWithoutTopicHasNoHelp)
{
    SetHintPresenter(CHintDlg::Present);
    SetWebFlags({ .help = true });
    std::vector<QString> buttons;
    WhenModalShows([&](QWidget* window) {
        buttons = ButtonTexts(window);
        window->findChild<QCheckBox*>()->click();
        Button(window, UiText::AlertCancel)->click();
    });
    ShowHint(UiText::TipShapesWhoseCenter, L"", 1);
    // The box was ticked, but Cancel closed the dialog, so the default of 0 comes back.
    EXPECT_EQ(GetPrefInt(L"NeverShow2748", 0), 0);
    EXPECT_EQ(buttons.size(), 2u);
    EXPECT_TRUE(GetShownHints().contains(UiText::TipShapesWhoseCenter));
}

TEST_F(ShellDialogsTest, TheOrdinaryAboutBoxHasOnlyOK)
{
    std::vector<QString> buttons;
    // Starts as true so that the last check fails if the look at the dialog never runs.
    bool englishOnlyShown = true;
    WhenModalShows([&](QWidget* window) {
        Settle(100);
        buttons = ButtonTexts(window);
        englishOnlyShown = HasLabel(window, GetString(UiText::AboutSomeHelpPages));
        EXPECT_TRUE(HasLabel(window, GetString(UiText::AboutVersion, L"4.34")));
        EXPECT_TRUE(window->grab().toImage().save(QStringLiteral(TREVALLE_TEST_OUTPUT "/about-box.png")));
        Button(window, UiText::AlertOK)->click();
    });
    RunAboutBox();
    EXPECT_EQ(buttons, (std::vector<QString> { QString::fromStdWString(GetString(UiText::AlertOK)) }));
    // The interface is in English: no line about English-only help.
    EXPECT_FALSE(englishOnlyShown);
}

TEST_F(ShellDialogsTest, TheStartupAboutBoxHasNoButtonsAndClosesItself)
{
    ShowStartupAbout();
    Settle(300);
    QWidget* about = WindowTitled(UiText::AboutAboutTrevalle);
    ASSERT_TRUE(about);
    EXPECT_TRUE(ButtonTexts(about).empty());
    EXPECT_TRUE(about->grab().toImage().save(QStringLiteral(TREVALLE_TEST_OUTPUT "/about-box-startup.png")));
    // The start-up box runs no modal loop, so ShowStartupAbout returned while the box was still
    // up.
    EXPECT_EQ(g_modalDepth, 0);
    // With the 300 ms already waited, this reaches beyond the closing time. The box may be deleted
    // afterwards, so it is looked up again by title.
    Settle(CAboutDlg::kStartupCloseMs);
    FlushDeletions();
    EXPECT_FALSE(WindowTitled(UiText::AboutAboutTrevalle));
}

TEST_F(ShellDialogsTest, ReadingTheNewsStoresItsKey)
{
    SetWebFlags({ .help = true, .web = true });
    SetPrefString(kLastNewsPreference, std::string("e17"));
    SetPrefString(kNewsPreference, std::wstring(L"https://news.example.org"));
    // The reply's last part is the news key, here e18 against the e17 last read; the news line
    // below shows both.
    ASSERT_TRUE(OnVersionReply(L"4.34.0-R_4.34.0-B_0.0.0-B_e18"));
    auto* dialog = new CVersionCheckDlg;
    EXPECT_EQ(dialog->GetTexts().newsLine, L"e18 (" + GetString(UiText::VersionLastRead) + L" e17)");
    dialog->GetActions().SetSelection(CVersionCheckDlg::ReadNews);
    bool newsShown = false;
    WhenModalShows([&](QWidget* window) {
        newsShown = HasLabel(window, L"e18 (" + GetString(UiText::VersionLastRead) + L" e17)");
        EXPECT_TRUE(window->grab().toImage().save(QStringLiteral(TREVALLE_TEST_OUTPUT "/version-check.png")));
        Button(window, UiText::AlertOK)->click();
    });
    EXPECT_TRUE(dialog->DoModal());
    EXPECT_TRUE(newsShown);
    EXPECT_EQ(GetPrefString(kLastNewsPreference, std::string()), "e18");
    EXPECT_EQ(m_opener.m_urls, (std::vector<std::string> { "https://news.example.org" }));
    EXPECT_FALSE(IsVersionNoticeDue(4, 34, false));
}

TEST_F(ShellDialogsTest, TheThirdActionSwitchesTheNoticesOffAndOn)
{
    ASSERT_TRUE(OnVersionReply(L"4.35.0-R_4.35.0-B_0.0.0-B_e17"));
    // The first pass starts with the notices on, is offered to turn them off and leaves them off;
    // the second finds that state, is offered the opposite and turns them on again.
    for (const bool expected : { false, true }) {
        auto* dialog = new CVersionCheckDlg;
        EXPECT_EQ(dialog->GetTexts().actions.back(), GetString(expected ? UiText::VersionTurnAutomaticUpdate : UiText::VersionTurnOffAutomatic));
        dialog->GetActions().SetSelection(CVersionCheckDlg::SwitchNotices);
        WhenModalShows([](QWidget* window) { Button(window, UiText::AlertOK)->click(); });
        dialog->DoModal();
        EXPECT_EQ(IsVersionCheckEnabled(), expected);
    }
}

TEST_F(ShellDialogsTest, CheckForUpdatesOpensTheDialogWhenANewerVersionIsKnown)
{
    SetWebFlags({ .help = true, .web = true });
    SetPrefString(kWebSitePreference, std::wstring(L"https://www.example.org"));
    // The reply holds a newer 4.35.0, while its news key e17 is stored below as already read, so
    // the version alone is the reason for the dialog.
    ASSERT_TRUE(OnVersionReply(L"4.34.0-R_4.35.0-B_0.0.0-B_e17"));
    SetPrefString(kLastNewsPreference, std::string("e17"));
    bool shown = false;
    WhenModalShows([&](QWidget* window) {
        shown = TitleOf(window) == GetString(UiText::VersionCheckUpdates);
        Button(window, UiText::AlertCancel)->click();
    });
    OnCheckForUpdates(UiText::WebMenuCheckUpdates);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(m_opener.m_urls.empty());
}

}
