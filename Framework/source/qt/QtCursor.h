#pragma once
// The Qt side of the framework's cursors: a panel's widget shows the cursor of its panel.

#include "Cursor.h"

#include <QCursor>

// The cursor as Qt shows it; the default arrow once the application has ended.
QCursor ToQCursor(const CCursor& cursor);
