#pragma once
// The version notice: once per run the maker's server is asked which versions are published,
// and its one-line reply decides whether the update flag shows, what the update command opens
// and what the version check dialog says. The reply reads
//
//   a1.b1.c1-k1_a2.b2.c2-k2_a3.b3.c3-k3_key
//
// the newest release, the newest beta, the next major version (0.0.0 for none; kind "R" or
// "B"), and the key of the latest news entry. The reply comes from outside: one that is too
// long or does not parse is dropped whole, and the notice stays as it was.

#include <cstdint>
#include <string>

// The parsed notice. Fields not read stay 0 (kinds 0, key empty).
struct CVersionNotice {
    struct CGroup {
        int32_t major { 0 };
        int32_t minor { 0 };
        int32_t patch { 0 };
        char kind { 0 };
    };

    // This program's version, set by the caller.
    int32_t currentMajor { 0 };
    int32_t currentMinor { 0 };
    CGroup release;
    CGroup beta;
    CGroup nextMajor;
    std::string key;
};

// The preference of the automatic notices (the update flag), on by default.
constexpr const wchar_t* kVersionCheckPreference = L"PrefVersionCheck";
// The key of the last news entry the user opened.
constexpr const wchar_t* kLastNewsPreference = L"VersionLastBlogNotification";
// The setting naming the maker's server: a bare host (asked over https) or an http or https
// address; empty (the default) asks nothing.
constexpr const wchar_t* kVersionCheckHostPreference = L"VersionCheckHost";

// The longest reply taken, in characters; a longer one is dropped.
constexpr size_t kMaxVersionReplyBytes = 1024;
// The longest news key taken; it holds printable ASCII without blanks.
constexpr size_t kMaxNewsKeyLength = 64;
// Version numbers above this are no version: their read fails.
constexpr int32_t kMaxVersionNumber = 99999;

// Reads the text into the record, skipping blanks before each item: three groups of an
// integer, a separator, an integer, a separator, an integer, "-", the kind and "_", then the
// key, a word ending at a blank or the end; what follows the key is not read. The separators of
// the first two groups may be any non-blank character; in the third group the one before the
// patch number must be ".", and the two around the kind "-" and "_". Numbers are whole
// numbers from 0 to kMaxVersionNumber, the key 1 to kMaxNewsKeyLength printable ASCII
// characters; a character that is neither printable ASCII nor a blank fails the item it falls
// in. False when any of it fails; the fields read before the failure keep their values.
bool ParseVersionNotice(const std::wstring& text, CVersionNotice& notice);

// The notice as it stood before any reply: nothing received, the text
// "0.0.0-R_0.0.0-B_0.0.0-B".
void ResetVersionNotice();
// Takes a reply that is short enough, whatever it holds; a longer one changes nothing.
// Whether it was taken.
bool OnVersionReply(const std::wstring& reply);
bool IsVersionNoticeReceived();
const std::wstring& GetVersionNoticeText();

// Whether the notice announces something for a program of that version: a newer release (or
// a next major release), with `includeBetas` a newer beta, or news the user has not opened.
// Without `includeBetas` (the automatic form) false while the automatic notices are off.
// False while no reply was received.
bool IsVersionNoticeDue(int32_t major, int32_t minor, bool includeBetas);

bool IsVersionCheckEnabled();
void SetVersionCheckEnabled(bool enabled);

// The address of a page of the maker's server ("/versioncheck", "/download") from the
// setting: "https://" before a bare host, an http or https address as it stands (without a
// trailing "/"). Empty when the setting is empty or names anything else (another scheme, a
// path, a query, user information, blanks or characters outside printable ASCII).
std::string VersionServerAddress(const std::wstring& setting, const std::string& path);

// Asks the server named by the setting, when the web access may open web pages; returns at
// once, and the reply, if one comes, goes to OnVersionReply.
void StartVersionCheck();
