#include "window/CommandTable.h"

#include "Check.h"
#include "DocWindow.h"
#include "Preferences.h"
#include "WebAccess.h"
#include "window/AppStartup.h"
#include "window/CourseWindow.h"
#include "window/HelpCommands.h"
#include "window/SelWinDlg.h"
#include "window/VersionNotice.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

CCourseWindow* gCommandTargetWindow = nullptr;

namespace {

constexpr CommandId kFileMenu = 2058;
constexpr CommandId kRecentMenu = 2068;
constexpr CommandId kEditMenu = 2102;
constexpr CommandId kViewMenu = 2148;
constexpr CommandId kWebMenu = 2188;
constexpr CommandId kWindowMenu = 2208;
constexpr CommandId kHelpMenu = 2231;
constexpr CommandId kRedo = 2107;
constexpr CommandId kCheckForUpdates = 2192;
constexpr CommandId kFirstRecentFile = 2085;
constexpr CommandId kRecentFileToolTip = 2101;
constexpr CommandId kFirstWindowItem = 2219;
constexpr int32_t kWindowItems = 9;
constexpr CommandId kWindowItemToolTip = 2228;
constexpr CommandId kMoreWindows = 2229;
constexpr CommandId kHelpContents = 2233;
constexpr CommandId kHelpIndex = 2235;
constexpr CommandId kGraphicsSystem = 2237;
constexpr CommandId kAbout = 2239;
constexpr int32_t kRecentFileItems = 16;
constexpr const wchar_t* kAutoPathFitPreference = L"PrefAutoPathFit";

// The commands this platform does not show: the application menu's Hide, Hide Others and
// Show All, Customize Toolbar and the choice of graphics system.
constexpr CommandId kDroppedCommands[] = { 2054, 2055, 2056, 2160, kGraphicsSystem };

// What follows a row: separators requested in the menu, the context menu and the toolbar.
enum After : uint8_t {
    kNothing = 0,
    kMenuSeparator = 1,
    kContextSeparator = 2,
    kToolbarSeparator = 4,
    // A second toolbar separator; a run of them shows as one gap.
    kToolbarSeparators2 = 8,
};

// How a row's state is kept.
enum class Update : uint8_t {
    // Enabled, unchecked and visible.
    None,
    AlwaysEnabled,
    // The window's member.
    Window,
};

// One command of a course-window menu. A row without a handler is a command whose work is not
// built yet: it stands in its place, disabled (its window updater, when it has one, keeps it
// disabled and decides only where it shows).
struct CRow {
    CommandId id;
    CommandId toolTipId;
    AccelType accelType;
    char32_t key;
    const wchar_t* image;
    bool inContextMenu;
    WindowHandler handler;
    Update update;
    WindowUpdater updater;
    uint8_t after;
    bool flag;
};

constexpr AccelType kNone = AccelType::None;
constexpr AccelType kCtrl = AccelType::Command;
constexpr AccelType kShiftCtrl = AccelType::ShiftCommand;
constexpr AccelType kKey = AccelType::Key;
constexpr char32_t kDeleteKey = static_cast<char32_t>(KeyCode::ForwardDelete);
constexpr char32_t kHelpKey = static_cast<char32_t>(KeyCode::Help);
constexpr bool kContext = true;
constexpr WindowHandler kNotBuilt = nullptr;

// clang-format off
const CRow kFileRows[] = {
    { 2060, 2061, kCtrl, U'N', L"FileNew.png", false, &CCourseWindow::OnNew, Update::Window, &CCourseWindow::UpdateCanOpenWindow, kNothing, false },
    { 2062, 2063, kNone, 0, nullptr, false, &CCourseWindow::OnNew, Update::Window, &CCourseWindow::UpdateNewFromTemplate, kNothing, false },
    { 2064, 2065, kNone, 0, nullptr, false, &CCourseWindow::OnSetUpCopy, Update::Window, &CCourseWindow::UpdateCanOpenWindow, kMenuSeparator, false },
    { 2066, 2067, kCtrl, U'O', L"FileOpen.png", false, &CCourseWindow::OnOpen, Update::Window, &CCourseWindow::UpdateOpen, kNothing, false },
};
// The recent-files submenu (2068) and a separator come here.
const CRow kFileRowsAfterRecent[] = {
    { 2070, 2071, kCtrl, U'W', nullptr, false, &CCourseWindow::OnClose, Update::AlwaysEnabled, nullptr, kMenuSeparator, false },
    { 2073, 2074, kCtrl, U'S', L"FileSave.png", false, &CCourseWindow::OnSave, Update::AlwaysEnabled, nullptr, kNothing, false },
    { 2075, 2076, kShiftCtrl, U'S', nullptr, false, &CCourseWindow::OnSaveAs, Update::AlwaysEnabled, nullptr, kNothing, false },
    { 2077, 2078, kNone, 0, L"FileSaveAll.png", false, &CCourseWindow::OnSaveAll, Update::AlwaysEnabled, nullptr, kMenuSeparator, false },
    { 2079, 2080, kNone, 0, nullptr, false, &CCourseWindow::OnSaveAsTemplate, Update::AlwaysEnabled, nullptr, kMenuSeparator | kToolbarSeparator, false },
    { 2081, 2082, kCtrl, U'P', L"FilePrint.png", false, &CCourseWindow::OnPrint, Update::AlwaysEnabled, nullptr, kToolbarSeparator, false },
};
// Quit (2083) ends the File menu, with a toolbar separator.

const CRow kEditRows[] = {
    { 2104, 2106, kCtrl, U'Z', L"EditUndo.png", false, &CCourseWindow::OnUndo, Update::Window, &CCourseWindow::UpdateUndo, kNothing, false },
    { kRedo, 2109, kCtrl, U'Y', L"EditRedo.png", false, &CCourseWindow::OnRedo, Update::Window, &CCourseWindow::UpdateRedo, kMenuSeparator | kToolbarSeparator, false },
    { 2110, 2111, kCtrl, U'X', L"EditCut.png", kContext, &CCourseWindow::OnCut, Update::Window, &CCourseWindow::UpdateHasSelection, kNothing, false },
    { 2112, 2113, kCtrl, U'C', L"EditCopy.png", kContext, &CCourseWindow::OnCopy, Update::AlwaysEnabled, nullptr, kNothing, false },
    { 2114, 2115, kNone, 0, nullptr, kContext, &CCourseWindow::OnCopyPicture, Update::AlwaysEnabled, nullptr, kNothing, false },
    { 2116, 2117, kNone, 0, nullptr, false, &CCourseWindow::OnCopySummary, Update::AlwaysEnabled, nullptr, kNothing, false },
    { 2118, 2119, kNone, 0, nullptr, false, &CCourseWindow::OnCopyPreviousFormat, Update::AlwaysEnabled, nullptr, kNothing, false },
    { 2120, 2121, kCtrl, U'V', L"EditPaste.png", kContext, &CCourseWindow::OnPaste, Update::Window, &CCourseWindow::UpdatePaste, kNothing, false },
    { 2122, 2123, kKey, kDeleteKey, L"EditDelete.png", kContext, &CCourseWindow::OnDelete, Update::Window, &CCourseWindow::UpdateHasSelection, kMenuSeparator | kContextSeparator | kToolbarSeparator, false },
    { 2124, 2125, kCtrl, U'A', nullptr, false, &CCourseWindow::OnSelectAll, Update::Window, &CCourseWindow::UpdateHasShapes, kNothing, false },
    { 2126, 2127, kNone, 0, nullptr, false, &CCourseWindow::OnSelectByKind, Update::Window, &CCourseWindow::UpdateHasShapes, kMenuSeparator | kToolbarSeparator, false },
    { 2128, 2130, kNone, 0, nullptr, kContext, &CCourseWindow::OnProperties, Update::Window, &CCourseWindow::UpdateProperties, kNothing, false },
    { 2132, 2133, kCtrl, U'L', nullptr, kContext, &CCourseWindow::OnColours, Update::Window, &CCourseWindow::UpdateHasSelection, kMenuSeparator | kContextSeparator | kToolbarSeparator, false },
    { 2134, 2135, kNone, 0, nullptr, kContext, &CCourseWindow::OnCourseSize, Update::AlwaysEnabled, nullptr, kNothing, false },
    { 2136, 2137, kNone, 0, nullptr, kContext, &CCourseWindow::OnCourseMargins, Update::AlwaysEnabled, nullptr, kNothing, false },
    { 2138, 2139, kNone, 0, nullptr, kContext, &CCourseWindow::OnJumpSettings, Update::AlwaysEnabled, nullptr, kMenuSeparator | kToolbarSeparator, false },
    { 2140, 2141, kNone, 0, nullptr, false, &CCourseWindow::OnFlip, Update::Window, &CCourseWindow::UpdateHasShapes, kNothing, false },
    { 2142, 2143, kNone, 0, nullptr, false, &CCourseWindow::OnFlip, Update::Window, &CCourseWindow::UpdateHasShapes, kNothing, false },
    { 2144, 2145, kNone, 0, nullptr, false, &CCourseWindow::OnReverse, Update::Window, &CCourseWindow::UpdateHasShapes, kMenuSeparator | kToolbarSeparator, false },
    { 2146, 2147, kNone, 0, L"ViewPrefs.png", false, &CCourseWindow::OnPreferences, Update::AlwaysEnabled, nullptr, kContextSeparator | kToolbarSeparator, false },
};

const CRow kViewRows[] = {
    { 2150, 2151, kNone, 0, L"View3D.png", kContext, &CCourseWindow::OnView3D, Update::Window, &CCourseWindow::UpdateView3D, kNothing, true },
    { 2152, 2153, kNone, 0, L"ViewMap.png", kContext, &CCourseWindow::OnView2D, Update::Window, &CCourseWindow::UpdateView2D, kNothing, true },
    { 2154, 2155, kNone, 0, L"View3DMap.png", kContext, &CCourseWindow::OnView2DCamera, Update::Window, &CCourseWindow::UpdateView2DCamera, kMenuSeparator | kToolbarSeparator, true },
    { 2156, 2157, kNone, 0, nullptr, false, &CCourseWindow::OnCamera, Update::Window, &CCourseWindow::UpdateCamera, kMenuSeparator | kContextSeparator, false },
    { 2162, 2163, kNone, 0, L"ViewPaths.png", kContext, &CCourseWindow::OnShowPaths, Update::Window, &CCourseWindow::UpdateShowPaths, kNothing, false },
    { 2168, 2169, kNone, 0, L"ViewObsNums.png", kContext, &CCourseWindow::OnShowNumbers, Update::Window, &CCourseWindow::UpdateShowNumbers, kNothing, false },
    { 2170, 2171, kNone, 0, L"ViewHidableText.png", kContext, &CCourseWindow::OnShowHidableText, Update::Window, &CCourseWindow::UpdateShowHidableText, kNothing, false },
    { 2176, 2177, kNone, 0, L"ViewCoordsSet.png", kContext, &CCourseWindow::OnShowObsCoords, Update::Window, &CCourseWindow::UpdateShowObsCoords, kNothing, false },
    { 2172, 2173, kNone, 0, nullptr, kContext, &CCourseWindow::OnShowGrass, Update::Window, &CCourseWindow::UpdateShowGrass, kNothing, false },
    { 2174, 2175, kNone, 0, L"ViewASZone.png", false, &CCourseWindow::OnShowApproachSafetyZone, Update::Window, &CCourseWindow::UpdateShowApproachSafetyZone, kMenuSeparator, false },
    { 2166, 2167, kNone, 0, nullptr, kContext, &CCourseWindow::OnUKCFooter, Update::Window, &CCourseWindow::UpdateUKCFooter, kNothing, false },
    { 2180, 2181, kNone, 0, nullptr, false, &CCourseWindow::OnCompare, Update::Window, &CCourseWindow::UpdateCompare, kMenuSeparator | kToolbarSeparator, false },
    { 2182, 2183, kNone, 0, L"PinInPlace.png", false, &CCourseWindow::OnPinInPlace, Update::Window, &CCourseWindow::UpdatePinInPlace, kNothing, false },
    { 2184, 2185, kNone, 0, L"AutoPathFit.png", false, &CCourseWindow::OnAutoPathFit, Update::Window, &CCourseWindow::UpdateAutoPathFit, kMenuSeparator | kContextSeparator | kToolbarSeparator | kToolbarSeparators2, false },
    { 2178, 2179, kNone, 0, nullptr, kContext, &CCourseWindow::OnBaseline, Update::AlwaysEnabled, nullptr, kNothing, false },
    { 2186, 2187, kNone, 0, nullptr, false, &CCourseWindow::OnMetric, Update::Window, &CCourseWindow::UpdateMetric, kMenuSeparator, false },
    { 2158, 2159, kNone, 0, nullptr, false, &CCourseWindow::OnToolbarShown, Update::Window, &CCourseWindow::UpdateToolbarShown, kNothing, false },
    { 2160, 2161, kNone, 0, nullptr, false, kNotBuilt, Update::None, nullptr, kToolbarSeparator, false },
};
// clang-format on

// Where the rows of one build go.
struct CBuild {
    CMenu* menu { nullptr };
    CToolbar* toolbar { nullptr };
    CMenu* contextMenu { nullptr };
};

void AddSeparators(const CBuild& build, uint8_t after)
{
    if ((after & kMenuSeparator) && build.menu)
        build.menu->AddSeparator();
    if ((after & kContextSeparator) && build.contextMenu)
        build.contextMenu->AddSeparator();
    if (build.toolbar) {
        if (after & kToolbarSeparator)
            build.toolbar->AddSeparator();
        if (after & kToolbarSeparators2)
            build.toolbar->AddSeparator();
    }
}

void ReportUnbuiltCommand(CommandId)
{
    ZFAIL();
}

CEvent<CCommand*> RowUpdater(const CRow& row)
{
    if (!row.handler && row.update != Update::Window)
        return MakeStaticEvent<CCommand*>(DisableCommand);
    switch (row.update) {
    case Update::None:
        return {};
    case Update::AlwaysEnabled:
        return MakeCommandUpdater(AlwaysEnabled);
    case Update::Window:
        return MakeCommandUpdater(row.updater);
    }
    return {};
}

void AddRows(const CBuild& build, std::span<const CRow> rows)
{
    for (const CRow& row : rows) {
        CCommandItem item { .id = row.id,
                            .toolTipId = row.toolTipId,
                            .handler = row.handler ? MakeCommandHandler(row.handler)
                                                   : MakeStaticEvent<CommandId>(ReportUnbuiltCommand),
                            .updater = RowUpdater(row),
                            .image = row.image,
                            .accelType = row.accelType,
                            .key = row.key,
                            .flag = row.flag };
        AddCommandItem(build.menu, row.image ? build.toolbar : nullptr, row.inContextMenu ? build.contextMenu : nullptr,
                       item);
        AddSeparators(build, row.after);
    }
}

CCommandItem PlainItem(CommandId id, CommandId toolTipId, void (*handler)(CommandId), const CEvent<CCommand*>& updater = {})
{
    return { .id = id, .toolTipId = toolTipId, .handler = MakeStaticEvent<CommandId>(handler), .updater = updater };
}

void BuildFileMenu(CMenu& bar, CToolbar* toolbar)
{
    CMenu* file = AddSubmenu(bar, kFileMenu, 2059, CMenu::Kind::Menu);
    const CBuild build { file, toolbar, nullptr };
    AddRows(build, kFileRows);

    CMenu* recent = AddSubmenu(*file, kRecentMenu, 2069, CMenu::Kind::Submenu);
    for (int32_t i = 0; i < kRecentFileItems; ++i) {
        AddCommandItem(recent, nullptr, nullptr,
                       { .id = kFirstRecentFile + i,
                         .toolTipId = kRecentFileToolTip,
                         .handler = MakeCommandHandler(&CCourseWindow::OnOpenRecent),
                         .updater = MakeCommandUpdater(&CCourseWindow::UpdateRecentFileItem) });
    }
    file->AddSeparator();

    AddRows(build, kFileRowsAfterRecent);
    CCommandItem quit = PlainItem(2083, 2084, OnQuit);
    quit.accelType = AccelType::Command;
    quit.key = U'Q';
    AddCommandItem(file, nullptr, nullptr, quit);
    AddSeparators(build, kToolbarSeparator);
}

void BuildWebMenu(CMenu& bar, CToolbar* toolbar, const CWebAccess& web)
{
    CMenu* menu = AddSubmenu(bar, kWebMenu, 2189, CMenu::Kind::Menu);

    // The update flag shows in the toolbar only while the notice is due as the table is built.
    const bool showsFlag = web.m_web && IsVersionNoticeDue(kProgramVersionMajor, kProgramVersionMinor, false);
    CCommandItem check = PlainItem(kCheckForUpdates, 2193, OnCheckForUpdates, MakeStaticEvent<CCommand*>(UpdateCheckForUpdates));
    check.image = L"UpdateFlag.png";
    AddCommandItem(menu, showsFlag ? toolbar : nullptr, nullptr, check);
    AddCommandItem(menu, nullptr, nullptr, PlainItem(2194, 2195, OnWebHomePage, MakeStaticEvent<CCommand*>(UpdateWebSiteCommand)));
    AddCommandItem(menu, nullptr, nullptr, PlainItem(2196, 2197, OnSocialMediaPage, MakeStaticEvent<CCommand*>(UpdateSocialMediaCommand)));
    AddCommandItem(menu, nullptr, nullptr, PlainItem(2198, 2199, OnBlogPage, MakeStaticEvent<CCommand*>(UpdateBlogCommand)));
    AddCommandItem(menu, nullptr, nullptr, PlainItem(2200, 2201, OnContactPage, MakeStaticEvent<CCommand*>(UpdateWebSiteCommand)));
    menu->AddSeparator();
    for (const CommandId id : { 2202, 2204, 2206 }) {
        AddCommandItem(menu, nullptr, nullptr,
                       { .id = id,
                         .toolTipId = id + 1,
                         .handler = MakeCommandHandler(&CCourseWindow::OnSpecListLink),
                         .updater = MakeCommandUpdater(&CCourseWindow::UpdateSpecListLink) });
    }
}

void BuildWindowMenu(CMenu& bar)
{
    CMenu* menu = AddSubmenu(bar, kWindowMenu, kNoToolTip, CMenu::Kind::Menu);
    for (const auto& [id, handler] : { std::pair { 2209, &CCourseWindow::OnTile }, std::pair { 2211, &CCourseWindow::OnArrange } }) {
        AddCommandItem(menu, nullptr, nullptr,
                       { .id = id, .toolTipId = id + 1, .handler = MakeCommandHandler(handler), .updater = MakeCommandUpdater(AlwaysEnabled) });
    }
    menu->AddSeparator();
    for (int32_t i = 0; i < kWindowItems; ++i) {
        AddCommandItem(menu, nullptr, nullptr,
                       PlainItem(kFirstWindowItem + i, kWindowItemToolTip, OnSelectWindow,
                                 MakeStaticEvent<CCommand*>(UpdateWindowListItem)));
    }
    AddCommandItem(menu, nullptr, nullptr,
                   PlainItem(kMoreWindows, 2230, OnMoreWindows, MakeStaticEvent<CCommand*>(UpdateMoreWindows)));
}

void BuildHelpMenu(CMenu& bar, CToolbar* toolbar, const CWebAccess& web)
{
    CMenu* menu = AddSubmenu(bar, kHelpMenu, 2232, CMenu::Kind::Menu);
    if (web.m_help) {
        CCommandItem contents = PlainItem(kHelpContents, 2234, OnHelpCommand);
        contents.image = L"HelpContents.png";
        contents.accelType = AccelType::Key;
        contents.key = kHelpKey;
        AddCommandItem(menu, toolbar, nullptr, contents);
        AddCommandItem(menu, nullptr, nullptr, PlainItem(kHelpIndex, 2236, OnHelpCommand));
        menu->AddSeparator();
        if (toolbar)
            toolbar->AddSeparator();
    }
    if (GetPrefInt(L"GraphicsSystemMenuItemVisible", 0) != 0) {
        AddCommandItem(menu, nullptr, nullptr, PlainItem(kGraphicsSystem, 2238, [](CommandId) {}));
        menu->AddSeparator();
    }
    AddCommandItem(menu, nullptr, nullptr, PlainItem(kAbout, 2240, OnAbout));
}

bool IsDropped(CommandId id)
{
    return std::ranges::find(kDroppedCommands, id) != std::end(kDroppedCommands);
}

CCourseWindow* WindowAt(int32_t index)
{
    int32_t visible = 0;
    const std::deque<CDocWindow*>& windows = CDocWindow::GetWindowList(visible);
    if (index < 0 || index >= static_cast<int32_t>(windows.size()))
        return nullptr;
    return dynamic_cast<CCourseWindow*>(windows[static_cast<size_t>(index)]);
}

int32_t OpenWindowCount()
{
    int32_t visible = 0;
    return static_cast<int32_t>(CDocWindow::GetWindowList(visible).size());
}

bool HasSetting(const wchar_t* key)
{
    return !GetPrefString(key, std::wstring()).empty();
}

// Without the web-link flag the web commands are disabled.
void ShowWhenSet(CCommand* command, bool set)
{
    command->SetVisible(set);
    command->SetEnabled(CWebAccess::GetObject().m_web);
}

}

CEvent<CommandId> MakeCommandHandler(WindowHandler handler)
{
    if (!gCommandTargetWindow)
        return MakeStaticEvent<CommandId>(ReportNoCommandTarget);
    return MakeMemberEvent<CommandId>(gCommandTargetWindow, handler);
}

CEvent<CCommand*> MakeCommandUpdater(WindowUpdater updater)
{
    if (!gCommandTargetWindow)
        return MakeStaticEvent<CCommand*>(DisableCommand);
    return MakeMemberEvent<CCommand*>(gCommandTargetWindow, updater);
}

CEvent<CCommand*> MakeCommandUpdater(void (*updater)(CCommand*))
{
    return MakeStaticEvent<CCommand*>(gCommandTargetWindow ? updater : DisableCommand);
}

void ReportNoCommandTarget(CommandId)
{
    ZFAIL();
}

void DisableCommand(CCommand* command)
{
    command->SetEnabled(false);
}

void AlwaysEnabled(CCommand* command)
{
    command->SetEnabled(true);
}

CMenu* AddSubmenu(CMenu& parent, CommandId id, CommandId toolTipId, CMenu::Kind kind)
{
    auto* menu = new CMenu(id, toolTipId, &parent, kind);
    parent.AddItem(menu);
    return menu;
}

void AddCommandItem(CMenu* menu, CToolbar* toolbar, CMenu* contextMenu, const CCommandItem& item)
{
    // 1.
    if (IsDropped(item.id))
        return;
    AccelType accelType = item.accelType;
    char32_t key = item.key;
    // 2.
    if (item.id == kRedo) {
        accelType = AccelType::ShiftCommand;
        key = U'Z';
    }
    if (accelType == AccelType::Key && key != kDeleteKey && key != kHelpKey) {
        ZFAIL();
        key = kDeleteKey;
    }
    // 4. to 6.
    auto addItem = [&](CMenu* target) {
        auto* menuItem = new CMenuItem(item.id, item.toolTipId, target, accelType, key, item.flag);
        menuItem->m_commandEvent = item.handler;
        menuItem->m_updateEvent = item.updater;
        target->AddItem(menuItem);
    };
    if (menu)
        addItem(menu);
    if (contextMenu)
        addItem(contextMenu);
    if (toolbar) {
        ZTRACE();
        if (!item.image) {
            ZFAIL();
            return;
        }
        auto* button = new CToolbarButton(item.id, item.toolTipId, item.image, accelType, key);
        button->m_commandEvent = item.handler;
        button->m_updateEvent = item.updater;
        toolbar->AddButton(button);
    }
}

void BuildMenus(CCourseWindow* window, CMenu& menuBar, CToolbar* toolbar, CMenu* contextMenu)
{
    // 1.
    gCommandTargetWindow = window;
    const CWebAccess& web = CWebAccess::GetObject();

    // 2. to 4.
    BuildFileMenu(menuBar, toolbar);
    AddRows({ AddSubmenu(menuBar, kEditMenu, 2103, CMenu::Kind::Menu), toolbar, contextMenu }, kEditRows);
    AddRows({ AddSubmenu(menuBar, kViewMenu, 2149, CMenu::Kind::Menu), toolbar, contextMenu }, kViewRows);
    if (web.m_web || web.m_mail)
        BuildWebMenu(menuBar, toolbar, web);
    BuildWindowMenu(menuBar);
    BuildHelpMenu(menuBar, toolbar, web);
    if (toolbar && !toolbar->GetItems().empty())
        toolbar->AddSeparator();

    // 5.
    menuBar.Finalise();
    if (contextMenu)
        contextMenu->Finalise();
    SetMainMenu(menuBar);
    // Every new table turns automatic path fitting back on.
    SetPrefInt(kAutoPathFitPreference, 1);
}

void SetMainMenu(CMenu& menuBar)
{
    menuBar.SetAsMainMenu();
}

void OnSelectWindow(CommandId commandId)
{
    if (CCourseWindow* window = WindowAt(commandId - kFirstWindowItem))
        window->BringToFront();
}

void UpdateWindowListItem(CCommand* command)
{
    CCourseWindow* window = WindowAt(command->GetId() - kFirstWindowItem);
    command->SetVisible(window != nullptr);
    if (window)
        command->SetLabelText(GetWindowListLabel(*window));
}

void OnMoreWindows(CommandId)
{
    CSelWinDlg::Run();
}

void UpdateMoreWindows(CCommand* command)
{
    command->SetVisible(OpenWindowCount() > kWindowItems);
    command->SetEnabled(true);
}

void UpdateWebSiteCommand(CCommand* command)
{
    ShowWhenSet(command, HasSetting(kWebSitePreference));
}

void UpdateSocialMediaCommand(CCommand* command)
{
    ShowWhenSet(command, HasSetting(kSocialMediaPreference));
}

void UpdateBlogCommand(CCommand* command)
{
    ShowWhenSet(command, HasSetting(kBlogPreference));
}

void UpdateCheckForUpdates(CCommand* command)
{
    ShowWhenSet(command, HasSetting(kWebSitePreference) || HasSetting(kVersionCheckHostPreference));
}
