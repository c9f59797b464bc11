#pragma once
// Millisecond timers run from the main loop. No timer owns a system timer: each time the
// loop is about to wait, every due timer fires, and one wake-up timer is armed for the
// next one to fall due. A timer of interval 0 fires at every pass of the loop.

#include "Event.h"
#include "Stopwatch.h"

#include <cstdint>

class CTimer {
public:
    CTimer() = default;
    ~CTimer();
    CTimer(const CTimer&) = delete;
    CTimer& operator=(const CTimer&) = delete;

    // Enters the running set with a fresh clock; a running timer restarts its clock only
    // when asked.
    void Start(bool restart = false);
    void Stop();
    bool IsRunning() const { return m_running; }

    // Fires the timer when its interval has passed on its clock (at once for interval 0).
    void FireIfDue();
    // Records the period since the last firing and restarts the clock.
    void MeasurePeriod();

    // Milliseconds until the next running timer is due; 0xFFFFFFFF when none runs.
    static uint32_t GetNextDueMs();
    // Fires every due running timer once.
    static void DispatchTimers();

    int32_t m_interval { 0 };
    bool m_repeating { false };
    CEvent<CTimer*> m_handler;
    float m_measuredPeriod { 0 };
    CStopwatch m_clock;

private:
    uint32_t GetMsUntilDue() const;

    bool m_running { false };
};

// Hooks the timers to the main loop, once per process.
void InstallTimerObserver();
// Runs when the main loop, or a loop nested in it, is about to wait.
void OnRunLoopBeforeWaiting();

// The platform's part.
// Calls `callout` each time the main thread's loop, or a loop nested in it, is about to
// wait; false when it cannot.
bool AddBeforeWaitingObserver(void (*callout)());
// Arms the one wake-up timer to fire after `ms` milliseconds, replacing an armed one; its
// firing only wakes the loop.
void StartWakeUpTimer(uint32_t ms);
void StopWakeUpTimer();
