// What the version check dialog says for a notice, against this program's version 4.34.

#include "window/VersionCheckDlg.h"

#include "StringTable.h"
#include "measure/AppTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Composes the dialog's texts from a parsed notice, the key of the last read news and the switch
// for automatic notices, and compares them with strings put together here. The helper sets the
// running version first and parses into the same notice, so the tests rely on parsing to leave
// those two fields alone. Only complete notices with a news key fit the helper, since parsing has
// to succeed. It uses EXPECT_TRUE because gtest's ASSERT macros need a function that returns void.
CVersionNotice Notice(const wchar_t* text)
{
    CVersionNotice notice;
    notice.currentMajor = 4;
    notice.currentMinor = 34;
    EXPECT_TRUE(ParseVersionNotice(text, notice));
    return notice;
}

// Expected wording comes from the string table by id, so a reworded string needs no change in
// these tests. The spaces, brackets and full stops that join the parts are literal and do have to
// match.
std::wstring S(CStringTable::Id id)
{
    return GetString(id);
}

TEST(VersionCheckTexts, NewerReleaseBetaAndNextMajor)
{
    // Against 4.34 all three groups are newer: release 4.35, beta 4.36 and next major 5.0. They
    // give one line each in the notice's order, with the patch number left out.
    const CVersionCheckTexts texts = ComposeVersionCheckTexts(Notice(L"4.35.0-R_4.36.0-B_5.0.0-B_e17"), "e17", true);
    EXPECT_EQ(texts.heading, S(UiText::VersionNewerVersionTrevalle));
    EXPECT_EQ(texts.lines, (std::vector<std::wstring> {
                               S(UiText::VersionVersion) + L" 4.35 (" + S(UiText::VersionAvailable) + L")",
                               S(UiText::VersionVersion) + L" 4.36 (" + S(UiText::VersionBeta) + L". " + S(UiText::VersionAvailable) + L")",
                               S(UiText::VersionBeta) + L" 5.0 (" + S(UiText::VersionNextMajorVersion) + L")",
                           }));
}

TEST(VersionCheckTexts, UpToDateShowsTheCurrentVersion)
{
    const CVersionCheckTexts texts = ComposeVersionCheckTexts(Notice(L"4.34.0-R_4.34.0-B_0.0.0-B_e17"), "e17", true);
    // With no newer version the list stays empty and the heading itself carries the running
    // version, 4.34.
    EXPECT_TRUE(texts.lines.empty());
    EXPECT_EQ(texts.heading, S(UiText::VersionVersion) + L" 4.34 (" + S(UiText::VersionUpDate) + L")");
    EXPECT_EQ(texts.newsHeading, S(UiText::VersionLatestNews));
    EXPECT_EQ(texts.newsLine, L"e17 (" + S(UiText::VersionAlreadyRead) + L")");
}

TEST(VersionCheckTexts, ANewMajorVersionIsOneLine)
{
    // Release and beta both say 5.1.0, yet one line is expected for the two, under the beta label.
    const CVersionCheckTexts texts = ComposeVersionCheckTexts(Notice(L"5.1.0-R_5.1.0-B_0.0.0-B_e17"), "e17", true);
    EXPECT_EQ(texts.lines, (std::vector<std::wstring> { S(UiText::VersionBeta) + L" 5.1 (" + S(UiText::VersionNewMajorVersion) + L")" }));
    EXPECT_EQ(texts.heading, S(UiText::VersionNewerVersionTrevalle));
}

TEST(VersionCheckTexts, AnOlderMajorVersionShowsNoLine)
{
    const CVersionCheckTexts texts = ComposeVersionCheckTexts(Notice(L"3.9.0-R_3.9.0-B_0.0.0-B_e17"), "e17", true);
    EXPECT_TRUE(texts.lines.empty());
}

TEST(VersionCheckTexts, UnreadNewsNamesTheLastRead)
{
    const CVersionCheckTexts texts = ComposeVersionCheckTexts(Notice(L"4.34.0-R_4.34.0-B_0.0.0-B_e18"), "e17", true);
    EXPECT_EQ(texts.newsHeading, S(UiText::VersionNews));
    EXPECT_EQ(texts.newsLine, L"e18 (" + S(UiText::VersionLastRead) + L" e17)");
    // With no key read so far there is nothing to name, so the line is the bare key without
    // brackets.
    const CVersionCheckTexts first = ComposeVersionCheckTexts(Notice(L"4.34.0-R_4.34.0-B_0.0.0-B_e18"), "", true);
    EXPECT_EQ(first.newsLine, L"e18");
}

TEST(VersionCheckTexts, TheThirdActionFollowsTheNotices)
{
    const CVersionNotice notice = Notice(L"4.34.0-R_4.34.0-B_0.0.0-B_e17");
    // The last argument tells whether automatic notices are on. The third action offers the
    // opposite state; the first two do not depend on it in this test.
    EXPECT_EQ(ComposeVersionCheckTexts(notice, "e17", true).actions,
              (std::vector<std::wstring> { S(UiText::VersionOpenDownloadPage), S(UiText::VersionReadNews), S(UiText::VersionTurnOffAutomatic) }));
    EXPECT_EQ(ComposeVersionCheckTexts(notice, "e17", false).actions.back(), S(UiText::VersionTurnAutomaticUpdate));
}

}
