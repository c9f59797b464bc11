/*
 * Checks what CFilePath makes of a path: its last component, its bytes for the system, and the
 * place of the data folder. Conversion to bytes either gives the full UTF-8 or fails one check and
 * gives an empty string.
 */
#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "FilePath.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A leading dot belongs to the name, and a path that ends in a slash has an empty name.
TEST(FilePathTest, FileNameKeepsTheExtension)
{
    EXPECT_EQ(CFilePath(L"/home/judge/Courses/Open 1.agl").GetFileName(), L"Open 1.agl");
    EXPECT_EQ(CFilePath(L"Open.agl").GetFileName(), L"Open.agl");
    EXPECT_EQ(CFilePath(L"/home/judge/.hidden").GetFileName(), L".hidden");
    EXPECT_EQ(CFilePath(L"/home/judge/").GetFileName(), L"");
}

struct RepresentationCase {
    const char* name;
    std::wstring path;
    std::string bytes;
};

void PrintTo(const RepresentationCase& c, std::ostream* out) { *out << c.name; }

class FileSystemRepresentationTest : public testing::TestWithParam<RepresentationCase> {};

// UTF-8 of whole code points: a character above U+FFFF is one four-byte sequence.
TEST_P(FileSystemRepresentationTest, IsUtf8OfEachCodePoint)
{
    EXPECT_EQ(CFilePath(GetParam().path).GetFileSystemRepresentation(), GetParam().bytes);
}

// The letter b is a hex digit, so the literals are split to keep it out of the escape before it.
// U+10000 has 16 zero low bits and would become a terminating zero if cut to that width.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileSystemRepresentationTest,
    testing::Values(RepresentationCase { "Latin", L"/tmp/\u00E9\u20AC", "/tmp/\xC3\xA9\xE2\x82\xAC" },
                    RepresentationCase { "Emoji", L"/tmp/\U0001F415.agl", "/tmp/\xF0\x9F\x90\x95.agl" },
                    RepresentationCase { "CjkExtensionB", L"/tmp/a\U00020000b", "/tmp/a\xF0\xA0\x80\x80" "b" },
                    RepresentationCase { "LowBitsZero", L"/tmp/a\U00010000b", "/tmp/a\xF0\x90\x80\x80" "b" },
                    RepresentationCase { "Empty", L"", "" }),
    [](const testing::TestParamInfo<RepresentationCase>& info) { return std::string(info.param.name); });

// A path the system cannot take gives no path at all, so that no other file is opened.
TEST(FilePathTest, CharacterTheSystemCannotTakeFailsACheck)
{
    // The length 8 keeps the zero character inside the string. The others are half of a surrogate
    // pair, the first value above U+10FFFF, and -1.
    const std::wstring cases[] = {
        std::wstring(L"/tmp/a\0b", 8),
        std::wstring(L"/tmp/a") + wchar_t(0xD83D) + L"b",
        std::wstring(L"/tmp/a") + wchar_t(0x110000) + L"b",
        std::wstring(L"/tmp/a") + wchar_t(-1) + L"b",
    };
    for (const std::wstring& path : cases) {
        // A new expectation for each path starts its count at zero.
        CExpectedCheck expected("FilePath");
        EXPECT_EQ(CFilePath(path).GetFileSystemRepresentation(), "");
        EXPECT_EQ(expected.GetCount(), 1);
    }
}

TEST(FilePathTest, DataFolderIsShareTrevalleBesideTheProgramsFolder)
{
    // Two steps up drop the program's name and its folder: /x/bin/test gives /x/share/trevalle.
    // The resources folder must exist there for this test to pass.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
    const std::filesystem::path expected = executable.parent_path().parent_path() / "share" / "trevalle";
    EXPECT_EQ(CFilePath(CFilePath::DataFolder).GetPath(), expected.wstring());
    EXPECT_TRUE(std::filesystem::is_directory(expected / "resources"));
    EXPECT_FALSE(CErrorLog::HasReported());
}

}
