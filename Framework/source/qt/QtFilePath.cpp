#include "QtFilePath.h"

#include "Check.h"
#include "QtString.h"

#include <QCoreApplication>

namespace {
// The bundle's folder beside the executable; the build lays it out there.
const std::wstring kBundleFolder = L"/Trevalle";
}

CFilePath::CFilePath(Location)
{
    const QString folder = QCoreApplication::applicationDirPath();
    if (!ZCHECK_SYSCALL(!folder.isEmpty(), GetLastSystemError()))
        return;
    m_path = FromQString(folder) + kBundleFolder;
}

CFilePath MakeFilePath(const QUrl& url)
{
    return CFilePath(FromQString(url.toLocalFile()));
}
