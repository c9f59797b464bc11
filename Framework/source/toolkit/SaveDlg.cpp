/*
 * Runs a platform save panel and reports the outcome through OnSave or OnCancel. At least one
 * format must be added first; its index links the suffix, the name and the panel's answer.
 * RunPanel ends by deleting the dialog, so the object must come from new and must not be used
 * afterwards.
 */
#include "SaveDlg.h"

#include "Check.h"
#include "MessageBox.h"
#include "PathUtils.h"

std::wstring WithSuffix(const std::wstring& path, const std::wstring& suffix)
{
    if (suffix.empty())
        return path;
    const std::wstring ending = L"." + suffix;
    // With the suffix "txt", "a.TXT" stays and "a.doc" becomes "a.doc.txt". A path that is only
    // ".txt" becomes ".txt.txt", since something must precede the ending.
    if (path.size() > ending.size() && EqualsNoCase(path.substr(path.size() - ending.size()), ending))
        return path;
    return path + ending;
}

CSaveDlg::CSaveDlg(const std::wstring& proposedPath) : m_proposedPath(proposedPath) {}

int32_t CSaveDlg::AddFormat(const std::wstring& suffix, const std::wstring& name)
{
    m_suffixes.push_back(suffix);
    m_names.push_back(name);
    return static_cast<int32_t>(m_suffixes.size()) - 1;
}

CSavePanelRequest CSaveDlg::MakeRequest() const
{
    CSavePanelRequest request;
    SplitPath(m_proposedPath, request.folder, 0, 0);
    SplitPath(m_proposedPath, request.name, 1, 1);
    request.suffixes = m_suffixes;
    request.names = m_names;
    return request;
}

void CSaveDlg::RunPanel()
{
    CSavePanelAnswer answer;
    bool saved = false;
    if (ZCHECK(!m_suffixes.empty())) {
        ++g_modalDepth;
        saved = RunPlatformSavePanel(MakeRequest(), answer);
        --g_modalDepth;
        const auto formats = static_cast<int32_t>(m_suffixes.size());
        // The index is used to pick a suffix below, so an answer out of range counts as a cancel.
        saved = saved && ZCHECK(answer.formatIndex >= 0 && answer.formatIndex < formats);
    }
    if (saved) {
        const std::wstring path = WithSuffix(answer.path, m_suffixes[static_cast<size_t>(answer.formatIndex)]);
        ZTRACE_VALUE(int32_t, answer.formatIndex);
        ZTRACE_VALUE(std::wstring, path);
        OnSave(path, answer.formatIndex);
    } else {
        OnCancel();
    }
    delete this;
}
