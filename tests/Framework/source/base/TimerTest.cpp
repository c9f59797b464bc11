/*
 * Drives timers by a hand-set clock instead of real waiting. A test sets g_now, runs a pass with
 * DispatchTimers, and the pass calls the handler of each due timer; the fixture's OnTick counts
 * the firing and then runs the test's own callback. The set of running timers is shared by the
 * whole program, which is why GetNextDueMs is static and why a destroyed timer must leave the set.
 * Later tests cover the measured period and passes nested in a handler.
 */
#include "ErrorLog.h"
#include "Timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// Times are chosen as exact binary fractions of a second, so that whole milliseconds
// come out exactly.
double g_now = 0;

double FakeTime()
{
    return g_now;
}

class TimerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The clock is set before a test body constructs its timers, as a timer's own clock
        // already starts at construction.
        g_now = 0;
        SetTimeSource(FakeTime);
    }
    void TearDown() override { SetTimeSource(nullptr); }

    // The fixture must outlive the timer's last firing, because the handler calls back into it.
    void Count(CTimer& timer) { timer.m_handler = MakeMemberEvent(this, &TimerTest::OnTick); }
    void OnTick(CTimer* timer)
    {
        // The count is made first, because the callback may destroy the timer. After that the
        // pointer is only an address and must not be followed.
        ++m_fires[timer];
        if (m_onTick)
            m_onTick(timer);
    }

    // Reading with [] adds an entry of zero for a timer that never fired. A test that looks at the
    // size of the map must therefore use count() instead.
    std::map<CTimer*, int> m_fires;
    std::function<void(CTimer*)> m_onTick;
};

}

TEST_F(TimerTest, NewTimerIsAStoppedOneShotOfIntervalZero)
{
    CTimer timer;
    EXPECT_EQ(timer.m_interval, 0);
    EXPECT_FALSE(timer.m_repeating);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_FALSE(timer.m_handler.HasHandler());
    // The largest 32-bit value means that no timer is running.
    EXPECT_EQ(CTimer::GetNextDueMs(), 0xFFFFFFFFu);
}

TEST_F(TimerTest, ZeroIntervalOneShotStartedThreeTimesFiresOnce)
{
    CTimer timer;
    Count(timer);
    // Starting a running timer does not queue another firing. The first pass fires it once and
    // stops it, so the second pass finds nothing to do.
    timer.Start();
    timer.Start();
    timer.Start(true);
    CTimer::DispatchTimers();
    CTimer::DispatchTimers();
    EXPECT_EQ(m_fires[&timer], 1);
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(TimerTest, StoppedTimerDoesNotFire)
{
    CTimer timer;
    Count(timer);
    timer.Start();
    timer.Stop();
    CTimer::DispatchTimers();
    EXPECT_EQ(m_fires[&timer], 0);
}

// Each pass of the loop at a time, and the firings counted so far.
TEST_F(TimerTest, RepeatingTimerFiresAtFirstPassAfterEachIntervalWithoutMakingUpLateness)
{
    struct Pass {
        double time;
        int fires;
    };
    const std::vector<Pass> passes {
        { 0.125, 0 },
        { 0.25, 1 },   // due at 250 ms exactly
        { 0.375, 1 },
        { 0.5, 2 },    // 250 ms after the firing
        { 0.875, 3 },  // 125 ms late
        { 1.0, 3 },    // not due again until 250 ms after the late firing
        { 1.125, 4 },
    };
    CTimer timer;
    timer.m_interval = 250;
    timer.m_repeating = true;
    Count(timer);
    timer.Start();
    // The lateness is not made up: the firing at 0.875 was due at 0.75, and the next one is due at
    // 0.875 + 0.25 = 1.125, so the pass at 1.0 adds nothing.
    for (const Pass& pass : passes) {
        g_now = pass.time;
        CTimer::DispatchTimers();
        EXPECT_EQ(m_fires[&timer], pass.fires) << "at " << pass.time;
    }
    EXPECT_TRUE(timer.IsRunning());
}

TEST_F(TimerTest, OneShotStopsBeforeItsHandlerSoTheHandlerMayStartItAgain)
{
    CTimer timer;
    timer.m_interval = 250;
    Count(timer);
    // The changed interval also serves as the marker of the first firing: it is 250 only once, so
    // the second firing does not start the timer again. The restart at 0.25 with 500 ms makes it
    // due at 0.75, which is why the pass at 0.5 must not fire it.
    m_onTick = [](CTimer* fired) {
        EXPECT_FALSE(fired->IsRunning());
        if (fired->m_interval == 250) {
            fired->m_interval = 500;
            fired->Start();
        }
    };
    timer.Start();
    g_now = 0.25;
    CTimer::DispatchTimers();
    EXPECT_TRUE(timer.IsRunning());
    g_now = 0.5;
    CTimer::DispatchTimers();
    EXPECT_EQ(m_fires[&timer], 1);
    g_now = 0.75;
    CTimer::DispatchTimers();
    EXPECT_EQ(m_fires[&timer], 2);
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(TimerTest, StartingARunningTimerRestartsItsClockOnlyWhenAsked)
{
    CTimer kept;
    CTimer restarted;
    for (CTimer* timer : { &kept, &restarted }) {
        timer->m_interval = 250;
        Count(*timer);
        timer->Start();
    }
    // Both timers were started at 0. Start(false) leaves the first one due at 0.25, while
    // Start(true) counts anew from 0.125 and makes the other due at 0.375.
    g_now = 0.125;
    kept.Start(false);
    restarted.Start(true);
    g_now = 0.25;
    CTimer::DispatchTimers();
    EXPECT_EQ(m_fires[&kept], 1);
    EXPECT_EQ(m_fires[&restarted], 0);
    g_now = 0.375;
    CTimer::DispatchTimers();
    EXPECT_EQ(m_fires[&restarted], 1);
}

TEST_F(TimerTest, HandlerThatStopsATimerLaterInThePassPreventsItsFiring)
{
    CTimer timers[2];  // ordered by address, so timers[0] fires first
    for (CTimer& timer : timers) {
        timer.m_repeating = true;
        Count(timer);
        timer.Start();
    }
    // Both timers have interval zero and are due when the pass begins, so a pass working from a
    // list made at its start has to check again that a timer is still running before it fires it.
    m_onTick = [&timers](CTimer* fired) {
        if (fired == &timers[0])
            timers[1].Stop();
    };
    CTimer::DispatchTimers();
    EXPECT_EQ(m_fires[&timers[0]], 1);
    EXPECT_EQ(m_fires[&timers[1]], 0);
}

TEST_F(TimerTest, HandlerThatDestroysATimerLaterInThePassPreventsItsFiring)
{
    auto first = std::make_unique<CTimer>();
    auto second = std::make_unique<CTimer>();
    // Two separate allocations may come in either address order, and the lower address fires
    // first. std::less gives a total order for unrelated pointers, which the plain < operator does
    // not promise.
    if (std::less<CTimer*>()(second.get(), first.get()))
        std::swap(first, second);
    for (CTimer* timer : { first.get(), second.get() }) {
        timer->m_repeating = true;
        Count(*timer);
        timer->Start();
    }
    // Kept only as a key for the map; the timer behind it is gone once the handler has run.
    CTimer* destroyed = second.get();
    m_onTick = [&second](CTimer*) { second.reset(); };
    CTimer::DispatchTimers();
    EXPECT_EQ(m_fires.size(), 1u);
    EXPECT_EQ(m_fires.count(destroyed), 0u);
}

TEST_F(TimerTest, HandlerMayDestroyItsOwnTimer)
{
    auto timer = std::make_unique<CTimer>();
    Count(*timer);
    // The pass must not touch the timer after its handler returns. The callback itself belongs to
    // the fixture, so it survives the timer it destroys.
    m_onTick = [&timer](CTimer*) { timer.reset(); };
    timer->m_repeating = true;
    timer->Start();
    CTimer::DispatchTimers();
    EXPECT_EQ(timer, nullptr);
    EXPECT_EQ(CTimer::GetNextDueMs(), 0xFFFFFFFFu);
}

TEST_F(TimerTest, TimerStartedByAHandlerWaitsForTheNextPass)
{
    CTimer starter;
    CTimer started;
    Count(starter);
    Count(started);
    // The started timer has interval zero and is due at once, yet it must not join the pass under
    // way. Otherwise the result would depend on which of the two addresses is lower.
    m_onTick = [&](CTimer* fired) {
        if (fired == &starter)
            started.Start();
    };
    starter.Start();
    CTimer::DispatchTimers();
    EXPECT_EQ(m_fires[&started], 0);
    CTimer::DispatchTimers();
    EXPECT_EQ(m_fires[&started], 1);
}

TEST_F(TimerTest, DestroyedRunningTimerLeavesTheRunningSet)
{
    {
        CTimer timer;
        timer.Start();
    }
    EXPECT_EQ(CTimer::GetNextDueMs(), 0xFFFFFFFFu);
    CTimer::DispatchTimers();
}

TEST_F(TimerTest, NextDueIsTheNearestRunningTimer)
{
    CTimer quarter;
    quarter.m_interval = 250;
    quarter.Start();
    CTimer second;
    second.m_interval = 1000;
    second.Start();
    g_now = 0.125;
    // The first timer is due at 0.25, so 0.125 s remain. Once overdue, the answer stays at 0
    // instead of going below it.
    EXPECT_EQ(CTimer::GetNextDueMs(), 125u);
    g_now = 0.5;  // overdue
    EXPECT_EQ(CTimer::GetNextDueMs(), 0u);
    g_now = 0.125;
    CTimer everyPass;
    everyPass.Start();
    EXPECT_EQ(CTimer::GetNextDueMs(), 0u);
    everyPass.Stop();
    quarter.Stop();
    // Only the timer of one second is left: started at 0, it has 1000 - 125 ms to go.
    EXPECT_EQ(CTimer::GetNextDueMs(), 875u);
}

// The interval and the expected period are in milliseconds, the elapsed time in seconds.
struct PeriodCase {
    const char* name;
    int32_t interval;
    double elapsed;
    float period;
};

void PrintTo(const PeriodCase& row, std::ostream* out)
{
    *out << row.name;
}

class TimerPeriodTest : public testing::TestWithParam<PeriodCase> {
protected:
    void TearDown() override { SetTimeSource(nullptr); }
};

TEST_P(TimerPeriodTest, RecordsThePeriodSinceTheLastFiring)
{
    const PeriodCase& row = GetParam();
    // The time is set before the timer is constructed, so its clock starts at 10.0 without a call
    // of Start.
    g_now = 10.0;
    SetTimeSource(FakeTime);
    CTimer timer;
    timer.m_interval = row.interval;
    g_now = 10.0 + row.elapsed;
    timer.MeasurePeriod();
    EXPECT_FLOAT_EQ(timer.m_measuredPeriod, row.period);
    // Measuring also restarts the clock, so the next period counts from this moment.
    EXPECT_DOUBLE_EQ(timer.m_clock.m_start, g_now);
}

// In these rows lateness counts for at most 500 ms: 875 ms on an interval of 250 is 625 late and
// gives 250 + 500 = 750. Smaller lateness is kept with its fraction, as in 312.5, and an elapsed
// time of zero gives the interval itself.
INSTANTIATE_TEST_SUITE_P(Periods, TimerPeriodTest,
    testing::Values(
        PeriodCase { "LateByAlmostASecondCountsAsHalfASecondLate", 1000, 1.9996, 1500.0f },
        PeriodCase { "WholeSecondsCountAsOneInterval", 1000, 2.0002, 1000.0f },
        PeriodCase { "NoTimeCountsAsOneInterval", 250, 0.0, 250.0f },
        PeriodCase { "OnTime", 250, 0.25, 250.0f },
        PeriodCase { "SlightlyLate", 250, 0.3125, 312.5f },
        PeriodCase { "VeryLate", 250, 0.875, 750.0f }),
    [](const testing::TestParamInfo<PeriodCase>& info) { return info.param.name; });

TEST_F(TimerTest, FiringRecordsTheMeasuredPeriod)
{
    CTimer timer;
    timer.m_interval = 250;
    // No handler is attached: the firing still records the period and stops the one-shot.
    timer.Start();
    g_now = 0.3125;
    timer.FireIfDue();
    EXPECT_FLOAT_EQ(timer.m_measuredPeriod, 312.5f);
    EXPECT_FALSE(timer.IsRunning());
}

// A handler that runs a nested loop brings the loop's before-waiting pass back in: the other
// timers fire in it, the one whose handler runs does not fire again.
TEST_F(TimerTest, ANestedPassFiresTheOthersButNotTheTimerWhoseHandlerRuns)
{
    CTimer nesting;
    CTimer other;
    for (CTimer* timer : { &nesting, &other }) {
        timer->m_repeating = true;
        Count(*timer);
        timer->Start();
    }
    int depth = 0;
    m_onTick = [&](CTimer* fired) {
        // The depth only rises when the nesting timer fires, and only its first firing opens a
        // nested pass. A wrong second firing would thus show up in the count instead of recursing
        // without end.
        if (fired == &nesting && depth++ == 0)
            OnRunLoopBeforeWaiting();
    };
    OnRunLoopBeforeWaiting();
    EXPECT_EQ(m_fires[&nesting], 1);
    // In the nested pass and in the outer one, before or after the nesting timer.
    EXPECT_EQ(m_fires[&other], 2);
    EXPECT_FALSE(CErrorLog::HasReported());
}
