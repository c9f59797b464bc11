#include "QtOpenPanel.h"

#include "QtString.h"
#include "StringTable.h"
#include "measure/AppTexts.h"

#include <QFileDialog>
#include <QStringList>

namespace {

// The name of the course files' filter, which already names their suffix.
constexpr CStringTable::Id kCourseFilesName = UiText::TrevalleCourseAgl;
// The filter that shows every file, for the courses in the old text format and others the
// program reads whatever their suffix.
constexpr CStringTable::Id kAllFilesName = UiText::AllFiles;

}

bool RunQtOpenPanel(const std::wstring& fileType, std::vector<std::wstring>& paths)
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    const QString suffix = ToQString(fileType);
    QString name = ToQString(GetString(kCourseFilesName));
    if (!name.contains(QStringLiteral("*.") + suffix))
        name += QStringLiteral(" (*.%1)").arg(suffix);
    dialog.setNameFilters({ name, ToQString(GetString(kAllFilesName)) });
    if (dialog.exec() != QDialog::Accepted)
        return false;
    for (const QString& file : dialog.selectedFiles())
        paths.push_back(FromQString(file));
    return !paths.empty();
}
