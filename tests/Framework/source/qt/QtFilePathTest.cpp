#include "QtFilePath.h"

#include <gtest/gtest.h>

namespace {

TEST(QtFilePathTest, LocalFileUrlGivesItsPath)
{
    const CFilePath path = MakeFilePath(QUrl(QStringLiteral("file:///home/judge/Courses/Open%20%C3%A9t%C3%A9.agl")));
    EXPECT_EQ(path.GetPath(), L"/home/judge/Courses/Open \u00E9t\u00E9.agl");
    EXPECT_EQ(path.GetFileName(), L"Open \u00E9t\u00E9.agl");
}

}
