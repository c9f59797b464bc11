// The picture dialog as the user sees it: the full form with the area choice (the 3D camera
// in use) and the size-only form of an EPS file with its units, written to the test output
// folder for a look.

#include "ModalTestSupport.h"
#include "ToolkitTestSupport.h"

#include "course/Course.h"
#include "window/CourseImageDlg.h"
#include "window/CourseSaveDlg.h"

#include <QImage>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

class CourseImageDlgScreenshotTest : public ToolkitTest {
protected:
    // Runs the dialog, grabs it once it shows, counts its radio buttons, and cancels it.
    int Shoot(CCourseImageDlg* dialog, const QString& name)
    {
        QImage shot;
        int radios = 0;
        WhenModalShows([&](QWidget* window) {
            SettlePaints(window);
            shot = window->grab().toImage();
            radios = static_cast<int>(window->findChildren<QRadioButton*>().size());
            dialog->EndDialog();
        });
        dialog->DoModal();
        EXPECT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(ShotPath(name, shot)));
        return radios;
    }
};

TEST_F(CourseImageDlgScreenshotTest, TheFullFormOffersTheAreaWithThe3DCamera)
{
    CCourse course;
    CCourseSettings settings = course.GetSettings();
    settings.camera3D = true;
    course.SetSettings(settings);
    EXPECT_EQ(Shoot(new CCourseImageDlg(L"ClipboardBitmap", course, { 640, 480 }, nullptr, {}, nullptr),
                    QStringLiteral("picture-dialog-full")),
              2);
}

class CQuietOwner final : public CSaveDialogOwner {
public:
    bool IsPathOpenElsewhere(const std::wstring&) override { return true; }
    void AfterSaveDialog(SaveResult) override {}
};

TEST_F(CourseImageDlgScreenshotTest, AnEpsAsksOnlyForItsSizeInPoints)
{
    CCourse course;
    CQuietOwner owner;
    CCourseSaveDlg saveDialog(owner, course, { 640, 480 });
    EXPECT_EQ(Shoot(new CCourseImageDlg(L"FileEPS", course, { 640, 480 }, &saveDialog, L"/tmp/Map.eps", nullptr),
                    QStringLiteral("picture-dialog-eps")),
              0);
}

}
