/*
 * Holds one replaceable runner and wraps its run, so that callers get paths only from a confirmed
 * choice.
 */
#include "window/OpenPanel.h"

#include "MessageBox.h"

namespace {

OpenPanelRunner g_runner = nullptr;

}

void SetOpenPanelRunner(OpenPanelRunner runner)
{
    g_runner = runner;
}

bool HasOpenPanel()
{
    return g_runner != nullptr;
}

bool RunOpenPanel(const std::wstring& fileType, std::vector<std::wstring>& paths)
{
    paths.clear();
    if (!g_runner)
        return false;
    ++g_modalDepth;
    const bool chosen = g_runner(fileType, paths);
    --g_modalDepth;
    // A runner may have added paths before answering false.
    if (!chosen)
        paths.clear();
    return chosen && !paths.empty();
}
