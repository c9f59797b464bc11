#include "Pasteboard.h"

#include "Check.h"
#include "QtString.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

uint32_t g_changeCount = 0;

// The program's own type of formatted text.
const QString kFormattedType = QStringLiteral("application/x-trevalle-formatted-text");

// The clipboard, its changes counted from its first use on; null without an application.
QClipboard* GetClipboard()
{
    static QClipboard* watched = nullptr;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        ZFAIL();
        return nullptr;
    }
    if (clipboard != watched) {
        QObject::connect(clipboard, &QClipboard::dataChanged, clipboard, [] { ++g_changeCount; });
        watched = clipboard;
    }
    return clipboard;
}

}

void PutPasteboardString(const std::wstring& text)
{
    if (QClipboard* clipboard = GetClipboard())
        clipboard->setText(ToQString(text));
}

void PutPasteboardText(const std::wstring& plainText, const std::string& formatted)
{
    QClipboard* clipboard = GetClipboard();
    if (!clipboard)
        return;
    auto* data = new QMimeData;
    data->setText(ToQString(plainText));
    data->setData(kFormattedType, QByteArray(formatted.data(), static_cast<qsizetype>(formatted.size())));
    clipboard->setMimeData(data);
}

bool GetPasteboardFormatted(std::string& formatted)
{
    formatted.clear();
    QClipboard* clipboard = GetClipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !data->hasFormat(kFormattedType))
        return false;
    const QByteArray bytes = data->data(kFormattedType);
    formatted.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
}

bool PasteboardHasString()
{
    QClipboard* clipboard = GetClipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    // A program may offer text only in its UTF-8 form, which the clipboard's text reads too.
    return data && (data->hasText() || data->hasFormat(QStringLiteral("text/plain;charset=utf-8")));
}

std::wstring GetPasteboardString()
{
    QClipboard* clipboard = GetClipboard();
    return clipboard ? FromQString(clipboard->text()) : std::wstring();
}

uint32_t GetPasteboardChangeCount()
{
    GetClipboard();
    return g_changeCount;
}
