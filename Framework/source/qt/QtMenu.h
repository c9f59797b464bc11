#pragma once
// The Qt side of menus: a menu bar is a QMenuBar, every other menu a QMenu, every command a
// QAction whose shortcut is the command's. A menu's QMenu runs the menu's UpdateEnabled before
// it shows.

#include "Command.h"

#include <QKeySequence>

class CMenu;
class QMenu;
class QMenuBar;

// The menu bar of a kind-0 menu; null for the other kinds.
QMenuBar* GetQMenuBar(CMenu& menu);
// The pop-up menu of the other kinds; null for a menu bar.
QMenu* GetQMenu(CMenu& menu);

// Each menu of the menu bar that holds a command with the shortcut takes its commands' state,
// as when it shows, so that Qt finds the command's present state when it looks for the
// shortcut: a greyed menu keeps the shortcuts of its commands from Qt.
void UpdateMenusOfShortcut(CMenu& menuBar, const QKeySequence& keys);

// The keys of a shortcut as Qt takes them; empty for none.
QKeySequence ToKeySequence(const CKeyEquivalent& keys);
