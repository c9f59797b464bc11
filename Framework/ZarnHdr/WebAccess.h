#pragma once
// The process-wide web access: whether the network and the user's default programs for help
// pages, web pages and mail are there (found once per run), opening pages and new mail in
// those programs, and HTTP GET.

#include "Event.h"

#include <cstdint>
#include <functional>
#include <string>

// The settings that name what the probes ask about; empty (their default) means no network
// and no program.
inline constexpr const wchar_t* kWebReachabilityHostKey = L"WebReachabilityHost";
inline constexpr const wchar_t* kWebHelpUrlKey = L"WebHelpURL";
inline constexpr const wchar_t* kWebMailAddressKey = L"WebMailAddress";

class CWebAccess {
public:
    // The questions put to the system; each is asked only when its answer matters.
    struct CProbes {
        std::function<bool()> isNetworkReachable;
        std::function<bool()> hasHelpViewer;
        std::function<bool()> hasWebProgram;
        std::function<bool()> hasMailProgram;
    };

    // The one object, made on first use with the system's probes.
    static CWebAccess& GetObject();
    // The system's answers for the host and addresses in the settings.
    static CProbes GetSystemProbes();
    // Puts the slowest of the system's questions, the one always asked, to the system now, so
    // that its answer comes while the caller goes on; the first GetObject takes it. It may come
    // before the platform starts.
    static void StartSystemProbes();

    explicit CWebAccess(const CProbes& probes);

    // Opens a local file in its default program. Returns the empty text on success, else the
    // message naming the path and the status, for the caller to show.
    std::wstring OpenHelpFile(const std::wstring& path);
    // Open a percent-encoded ASCII URL, or a mailto URL, in its default program; a failure
    // shows a message box. An empty URL opens nothing.
    void OpenURL(const std::string& url);
    void OpenMail(const std::string& url);
    // Starts a GET of the UTF-8 URL and returns at once. The handler is called once, on the
    // main loop, with the body decoded from UTF-8; a failed request calls nothing. An empty
    // URL requests nothing.
    void HttpGet(const std::string& url, const CEvent<const std::wstring&>& handler);

    // A default program exists for files with the extension "html".
    bool m_help { false };
    // The host in the settings is reachable.
    bool m_network { false };
    // Network and help, and a default program exists for the web URL in the settings.
    bool m_web { false };
    // Network, and a default program exists for mail to the address in the settings.
    bool m_mail { false };
};

// What the platform does for the web access.

// Whether the host can be reached; an empty host cannot.
bool IsHostReachable(const std::wstring& host);
// Whether the desktop has a default program for files with the extension.
bool HasDefaultProgramForExtension(const std::wstring& extension);
// Puts that question for the extension to the desktop now; the next HasDefaultProgramForExtension
// for it takes the answer.
void AnticipateDefaultProgramForExtension(const std::wstring& extension);
// Whether the desktop has a default program for URLs of the scheme of `url`.
bool HasDefaultProgramForUrl(const std::wstring& url);
// Open in the default program: 0 on success, else the status (ENOENT for a missing file,
// kOpenRefused when the desktop would not open it).
inline constexpr int32_t kOpenRefused = -1;
int32_t OpenFileInDefaultProgram(const std::wstring& path);
int32_t OpenUrlInDefaultProgram(const std::string& url);
// The asynchronous GET behind CWebAccess::HttpGet, without the flag.
void GetHttp(const std::string& url, const CEvent<const std::wstring&>& handler);
