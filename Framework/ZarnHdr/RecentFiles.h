#pragma once
// The recently used files, most recent first, kept in the preferences under the keys
// "File1" up to "File<capacity>".

#include <cstdint>
#include <deque>
#include <string>

class CRecentFiles {
public:
    explicit CRecentFiles(int32_t capacity);

    // Puts the path first, removing an equal entry and dropping the oldest beyond capacity.
    void Add(const std::wstring& path);
    void Remove(const std::wstring& path);

    void Load();
    void Save() const;

    int32_t GetCount() const { return static_cast<int32_t>(m_paths.size()); }
    const std::wstring& GetPath(int32_t index) const;
    // The name shown in the menu: the text after the path's last "/".
    const std::wstring& GetDisplayName(int32_t index) const;

private:
    void UpdateDisplayNames();

    int32_t m_capacity { 0 };
    std::deque<std::wstring> m_paths;
    std::deque<std::wstring> m_displayNames;
};
