#include "GraphicsSystem.h"

#include "Check.h"
#include "ErrorLog.h"
#include "Preferences.h"

namespace {

// Only the first rise of a stored worst error in a process reaches the preferences, for
// all records together.
bool g_worstErrorWritten = false;

// None, or the severity of a report: 2 for memory, 3 for any other failure.
constexpr CPrefRange kWorstErrors { 0, 3 };

}

CGraphicsSystem::CGraphicsSystem(const std::wstring& name)
    : m_name(name)
    , m_storedWorstError(GetPrefInt(GetWorstErrorKey(), 0, kWorstErrors))
{
}

bool CGraphicsSystem::TestAvailability()
{
    if (m_availability == kUntested) {
        m_availability = kTesting;
        const bool available = IsAvailable();
        m_availability = available && m_runWorstError == 0 ? kAvailable : kFailed;
    }
    return m_availability == kAvailable;
}

void CGraphicsSystem::ReportGraphicsError(int32_t severity)
{
    // Running out of memory gives up the error log's reserve once; later it is an error like
    // any other.
    if (severity == 2) {
        CErrorLog& log = CErrorLog::GetObject();
        if (log.HasReserve())
            log.ReleaseReserve();
        else
            severity = 3;
    }
    // Whatever fails during the availability test counts as a plain failure.
    if (m_availability == kTesting)
        severity = 3;

    m_error = true;
    ++m_errorCount;

    if (severity > m_storedWorstError) {
        m_storedWorstError = severity;
        if (!g_worstErrorWritten) {
            g_worstErrorWritten = true;
            SetPrefInt(GetWorstErrorKey(), severity);
        }
    }

    if (severity > m_runWorstError) {
        m_runWorstError = severity;
        ZTRACE_VALUE(std::wstring, m_name);
        static zarn_detail::StaticValueLoc<int32_t> severityLoc(__FILE__, __LINE__);
        severityLoc.Pass();
        severityLoc.m_value = severity;
        CErrorLog::GetObject().Report(2, &severityLoc);
    }
}
