/*
 * Turns the help commands into a local help page or a web address and opens it through a
 * replaceable page opener. OpenHelpTopic tries the local page first and may go on to the web copy.
 * The other web commands read an address from the preferences, and an empty setting opens nothing.
 */
#include "window/HelpCommands.h"

#include "Check.h"
#include "FilePath.h"
#include "MessageBox.h"
#include "PercentEncode.h"
#include "Preferences.h"
#include "Utf8.h"
#include "WebAccess.h"
#include "measure/AppTexts.h"
#include "window/VersionCheckDlg.h"
#include "window/VersionNotice.h"

#include <algorithm>

namespace {

constexpr CStringTable::Id kLanguageCode = UiText::En;
constexpr const wchar_t* kContentsTopic = L"Contents";

// Opens through the one web access.
class CWebAccessOpener final : public CPageOpener {
public:
    std::wstring OpenHelpFile(const std::wstring& path) override { return CWebAccess::GetObject().OpenHelpFile(path); }
    void OpenURL(const std::string& address) override { CWebAccess::GetObject().OpenURL(address); }
};

// Null stands for the built-in web opener. The pointer is not owned, so an opener that has been
// set must live until it is replaced or reset to null.
CPageOpener* g_opener = nullptr;

// Returns a reference to the argument itself or to the kept contents name, so the result must not
// outlive the topic passed in.
const std::wstring& ValidTopic(const std::wstring& topic)
{
    static const std::wstring contents = kContentsTopic;
    return IsHelpTopic(topic) ? topic : contents;
}

std::wstring Setting(const wchar_t* key)
{
    return GetPrefString(key, std::wstring());
}

}

std::wstring GetVersionText()
{
    return std::to_wstring(kProgramVersionMajor) + L"." + std::to_wstring(kProgramVersionMinor);
}

bool IsHelpTopic(const std::wstring& topic)
{
    // Only ASCII letters, digits and underscores pass: "Grid_2" does, while "../x" does not and
    // ends up at the contents page.
    return !topic.empty() && std::ranges::all_of(topic, [](wchar_t c) {
        return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') || c == L'_';
    });
}

std::wstring GetHelpFilePath(const std::wstring& topic)
{
    return CFilePath(CFilePath::DataFolder).GetPath() + L"/help/" + ValidTopic(topic) + L".html";
}

std::string GetWebHelpAddress(const std::wstring& site, const std::wstring& topic)
{
    // An empty result tells OpenHelpTopic that there is no web copy to fall back on.
    if (site.empty())
        return {};
    std::string address;
    AppendUtf8(address, site);
    address += "/help" + std::to_string(kProgramVersionMajor) + "/help_";
    AppendUtf8(address, GetString(kLanguageCode));
    address += "/";
    // Percent-encoded, the topic stays one name in the address whatever it holds; only the
    // local page is held to the names that cannot lead out of the help folder.
    PercentEncodeWide(address, topic.empty() ? std::wstring(kContentsTopic) : topic);
    address += ".html";
    return address;
}

// The language code follows the page as a path part, then the version as a query:
// page/code?Version=major.minor.
std::string GetWebPageAddress(const std::wstring& page)
{
    if (page.empty())
        return {};
    std::string address;
    AppendUtf8(address, page);
    address += "/";
    AppendUtf8(address, GetString(kLanguageCode));
    address += "?Version=";
    AppendUtf8(address, GetVersionText());
    return address;
}

void SetPageOpener(CPageOpener* opener)
{
    g_opener = opener;
}

CPageOpener& GetPageOpener()
{
    static CWebAccessOpener webAccess;
    return g_opener ? *g_opener : webAccess;
}

// An empty error counts as success and ends here, except under Wine, where the web copy is tried
// even then. If the web copy is opened, a local error is not shown; it appears only when there is
// no web page to go to.
void OpenHelpTopic(const std::wstring& topic)
{
    const std::wstring error = GetPageOpener().OpenHelpFile(GetHelpFilePath(topic));
    const bool underWine = GetPrefInt(L"RunningUnderWine", 0) != 0;
    if (!underWine && error.empty())
        return;
    const std::string webPage = GetWebHelpAddress(Setting(kWebSitePreference), topic);
    if (CWebAccess::GetObject().m_web && !webPage.empty()) {
        GetPageOpener().OpenURL(webPage);
        return;
    }
    if (!error.empty())
        CMessageBox::Show(error, CMessageBox::kCritical, {});
}

void OpenWebPage(const std::wstring& address)
{
    const std::string page = GetWebPageAddress(address);
    if (!page.empty())
        GetPageOpener().OpenURL(page);
}

void OnHelpCommand(CStringTable::Id commandId)
{
    if (commandId == UiText::HelpMenuHelpIndex) {
        OpenHelpTopic(L"Index");
        return;
    }
    if (commandId != UiText::HelpMenuTrevalleHelp)
        ZFAIL();
    OpenHelpTopic(kContentsTopic);
}

void OnCheckForUpdates(CStringTable::Id)
{
    if (IsVersionNoticeDue(kProgramVersionMajor, kProgramVersionMinor, true)) {
        (new CVersionCheckDlg)->DoModal();
        return;
    }
    // The site is tested before the path is added: "/updates" alone is not empty, so OpenWebPage
    // would not stop it.
    const std::wstring site = Setting(kWebSitePreference);
    if (!site.empty())
        OpenWebPage(site + L"/updates");
}

void OnWebHomePage(CStringTable::Id)
{
    OpenWebPage(Setting(kWebSitePreference));
}

void OnSocialMediaPage(CStringTable::Id)
{
    // Opened just as the preference gives it, without the language code and version that
    // OpenWebPage would append.
    std::string address;
    AppendUtf8(address, Setting(kSocialMediaPreference));
    if (!address.empty())
        GetPageOpener().OpenURL(address);
}

void OnBlogPage(CStringTable::Id)
{
    std::string address;
    AppendUtf8(address, Setting(kBlogPreference));
    if (!address.empty())
        GetPageOpener().OpenURL(address);
}

void OnContactPage(CStringTable::Id)
{
    const std::wstring site = Setting(kWebSitePreference);
    if (!site.empty())
        OpenWebPage(site + L"/contact");
}
