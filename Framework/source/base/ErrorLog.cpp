/*
 * Turns the first failure of a process into a crash log on disk and, for severities 0 and 1, an
 * error box. Report sorts the registered source locations by stamp and writes them to the log, and
 * the box takes its text from the last one or two of them. The reported flag, the log stream and
 * its path are shared by the process and live outside the single CErrorLog object. ForgetReports
 * resets the flag and the stream, so that a later report acts again.
 */
#include "ErrorLog.h"

#include "Check.h"
#include "MessageBox.h"
#include "StringTable.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sstream>
#include <unistd.h>

namespace {

constexpr size_t kReserveSize = 100000;

bool g_reported = false;
std::ofstream* g_crashLog = nullptr;
std::string g_crashLogPath;
CErrorLog::ReportObserver g_observer = nullptr;

// Syncs the file through a descriptor of its own, since the stream shows none. Failures go
// unreported: a report is already under way.
void SyncToDisk(const std::string& path)
{
    // fsync needs no write access, and opening for reading leaves the finished log as it is.
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

}

CErrorLog& CErrorLog::GetObject()
{
    // Built on first use, so source locations constructed during static initialization can
    // register, whichever unit is initialized first.
    static CErrorLog log;
    return log;
}

CErrorLog::CErrorLog()
    : m_reserve(new char[kReserveSize])
{
    GetProgramVersion(m_versionMajor, m_versionMinor, m_versionBuild);
}

CErrorLog::~CErrorLog()
{
    delete[] m_reserve;
}

bool CErrorLog::HasReported()
{
    return g_reported;
}

bool CErrorLog::CompareLoc(const CSourceLoc* a, const CSourceLoc* b)
{
    return a->m_stamp < b->m_stamp;
}

void CErrorLog::SetReportObserver(ReportObserver observer)
{
    g_observer = observer;
}

void CErrorLog::ForgetReports()
{
    g_reported = false;
    delete g_crashLog;
    g_crashLog = nullptr;
    CErrorLog& log = GetObject();
    // The reserve is still there unless ReleaseReserve gave it up; only then is a new one made.
    if (!log.m_reserve)
        log.m_reserve = new char[kReserveSize];
}

void CErrorLog::Report(int severity, const CSourceLoc* site)
{
    // The observer hears of repeated reports too, as it is called before the flag is looked at.
    if (g_observer)
        g_observer(severity, site);

    // Only the first report of a process acts.
    if (g_reported)
        return;
    // Set before the work below, so that a report raised while the log is written or the box is
    // built ends at the test above instead of starting over.
    g_reported = true;

    // A failed assertion leaves the last system error right after the failed site.
    if (severity == 0)
        ZTRACE_VALUE(int32_t, GetLastSystemError());

    // The gaps in WriteCrashLog and the choice of entries in ShowErrorBox both need ascending
    // stamps.
    std::sort(m_registry.begin(), m_registry.end(), CompareLoc);
    WriteCrashLog();
    if (severity == 0 || severity == 1)
        ShowErrorBox(severity);
}

std::ostream& CErrorLog::OpenCrashLog()
{
    if (g_crashLog)
        return *g_crashLog;

    std::string path;
    GetDocumentsFolder(path);
    path += m_crashLogName;
    g_crashLogPath = path;
    g_crashLog = new std::ofstream(path, std::ios::out | std::ios::trunc | std::ios::binary);

    std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    const char* stamp = local ? std::asctime(local) : nullptr;
    // asctime ends its text with a newline, so the extra one leaves an empty line under the date.
    // Without a date the stream is marked failed, and what is written to it afterwards is dropped.
    if (stamp)
        *g_crashLog << stamp << '\n';
    else
        g_crashLog->setstate(std::ios::failbit);
    g_crashLog->flush();
    return *g_crashLog;
}

void CErrorLog::WriteCrashLog()
{
    std::ostream& out = OpenCrashLog();
    uint32_t previous = 0;
    for (const CSourceLoc* loc : m_registry) {
        // The number of stamps between two entries that no listed location holds: after stamp 4,
        // stamp 7 gives 7 - 4 - 1 = 2, printed on a line of its own. Neighbours such as 4 and 5
        // give 0 and no line.
        uint32_t gap = loc->m_stamp - previous - 1;
        if (gap != 0)
            out << gap << '\n';
        loc->Print(out);
        previous = loc->m_stamp;
    }
    out.flush();
    g_crashLog->close();
    // A likely crash follows: the log must not stay in the system's cache.
    SyncToDisk(g_crashLogPath);
}

void CErrorLog::ShowErrorBox(int severity)
{
    const size_t n = m_registry.size();
    if (n == 0)
        return;

    // The failed site and the value recorded after it.
    const CSourceLoc* l1 = m_registry[n - 1];
    // With five entries and severity 0, the site is entry 3 and the printed value that of entry 4;
    // for severity 1 both come from entry 4. A single entry serves as both.
    const CSourceLoc* l2 = n >= 2 ? m_registry[n - 2] : m_registry[0];
    const CSourceLoc* site = severity == 0 ? l2 : l1;

    std::ostringstream text;
    text << site->m_stem << ':' << site->m_line << ':';
    l1->PrintValue(text);

    std::wstring wide;
    // Read as unsigned char, so that a byte above 0x7F becomes the character of the same number
    // and not a sign-extended one.
    for (unsigned char c : text.str())
        wide += static_cast<wchar_t>(c);
    wide += L" [v" + std::to_wstring(m_versionMajor) + L"." + std::to_wstring(m_versionMinor) + L"."
        + std::to_wstring(m_versionBuild) + L"]";

    CMessageBox::Show(GetString(UiText::MessageTrevalleHasRun, wide), CMessageBox::kCritical,
                      CEvent<CMessageBox::Button>());
}

void CErrorLog::ReleaseReserve()
{
    ZTRACE();
    delete[] m_reserve;
    // The null lets a second call or the destructor delete again without harm, and tells
    // ForgetReports to allocate.
    m_reserve = nullptr;
}

void CErrorLog::PopMark()
{
    // Popping an empty container is undefined, so an unmatched call fails the check and changes
    // nothing.
    if (ZCHECK(!m_marks.empty()))
        m_marks.pop_back();
}

int32_t GetLastSystemError()
{
    // A successful call need not clear errno, so the value may stem from an earlier failure.
    return errno;
}

void GetProgramVersion(uint32_t& major, uint32_t& minor, uint32_t& build)
{
    major = TREVALLE_VERSION_MAJOR;
    minor = TREVALLE_VERSION_MINOR;
    build = TREVALLE_VERSION_BUILD;
}
