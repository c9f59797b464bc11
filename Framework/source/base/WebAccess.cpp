/*
 * Opens web pages, mail links, help files and HTTP requests, according to what the machine offers.
 * The single CWebAccess object runs its probes once, in the constructor, and keeps the answers in
 * flags. Each opening method consults its own flag first and then hands the request to the
 * platform call.
 */
#include "WebAccess.h"

#include "Check.h"
#include "MessageBox.h"
#include "Preferences.h"
#include "StringTable.h"
#include "Utf8.h"

namespace {

// Help pages are HTML files.
constexpr const wchar_t* kHelpExtension = L"html";

}

CWebAccess& CWebAccess::GetObject()
{
    // Built on the first call, so the probes run then and a network that comes or goes later does
    // not change the flags.
    static CWebAccess access(GetSystemProbes());
    return access;
}

CWebAccess::CProbes CWebAccess::GetSystemProbes()
{
    return {
        [] { return IsHostReachable(GetPrefString(kWebReachabilityHostKey, std::wstring())); },
        [] { return HasDefaultProgramForExtension(kHelpExtension); },
        [] { return HasDefaultProgramForUrl(GetPrefString(kWebHelpUrlKey, std::wstring())); },
        [] {
            // Without this test an empty address would ask about a bare "mailto:", and mail could
            // count as available with nobody to write to.
            const std::wstring address = GetPrefString(kWebMailAddressKey, std::wstring());
            return !address.empty() && HasDefaultProgramForUrl(L"mailto:" + address);
        },
    };
}

void CWebAccess::StartSystemProbes()
{
    AnticipateDefaultProgramForExtension(kHelpExtension);
}

CWebAccess::CWebAccess(const CProbes& probes)
{
    // The network comes first because the web and mail probes are skipped without it.
    m_network = probes.isNetworkReachable();
    ZTRACE_VALUE(bool, m_network);

    m_help = probes.hasHelpViewer();
    ZTRACE_VALUE(bool, m_help);

    // A web page needs the network and the HTML viewer besides a program of its own.
    if (m_network && m_help)
        m_web = probes.hasWebProgram();
    ZTRACE_VALUE(bool, m_web);

    if (m_network)
        m_mail = probes.hasMailProgram();
    ZTRACE_VALUE(bool, m_mail);
}

// Returns the error text for the caller to show, empty on success; OpenURL and OpenMail show their
// message themselves.
std::wstring CWebAccess::OpenHelpFile(const std::wstring& path)
{
    if (!m_help)
        ZFAIL();
    const int32_t status = OpenFileInDefaultProgram(path);
    if (status == 0)
        return {};
    return GetString(UiText::MessageCouldOpenedError, path, std::to_wstring(status));
}

void CWebAccess::OpenURL(const std::string& url)
{
    if (!m_web)
        ZFAIL();
    if (url.empty())
        return;
    const int32_t status = OpenUrlInDefaultProgram(url);
    if (status != 0)
        CMessageBox::Show(GetString(UiText::MessageCouldOpenedError, CUtf8::Decode(url), std::to_wstring(status)),
                          CMessageBox::kCritical, {});
}

void CWebAccess::OpenMail(const std::string& url)
{
    if (!m_mail)
        ZFAIL();
    if (url.empty())
        return;
    const int32_t status = OpenUrlInDefaultProgram(url);
    if (status != 0)
        CMessageBox::Show(GetString(UiText::MessageMailProgramCould, std::to_wstring(status)), CMessageBox::kCritical,
                          {});
}

void CWebAccess::HttpGet(const std::string& url, const CEvent<const std::wstring&>& handler)
{
    if (!m_network)
        ZFAIL();
    if (url.empty())
        return;
    GetHttp(url, handler);
}
