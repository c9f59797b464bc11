#pragma once
// The Qt side of the framework's windows. A document window is a QMainWindow with its own
// QMenuBar; its central widget is the content area, in which the toolbar and every control's
// widget are children placed with setGeometry in framework content coordinates.

#include <QWidget>

class CWindow;

// The widget that holds the window's controls; null when the window has no native window.
QWidget* GetContentWidget(CWindow& window);
