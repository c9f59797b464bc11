#include "SaveDlg.h"

#include "QtString.h"

#include <QFileDialog>
#include <QStringList>

#include <algorithm>
#include <deque>

namespace {

// Qt's own save dialog, whose filter box stands for the format pop-up: the chosen format's
// suffix goes on the name before Qt's own accept, so that it asks about replacing the file
// that will really be written.
class CSaveFileDialog final : public QFileDialog {
public:
    explicit CSaveFileDialog(const CSavePanelRequest& request) : m_suffixes(request.suffixes)
    {
        setOption(QFileDialog::DontUseNativeDialog);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        for (size_t i = 0; i < request.suffixes.size(); ++i) {
            const QString name = i < request.names.size() ? ToQString(request.names[i]) : QString();
            const QString pattern = QStringLiteral("(*.%1)").arg(ToQString(request.suffixes[i]));
            // A name that shows its pattern already is the filter as it stands.
            m_filters << (name.endsWith(pattern) ? name : QStringLiteral("%1 %2").arg(name, pattern));
        }
        setNameFilters(m_filters);
        connect(this, &QFileDialog::filterSelected, this, [this](const QString&) { OnFormatChosen(); });
        if (!request.folder.empty())
            setDirectory(ToQString(request.folder));
        selectFile(ToQString(request.name));
        if (!m_filters.isEmpty())
            selectNameFilter(m_filters.front());
        OnFormatChosen();
    }

    // The index of the chosen format; 0 when the box shows none of them.
    int32_t GetFormatIndex() const
    {
        return static_cast<int32_t>(std::max<qsizetype>(0, m_filters.indexOf(selectedNameFilter())));
    }

    void accept() override
    {
        // The filter may have changed without the box's signal (by the program).
        OnFormatChosen();
        const QStringList files = selectedFiles();
        if (!files.isEmpty() && GetFormatIndex() < static_cast<int32_t>(m_suffixes.size())) {
            const std::wstring typed = FromQString(files.front());
            const std::wstring fixed = WithSuffix(typed, m_suffixes[static_cast<size_t>(GetFormatIndex())]);
            if (fixed != typed)
                selectFile(ToQString(fixed));
        }
        QFileDialog::accept();
    }

private:
    // The chosen format's suffix is the only one the dialog adds.
    void OnFormatChosen()
    {
        const int32_t index = GetFormatIndex();
        if (index < static_cast<int32_t>(m_suffixes.size()))
            setDefaultSuffix(ToQString(m_suffixes[static_cast<size_t>(index)]));
    }

    std::deque<std::wstring> m_suffixes;
    QStringList m_filters;
};

}

bool RunPlatformSavePanel(const CSavePanelRequest& request, CSavePanelAnswer& answer)
{
    CSaveFileDialog dialog(request);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    answer.path = FromQString(dialog.selectedFiles().front());
    answer.formatIndex = dialog.GetFormatIndex();
    return true;
}
