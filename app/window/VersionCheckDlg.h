#pragma once
// The version check dialog: what the version notice announces against this program's version
// (newer releases, betas, a next major version) and the maker's latest news, with a pop-up
// of three actions: the download page, the news, or switching the automatic notices off or
// on. Built from the notice when it opens; self-deleting.

#include "Dialog.h"
#include "Grid.h"
#include "PopupList.h"
#include "StaticText.h"
#include "window/VersionNotice.h"

#include <memory>
#include <string>
#include <vector>

// The dialog's texts, composed from the notice for a program of the notice's current version.
struct CVersionCheckTexts {
    std::wstring heading;
    // The version lines shown, top to bottom.
    std::vector<std::wstring> lines;
    std::wstring newsHeading;
    std::wstring newsLine;
    // The pop-up's items: download page, news, notices off (or on).
    std::vector<std::wstring> actions;
};

// `lastNews` is the key of the news entry last opened; `noticesOn` the automatic notices'
// preference.
CVersionCheckTexts ComposeVersionCheckTexts(const CVersionNotice& notice, const std::string& lastNews, bool noticesOn);

class CVersionCheckDlg final : public CDialog {
public:
    // The pop-up's items.
    enum Action { OpenDownloadPage = 0, ReadNews = 1, SwitchNotices = 2 };

    CVersionCheckDlg();
    ~CVersionCheckDlg() override;

    CPopupList& GetActions() { return m_actions; }
    const CVersionCheckTexts& GetTexts() const { return m_texts; }

protected:
    // Runs the chosen action, then closes as accepted.
    void OnDefault() override;

private:
    // A row of an 8-point indent and the control.
    CGrid& Indented(CControl& control);

    CVersionCheckTexts m_texts;
    std::string m_key;
    CGrid m_column { GridGrowth::Down };
    CGrid m_lineColumn { GridGrowth::Down };
    CGrid m_actionRow { GridGrowth::Right };
    std::vector<std::unique_ptr<CGrid>> m_indents;
    std::vector<std::unique_ptr<CStaticText>> m_labels;
    CStaticText m_actionLabel;
    CPopupList m_actions { false };
};
