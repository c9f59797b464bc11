#pragma once
// The save dialog: the platform's save panel with one entry per file format, the chosen
// format's suffix enforced on the name. Derived dialogs supply the proposed path and the
// formats, and write the file in OnSave. The dialog deletes itself when the panel has closed.

#include <cstdint>
#include <deque>
#include <string>

// What the platform's save panel is asked to show.
struct CSavePanelRequest {
    // Where the panel starts; empty for the platform's default folder.
    std::wstring folder;
    // The proposed file name, without folder and suffix.
    std::wstring name;
    // One entry per format, in order: the suffix without the dot and the format's name.
    std::deque<std::wstring> suffixes;
    std::deque<std::wstring> names;
};

// What the user chose.
struct CSavePanelAnswer {
    std::wstring path;
    int32_t formatIndex { 0 };
};

// The platform's part: runs the save panel modally, the first format chosen at the start,
// asking before a file is replaced. True with the answer when the user saves (the path ends
// in the chosen format's suffix); false when the user cancels.
bool RunPlatformSavePanel(const CSavePanelRequest& request, CSavePanelAnswer& answer);

// The path ending in "." and the suffix: as it is when it already ends so (compared without
// case), else with it appended. An empty suffix leaves the path as it is.
std::wstring WithSuffix(const std::wstring& path, const std::wstring& suffix);

class CSaveDlg {
public:
    // The proposed path: the panel starts in its folder (the default one when it has none)
    // with its name, without suffix, in the name field.
    explicit CSaveDlg(const std::wstring& proposedPath);
    virtual ~CSaveDlg() = default;
    CSaveDlg(const CSaveDlg&) = delete;
    CSaveDlg& operator=(const CSaveDlg&) = delete;

    // Appends a format (suffix without the dot, and its name); returns its index.
    int32_t AddFormat(const std::wstring& suffix, const std::wstring& name);

    // Runs the panel: OnSave with the chosen path and format index when the user saves, else
    // OnCancel; then deletes the dialog. Without a format a failed check, and OnCancel runs.
    void RunPanel();

    const std::wstring& GetProposedPath() const { return m_proposedPath; }
    const std::deque<std::wstring>& GetSuffixes() const { return m_suffixes; }
    const std::deque<std::wstring>& GetNames() const { return m_names; }

    // The panel as the dialog asks for it.
    CSavePanelRequest MakeRequest() const;

protected:
    virtual void OnSave(const std::wstring& path, int32_t formatIndex) = 0;
    virtual void OnCancel() {}

private:
    std::wstring m_proposedPath;
    std::deque<std::wstring> m_suffixes;
    std::deque<std::wstring> m_names;
};
