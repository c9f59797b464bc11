// The set-up copy dialog as the user sees it, shown modally and written to the test output
// folder for a look.

#include "../../dialogs/qt/DialogScreenshotTest.h"

#include "course/Course.h"
#include "coursedialogs/SetUpDlg.h"
#include "measure/AppTexts.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

class SetUpDlgScreenshotTest : public DialogScreenshotTest {};

// The heading over a column of six rows: taller than half its width.
TEST_F(SetUpDlgScreenshotTest, ShowsTheHeadingOverTheRows)
{
    CCourse course;
    const QImage shot = Shoot(*new CSetUpDlg(course, {}), QStringLiteral("dialog-set-up-copy"));
    EXPECT_TRUE(ShowsLabel(GetString(UiText::SetupCopyLayOutObstacles)));
    EXPECT_GT(shot.height(), shot.width() / 2);
}

}
