#pragma once
// The panel in which the user chooses course files to open. The platform's panel is installed
// by the start-up; without one the Open command stays disabled.

#include <string>
#include <vector>

// Runs the platform's panel modally, limited to files of the type (a suffix without the dot);
// true with the chosen files, absolute paths, when the user confirms.
using OpenPanelRunner = bool (*)(const std::wstring& fileType, std::vector<std::wstring>& paths);

// Null takes the panel away.
void SetOpenPanelRunner(OpenPanelRunner runner);
bool HasOpenPanel();

// Runs the panel as one modal loop of the process. False, with no paths, when the user cancels
// or there is no panel.
bool RunOpenPanel(const std::wstring& fileType, std::vector<std::wstring>& paths);
