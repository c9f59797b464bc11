// The version notice: which replies are taken, what they make due, and the server's addresses.

#include "window/VersionNotice.h"

#include "Preferences.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives the version notice from the server's reply to the decision to show it. OnVersionReply
// stores a reply, IsVersionNoticeDue weighs it against the running version, the last read news key
// and the notices switch, and ParseVersionNotice is also tested alone on its fields. The stored
// notice and the preferences are shared by the tests, so those that depend on a stored reply reset
// it first. A reply can be taken although it does not parse as a whole: taking is limited by size,
// parsing by form.
constexpr int32_t kMajor = 4;
constexpr int32_t kMinor = 34;

// One reply with the state it meets. The two results differ where something is worth showing only
// to a user who asks, such as a beta, or where notices are switched off.
struct CDueCase {
    const char* name;
    const wchar_t* reply;
    const char* lastNews;
    bool noticesOn;
    bool dueAutomatically;
    bool dueWhenAsked;
};

class VersionNoticeDue : public testing::TestWithParam<CDueCase> {};

TEST_P(VersionNoticeDue, FollowsReleasesBetasAndNews)
{
    const CDueCase& c = GetParam();
    // The reset comes first so that no row can pass on the reply of the row before it. The last
    // read key and the switch are set before the question is asked, as both affect the answer.
    ResetVersionNotice();
    SetPrefString(kLastNewsPreference, std::string(c.lastNews));
    SetVersionCheckEnabled(c.noticesOn);
    ASSERT_TRUE(OnVersionReply(c.reply));
    // The last argument is false for the automatic check and true when the user asks.
    EXPECT_EQ(IsVersionNoticeDue(kMajor, kMinor, false), c.dueAutomatically);
    EXPECT_EQ(IsVersionNoticeDue(kMajor, kMinor, true), c.dueWhenAsked);
}

// Against 4.34 a higher minor or major release, a next major of kind R, or unread news is due by
// itself; a beta waits until asked. Patch numbers do not count: 4.34.5-R is not newer.
// BetaCutShort still yields beta 4.35, so it is due when asked, while VersionTooLarge stops at
// 100000 and never reaches its beta 4.35. Row names become gtest names, so they must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Replies, VersionNoticeDue, testing::Values(
    CDueCase { "NewerRelease", L"4.35.0-R_4.36.0-B_0.0.0-B_e17", "e17", true, true, true },
    CDueCase { "PatchOnlyAndNewerBeta", L"4.34.5-R_4.35.0-B_0.0.0-R_e17", "e17", true, false, true },
    CDueCase { "UnreadNews", L"4.34.0-R_4.34.0-B_5.0.0-B_e18", "e17", true, true, true },
    CDueCase { "UnreadNewsWithNoticesOff", L"4.34.0-R_4.34.0-B_5.0.0-B_e18", "e17", false, false, true },
    CDueCase { "NothingNew", L"4.34.0-R_4.34.0-B_0.0.0-B_e17", "e17", true, false, false },
    CDueCase { "NewMajorRelease", L"5.0.0-R_5.0.0-B_0.0.0-B_e17", "e17", true, true, true },
    CDueCase { "NextMajorBetaOnly", L"4.34.0-R_4.34.0-B_5.0.0-B_e17", "e17", true, false, true },
    CDueCase { "OlderMajorWithNextRelease", L"3.9.0-R_3.9.0-B_5.0.0-R_e17", "e17", true, true, true },
    CDueCase { "LongerKeyIsNewer", L"4.34.0-R_4.34.0-B_0.0.0-B_e170", "e17", true, true, true },
    CDueCase { "NoNewsReadYet", L"4.34.0-R_4.34.0-B_0.0.0-B_e1", "", true, true, true },
    CDueCase { "BlanksAndLineEnd", L" 4 .35.0-R_4.35.0-B_0.0.0-B_e17\r\n", "e17", true, true, true },
    // A reply that is partly a notice gives what came before its first malformed part.
    CDueCase { "TrailingText", L"4.35.0-R_4.35.0-B_0.0.0-B_e17 <p>served by", "e17", true, true, true },
    CDueCase { "NoNewsKey", L"4.35.0-R_4.35.0-B_0.0.0-B", "e17", true, true, true },
    CDueCase { "NoNewsKeyNothingNew", L"4.34.0-R_4.34.0-B_0.0.0-B", "e17", true, false, false },
    CDueCase { "KeyWithAControlCharacter", L"4.35.0-R_4.34.0-B_0.0.0-B_e1\u00077", "e17", true, true, true },
    CDueCase { "KeyNotAsciiIsNoNews", L"4.34.0-R_4.34.0-B_0.0.0-B_e\u00e918", "e17", true, false, false },
    CDueCase { "BetaCutShort", L"4.34.0-R_4.35", "e17", true, false, true },
    CDueCase { "ThirdGroupWrongSeparators", L"4.35.0-R_4.35.0-B_0.0-0-B_e17", "e17", true, true, true },
    CDueCase { "VersionTooLarge", L"4.100000.0-R_4.35.0-B_0.0.0-B_e17", "e17", true, false, false },
    CDueCase { "NoNotice", L"<html>Not found</html>", "e17", true, false, false },
    CDueCase { "Empty", L"", "e17", true, false, false }),
    [](const testing::TestParamInfo<CDueCase>& info) { return info.param.name; });

TEST(VersionNotice, NothingIsDueWithoutAReply)
{
    ResetVersionNotice();
    EXPECT_FALSE(IsVersionNoticeReceived());
    // The reset text has three zero versions and no key, so even a user who asks gets nothing.
    EXPECT_EQ(GetVersionNoticeText(), L"0.0.0-R_0.0.0-B_0.0.0-B");
    EXPECT_FALSE(IsVersionNoticeDue(kMajor, kMinor, false));
    EXPECT_FALSE(IsVersionNoticeDue(kMajor, kMinor, true));
}

// Only a reply over the size cap is dropped: the one taken before stays in force.
TEST(VersionNotice, AReplyOverTheCapIsDropped)
{
    ResetVersionNotice();
    ASSERT_TRUE(OnVersionReply(L"4.34.0-R_4.34.0-B_0.0.0-B_e17"));
    // The key alone is as long as the whole cap, so the versions in front of it push the reply
    // over. The text read back must still be the earlier one.
    EXPECT_FALSE(OnVersionReply(L"4.35.0-R_4.35.0-B_0.0.0-B_" + std::wstring(kMaxVersionReplyBytes, L'k')));
    EXPECT_EQ(GetVersionNoticeText(), L"4.34.0-R_4.34.0-B_0.0.0-B_e17");
}

// The fields read before a malformed part keep their values; the others stay 0.
TEST(VersionNotice, ParseKeepsTheFieldsBeforeAMalformedPart)
{
    // The key is one character over its limit. Parsing fails, but the three versions before it
    // stay, and the key is left empty, not cut to fit.
    const std::wstring keyTooLong = L"4.35.0-R_4.36.0-B_5.0.0-B_" + std::wstring(kMaxNewsKeyLength + 1, L'k');
    CVersionNotice notice;
    EXPECT_FALSE(ParseVersionNotice(keyTooLong, notice));
    EXPECT_EQ(notice.release.minor, 35);
    EXPECT_EQ(notice.beta.minor, 36);
    EXPECT_EQ(notice.nextMajor.major, 5);
    EXPECT_TRUE(notice.key.empty());

    CVersionNotice cut;
    // The patch of the first group is not a digit, so reading stops after 4.35. Patch and kind
    // keep 0, and the well-formed groups behind it are not read either.
    EXPECT_FALSE(ParseVersionNotice(L"4.35.\u00e9-R_4.36.0-B_5.0.0-B_e17", cut));
    EXPECT_EQ(cut.release.minor, 35);
    EXPECT_EQ(cut.release.patch, 0);
    EXPECT_EQ(cut.release.kind, 0);
    EXPECT_EQ(cut.beta.minor, 0);
}

TEST(VersionNotice, AReplyAtTheLimitIsTaken)
{
    std::wstring reply = L"4.35.0-R_4.35.0-B_0.0.0-B_e17";
    // Blanks fill the reply up to exactly the cap, which still counts as within it. The
    // subtraction is unsigned, so the cap must not be shorter than the text.
    reply += std::wstring(kMaxVersionReplyBytes - reply.size(), L' ');
    ResetVersionNotice();
    EXPECT_TRUE(OnVersionReply(reply));
    EXPECT_TRUE(OnVersionReply(L"4.35.0-R_4.35.0-B_0.0.0-B_" + std::wstring(kMaxNewsKeyLength, L'k')));
}

// The fields as the notice's grammar defines them, the first two groups' separators taken as
// any character.
TEST(VersionNotice, ParseReadsEveryField)
{
    CVersionNotice notice;
    // The key runs to the end of the reply, its own hyphen included. The kinds are kept as the
    // letters themselves.
    ASSERT_TRUE(ParseVersionNotice(L"4,35;7/R#4.36.1-B_5.0.2-R_news-2024", notice));
    EXPECT_EQ(notice.release.major, 4);
    EXPECT_EQ(notice.release.minor, 35);
    EXPECT_EQ(notice.release.patch, 7);
    EXPECT_EQ(notice.release.kind, 'R');
    EXPECT_EQ(notice.beta.minor, 36);
    EXPECT_EQ(notice.beta.patch, 1);
    EXPECT_EQ(notice.beta.kind, 'B');
    EXPECT_EQ(notice.nextMajor.major, 5);
    EXPECT_EQ(notice.nextMajor.patch, 2);
    EXPECT_EQ(notice.nextMajor.kind, 'R');
    EXPECT_EQ(notice.key, "news-2024");
}

TEST(VersionNotice, TheResetTextParsesToZerosWithoutAKey)
{
    CVersionNotice notice;
    // False here means only that the key is missing: the kinds R, B and B were read, so a caller
    // cannot take false for an empty notice.
    EXPECT_FALSE(ParseVersionNotice(L"0.0.0-R_0.0.0-B_0.0.0-B", notice));
    EXPECT_EQ(notice.release.kind, 'R');
    EXPECT_EQ(notice.beta.kind, 'B');
    EXPECT_EQ(notice.nextMajor.kind, 'B');
    EXPECT_EQ(notice.release.major + notice.beta.minor + notice.nextMajor.patch, 0);
    EXPECT_TRUE(notice.key.empty());
}

TEST(VersionNotice, NoticesAreOnByDefaultAndSwitch)
{
    EXPECT_TRUE(IsVersionCheckEnabled());
    SetVersionCheckEnabled(false);
    // The fallback passed is 1, so a 0 can only come from a stored value: switching off really
    // writes the preference.
    EXPECT_EQ(GetPrefInt(kVersionCheckPreference, 1), 0);
    EXPECT_FALSE(IsVersionCheckEnabled());
    SetVersionCheckEnabled(true);
    EXPECT_TRUE(IsVersionCheckEnabled());
}

// An empty address means that the setting is refused or not set.
struct CAddressCase {
    const wchar_t* setting;
    const char* address;
};

TEST(VersionNotice, TheServerAddressPrefersHttpsAndTakesOnlyAHost)
{
    // A bare host gets https, while a given http is kept and its scheme written in small letters.
    // One closing slash is dropped; a port or a bracketed IPv6 address may stay. Another scheme, a
    // path, a user name, a fragment, a blank, a letter outside ASCII or a missing host gives an
    // empty address.
    const CAddressCase cases[] = {
        { L"", "" },
        { L"updates.example.org", "https://updates.example.org/versioncheck" },
        { L"updates.example.org/", "https://updates.example.org/versioncheck" },
        { L"https://updates.example.org", "https://updates.example.org/versioncheck" },
        { L"HTTP://127.0.0.1:8123", "http://127.0.0.1:8123/versioncheck" },
        { L"http://[::1]:8123/", "http://[::1]:8123/versioncheck" },
        { L"ftp://updates.example.org", "" },
        { L"file:///etc/passwd", "" },
        { L"updates.example.org/evil?x=", "" },
        { L"user@updates.example.org", "" },
        { L"updates.example.org#x", "" },
        { L"updates example.org", "" },
        { L"upd\u00e4tes.example.org", "" },
        { L"https://", "" },
    };
    for (const CAddressCase& c : cases) {
        // PrintToString turns the wide setting into text that a failure message can show, which
        // tells the rows of this loop apart.
        SCOPED_TRACE(testing::Message() << "setting " << testing::PrintToString(std::wstring(c.setting)));
        EXPECT_EQ(VersionServerAddress(c.setting, "/versioncheck"), c.address);
    }
    EXPECT_EQ(VersionServerAddress(L"updates.example.org", "/download"), "https://updates.example.org/download");
}

}
