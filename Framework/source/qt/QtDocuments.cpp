/*
 * Finds the documents folder, made if missing, else the home folder; `out` stays untouched when
 * neither is known.
 */
#include "ErrorLog.h"

#include <QDir>
#include <QStandardPaths>

void GetDocumentsFolder(std::string& out)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        folder = QDir::homePath();
    if (folder.isEmpty())
        return;
    out = QDir(folder).absolutePath().toStdString() + "/";
}
