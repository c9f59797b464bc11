/*
 * Measures elapsed seconds with a replaceable time source, by default the steady clock, which
 * changes to the wall clock do not affect.
 */
#include "Stopwatch.h"

#include <chrono>

namespace {

double SteadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

TimeSource g_timeSource = SteadySeconds;

}

double GetTime()
{
    return g_timeSource();
}

void SetTimeSource(TimeSource source)
{
    // Null brings the steady clock back.
    g_timeSource = source ? source : SteadySeconds;
}

double CStopwatch::Restart()
{
    const double now = GetTime();
    const double elapsed = now - m_start;
    // One reading ends this lap and starts the next, so no time is lost between them.
    m_start = now;
    return elapsed;
}
