// The command table as the user meets it: the menus, the toolbar and the context menu of a
// course window, what the web access and the settings make of them, and the window-less
// menu bar.

#include "ShellTestSupport.h"

#include "ExpectedCheck.h"

#include "Command.h"
#include "Menu.h"
#include "Preferences.h"
#include "QtMenu.h"
#include "RecentFiles.h"
#include "Toolbar.h"
#include "measure/AppTexts.h"
#include "window/AppStartup.h"
#include "window/CommandTable.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

namespace {

// Opens course windows under chosen web flags and preferences and compares their menus and
// toolbars, as text, with layouts spelled from the same command ids. Dump turns a built menu or
// toolbar into a line of ids, and small helpers compose the expected line in the same notation, so
// both sides must keep to the same spacing and separators. Flags and preferences are set before a
// window opens, because its toolbar is settled when it is built. Whether an item is visible or
// enabled, and the text of a list item, is read after UpdateEnabled. Further tests look at the
// native Qt actions and at a menu bar without a window.
constexpr CommandId kFile = UiText::FileMenuFile;
constexpr CommandId kEdit = UiText::EditMenuEdit;
constexpr CommandId kView = UiText::ViewMenuView;
constexpr CommandId kWeb = UiText::WebMenuWeb;
constexpr CommandId kWindow = UiText::WindowMenuWindow;
constexpr CommandId kHelp = UiText::HelpMenuHelp;

// A menu as "id:shortcut" words, "|" for a separator and a submenu's items in brackets; with
// `visibleOnly` the hidden items are left out.
std::string Dump(const CMenu& menu, bool visibleOnly = false)
{
    // Submenus are written by recursion, so a nested menu reads like "12[13 14:Ctrl+X | 15]". A
    // null node is a separator, which is why it is tested before the casts.
    std::string text;
    auto add = [&text](const std::string& word) { text += (text.empty() ? "" : " ") + word; };
    for (const auto& node : menu.GetItems()) {
        if (!node) {
            add("|");
        } else if (const auto* submenu = dynamic_cast<const CMenu*>(node.get())) {
            add(std::to_string(submenu->GetId()) + "[" + Dump(*submenu, visibleOnly) + "]");
        } else {
            // The cast to a reference throws std::bad_cast if a node is neither a submenu nor an
            // item, so a new kind of node fails the test instead of vanishing from the text.
            const auto& item = dynamic_cast<const CMenuItem&>(*node);
            // Only items are filtered. Separators and the brackets of a submenu stay in the text
            // even when the items around or inside them are hidden.
            if (visibleOnly && !item.IsVisible())
                continue;
            const std::wstring shortcut = ShortcutText(item);
            // The wide shortcut text is narrowed character by character, which holds as long as
            // the names are plain ASCII such as "Ctrl+Shift+Z".
            add(std::to_string(item.GetId()) + (shortcut.empty() ? "" : ":" + std::string(shortcut.begin(), shortcut.end())));
        }
    }
    return text;
}

// The toolbar as the user sees it: a run of separators is one gap, none at the ends.
std::string Dump(const CToolbar& toolbar)
{
    std::string text;
    bool gap = false;
    for (const auto& item : toolbar.GetItems()) {
        if (!item) {
            // A separator is only remembered here and is written when the next item comes. One
            // before the first item is dropped because the text is still empty, and one after the
            // last is never written. Separator, 1, separator, separator, 2, separator gives "1 |
            // 2".
            gap = !text.empty();
            continue;
        }
        if (!text.empty())
            text += gap ? " | " : " ";
        gap = false;
        text += std::to_string(item->GetId());
    }
    return text;
}

// Looks only at the bar's own entries, not inside the submenus, and returns null when the menu is
// not there. One test relies on that null to show that the Web menu is missing; the callers that
// dump the result need the menu to exist.
const CMenu* Submenu(const CMenu& bar, CommandId id)
{
    for (const auto& node : bar.GetItems()) {
        // Casting a null pointer gives null, so separators drop out here without a test of their
        // own.
        if (const auto* menu = dynamic_cast<const CMenu*>(node.get()); menu && menu->GetId() == id)
            return menu;
    }
    return nullptr;
}

// The search goes down into submenus, so a whole bar can be passed as well as a single menu. The
// result is null if nothing has the id, and also if the id belongs to a submenu, since that is no
// CMenuItem.
CMenuItem* Item(CMenu& menu, CommandId id)
{
    return dynamic_cast<CMenuItem*>(menu.FindCommand(id));
}

// Finds the native Qt action behind a command. The actions are matched by label, marks included,
// so the first one with that label is returned. The id must exist in the named menu, because its
// label is read without a check; a missing menu or one without a native counterpart gives null.
QAction* ActionOf(CMenu& bar, CommandId menuId, CommandId id)
{
    auto* menu = dynamic_cast<CMenu*>(bar.FindCommand(menuId));
    QMenu* native = menu ? GetQMenu(*menu) : nullptr;
    if (!native)
        return nullptr;
    const QString label = QString::fromStdWString(Item(*menu, id)->GetLabel().GetMarkedText());
    for (QAction* action : native->actions()) {
        if (action->text() == label)
            return action;
    }
    return nullptr;
}

// A layout as Dump writes it, spelled with the texts' names: an item, an item with its
// shortcut, a separator and a submenu.
std::string Layout(std::initializer_list<std::string> words)
{
    // Joins the words with single spaces just as Dump does. The two must change together, or every
    // comparison fails.
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

std::string Id(CommandId id)
{
    return std::to_string(id);
}

// The shortcut is spelled as ShortcutText gives it, so the Delete key is "Del" and not "Delete".
std::string Key(CommandId id, const char* shortcut)
{
    return Id(id) + ":" + shortcut;
}

std::string Sub(CommandId id, const std::string& items)
{
    return Id(id) + "[" + items + "]";
}

// Must stay above the layouts below. Namespace-scope strings that are built at run time are
// initialised in the order of their definition within a file, and the layouts copy this one.
const std::string kGap = "|";

// The items with consecutive ids from `first` to `last`.
std::string Run(CommandId first, CommandId last)
{
    // Both ends are included, so 5 to 7 gives "5 6 7". It fits only ids that are numbered without
    // a gap, as the sixteen recent courses are.
    std::string text;
    for (CommandId id = first; id <= last; ++id)
        text += (text.empty() ? "" : " ") + Id(id);
    return text;
}

// The tables of the File, Edit, View, Window and Help menus: Quit at the end of File, About at
// the end of Help, Redo on Ctrl+Shift+Z, Delete on its key, Help on F1.
const std::string kFileMenu = Layout({ Key(UiText::FileMenuNew, "Ctrl+N"), Id(UiText::FileMenuNewTemplate),
                                       Id(UiText::FileMenuSetUpCopy), kGap, Key(UiText::FileMenuOpen, "Ctrl+O"),
                                       Sub(UiText::FileMenuOpenRecent,
                                           Run(UiText::FileMenuRecentCourse1, UiText::FileMenuRecentCourse16)),
                                       kGap, Key(UiText::FileMenuClose, "Ctrl+W"), kGap, Key(UiText::FileMenuSave, "Ctrl+S"),
                                       Key(UiText::FileMenuSave2, "Ctrl+Shift+S"), Id(UiText::FileMenuSaveAll), kGap,
                                       Id(UiText::FileMenuSaveTemplate), kGap, Key(UiText::FileMenuPrint, "Ctrl+P"),
                                       Key(UiText::FileMenuQuit, "Ctrl+Q") });
const std::string kEditMenu = Layout({ Key(UiText::EditMenuUndo, "Ctrl+Z"), Key(UiText::EditMenuRedo, "Ctrl+Shift+Z"),
                                       kGap, Key(UiText::EditMenuCut, "Ctrl+X"), Key(UiText::EditMenuCopy, "Ctrl+C"),
                                       Id(UiText::EditMenuCopyPicture), Id(UiText::EditMenuCopySummary),
                                       Id(UiText::EditMenuCopyPreviousFormat), Key(UiText::EditMenuPaste, "Ctrl+V"),
                                       Key(UiText::EditMenuDelete, "Del"), kGap,
                                       Key(UiText::EditMenuSelectAll, "Ctrl+A"), Id(UiText::EditMenuSelectKind), kGap,
                                       Id(UiText::EditMenuProperties), Key(UiText::EditMenuColors, "Ctrl+L"), kGap,
                                       Id(UiText::EditMenuCourseSize), Id(UiText::EditMenuCourseMargins),
                                       Id(UiText::EditMenuJumpSettings), kGap, Id(UiText::EditMenuFlipHorizontally),
                                       Id(UiText::EditMenuFlipVertically), Id(UiText::EditMenuReverseCourse), kGap,
                                       Id(UiText::EditMenuPreferences) });
const std::string kViewMenu = Layout({ Id(UiText::ViewMenu3DView), Id(UiText::ViewMenuMap), Id(UiText::ViewMenu3DMap),
                                       kGap, Id(UiText::ViewMenuCamera), kGap, Id(UiText::ViewMenuShowPaths),
                                       Id(UiText::ViewMenuShowObstacleNumbers), Id(UiText::ViewMenuShowHidableText),
                                       Id(UiText::ViewMenuShowObstacleCoordinates), Id(UiText::ViewMenuShowGrass),
                                       Id(UiText::ViewMenuShowApproachSafetyZones), kGap,
                                       Id(UiText::ViewMenuUKCScoreSheet), Id(UiText::ViewMenuCompareCourses), kGap,
                                       Id(UiText::ViewMenuPinPlace), Id(UiText::ViewMenuAutomaticPathFitting), kGap,
                                       Id(UiText::ViewMenuCoordinatesGrid), Id(UiText::ViewMenuMetricUnits), kGap,
                                       Id(UiText::ViewMenuShowToolbar) });
const std::string kWebMenu = Layout({ Id(UiText::WebMenuCheckUpdates), Id(UiText::WebMenuTrevalleHomePage),
                                      Id(UiText::WebMenuTrevalleSocialMedia), Id(UiText::WebMenuTrevalleBlog),
                                      Id(UiText::WebMenuContactUs), kGap, Id(UiText::WebMenuRulesPage1),
                                      Id(UiText::WebMenuRulesPage2), Id(UiText::WebMenuRulesPage3) });
// All nine window items and More Windows are in the table however many windows are open. The
// unused ones are hidden, not left out, so the full dump is the same with one window as with ten.
const std::string kWindowMenu = Layout({ Id(UiText::WindowMenuTile), Id(UiText::WindowMenuCascade), kGap,
                                         Id(UiText::WindowMenuWindow1), Id(UiText::WindowMenuWindow2),
                                         Id(UiText::WindowMenuWindow3), Id(UiText::WindowMenuWindow4),
                                         Id(UiText::WindowMenuWindow5), Id(UiText::WindowMenuWindow6),
                                         Id(UiText::WindowMenuWindow7), Id(UiText::WindowMenuWindow8),
                                         Id(UiText::WindowMenuWindow9), Id(UiText::WindowMenuMoreWindows) });
const std::string kHelpMenu = Layout({ Key(UiText::HelpMenuTrevalleHelp, "F1"), Id(UiText::HelpMenuHelpIndex), kGap,
                                       Id(UiText::HelpMenuAboutTrevalle) });
// Shortcuts are missing here because the toolbar's Dump writes ids alone. This is the toolbar with
// a help program and no update notice due; tests of other states compare against it or against its
// end.
const std::string kToolbar = Layout({ Id(UiText::FileMenuNew), Id(UiText::FileMenuOpen), Id(UiText::FileMenuSave),
                                      Id(UiText::FileMenuSaveAll), kGap, Id(UiText::FileMenuPrint), kGap,
                                      Id(UiText::EditMenuUndo), Id(UiText::EditMenuRedo), kGap,
                                      Id(UiText::EditMenuCut), Id(UiText::EditMenuCopy), Id(UiText::EditMenuPaste),
                                      Id(UiText::EditMenuDelete), kGap, Id(UiText::EditMenuPreferences), kGap,
                                      Id(UiText::ViewMenu3DView), Id(UiText::ViewMenuMap), Id(UiText::ViewMenu3DMap),
                                      kGap, Id(UiText::ViewMenuShowPaths), Id(UiText::ViewMenuShowObstacleNumbers),
                                      Id(UiText::ViewMenuShowHidableText),
                                      Id(UiText::ViewMenuShowObstacleCoordinates),
                                      Id(UiText::ViewMenuShowApproachSafetyZones), kGap, Id(UiText::ViewMenuPinPlace),
                                      Id(UiText::ViewMenuAutomaticPathFitting), kGap,
                                      Id(UiText::HelpMenuTrevalleHelp) });
// The items repeat commands of the Edit and View menus under the same ids, and with the same
// shortcuts where they have one.
const std::string kContextMenu = Layout({ Key(UiText::EditMenuCut, "Ctrl+X"), Key(UiText::EditMenuCopy, "Ctrl+C"),
                                          Id(UiText::EditMenuCopyPicture), Key(UiText::EditMenuPaste, "Ctrl+V"),
                                          Key(UiText::EditMenuDelete, "Del"), kGap, Id(UiText::EditMenuProperties),
                                          Key(UiText::EditMenuColors, "Ctrl+L"), kGap, Id(UiText::EditMenuCourseSize),
                                          Id(UiText::EditMenuCourseMargins), Id(UiText::EditMenuJumpSettings), kGap,
                                          Id(UiText::ViewMenu3DView), Id(UiText::ViewMenuMap),
                                          Id(UiText::ViewMenu3DMap), kGap, Id(UiText::ViewMenuShowPaths),
                                          Id(UiText::ViewMenuShowObstacleNumbers),
                                          Id(UiText::ViewMenuShowHidableText),
                                          Id(UiText::ViewMenuShowObstacleCoordinates), Id(UiText::ViewMenuShowGrass),
                                          Id(UiText::ViewMenuUKCScoreSheet), kGap,
                                          Id(UiText::ViewMenuCoordinatesGrid) });

// Adds nothing to the shell fixture. A test that needs web access, help or a preference sets it in
// its own body, before it opens the window that should show it.
class CommandTableTest : public ShellTest {};

TEST_F(CommandTableTest, MenusToolbarAndContextMenuFollowTheTable)
{
    // With help, web and mail all on, the bar has all its six menus and the full Help menu, which
    // the complete layouts need.
    SetWebFlags({ .help = true, .web = true, .mail = true });
    // The expected layouts are the same for both values: the preference must not add an item or
    // move one.
    for (const int graphicsItem : { 0, 1 }) {
        SCOPED_TRACE(graphicsItem ? "with the graphics-system preference" : "without it");
        SetPrefInt(L"GraphicsSystemMenuItemVisible", graphicsItem);
        CCourseWindow* window = OpenUntitled();
        CMenu& bar = window->GetMenuBar();
        // Stops the test if a menu is missing, before the lines below dereference what Submenu
        // returns.
        ASSERT_EQ(bar.GetItems().size(), 6u);
        EXPECT_EQ(Dump(*Submenu(bar, kFile)), kFileMenu);
        EXPECT_EQ(Dump(*Submenu(bar, kEdit)), kEditMenu);
        EXPECT_EQ(Dump(*Submenu(bar, kView)), kViewMenu);
        EXPECT_EQ(Dump(*Submenu(bar, kWeb)), kWebMenu);
        EXPECT_EQ(Dump(*Submenu(bar, kWindow)), kWindowMenu);
        EXPECT_EQ(Dump(*Submenu(bar, kHelp)), kHelpMenu);
        EXPECT_EQ(Dump(window->GetToolbar()), kToolbar);
        EXPECT_EQ(Dump(window->GetContextMenu()), kContextMenu);
        window->CloseWindow();
        // The first pass's window is really gone before the second one opens. `window` must not be
        // used after this.
        FlushDeletions();
    }
}

TEST_F(CommandTableTest, OfflineThereIsNoWebMenuAndWithoutAHelpProgramNoHelp)
{
    // No flags are set, so the test runs with web, mail and help all off.
    CCourseWindow* window = OpenUntitled();
    CMenu& bar = window->GetMenuBar();
    EXPECT_EQ(Submenu(bar, kWeb), nullptr);
    // The separator above About goes together with the two help items, so the menu holds a single
    // entry.
    EXPECT_EQ(Dump(*Submenu(bar, kHelp)), Id(UiText::HelpMenuAboutTrevalle));
    {
        // Asking the toolbar for a button it does not have reports a failed check under "Toolbar".
        // The block announces that one report and ends before the next lines, which should cause
        // none.
        const CExpectedCheck noButton("Toolbar");
        EXPECT_EQ(window->GetToolbar().FindButton(UiText::HelpMenuTrevalleHelp), nullptr);
    }
    EXPECT_EQ(Dump(window->GetToolbar()).find(Id(UiText::HelpMenuTrevalleHelp)), std::string::npos);
    // F1 reaches no help item.
    for (QAction* action : GetQMenu(*dynamic_cast<CMenu*>(bar.FindCommand(kHelp)))->actions())
        EXPECT_NE(action->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(CommandTableTest, WithOnlyAMailProgramTheWebMenuIsThereAndDisabled)
{
    SetWebFlags({ .help = true, .mail = true });
    // Items whose address is not set are hidden, as the next test shows. With these three set, all
    // the Web items are visible, and the test can see them disabled for want of web access.
    SetPrefString(kWebSitePreference, std::wstring(L"https://www.example.org"));
    SetPrefString(kSocialMediaPreference, std::wstring(L"https://social.example.net"));
    SetPrefString(kBlogPreference, std::wstring(L"https://blog.example.net"));
    CCourseWindow* window = OpenUntitled();
    CMenu& web = *dynamic_cast<CMenu*>(window->GetMenuBar().FindCommand(kWeb));
    web.UpdateEnabled();
    for (const CommandId id : { UiText::WebMenuCheckUpdates, UiText::WebMenuTrevalleHomePage, UiText::WebMenuTrevalleSocialMedia, UiText::WebMenuTrevalleBlog, UiText::WebMenuContactUs, UiText::WebMenuRulesPage1, UiText::WebMenuRulesPage2, UiText::WebMenuRulesPage3 }) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Item(web, id)->IsVisible());
        EXPECT_FALSE(Item(web, id)->IsEnabled());
    }
    // With none of its items enabled, the menu itself is disabled too.
    EXPECT_FALSE(web.IsEnabled());
}

TEST_F(CommandTableTest, WebItemsShowOnlyWithTheirAddresses)
{
    SetWebFlags({ .help = true, .web = true });
    SetPrefString(kBlogPreference, std::wstring(L"https://blog.example.net"));
    CCourseWindow* window = OpenUntitled();
    CMenu& web = *dynamic_cast<CMenu*>(window->GetMenuBar().FindCommand(kWeb));
    web.UpdateEnabled();
    // One address is set, so of the items that depend on one only the blog shows. The three rules
    // pages show without any preference, and the separator stays between the two groups.
    EXPECT_EQ(Dump(web, true), Layout({ Id(UiText::WebMenuTrevalleBlog), kGap, Id(UiText::WebMenuRulesPage1),
                                        Id(UiText::WebMenuRulesPage2), Id(UiText::WebMenuRulesPage3) }));
    EXPECT_TRUE(Item(web, UiText::WebMenuTrevalleBlog)->IsEnabled());
}

TEST_F(CommandTableTest, TheUpdateFlagShowsInWindowsBuiltWhileTheNoticeIsDue)
{
    SetWebFlags({ .help = true, .web = true });
    CCourseWindow* before = OpenUntitled();
    // The reply makes the notice due. It must be accepted for the rest to mean anything, hence
    // ASSERT.
    ASSERT_TRUE(OnVersionReply(L"4.35.0-R_4.35.0-B_0.0.0-B_e17"));
    CCourseWindow* after = OpenUntitled();
    const std::string withFlag = Dump(after->GetToolbar());
    // The flag takes its place before Help, in the same group, with no separator between them.
    // Only the end of the toolbar is compared, as the rest does not change.
    const std::string flagAtTheEnd = Layout({ Id(UiText::ViewMenuAutomaticPathFitting), kGap, Id(UiText::WebMenuCheckUpdates),
                                              Id(UiText::HelpMenuTrevalleHelp) });
    EXPECT_EQ(withFlag.substr(withFlag.size() - flagAtTheEnd.size()), flagAtTheEnd);
    // The window opened before the reply keeps its toolbar as built; the flag is not added
    // afterwards.
    EXPECT_EQ(Dump(before->GetToolbar()), kToolbar);
    // Switching the check off ends the notice, so the next window is built without the flag again.
    SetVersionCheckEnabled(false);
    EXPECT_EQ(Dump(OpenUntitled()->GetToolbar()), kToolbar);
}

TEST_F(CommandTableTest, RecentFilesShowAsManyItemsAsTheListHolds)
{
    // 3 leaves most of the sixteen items unused, and 17 is one more than there are items.
    for (const int count : { 3, 17 }) {
        SCOPED_TRACE(count);
        CRecentFiles& recent = GetRecentFiles();
        // The list belongs to the process, so entries from earlier tests and from the first pass
        // are taken out one by one until it is empty.
        while (recent.GetCount() > 0)
            recent.Remove(recent.GetPath(0));
        // The newest entry comes first in the list, so adding from the highest number down puts
        // ring1 on top and makes each file's number equal to its item's.
        for (int i = count; i > 0; --i)
            recent.Add(L"/courses/ring" + std::to_wstring(i) + L".agl");
        CCourseWindow* window = OpenUntitled();
        CMenu& recentMenu = *dynamic_cast<CMenu*>(window->GetMenuBar().FindCommand(UiText::FileMenuOpenRecent));
        recentMenu.UpdateEnabled();
        const int shown = std::min(count, 16);
        // The difference is the item's place counted from 0. With 3 files, places 0 to 2 are
        // visible and 3 to 15 hidden; with 17, all sixteen are visible and the last file has no
        // item.
        for (CommandId id = UiText::FileMenuRecentCourse1; id <= UiText::FileMenuRecentCourse16; ++id)
            EXPECT_EQ(Item(recentMenu, id)->IsVisible(), id - UiText::FileMenuRecentCourse1 < shown) << id;
        EXPECT_EQ(Item(recentMenu, UiText::FileMenuRecentCourse1)->GetLabelText(), L"/courses/ring1.agl");
        EXPECT_EQ(Item(recentMenu, UiText::FileMenuRecentCourse3)->GetLabelText(), L"/courses/ring3.agl");
        window->CloseWindow();
        FlushDeletions();
    }
}

TEST_F(CommandTableTest, TenWindowsShowNineItemsAndMoreWindows)
{
    for (int i = 0; i < 10; ++i)
        OpenUntitled();
    CCourseWindow* front = CourseWindows().front();
    CMenu& windowMenu = *dynamic_cast<CMenu*>(front->GetMenuBar().FindCommand(kWindow));
    windowMenu.UpdateEnabled();
    // With ten windows nothing is hidden, so the visible items are the whole table.
    EXPECT_EQ(Dump(windowMenu, true), kWindowMenu);
    EXPECT_EQ(Item(windowMenu, UiText::WindowMenuWindow1)->GetLabelText(), GetWindowListLabel(*CourseWindows()[0]));
    // The items follow the window order from the front, so the ninth item is the window at index
    // 8, and the tenth window has no item of its own.
    EXPECT_EQ(Item(windowMenu, UiText::WindowMenuWindow9)->GetLabelText(), GetWindowListLabel(*CourseWindows()[8]));

    CloseCourseWindows();
    OpenUntitled();
    CCourseWindow* second = OpenUntitled();
    CMenu& fewer = *dynamic_cast<CMenu*>(second->GetMenuBar().FindCommand(kWindow));
    fewer.UpdateEnabled();
    // Two windows leave items 3 to 9 and More Windows hidden. More Windows shows only when the
    // nine items do not suffice.
    EXPECT_EQ(Dump(fewer, true), Layout({ Id(UiText::WindowMenuTile), Id(UiText::WindowMenuCascade), kGap,
                                          Id(UiText::WindowMenuWindow1), Id(UiText::WindowMenuWindow2) }));
}

TEST_F(CommandTableTest, ShortcutsReachTheirCommands)
{
    // Without the help program the Help item would not be in the menu, and ActionOf needs it there
    // to read its label.
    SetWebFlags({ .help = true });
    CCourseWindow* window = OpenUntitled();
    CMenu& bar = window->GetMenuBar();
    EXPECT_EQ(ActionOf(bar, kEdit, UiText::EditMenuRedo)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    // The layout text shows only "Del"; the native action must also take Backspace. The lists are
    // compared in order, so Delete has to stay the first, main shortcut.
    EXPECT_EQ(ActionOf(bar, kEdit, UiText::EditMenuDelete)->shortcuts(),
              (QList<QKeySequence> { QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace) }));
    EXPECT_EQ(ActionOf(bar, kHelp, UiText::HelpMenuTrevalleHelp)->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(ActionOf(bar, kFile, UiText::FileMenuQuit)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

// Commands whose work is not built yet stand disabled; the shell's own are enabled.
TEST_F(CommandTableTest, CommandsStandEnabledWhereTheirWorkIsBuilt)
{
    SetWebFlags({ .help = true });
    CCourseWindow* window = OpenUntitled();
    CMenu& bar = window->GetMenuBar();
    bar.UpdateEnabled();
    for (const CommandId id : { UiText::FileMenuNew, UiText::FileMenuSetUpCopy, UiText::FileMenuClose, UiText::FileMenuSave, UiText::FileMenuSave2, UiText::FileMenuSaveAll, UiText::FileMenuSaveTemplate, UiText::FileMenuQuit, UiText::EditMenuCopy, UiText::EditMenuCopySummary, UiText::EditMenuCopyPreviousFormat, UiText::EditMenuCourseSize, UiText::EditMenuCourseMargins, UiText::EditMenuJumpSettings, UiText::EditMenuPreferences,
                                UiText::ViewMenuShowToolbar, UiText::ViewMenuShowPaths, UiText::ViewMenuUKCScoreSheet, UiText::ViewMenuShowObstacleNumbers, UiText::ViewMenuShowHidableText, UiText::ViewMenuShowApproachSafetyZones, UiText::ViewMenuShowObstacleCoordinates, UiText::ViewMenuCoordinatesGrid, UiText::ViewMenuPinPlace, UiText::ViewMenuAutomaticPathFitting, UiText::ViewMenuMetricUnits, UiText::WindowMenuTile, UiText::WindowMenuCascade, UiText::WindowMenuWindow1, UiText::HelpMenuTrevalleHelp,
                                UiText::HelpMenuHelpIndex, UiText::HelpMenuAboutTrevalle })
        EXPECT_TRUE(Item(bar, id)->IsEnabled()) << id;
    // Open needs the platform's panel, which the tests leave out; an empty course has nothing
    // to undo, select or flip, and nothing to compare with; the camera needs the 3D camera
    // shown; the dialogs of the rest are not there yet.
    for (const CommandId id : { UiText::FileMenuNewTemplate, UiText::FileMenuOpen, UiText::EditMenuUndo, UiText::EditMenuRedo, UiText::EditMenuCut, UiText::EditMenuDelete, UiText::EditMenuSelectAll, UiText::EditMenuSelectKind, UiText::EditMenuProperties, UiText::EditMenuColors, UiText::EditMenuFlipHorizontally, UiText::EditMenuReverseCourse, UiText::ViewMenuCamera, UiText::ViewMenuShowGrass,
                                UiText::ViewMenuCompareCourses })
        EXPECT_FALSE(Item(bar, id)->IsEnabled()) << id;
}

TEST_F(CommandTableTest, EveryTableTurnsAutomaticPathFittingOn)
{
    SetPrefInt(L"PrefAutoPathFit", 0);
    OpenUntitled();
    // The default of 0 means that the 1 must have been stored: neither the value set above nor a
    // missing preference would pass.
    EXPECT_EQ(GetPrefInt(L"PrefAutoPathFit", 0), 1);
}

TEST_F(CommandTableTest, TheWindowlessMenuBarDisablesEveryCourseWindowCommand)
{
    SetWebFlags({ .help = true, .web = true });
    CMenu bar(UiText::Trevalle, UiText::Trevalle, nullptr, CMenu::Kind::MenuBar);
    // The table is built with no course window, and only the bar is there to be filled.
    BuildMenus(nullptr, bar, nullptr, nullptr);
    bar.UpdateEnabled();
    // The items are all still there without a window; the commands that need one are disabled, not
    // removed.
    EXPECT_EQ(Dump(*Submenu(bar, kFile)), kFileMenu);
    for (const CommandId id : { UiText::FileMenuNew, UiText::FileMenuClose, UiText::FileMenuRecentCourse1, UiText::EditMenuUndo, UiText::EditMenuDelete, UiText::ViewMenu3DView, UiText::WindowMenuTile, UiText::WindowMenuCascade })
        EXPECT_FALSE(Item(bar, id)->IsEnabled()) << id;
    for (const CommandId id : { UiText::FileMenuQuit, UiText::HelpMenuTrevalleHelp, UiText::HelpMenuHelpIndex, UiText::HelpMenuAboutTrevalle })
        EXPECT_TRUE(Item(bar, id)->IsEnabled()) << id;
    // Run anyway, a course-window command only reports.
    const CExpectedCheck noWindow("CommandTable");
    // DoCommand runs although the item is disabled, so the command itself has to notice that there
    // is no window. It reports under "CommandTable", and no course window may open.
    Item(bar, UiText::FileMenuNew)->DoCommand();
    EXPECT_TRUE(CourseWindows().empty());
}

}
