#pragma once
// What the fuzz programs of the platform layer share: the application object on the
// off-screen platform, in a private home folder of the process's own.

#include <QString>

#include <functional>

// Call once, from LLVMFuzzerInitialize.
void StartPlatformForFuzzing(int& argc, char** argv);

// The private home folder.
QString GetFuzzHome();

// Runs the work within one turn of the application's event loop, as the window runs what a
// user's command starts: the preferences look at their file once a turn, not at every read.
void RunInOneTurn(const std::function<void()>& work);
