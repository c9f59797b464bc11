#pragma once
// The command table: every command of the application registered once, with its id (also the
// string id of its label and of the undo step it records), tooltip, shortcut, toolbar image,
// context-menu membership, handler and update handler. For a course window it fills the
// window's menu bar, toolbar and context menu, whose menu item, button and context item of one
// command share one handler and one update rule; at start-up it fills the window-less menu
// bar, in which every course-window command is disabled.

#include "Command.h"
#include "Event.h"
#include "Menu.h"
#include "Toolbar.h"

class CCourseWindow;

using CommandId = CCommandBase::Id;
using WindowHandler = void (CCourseWindow::*)(CommandId);
using WindowUpdater = void (CCourseWindow::*)(CCommand*);

// The window whose table is being built; null while the window-less menu bar is built. It
// keeps the last value given; nothing reads it outside a build (not owned).
extern CCourseWindow* gCommandTargetWindow;

// The window's member bound to gCommandTargetWindow; without a window ReportNoCommandTarget
// and DisableCommand.
CEvent<CommandId> MakeCommandHandler(WindowHandler handler);
CEvent<CCommand*> MakeCommandUpdater(WindowUpdater updater);
// A plain update handler, which the window-less menu bar replaces by DisableCommand too.
CEvent<CCommand*> MakeCommandUpdater(void (*updater)(CCommand*));

// A course-window command run without a window: a failed check, nothing else.
void ReportNoCommandTarget(CommandId commandId);
void DisableCommand(CCommand* command);
// Enabled; bound through MakeCommandUpdater, so the window-less menu bar greys it out.
void AlwaysEnabled(CCommand* command);

// A menu of that kind appended to the parent.
CMenu* AddSubmenu(CMenu& parent, CommandId id, CommandId toolTipId, CMenu::Kind kind);

// The parts of one command: the menus that get it (any may be null) and what it is.
struct CCommandItem {
    CommandId id { 0 };
    CommandId toolTipId { kNoToolTip };
    CEvent<CommandId> handler;
    CEvent<CCommand*> updater;
    // Required with a toolbar.
    const wchar_t* image { nullptr };
    AccelType accelType { AccelType::None };
    char32_t key { 0 };
    bool flag { false };
};
// Registers the command: a menu item, a context-menu item and a toolbar button for what is
// given. The commands this platform does not show (Hide, Show All, Customize Toolbar and the
// graphics-system choice) are dropped; Redo always takes Ctrl+Shift+Z; a key shortcut of a key
// other than Delete fails a check and takes Delete.
void AddCommandItem(CMenu* menu, CToolbar* toolbar, CMenu* contextMenu, const CCommandItem& item);

// Fills the menu bar (and the toolbar and context menu when given) for the window, or the
// window-less menu bar for none; then finalises them, makes the bar the main menu and turns
// automatic path fitting on. What the web access offers and whether the version notice is due
// are decided now, for the life of what is built.
void BuildMenus(CCourseWindow* window, CMenu& menuBar, CToolbar* toolbar, CMenu* contextMenu);

// Makes the bar the application's main menu and refreshes its items.
void SetMainMenu(CMenu& menuBar);

// The Window menu's list of windows, which works without a window too.
// Item k (UiText::WindowMenuWindow1 + k) brings the k-th window of the list to the front.
void OnSelectWindow(CommandId commandId);
// Visible while more than k windows are open, labelled with that window's list label.
void UpdateWindowListItem(CCommand* command);
void OnMoreWindows(CommandId commandId);
// Visible while more than nine windows are open.
void UpdateMoreWindows(CCommand* command);

// The web menu's items: visible while the address they need is set, enabled while the web
// access may open web pages (the web-link flag).
void UpdateWebSiteCommand(CCommand* command);
void UpdateSocialMediaCommand(CCommand* command);
void UpdateBlogCommand(CCommand* command);
void UpdateCheckForUpdates(CCommand* command);
