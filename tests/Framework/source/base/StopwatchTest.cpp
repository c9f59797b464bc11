/*
 * Runs a stopwatch on a hand-set clock and checks that the system clock never steps back; passing
 * a null time source returns later code to the system clock.
 */
#include "Stopwatch.h"

#include <gtest/gtest.h>

namespace {

double g_now = 0;

double FakeTime()
{
    return g_now;
}

}

TEST(Stopwatch, RestartGivesTheSecondsSinceTheStartAndStartsAgain)
{
    g_now = 100.0;
    SetTimeSource(FakeTime);
    CStopwatch watch;
    g_now = 101.5;
    EXPECT_DOUBLE_EQ(watch.Restart(), 1.5);
    g_now = 101.75;
    // The second reading counts from the first Restart, not from construction: 101.75 - 101.5.
    EXPECT_DOUBLE_EQ(watch.Restart(), 0.25);
    SetTimeSource(nullptr);
}

TEST(Stopwatch, SystemClockNeverRunsBackwards)
{
    SetTimeSource(nullptr);
    double previous = GetTime();
    for (int i = 0; i < 1000; ++i) {
        const double now = GetTime();
        ASSERT_GE(now, previous);
        previous = now;
    }
}
