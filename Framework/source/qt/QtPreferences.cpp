#include "Preferences.h"

#include "QtString.h"

#include <QSettings>

#include <optional>

// INI files keep no value types, so every value carries its kind in front.
namespace {

const QString kIntTag = QStringLiteral("i:");
const QString kStringTag = QStringLiteral("s:");

// "/" and "\" would reach into another group: they are escaped, and "%" with them so
// that two keys never meet.
QString StoreKey(const std::wstring& key)
{
    return ToQString(key)
        .replace(QLatin1Char('%'), QStringLiteral("%25"))
        .replace(QLatin1Char('/'), QStringLiteral("%2F"))
        .replace(QLatin1Char('\\'), QStringLiteral("%5C"));
}

void Store(const std::wstring& key, const QString& value)
{
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Trevalle"), QStringLiteral("Trevalle"));
    store.setValue(StoreKey(key), value);
    store.sync();
}

// The stored text after the tag, or none when the key is missing or holds another kind.
std::optional<QString> Load(const std::wstring& key, const QString& tag)
{
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Trevalle"), QStringLiteral("Trevalle"));
    const QString text = store.value(StoreKey(key)).toString();
    if (!text.startsWith(tag))
        return std::nullopt;
    return text.mid(tag.size());
}

}

void SetPrefString(const std::wstring& key, const std::wstring& value)
{
    Store(key, kStringTag + ToQString(value));
}

std::wstring GetPrefString(const std::wstring& key, const std::wstring& fallback)
{
    const std::optional<QString> text = Load(key, kStringTag);
    return text ? FromQString(*text) : fallback;
}

void SetPrefInt(const std::wstring& key, int32_t value)
{
    Store(key, kIntTag + QString::number(value));
}

int32_t GetPrefInt(const std::wstring& key, int32_t fallback)
{
    const std::optional<QString> text = Load(key, kIntTag);
    bool ok = false;
    const int value = text ? text->toInt(&ok) : 0;
    return ok ? value : fallback;
}
