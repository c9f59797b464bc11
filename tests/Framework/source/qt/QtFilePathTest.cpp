#include "QtFilePath.h"

#include "PathUtils.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

TEST(QtFilePathTest, LocalFileUrlGivesItsPath)
{
    const CFilePath path = MakeFilePath(QUrl(QStringLiteral("file:///home/judge/Courses/Open%20%C3%A9t%C3%A9.agl")));
    EXPECT_EQ(path.GetPath(), L"/home/judge/Courses/Open \u00E9t\u00E9.agl");
    EXPECT_EQ(path.GetFileName(), L"Open \u00E9t\u00E9.agl");
}

// A dropped URL naming a dog (U+1F415) and a CJK extension character (U+20000): each is one
// character of the path, and the file system gets their four-byte UTF-8 (not the two
// three-byte halves of a surrogate pair).
TEST(QtFilePathTest, UrlNameAbovePlane0ReachesTheFileAsUtf8)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QUrl url(QStringLiteral("file://") + folder.path() + QStringLiteral("/%F0%9F%90%95%20%F0%A0%80%80.agl"));

    const CFilePath path = MakeFilePath(url);
    EXPECT_EQ(path.GetFileName(), L"\U0001F415 \U00020000.agl");
    const std::string onDisk = "\xF0\x9F\x90\x95 \xF0\xA0\x80\x80.agl";
    EXPECT_EQ(path.GetFileSystemRepresentation(), folder.path().toStdString() + "/" + onDisk);

    std::ofstream out;
    OpenOutputFile(out, path.GetPath());
    out << "course body";
    out.close();
    ASSERT_FALSE(out.fail());
    std::ifstream in(std::filesystem::path(folder.path().toStdString()) / onDisk, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "course body");
}

}
