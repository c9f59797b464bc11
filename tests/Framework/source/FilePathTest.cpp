/*
 * Holds the path class to fixed answers: the name after the last slash, the bytes meant for the
 * file system, and the bundle's place. The error log's flag tells a quiet result from a failed
 * check.
 */
#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "FilePath.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(FilePathTest, FileNameKeepsTheExtension)
{
    EXPECT_EQ(CFilePath(L"/home/judge/Courses/Open 1.agl").GetFileName(), L"Open 1.agl");
    EXPECT_EQ(CFilePath(L"Open.agl").GetFileName(), L"Open.agl");
    EXPECT_EQ(CFilePath(L"/home/judge/.hidden").GetFileName(), L".hidden");
    EXPECT_EQ(CFilePath(L"/home/judge/").GetFileName(), L"");
}

TEST(FilePathTest, FileSystemRepresentationIsUtf8OfTheLow16Bits)
{
    EXPECT_EQ(CFilePath(L"/tmp/\u00E9\u20AC").GetFileSystemRepresentation(), "/tmp/\xC3\xA9\xE2\x82\xAC");
    // Only 0xF600 is left of U+1F600, and that encodes as EF 98 80.
    EXPECT_EQ(CFilePath(L"/tmp/\U0001F600").GetFileSystemRepresentation(), "/tmp/\xEF\x98\x80");
    EXPECT_EQ(CFilePath(L"").GetFileSystemRepresentation(), "");
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST(FilePathTest, CharacterThatBecomesNulFailsACheck)
{
    CExpectedCheck expected("FilePath");
    // The low 16 bits of U+20000 are zero. A NUL would end a C string early, so the result is
    // empty, not cut to "/tmp/a".
    EXPECT_EQ(CFilePath(std::wstring(L"/tmp/a") + L'\U00020000' + L"b").GetFileSystemRepresentation(), "");
    EXPECT_TRUE(CErrorLog::HasReported());
}

TEST(FilePathTest, BundleLiesBesideTheExecutable)
{
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(CFilePath(CFilePath::ApplicationBundle).GetPath(), executable.parent_path().wstring() + L"/Trevalle");
    EXPECT_FALSE(CErrorLog::HasReported());
}

}
