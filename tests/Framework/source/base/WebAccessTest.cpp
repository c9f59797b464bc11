/*
 * Checks which kinds of access (help, network, web, mail) are offered and what happens when one is
 * used. The flags are worked out in the constructor from four probe functions, so the tests pass
 * in lambdas with fixed answers instead of asking the system. Later tests open a help file, an
 * address and a mail with these flags on or off; a recording presenter takes the place of the real
 * message box.
 */
#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "MessageBox.h"
#include "Preferences.h"
#include "StringTable.h"
#include "WebAccess.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// What the system answers, and which questions it was asked.
struct ProbeRow {
    const char* name;
    // The first four are the answers of the probes, the next four the expected flags, and the last
    // two tell whether the probe for that program may be called at all.
    bool network, htmlViewer, webProgram, mailProgram;
    bool help, online, web, mail;
    bool asksWeb, asksMail;
};

void PrintTo(const ProbeRow& row, std::ostream* out)
{
    *out << row.name;
}

class WebAccessFlagsTest : public testing::TestWithParam<ProbeRow> {};

TEST_P(WebAccessFlagsTest, FollowTheProbes)
{
    const ProbeRow& row = GetParam();
    bool askedWeb = false;
    bool askedMail = false;
    // The probes are given by position: network, HTML viewer, web program, mail program.
    const CWebAccess access({
        [&] { return row.network; },
        [&] { return row.htmlViewer; },
        [&] {
            askedWeb = true;
            return row.webProgram;
        },
        [&] {
            askedMail = true;
            return row.mailProgram;
        },
    });
    EXPECT_EQ(access.m_help, row.help);
    EXPECT_EQ(access.m_network, row.online);
    EXPECT_EQ(access.m_web, row.web);
    EXPECT_EQ(access.m_mail, row.mail);
    EXPECT_EQ(askedWeb, row.asksWeb);
    EXPECT_EQ(askedMail, row.asksMail);
}

// Help needs the viewer alone. Web needs network, viewer and web program, and mail needs network
// and mail program. A probe is skipped once an earlier answer has settled its flag: without a
// viewer the web program is not asked for, but the mail program still is.
INSTANTIATE_TEST_SUITE_P(Table, WebAccessFlagsTest, testing::Values(
    //         name                 net    html   webP   mailP    help   online web    mail     asksWeb asksMail
    ProbeRow { "Everything",        true,  true,  true,  true,    true,  true,  true,  true,    true,  true },
    ProbeRow { "NoNetwork",         false, true,  true,  true,    true,  false, false, false,   false, false },
    ProbeRow { "NoNetworkNoViewer", false, false, true,  true,    false, false, false, false,   false, false },
    ProbeRow { "NoHtmlViewer",      true,  false, true,  true,    false, true,  false, true,    false, true },
    ProbeRow { "NoWebProgram",      true,  true,  false, true,    true,  true,  false, true,    true,  true },
    ProbeRow { "NoMailProgram",     true,  true,  true,  false,   true,  true,  true,  false,   true,  true }),
    [](const testing::TestParamInfo<ProbeRow>& info) { return std::string(info.param.name); });

CWebAccess MakeAccess(bool all)
{
    // The answer is copied into each probe, so none refers to the parameter after the return.
    return CWebAccess({ [=] { return all; }, [=] { return all; }, [=] { return all; }, [=] { return all; } });
}

int g_boxes = 0;
std::wstring g_boxText;

CMessageBox::Button RecordBox(const std::wstring& text, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&)
{
    // Answers OK at once, so a test never waits for a user.
    ++g_boxes;
    g_boxText = text;
    return CMessageBox::OK;
}

TEST(WebAccessTest, EmptySettingsMeanNoNetworkAndNoPrograms)
{
    // A stored mail address alone must not switch mail on.
    SetPrefString(kWebMailAddressKey, std::wstring(L"judge@example.com"));
    const CWebAccess access(CWebAccess::GetSystemProbes());
    EXPECT_FALSE(access.m_network);
    EXPECT_FALSE(access.m_web);
    EXPECT_FALSE(access.m_mail);
}

TEST(WebAccessTest, MissingHelpFileGivesTheMessage)
{
    CWebAccess access = MakeAccess(true);
    const std::wstring path = L"/nowhere/Contents/Help/Topic.html";
    const std::wstring message = access.OpenHelpFile(path);
    // The path does not exist, so the message carries the system's error number for a missing
    // file. That is an ordinary failure, returned to the caller and not reported as a check.
    EXPECT_EQ(message, GetString(UiText::MessageCouldOpenedError, path, std::to_wstring(ENOENT)));
    EXPECT_NE(message.find(path), std::wstring::npos);
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST(WebAccessTest, HelpWithoutItsFlagFailsACheckAndStillTries)
{
    CExpectedCheck expected("WebAccess");
    CWebAccess access = MakeAccess(false);
    // The missing flag is reported but does not end the call: the message for the missing file
    // still comes back.
    EXPECT_FALSE(access.OpenHelpFile(L"/nowhere/Topic.html").empty());
    EXPECT_TRUE(CErrorLog::HasReported());
}

TEST(WebAccessTest, EmptyAddressOpensNothing)
{
    CMessageBox::SetPresenter(RecordBox);
    CWebAccess access = MakeAccess(true);
    // All flags are on, so only the empty address can be what stops these calls.
    access.OpenURL("");
    access.OpenMail("");
    EXPECT_EQ(g_boxes, 0);
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST(WebAccessTest, MailWithoutItsFlagFailsACheck)
{
    CExpectedCheck expected("WebAccess");
    CMessageBox::SetPresenter(RecordBox);
    CWebAccess access = MakeAccess(false);
    // The address is empty here as well, so the flag has to be checked before the address is.
    access.OpenMail("");
    EXPECT_TRUE(CErrorLog::HasReported());
}

}
