// Trevalle's entry point. Until the course window exists, start-up brings up the framework
// (the error log, the string table and the preferences) and ends.

#include "Check.h"
#include "ErrorLog.h"
#include "PlatformApp.h"
#include "RecentFiles.h"
#include "StringTable.h"

#include <string>

namespace {

std::wstring ProgramVersion()
{
    const CErrorLog& log = CErrorLog::GetObject();
    return std::to_wstring(log.m_versionMajor) + L"." + std::to_wstring(log.m_versionMinor) + L"."
        + std::to_wstring(log.m_versionBuild);
}

}

int main(int argc, char** argv)
{
    PlatformInit(argc, argv);
    CErrorLog::GetObject().m_crashLogName = "Trevalle4CrashLog.txt";
    ZTRACE_VALUE(std::wstring, ProgramVersion());

    CRecentFiles recentFiles(16);
    recentFiles.Load();
    ZTRACE_VALUE(std::wstring, GetString(2001));
    return 0;
}
