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

#include <sstream>
#include <string>

namespace {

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
    std::string text;
    auto add = [&text](const std::string& word) { text += (text.empty() ? "" : " ") + word; };
    for (const auto& node : menu.GetItems()) {
        if (!node) {
            add("|");
        } else if (const auto* submenu = dynamic_cast<const CMenu*>(node.get())) {
            add(std::to_string(submenu->GetId()) + "[" + Dump(*submenu, visibleOnly) + "]");
        } else {
            const auto& item = dynamic_cast<const CMenuItem&>(*node);
            if (visibleOnly && !item.IsVisible())
                continue;
            const std::wstring shortcut = ShortcutText(item);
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

const CMenu* Submenu(const CMenu& bar, CommandId id)
{
    for (const auto& node : bar.GetItems()) {
        if (const auto* menu = dynamic_cast<const CMenu*>(node.get()); menu && menu->GetId() == id)
            return menu;
    }
    return nullptr;
}

CMenuItem* Item(CMenu& menu, CommandId id)
{
    return dynamic_cast<CMenuItem*>(menu.FindCommand(id));
}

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

// The tables of the File, Edit, View, Window and Help menus: Quit at the end of File, About at
// the end of Help, Redo on Ctrl+Shift+Z, Delete on its key, Help on F1.
const char* const kFileMenu = "2060:Ctrl+N 2062 2064 | 2066:Ctrl+O "
                              "2068[2085 2086 2087 2088 2089 2090 2091 2092 2093 2094 2095 2096 2097 2098 2099 2100] | "
                              "2070:Ctrl+W | 2073:Ctrl+S 2075:Ctrl+Shift+S 2077 | 2079 | 2081:Ctrl+P 2083:Ctrl+Q";
const char* const kEditMenu = "2104:Ctrl+Z 2107:Ctrl+Shift+Z | 2110:Ctrl+X 2112:Ctrl+C 2114 2116 2118 2120:Ctrl+V "
                              "2122:Del | 2124:Ctrl+A 2126 | 2128 2132:Ctrl+L | 2134 2136 2138 | 2140 2142 2144 | 2146";
const char* const kViewMenu = "2150 2152 2154 | 2156 | 2162 2168 2170 2176 2172 2174 | 2166 2180 | 2182 2184 | "
                              "2178 2186 | 2158";
const char* const kWebMenu = "2192 2194 2196 2198 2200 | 2202 2204 2206";
const char* const kWindowMenu = "2209 2211 | 2219 2220 2221 2222 2223 2224 2225 2226 2227 2229";
const char* const kHelpMenu = "2233:F1 2235 | 2239";
const char* const kToolbar = "2060 2066 2073 2077 | 2081 | 2104 2107 | 2110 2112 2120 2122 | 2146 | 2150 2152 2154 | "
                             "2162 2168 2170 2176 2174 | 2182 2184 | 2233";
const char* const kContextMenu = "2110:Ctrl+X 2112:Ctrl+C 2114 2120:Ctrl+V 2122:Del | 2128 2132:Ctrl+L | "
                                 "2134 2136 2138 | 2150 2152 2154 | "
                                 "2162 2168 2170 2176 2172 2166 | 2178";

class CommandTableTest : public ShellTest {};

TEST_F(CommandTableTest, MenusToolbarAndContextMenuFollowTheTable)
{
    SetWebFlags({ .help = true, .web = true, .mail = true });
    for (const int graphicsItem : { 0, 1 }) {
        SCOPED_TRACE(graphicsItem ? "with the graphics-system preference" : "without it");
        SetPrefInt(L"GraphicsSystemMenuItemVisible", graphicsItem);
        CCourseWindow* window = OpenUntitled();
        CMenu& bar = window->GetMenuBar();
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
        FlushDeletions();
    }
}

TEST_F(CommandTableTest, OfflineThereIsNoWebMenuAndWithoutAHelpProgramNoHelp)
{
    CCourseWindow* window = OpenUntitled();
    CMenu& bar = window->GetMenuBar();
    EXPECT_EQ(Submenu(bar, kWeb), nullptr);
    EXPECT_EQ(Dump(*Submenu(bar, kHelp)), "2239");
    {
        const CExpectedCheck noButton("Toolbar");
        EXPECT_EQ(window->GetToolbar().FindButton(UiText::HelpMenuTrevalleHelp), nullptr);
    }
    EXPECT_EQ(Dump(window->GetToolbar()).find("2233"), std::string::npos);
    // F1 reaches no help item.
    for (QAction* action : GetQMenu(*dynamic_cast<CMenu*>(bar.FindCommand(kHelp)))->actions())
        EXPECT_NE(action->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(CommandTableTest, WithOnlyAMailProgramTheWebMenuIsThereAndDisabled)
{
    SetWebFlags({ .help = true, .mail = true });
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
    EXPECT_FALSE(web.IsEnabled());
}

TEST_F(CommandTableTest, WebItemsShowOnlyWithTheirAddresses)
{
    SetWebFlags({ .help = true, .web = true });
    SetPrefString(kBlogPreference, std::wstring(L"https://blog.example.net"));
    CCourseWindow* window = OpenUntitled();
    CMenu& web = *dynamic_cast<CMenu*>(window->GetMenuBar().FindCommand(kWeb));
    web.UpdateEnabled();
    EXPECT_EQ(Dump(web, true), "2198 | 2202 2204 2206");
    EXPECT_TRUE(Item(web, UiText::WebMenuTrevalleBlog)->IsEnabled());
}

TEST_F(CommandTableTest, TheUpdateFlagShowsInWindowsBuiltWhileTheNoticeIsDue)
{
    SetWebFlags({ .help = true, .web = true });
    CCourseWindow* before = OpenUntitled();
    ASSERT_TRUE(OnVersionReply(L"4.35.0-R_4.35.0-B_0.0.0-B_e17"));
    CCourseWindow* after = OpenUntitled();
    const std::string withFlag = Dump(after->GetToolbar());
    EXPECT_EQ(withFlag.substr(withFlag.size() - 16), "2184 | 2192 2233");
    EXPECT_EQ(Dump(before->GetToolbar()), kToolbar);
    SetVersionCheckEnabled(false);
    EXPECT_EQ(Dump(OpenUntitled()->GetToolbar()), kToolbar);
}

TEST_F(CommandTableTest, RecentFilesShowAsManyItemsAsTheListHolds)
{
    for (const int count : { 3, 17 }) {
        SCOPED_TRACE(count);
        CRecentFiles& recent = GetRecentFiles();
        while (recent.GetCount() > 0)
            recent.Remove(recent.GetPath(0));
        for (int i = count; i > 0; --i)
            recent.Add(L"/courses/ring" + std::to_wstring(i) + L".agl");
        CCourseWindow* window = OpenUntitled();
        CMenu& recentMenu = *dynamic_cast<CMenu*>(window->GetMenuBar().FindCommand(UiText::FileMenuOpenRecent));
        recentMenu.UpdateEnabled();
        const int shown = std::min(count, 16);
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
    EXPECT_EQ(Dump(windowMenu, true), kWindowMenu);
    EXPECT_EQ(Item(windowMenu, UiText::WindowMenuWindow1)->GetLabelText(), GetWindowListLabel(*CourseWindows()[0]));
    EXPECT_EQ(Item(windowMenu, UiText::WindowMenuWindow9)->GetLabelText(), GetWindowListLabel(*CourseWindows()[8]));

    CloseCourseWindows();
    OpenUntitled();
    CCourseWindow* second = OpenUntitled();
    CMenu& fewer = *dynamic_cast<CMenu*>(second->GetMenuBar().FindCommand(kWindow));
    fewer.UpdateEnabled();
    EXPECT_EQ(Dump(fewer, true), "2209 2211 | 2219 2220");
}

TEST_F(CommandTableTest, ShortcutsReachTheirCommands)
{
    SetWebFlags({ .help = true });
    CCourseWindow* window = OpenUntitled();
    CMenu& bar = window->GetMenuBar();
    EXPECT_EQ(ActionOf(bar, kEdit, UiText::EditMenuRedo)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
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
    EXPECT_EQ(GetPrefInt(L"PrefAutoPathFit", 0), 1);
}

TEST_F(CommandTableTest, TheWindowlessMenuBarDisablesEveryCourseWindowCommand)
{
    SetWebFlags({ .help = true, .web = true });
    CMenu bar(UiText::Trevalle, UiText::Trevalle, nullptr, CMenu::Kind::MenuBar);
    BuildMenus(nullptr, bar, nullptr, nullptr);
    bar.UpdateEnabled();
    EXPECT_EQ(Dump(*Submenu(bar, kFile)), kFileMenu);
    for (const CommandId id : { UiText::FileMenuNew, UiText::FileMenuClose, UiText::FileMenuRecentCourse1, UiText::EditMenuUndo, UiText::EditMenuDelete, UiText::ViewMenu3DView, UiText::WindowMenuTile, UiText::WindowMenuCascade })
        EXPECT_FALSE(Item(bar, id)->IsEnabled()) << id;
    for (const CommandId id : { UiText::FileMenuQuit, UiText::HelpMenuTrevalleHelp, UiText::HelpMenuHelpIndex, UiText::HelpMenuAboutTrevalle })
        EXPECT_TRUE(Item(bar, id)->IsEnabled()) << id;
    // Run anyway, a course-window command only reports.
    const CExpectedCheck noWindow("CommandTable");
    Item(bar, UiText::FileMenuNew)->DoCommand();
    EXPECT_TRUE(CourseWindows().empty());
}

}
