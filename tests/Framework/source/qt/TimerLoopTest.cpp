/*
 * Runs CTimer objects under a real Qt event loop and checks when their handlers fire. Count routes
 * a timer to OnTick, which tallies the firing in m_fires and then hands over to the test's own
 * m_onTick. RunLoopFor blocks in a local loop, so the tallies are read only after it returns.
 */
#include "Timer.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace {

class TimerLoopTest : public testing::Test {
protected:
    void Count(CTimer& timer) { timer.m_handler = MakeMemberEvent(this, &TimerLoopTest::OnTick); }
    void OnTick(CTimer* timer)
    {
        // Counted before m_onTick runs, so a callback that reads m_fires finds its own firing
        // already included.
        ++m_fires[timer];
        if (m_onTick)
            m_onTick(timer);
    }

    static void RunLoopFor(int ms)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    static QTimer* GetWakeUpTimer()
    {
        // Searched by object name among the application's children; the result is null when there
        // is no such timer.
        return QCoreApplication::instance()->findChild<QTimer*>(QStringLiteral("TimerWakeUp"));
    }

    std::map<CTimer*, int> m_fires;
    std::function<void(CTimer*)> m_onTick;
};

}

// The handler starts its timer three times again, twice over: three firings, each in a
// pass of its own.
TEST_F(TimerLoopTest, ZeroIntervalOneShotFiresOncePerPass)
{
    CTimer timer;
    Count(timer);
    for (int i = 0; i < 3; ++i)
        timer.Start();
    QObject counter;
    int passes = 0;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &counter,
                     [&passes] { ++passes; });
    std::set<int> firingPasses;
    // Passes 1 and 2 leave the set smaller than three, so the handler restarts the timer; the
    // third distinct pass does not, which ends the chain at three firings.
    m_onTick = [&](CTimer* fired) {
        firingPasses.insert(passes);
        if (firingPasses.size() < 3) {
            for (int i = 0; i < 3; ++i)
                fired->Start();
        }
    };
    RunLoopFor(100);
    EXPECT_EQ(m_fires[&timer], 3);
    EXPECT_EQ(firingPasses.size(), 3u);
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(TimerLoopTest, RepeatingTimerFiresWhileTheLoopRuns)
{
    CTimer timer;
    timer.m_interval = 20;
    timer.m_repeating = true;
    Count(timer);
    timer.Start();
    RunLoopFor(200);
    // About ten firings fit into 200 ms; asking for two leaves room for a slow machine.
    EXPECT_GE(m_fires[&timer], 2);
}

TEST_F(TimerLoopTest, WakeUpTimerIsArmedOnlyWhileTimersRun)
{
    CTimer timer;
    timer.m_interval = 10000;
    timer.Start();
    RunLoopFor(20);
    QTimer* wakeUp = GetWakeUpTimer();
    ASSERT_NE(wakeUp, nullptr);
    EXPECT_TRUE(wakeUp->isActive());
    // Roughly 9980 ms should remain, so the bound tells a wake-up set for the timer's due time
    // from a short poll.
    EXPECT_GT(wakeUp->remainingTime(), 5000);
    timer.Stop();
    RunLoopFor(20);
    EXPECT_FALSE(wakeUp->isActive());
}

// A handler that runs a modal loop, as a dialog opened from a timer does: the other timers go
// on inside it, and the timer whose handler runs is not fired again inside its own handler.
TEST_F(TimerLoopTest, TimersGoOnInsideAModalLoopThatAHandlerRuns)
{
    CTimer modal;
    modal.m_interval = 10;
    modal.m_repeating = true;
    CTimer everyPass;
    everyPass.m_repeating = true;
    Count(modal);
    Count(everyPass);
    int firesDuringModal = -1;
    int ownFiresDuringModal = -1;
    m_onTick = [&](CTimer* fired) {
        // The -1 marks the modal run as still to come; later firings return here.
        if (fired != &modal || firesDuringModal >= 0)
            return;
        const int before = m_fires[&everyPass];
        // Already includes the firing in progress, so the difference below counts only nested
        // ones.
        const int ownBefore = m_fires[&modal];
        RunLoopFor(50);
        firesDuringModal = m_fires[&everyPass] - before;
        ownFiresDuringModal = m_fires[&modal] - ownBefore;
        modal.Stop();
    };
    modal.Start();
    everyPass.Start();
    RunLoopFor(150);
    EXPECT_EQ(m_fires[&modal], 1);
    EXPECT_GT(firesDuringModal, 1);
    EXPECT_EQ(ownFiresDuringModal, 0);
    everyPass.Stop();
}
