#include "Preferences.h"

#include "QtString.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QThread>

#include <pthread.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <optional>
#include <tuple>
#include <unordered_map>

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

// The turns of the application's event loop, counted as it wakes and as it goes to wait.
std::atomic<uint64_t> g_turn { 0 };

// The turn the caller is in, or none outside a running loop of the application's thread: there
// nothing bounds what another process may write between two reads.
std::optional<uint64_t> CurrentTurn()
{
    QCoreApplication* application = QCoreApplication::instance();
    QThread* thread = application ? application->thread() : nullptr;
    if (!thread || QThread::currentThread() != thread || thread->loopLevel() == 0)
        return std::nullopt;
    static const bool counting = [thread] {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread);
        if (!dispatcher)
            return false;
        const auto nextTurn = [] { ++g_turn; };
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, nextTurn);
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, nextTurn);
        return true;
    }();
    if (!counting)
        return std::nullopt;
    return g_turn.load();
}

std::atomic<uint64_t> g_fileLooks { 0 };
// Moves whenever a value read may read otherwise than before.
std::atomic<uint64_t> g_generation { 0 };
// The forks this process came through: a forked process makes its own watch.
std::atomic<uint64_t> g_forks { 0 };

// One store for the process, kept open so that a read costs a look-up, not a parse; its file
// is fixed by the home at first use. Only the user's own file is read: no system-wide
// fallbacks, each of which would cost looks at the disk.
class CStore {
public:
    CStore()
        : m_settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Trevalle"), QStringLiteral("Trevalle"))
        , m_path(QFile::encodeName(m_settings.fileName()).toStdString())
        , m_folder(m_path.substr(0, m_path.find_last_of('/') + 1))
    {
        m_settings.setFallbacksEnabled(false);
        m_stamp = FileStamp();
    }

    // A value the file holds already is not written again: every write syncs the file to disk.
    void Write(const std::wstring& key, const QString& value)
    {
        const QString storeKey = StoreKey(key);
        if (Read(key) == value && m_settings.contains(storeKey))
            return;
        m_settings.setValue(storeKey, value);
        // Syncing reads what another process wrote under other keys too.
        m_settings.sync();
        m_stamp = FileStamp();
        m_values.clear();
        ++g_generation;
    }

    uint64_t Generation()
    {
        LookAtFile();
        return g_generation;
    }

    QString Read(const std::wstring& key)
    {
        LookAtFile();
        const auto known = m_values.find(key);
        if (known != m_values.end())
            return known->second;
        return m_values.emplace(key, m_settings.value(StoreKey(key)).toString()).first->second;
    }

private:
    // What another process wrote is read again. Within a turn of the event loop the file is
    // looked at once: a course opened or an undo crossed reads hundreds of values in one turn.
    // While the system reports the changes in the file's folder, the file is looked at only
    // after one, inside a loop or not.
    void LookAtFile()
    {
        const std::optional<uint64_t> turn = CurrentTurn();
        if (turn && turn == m_lookedInTurn)
            return;
        m_lookedInTurn = turn;
        if (!FolderMayHaveChanged())
            return;
        ++g_fileLooks;
        const Stamp stamp = FileStamp();
        if (stamp == m_stamp)
            return;
        m_settings.sync();
        m_stamp = stamp;
        m_values.clear();
        ++g_generation;
    }

    // The file's identity, size and time; a rewritten file is a new file under the name.
    using Stamp = std::tuple<bool, ino_t, off_t, time_t, long>;

    Stamp FileStamp() const
    {
        struct stat info {};
        if (stat(m_path.c_str(), &info) != 0)
            return {};
        return { true, info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec };
    }

    // False only while a watch of the folder has reported nothing since the last call. A
    // process forked from this one shares the watch's queue, so it makes its own.
    bool FolderMayHaveChanged()
    {
        static const bool forksCounted = pthread_atfork(nullptr, nullptr, [] { ++g_forks; }) == 0;
        if (!forksCounted)
            return true;
        if (m_watchForks != g_forks || m_changes < 0) {
            if (m_changes >= 0)
                close(m_changes);
            m_changes = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
            m_watchForks = g_forks;
            m_watch = -1;
        }
        if (m_changes < 0)
            return true;
        if (m_watch < 0) {
            Watch();
            return true;
        }
        bool changed = false;
        alignas(inotify_event) char events[4096];
        for (ssize_t size; (size = read(m_changes, events, sizeof events)) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                // A watch given up reports its end later, under its own number.
                if (event->wd == m_watch || (event->mask & IN_Q_OVERFLOW) != 0)
                    changed = true;
                // The folder itself went or moved: the path may now name another.
                if ((event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) != 0 && event->wd == m_watch) {
                    inotify_rm_watch(m_changes, m_watch);
                    m_watch = -1;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        // A change in the folder above one not yet made: a folder nearer the file may be there
        // now. The one watched stays while it is the nearest: watching a busy folder anew at
        // each change in it costs a walk of all its entries.
        if (changed && m_watch >= 0 && !m_watchingOwnFolder)
            Watch();
        return changed;
    }

    // The file's folder, or while it is not there yet the nearest folder above it that is,
    // where it would be made.
    std::string NearestFolder() const
    {
        std::string folder = m_folder;
        struct stat info {};
        while (folder.size() > 1 && stat(folder.c_str(), &info) != 0 && errno == ENOENT) {
            const size_t slash = folder.find_last_of('/', folder.size() - 2);
            if (slash == std::string::npos)
                break;
            folder.resize(slash + 1);
        }
        return folder;
    }

    void Watch()
    {
        const std::string folder = NearestFolder();
        if (m_watch >= 0 && folder == m_watched)
            return;
        const int watch = inotify_add_watch(m_changes, folder.c_str(), kChanges);
        if (m_watch >= 0 && watch != m_watch)
            inotify_rm_watch(m_changes, m_watch);
        m_watch = watch;
        m_watched = folder;
        m_watchingOwnFolder = folder == m_folder;
    }

    static constexpr uint32_t kChanges = IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_DELETE_SELF
        | IN_MODIFY | IN_MOVE_SELF | IN_MOVED_FROM | IN_MOVED_TO;
    QSettings m_settings;
    const std::string m_path;
    const std::string m_folder;
    int m_changes { -1 };
    int m_watch { -1 };
    std::string m_watched;
    bool m_watchingOwnFolder { false };
    uint64_t m_watchForks { 0 };
    Stamp m_stamp;
    std::optional<uint64_t> m_lookedInTurn;
    // The values read since the file was last read, as the settings give them.
    std::unordered_map<std::wstring, QString> m_values;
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
    TheStore().Write(key, value);
}

// The stored text after the tag, or none when the key is missing or holds another kind.
std::optional<QString> Load(const std::wstring& key, const QString& tag)
{
    if (const PrefReadWatcher watcher = g_readWatcher)
        watcher(key, tag == kIntTag ? PrefKind::Integer : PrefKind::String);
    QString text;
    {
        const std::lock_guard lock(StoreMutex());
        text = TheStore().Read(key);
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
    // What callers kept of earlier reads is read again, for the watcher to see.
    ++g_generation;
}

uint64_t GetPrefGeneration()
{
    const std::lock_guard lock(StoreMutex());
    return TheStore().Generation();
}

uint64_t GetPrefFileLooks()
{
    return g_fileLooks;
}
