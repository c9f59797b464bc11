#include "RecentFiles.h"

#include "Check.h"
#include "Preferences.h"

#include <algorithm>

namespace {

const std::wstring kNoEntry;

std::wstring GetKey(int32_t position)
{
    return L"File" + std::to_wstring(position);
}

}

CRecentFiles::CRecentFiles(int32_t capacity)
{
    if (!ZCHECK(capacity >= 0))
        return;
    m_capacity = capacity;
}

// Paths are compared exactly: on this system two paths that differ in case are two files.
void CRecentFiles::Add(const std::wstring& path)
{
    std::erase(m_paths, path);
    m_paths.push_front(path);
    if (m_paths.size() > static_cast<size_t>(m_capacity))
        m_paths.pop_back();
    UpdateDisplayNames();
}

void CRecentFiles::Remove(const std::wstring& path)
{
    const auto entry = std::ranges::find(m_paths, path);
    if (entry == m_paths.end())
        return;
    m_paths.erase(entry);
    UpdateDisplayNames();
}

void CRecentFiles::Load()
{
    m_paths.clear();
    for (int32_t position = 1; position <= m_capacity; ++position) {
        std::wstring path = GetPrefString(GetKey(position), std::wstring());
        if (!path.empty())
            m_paths.push_back(std::move(path));
    }
    UpdateDisplayNames();
}

// Every position is written, so that entries of a longer list saved before are cleared.
void CRecentFiles::Save() const
{
    for (int32_t position = 1; position <= m_capacity; ++position) {
        const auto index = static_cast<size_t>(position - 1);
        SetPrefString(GetKey(position), index < m_paths.size() ? m_paths[index] : std::wstring());
    }
}

const std::wstring& CRecentFiles::GetPath(int32_t index) const
{
    if (!ZCHECK(index >= 0 && index < GetCount()))
        return kNoEntry;
    return m_paths[static_cast<size_t>(index)];
}

const std::wstring& CRecentFiles::GetDisplayName(int32_t index) const
{
    if (!ZCHECK(index >= 0 && index < GetCount()))
        return kNoEntry;
    return m_displayNames[static_cast<size_t>(index)];
}

// A path without a "/", or ending in one, is shown whole.
void CRecentFiles::UpdateDisplayNames()
{
    m_displayNames.clear();
    for (const std::wstring& path : m_paths) {
        const size_t slash = path.rfind(L'/');
        const bool hasName = slash != std::wstring::npos && slash + 1 < path.size();
        m_displayNames.push_back(hasName ? path.substr(slash + 1) : path);
    }
}
