#pragma once
// The application's conversation with the desktop on Qt: launch finished once the loop runs,
// and the session manager's request to end. It only forwards to the start-up's answers.

#include <QObject>

#include <string>
#include <vector>

class QSessionManager;

class QtAppDelegate final : public QObject {
public:
    // The paths of the command line open when the loop first runs.
    explicit QtAppDelegate(std::vector<std::wstring> paths);

private:
    void OnLaunchFinished();
    // Quit with windows open: the session waits for the save prompts.
    void OnCommitDataRequest(QSessionManager& manager);

    std::vector<std::wstring> m_paths;
};
