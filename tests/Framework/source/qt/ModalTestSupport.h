#pragma once
// Acting inside a modal loop: a test starts the modal run last, after asking for what to do
// once the modal window shows. The action runs from a Qt timer, not from a framework timer,
// so that the framework's timers are free to run inside the loop as they do for the user.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `act` with the active modal window once it is visible, polling every 10 ms; gives up
// (and runs nothing) after `timeoutMs`, so that a test that never shows one does not hang.
inline void WhenModalShows(std::function<void(QWidget*)> act, int timeoutMs = 10000)
{
    auto* poll = new QTimer;
    auto* waited = new int(0);
    QObject::connect(poll, &QTimer::timeout, [poll, waited, act, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        *waited += 10;
        if ((modal && modal->isVisible()) || *waited > timeoutMs) {
            poll->stop();
            poll->deleteLater();
            delete waited;
            if (modal && modal->isVisible())
                act(modal);
        }
    });
    poll->start(10);
}
