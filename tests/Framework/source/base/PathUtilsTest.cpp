/*
 * Checks path splitting, streams opened by wide name, whole-file reads, file identity, comparison
 * without case and replacing writes, mostly on real files. FileStreamTest gives its tests a folder
 * of their own and removes it afterwards, while the replacing-write tests start from FreshFolder,
 * one fixed folder that is emptied at each call. The stream tests mostly read back through
 * OpenInputFile; the later ones read through Contents, which uses the standard library alone.
 * Where a check is meant to fail, a CExpectedCheck is alive around the call.
 */
#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "PathUtils.h"
#include "UnreadableFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <iterator>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

struct SplitCase {
    const char* name;
    const wchar_t* path;
    // Parts are numbered 0 for the folder, 1 for the name without its extension and 2 for the
    // extension, and both ends count. A separator or dot is given only between two parts that are
    // both asked for: in /a/b.c/d.txt, 0 to 1 gives /a/b.c/d, while 2 to 2 gives txt without its
    // dot.
    int first;
    int last;
    const wchar_t* expected;
    // Set in the rows whose range is reversed or leaves 0 to 2. Such a call still has a defined
    // result: 1 to 3 runs to the end of the path, -1 to 2 starts at the extension, and 2 to 0
    // gives nothing.
    bool failsCheck;
};

// Google Test finds this overload by argument-dependent lookup and uses it to show the row in
// messages; without it the struct would be printed as raw bytes.
void PrintTo(const SplitCase& row, std::ostream* out)
{
    *out << row.name;
}

class SplitPathTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitPathTest, GivesTheParts)
{
    const SplitCase& row = GetParam();
    // The optional creates the expectation in failing rows only, yet keeps it alive until the test
    // body ends, past both the call and the HasReported query.
    std::optional<CExpectedCheck> expected;
    if (row.failsCheck)
        expected.emplace("PathUtils");
    // The old text shows that the result is replaced rather than appended to, also in the rows
    // that expect an empty string.
    std::wstring result = L"previous";
    SplitPath(row.path, result, row.first, row.last);
    EXPECT_EQ(result, row.expected);
    EXPECT_EQ(CErrorLog::HasReported(), row.failsCheck);
}

INSTANTIATE_TEST_SUITE_P(Table, SplitPathTest, testing::Values(
    SplitCase { "FolderWithDot", L"/a/b.c/d.txt", 0, 0, L"/a/b.c", false },
    SplitCase { "Name", L"/a/b.c/d.txt", 1, 1, L"d", false },
    SplitCase { "Extension", L"/a/b.c/d.txt", 2, 2, L"txt", false },
    SplitCase { "FolderAndName", L"/a/b.c/d.txt", 0, 1, L"/a/b.c/d", false },
    SplitCase { "FileName", L"/a/b.c/d.txt", 1, 2, L"d.txt", false },
    SplitCase { "Whole", L"/a/b.c/d.txt", 0, 2, L"/a/b.c/d.txt", false },
    SplitCase { "DotInFolderOnlyName", L"/a/b.c/d", 1, 1, L"d", false },
    SplitCase { "DotInFolderOnlyNoExtension", L"/a/b.c/d", 2, 2, L"", false },
    SplitCase { "BackslashFolder", L"C:\\x.y\\z.agl", 0, 0, L"C:\\x.y", false },
    SplitCase { "BackslashName", L"C:\\x.y\\z.agl", 1, 1, L"z", false },
    SplitCase { "LastOfMixedSeparators", L"a\\b/c\\d.e", 0, 0, L"a\\b/c", false },
    SplitCase { "DotlessName", L"/a/README", 1, 1, L"README", false },
    SplitCase { "DotlessExtension", L"/a/README", 2, 2, L"", false },
    SplitCase { "NoFolder", L"course.agl", 0, 0, L"", false },
    SplitCase { "NoFolderFileName", L"course.agl", 1, 2, L"course.agl", false },
    SplitCase { "LeadingDotName", L"/home/.profile", 1, 1, L"", false },
    SplitCase { "LeadingDotExtension", L"/home/.profile", 2, 2, L"profile", false },
    SplitCase { "LastDotSplits", L"x.tar.gz", 1, 1, L"x.tar", false },
    SplitCase { "Empty", L"", 1, 2, L"", false },
    SplitCase { "FirstAboveLast", L"/a/b.c/d.txt", 2, 0, L"", true },
    SplitCase { "LastOutOfRangeEndsWithPath", L"/a/b.c/d.txt", 1, 3, L"d.txt", true },
    SplitCase { "FirstOutOfRangeStartsAtExtension", L"/a/b.c/d.txt", -1, 2, L"txt", true },
    SplitCase { "FirstOutOfRangeAfterEnd", L"/a/b.c/d.txt", -1, 0, L"", true }),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

class FileStreamTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's files.
        m_folder = std::filesystem::temp_directory_path() / ("trevalle-files-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::wstring WidePath(const std::wstring& name) const { return m_folder.wstring() + L"/" + name; }

    // A file that can't be opened also comes back as an empty string, so a result of "" does not
    // by itself prove that the file exists.
    std::string ReadAll(const std::wstring& path) const
    {
        std::ifstream in;
        OpenInputFile(in, path);
        return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    }

    std::filesystem::path m_folder;
};

TEST_F(FileStreamTest, WritesAndReadsBytesUnderAWideName)
{
    const std::wstring path = WidePath(L"Parcours \u00E9t\u00E9 \u20AC.agl");
    // The explicit length carries the bytes past the NUL, where a C string would end: 4 letters,
    // CR, LF, NUL, 0xFF, 0x1A and the 4 characters of " end" make 13.
    const std::string bytes("line\r\n\0\xFF\x1A end", 13);
    std::ofstream out;
    OpenOutputFile(out, path);
    out << bytes;
    out.close();

    // Looks the name up through the standard library, so that a wrong conversion of the wide name
    // can't be hidden by the same conversion on the way back in ReadAll.
    EXPECT_TRUE(std::filesystem::exists(m_folder / u8"Parcours \u00E9t\u00E9 \u20AC.agl"));
    EXPECT_EQ(ReadAll(path), bytes);
}

TEST_F(FileStreamTest, OutputTruncates)
{
    const std::wstring path = WidePath(L"course.agl");
    std::ofstream out;
    OpenOutputFile(out, path);
    out << "a much longer first content";
    out.close();
    // The same stream object is opened again after its close. Without truncation the file would
    // now read "x much longer first content".
    OpenOutputFile(out, path);
    out << "x";
    out.close();
    EXPECT_EQ(ReadAll(path), "x");
}

// Text and binary files hold the same bytes here: either mode writes line ends as given and
// truncates what was there.
TEST_F(FileStreamTest, OutputInEitherModeWritesTheBytesAsGiven)
{
    const std::string bytes("a\r\nb\n\0\x1A", 7);
    for (FileMode mode : { FileMode::Binary, FileMode::Text }) {
        const std::wstring path = WidePath(L"export \U0001F415.txt");
        std::ofstream out;
        // Longer content goes in first, so that a mode which did not truncate would leave a tail
        // behind the 7 bytes.
        OpenOutputFile(out, path, FileMode::Binary);
        out << "a much longer first content";
        out.close();
        OpenOutputFile(out, path, mode);
        out << bytes;
        out.close();
        // Asked after close, because close writes out what is still buffered and sets the fail bit
        // when that goes wrong.
        EXPECT_FALSE(out.fail());
        EXPECT_EQ(ReadAll(path), bytes);
    }
}

TEST_F(FileStreamTest, OutputThatCannotOpenShowsInTheStream)
{
    std::ofstream out;
    // The folder in this path does not exist and must not be created by the call; the failure has
    // to show in the stream's state.
    OpenOutputFile(out, WidePath(L"missing folder/export.txt"), FileMode::Text);
    EXPECT_TRUE(out.fail());
    EXPECT_FALSE(out.is_open());
}

TEST_F(FileStreamTest, MissingFileShowsInTheStream)
{
    std::ifstream in;
    OpenInputFile(in, WidePath(L"missing.agl"));
    EXPECT_FALSE(in.is_open());
    EXPECT_TRUE(in.fail());
    // A missing file is an ordinary outcome and not a failed check: the caller learns of it from
    // the stream.
    EXPECT_FALSE(CErrorLog::HasReported());
}

// A dog (U+1F415) and a CJK extension character (U+20000): names above U+FFFF reach the
// file system as their UTF-8 bytes, and the file comes back under the same wide name.
TEST_F(FileStreamTest, NameAbovePlane0IsWrittenAndReadBack)
{
    const std::wstring name = L"Parcours \U0001F415 \U00020000.agl";
    const std::string bytes = "course body";
    std::ofstream out;
    OpenOutputFile(out, WidePath(name));
    out << bytes;
    out.close();
    // The listing and the reads below mean nothing without the file, so a failed write ends the
    // test here.
    ASSERT_FALSE(out.fail());

    // U+1F415 is F0 9F 90 95 in UTF-8 and U+20000 is F0 A0 80 80. The comparison with the whole
    // listing also shows that no second file was made under another spelling.
    const std::string onDisk = "Parcours \xF0\x9F\x90\x95 \xF0\xA0\x80\x80.agl";
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(m_folder))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string> { onDisk });
    EXPECT_EQ(ReadAll(WidePath(name)), bytes);

    // A writer returns whether its content is complete; here that is the state of the stream after
    // the output.
    const auto replace = [](std::ostream& stream) { return static_cast<bool>(stream << "replaced"); };
    EXPECT_TRUE(WriteFileReplacing(WidePath(name), replace));
    EXPECT_EQ(ReadAll(WidePath(name)), "replaced");
}

// U+10000 has 0 in its low 16 bits: it must neither cut the path short nor name a file of
// its own elsewhere.
TEST_F(FileStreamTest, CharacterWithZeroLowBitsKeepsItsPlace)
{
    // This is the file that a shortened path would reach: cut to 16 bits, U+10000 becomes 0 and
    // ends the name right after "a".
    std::ofstream existing(m_folder / "a");
    existing << "other file";
    existing.close();

    std::ofstream out;
    OpenOutputFile(out, WidePath(std::wstring(L"a") + L'\U00010000' + L"b"));
    out << "new file";
    out.close();
    EXPECT_FALSE(out.fail());
    EXPECT_EQ(ReadAll(WidePath(L"a")), "other file");
    // The literal is split before "b" because b is a hex digit and would otherwise be read as part
    // of the escape \x80.
    std::ifstream created(m_folder / "a\xF0\x90\x80\x80" "b");
    EXPECT_TRUE(created.is_open());
}

// A NUL would cut the path short at the system's file calls.
TEST_F(FileStreamTest, PathThatWouldBeCutShortOpensNothing)
{
    std::ofstream existing(m_folder / "a");
    existing << "other file";
    existing.close();

    std::ofstream out;
    {
        // The braces end the expectation together with the call, so the reads after them run
        // without one.
        CExpectedCheck expected("FilePath");
        // Length 3 keeps the NUL and the "b" in the wide string. Built from the bare literal, the
        // string would be "a" and name the existing file.
        OpenOutputFile(out, WidePath(std::wstring(L"a\0b", 3)));
    }
    EXPECT_TRUE(out.fail());
    EXPECT_EQ(ReadAll(WidePath(L"a")), "other file");
}

// Every byte of a regular file, beyond one read's worth, under a wide name; an empty file is
// read as well.
TEST_F(FileStreamTest, ReadRegularFileGivesTheWholeFile)
{
    // Four bytes, NUL and CR LF among them, are followed by the numbers 0, 1, 2 and so on until at
    // least 100000 bytes are there. A block lost or read twice would shift the digits and show in
    // the comparison.
    std::string bytes("\0\xFF\r\n", 4);
    for (int i = 0; bytes.size() < 100000; ++i)
        bytes += std::to_string(i);
    const std::wstring path = WidePath(L"Parcours \U0001F415.agl");
    std::ofstream out;
    OpenOutputFile(out, path);
    out << bytes;
    out.close();
    std::ofstream(m_folder / "empty.agl").close();

    std::string read = "previous";
    // An error code converts to false when there is no error, so EXPECT_FALSE asks for success
    // here.
    EXPECT_FALSE(ReadRegularFile(path, read));
    EXPECT_EQ(read, bytes);
    // The string still holds the large file, so an empty result shows that the call drops the old
    // content even when there is nothing to read.
    EXPECT_FALSE(ReadRegularFile(WidePath(L"empty.agl"), read));
    EXPECT_EQ(read, "");
}

// Joins the temporary folder of FileStreamTest with a table of files: each row makes its own entry
// in that folder and carries the error value that the read has to give.
class ReadRegularFileTest : public FileStreamTest, public testing::WithParamInterface<CUnreadableFile> {};

// Anything but a regular file gives its reason at once, with no bytes.
TEST_P(ReadRegularFileTest, GivesTheReasonAndNothingElse)
{
    // The previous text has to be gone after a failed read too, so a caller can't take old bytes
    // for the file's.
    std::string bytes = "previous";
    const std::error_code error = ReadRegularFile(GetParam().make(m_folder).wstring(), bytes);
    EXPECT_EQ(error.value(), GetParam().reason);
    EXPECT_TRUE(bytes.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, ReadRegularFileTest, testing::ValuesIn(UnreadableFiles()),
                         [](const testing::TestParamInfo<CUnreadableFile>& info) { return info.param.name; });

// File identity is the file system's: case counts, a link, a second hard link or a detour
// names its file, and a name not made yet stands for the file it would make.
TEST_F(FileStreamTest, NamesSameFileTellsFilesApartAsTheFileSystemDoes)
{
    // Two names that differ in case have to become two files. On a file system that ignores case
    // the second would reopen the first, and the rows that expect false would fail.
    for (const char* name : { "Ring.agl", "ring.agl" })
        std::ofstream(m_folder / name) << name;
    std::filesystem::create_directories(m_folder / "sub");
    std::filesystem::create_symlink(m_folder / "Ring.agl", m_folder / "link.agl");
    // A hard link needs an existing file, so it is made after the loop. It is a second name for
    // the same inode, while the symbolic link above merely holds a path.
    std::filesystem::create_hard_link(m_folder / "Ring.agl", m_folder / "hard.agl");
    std::filesystem::create_directory_symlink(m_folder / "sub", m_folder / "linked-sub");
    struct CRow {
        const wchar_t* a;
        const wchar_t* b;
        bool same;
    };
    // New.agl is never created, so its identity has to come from its folder and its last name:
    // linked-sub/New.agl and sub/New.agl meet in one folder, while New.agl lies one level up.
    const CRow rows[] = {
        { L"Ring.agl", L"Ring.agl", true },
        { L"Ring.agl", L"ring.agl", false },
        { L"Ring.agl", L"sub/../Ring.agl", true },
        { L"Ring.agl", L"./sub/./../Ring.agl", true },
        { L"link.agl", L"Ring.agl", true },
        { L"link.agl", L"ring.agl", false },
        { L"hard.agl", L"Ring.agl", true },
        { L"hard.agl", L"link.agl", true },
        { L"hard.agl", L"ring.agl", false },
        { L"New.agl", L"sub/../New.agl", true },
        { L"New.agl", L"new.agl", false },
        { L"New.agl", L"Ring.agl", false },
        { L"linked-sub/New.agl", L"sub/New.agl", true },
        { L"linked-sub/New.agl", L"New.agl", false },
    };
    for (const CRow& row : rows) {
        // Minus binds tighter than <<, so the trace shows the row's index in the table.
        SCOPED_TRACE(testing::Message() << "row " << &row - rows);
        EXPECT_EQ(NamesSameFile(WidePath(row.a), WidePath(row.b)), row.same);
        // Asked both ways round, because the answer must not depend on which path comes first.
        EXPECT_EQ(NamesSameFile(WidePath(row.b), WidePath(row.a)), row.same);
    }
    const CExpectedCheck unusable("FilePath");
    // Two equal paths still don't count as the same file when they can't name one: the NUL makes
    // both unusable, and the answer is false.
    EXPECT_FALSE(NamesSameFile(WidePath(std::wstring(L"a\0b", 3)), WidePath(std::wstring(L"a\0b", 3))));
}

struct CaseRow {
    const wchar_t* a;
    const wchar_t* b;
    bool equal;
};

TEST(EqualsNoCaseTest, ComparesWithoutCase)
{
    // Case is ignored beyond ASCII as well, as the row with U+00C9 and U+00E9 shows. Length and
    // blanks count: "abc" differs from "abcd", and "a b" from "ab".
    const CaseRow rows[] = {
        { L"/Courses/Open.AGL", L"/courses/open.agl", true },
        { L"\u00C9T\u00C9", L"\u00E9t\u00E9", true },
        { L"", L"", true },
        { L"abc", L"abd", false },
        { L"abc", L"abcd", false },
        { L"a b", L"ab", false },
    };
    for (const CaseRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "row " << &row - rows);
        EXPECT_EQ(EqualsNoCase(row.a, row.b), row.equal);
        EXPECT_EQ(EqualsNoCase(row.b, row.a), row.equal);
    }
}

}

namespace {

// Each call deletes what the one before it left, so a test calls this once, before it makes any
// file. HOME has to be set, since getenv gives null otherwise and no path can be built from that.
std::filesystem::path FreshFolder()
{
    const std::filesystem::path folder = std::filesystem::path(getenv("HOME")) / "replacing";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// A missing file gives an empty string here as well, so tests that expect "" also look at the
// names in the folder.
std::string Contents(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}

TEST(WriteFileReplacing, AWriterThatGivesUpLeavesTheOldFile)
{
    const std::filesystem::path folder = FreshFolder();
    const std::filesystem::path target = folder / "course.agl";
    std::ofstream(target) << "old";

    // The writer has already put bytes on the stream when it returns false; none of them may reach
    // the target.
    EXPECT_FALSE(WriteFileReplacing(target.wstring(), [](std::ostream& out) {
        out << "half";
        return false;
    }));
    EXPECT_EQ(Contents(target), "old");
    // A count of 1 means that the target is alone in its folder: the abandoned save left no
    // working file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);

    EXPECT_TRUE(WriteFileReplacing(target.wstring(), [](std::ostream& out) {
        // The number has to come out with a decimal point; a stream with a decimal comma would
        // write "1,5 new".
        out << 1.5 << " new";
        return true;
    }));
    EXPECT_EQ(Contents(target), "1.5 new");
}

TEST(WriteFileReplacing, ANewFileGetsTheUsualPermissionsAndAnOldOneKeepsItsOwn)
{
    const std::filesystem::path folder = FreshFolder();
    // A known mask makes the expected bits fixed: 0666 without 022 leaves 0644, the three read
    // bits and the owner's write bit compared below. The mask belongs to the whole process, so the
    // old one is put back at the end.
    const mode_t mask = umask(022);
    const auto write = [](std::ostream& out) { return static_cast<bool>(out << "x"); };

    const std::filesystem::path created = folder / "new.eps";
    EXPECT_TRUE(WriteFileReplacing(created.wstring(), write));
    EXPECT_EQ(std::filesystem::status(created).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write
                  | std::filesystem::perms::group_read | std::filesystem::perms::others_read);

    const std::filesystem::path kept = folder / "private.eps";
    std::ofstream(kept) << "old";
    // 0600 is narrower than the 0644 of a new file, so a replacement that took the default bits
    // would show.
    std::filesystem::permissions(kept, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_TRUE(WriteFileReplacing(kept.wstring(), write));
    EXPECT_EQ(std::filesystem::status(kept).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    umask(mask);
}

namespace {

// The names in a folder, sorted.
std::vector<std::string> Names(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator promises no order; unsorted, the comparisons with fixed lists would
    // depend on the file system.
    std::sort(names.begin(), names.end());
    return names;
}

// The writer may hold the text by reference because it runs before WriteFileReplacing returns. An
// empty text is a success too, since writing nothing leaves the stream good.
bool WriteText(const std::filesystem::path& path, const std::string& text)
{
    return WriteFileReplacing(path.wstring(), [&text](std::ostream& out) { return static_cast<bool>(out << text); });
}

// Writes before it refuses, so a save that went straight into the target would leave "half" there.
// The result is that of WriteFileReplacing, which tests expect to be false.
bool GiveUp(const std::filesystem::path& path)
{
    return WriteFileReplacing(path.wstring(), [](std::ostream& out) {
        out << "half";
        return false;
    });
}

struct CLinkCase {
    const char* name;
    // Where the saved name lies, and each link on the way to the course, as the link reads.
    const char* saved;
    // The first of a pair is the link's name under links/, the second the text stored in it.
    // "ABSOLUTE" stands for the full path of the course, which is known only once the folder
    // exists.
    std::vector<std::pair<const char*, const char*>> links;
    // The file the last link names, under real/.
    const char* course;
};

void PrintTo(const CLinkCase& row, std::ostream* out)
{
    *out << row.name;
}

class WriteFileReplacingLinkTest : public testing::TestWithParam<CLinkCase> {};

}

// A save through a symbolic link replaces the file it names; the link stays as it was, and
// nothing is left beside the link or the file, also when the write gives up.
TEST_P(WriteFileReplacingLinkTest, TheLinkedFileGetsTheNewBytesAndTheLinkStays)
{
    const CLinkCase& row = GetParam();
    const std::filesystem::path folder = FreshFolder();
    std::filesystem::create_directories(folder / "real");
    std::filesystem::create_directories(folder / "links");
    const std::filesystem::path course = folder / "real" / row.course;
    // In the row with new.agl no file is made, so its link leads nowhere yet and the save has to
    // create the file at the far end.
    if (std::string(row.course) == "course.agl") {
        std::ofstream(course) << "old";
        std::filesystem::permissions(course, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write
                                                 | std::filesystem::perms::group_read);
    }
    // Asked before the save, since afterwards the file is there in every row and the permissions
    // to keep could not be told from new ones.
    const bool existed = std::filesystem::exists(course);
    for (const auto& [link, text] : row.links) {
        // Relative link text is resolved from the folder that holds the link, so
        // ../real/course.agl leads from links/ to real/.
        const std::string reads = std::string(text) == "ABSOLUTE" ? course.string() : text;
        std::filesystem::create_symlink(reads, folder / "links" / link);
    }
    // Both listings are the state that a write which gives up has to leave. For new.agl the one of
    // real/ is empty, so not even an empty course may appear.
    const std::vector<std::string> links = Names(folder / "links");
    const std::vector<std::string> real = Names(folder / "real");
    const std::filesystem::path saved = folder / "links" / row.saved;
    // This is the text stored in the link, not the file it leads to, so a link made anew with
    // another spelling of the same target would show.
    const std::filesystem::path reads = std::filesystem::read_symlink(saved);

    EXPECT_FALSE(GiveUp(saved));
    EXPECT_EQ(Names(folder / "links"), links);
    EXPECT_EQ(Names(folder / "real"), real);

    EXPECT_TRUE(WriteText(saved, "new course"));
    EXPECT_TRUE(std::filesystem::is_symlink(saved));
    EXPECT_EQ(std::filesystem::read_symlink(saved), reads);
    EXPECT_EQ(Names(folder / "links"), links);
    // Compared with the course's name and not with the earlier listing, which is empty in the row
    // where this save creates the file.
    EXPECT_EQ(Names(folder / "real"), std::vector<std::string> { row.course });
    EXPECT_EQ(Contents(course), "new course");
    if (existed) {
        EXPECT_EQ(std::filesystem::status(course).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Links, WriteFileReplacingLinkTest,
    testing::Values(CLinkCase { "Relative", "link.agl", { { "link.agl", "../real/course.agl" } }, "course.agl" },
                    CLinkCase { "Absolute", "link.agl", { { "link.agl", "ABSOLUTE" } }, "course.agl" },
                    CLinkCase { "LinkToALink", "second.agl", { { "first.agl", "../real/course.agl" }, { "second.agl", "first.agl" } },
                                "course.agl" },
                    CLinkCase { "ToAFileNotYetThere", "link.agl", { { "link.agl", "../real/new.agl" } }, "new.agl" }),
    [](const testing::TestParamInfo<CLinkCase>& info) { return std::string(info.param.name); });

// Links that name each other name no file: nothing is written, and they stay links.
TEST(WriteFileReplacing, LinksInACircleAreRefused)
{
    const std::filesystem::path folder = FreshFolder();
    // A symbolic link can be made before its target exists, which is what lets the two name each
    // other.
    std::filesystem::create_symlink("b.agl", folder / "a.agl");
    std::filesystem::create_symlink("a.agl", folder / "b.agl");
    EXPECT_FALSE(WriteText(folder / "a.agl", "new course"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "a.agl"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "b.agl"));
    EXPECT_EQ(Names(folder), (std::vector<std::string> { "a.agl", "b.agl" }));
}

// A file with a second (hard) name: every save reaches both names, the file stays the same
// file with its own permissions, and nothing is left beside either name.
TEST(WriteFileReplacing, AFileOfTwoNamesKeepsBoth)
{
    const std::filesystem::path folder = FreshFolder();
    std::filesystem::create_directories(folder / "other");
    const std::filesystem::path first = folder / "course.agl";
    const std::filesystem::path second = folder / "other" / "copy.agl";
    std::ofstream(first) << "old";
    const auto mode = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read;
    std::filesystem::permissions(first, mode);
    std::filesystem::create_hard_link(first, second);
    // The inode of the file before any save, compared after each step. Moving a new file over one
    // name would give that name another inode and leave the old text under the other.
    struct stat before {};
    ASSERT_EQ(stat(first.c_str(), &before), 0);

    struct CStep {
        const char* text;
        bool writes;
        const char* left;
    };
    // The steps build on each other. "short" after the long text shows that the file is cut to its
    // new length, the step given up has to leave "short", and the empty text has to leave an empty
    // file.
    const CStep steps[] = {
        { "a course longer than the old one", true, "a course longer than the old one" },
        { "short", true, "short" },
        { "half", false, "short" },
        { "", true, "" },
    };
    for (const CStep& step : steps) {
        SCOPED_TRACE(step.text);
        // Saves go through the second name, while the inode, link count and permissions are read
        // through the first. A step with writes false uses its text for the trace alone, as GiveUp
        // brings its own.
        EXPECT_EQ(step.writes ? WriteText(second, step.text) : GiveUp(second), step.writes);
        EXPECT_EQ(Contents(first), step.left);
        EXPECT_EQ(Contents(second), step.left);
        struct stat after {};
        ASSERT_EQ(stat(first.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_nlink, 2u);
        EXPECT_EQ(std::filesystem::status(first).permissions(), mode);
        EXPECT_EQ(Names(folder), (std::vector<std::string> { "course.agl", "other" }));
        EXPECT_EQ(Names(folder / "other"), std::vector<std::string> { "copy.agl" });
    }
}

// A save killed between its new file and the move leaves that file beside the target: the
// next save is not stopped by it and does not take it for its own.
TEST(WriteFileReplacing, AStrayFromAKilledSaveIsLeftAlone)
{
    const std::filesystem::path folder = FreshFolder();
    const std::filesystem::path target = folder / "course.agl";
    std::ofstream(target) << "old";
    // EXPECT_EXIT runs the save in a child process, so _Exit ends that child and not the test. It
    // runs no destructors, which leaves the working file in place, and writes out no stream
    // buffers, hence the flush before it.
    EXPECT_EXIT(WriteFileReplacing(target.wstring(),
                                   [](std::ostream& out) {
                                       out << "half" << std::flush;
                                       std::_Exit(0);
                                       return true;
                                   }),
                testing::ExitedWithCode(0), "");
    std::vector<std::string> names = Names(folder);
    ASSERT_EQ(names.size(), 2u);
    // In sorted order "course.agl" comes before a longer name that starts with it, so the last of
    // the two names is the stray.
    const std::filesystem::path stray = folder / names.back();
    // Searching backwards from position 0 can match at the start only, which makes this a test for
    // the prefix.
    EXPECT_EQ(names.back().rfind("course.agl.", 0), 0u);
    EXPECT_EQ(Contents(stray), "half");
    EXPECT_EQ(Contents(target), "old");

    EXPECT_TRUE(WriteText(target, "new course"));
    EXPECT_EQ(Contents(target), "new course");
    // The same two names as before the save: the stray was not removed, and no second one was
    // added.
    EXPECT_EQ(Names(folder), names);
    EXPECT_EQ(Contents(stray), "half");
}
