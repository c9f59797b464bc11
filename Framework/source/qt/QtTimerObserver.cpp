/*
 * Calls a function each time the Qt event loop is about to wait, and keeps one single-shot timer
 * that can end such a wait in time.
 */
#include "Timer.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace {
// The one wake-up timer; it has no slot, since waking the loop is all it is for.
QTimer* g_wakeUp = nullptr;
}

bool AddBeforeWaitingObserver(void (*callout)())
{
    QCoreApplication* application = QCoreApplication::instance();
    QAbstractEventDispatcher* dispatcher =
        application ? QAbstractEventDispatcher::instance(application->thread()) : nullptr;
    // No timer exists after this return, so starting and stopping it do nothing.
    if (!dispatcher)
        return false;
    g_wakeUp = new QTimer(application);
    g_wakeUp->setObjectName(QStringLiteral("TimerWakeUp"));
    g_wakeUp->setSingleShot(true);
    g_wakeUp->setTimerType(Qt::PreciseTimer);
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, application, callout);
    return true;
}

void StartWakeUpTimer(uint32_t ms)
{
    // QTimer takes an int: 3000000000 ms is cut to 2147483647 instead of turning negative.
    if (g_wakeUp)
        g_wakeUp->start(static_cast<int>(std::min<uint32_t>(ms, INT_MAX)));
}

void StopWakeUpTimer()
{
    if (g_wakeUp)
        g_wakeUp->stop();
}
