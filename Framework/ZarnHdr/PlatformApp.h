#pragma once
// The platform's application object: made once, before any window, timer or request.

// Makes the application object for this process and registers the platform's graphics-system
// records (RegisterGraphicsSystems); later calls do nothing.
void PlatformInit(int& argc, char** argv);

// Whether the application object exists.
bool IsPlatformReady();

// Called as main returns. The platform's threads (the X event reader's among them) outlive
// main: what they log from here on is dropped, since the logging they would go through goes
// with the process's statics.
void PlatformEnd();
