/*
 * Compares the measures in CPageSetup with the page layout of the shared printer, first as they
 * stand on first use and then after layouts set by the test. The values are in dots at 300 per
 * inch.
 */
#include "PageSetup.h"

#include "QtPageSetup.h"

#include <QPageLayout>

#include <gtest/gtest.h>

namespace {

TEST(QtPageSetupTest, FilledOnFirstUse)
{
    // Update is not called here, so GetPageSetup itself must deliver filled values.
    const CPageSetup& setup = GetPageSetup();
    EXPECT_EQ(setup.m_resolution, 300);
    EXPECT_GT(setup.m_paperWidth, 0);
    EXPECT_GT(setup.m_paperHeight, 0);
    EXPECT_GT(setup.m_printableWidth, 0);
    EXPECT_LE(setup.m_leftMargin + setup.m_printableWidth, setup.m_paperWidth);
    EXPECT_LE(setup.m_topMargin + setup.m_printableHeight, setup.m_paperHeight);
}

struct LayoutRow {
    const char* name;
    QPageLayout::Orientation orientation;
    float paperWidth, paperHeight, printableWidth, printableHeight, left, top;
};

// A point is 1/72 inch, so 36 points are 36 * 300 / 72 = 150 dots. Portrait Letter is 2550 dots
// wide, less 150 and 75 for the sides, which leaves 2325. Landscape swaps the paper's sides but
// not the margins: 3300 - 225 = 3075.
TEST(QtPageSetupTest, FollowsTheSharedPrinterInDots)
{
    // Letter with margins of 36, 72, 18 and 54 points (left, top, right, bottom).
    const LayoutRow rows[] = {
        { "portrait", QPageLayout::Portrait, 2550, 3300, 2325, 2775, 150, 300 },
        { "landscape", QPageLayout::Landscape, 3300, 2550, 3075, 2025, 150, 300 },
    };
    for (const LayoutRow& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(GetSharedPrinter().setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), row.orientation,
                                                                 QMarginsF(36, 72, 18, 54), QPageLayout::Point)));
        CPageSetup& setup = GetPageSetup();
        // Brings the shared setup in line with the layout just given to the printer.
        setup.Update();
        EXPECT_FLOAT_EQ(setup.m_paperWidth, row.paperWidth);
        EXPECT_FLOAT_EQ(setup.m_paperHeight, row.paperHeight);
        EXPECT_FLOAT_EQ(setup.m_printableWidth, row.printableWidth);
        EXPECT_FLOAT_EQ(setup.m_printableHeight, row.printableHeight);
        EXPECT_FLOAT_EQ(setup.m_leftMargin, row.left);
        EXPECT_FLOAT_EQ(setup.m_topMargin, row.top);
        EXPECT_FLOAT_EQ(setup.m_resolution, 300);
    }
}

}
