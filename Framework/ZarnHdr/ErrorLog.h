#pragma once
// The process-wide error report: knows every checkpoint, writes the crash log and shows
// the error box at the first failed check of the process, and holds the emergency
// memory reserve that an out-of-memory graphics failure releases.

#include <cstdint>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

class CSourceLoc;

class CErrorLog {
public:
    static CErrorLog& GetObject();

    void Register(CSourceLoc* loc) { m_registry.push_back(loc); }
    // `site` is the checkpoint that failed (null when none did). Only the first report of a
    // process writes the crash log and shows the box; every report reaches the observer.
    void Report(int severity, const CSourceLoc* site = nullptr);
    static bool CompareLoc(const CSourceLoc* a, const CSourceLoc* b);

    // Told of every report, first or not; none by default. Tests watch failed checks with it.
    using ReportObserver = void (*)(int severity, const CSourceLoc* site);
    static void SetReportObserver(ReportObserver observer);
    // Forgets the process's reports and its crash log and gives back the memory reserve, so
    // that the next report acts as the first. For test programs, which run many tests in one
    // process.
    static void ForgetReports();

    std::ostream& OpenCrashLog();
    void WriteCrashLog();
    void ShowErrorBox(int severity);

    void ReleaseReserve();
    bool HasReserve() const { return m_reserve != nullptr; }

    // The mark stack: document windows wrap placements and re-arrangements in marks.
    void EnterMarked() { m_marks.push_back(true); }
    void LeaveMarked() { PopMark(); }
    void EnterUnmarked() { m_marks.push_back(false); }
    void LeaveUnmarked() { PopMark(); }
    bool IsMarked() const { return !m_marks.empty() && m_marks.back(); }

    // Whether a report has been made in this process.
    static bool HasReported();

    std::string m_crashLogName { "CrashLog.txt" };
    std::deque<CSourceLoc*> m_registry;
    char* m_reserve { nullptr };
    uint32_t m_versionMajor { 0 };
    uint32_t m_versionMinor { 0 };
    uint32_t m_versionBuild { 0 };

private:
    CErrorLog();
    ~CErrorLog();
    CErrorLog(const CErrorLog&) = delete;
    CErrorLog& operator=(const CErrorLog&) = delete;

    void PopMark();

    std::vector<bool> m_marks;
};

// The user's Documents folder as a UTF-8 path with a trailing "/"; `out` is left as it is
// when the platform gives no folder.
void GetDocumentsFolder(std::string& out);

// The last operating-system error code (errno here).
int32_t GetLastSystemError();

// Fills the version numbers shown in the error box; called at the end of construction.
void GetProgramVersion(uint32_t& major, uint32_t& minor, uint32_t& build);
