#pragma once
// Qt's open panel for the course window: Qt's own file dialog, the files of one type only,
// several at a time.

#include <string>
#include <vector>

bool RunQtOpenPanel(const std::wstring& fileType, std::vector<std::wstring>& paths);
