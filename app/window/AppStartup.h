#pragma once
// The application's start-up and its answers to the desktop: the crash trail, the version
// check, the start-up about box, the help handler and the window-less menu bar; then, once the
// run loop runs, the files named on the command line or one untitled course window; Quit and
// About.

#include "StringTable.h"

#include <string>
#include <vector>

class CMenu;

// Everything before the run loop, in order. The platform's application object exists.
void StartApplication();
// The window-less menu bar: built on first use by StartApplication, kept to the end.
CMenu& GetWindowlessMenuBar();

// Launch finished: each path opens as a file-open request would, and without any window
// open afterwards one untitled course window opens.
void OnLaunchFinished(const std::vector<std::wstring>& paths);
// A request to open a file: refused (false) while a modal loop runs or no further window may
// open, else what OpenCourseFile answers.
bool OpenFileRequest(const std::wstring& path);
// A request of the desktop to end (the session manager): whether it may end now. With
// windows open it runs Quit instead and answers false.
bool OnTerminateRequest();

// The command handlers of About (UiText::HelpMenuAboutTrevalle) and Quit (UiText::FileMenuQuit).
void OnAbout(CStringTable::Id commandId);
void OnQuit(CStringTable::Id commandId);
