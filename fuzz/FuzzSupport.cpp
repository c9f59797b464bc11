/*
 * Aborts with a line on stderr for a reported error or a broken property, and cuts a fuzz input
 * into numbers and strings. The input's methods share one position, so the order of calls decides
 * which bytes each one gets.
 */
#include "FuzzSupport.h"

#include "ErrorLog.h"
#include "SourceLoc.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

void AbortOnReport(int severity, const CSourceLoc* site)
{
    std::fprintf(stderr, "failed check at %s:%u (severity %d)\n", site && site->m_stem ? site->m_stem : "?",
                 site ? site->m_line : 0, severity);
    std::abort();
}

// Initialised for its side effect: the observer is set during static initialisation, not by a call
// from each target.
const bool g_observing = [] {
    CErrorLog::SetReportObserver(&AbortOnReport);
    return true;
}();

}

void FuzzRequire(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

uint16_t CFuzzInput::TakeUint16()
{
    // Two statements fix the order, low byte first: 0x34, 0x12 gives 0x1234.
    const uint16_t low = TakeByte();
    return static_cast<uint16_t>(low | (TakeByte() << 8));
}

std::string CFuzzInput::TakeShortString()
{
    const size_t wanted = TakeByte();
    const size_t length = std::min(wanted, m_size - std::min(m_at, m_size));
    std::string bytes(reinterpret_cast<const char*>(m_data + m_at), length);
    m_at += length;
    return bytes;
}

std::string CFuzzInput::TakeRest()
{
    if (AtEnd())
        return {};
    std::string bytes(reinterpret_cast<const char*>(m_data + m_at), m_size - m_at);
    m_at = m_size;
    return bytes;
}
