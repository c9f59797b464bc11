/*
 * Builds the menu bar, the toolbar and the context menu from tables of rows and binds the commands
 * to the window they act on. BuildMenus sets the target window first, because the functions that
 * make handlers and updaters read it while the items are being created. Without a window they hand
 * out a disabling updater and a handler that reports an error, so the same tables also serve the
 * window-less menu bar. Rows and single items alike go through AddCommandItem, which leaves out
 * dropped commands and settles the keys. The window list and web commands use static functions
 * that look up windows and preferences when called.
 */
#include "window/CommandTable.h"

#include "Check.h"
#include "DocWindow.h"
#include "Preferences.h"
#include "WebAccess.h"
#include "measure/AppTexts.h"
#include "window/AppStartup.h"
#include "window/CourseWindow.h"
#include "window/HelpCommands.h"
#include "window/SelWinDlg.h"
#include "window/VersionNotice.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

// MakeCommandHandler and MakeCommandUpdater bind each event to the window held here at that
// moment, so a later change does not rebind items that already exist. BuildMenus leaves the value
// set when it is done.
CCourseWindow* gCommandTargetWindow = nullptr;

namespace {

// The recent files and the window items take their ids by counting up from these two, so the
// string table must keep 16 and 9 ids in a row for them. The last window item is kFirstWindowItem
// + 8.
constexpr CommandId kFirstRecentFile = UiText::FileMenuRecentCourse1;
constexpr CommandId kFirstWindowItem = UiText::WindowMenuWindow1;
constexpr int32_t kWindowItems = 9;
constexpr int32_t kRecentFileItems = 16;
constexpr const wchar_t* kAutoPathFitPreference = L"PrefAutoPathFit";

// The commands this platform does not show: the application menu's Hide, Hide Others and
// Show All, Customize Toolbar and the choice of graphics system.
constexpr CommandId kDroppedCommands[] = { UiText::AppMenuHideTrevalle, UiText::AppMenuHideOthers, UiText::AppMenuShowAll,
                                           UiText::ViewMenuCustomizeToolbar, UiText::HelpMenuGraphicsSystem };

// What follows a row: separators requested in the menu, the context menu and the toolbar.
enum After : uint8_t {
    // Each value is a bit of its own, so that one row can ask for several separators: menu,
    // context menu and toolbar together make 1 + 2 + 4 = 7.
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
    // Differs from None in the window-less menu bar: there MakeCommandUpdater replaces the
    // enabling updater with DisableCommand, while None gives no updater at all.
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
    // A letter or a KeyCode value cast to a character; 0 goes with AccelType::None.
    char32_t key;
    // Null keeps the command out of the toolbar, as AddRows then passes no toolbar for it.
    const wchar_t* image;
    bool inContextMenu;
    WindowHandler handler;
    Update update;
    // Read only when update is Window, and null in the rows of the other kinds.
    WindowUpdater updater;
    uint8_t after;
    bool flag;
};

constexpr AccelType kNone = AccelType::None;
constexpr AccelType kCtrl = AccelType::Command;
constexpr AccelType kShiftCtrl = AccelType::ShiftCommand;
constexpr AccelType kKey = AccelType::Key;
// These two are the only keys that AddCommandItem accepts without a modifier.
constexpr char32_t kDeleteKey = static_cast<char32_t>(KeyCode::ForwardDelete);
constexpr char32_t kHelpKey = static_cast<char32_t>(KeyCode::Help);
constexpr bool kContext = true;
constexpr WindowHandler kNotBuilt = nullptr;

// clang-format off
const CRow kFileRows[] = {
    { UiText::FileMenuNew, UiText::FileMenuCreateEmptyCourse, kCtrl, U'N', L"FileNew.png", false, &CCourseWindow::OnNew, Update::Window, &CCourseWindow::UpdateCanOpenWindow, kNothing, false },
    { UiText::FileMenuNewTemplate, UiText::FileMenuCreateNewCourse, kNone, 0, nullptr, false, &CCourseWindow::OnNew, Update::Window, &CCourseWindow::UpdateNewFromTemplate, kNothing, false },
    { UiText::FileMenuSetUpCopy, UiText::FileMenuMakeCopyCourse, kNone, 0, nullptr, false, &CCourseWindow::OnSetUpCopy, Update::Window, &CCourseWindow::UpdateCanOpenWindow, kMenuSeparator, false },
    { UiText::FileMenuOpen, UiText::FileMenuOpenCourseFile, kCtrl, U'O', L"FileOpen.png", false, &CCourseWindow::OnOpen, Update::Window, &CCourseWindow::UpdateOpen, kNothing, false },
};
// The recent-files submenu (UiText::FileMenuOpenRecent) and a separator come here.
const CRow kFileRowsAfterRecent[] = {
    { UiText::FileMenuClose, UiText::FileMenuCloseCourseWindow, kCtrl, U'W', nullptr, false, &CCourseWindow::OnClose, Update::AlwaysEnabled, nullptr, kMenuSeparator, false },
    { UiText::FileMenuSave, UiText::FileMenuSaveCourse, kCtrl, U'S', L"FileSave.png", false, &CCourseWindow::OnSave, Update::AlwaysEnabled, nullptr, kNothing, false },
    { UiText::FileMenuSave2, UiText::FileMenuSaveCourseUnder, kShiftCtrl, U'S', nullptr, false, &CCourseWindow::OnSaveAs, Update::AlwaysEnabled, nullptr, kNothing, false },
    { UiText::FileMenuSaveAll, UiText::FileMenuSaveEveryOpen, kNone, 0, L"FileSaveAll.png", false, &CCourseWindow::OnSaveAll, Update::AlwaysEnabled, nullptr, kMenuSeparator, false },
    { UiText::FileMenuSaveTemplate, UiText::FileMenuUseCourseTemplate, kNone, 0, nullptr, false, &CCourseWindow::OnSaveAsTemplate, Update::AlwaysEnabled, nullptr, kMenuSeparator | kToolbarSeparator, false },
    { UiText::FileMenuPrint, UiText::FileMenuPrintOneMore, kCtrl, U'P', L"FilePrint.png", false, &CCourseWindow::OnPrint, Update::AlwaysEnabled, nullptr, kToolbarSeparator, false },
};
// Quit (UiText::FileMenuQuit) ends the File menu, with a toolbar separator.

const CRow kEditRows[] = {
    { UiText::EditMenuUndo, UiText::EditMenuUndoLastChange, kCtrl, U'Z', L"EditUndo.png", false, &CCourseWindow::OnUndo, Update::Window, &CCourseWindow::UpdateUndo, kNothing, false },
    { UiText::EditMenuRedo, UiText::EditMenuRedoLastChange, kCtrl, U'Y', L"EditRedo.png", false, &CCourseWindow::OnRedo, Update::Window, &CCourseWindow::UpdateRedo, kMenuSeparator | kToolbarSeparator, false },
    { UiText::EditMenuCut, UiText::EditMenuCopySelectedShapesClipboard, kCtrl, U'X', L"EditCut.png", kContext, &CCourseWindow::OnCut, Update::Window, &CCourseWindow::UpdateHasSelection, kNothing, false },
    { UiText::EditMenuCopy, UiText::EditMenuCopySelectedShapesWhole, kCtrl, U'C', L"EditCopy.png", kContext, &CCourseWindow::OnCopy, Update::AlwaysEnabled, nullptr, kNothing, false },
    { UiText::EditMenuCopyPicture, UiText::EditMenuCopyPictureCourse, kNone, 0, nullptr, kContext, &CCourseWindow::OnCopyPicture, Update::AlwaysEnabled, nullptr, kNothing, false },
    { UiText::EditMenuCopySummary, UiText::EditMenuCopyListCourse, kNone, 0, nullptr, false, &CCourseWindow::OnCopySummary, Update::AlwaysEnabled, nullptr, kNothing, false },
    { UiText::EditMenuCopyPreviousFormat, UiText::EditMenuCopyWholeCourse, kNone, 0, nullptr, false, &CCourseWindow::OnCopyPreviousFormat, Update::AlwaysEnabled, nullptr, kNothing, false },
    { UiText::EditMenuPaste, UiText::EditMenuPasteShapesCourse, kCtrl, U'V', L"EditPaste.png", kContext, &CCourseWindow::OnPaste, Update::Window, &CCourseWindow::UpdatePaste, kNothing, false },
    { UiText::EditMenuDelete, UiText::EditMenuDeleteSelectedShapes, kKey, kDeleteKey, L"EditDelete.png", kContext, &CCourseWindow::OnDelete, Update::Window, &CCourseWindow::UpdateHasSelection, kMenuSeparator | kContextSeparator | kToolbarSeparator, false },
    { UiText::EditMenuSelectAll, UiText::EditMenuSelectEveryShape, kCtrl, U'A', nullptr, false, &CCourseWindow::OnSelectAll, Update::Window, &CCourseWindow::UpdateHasShapes, kNothing, false },
    { UiText::EditMenuSelectKind, UiText::EditMenuSelectAllShapes, kNone, 0, nullptr, false, &CCourseWindow::OnSelectByKind, Update::Window, &CCourseWindow::UpdateHasShapes, kMenuSeparator | kToolbarSeparator, false },
    { UiText::EditMenuProperties, UiText::EditMenuChangePropertiesSelected, kNone, 0, nullptr, kContext, &CCourseWindow::OnProperties, Update::Window, &CCourseWindow::UpdateProperties, kNothing, false },
    { UiText::EditMenuColors, UiText::EditMenuChangeColorsSelected, kCtrl, U'L', nullptr, kContext, &CCourseWindow::OnColours, Update::Window, &CCourseWindow::UpdateHasSelection, kMenuSeparator | kContextSeparator | kToolbarSeparator, false },
    { UiText::EditMenuCourseSize, UiText::EditMenuChangeSizeRing, kNone, 0, nullptr, kContext, &CCourseWindow::OnCourseSize, Update::AlwaysEnabled, nullptr, kNothing, false },
    { UiText::EditMenuCourseMargins, UiText::EditMenuChangeMarginsAround, kNone, 0, nullptr, kContext, &CCourseWindow::OnCourseMargins, Update::AlwaysEnabled, nullptr, kNothing, false },
    { UiText::EditMenuJumpSettings, UiText::EditMenuChangeJumpHeight, kNone, 0, nullptr, kContext, &CCourseWindow::OnJumpSettings, Update::AlwaysEnabled, nullptr, kMenuSeparator | kToolbarSeparator, false },
    { UiText::EditMenuFlipHorizontally, UiText::EditMenuMirrorSelectedShapesWholeCourseLeft, kNone, 0, nullptr, false, &CCourseWindow::OnFlip, Update::Window, &CCourseWindow::UpdateHasShapes, kNothing, false },
    { UiText::EditMenuFlipVertically, UiText::EditMenuMirrorSelectedShapesWholeCourseTop, kNone, 0, nullptr, false, &CCourseWindow::OnFlip, Update::Window, &CCourseWindow::UpdateHasShapes, kNothing, false },
    { UiText::EditMenuReverseCourse, UiText::EditMenuRunCourseOther, kNone, 0, nullptr, false, &CCourseWindow::OnReverse, Update::Window, &CCourseWindow::UpdateHasShapes, kMenuSeparator | kToolbarSeparator, false },
    { UiText::EditMenuPreferences, UiText::EditMenuChangeSettingsApply, kNone, 0, L"ViewPrefs.png", false, &CCourseWindow::OnPreferences, Update::AlwaysEnabled, nullptr, kContextSeparator | kToolbarSeparator, false },
};

// The last row is one of the dropped commands, so it yields no item. AddRows still adds the
// separator the row asks for, which closes the toolbar group of the view buttons.
const CRow kViewRows[] = {
    { UiText::ViewMenu3DView, UiText::ViewMenuShowCourse3D, kNone, 0, L"View3D.png", kContext, &CCourseWindow::OnView3D, Update::Window, &CCourseWindow::UpdateView3D, kNothing, true },
    { UiText::ViewMenuMap, UiText::ViewMenuShowCourseMap, kNone, 0, L"ViewMap.png", kContext, &CCourseWindow::OnView2D, Update::Window, &CCourseWindow::UpdateView2D, kNothing, true },
    { UiText::ViewMenu3DMap, UiText::ViewMenuShowMapThrough, kNone, 0, L"View3DMap.png", kContext, &CCourseWindow::OnView2DCamera, Update::Window, &CCourseWindow::UpdateView2DCamera, kMenuSeparator | kToolbarSeparator, true },
    { UiText::ViewMenuCamera, UiText::ViewMenuSetPositionDirection, kNone, 0, nullptr, false, &CCourseWindow::OnCamera, Update::Window, &CCourseWindow::UpdateCamera, kMenuSeparator | kContextSeparator, false },
    { UiText::ViewMenuShowPaths, UiText::ViewMenuShowHideDog, kNone, 0, L"ViewPaths.png", kContext, &CCourseWindow::OnShowPaths, Update::Window, &CCourseWindow::UpdateShowPaths, kNothing, false },
    { UiText::ViewMenuShowObstacleNumbers, UiText::ViewMenuShowHideObstacle, kNone, 0, L"ViewObsNums.png", kContext, &CCourseWindow::OnShowNumbers, Update::Window, &CCourseWindow::UpdateShowNumbers, kNothing, false },
    { UiText::ViewMenuShowHidableText, UiText::ViewMenuShowHideTexts, kNone, 0, L"ViewHidableText.png", kContext, &CCourseWindow::OnShowHidableText, Update::Window, &CCourseWindow::UpdateShowHidableText, kNothing, false },
    { UiText::ViewMenuShowObstacleCoordinates, UiText::ViewMenuShowHidePosition, kNone, 0, L"ViewCoordsSet.png", kContext, &CCourseWindow::OnShowObsCoords, Update::Window, &CCourseWindow::UpdateShowObsCoords, kNothing, false },
    { UiText::ViewMenuShowGrass, UiText::ViewMenuShowHideGrass, kNone, 0, nullptr, kContext, &CCourseWindow::OnShowGrass, Update::Window, &CCourseWindow::UpdateShowGrass, kNothing, false },
    { UiText::ViewMenuShowApproachSafetyZones, UiText::ViewMenuShowApproachSafetyZonesFront, kNone, 0, L"ViewASZone.png", false, &CCourseWindow::OnShowApproachSafetyZone, Update::Window, &CCourseWindow::UpdateShowApproachSafetyZone, kMenuSeparator, false },
    { UiText::ViewMenuUKCScoreSheet, UiText::ViewMenuShowUKCScore, kNone, 0, nullptr, kContext, &CCourseWindow::OnUKCFooter, Update::Window, &CCourseWindow::UpdateUKCFooter, kNothing, false },
    { UiText::ViewMenuCompareCourses, UiText::ViewMenuShowAnotherCourse, kNone, 0, nullptr, false, &CCourseWindow::OnCompare, Update::Window, &CCourseWindow::UpdateCompare, kMenuSeparator | kToolbarSeparator, false },
    { UiText::ViewMenuPinPlace, UiText::ViewMenuKeepShapesBeing, kNone, 0, L"PinInPlace.png", false, &CCourseWindow::OnPinInPlace, Update::Window, &CCourseWindow::UpdatePinInPlace, kNothing, false },
    { UiText::ViewMenuAutomaticPathFitting, UiText::ViewMenuFitDogPaths, kNone, 0, L"AutoPathFit.png", false, &CCourseWindow::OnAutoPathFit, Update::Window, &CCourseWindow::UpdateAutoPathFit, kMenuSeparator | kContextSeparator | kToolbarSeparator | kToolbarSeparators2, false },
    { UiText::ViewMenuCoordinatesGrid, UiText::ViewMenuChooseWhereCoordinates, kNone, 0, nullptr, kContext, &CCourseWindow::OnBaseline, Update::AlwaysEnabled, nullptr, kNothing, false },
    { UiText::ViewMenuMetricUnits, UiText::ViewMenuShowLengthsMeters, kNone, 0, nullptr, false, &CCourseWindow::OnMetric, Update::Window, &CCourseWindow::UpdateMetric, kMenuSeparator, false },
    { UiText::ViewMenuShowToolbar, UiText::ViewMenuShowHideToolbar, kNone, 0, nullptr, false, &CCourseWindow::OnToolbarShown, Update::Window, &CCourseWindow::UpdateToolbarShown, kNothing, false },
    { UiText::ViewMenuCustomizeToolbar, UiText::ViewMenuChooseButtonsToolbar, kNone, 0, nullptr, false, kNotBuilt, Update::None, nullptr, kToolbarSeparator, false },
};
// clang-format on

// Where the rows of one build go.
struct CBuild {
    // Each of the three targets may be null. A null target gets neither items nor separators, and
    // the others are filled as usual.
    CMenu* menu { nullptr };
    CToolbar* toolbar { nullptr };
    CMenu* contextMenu { nullptr };
};

// Separators do not depend on the row having an item in that target. The Save as Template row has
// no image and thus no button, yet its toolbar separator still ends the group of file buttons
// before it.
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

// Stands in as the handler of a row without one. RowUpdater disables such a row unless its window
// updater takes charge, so a call here means that a disabled command was run.
void ReportUnbuiltCommand(CommandId)
{
    ZFAIL();
}

// A row without a handler is disabled unless it has a window updater; that one is kept, since it
// also decides where the command shows. An empty event means that no updater is set and the
// command stays as it was created.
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
        // The toolbar is passed only for rows with an image, because AddCommandItem fails a check
        // when it is given a toolbar but no image.
        AddCommandItem(build.menu, row.image ? build.toolbar : nullptr, row.inContextMenu ? build.contextMenu : nullptr,
                       item);
        AddSeparators(build, row.after);
    }
}

// For commands that need no window: the static handler is bound directly, past MakeCommandHandler,
// and so works in the window-less menu bar too. Image and key stay unset, and callers such as the
// Quit and Help items fill them in afterwards.
CCommandItem PlainItem(CommandId id, CommandId toolTipId, void (*handler)(CommandId), const CEvent<CCommand*>& updater = {})
{
    return { .id = id, .toolTipId = toolTipId, .handler = MakeStaticEvent<CommandId>(handler), .updater = updater };
}

// The context menu is null in this build, so a File row could set its context flag without effect.
// The rows come in two tables because the recent-files submenu stands between them.
void BuildFileMenu(CMenu& bar, CToolbar* toolbar)
{
    CMenu* file = AddSubmenu(bar, UiText::FileMenuFile, UiText::FileMenuCreateOpenSave, CMenu::Kind::Menu);
    const CBuild build { file, toolbar, nullptr };
    AddRows(build, kFileRows);

    CMenu* recent = AddSubmenu(*file, UiText::FileMenuOpenRecent, UiText::FileMenuOpenCourseUsed, CMenu::Kind::Submenu);
    // All 16 places are created at once, whatever the number of recent files. They share one
    // handler and one updater, and only the id tells one place from another.
    for (int32_t i = 0; i < kRecentFileItems; ++i) {
        AddCommandItem(recent, nullptr, nullptr,
                       { .id = kFirstRecentFile + i,
                         .toolTipId = UiText::FileMenuOpenCourseAgain,
                         .handler = MakeCommandHandler(&CCourseWindow::OnOpenRecent),
                         .updater = MakeCommandUpdater(&CCourseWindow::UpdateRecentFileItem) });
    }
    file->AddSeparator();

    AddRows(build, kFileRowsAfterRecent);
    // Quit is not a table row because it has to work without a course window: a row's handler
    // would be replaced by ReportNoCommandTarget there.
    CCommandItem quit = PlainItem(UiText::FileMenuQuit, UiText::FileMenuQuitTrevalleOffering, OnQuit);
    quit.accelType = AccelType::Command;
    quit.key = U'Q';
    AddCommandItem(file, nullptr, nullptr, quit);
    AddSeparators(build, kToolbarSeparator);
}

void BuildWebMenu(CMenu& bar, CToolbar* toolbar, const CWebAccess& web)
{
    CMenu* menu = AddSubmenu(bar, UiText::WebMenuWeb, UiText::WebMenuVisitTrevalleWeb, CMenu::Kind::Menu);

    // The update flag shows in the toolbar only while the notice is due as the table is built.
    const bool showsFlag = web.m_web && IsVersionNoticeDue(kProgramVersionMajor, kProgramVersionMinor, false);
    CCommandItem check = PlainItem(UiText::WebMenuCheckUpdates, UiText::WebMenuFindOutWhether, OnCheckForUpdates, MakeStaticEvent<CCommand*>(UpdateCheckForUpdates));
    // The image is set even when the button is not wanted. Without it AddCommandItem would fail
    // its check in the case where the toolbar is passed.
    check.image = L"UpdateFlag.png";
    AddCommandItem(menu, showsFlag ? toolbar : nullptr, nullptr, check);
    AddCommandItem(menu, nullptr, nullptr, PlainItem(UiText::WebMenuTrevalleHomePage, UiText::WebMenuOpenTrevalleHome, OnWebHomePage, MakeStaticEvent<CCommand*>(UpdateWebSiteCommand)));
    AddCommandItem(menu, nullptr, nullptr, PlainItem(UiText::WebMenuTrevalleSocialMedia, UiText::WebMenuOpenTrevalleSocial, OnSocialMediaPage, MakeStaticEvent<CCommand*>(UpdateSocialMediaCommand)));
    AddCommandItem(menu, nullptr, nullptr, PlainItem(UiText::WebMenuTrevalleBlog, UiText::WebMenuOpenTrevalleBlog, OnBlogPage, MakeStaticEvent<CCommand*>(UpdateBlogCommand)));
    // The contact page depends on the same preference as the home page and therefore shares its
    // updater.
    AddCommandItem(menu, nullptr, nullptr, PlainItem(UiText::WebMenuContactUs, UiText::WebMenuOpenTrevalleContact, OnContactPage, MakeStaticEvent<CCommand*>(UpdateWebSiteCommand)));
    menu->AddSeparator();
    // The tool tip is taken from the id after the title's, so in the string table each tip must
    // directly follow its title. These three act on a course window, unlike the items above, and
    // are disabled without one.
    for (const CommandId id : { UiText::WebMenuRulesPage1, UiText::WebMenuRulesPage2, UiText::WebMenuRulesPage3 }) {
        AddCommandItem(menu, nullptr, nullptr,
                       { .id = id,
                         .toolTipId = id + 1,
                         .handler = MakeCommandHandler(&CCourseWindow::OnSpecListLink),
                         .updater = MakeCommandUpdater(&CCourseWindow::UpdateSpecListLink) });
    }
}

void BuildWindowMenu(CMenu& bar)
{
    CMenu* menu = AddSubmenu(bar, UiText::WindowMenuWindow, kNoToolTip, CMenu::Kind::Menu);
    // Here too the tool tip id is the title's id plus 1. Both handlers are members of the window,
    // although the commands concern the arrangement of windows, so the window-less menu bar shows
    // them disabled.
    for (const auto& [id, handler] : { std::pair { UiText::WindowMenuTile, &CCourseWindow::OnTile }, std::pair { UiText::WindowMenuCascade, &CCourseWindow::OnArrange } }) {
        AddCommandItem(menu, nullptr, nullptr,
                       { .id = id, .toolTipId = id + 1, .handler = MakeCommandHandler(handler), .updater = MakeCommandUpdater(AlwaysEnabled) });
    }
    menu->AddSeparator();
    // Nine fixed places. UpdateWindowListItem shows as many of them as there are windows and names
    // them, so the menu need not be rebuilt when a window opens or closes.
    for (int32_t i = 0; i < kWindowItems; ++i) {
        AddCommandItem(menu, nullptr, nullptr,
                       PlainItem(kFirstWindowItem + i, UiText::WindowMenuBringWindowFront, OnSelectWindow,
                                 MakeStaticEvent<CCommand*>(UpdateWindowListItem)));
    }
    AddCommandItem(menu, nullptr, nullptr,
                   PlainItem(UiText::WindowMenuMoreWindows, UiText::WindowMenuChooseOneOpen, OnMoreWindows, MakeStaticEvent<CCommand*>(UpdateMoreWindows)));
}

void BuildHelpMenu(CMenu& bar, CToolbar* toolbar, const CWebAccess& web)
{
    CMenu* menu = AddSubmenu(bar, UiText::HelpMenuHelp, UiText::HelpMenuReadTrevalleHelp, CMenu::Kind::Menu);
    // Without help access the menu has no help pages and the toolbar gets neither the button nor
    // its separator; About is added in either case.
    if (web.m_help) {
        CCommandItem contents = PlainItem(UiText::HelpMenuTrevalleHelp, UiText::HelpMenuOpenContentsTrevalle, OnHelpCommand);
        contents.image = L"HelpContents.png";
        contents.accelType = AccelType::Key;
        contents.key = kHelpKey;
        AddCommandItem(menu, toolbar, nullptr, contents);
        AddCommandItem(menu, nullptr, nullptr, PlainItem(UiText::HelpMenuHelpIndex, UiText::HelpMenuOpenIndexTrevalle, OnHelpCommand));
        menu->AddSeparator();
        if (toolbar)
            toolbar->AddSeparator();
    }
    if (GetPrefInt(L"GraphicsSystemMenuItemVisible", 0) != 0) {
        AddCommandItem(menu, nullptr, nullptr, PlainItem(UiText::HelpMenuGraphicsSystem, UiText::HelpMenuChooseGraphicsSystem, [](CommandId) {}));
        menu->AddSeparator();
    }
    AddCommandItem(menu, nullptr, nullptr, PlainItem(UiText::HelpMenuAboutTrevalle, UiText::HelpMenuShowVersionTrevalle, OnAbout));
}

bool IsDropped(CommandId id)
{
    return std::ranges::find(kDroppedCommands, id) != std::end(kDroppedCommands);
}

// Gives null for an index outside the list and also for a document window that is not a course
// window, so callers must test the result. The index counts through the whole list; the visible
// count that GetWindowList reports is not used.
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

// An unset preference and one set to an empty text count the same, because the default passed is
// empty.
bool HasSetting(const wchar_t* key)
{
    return !GetPrefString(key, std::wstring()).empty();
}

// Without the web-link flag the web commands are disabled.
void ShowWhenSet(CCommand* command, bool set)
{
    // The two states are independent: with the preference set but the web flag off the command is
    // seen, but disabled.
    command->SetVisible(set);
    command->SetEnabled(CWebAccess::GetObject().m_web);
}

}

// The window is fixed when the event is made, not when the command runs. A menu built for one
// window thus goes on acting on that window whichever one is in front.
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

// This overload takes updaters that need no window, yet it disables the command without one:
// AlwaysEnabled then becomes DisableCommand. Items that must work without a window, such as the
// web pages, call MakeStaticEvent themselves instead.
CEvent<CCommand*> MakeCommandUpdater(void (*updater)(CCommand*))
{
    return MakeStaticEvent<CCommand*>(gCommandTargetWindow ? updater : DisableCommand);
}

// Such commands are normally disabled by DisableCommand, so a call here means that one was run all
// the same.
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

// The submenu is attached to its parent before it has any items, so its place in the parent
// follows the order of these calls. The pointer returned is for filling it.
CMenu* AddSubmenu(CMenu& parent, CommandId id, CommandId toolTipId, CMenu::Kind kind)
{
    auto* menu = new CMenu(id, toolTipId, &parent, kind);
    parent.AddItem(menu);
    return menu;
}

// Makes up to three separate objects for one command, one for each target that is not null. They
// all get the same handler and updater, so the command behaves alike wherever it is chosen.
void AddCommandItem(CMenu* menu, CToolbar* toolbar, CMenu* contextMenu, const CCommandItem& item)
{
    // Tested before anything is created, so a dropped command is left out of the menu, the context
    // menu and the toolbar together.
    if (IsDropped(item.id))
        return;
    AccelType accelType = item.accelType;
    char32_t key = item.key;
    // The row of Redo names Ctrl+Y, but here the command gets Shift+Ctrl+Z, in the menus as well
    // as on its button.
    if (item.id == UiText::EditMenuRedo) {
        accelType = AccelType::ShiftCommand;
        key = U'Z';
    }
    // A key without a modifier is allowed for Delete and Help only. A row with AccelType::Key and
    // the letter N would fail the check and go on with the Delete key.
    if (accelType == AccelType::Key && key != kDeleteKey && key != kHelpKey) {
        ZFAIL();
        key = kDeleteKey;
    }
    // Each menu needs an item of its own because the item is created with that menu as its parent.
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
        // By now the menu items exist already, so a lacking image costs the command its button
        // only.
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

// The submenus appear in the bar in the order of these calls: File, Edit, View, Web when there is
// web or mail access, Window and Help. The toolbar and the context menu may be null, as they are
// for the window-less menu bar.
void BuildMenus(CCourseWindow* window, CMenu& menuBar, CToolbar* toolbar, CMenu* contextMenu)
{
    gCommandTargetWindow = window;
    const CWebAccess& web = CWebAccess::GetObject();

    BuildFileMenu(menuBar, toolbar);
    AddRows({ AddSubmenu(menuBar, UiText::EditMenuEdit, UiText::EditMenuUndoChangesCopy, CMenu::Kind::Menu), toolbar, contextMenu }, kEditRows);
    AddRows({ AddSubmenu(menuBar, UiText::ViewMenuView, UiText::ViewMenuChooseHowCourse, CMenu::Kind::Menu), toolbar, contextMenu }, kViewRows);
    if (web.m_web || web.m_mail)
        BuildWebMenu(menuBar, toolbar, web);
    BuildWindowMenu(menuBar);
    BuildHelpMenu(menuBar, toolbar, web);
    // An empty toolbar gets no separator, as there would be nothing for it to close off.
    if (toolbar && !toolbar->GetItems().empty())
        toolbar->AddSeparator();

    // Comes after the last item has been added, and before the bar is made the main menu.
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

// The id gives the place in the list: kFirstWindowItem + 2 stands for index 2, the third window.
// If no course window is at that place any more, nothing happens.
void OnSelectWindow(CommandId commandId)
{
    if (CCourseWindow* window = WindowAt(commandId - kFirstWindowItem))
        window->BringToFront();
}

// With three course windows open the items 0 to 2 are shown and 3 to 8 hidden. The label is set
// anew at each update, so a place follows the list when windows come and go; a hidden item keeps
// its old label.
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

// The menu has nine places, so the command appears with the tenth window and goes again when nine
// are left.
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

// Either preference is enough to show the command, so a version check host without a web site will
// do.
void UpdateCheckForUpdates(CCommand* command)
{
    ShowWhenSet(command, HasSetting(kWebSitePreference) || HasSetting(kVersionCheckHostPreference));
}
