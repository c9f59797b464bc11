#include "Timer.h"

#include "Check.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

// Never destroyed, so that timers with static storage may still stop at exit.
std::set<CTimer*>& RunningTimers()
{
    static auto* timers = new std::set<CTimer*>;
    return *timers;
}

// The timers whose handlers are running: a handler may run a modal loop, whose passes fire the
// other timers but never one of these again.
std::set<CTimer*>& FiringTimers()
{
    static auto* timers = new std::set<CTimer*>;
    return *timers;
}

}

CTimer::~CTimer()
{
    Stop();
    FiringTimers().erase(this);
}

void CTimer::Start(bool restart)
{
    if (m_running && !restart)
        return;
    if (!m_running) {
        RunningTimers().insert(this);
        m_running = true;
    }
    m_clock.Restart();
    InstallTimerObserver();
}

void CTimer::Stop()
{
    if (!m_running)
        return;
    RunningTimers().erase(this);
    m_running = false;
}

uint32_t CTimer::GetMsUntilDue() const
{
    const auto elapsed = static_cast<int64_t>((GetTime() - m_clock.m_start) * 1000.0);
    if (m_interval == 0 || elapsed >= m_interval)
        return 0;
    return static_cast<uint32_t>(m_interval - elapsed);
}

void CTimer::FireIfDue()
{
    if (GetMsUntilDue() != 0)
        return;
    // Stopping first lets the handler start a one-shot timer again.
    if (!m_repeating)
        Stop();
    MeasurePeriod();
    ZTRACE_VALUE(int32_t, m_interval);
    ZTRACE_VALUE(bool, m_repeating);
    ZTRACE_VALUE(float, m_measuredPeriod);
    // The handler may delete the timer: after it only the address is used.
    CTimer* const self = this;
    FiringTimers().insert(self);
    m_handler.Fire(self);
    FiringTimers().erase(self);
}

void CTimer::MeasurePeriod()
{
    const auto period = static_cast<float>(m_clock.Restart() * 1000.0);
    // A period of whole seconds counts as one interval; a late firing counts as at most
    // half a second late.
    if (static_cast<int64_t>(period) % 1000 == 0)
        m_measuredPeriod = static_cast<float>(m_interval);
    else
        m_measuredPeriod = std::min(period, static_cast<float>(m_interval) + 500.0f);
}

uint32_t CTimer::GetNextDueMs()
{
    uint32_t next = 0xFFFFFFFF;
    for (const CTimer* timer : RunningTimers())
        next = std::min(next, timer->GetMsUntilDue());
    ZTRACE_VALUE(int32_t, static_cast<int32_t>(next));
    return next;
}

void CTimer::DispatchTimers()
{
    ZTRACE();
    // Fire from a copy of the running set, since handlers start and stop timers; a pass inside
    // a handler's modal loop has a copy of its own.
    const std::set<CTimer*>& running = RunningTimers();
    const std::vector<CTimer*> pass(running.begin(), running.end());
    // A timer that an earlier handler stopped or destroyed has left the set: skip it.
    // One that a handler started waits for the next pass.
    for (CTimer* timer : pass) {
        if (running.contains(timer) && !FiringTimers().contains(timer))
            timer->FireIfDue();
    }
    ZTRACE();
}

void InstallTimerObserver()
{
    static bool installed = false;
    if (installed)
        return;
    installed = AddBeforeWaitingObserver(OnRunLoopBeforeWaiting);
    if (!installed)
        ZFAIL();
}

void OnRunLoopBeforeWaiting()
{
    // A modal loop that a handler runs, a dialog opened from a timer, passes here too: its
    // timers and repaints go on.
    CTimer::DispatchTimers();

    // Wake the loop when the next timer falls due; with none running nothing wakes it.
    StopWakeUpTimer();
    if (!RunningTimers().empty())
        StartWakeUpTimer(CTimer::GetNextDueMs());
}
