#include "window/VersionNotice.h"

#include "Event.h"
#include "Preferences.h"
#include "WebAccess.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const wchar_t* kResetText = L"0.0.0-R_0.0.0-B_0.0.0-B";

struct CNoticeState {
    bool received { false };
    std::wstring text { kResetText };
};

CNoticeState& State()
{
    static CNoticeState state;
    return state;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Stands for a character that is neither printable ASCII nor a blank: no item of a notice
// holds one, so the read of the item it falls in fails there.
constexpr char kMalformed = '\0';

// Reads the notice's items from its ASCII text, each after the blanks before it.
class CNoticeReader {
public:
    explicit CNoticeReader(const std::string& text) : m_text(text) {}

    bool ReadNumber(int32_t& value)
    {
        SkipBlanks();
        size_t digits = 0;
        int32_t number = 0;
        while (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at]))) {
            number = number * 10 + (m_text[m_at] - '0');
            ++m_at;
            if (++digits > 5 || number > kMaxVersionNumber)
                return false;
        }
        if (digits == 0)
            return false;
        value = number;
        return true;
    }

    bool ReadCharacter(char& c)
    {
        SkipBlanks();
        if (m_at >= m_text.size() || m_text[m_at] == kMalformed)
            return false;
        c = m_text[m_at++];
        return true;
    }

    bool ReadWord(std::string& word)
    {
        SkipBlanks();
        const size_t start = m_at;
        while (m_at < m_text.size() && !IsBlank(m_text[m_at]))
            ++m_at;
        const std::string read = m_text.substr(start, m_at - start);
        if (read.empty() || read.size() > kMaxNewsKeyLength || read.find(kMalformed) != std::string::npos)
            return false;
        word = read;
        return true;
    }

private:
    void SkipBlanks()
    {
        while (m_at < m_text.size() && IsBlank(m_text[m_at]))
            ++m_at;
    }

    const std::string& m_text;
    size_t m_at { 0 };
};

// The separators read around one group's numbers and kind.
struct CSeparators {
    char minor { 0 };
    char patch { 0 };
    char dash { 0 };
    char end { 0 };
};

bool ReadGroup(CNoticeReader& reader, CVersionNotice::CGroup& group, CSeparators& separators)
{
    return reader.ReadNumber(group.major) && reader.ReadCharacter(separators.minor) && reader.ReadNumber(group.minor)
        && reader.ReadCharacter(separators.patch) && reader.ReadNumber(group.patch)
        && reader.ReadCharacter(separators.dash) && reader.ReadCharacter(group.kind)
        && reader.ReadCharacter(separators.end);
}

// The text as bytes: printable ASCII and blanks as they are, any other character as kMalformed.
std::string ToAscii(const std::wstring& text)
{
    std::string ascii;
    ascii.reserve(text.size());
    for (const wchar_t c : text) {
        const bool allowed = c <= 0x7E && (c >= 0x20 || IsBlank(static_cast<char>(c)));
        ascii += allowed ? static_cast<char>(c) : kMalformed;
    }
    return ascii;
}

void HandleVersionReply(const std::wstring& reply)
{
    OnVersionReply(reply);
}

bool IsHostCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
}

}

bool ParseVersionNotice(const std::wstring& text, CVersionNotice& notice)
{
    const std::string ascii = ToAscii(text);
    CNoticeReader reader(ascii);
    CSeparators ignored;
    CSeparators third;
    if (!ReadGroup(reader, notice.release, ignored) || !ReadGroup(reader, notice.beta, ignored)
        || !ReadGroup(reader, notice.nextMajor, third) || !reader.ReadWord(notice.key))
        return false;
    return third.patch == '.' && third.dash == '-' && third.end == '_';
}

void ResetVersionNotice()
{
    State() = CNoticeState();
}

bool OnVersionReply(const std::wstring& reply)
{
    // Not checked further: each use parses what it needs, and a reply that is partly a notice
    // still gives what came before its first malformed part.
    if (reply.size() > kMaxVersionReplyBytes)
        return false;
    State().received = true;
    State().text = reply;
    return true;
}

bool IsVersionNoticeReceived()
{
    return State().received;
}

const std::wstring& GetVersionNoticeText()
{
    return State().text;
}

bool IsVersionNoticeDue(int32_t major, int32_t minor, bool includeBetas)
{
    if (!State().received)
        return false;
    CVersionNotice notice;
    notice.currentMajor = major;
    notice.currentMinor = minor;
    ParseVersionNotice(State().text, notice);

    // A newer beta counts only when asked for; the automatic form honours the preference.
    bool beta = false;
    if (includeBetas) {
        beta = (notice.beta.major == major && notice.beta.minor > minor)
            || (notice.nextMajor.major > major && notice.nextMajor.kind == 'B');
    } else if (!IsVersionCheckEnabled()) {
        return false;
    }

    // A newer release, or a next major release; patch numbers are never compared.
    bool release = false;
    if (notice.release.major > major)
        release = true;
    else if (notice.release.major == major)
        release = notice.release.minor > minor || beta;
    else
        release = (notice.nextMajor.major > major && notice.nextMajor.kind == 'R') || beta;

    // Or news the user has not opened.
    return release || notice.key > GetPrefString(kLastNewsPreference, std::string());
}

bool IsVersionCheckEnabled()
{
    return GetPrefInt(kVersionCheckPreference, 1) != 0;
}

void SetVersionCheckEnabled(bool enabled)
{
    SetPrefInt(kVersionCheckPreference, enabled ? 1 : 0);
}

std::string VersionServerAddress(const std::wstring& setting, const std::string& path)
{
    std::string ascii;
    for (const wchar_t c : setting) {
        if (c <= 0x20 || c > 0x7E)
            return {};
        ascii += static_cast<char>(c);
    }
    std::string scheme = "https";
    std::string host = ascii;
    if (const size_t colon = ascii.find("://"); colon != std::string::npos) {
        scheme = ascii.substr(0, colon);
        std::ranges::transform(scheme, scheme.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
        host = ascii.substr(colon + 3);
    }
    if (scheme != "https" && scheme != "http")
        return {};
    if (host.ends_with('/'))
        host.pop_back();
    if (host.empty() || !std::ranges::all_of(host, IsHostCharacter))
        return {};
    return scheme + "://" + host + path;
}

void StartVersionCheck()
{
    CWebAccess& web = CWebAccess::GetObject();
    if (!web.m_web)
        return;
    const std::string address = VersionServerAddress(GetPrefString(kVersionCheckHostPreference, std::wstring()),
                                                     "/versioncheck");
    if (address.empty())
        return;
    web.HttpGet(address, MakeStaticEvent<const std::wstring&>(HandleVersionReply));
}
