/*
 * Drives the error log from single checkpoints up to the crash log file and the message box.
 * Checkpoints are listed in the registry of the one CErrorLog object and take a stamp from a
 * shared counter when passed; the crash log prints them with gap lines for missing stamps. The
 * first report in a process acts and later ones do not, so many tests run in a child process under
 * EXPECT_EXIT and answer by exit code and stderr. Tests that fail a check in the test process
 * itself declare it with CExpectedCheck or catch the resulting test failure.
 */
#include "Check.h"
#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "MessageBox.h"
#include "SourceLocValue.h"
#include "Vector3.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

namespace {

// A file as fsync found it: its path and how many bytes it held.
struct CSyncedFile {
    std::string path;
    off_t size;
};

// Filled by the fsync below and read by the test of the synced crash log.
std::vector<CSyncedFile> g_syncedFiles;

}

// An fsync leaves nothing that a test could read back, so this program stands in for the
// system's: it notes each file it is given, then syncs it as usual.
extern "C" int fsync(int fd)
{
    // The link of the descriptor under /proc names the open file. readlink writes no terminating
    // zero, so the path is built from the returned length.
    char target[4096];
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target);
    struct stat status {};
    // The size is taken before the sync. Bytes still waiting in a stream's buffer are not counted,
    // so a sync that comes before the flush is noted with too small a size.
    if (length > 0 && fstat(fd, &status) == 0)
        g_syncedFiles.push_back({ std::string(target, static_cast<size_t>(length)), status.st_size });
    using Fsync = int (*)(int);
    // RTLD_NEXT skips this program's own definition and finds the system's. Calling fsync by name
    // here would recurse without end. The lookup is done once, and a failed one makes each call
    // return -1.
    static const auto system = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    return system ? system(fd) : -1;
}

namespace {

// Checkpoints made by hand, as a site's static would be.
struct TestLoc : CSourceLoc {
    // The stamp is set in the body, after the base constructor, so that it replaces the one given
    // there.
    TestLoc(const char* file, uint32_t line, uint32_t stamp) : CSourceLoc(file, line) { m_stamp = stamp; }
};
template <typename T>
struct TestValueLoc : CSourceLocValue<T> {
    // The member belongs to a base that depends on T, so the name is found only through this->.
    TestValueLoc(const char* file, uint32_t line, T value) : CSourceLocValue<T>(file, line) { this->m_value = value; }
};

std::string CrashLogText(const std::string& name = "CrashLog.txt")
{
    // HOME must be set, since a null pointer cannot be made into a string. A file that is missing
    // gives an empty text.
    std::ifstream in(std::string(getenv("HOME")) + "/Documents/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The crash log without its time line and the empty line after it.
std::string CrashLogBody()
{
    // The first empty line shows as two line feeds in a row, and both are skipped. A log without
    // one gives an empty body, which the tests take as a failure.
    std::string text = CrashLogText();
    auto blank = text.find("\n\n");
    return blank == std::string::npos ? std::string() : text.substr(blank + 2);
}

// Boxes shown in this process. A child process counts in its own copy, so nothing is carried back
// to the test program.
int g_boxes = 0;

CMessageBox::Button PrintBoxToStderr(const std::wstring& text, CMessageBox::Style style,
                                     const std::vector<CMessageBox::CButtonSpec>&)
{
    // The box goes to stderr because EXPECT_EXIT matches its pattern against the child's stderr.
    // The style is printed as a number, which the patterns expect as BOX(2).
    ++g_boxes;
    std::cerr << "BOX(" << static_cast<int>(style) << "):";
    PrintEscapedWide(std::cerr, text);
    std::cerr << std::endl;
    return CMessageBox::OK;
}

void OnlyCheckpoints(std::initializer_list<CSourceLoc*> locs)
{
    // Replaces the whole registry, so checkpoints passed earlier in the process do not appear in
    // the log. The log then holds pointers to the caller's objects, which must outlive its use;
    // the callers end their process before those objects go away.
    CErrorLog& log = CErrorLog::GetObject();
    log.m_registry.assign(locs.begin(), locs.end());
}

}

TEST(SourceLoc, ConstructionStampsWithoutCountingAndPassCounts)
{
    const uint32_t before = g_sourceLocCounter;
    TestLoc loc("dir/Unit.cpp", 7, 0);
    EXPECT_EQ(g_sourceLocCounter, before);
    // The stem is the file name without its folder and extension.
    EXPECT_STREQ(loc.m_stem, "Unit");
    loc.Pass();
    EXPECT_EQ(loc.m_stamp, before + 1);
    EXPECT_EQ(CErrorLog::GetObject().m_registry.back(), &loc);
    // The registry would otherwise keep a pointer to a local object that is about to go away.
    CErrorLog::GetObject().m_registry.pop_back();
}

TEST(SourceLoc, PlainLineEndsInABlank)
{
    TestLoc loc("S.cpp", 22, 3);
    std::ostringstream out;
    loc.Print(out);
    EXPECT_EQ(out.str(), "S:22 \n");
    CErrorLog::GetObject().m_registry.pop_back();
}

TEST(SourceLocValue, PrintedForms)
{
    auto printed = [](auto value) {
        std::ostringstream out;
        PrintCheckpointValue(out, value);
        return out.str();
    };
    // Floats print with six significant digits, so 1234567 becomes 1.23457e+06. In strings,
    // backslashes and bytes that are not printable ASCII become two hex digits. Wide strings use
    // four, so 0x1F600 keeps its low 16 bits and prints as F600. A color value holds red in its
    // lowest byte: 0x04030201 is red 1, green 2, blue 3, alpha 4.
    EXPECT_EQ(printed(int32_t(-12)), "-12");
    EXPECT_EQ(printed(true), "T");
    EXPECT_EQ(printed(false), "F");
    EXPECT_EQ(printed(1.5f), "1.5");
    EXPECT_EQ(printed(1234567.0f), "1.23457e+06");
    EXPECT_EQ(printed(static_cast<const void*>(nullptr)), "0");
    EXPECT_EQ(printed(reinterpret_cast<const void*>(0xABCDEF)), "0xabcdef");
    EXPECT_EQ(printed(std::string("a\\b\n\x7F\xFF")), "a\\x5Cb\\x0A\\x7F\\xFF");
    EXPECT_EQ(printed(std::wstring(L"\u00E9x\\") + static_cast<wchar_t>(0x1F600)), "\\x00E9x\\x005C\\xF600");
    EXPECT_EQ(printed(MakeColor(255, 0, 0)), "RGBA(255,0,0,255)");
    EXPECT_EQ(printed(CColor(0x04030201)), "RGBA(1,2,3,4)");
}

TEST(SourceLocValue, PointerPrintLeavesTheStreamDecimal)
{
    std::ostringstream out;
    // If the stream were left in hex, 255 would come out as ff.
    PrintPointer(out, reinterpret_cast<const void*>(0x10));
    out << 255;
    EXPECT_EQ(out.str(), "0x10255");
}

void ExitWithGapLog()
{
    // The stamps are 1, 2 and 5. Stamps 3 and 4 belong to no checkpoint in the registry, so a line
    // with 2 stands between B and C.
    TestLoc a("A.cpp", 1, 1);
    TestLoc b("B.cpp", 2, 2);
    TestLoc c("C.cpp", 3, 5);
    OnlyCheckpoints({ &a, &b, &c });
    CErrorLog::GetObject().WriteCrashLog();
    _exit(CrashLogBody() == "A:1 \nB:2 \n2\nC:3 \n" ? 0 : 1);
}

void ExitWithLeadingGapLog()
{
    // The first stamp is 4, so 1 to 3 are missing and the log opens with a line saying 3.
    TestLoc a("A.cpp", 1, 4);
    TestValueLoc<int32_t> v("V.cpp", 9, 42);
    v.m_stamp = 5;
    OnlyCheckpoints({ &a, &v });
    CErrorLog::GetObject().WriteCrashLog();
    _exit(CrashLogBody() == "3\nA:1 \nV:9 42\n" ? 0 : 1);
}

TEST(CErrorLog, GapLinesCountPassesThatLeftNoTrace)
{
    // Each function ends in _exit, which reports the comparison as the exit code and skips static
    // destructors and exit handlers.
    EXPECT_EXIT(ExitWithGapLog(), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(ExitWithLeadingGapLog(), testing::ExitedWithCode(0), "");
}

TEST(CErrorLog, CrashLogStartsWithTheTimeAndAnEmptyLine)
{
    EXPECT_EXIT(
        {
            CErrorLog::GetObject().WriteCrashLog();
            const std::string text = CrashLogText();
            // asctime's 24 characters, its line feed, then an empty line.
            _exit(text.size() >= 26 && text[24] == '\n' && text[25] == '\n' ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// The crash log comes right before a likely crash: once written, the whole of it goes to the
// disk, not only to the system's cache.
TEST(CErrorLog, TheWrittenCrashLogIsSyncedToTheDisk)
{
    // The path noted for a descriptor has its symbolic links resolved, so the expected path is
    // made canonical before the two are compared.
    EXPECT_EXIT(
        {
            TestLoc a("A.cpp", 1, 1);
            OnlyCheckpoints({ &a });
            CErrorLog::GetObject().WriteCrashLog();
            const std::filesystem::path log
                = std::filesystem::canonical(std::string(getenv("HOME")) + "/Documents/CrashLog.txt");
            const off_t size = static_cast<off_t>(CrashLogText().size());
            const bool synced = std::any_of(g_syncedFiles.begin(), g_syncedFiles.end(), [&](const CSyncedFile& file) {
                // The size must equal that of the finished file, so a sync of a half-written log
                // does not count.
                return file.path == log.string() && file.size == size;
            });
            _exit(synced && size > 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(CErrorLog, FailedAssertionNamesTheSiteAndTheSystemError)
{
    EXPECT_EXIT(
        {
            CMessageBox::SetPresenter(PrintBoxToStderr);
            errno = 0;
            static TestLoc site("S.cpp", 22, 0);
            site.Pass();
            CErrorLog::GetObject().Report(0);
            _exit(0);
        },
        testing::ExitedWithCode(0), "BOX\\(2\\):.*S:22:0 \\[v4\\.34\\.0\\]");
}

TEST(CErrorLog, FailedSystemCallShowsItsStatus)
{
    // The status given to the macro, -43, is the number shown after the site's line.
    EXPECT_EXIT(
        {
            CMessageBox::SetPresenter(PrintBoxToStderr);
            ZCHECK_SYSCALL(false, -43);
            _exit(0);
        },
        testing::ExitedWithCode(0), "BOX\\(2\\):.*ErrorLogTest:[0-9]+:-43 \\[v4\\.34\\.0\\]");
}

TEST(CErrorLog, ReportLogsEveryCheckpointInPassOrder)
{
    // A text that is not found gives npos, the largest value, so the strict comparisons fail for a
    // missing one too. The last search alone needs its own test, since a position is less than
    // npos.
    EXPECT_EXIT(
        {
            CMessageBox::SetPresenter(PrintBoxToStderr);
            ZTRACE_VALUE(std::wstring, L"second");
            ZTRACE_VALUE(bool, true);
            ZFAIL();
            const std::string body = CrashLogBody();
            const auto second = body.find(" second\n");
            const auto flag = body.find(" T\n");
            const auto fail = body.find("ErrorLogTest:", flag);
            // The error log's own value site comes last: the system error after the failure.
            const auto last = body.rfind("ErrorLog:");
            _exit(second < flag && flag < fail && fail < last && last != std::string::npos ? 0 : 1);
        },
        testing::ExitedWithCode(0), "BOX");
}

TEST(CErrorLog, OnlyTheFirstReportActs)
{
    // The second failure leaves the file as it was and shows no second box.
    EXPECT_EXIT(
        {
            CMessageBox::SetPresenter(PrintBoxToStderr);
            ZFAIL();
            const std::string first = CrashLogText();
            ZTRACE();
            ZFAIL();
            _exit(CrashLogText() == first && g_boxes == 1 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "BOX");
}

TEST(CErrorLog, GraphicsFailureWritesTheLogWithoutABox)
{
    // The ZFAIL after the graphics report shows no box either, because that report already counted
    // as the first.
    EXPECT_EXIT(
        {
            CMessageBox::SetPresenter(PrintBoxToStderr);
            ZTRACE();
            CErrorLog::GetObject().Report(2);
            const bool logged = !CrashLogBody().empty();
            ZFAIL();
            _exit(logged && g_boxes == 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(CErrorLog, CrashLogTakesTheApplicationsName)
{
    EXPECT_EXIT(
        {
            CErrorLog::GetObject().m_crashLogName = "Trevalle4CrashLog.txt";
            CErrorLog::GetObject().Report(2);
            _exit(CrashLogText("Trevalle4CrashLog.txt").empty() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

TEST(CErrorLog, ReserveIsReleasedOnce)
{
    CErrorLog& log = CErrorLog::GetObject();
    EXPECT_TRUE(log.HasReserve());
    log.ReleaseReserve();
    EXPECT_FALSE(log.HasReserve());
    // Giving up the reserve is not itself a report.
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST(CErrorLog, MarkStack)
{
    // Marked and unmarked sections nest, and the innermost one decides. Leaving the unmarked
    // section brings back the marked one around it. The last LeaveMarked has no section to leave
    // and fails the declared check.
    CExpectedCheck expected("ErrorLog");
    CErrorLog& log = CErrorLog::GetObject();
    EXPECT_FALSE(log.IsMarked());
    log.EnterMarked();
    log.EnterUnmarked();
    EXPECT_FALSE(log.IsMarked());
    log.LeaveUnmarked();
    EXPECT_TRUE(log.IsMarked());
    log.LeaveMarked();
    EXPECT_FALSE(CErrorLog::HasReported());
    log.LeaveMarked();
    EXPECT_TRUE(CErrorLog::HasReported());
}

TEST(Check, PassingCheckReportsNothing)
{
    // ZCHECK gives back its condition, so callers can branch on it. The expectation is for the
    // last check, which fails on purpose to show that a report does register.
    CExpectedCheck expected("ErrorLogTest");
    int fallbacks = 0;
    for (int i = 0; i < 3; ++i)
        if (!ZCHECK(i >= 0))
            ++fallbacks;
    EXPECT_EQ(fallbacks, 0);
    EXPECT_FALSE(CErrorLog::HasReported());
    EXPECT_FALSE(ZCHECK(fallbacks > 0));
    EXPECT_TRUE(CErrorLog::HasReported());
}

// Test programs run many tests in one process: once its reports are forgotten, the next report
// writes the crash log again and the reserve is back.
TEST(CErrorLog, AfterForgettingTheNextReportActsAsTheFirst)
{
    CExpectedCheck expected("ErrorLogTest");
    CErrorLog& log = CErrorLog::GetObject();
    ZFAIL();
    log.ReleaseReserve();
    CErrorLog::ForgetReports();
    EXPECT_FALSE(CErrorLog::HasReported());
    EXPECT_TRUE(log.HasReserve());

    // With the first log removed, the text found below can only come from the second report.
    std::filesystem::remove(std::string(getenv("HOME")) + "/Documents/CrashLog.txt");
    ZTRACE_VALUE(std::wstring, L"after forgetting");
    ZFAIL();
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_NE(CrashLogBody().find("after forgetting"), std::string::npos);
}

// The watch of the test main fails a test on a failed check it did not declare, and on a
// declared one that did not come.
TEST(CheckWatch, AnUndeclaredFailedCheckFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(ZFAIL(), "undeclared failed check at ErrorLogTest:");
}

TEST(CheckWatch, ADeclaredCheckThatDoesNotComeFailsTheTest)
{
    // The inner braces end the expectation's scope inside the watched statement, which is where
    // the missing check is reported.
    EXPECT_NONFATAL_FAILURE({ CExpectedCheck expected("Vector3"); }, "expected a failed check in Vector3, none came");
}

TEST(CheckWatch, AnExpectationCoversOnlyItsUnitAndItsScope)
{
    // The failure in Vector3 counts for the inner expectation. ZFAIL passes that one by, although
    // it is nearer, and counts for the outer. Once the inner scope has ended, the same failure in
    // Vector3 is undeclared, even with the outer expectation still in place.
    CExpectedCheck outer("ErrorLogTest");
    {
        CExpectedCheck inner("Vector3");
        CVector3 zero;
        zero.Normalize();
        ZFAIL();
        EXPECT_EQ(inner.GetCount(), 1);
    }
    EXPECT_EQ(outer.GetCount(), 1);
    EXPECT_NONFATAL_FAILURE(CVector3().Normalize(), "undeclared failed check at Vector3:");
}
