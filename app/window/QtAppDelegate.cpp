/*
 * Passes Qt's launch and session signals to the start-up functions, each within a callback scope.
 */
#include "QtAppDelegate.h"

#include "CallbackScope.h"
#include "window/AppStartup.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QTimer>

QtAppDelegate::QtAppDelegate(std::vector<std::wstring> paths) : m_paths(std::move(paths))
{
    QTimer::singleShot(0, this, &QtAppDelegate::OnLaunchFinished);
    // A direct connection runs the handler while the signal is still being sent, when the session
    // manager can still be told to cancel.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &QtAppDelegate::OnCommitDataRequest,
            Qt::DirectConnection);
}

void QtAppDelegate::OnLaunchFinished()
{
    const CCallbackScope scope;
    ::OnLaunchFinished(m_paths);
}

void QtAppDelegate::OnCommitDataRequest(QSessionManager& manager)
{
    const CCallbackScope scope;
    if (!OnTerminateRequest())
        manager.cancel();
}
