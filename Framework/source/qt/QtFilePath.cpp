/*
 * Makes file paths from Qt's strings; cleanPath folds the `..`, so an executable in /usr/bin gets
 * a folder under /usr/share.
 */
#include "QtFilePath.h"

#include "Check.h"
#include "QtString.h"

#include <QCoreApplication>
#include <QDir>

CFilePath::CFilePath(Location)
{
    const QString folder = QCoreApplication::applicationDirPath();
    if (!ZCHECK_SYSCALL(!folder.isEmpty(), GetLastSystemError()))
        return;
    m_path = FromQString(QDir::cleanPath(folder + "/../share/trevalle"));
}

CFilePath MakeFilePath(const QUrl& url)
{
    return CFilePath(FromQString(url.toLocalFile()));
}
