#include "RecordedPath.h"

#include <gtest/gtest.h>

TEST(RecordedPathTest, FlagsMarkSubpathStarts)
{
    CRecordedPath path;
    path.MoveTo({ 0, 0 });
    path.LineTo({ 1, 0 });
    path.LineTo({ 1, 1 });
    path.MoveTo({ 5, 5 });
    path.LineTo({ 6, 5 });

    ASSERT_EQ(5u, path.GetPoints().size());
    EXPECT_EQ((std::vector<bool> { true, false, false, true, false }), path.GetStarts());
    EXPECT_EQ(5, path.GetPoints()[3].x);
    EXPECT_EQ(1, path.GetPoints()[2].y);

    path.Clear();
    EXPECT_TRUE(path.GetPoints().empty());
    EXPECT_TRUE(path.GetStarts().empty());
}
