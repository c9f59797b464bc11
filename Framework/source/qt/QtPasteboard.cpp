#include "Pasteboard.h"

#include "Check.h"
#include "QtString.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <optional>
#include <utility>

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
    // The windows ask at every edit whether Paste can be offered, and each look at another
    // program's clipboard waits on the display: the answer stands until the clipboard changes.
    static std::optional<std::pair<uint32_t, bool>> known;
    QClipboard* clipboard = GetClipboard();
    if (known && known->first == g_changeCount)
        return known->second;
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    // A program may offer text only in its UTF-8 form, which the clipboard's text reads too.
    const bool hasString = data && (data->hasText() || data->hasFormat(QStringLiteral("text/plain;charset=utf-8")));
    if (clipboard)
        known = { g_changeCount, hasString };
    return hasString;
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
