/*
 * Composes the version dialog's texts from the stored notice, lays them out in one column and runs
 * the action picked in the pop-up. The constructor parses the notice, passes it to
 * ComposeVersionCheckTexts with the user's preferences, and builds the controls from the result.
 * Texts and news key are fixed at that point, so a reply arriving later does not change an open
 * dialog. OnDefault acts on the pop-up's selection, whose indices must match the order in which
 * the action texts are composed.
 */
#include "window/VersionCheckDlg.h"

#include "LayoutItem.h"
#include "Preferences.h"
#include "StringTable.h"
#include "Utf8.h"
#include "measure/AppTexts.h"
#include "window/HelpCommands.h"

namespace {

constexpr CStringTable::Id kTitle = UiText::VersionCheckUpdates;
constexpr CStringTable::Id kVersion = UiText::VersionVersion;
constexpr CStringTable::Id kUpToDate = UiText::VersionUpDate;
constexpr CStringTable::Id kAvailable = UiText::VersionAvailable;
constexpr CStringTable::Id kBeta = UiText::VersionBeta;
constexpr CStringTable::Id kNextMajor = UiText::VersionNextMajorVersion;
constexpr CStringTable::Id kNewMajor = UiText::VersionNewMajorVersion;
constexpr CStringTable::Id kNewerAvailable = UiText::VersionNewerVersionTrevalle;
constexpr CStringTable::Id kNews = UiText::VersionNews;
constexpr CStringTable::Id kLastRead = UiText::VersionLastRead;
constexpr CStringTable::Id kLatestNews = UiText::VersionLatestNews;
constexpr CStringTable::Id kAlreadyRead = UiText::VersionAlreadyRead;
constexpr CStringTable::Id kActionLabel = UiText::VersionAction;
constexpr CStringTable::Id kDownloadAction = UiText::VersionOpenDownloadPage;
constexpr CStringTable::Id kNewsAction = UiText::VersionReadNews;
constexpr CStringTable::Id kNoticesOffAction = UiText::VersionTurnOffAutomatic;
constexpr CStringTable::Id kNoticesOnAction = UiText::VersionTurnAutomaticUpdate;

std::wstring Number(int32_t major, int32_t minor)
{
    return std::to_wstring(major) + L"." + std::to_wstring(minor);
}

// S(p) X.Y (S(q)).
std::wstring VersionLine(CStringTable::Id prefix, int32_t major, int32_t minor, CStringTable::Id note)
{
    return GetString(prefix) + L" " + Number(major, minor) + L" (" + GetString(note) + L")";
}

// Narrow texts are widened byte by byte.
std::wstring Widen(const std::string& text)
{
    std::wstring wide;
    // The step through unsigned char keeps bytes from 0x80 up within 0 to 255; where char is
    // signed, 0xE9 would otherwise widen to a negative value's pattern.
    for (const char c : text)
        wide += static_cast<wchar_t>(static_cast<unsigned char>(c));
    return wide;
}

}

CVersionCheckTexts ComposeVersionCheckTexts(const CVersionNotice& notice, const std::string& lastNews, bool noticesOn)
{
    CVersionCheckTexts texts;
    const int32_t major = notice.currentMajor;
    const int32_t minor = notice.currentMinor;

    // The version lines.
    const CVersionNotice::CGroup& release = notice.release;
    // Minor numbers are compared with the release only within the same major version: for program
    // 3.2, release 3.4 adds a line and 3.2 adds none. A release of a lower major version adds no
    // line at all, whatever its minor number.
    if (release.major == major) {
        if (minor < release.minor)
            texts.lines.push_back(VersionLine(kVersion, release.major, release.minor, kAvailable));
        if (minor < notice.beta.minor) {
            texts.lines.push_back(GetString(kVersion) + L" " + Number(notice.beta.major, notice.beta.minor) + L" ("
                                  + GetString(kBeta) + L". " + GetString(kAvailable) + L")");
        }
        // Major version 0 means that no next major version is announced, as in the reset notice.
        if (notice.nextMajor.major != 0)
            texts.lines.push_back(VersionLine(kBeta, notice.nextMajor.major, notice.nextMajor.minor, kNextMajor));
    } else if (release.major > major) {
        texts.lines.push_back(VersionLine(kBeta, release.major, release.minor, kNewMajor));
    }
    // Has to follow the version lines, since their absence is what makes the program count as up
    // to date.
    texts.heading = texts.lines.empty() ? VersionLine(kVersion, major, minor, kUpToDate) : GetString(kNewerAvailable);

    // The news.
    if (notice.key > lastNews) {
        texts.newsHeading = GetString(kNews);
        texts.newsLine = Widen(notice.key);
        if (!lastNews.empty())
            texts.newsLine += L" (" + GetString(kLastRead) + L" " + Widen(lastNews) + L")";
    } else {
        texts.newsHeading = GetString(kLatestNews);
        texts.newsLine = Widen(lastNews) + L" (" + GetString(kAlreadyRead) + L")";
    }

    // In the order of CVersionCheckDlg::Action, as OnDefault switches on the index of the chosen
    // item. The last text names the change that the action would make, not the present state.
    texts.actions = { GetString(kDownloadAction), GetString(kNewsAction),
                      GetString(noticesOn ? kNoticesOffAction : kNoticesOnAction) };
    return texts;
}

CVersionCheckDlg::CVersionCheckDlg() : CDialog(kTitle), m_actionLabel(GetString(kActionLabel))
{
    // The notice for this program's version.
    CVersionNotice notice;
    notice.currentMajor = kProgramVersionMajor;
    notice.currentMinor = kProgramVersionMinor;
    // The result is not needed: groups read before a malformed part keep their values and are
    // still shown, and the key stays empty unless it was read.
    ParseVersionNotice(GetVersionNoticeText(), notice);
    m_key = notice.key;
    m_texts = ComposeVersionCheckTexts(notice, GetPrefString(kLastNewsPreference, std::string()),
                                       IsVersionCheckEnabled());

    // The labels live in `m_labels`, as the grids are given only their addresses. Each is
    // allocated on its own, so the references stay valid when the vector grows.
    auto label = [this](const std::wstring& text) -> CStaticText& {
        m_labels.push_back(std::make_unique<CStaticText>(text));
        m_labels.back()->SetWantsMnemonic(false);
        return *m_labels.back();
    };

    // One column: the heading, the version lines, the news, the action row.
    m_column.Append(&label(m_texts.heading));
    for (const std::wstring& line : m_texts.lines)
        m_lineColumn.Append(&Indented(label(line)));
    // Without version lines the inner column is left out, and the gap follows the heading
    // directly.
    if (!m_texts.lines.empty())
        m_column.Append(&m_lineColumn);
    m_column.Append(&CSpacer::VGap16);
    m_column.Append(&label(m_texts.newsHeading));
    m_column.Append(&Indented(label(m_texts.newsLine)));
    m_column.Append(&CSpacer::VGap16);
    for (const std::wstring& action : m_texts.actions)
        m_actions.AddItem(action);
    // Needs the items added above; it makes the download page the action for a user who confirms
    // without choosing.
    m_actions.SetSelection(OpenDownloadPage);
    m_actionLabel.SetWantsMnemonic(false);
    m_actionRow.Append(&m_actionLabel);
    m_actionRow.Append(&CSpacer::HGap8);
    m_actionRow.Append(&m_actions);
    m_actionRow.AppendSpacer();
    m_column.Append(&m_actionRow);
    m_column.AppendSpacer();
    SetContent(&m_column);
}

CVersionCheckDlg::~CVersionCheckDlg() = default;

CGrid& CVersionCheckDlg::Indented(CControl& control)
{
    // `m_indents` owns the row, so the returned reference stays valid for as long as the dialog.
    m_indents.push_back(std::make_unique<CGrid>(GridGrowth::Right));
    CGrid& row = *m_indents.back();
    row.Append(&CSpacer::HGap8);
    row.Append(&control);
    row.AppendSpacer();
    return row;
}

void CVersionCheckDlg::OnDefault()
{
    switch (m_actions.GetSelection()) {
    case OpenDownloadPage: {
        // The address is empty when the host setting is missing or malformed; then no page opens,
        // but the dialog still closes.
        const std::string page = VersionServerAddress(GetPrefString(kVersionCheckHostPreference, std::wstring()),
                                                      "/download");
        if (!page.empty())
            GetPageOpener().OpenURL(page);
        break;
    }
    case ReadNews: {
        std::string site;
        AppendUtf8(site, GetPrefString(kNewsPreference, std::wstring()));
        if (!site.empty())
            GetPageOpener().OpenURL(site);
        // Marks the news as read even when no news page is set. The key is the one from the
        // dialog's opening, so news received since then still counts as unread.
        SetPrefString(kLastNewsPreference, m_key);
        break;
    }
    case SwitchNotices:
        // Flips the preference as it stands now, not as it stood when the item's text was
        // composed.
        SetVersionCheckEnabled(!IsVersionCheckEnabled());
        break;
    default:
        break;
    }
    // Comes last, as closing may delete the dialog; no member may be used after it.
    CDialog::OnDefault();
}
