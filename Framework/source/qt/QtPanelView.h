#pragma once
// The Qt side of a panel: a child widget of the window's content that turns Qt's paint, mouse,
// wheel, key and focus events into the panel's Native... calls and mirrors the panel's cursor and
// tooltip. It paints only inside its paint event, where the panel renders into it.

#include <QWidget>

class CPanel;

// The panel's widget; null while the panel has no view.
QWidget* GetPanelWidget(CPanel& panel);
