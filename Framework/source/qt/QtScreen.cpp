/*
 * Reports the first screen's size in Qt's device-independent pixels, or a default CSize when there
 * is none.
 */
#include "Screen.h"

#include <QGuiApplication>
#include <QScreen>

CSize GetMainScreenSize()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return {};
    const QSize size = screens.front()->geometry().size();
    return { static_cast<float>(size.width()), static_cast<float>(size.height()) };
}
