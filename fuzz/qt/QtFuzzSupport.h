#pragma once
// What the fuzz programs of the platform layer share: the application object on the
// off-screen platform, in a private home folder of the process's own.

#include <QString>

// Call once, from LLVMFuzzerInitialize.
void StartPlatformForFuzzing(int& argc, char** argv);

// The private home folder.
QString GetFuzzHome();
