// The print dialog as the user runs it: four courses added to one A4 page, a look at the
// dialog with its preview, and the page printed to a PDF through Qt's print dialog, read back
// with poppler's pdftoppm.

#include "ModalTestSupport.h"
#include "PrintPanelSupport.h"
#include "PrivateHome.h"
#include "TestShape.h"
#include "ToolkitTestSupport.h"
#include "measure/AppTexts.h"

#include "PageSetup.h"
#include "QtPageSetup.h"
#include "course/Course.h"
#include "window/CoursePrintJob.h"
#include "window/PrintDlg.h"

#include <QDir>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

// One type object serves every block in every course. As a function-local static it is built on
// the first call and lives until the process ends, so the address handed to Init stays good for as
// long as any fixture's course needs it.
const CTestShapeType& BlockType()
{
    static const CTestShapeType type(976);
    return type;
}

// A 1180 x 780 ring with a block at its centre, which shows grey in the picture's middle.
void MakeCourse(CCourse& course, const std::wstring& title)
{
    course.SetTitleAndPath(title, {});
    course.RestoreRingSize(1180, 780);
    course.SetMargins({});
    auto* block = new CTestShape;
    block->m_size = { 400, 200 };
    CTransform placement;
    // 590 and 390 are half of the ring's 1180 and 780. The printing tests sample the middle of
    // each cell and count on finding the block there.
    placement.SetTranslation2D({ 590, 390 });
    block->Init(&course, &BlockType(), placement, DisplayState::Normal);
    course.InsertIntoShapeSet(block);
    block->Rebuild();
}

// Takes x and y as fractions of the page, so callers need not know the picture's resolution, and
// gives 0 for white up to 255 for black. Both must stay below 1: at 1 the product equals the width
// or height, one past the last pixel.
int Darkness(const QImage& page, double x, double y)
{
    return 255 - qGray(page.pixel(static_cast<int>(x * page.width()), static_cast<int>(y * page.height())));
}

// Renders the PDF's one page at 40 dots per inch.
QImage OnlyPageOf(const std::string& folder, const QString& pdf)
{
    QProcess pdftoppm;
    // pdftoppm takes the last argument as a prefix and adds the page number and the suffix itself,
    // hence the pattern in the listing below.
    pdftoppm.start(QStringLiteral("pdftoppm"), { QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), pdf,
                                                 QString::fromStdString(folder) + "/page" });
    // This is also false when pdftoppm cannot be started. The null image then stops the test at
    // the caller's assertion.
    if (!pdftoppm.waitForFinished(30000))
        return {};
    const QStringList pages = QDir(QString::fromStdString(folder)).entryList({ QStringLiteral("page*.png") });
    // A second printed page would give a second picture and so a null image, which makes this the
    // check that everything fitted on one page. The folder must hold no page pictures beforehand,
    // as they would be counted too.
    if (pages.size() != 1)
        return {};
    return QImage(QString::fromStdString(folder) + "/" + pages.front());
}

class PrintDlgTest : public ToolkitTest {
protected:
    PrintDlgTest()
    {
        // The titles run from Course 1 to Course 4, one ahead of the array index.
        for (size_t i = 0; i < m_courses.size(); ++i)
            MakeCourse(m_courses[i], L"Course " + std::to_wstring(i + 1));
    }

    // A4 portrait with quarter-inch edges, printing to the PDF.
    static void UsePdfPrinter(const QString& pdf)
    {
        // The printer is shared, so what is set here outlasts the test. Tests that turn the paper
        // therefore put portrait back at their end.
        QPrinter& printer = GetSharedPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Point);
        // Update follows all the printer settings, because the tests and the preview work from the
        // page set-up's measures and not from the printer.
        GetPageSetup().Update();
    }

    std::vector<CCourse*> OpenCourses()
    {
        std::vector<CCourse*> courses;
        for (CCourse& course : m_courses)
            courses.push_back(&course);
        return courses;
    }

    // The dialog gets pointers to these elements, which stay put because the array never grows or
    // moves.
    std::array<CCourse, 4> m_courses;
};

TEST_F(PrintDlgTest, AnA4PreviewIs283By400AndAnEmptyPageTitlesTheJobWithTheCoursesString)
{
    UsePdfPrinter(QStringLiteral("/dev/null"));
    auto* dialog = new CPrintDlg(&m_courses[0], OpenCourses());
    // A4 is 210 by 297 mm. With the long side at 400 the short one is 400 * 210 / 297 = 282.8,
    // rounded to 283.
    EXPECT_EQ(dialog->GetPage().GetPreviewSize().width, 283);
    EXPECT_EQ(dialog->GetPage().GetPreviewSize().height, 400);
    // Four courses and one item ahead of them, which puts no course on the page.
    EXPECT_EQ(dialog->GetCourseList().GetItems().size(), 5u);
    // The job is made once and asked again after each change, so its title has to follow the
    // page's present contents.
    CCoursePrintJob job(dialog->GetPage());
    EXPECT_EQ(job.GetTitle(), L"Course 1");
    // An entry without a course leaves the title alone; it takes a second course to change it to
    // the common string.
    dialog->GetPage().AddCourse(nullptr, true);
    EXPECT_EQ(job.GetTitle(), L"Course 1");
    dialog->GetPage().AddCourse(&m_courses[1], true);
    EXPECT_EQ(job.GetTitle(), GetString(UiText::Courses));
    dialog->OnClearPage(nullptr);
    EXPECT_FALSE(dialog->GetDefaultButton().IsEnabled());
    EXPECT_EQ(job.GetTitle(), GetString(UiText::Courses));
    // Item 0 on an empty page still leaves nothing to print, so the default button stays disabled
    // until a real course is added.
    dialog->GetCourseList().SetSelection(0);
    dialog->OnAddToPage(nullptr);
    EXPECT_FALSE(dialog->GetDefaultButton().IsEnabled());
    dialog->GetCourseList().SetSelection(2);
    dialog->OnAddToPage(nullptr);
    EXPECT_TRUE(dialog->GetDefaultButton().IsEnabled());
    // DoModal never runs in this test, so the dialog is deleted by hand; the tests that run it do
    // not delete it.
    delete dialog;
}

// Landscape chosen in Qt's page set-up dialog turns the preview, and the dialog follows it.
TEST_F(PrintDlgTest, PageSetupTurnsThePreview)
{
    UsePdfPrinter(QStringLiteral("/dev/null"));
    auto* dialog = new CPrintDlg(&m_courses[0], OpenCourses());
    CSize turned;
    int widthBefore = 0;
    int widthAfter = 0;
    // The handler must be in place before DoModal, which does not return until the dialog ends.
    // The same holds inside it: the page set-up panel's handler is set before the click that opens
    // that panel.
    WhenModalShows([&](QWidget* window) {
        widthBefore = window->width();
        WhenModalShows([](QWidget* panel) {
            auto* landscape = panel->findChild<QRadioButton*>(QStringLiteral("landscape"));
            ASSERT_TRUE(landscape);
            landscape->click();
            static_cast<QDialog*>(panel)->accept();
        });
        // The button is found by its text, with the mnemonic marks taken out before the
        // comparison.
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->text().remove('&').toStdWString() == GetString(UiText::PrintPageSetup))
                button->click();
        turned = dialog->GetPage().GetPreviewSize();
        SettlePaints(window);
        widthAfter = window->width();
        const QImage shot = window->grab().toImage();
        EXPECT_TRUE(shot.save(ShotPath(QStringLiteral("print-dialog-landscape"), shot)));
        // Without this DoModal would go on waiting and the test would never reach its checks.
        dialog->EndDialog();
    });
    dialog->DoModal();
    EXPECT_EQ(turned.width, 400);
    EXPECT_EQ(turned.height, 283);
    EXPECT_GT(widthAfter, widthBefore);
    GetSharedPrinter().setPageOrientation(QPageLayout::Portrait);
    GetPageSetup().Update();
}

TEST_F(PrintDlgTest, FourCoursesPrintOnOnePdfPageTwoByTwo)
{
    const std::string folder = MakeTemporaryFolder("trevalle-print");
    ASSERT_FALSE(folder.empty());
    const QString pdf = QString::fromStdString(folder) + "/courses.pdf";
    UsePdfPrinter(pdf);

    auto* dialog = new CPrintDlg(&m_courses[0], OpenCourses());
    std::vector<CRect> printed;
    bool printPanelShown = false;
    WhenModalShows([&](QWidget* window) {
        // Course 1 is on the page from the constructor, so items 2 to 4 bring it to four.
        for (int item = 2; item <= 4; ++item) {
            dialog->GetCourseList().SetSelection(item);
            dialog->OnAddToPage(nullptr);
        }
        SettlePaints(window);
        const QImage shot = window->grab().toImage();
        EXPECT_TRUE(shot.save(ShotPath(QStringLiteral("print-dialog"), shot)));
        WhenModalShows([&](QWidget* panel) {
            auto* printDialog = qobject_cast<QPrintDialog*>(panel);
            ASSERT_TRUE(printDialog);
            printPanelShown = true;
            printDialog->accept();
        });
        CButton& print = dialog->GetDefaultButton();
        print.m_clickEvent.Fire(&print);
        // The cells are copied while the dialog is still running; the dialog is not touched again
        // once DoModal has returned.
        for (const CWholeMapPrintScene::CPrintCell& cell : dialog->GetPage().GetCells())
            printed.push_back(cell.rect);
    });
    EXPECT_TRUE(dialog->DoModal());
    EXPECT_TRUE(printPanelShown);
    ASSERT_EQ(printed.size(), 4u);

    const QImage page = OnlyPageOf(folder, pdf);
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(page.save(QStringLiteral(TREVALLE_TEST_OUTPUT "/print-four-courses.png")));

    // Each course's block at the middle of its cell, white paper between the cells.
    const CPageSetup& setup = GetPageSetup();
    for (const CRect& rect : printed) {
        // Cell rectangles are in the page set-up's units. Dividing the centre by the paper's size
        // gives a fraction that fits the 40 per inch picture just as well.
        const double x = (rect.x0 + rect.x1) / 2 / setup.m_paperWidth;
        const double y = (rect.y0 + rect.y1) / 2 / setup.m_paperHeight;
        EXPECT_GT(Darkness(page, x, y), 40) << x << ", " << y;
    }
    // The middle of the sheet is where the four cells meet. The other point, 0.02 of the way in,
    // is at most 0.23 inch from the edges and so inside the quarter-inch margin.
    EXPECT_LT(Darkness(page, 0.5, 0.5), 10);
    EXPECT_LT(Darkness(page, 0.02, 0.02), 10);
    QDir(QString::fromStdString(folder)).removeRecursively();
}

// Landscape chosen in the print panel itself: the page is laid out on the turned paper, two
// wide courses side by side, each within the paper's margins and printed whole.
TEST_F(PrintDlgTest, ALandscapeChoiceInThePrintPanelLaysThePageOutOnTheTurnedPaper)
{
    const std::string folder = MakeTemporaryFolder("trevalle-print");
    ASSERT_FALSE(folder.empty());
    const QString pdf = QString::fromStdString(folder) + "/landscape.pdf";
    UsePdfPrinter(pdf);

    auto* dialog = new CPrintDlg(&m_courses[0], OpenCourses());
    std::vector<CRect> printed;
    int32_t columns = 0;
    WhenModalShows([&](QWidget*) {
        dialog->GetCourseList().SetSelection(2);
        dialog->OnAddToPage(nullptr);
        WhenModalShows(PrintLandscape);
        CButton& print = dialog->GetDefaultButton();
        print.m_clickEvent.Fire(&print);
        // Read after the print panel has been answered, so these are the cells as laid out on the
        // turned paper.
        for (const CWholeMapPrintScene::CPrintCell& cell : dialog->GetPage().GetCells())
            printed.push_back(cell.rect);
        columns = dialog->GetPage().GetColumns();
    });
    EXPECT_TRUE(dialog->DoModal());
    const CPageSetup& setup = GetPageSetup();
    // A4 turned: 297 by 210 mm at 300 per inch.
    EXPECT_NEAR(setup.m_paperWidth, 3508, 2);
    // 210 / 25.4 * 300 is 2480.3, and 297 mm gives 3507.9; the tolerance of 2 covers rounding.
    EXPECT_NEAR(setup.m_paperHeight, 2480, 2);
    EXPECT_EQ(columns, 2);
    ASSERT_EQ(printed.size(), 2u);
    // The left and top margins serve for the right and bottom as well, since UsePdfPrinter sets
    // the same 18 points on all four sides.
    const CSize margins { setup.m_leftMargin, setup.m_topMargin };
    for (const CRect& rect : printed) {
        EXPECT_GE(rect.x0, margins.width);
        EXPECT_GE(rect.y0, margins.height);
        EXPECT_LE(rect.x1, setup.m_paperWidth - margins.width);
        EXPECT_LE(rect.y1, setup.m_paperHeight - margins.height);
    }

    const QImage page = OnlyPageOf(folder, pdf);
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(page.save(QStringLiteral(TREVALLE_TEST_OUTPUT "/print-landscape.png")));
    // The PDF's own page has to be turned, not just the layout on it.
    EXPECT_GT(page.width(), page.height());
    // Each course's block at the middle of its cell.
    for (const CRect& rect : printed) {
        const double x = (rect.x0 + rect.x1) / 2 / setup.m_paperWidth;
        const double y = (rect.y0 + rect.y1) / 2 / setup.m_paperHeight;
        EXPECT_GT(Darkness(page, x, y), 40) << x << ", " << y;
    }
    // The choice in the panel turned the shared printer, so portrait is put back for the tests
    // that follow.
    GetSharedPrinter().setPageOrientation(QPageLayout::Portrait);
    GetPageSetup().Update();
    QDir(QString::fromStdString(folder)).removeRecursively();
}

}
