#include "Preferences.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

QString StoreFile()
{
    return QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("Trevalle/Trevalle.ini"));
}

std::string AllBytes()
{
    std::string bytes(256, '\0');
    for (int i = 0; i < 256; ++i)
        bytes[static_cast<size_t>(i)] = static_cast<char>(i);
    return bytes;
}

const std::string kEdgeBytes("\x00\x1F\xFF", 3);
const std::wstring kWideText = L" \"quoted\", tab\t, line\nend; @String(x) \x4E2D\x00E9 ";

}

TEST(Preferences, StoreIsPrivateToTheTestProcess)
{
    const QString home = qEnvironmentVariable("HOME");
    ASSERT_TRUE(home.startsWith(QStringLiteral("/tmp/trevalle-test-")));
    EXPECT_TRUE(qEnvironmentVariable("XDG_CONFIG_HOME").startsWith(home));
    EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
              qEnvironmentVariable("XDG_CONFIG_HOME"));
    SetPrefInt(L"Probe", 1);
    EXPECT_TRUE(QFile::exists(StoreFile()));
}

TEST(Preferences, IntegersRoundTrip)
{
    for (int32_t value : { 0, 1, -1, 42, INT32_MIN, INT32_MAX }) {
        SetPrefInt(L"Number", value);
        EXPECT_EQ(GetPrefInt(L"Number", 7), value);
    }
}

TEST(Preferences, MissingOrMistypedValueGivesTheDefault)
{
    SetPrefString(L"Text", std::wstring(L"42"));
    SetPrefInt(L"Number", 42);
    EXPECT_EQ(GetPrefInt(L"Missing", -5), -5);
    EXPECT_EQ(GetPrefInt(L"Text", -5), -5);
    EXPECT_EQ(GetPrefString(L"Missing", std::wstring(L"none")), L"none");
    EXPECT_EQ(GetPrefString(L"Number", std::wstring(L"none")), L"none");
    EXPECT_EQ(GetPrefString(L"Number", std::string("none")), "none");
}

TEST(Preferences, ValuesWrittenByHandWithoutAKindGiveTheDefault)
{
    {
        QSettings store(StoreFile(), QSettings::IniFormat);
        store.setValue(QStringLiteral("Raw"), QStringLiteral("42"));
        store.setValue(QStringLiteral("BadNumber"), QStringLiteral("i:4x2"));
    }
    EXPECT_EQ(GetPrefInt(L"Raw", -5), -5);
    EXPECT_EQ(GetPrefString(L"Raw", std::wstring(L"none")), L"none");
    EXPECT_EQ(GetPrefInt(L"BadNumber", -5), -5);
}

// Numbers a hand or another program wrote that no 32-bit reader can take are no numbers.
TEST(Preferences, NumbersBeyondTheIntegersOrWithAFractionGiveTheDefault)
{
    const QString texts[] = { QStringLiteral("i:2147483648"), QStringLiteral("i:-2147483649"),
                              QStringLiteral("i:1e40"),       QStringLiteral("i:nan"),
                              QStringLiteral("i:inf"),        QStringLiteral("i:12.5"),
                              QStringLiteral("i:"),           QStringLiteral("i:0x10") };
    for (const QString& text : texts) {
        QSettings(StoreFile(), QSettings::IniFormat).setValue(QStringLiteral("Raw"), text);
        EXPECT_EQ(GetPrefInt(L"Raw", -5), -5) << text.toStdString();
        EXPECT_EQ(GetPrefInt(L"Raw", -5, { -10, 10 }), -5) << text.toStdString();
    }
}

namespace {

std::vector<std::pair<std::wstring, PrefKind>> g_reads;

void NoteRead(const std::wstring& key, PrefKind kind)
{
    g_reads.emplace_back(key, kind);
}

}

TEST(Preferences, TheWatcherSeesEveryReadWithTheKindAskedFor)
{
    SetPrefInt(L"Number", 3);
    g_reads.clear();
    SetPrefReadWatcher(NoteRead);
    GetPrefInt(L"Number", 0);
    GetPrefString(L"Missing", std::wstring());
    GetPrefString(L"Bytes", std::string());
    GetPrefInt(L"Ranged", 0, { 0, 1 });
    SetPrefInt(L"Written", 1);
    SetPrefReadWatcher(nullptr);
    GetPrefInt(L"Unwatched", 0);
    const std::vector<std::pair<std::wstring, PrefKind>> expected { { L"Number", PrefKind::Integer },
                                                                    { L"Missing", PrefKind::String },
                                                                    { L"Bytes", PrefKind::String },
                                                                    { L"Ranged", PrefKind::Integer } };
    EXPECT_EQ(g_reads, expected);
}

TEST(Preferences, WideStringsRoundTripWhole)
{
    SetPrefString(L"Wide", kWideText);
    EXPECT_EQ(GetPrefString(L"Wide", std::wstring()), kWideText);
    SetPrefString(L"Wide", std::wstring(L"a\U0001F415\U00020000b"));
    EXPECT_EQ(GetPrefString(L"Wide", std::wstring()), L"a\U0001F415\U00020000b");
    SetPrefString(L"Wide", std::wstring());
    EXPECT_EQ(GetPrefString(L"Wide", std::wstring(L"none")), L"");
}

TEST(Preferences, ByteStringIsStoredOneCharacterPerByte)
{
    SetPrefString(L"Bytes", kEdgeBytes);
    EXPECT_EQ(GetPrefString(L"Bytes", std::wstring()), std::wstring(L"\x00\x1F\xFF", 3));
    EXPECT_EQ(GetPrefString(L"Bytes", std::string()), kEdgeBytes);
    SetPrefString(L"Bytes", AllBytes());
    EXPECT_EQ(GetPrefString(L"Bytes", std::string()), AllBytes());
}

TEST(Preferences, ByteStringReadsTheLow8BitsOfEachCharacter)
{
    SetPrefString(L"Wide", std::wstring(L"\x0141\x00FF" L"A"));
    EXPECT_EQ(GetPrefString(L"Wide", std::string()), std::string("\x41\xFF\x41", 3));
    EXPECT_EQ(GetPrefString(L"Missing", kEdgeBytes), kEdgeBytes);
}

// The store is read again once its file changed under it, as when another process wrote it.
TEST(Preferences, AStoreFileRemovedUnderneathLeavesNoValues)
{
    SetPrefInt(L"Number", 5);
    ASSERT_EQ(GetPrefInt(L"Number", 0), 5);
    ASSERT_TRUE(QFile::remove(StoreFile()));
    EXPECT_EQ(GetPrefInt(L"Number", -1), -1);
    SetPrefInt(L"Number", 6);
    EXPECT_EQ(GetPrefInt(L"Number", 0), 6);
}

// A course opened or an undo crossed reads hundreds of values in one turn of the event loop: the
// file is looked at once a turn, so that a change made under the store shows from the next turn.
TEST(Preferences, WithinATurnOfTheEventLoopTheFileIsLookedAtOnce)
{
    SetPrefInt(L"Number", 1);
    const auto writeUnderneath = [](const QString& text) {
        QSettings(StoreFile(), QSettings::IniFormat).setValue(QStringLiteral("Number"), text);
    };
    std::vector<int32_t> seen;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        seen.push_back(GetPrefInt(L"Number", 0));
        writeUnderneath(QStringLiteral("i:2"));
        seen.push_back(GetPrefInt(L"Number", 0));
        QTimer::singleShot(0, &loop, [&] {
            seen.push_back(GetPrefInt(L"Number", 0));
            loop.quit();
        });
    });
    loop.exec();
    EXPECT_EQ(seen, (std::vector<int32_t> { 1, 1, 2 }));
    writeUnderneath(QStringLiteral("i:3"));
    EXPECT_EQ(GetPrefInt(L"Number", 0), 3);
}

// What the file holds decides: the stored value set again writes nothing, any other value or
// a file that lost it is written.
TEST(Preferences, OnlyAChangeRewritesTheStoreFile)
{
    SetPrefInt(L"Again", 7);
    const QDateTime old(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    auto stampOld = [&] {
        QFile file(StoreFile());
        return file.open(QIODevice::ReadWrite) && file.setFileTime(old, QFileDevice::FileModificationTime);
    };
    auto lastWritten = [] { return QFileInfo(StoreFile()).lastModified(); };
    ASSERT_TRUE(stampOld());
    SetPrefInt(L"Again", 7);
    EXPECT_EQ(lastWritten(), old);

    SetPrefInt(L"Again", 8);
    EXPECT_NE(lastWritten(), old);
    ASSERT_TRUE(stampOld());
    SetPrefString(L"Again", L"8");
    EXPECT_NE(lastWritten(), old);
    EXPECT_EQ(GetPrefString(L"Again", std::wstring()), L"8");

    ASSERT_TRUE(QFile::remove(StoreFile()));
    SetPrefString(L"Again", L"8");
    EXPECT_EQ(QSettings(StoreFile(), QSettings::IniFormat).value(QStringLiteral("Again")).toString(), QStringLiteral("s:8"));
}

// Each key must stay its own key, never a group and another key.
TEST(Preferences, KeysWithSeparatorsStayDistinct)
{
    const std::wstring keys[] = { L"a", L"b", L"a/b", L"a\\b", L"a%2Fb", L"a%5Cb", L"/a", L"a//b", L"a%b" };
    int32_t value = 1;
    for (const std::wstring& key : keys)
        SetPrefInt(key, value++);
    value = 1;
    for (const std::wstring& key : keys)
        EXPECT_EQ(GetPrefInt(key, 0), value++) << std::string(key.begin(), key.end());
    QSettings store(StoreFile(), QSettings::IniFormat);
    EXPECT_TRUE(store.childGroups().isEmpty());
}

// The writer is a process of its own: this one then reads what it left on disk.
TEST(PreferencesRestart, ValuesAndTheirKindsSurviveARestart)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SetPrefInt(L"Number", -123456);
            SetPrefString(L"Text", std::wstring(L"42"));
            SetPrefString(L"Wide", kWideText);
            SetPrefString(L"Edge", kEdgeBytes);
            SetPrefString(L"All", AllBytes());
            SetPrefInt(L"a/b", 5);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(GetPrefInt(L"Number", 0), -123456);
    EXPECT_EQ(GetPrefString(L"Number", std::wstring(L"none")), L"none");
    EXPECT_EQ(GetPrefInt(L"Text", -5), -5);
    EXPECT_EQ(GetPrefString(L"Text", std::wstring()), L"42");
    EXPECT_EQ(GetPrefString(L"Wide", std::wstring()), kWideText);
    EXPECT_EQ(GetPrefString(L"Edge", std::string()), kEdgeBytes);
    EXPECT_EQ(GetPrefString(L"All", std::string()), AllBytes());
    EXPECT_EQ(GetPrefInt(L"a/b", 0), 5);
}

// Outside an event loop (a batch run, a benchmark) nothing bounds when another process writes:
// the file is looked at again only once something changed in its folder, and then at the next
// read. One that never changes is not looked at read after read.
TEST(Preferences, OutsideAnEventLoopTheFileIsLookedAtOnlyAfterAChange)
{
    SetPrefInt(L"Number", 1);
    // The first write may have made the folder, which is then watched anew.
    ASSERT_EQ(GetPrefInt(L"Number", 0), 1);
    ASSERT_EQ(GetPrefInt(L"Number", 0), 1);
    const uint64_t looks = GetPrefFileLooks();
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(GetPrefInt(L"Number", 0), 1);
    EXPECT_EQ(GetPrefFileLooks(), looks);

    const std::vector<std::function<void()>> changes {
        [] { QSettings(StoreFile(), QSettings::IniFormat).setValue(QStringLiteral("Number"), QStringLiteral("i:2")); },
        [] { ASSERT_TRUE(QFile::remove(StoreFile())); },
        [] {
            const QString other = StoreFile() + QStringLiteral(".new");
            QSettings(other, QSettings::IniFormat).setValue(QStringLiteral("Number"), QStringLiteral("i:4"));
            ASSERT_TRUE(QFile::rename(other, StoreFile()));
        },
        // Before the first write the file's folder is not there either.
        [] { ASSERT_TRUE(QFileInfo(StoreFile()).dir().removeRecursively()); },
        [] { QSettings(StoreFile(), QSettings::IniFormat).setValue(QStringLiteral("Number"), QStringLiteral("i:6")); },
    };
    const std::vector<int32_t> expected { 2, -1, 4, -1, 6 };
    for (size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        EXPECT_EQ(GetPrefInt(L"Number", -1), expected[i]) << i;
        // A folder that went or came is watched anew, and looked at once more.
        EXPECT_EQ(GetPrefInt(L"Number", -1), expected[i]) << i;
        const uint64_t settled = GetPrefFileLooks();
        for (int j = 0; j < 10; ++j)
            EXPECT_EQ(GetPrefInt(L"Number", -1), expected[i]) << i;
        EXPECT_EQ(GetPrefFileLooks(), settled) << i;
    }
}

// A caller keeps what it made of a value while the generation stays: every change a read would
// see moves it, and reads alone do not.
TEST(Preferences, TheGenerationMovesAtEveryChangeAReadWouldSee)
{
    SetPrefInt(L"Number", 1);
    // The first write may have made the folder, which is then watched anew.
    ASSERT_EQ(GetPrefInt(L"Number", 0), 1);
    ASSERT_EQ(GetPrefInt(L"Number", 0), 1);
    const std::vector<std::pair<const char*, std::function<void()>>> changes {
        { "write", [] { SetPrefInt(L"Number", 2); } },
        { "write underneath",
          [] { QSettings(StoreFile(), QSettings::IniFormat).setValue(QStringLiteral("Number"), QStringLiteral("i:3")); } },
        { "file removed", [] { ASSERT_TRUE(QFile::remove(StoreFile())); } },
        { "watcher set", [] { SetPrefReadWatcher(nullptr); } },
    };
    for (const auto& [name, change] : changes) {
        const uint64_t before = GetPrefGeneration();
        GetPrefInt(L"Number", 0);
        EXPECT_EQ(GetPrefGeneration(), before) << name;
        change();
        EXPECT_NE(GetPrefGeneration(), before) << name;
    }
}
