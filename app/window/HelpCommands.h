#pragma once
// Help pages and the publisher's web pages. Help is one short HTML page per topic in the data
// folder's help/; a page that cannot be opened falls back to the same page of the web help.
// Web pages carry the interface language and the program's version in their address. Every
// address is a setting, empty by default: an empty one opens nothing, and the menu items that
// need it are hidden.

#include "StringTable.h"

#include <cstdint>
#include <string>

// This program's version, as the version check and the web pages name it.
constexpr int32_t kProgramVersionMajor = 4;
constexpr int32_t kProgramVersionMinor = 34;

// The settings: the publisher's web site (its home page; "/updates", "/contact" and the web
// help "/help" lie below it), and two pages opened as they stand.
constexpr const wchar_t* kWebSitePreference = L"WebHelpURL";
constexpr const wchar_t* kSocialMediaPreference = L"SocialMediaURL";
constexpr const wchar_t* kBlogPreference = L"BlogURL";
// The news site that the version check dialog opens.
constexpr const wchar_t* kNewsPreference = L"NewsURL";

// "4.34".
std::wstring GetVersionText();

// Whether the topic may name a page: one or more of A-Z, a-z, 0-9 and "_".
bool IsHelpTopic(const std::wstring& topic);
// The local page of the topic: the data folder, "/help/", the topic and ".html"; the page of
// "Contents" for a topic that may not name one.
std::wstring GetHelpFilePath(const std::wstring& topic);
// The topic's page on the web help: the site, "/help", the major version, "/help_", the
// language code, "/", the topic percent-encoded, ".html". Empty without a site.
std::string GetWebHelpAddress(const std::wstring& site, const std::wstring& topic);
// A page of the site with language and version: the address, "/", the language code,
// "?Version=" and the version. Empty without an address.
std::string GetWebPageAddress(const std::wstring& address);

// What opens pages; the web access by default. Tests replace it, so that no test starts a
// browser.
class CPageOpener {
public:
    virtual ~CPageOpener() = default;
    // The empty text on success, else the message to show.
    virtual std::wstring OpenHelpFile(const std::wstring& path) = 0;
    virtual void OpenURL(const std::string& address) = 0;
};
// Not owned; null restores the web access.
void SetPageOpener(CPageOpener* opener);
CPageOpener& GetPageOpener();

// Opens the topic's local page, and the web help page of the topic when that fails (or when
// "RunningUnderWine" is set) and the web access may open web pages; otherwise the error shows
// in a critical box.
void OpenHelpTopic(const std::wstring& topic);
// Opens the page with language and version; nothing for an empty address.
void OpenWebPage(const std::wstring& address);

// The command handlers of the Help and web menus.
void OnHelpCommand(CStringTable::Id commandId);
void OnCheckForUpdates(CStringTable::Id commandId);
void OnWebHomePage(CStringTable::Id commandId);
void OnSocialMediaPage(CStringTable::Id commandId);
void OnBlogPage(CStringTable::Id commandId);
void OnContactPage(CStringTable::Id commandId);
