/*
 * Tests what is handed to the desktop to open, and what is found out about its default programs.
 * The first tests register a UrlCatcher, which receives the URLs inside the process, and let
 * RecordBox stand in for the message boxes. DesktopHandlersTest builds private program folders
 * under the home directory and installs small desktop entries, from which the answers about
 * default programs must follow. Preferences, environment variables and files outlast a single
 * test, so its SetUp puts back the ones it relies on.
 */
#include "ErrorLog.h"
#include "MessageBox.h"
#include "Preferences.h"
#include "StringTable.h"
#include "WebAccess.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QStandardPaths>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Takes the URLs the desktop would open, so that no test starts a program.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    explicit UrlCatcher(const QStringList& schemes) : m_schemes(schemes)
    {
        // Qt calls the handler by the name of its slot, so the string must match Open, and the
        // class needs Q_OBJECT and the moc file included at the end.
        for (const QString& scheme : m_schemes)
            QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
    ~UrlCatcher() override
    {
        // The handlers are registered for the whole process and point to this object, so they have
        // to be taken back before it goes.
        for (const QString& scheme : m_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> m_opened;

public slots:
    void Open(const QUrl& url) { m_opened.append(url); }

private:
    QStringList m_schemes;
};

// The presenter is a plain function, so the count and the last text are kept outside it.
int g_boxes = 0;
std::wstring g_boxText;

CMessageBox::Button RecordBox(const std::wstring& text, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&)
{
    ++g_boxes;
    g_boxText = text;
    return CMessageBox::OK;
}

// Boxes of this test only are counted.
void RecordBoxes()
{
    g_boxes = 0;
    g_boxText.clear();
    CMessageBox::SetPresenter(RecordBox);
}

// The four probes answer true, so these tests do not depend on the network, programs or settings
// of the machine.
CWebAccess MakeAccess()
{
    return CWebAccess({ [] { return true; }, [] { return true; }, [] { return true; }, [] { return true; } });
}

// The list also holds schemes that a test expects not to be opened: a URL let through by mistake
// would land in the catcher and not in a browser.
const QStringList kAllSchemes = { QStringLiteral("file"), QStringLiteral("http"), QStringLiteral("https"),
                                  QStringLiteral("mailto") };

TEST(QtWebAccessTest, HelpFileOpensInTheDesktop)
{
    UrlCatcher catcher(kAllSchemes);
    // The space and the accented letter show that the path survives the way to a file URL and its
    // escaping.
    const QString file = QDir::home().filePath(QStringLiteral("Topic \u00E9.html"));
    QFile page(file);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();

    CWebAccess access = MakeAccess();
    EXPECT_EQ(access.OpenHelpFile(file.toStdWString()), L"");
    ASSERT_EQ(catcher.m_opened.size(), 1);
    EXPECT_EQ(catcher.m_opened.front(), QUrl::fromLocalFile(file));
}

TEST(QtWebAccessTest, UrlOpensAsGiven)
{
    UrlCatcher catcher(kAllSchemes);
    RecordBoxes();
    CWebAccess access = MakeAccess();
    access.OpenURL("https://help.invalid/help/4/help_en/Topic%20One.html");
    access.OpenMail("mailto:judge@example.invalid?subject=Course&body=Jump%201");
    ASSERT_EQ(catcher.m_opened.size(), 2);
    // The encoded form is compared, so %20 must come through as it was, neither decoded nor
    // escaped again as %2520.
    EXPECT_EQ(catcher.m_opened[0].toEncoded(), "https://help.invalid/help/4/help_en/Topic%20One.html");
    EXPECT_EQ(catcher.m_opened[1].scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(g_boxes, 0);
}

TEST(QtWebAccessTest, UrlThatCannotBeOpenedShowsTheAddress)
{
    UrlCatcher catcher(kAllSchemes);
    RecordBoxes();
    CWebAccess access = MakeAccess();
    // The space makes the host invalid, so no URL reaches the desktop. The bytes C3 A9 are one
    // letter in UTF-8, and the box must show it as U+00E9, not as two characters.
    access.OpenURL("http://bad host/\xC3\xA9");
    EXPECT_TRUE(catcher.m_opened.isEmpty());
    EXPECT_EQ(g_boxes, 1);
    EXPECT_EQ(g_boxText, GetString(UiText::MessageCouldOpenedError, L"http://bad host/\u00E9", std::to_wstring(kOpenRefused)));
    // The user has been told by the box; the failure is not reported to the error log as well.
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST(QtWebAccessTest, MailThatCannotBeOpenedShowsTheStatus)
{
    UrlCatcher catcher(kAllSchemes);
    RecordBoxes();
    CWebAccess access = MakeAccess();
    access.OpenMail("mailto:bad address");
    EXPECT_TRUE(catcher.m_opened.isEmpty());
    EXPECT_EQ(g_boxes, 1);
    // Unlike the box for a web address, this one is given the status alone and not the address.
    EXPECT_EQ(g_boxText, GetString(UiText::MessageMailProgramCould, std::to_wstring(kOpenRefused)));
}

TEST(QtWebAccessTest, LoopbackHostIsReachable)
{
    // The host has to be set before the access object is built, because the system probes look it
    // up. A loopback address needs no outside network. The setting remains after this test, one
    // reason why DesktopHandlersTest clears it.
    SetPrefString(kWebReachabilityHostKey, std::wstring(L"127.0.0.1"));
    EXPECT_TRUE(CWebAccess(CWebAccess::GetSystemProbes()).m_network);
    EXPECT_TRUE(IsHostReachable(L"localhost"));
    EXPECT_FALSE(IsHostReachable(L""));
}

// The desktop's default programs as xdg-mime finds them in the private home of the test:
// on the generic desktop, the programs installed there that claim a type. The system's own
// programs are hidden; its MIME types stay.
class DesktopHandlersTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Skipping in SetUp also keeps the test body from running.
        if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty())
            GTEST_SKIP() << "xdg-mime is not installed";
        // Without these variables xdg-mime does not recognise a particular desktop and falls back
        // on its generic search through the desktop entries.
        unsetenv("XDG_CURRENT_DESKTOP");
        unsetenv("DESKTOP_SESSION");
        // Tests run one after another in one process share the home: start from no programs
        // and no web settings.
        for (const wchar_t* key : { kWebReachabilityHostKey, kWebHelpUrlKey, kWebMailAddressKey })
            SetPrefString(key, std::wstring());
        const QDir home = QDir::home();
        QDir(Applications()).removeRecursively();
        // The old tree must go before the new one is made, because creating the link further down
        // fails when its name is taken. The removal deletes the link to the MIME types and does
        // not follow it.
        QDir(home.filePath(QStringLiteral("system"))).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(Applications()));
        ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("system/data"))));
        ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("system/config"))));
        // The type database is still needed to get from an extension such as html to the type
        // text/html that a program claims.
        ASSERT_TRUE(QFile::link(QStringLiteral("/usr/share/mime"), home.filePath(QStringLiteral("system/data/mime"))));
        // Programs started from this process inherit these variables, so xdg-mime searches the
        // private folders instead of the system's.
        setenv("XDG_DATA_DIRS", home.filePath(QStringLiteral("system/data")).toUtf8().constData(), 1);
        setenv("XDG_CONFIG_DIRS", home.filePath(QStringLiteral("system/config")).toUtf8().constData(), 1);
    }

    static QString Applications() { return QDir::home().filePath(QStringLiteral(".local/share/applications")); }

    // Writes a desktop entry that claims the given types, a list with a semicolon after each. The
    // command is true, which does nothing even if it were started. An entry of the same name is
    // overwritten.
    static void InstallProgram(const QString& name, const QByteArray& mimeTypes)
    {
        QFile file(Applications() + QLatin1Char('/') + name + QStringLiteral(".desktop"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Desktop Entry]\nType=Application\nName=" + name.toUtf8() + "\nExec=true %u\nMimeType=" + mimeTypes
                   + "\n");
    }
};

TEST_F(DesktopHandlersTest, FindsTheDefaultPrograms)
{
    // The answers below follow from this list: html and https are claimed, mailto is not, and no
    // program claims a type for agl.
    InstallProgram(QStringLiteral("viewer"), "text/html;x-scheme-handler/https;");
    EXPECT_TRUE(HasDefaultProgramForExtension(L"html"));
    EXPECT_TRUE(HasDefaultProgramForUrl(L"https://help.invalid/"));
    EXPECT_FALSE(HasDefaultProgramForUrl(L"mailto:judge@example.invalid"));
    EXPECT_FALSE(HasDefaultProgramForExtension(L"agl"));
    EXPECT_FALSE(HasDefaultProgramForUrl(L""));
}

TEST_F(DesktopHandlersTest, AnAnticipatedQuestionAnswersOnceAndLaterOnesAskAnew)
{
    InstallProgram(QStringLiteral("viewer"), "text/html;");
    // The program has to be installed before this call, because the answer is found for the
    // programs present now.
    AnticipateDefaultProgramForExtension(L"html");
    EXPECT_TRUE(HasDefaultProgramForExtension(L"html"));

    // With the program gone, a second question can be answered true only from a kept answer, so
    // false proves that the first question used it up.
    ASSERT_TRUE(QFile::remove(Applications() + QStringLiteral("/viewer.desktop")));
    EXPECT_FALSE(HasDefaultProgramForExtension(L"html"));
}

TEST_F(DesktopHandlersTest, AQuestionOfAnotherTypeLeavesTheAnticipatedAnswer)
{
    InstallProgram(QStringLiteral("viewer"), "text/html;");
    AnticipateDefaultProgramForExtension(L"html");
    // The viewer claims html but not https. A true here would be the waiting html answer given to
    // the wrong question, and the check after it shows that this answer is still there.
    EXPECT_FALSE(HasDefaultProgramForUrl(L"https://help.invalid/"));
    EXPECT_TRUE(HasDefaultProgramForExtension(L"html"));
}

// The programs and both addresses are in place from the start, and just the host is missing, since
// SetUp cleared it. So the flags that differ between the two objects depend on the network, while
// help needs no more than the html viewer.
TEST_F(DesktopHandlersTest, WithoutNetworkOnlyHelpStands)
{
    InstallProgram(QStringLiteral("viewer"), "text/html;x-scheme-handler/https;");
    InstallProgram(QStringLiteral("mail"), "x-scheme-handler/mailto;");
    SetPrefString(kWebHelpUrlKey, std::wstring(L"https://help.invalid/"));
    SetPrefString(kWebMailAddressKey, std::wstring(L"judge@example.invalid"));
    const CWebAccess offline(CWebAccess::GetSystemProbes());
    EXPECT_TRUE(offline.m_help);
    EXPECT_FALSE(offline.m_network);
    EXPECT_FALSE(offline.m_web);
    EXPECT_FALSE(offline.m_mail);

    SetPrefString(kWebReachabilityHostKey, std::wstring(L"127.0.0.1"));
    // A second object is built after the host is set, so that its probes run with the new setting.
    const CWebAccess online(CWebAccess::GetSystemProbes());
    EXPECT_TRUE(online.m_help);
    EXPECT_TRUE(online.m_network);
    EXPECT_TRUE(online.m_web);
    EXPECT_TRUE(online.m_mail);
}

// The https program, the host and the help address are there, and just the html viewer is missing.
// That clears the web flag along with the help flag, although the network is found.
TEST_F(DesktopHandlersTest, WithoutAnHtmlViewerNoWebFlag)
{
    InstallProgram(QStringLiteral("browser"), "x-scheme-handler/https;");
    SetPrefString(kWebReachabilityHostKey, std::wstring(L"127.0.0.1"));
    SetPrefString(kWebHelpUrlKey, std::wstring(L"https://help.invalid/"));
    const CWebAccess access(CWebAccess::GetSystemProbes());
    EXPECT_FALSE(access.m_help);
    EXPECT_TRUE(access.m_network);
    EXPECT_FALSE(access.m_web);
}

}

#include "QtWebAccessTest.moc"
