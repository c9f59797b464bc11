// The stand-alone class chooser of the score sheet.

#include "CourseDialogRun.h"
#include "ExpectedCheck.h"
#include "coursedialogs/UKCClassDlg.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks that the class set, the class read and the list's selection stay in step, and that an
// accepted run keeps the choice.
TEST(UKCClassDlgTest, TheClassChosenIsTheOneRead)
{
    CUKCClassDlg dialog;
    EXPECT_EQ(dialog.GetClassList().GetItems().size(), 3u);
    EXPECT_EQ(dialog.GetClass(), 1);
    for (int32_t ukcClass : { 3, 2, 1 }) {
        dialog.SetClass(ukcClass);
        EXPECT_EQ(dialog.GetClass(), ukcClass);
        EXPECT_EQ(dialog.GetClassList().GetSelection(), ukcClass - 1);
    }
    for (int32_t wrong : { 0, 4 }) {
        // A class outside 1 to 3 fails a check and leaves class 1 chosen.
        CExpectedCheck expected("UKCClassDlg");
        dialog.SetClass(wrong);
        EXPECT_EQ(dialog.GetClass(), 1);
    }
}

TEST(UKCClassDlgTest, OkEndsTheRunAcceptedWithTheChosenClass)
{
    auto* dialog = new CUKCClassDlg;
    // Keeps the dialog alive after its run for GetClass; the test then deletes it.
    dialog->SetSelfDeleting(false);
    EXPECT_TRUE(RunCourseDialog(dialog, true, [](CUKCClassDlg& shown) { shown.SetClass(3); }));
    EXPECT_EQ(dialog->GetClass(), 3);
    delete dialog;
}

}
