// The open panel under the display: the filters it offers.

#include "window/QtOpenPanel.h"

#include "ModalTestSupport.h"

#include <QFileDialog>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Courses come in the current suffix first; every file, for the old text format, next.
TEST(QtOpenPanelTest, OffersTheCourseFilesThenEveryFile)
{
    QStringList filters;
    WhenModalShows([&filters](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            filters = dialog->nameFilters();
            dialog->reject();
        }
    });
    std::vector<std::wstring> paths;
    EXPECT_FALSE(RunQtOpenPanel(L"agl", paths));
    EXPECT_TRUE(paths.empty());
    ASSERT_EQ(filters.size(), 2);
    EXPECT_TRUE(filters[0].endsWith(QStringLiteral("(*.agl)"))) << filters[0].toStdString();
    EXPECT_TRUE(filters[1].endsWith(QStringLiteral("(*)"))) << filters[1].toStdString();
}
