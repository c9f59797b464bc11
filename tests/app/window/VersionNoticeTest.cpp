// The version notice: which replies are taken, what they make due, and the server's addresses.

#include "window/VersionNotice.h"

#include "Preferences.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int32_t kMajor = 4;
constexpr int32_t kMinor = 34;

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
    ResetVersionNotice();
    SetPrefString(kLastNewsPreference, std::string(c.lastNews));
    SetVersionCheckEnabled(c.noticesOn);
    ASSERT_TRUE(OnVersionReply(c.reply));
    EXPECT_EQ(IsVersionNoticeDue(kMajor, kMinor, false), c.dueAutomatically);
    EXPECT_EQ(IsVersionNoticeDue(kMajor, kMinor, true), c.dueWhenAsked);
}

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
    CDueCase { "BlanksAndLineEnd", L" 4 .35.0-R_4.35.0-B_0.0.0-B_e17\r\n", "e17", true, true, true }),
    [](const testing::TestParamInfo<CDueCase>& info) { return info.param.name; });

TEST(VersionNotice, NothingIsDueWithoutAReply)
{
    ResetVersionNotice();
    EXPECT_FALSE(IsVersionNoticeReceived());
    EXPECT_EQ(GetVersionNoticeText(), L"0.0.0-R_0.0.0-B_0.0.0-B");
    EXPECT_FALSE(IsVersionNoticeDue(kMajor, kMinor, false));
    EXPECT_FALSE(IsVersionNoticeDue(kMajor, kMinor, true));
}

// Replies that are no notice change nothing: the one taken before stays in force.
TEST(VersionNotice, AReplyThatIsNoNoticeIsDroppedWhole)
{
    const std::wstring tooLong = L"4.35.0-R_4.35.0-B_0.0.0-B_" + std::wstring(1100, L'k');
    const std::wstring keyTooLong = L"4.35.0-R_4.35.0-B_0.0.0-B_" + std::wstring(65, L'k');
    const std::wstring rejected[] = {
        L"",
        L"0.0.0-R_0.0.0-B_0.0.0-B",
        L"4.35.0-R_4.35.0-B_0.0.0-B",
        L"4.35.0-R_4.35.0-B_0.0.0_B_e17",
        L"4.35.0-R_4.35.0-B_0.0-0-B_e17",
        L"4.35.0-R_4.35.0-B_0.0.0-BXe17",
        L"4.35.0-R_4.35.0-B_0.0.0-B_e17 trailing",
        L"4.35.0-R_4.35.0-B_0.0.0-B_e\u00e917",
        L"4.35.0-R_4.35.0-B_0.0.0-B_e1\u00077",
        L"4.100000.0-R_4.35.0-B_0.0.0-B_e17",
        L"4.99999999999999999999.0-R_4.35.0-B_0.0.0-B_e17",
        L"-4.35.0-R_4.35.0-B_0.0.0-B_e17",
        L"<html>Not found</html>",
        tooLong,
        keyTooLong,
    };
    ResetVersionNotice();
    ASSERT_TRUE(OnVersionReply(L"4.34.0-R_4.34.0-B_0.0.0-B_e17"));
    for (const std::wstring& reply : rejected) {
        SCOPED_TRACE(testing::Message() << "reply of " << reply.size() << " characters");
        EXPECT_FALSE(OnVersionReply(reply));
        EXPECT_EQ(GetVersionNoticeText(), L"4.34.0-R_4.34.0-B_0.0.0-B_e17");
    }
}

TEST(VersionNotice, AReplyAtTheLimitIsTaken)
{
    std::wstring reply = L"4.35.0-R_4.35.0-B_0.0.0-B_e17";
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
    EXPECT_EQ(GetPrefInt(kVersionCheckPreference, 1), 0);
    EXPECT_FALSE(IsVersionCheckEnabled());
    SetVersionCheckEnabled(true);
    EXPECT_TRUE(IsVersionCheckEnabled());
}

struct CAddressCase {
    const wchar_t* setting;
    const char* address;
};

TEST(VersionNotice, TheServerAddressPrefersHttpsAndTakesOnlyAHost)
{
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
        SCOPED_TRACE(testing::Message() << "setting " << testing::PrintToString(std::wstring(c.setting)));
        EXPECT_EQ(VersionServerAddress(c.setting, "/versioncheck"), c.address);
    }
    EXPECT_EQ(VersionServerAddress(L"updates.example.org", "/download"), "https://updates.example.org/download");
}

}
