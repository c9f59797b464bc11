// Help pages and web pages: the addresses, which page opens when, and what a topic may name.

#include "window/HelpCommands.h"

#include "FilePath.h"
#include "MessageBox.h"
#include "Preferences.h"
#include "WebAccess.h"
#include "measure/AppTexts.h"
#include "window/VersionNotice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes down what would open, and answers for the local pages.
class CRecordingOpener final : public CPageOpener {
public:
    std::wstring OpenHelpFile(const std::wstring& path) override
    {
        // The path is noted before the answer is given, so a page that fails to open is still
        // listed in m_files.
        m_files.push_back(path);
        return m_fileError;
    }
    void OpenURL(const std::string& address) override { m_urls.push_back(address); }

    // Empty means that the local page opened. Any text stands for a failure, and it is the text a
    // message box shows when no web page can take over.
    std::wstring m_fileError;
    std::vector<std::wstring> m_files;
    std::vector<std::string> m_urls;
};

// RecordBox is a free function and can't reach the fixture, so the texts gather here. SetUp clears
// them, or one test would see the boxes of another.
std::vector<std::wstring> g_boxes;

// Answers OK at once, so a test that brings up a box doesn't wait for a user.
CMessageBox::Button RecordBox(const std::wstring& text, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&)
{
    g_boxes.push_back(text);
    return CMessageBox::OK;
}

class HelpCommandsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The opener is a member of the fixture and dies with it, which is why TearDown must take
        // the pointer back.
        SetPageOpener(&m_opener);
        CMessageBox::SetPresenter(RecordBox);
        g_boxes.clear();
        CWebAccess& web = CWebAccess::GetObject();
        // Saved before SetWeb overwrites the flags. TearDown reads them back by index, so the
        // order here (help, network, web, mail) must match the order there.
        m_saved = { web.m_help, web.m_network, web.m_web, web.m_mail };
        SetWeb(true);
        SetPrefString(kWebSitePreference, std::wstring(L"https://www.example.org"));
    }
    void TearDown() override
    {
        SetPageOpener(nullptr);
        CWebAccess& web = CWebAccess::GetObject();
        web.m_help = m_saved[0];
        web.m_network = m_saved[1];
        web.m_web = m_saved[2];
        web.m_mail = m_saved[3];
    }

    // Offline turns off the network and the web but leaves help on, so a test of the offline case
    // still gets as far as the local page.
    static void SetWeb(bool online)
    {
        CWebAccess& web = CWebAccess::GetObject();
        web.m_help = true;
        web.m_network = online;
        web.m_web = online;
        web.m_mail = false;
    }

    CRecordingOpener m_opener;
    std::vector<bool> m_saved;
};

TEST(HelpCommands, TheVersionIsFourThirtyFour)
{
    // The web addresses expected below are built on this version: the 4 in "help4" and the whole
    // of it in "Version=4.34". A new version changes those tests too.
    EXPECT_EQ(GetVersionText(), L"4.34");
}

TEST(HelpCommands, ATopicIsLettersDigitsAndUnderscores)
{
    for (const wchar_t* topic : { L"Contents", L"OpenTunnel", L"VK3", L"a_b" })
        EXPECT_TRUE(IsHelpTopic(topic)) << testing::PrintToString(std::wstring(topic));
    // The empty topic is refused although it holds no wrong character. The u with diaeresis shows
    // that only plain ASCII letters count, and the trailing line feed that the last character is
    // checked as well.
    for (const wchar_t* topic : { L"", L"../../etc/passwd", L"Open Tunnel", L"Edit.html", L"T\u00fcr", L"a/b", L"a\\b",
                                  L"%2e%2e", L"Edit\n" })
        EXPECT_FALSE(IsHelpTopic(topic)) << testing::PrintToString(std::wstring(topic));
}

TEST(HelpCommands, TheLocalPageLiesInTheDataFolder)
{
    const std::wstring help = CFilePath(CFilePath::DataFolder).GetPath() + L"/help/";
    EXPECT_EQ(GetHelpFilePath(L"Edit"), help + L"Edit.html");
    // A topic that may not name a page opens the contents instead of another file.
    EXPECT_EQ(GetHelpFilePath(L"../../../etc/passwd"), help + L"Contents.html");
}

TEST(HelpCommands, EveryTopicTheProgramNamesHasAPage)
{
    // The list is kept by hand: a topic added to the program is checked only once it is added
    // here.
    for (const wchar_t* topic : { L"Contents", L"Index", L"Edit", L"Color", L"Clipboard", L"CreateShapes", L"Text",
                                  L"StartFinish", L"DogPath", L"HumanPath", L"StraightLine", L"Unusable", L"VK3",
                                  L"Camera", L"OpenTunnel", L"ObsNum", L"Baseline", L"Diff" }) {
        FILE* page = fopen(CFilePath(GetHelpFilePath(topic)).GetFileSystemRepresentation().c_str(), "rb");
        // An expectation rather than an assertion, so that one run names every page that is
        // absent. The null check below is needed because the loop goes on, and fclose must not get
        // a null pointer.
        EXPECT_TRUE(page) << testing::PrintToString(std::wstring(topic));
        if (page)
            fclose(page);
    }
}

// The addresses as the web site lays them out: the web help under /help and the major version,
// a page with the language and version after it.
TEST(HelpCommands, WebAddressesCarryLanguageAndVersion)
{
    EXPECT_EQ(GetWebHelpAddress(L"https://www.example.org", L"Edit"), "https://www.example.org/help4/help_en/Edit.html");
    // Unlike the local path, the web address keeps a topic that IsHelpTopic refuses, and escapes
    // it instead of turning to the contents.
    EXPECT_EQ(GetWebHelpAddress(L"https://www.example.org", L"No Topic"),
              "https://www.example.org/help4/help_en/No%20Topic.html");
    // Escaped byte by byte as UTF-8: U+00FC becomes C3 BC, hence %C3%BC.
    EXPECT_EQ(GetWebHelpAddress(L"https://www.example.org", L"T\u00fcr"),
              "https://www.example.org/help4/help_en/T%C3%BCr.html");
    // Dots, slash, question mark and hash are all escaped, so the topic stays one path segment and
    // starts no query or fragment. The dot of ".html" is added after the escaping and stays plain.
    EXPECT_EQ(GetWebHelpAddress(L"https://www.example.org", L"../a?b#c"),
              "https://www.example.org/help4/help_en/%2E%2E%2Fa%3Fb%23c.html");
    EXPECT_EQ(GetWebHelpAddress(L"https://www.example.org", L""), "https://www.example.org/help4/help_en/Contents.html");
    // Without a site there is no address at all, not a relative one.
    EXPECT_EQ(GetWebHelpAddress(L"", L"Edit"), "");
    EXPECT_EQ(GetWebPageAddress(L"https://www.example.org"), "https://www.example.org/en?Version=4.34");
    // A path in the site address is kept; the language and version follow it.
    EXPECT_EQ(GetWebPageAddress(L"https://www.example.org/updates"), "https://www.example.org/updates/en?Version=4.34");
    EXPECT_EQ(GetWebPageAddress(L""), "");
}

TEST_F(HelpCommandsTest, ALocalPageThatOpensBringsNoWebPage)
{
    OpenHelpTopic(L"Edit");
    EXPECT_EQ(m_opener.m_files, (std::vector<std::wstring> { GetHelpFilePath(L"Edit") }));
    EXPECT_TRUE(m_opener.m_urls.empty());
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(HelpCommandsTest, AMissingLocalPageFallsBackToTheWebHelp)
{
    // SetUp left the web online, so the failure leads to the web help and its text is not shown.
    m_opener.m_fileError = L"missing";
    OpenHelpTopic(L"DogPath");
    EXPECT_EQ(m_opener.m_urls, (std::vector<std::string> { "https://www.example.org/help4/help_en/DogPath.html" }));
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(HelpCommandsTest, OfflineAMissingLocalPageShowsTheErrorOnly)
{
    SetWeb(false);
    m_opener.m_fileError = L"missing";
    OpenHelpTopic(L"DogPath");
    EXPECT_TRUE(m_opener.m_urls.empty());
    EXPECT_EQ(g_boxes, (std::vector<std::wstring> { L"missing" }));
}

TEST_F(HelpCommandsTest, UnderWineTheWebHelpOpensToo)
{
    SetPrefInt(L"RunningUnderWine", 1);
    OpenHelpTopic(L"Edit");
    // The local page reported no error, yet the web page opens as well: here the web help is an
    // addition, not a fallback.
    EXPECT_EQ(m_opener.m_files.size(), 1u);
    EXPECT_EQ(m_opener.m_urls, (std::vector<std::string> { "https://www.example.org/help4/help_en/Edit.html" }));
}

TEST_F(HelpCommandsTest, HelpCommandsOpenContentsAndIndex)
{
    OnHelpCommand(UiText::HelpMenuTrevalleHelp);
    OnHelpCommand(UiText::HelpMenuHelpIndex);
    EXPECT_EQ(m_opener.m_files, (std::vector<std::wstring> { GetHelpFilePath(L"Contents"), GetHelpFilePath(L"Index") }));
}

TEST_F(HelpCommandsTest, WebCommandsOpenTheirPages)
{
    SetPrefString(kSocialMediaPreference, std::wstring(L"https://social.example.net/trevalle"));
    SetPrefString(kBlogPreference, std::wstring(L"https://blog.example.net"));
    OnWebHomePage(UiText::WebMenuTrevalleHomePage);
    OnSocialMediaPage(UiText::WebMenuTrevalleSocialMedia);
    OnBlogPage(UiText::WebMenuTrevalleBlog);
    OnContactPage(UiText::WebMenuContactUs);
    // Only the home and contact pages get the language and version, the latter after "/contact" is
    // joined to the site. The social media and blog addresses open just as they are set.
    EXPECT_EQ(m_opener.m_urls, (std::vector<std::string> { "https://www.example.org/en?Version=4.34",
                                                           "https://social.example.net/trevalle",
                                                           "https://blog.example.net",
                                                           "https://www.example.org/contact/en?Version=4.34" }));
}

TEST_F(HelpCommandsTest, WithoutAddressesTheWebCommandsOpenNothing)
{
    SetPrefString(kWebSitePreference, std::wstring());
    OnWebHomePage(UiText::WebMenuTrevalleHomePage);
    OnSocialMediaPage(UiText::WebMenuTrevalleSocialMedia);
    OnBlogPage(UiText::WebMenuTrevalleBlog);
    OnContactPage(UiText::WebMenuContactUs);
    OnCheckForUpdates(UiText::WebMenuCheckUpdates);
    EXPECT_TRUE(m_opener.m_urls.empty());
}

TEST_F(HelpCommandsTest, CheckForUpdatesWithNothingNewOpensTheUpdatesPage)
{
    // Drops what an earlier check may have left, so that the command finds nothing new and turns
    // to the "/updates" page of the site.
    ResetVersionNotice();
    OnCheckForUpdates(UiText::WebMenuCheckUpdates);
    EXPECT_EQ(m_opener.m_urls, (std::vector<std::string> { "https://www.example.org/updates/en?Version=4.34" }));
}

}
