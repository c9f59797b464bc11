#include "Preferences.h"

#include "QtString.h"

#include <QFile>
#include <QSettings>

#include <sys/stat.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <tuple>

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

// One store for the process, kept open so that a read costs a look-up, not a parse; its file
// is fixed by the home at first use. Only the user's own file is read: no system-wide
// fallbacks, each of which would cost looks at the disk.
class CStore {
public:
    CStore()
        : m_settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Trevalle"), QStringLiteral("Trevalle"))
        , m_path(QFile::encodeName(m_settings.fileName()).toStdString())
    {
        m_settings.setFallbacksEnabled(false);
        m_stamp = FileStamp();
    }

    // A value the file holds already is not written again: every write syncs the file to disk.
    void Write(const QString& key, const QString& value)
    {
        if (Read(key) == value && m_settings.contains(key))
            return;
        m_settings.setValue(key, value);
        m_settings.sync();
        m_stamp = FileStamp();
    }

    QString Read(const QString& key)
    {
        // What another process wrote is read again; an unchanged file costs one stat.
        const Stamp stamp = FileStamp();
        if (stamp != m_stamp) {
            m_settings.sync();
            m_stamp = stamp;
        }
        return m_settings.value(key).toString();
    }

private:
    // The file's identity, size and time; a rewritten file is a new file under the name.
    using Stamp = std::tuple<bool, ino_t, off_t, time_t, long>;

    Stamp FileStamp() const
    {
        struct stat info {};
        if (stat(m_path.c_str(), &info) != 0)
            return {};
        return { true, info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec };
    }

    QSettings m_settings;
    const std::string m_path;
    Stamp m_stamp;
};

// Callers may come from any thread; the store is one object.
std::mutex& StoreMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::atomic<PrefReadWatcher> g_readWatcher { nullptr };

CStore& TheStore()
{
    static CStore* const store = new CStore;
    return *store;
}

void Store(const std::wstring& key, const QString& value)
{
    const std::lock_guard lock(StoreMutex());
    TheStore().Write(StoreKey(key), value);
}

// The stored text after the tag, or none when the key is missing or holds another kind.
std::optional<QString> Load(const std::wstring& key, const QString& tag)
{
    if (const PrefReadWatcher watcher = g_readWatcher)
        watcher(key, tag == kIntTag ? PrefKind::Integer : PrefKind::String);
    QString text;
    {
        const std::lock_guard lock(StoreMutex());
        text = TheStore().Read(StoreKey(key));
    }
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

void SetPrefReadWatcher(PrefReadWatcher watcher)
{
    g_readWatcher = watcher;
}
