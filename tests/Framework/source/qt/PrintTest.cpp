// Printing to a PDF file through Qt's print dialog: every page of the job, each drawn from
// its own scene, read back with poppler's pdftoppm.

#include "PrintJob.h"

#include "ModalTestSupport.h"
#include "PrintPanelSupport.h"
#include "PrivateHome.h"

#include "Graphics.h"
#include "MessageBox.h"
#include "PageSetup.h"
#include "QtPageSetup.h"
#include "Scene.h"
#include "Subshape.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPageSize>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Page n is white with a black band over the n-th third of the paper's width, from a quarter
// to half of its height, in the page set-up's dots.
class CBandDrawing final : public CSubshape {
public:
    explicit CBandDrawing(int32_t page) : m_page(page) {}

    void Draw(CGraphics* g) const override
    {
        const CPageSetup& setup = GetPageSetup();
        const float third = setup.m_paperWidth / 3;
        g->SetFillColor(0xFF000000);
        g->BeginPath(false, true, 0);
        g->AddRect({ third * static_cast<float>(m_page - 1), setup.m_paperHeight / 4, third * static_cast<float>(m_page),
                     setup.m_paperHeight / 2 });
        g->EndPath();
    }

private:
    int32_t m_page;
};

class CBandJob final : public CPrintJob {
public:
    std::wstring GetTitle() override { return L"Novice A"; }
    int32_t GetPageCount() override
    {
        const CPageSetup& setup = GetPageSetup();
        m_countedOn.push_back({ setup.m_paperWidth, setup.m_paperHeight });
        return 3;
    }
    CScene* GetPageScene(int32_t page) override
    {
        m_requested.push_back(page);
        m_drawing = std::make_unique<CBandDrawing>(page);
        m_scene.m_layers[0] = m_drawing.get();
        return &m_scene;
    }
    bool ShowsPreview() override { return false; }
    bool ShowsPageRange() override { return m_showsRange; }

    bool m_showsRange { false };

    std::vector<int32_t> m_requested;
    // The paper of each page count.
    std::vector<CSize> m_countedOn;

private:
    std::unique_ptr<CBandDrawing> m_drawing;
    CScene m_scene { true, 1 };
};

// How dark the page is around a point given as fractions of its width and height, 0 white.
int Darkness(const QImage& page, double x, double y)
{
    return 255 - qGray(page.pixel(static_cast<int>(x * page.width()), static_cast<int>(y * page.height())));
}

}

TEST(QtPrint, ThreePagesPrintToAPdfEachFromItsOwnScene)
{
    const std::string folder = MakeTemporaryFolder("trevalle-print");
    ASSERT_FALSE(folder.empty());
    const QString pdf = QString::fromStdString(folder) + "/course.pdf";
    QPrinter& printer = GetSharedPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // Margins of 20 mm: the bands are still placed on the paper, and the page set-up keeps them.
    printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    GetPageSetup().Update();
    const float marginDots = 20 / 25.4f * 300;
    // Qt keeps margins in whole points.
    ASSERT_NEAR(GetPageSetup().m_leftMargin, marginDots, 2);

    CBandJob job;
    int32_t depth = -1;
    WhenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        ASSERT_TRUE(dialog);
        depth = g_modalDepth;
        dialog->accept();
    });
    EXPECT_TRUE(RunPrint(job));
    EXPECT_EQ(depth, 1);
    EXPECT_EQ(g_modalDepth, 0);
    EXPECT_EQ(job.m_requested, (std::vector<int32_t> { 1, 2, 3 }));
    EXPECT_NEAR(GetPageSetup().m_leftMargin, marginDots, 2);
    EXPECT_NEAR(GetPageSetup().m_topMargin, marginDots, 2);
    ASSERT_TRUE(QFile::exists(pdf));

    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   { QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"), pdf,
                     QString::fromStdString(folder) + "/page" });
    ASSERT_TRUE(pdftoppm.waitForFinished(30000));
    ASSERT_EQ(pdftoppm.exitCode(), 0) << pdftoppm.readAllStandardError().toStdString();
    const QStringList pages
        = QDir(QString::fromStdString(folder)).entryList({ QStringLiteral("page-*.png") }, QDir::Files, QDir::Name);
    ASSERT_EQ(pages.size(), 3);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const QImage page(QString::fromStdString(folder) + "/" + pages.at(n - 1));
        ASSERT_FALSE(page.isNull());
        for (int third = 1; third <= 3; ++third) {
            const double x = (third - 0.5) / 3;
            if (third == n)
                EXPECT_GT(Darkness(page, x, 0.375), 200);
            else
                EXPECT_LT(Darkness(page, x, 0.375), 30);
        }
        // The band's edges lie where the paper's quarter and half are, margins or not.
        const double x = (n - 0.5) / 3;
        EXPECT_LT(Darkness(page, x, 0.23), 30);
        EXPECT_GT(Darkness(page, x, 0.27), 200);
        EXPECT_GT(Darkness(page, x, 0.48), 200);
        EXPECT_LT(Darkness(page, x, 0.52), 30);
        EXPECT_GT(Darkness(page, (n - 1) / 3.0 + 0.02, 0.375), 200);
        if (n > 1) {
            EXPECT_LT(Darkness(page, (n - 1) / 3.0 - 0.02, 0.375), 30);
        }
    }
    printer.setOutputFileName({});
    QDir(QString::fromStdString(folder)).removeRecursively();
}

TEST(QtPrint, CancelledPrintPrintsNothing)
{
    CBandJob job;
    WhenModalShows([](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        ASSERT_TRUE(dialog);
        dialog->reject();
    });
    EXPECT_FALSE(RunPrint(job));
    EXPECT_TRUE(job.m_requested.empty());
    EXPECT_EQ(g_modalDepth, 0);
}

TEST(QtPrint, PageRangeOfTheDialogPrintsOnlyThosePages)
{
    const std::string folder = MakeTemporaryFolder("trevalle-print");
    ASSERT_FALSE(folder.empty());
    QPrinter& printer = GetSharedPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(folder) + "/range.pdf");
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);

    CBandJob job;
    job.m_showsRange = true;
    WhenModalShows([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
    EXPECT_TRUE(RunPrint(job));
    EXPECT_EQ(job.m_requested, (std::vector<int32_t> { 2, 3 }));
    printer.setOutputFileName({});
    QDir(QString::fromStdString(folder)).removeRecursively();
}

// A job lays its pages out when it counts them: on the paper the panel chose.
TEST(QtPrint, PagesAreCountedOnThePaperThePanelChose)
{
    const std::string folder = MakeTemporaryFolder("trevalle-print");
    ASSERT_FALSE(folder.empty());
    QPrinter& printer = GetSharedPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(folder) + "/turned.pdf");
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    GetPageSetup().Update();

    CBandJob job;
    WhenModalShows(PrintLandscape);
    EXPECT_TRUE(RunPrint(job));
    ASSERT_EQ(job.m_countedOn.size(), 1u);
    // A4 turned, 297 by 210 mm at 300 per inch.
    EXPECT_NEAR(job.m_countedOn.front().width, 3508, 2);
    EXPECT_NEAR(job.m_countedOn.front().height, 2480, 2);
    EXPECT_EQ(job.m_requested, (std::vector<int32_t> { 1, 2, 3 }));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setOutputFileName({});
    QDir(QString::fromStdString(folder)).removeRecursively();
}

TEST(QtPrint, PageLayoutPanelRefreshesThePageSetup)
{
    QPrinter& printer = GetSharedPrinter();
    printer.setPageSize(QPageSize(QPageSize::A4));
    GetPageSetup().Update();
    // The printer changes behind the record's back; the panel's end refills it.
    printer.setPageSize(QPageSize(QPageSize::Letter));
    int32_t depth = -1;
    WhenModalShows([&](QWidget* modal) {
        depth = g_modalDepth;
        static_cast<QDialog*>(modal)->accept();
    });
    RunPageLayoutPanel();
    EXPECT_EQ(depth, 1);
    // 8.5 by 11 inches at 300 dots per inch.
    EXPECT_NEAR(GetPageSetup().m_paperWidth, 2550, 1);
    EXPECT_NEAR(GetPageSetup().m_paperHeight, 3300, 1);
}
