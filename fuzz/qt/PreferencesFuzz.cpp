// A preferences file edited by hand or left damaged, read as the framework reads it.
//
// Input: the whole file. Reading never fails: a value that is there does not depend on the
// caller's default, and a missing or mistyped one gives the default; a read held to a range
// gives the value only when the range holds it.

#include "FuzzSupport.h"
#include "Preferences.h"
#include "QtFuzzSupport.h"
#include "RecentFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <array>
#include <sys/stat.h>
#include <utime.h>

namespace {

QString g_path;
time_t g_stamp = 1000000000;

const std::array<const wchar_t*, 5> kKeys = { L"WebHelpURL", L"WebReachabilityHost", L"File1", L"a/b", L"100%" };

// Each input gets a time stamp of its own, so that the settings read it afresh.
void WriteFile(const uint8_t* data, size_t size)
{
    QFile file(g_path);
    FuzzRequire(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the preferences file can be written");
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();
    const utimbuf times { ++g_stamp, g_stamp };
    utime(QFile::encodeName(g_path).constData(), &times);
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartPlatformForFuzzing(*argc, *argv);
    g_path = QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Trevalle"),
                       QStringLiteral("Trevalle"))
                 .fileName();
    QDir().mkpath(QFileInfo(g_path).path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WriteFile(data, size);
    for (const wchar_t* key : kKeys) {
        const int32_t a = GetPrefInt(key, 1);
        const int32_t b = GetPrefInt(key, 2);
        FuzzRequire((a == 1 && b == 2) || a == b, "an integer read does not depend on the default");
        const int32_t held = GetPrefInt(key, 100, { -50, 50 });
        FuzzRequire(held == (a == b && a >= -50 && a <= 50 ? a : 100), "a ranged read holds the value to the range");
        const std::wstring s = GetPrefString(key, std::wstring(L"\x1"));
        const std::wstring t = GetPrefString(key, std::wstring(L"\x2"));
        FuzzRequire((s == L"\x1" && t == L"\x2") || s == t, "a string read does not depend on the default");
        const std::string bytes = GetPrefString(key, std::string("\x1"));
        FuzzRequire(bytes.size() == s.size(), "bytes are one per character");
    }

    // The recent files read every entry there is.
    CRecentFiles recent(4);
    recent.Load();
    FuzzRequire(recent.GetCount() <= 4, "no more recent files than kept");
    for (int32_t i = 0; i < recent.GetCount(); ++i)
        FuzzRequire(!recent.GetPath(i).empty() && recent.GetPath(i).ends_with(recent.GetDisplayName(i)),
                    "a recent file shows the end of its path");
    return 0;
}
