#include "PrintJob.h"

#include "MessageBox.h"
#include "PageSetup.h"
#include "QtGraphics.h"
#include "QtPageSetup.h"
#include "QtString.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>

#include <algorithm>

namespace {

// Counts one of Qt's modal dialogs for as long as it runs.
int RunCounted(QDialog& dialog)
{
    ++g_modalDepth;
    const int result = dialog.exec();
    --g_modalDepth;
    return result;
}

// Pages `first` to `last` through one painter, a new page between them; each page's scene is
// drawn by a device of its own, in the page set-up's dots from the paper's top-left corner.
bool PrintPages(CPrintJob& job, QPrinter& printer, int32_t first, int32_t last)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const CPageSetup& setup = GetPageSetup();
    const qreal devicePerDot = printer.resolution() / qreal(setup.m_resolution);
    const CSize paper { setup.m_paperWidth, setup.m_paperHeight };
    // The painter starts at the printable area's corner; the pages are laid out from the
    // paper's. (Printing the full page instead would drop the margins from the page set-up.)
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    for (int32_t page = first; page <= last; ++page) {
        if (page != first)
            printer.newPage();
        painter.resetTransform();
        painter.translate(-printable.left(), -printable.top());
        painter.scale(devicePerDot, devicePerDot);
        CQtGraphics graphics;
        graphics.AttachPainter(&painter);
        graphics.SetScene(job.GetPageScene(page));
        graphics.SetCamera(paper, {}, { 0, 0 });
        graphics.Render();
    }
    return painter.end();
}

}

bool RunPrint(CPrintJob& job)
{
    QPrinter& printer = GetSharedPrinter();
    printer.setDocName(ToQString(job.GetTitle()));

    // Qt's print dialog has no preview of its own, so ShowsPreview asks for nothing here.
    QPrintDialog dialog(&printer);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, job.ShowsPageRange());
    if (job.ShowsPageRange())
        dialog.setMinMax(1, std::max(1, job.GetPageCount()));
    const bool accepted = RunCounted(dialog) == QDialog::Accepted;

    // The page set-up follows what the panel chose, and the job lays its pages out on it.
    GetPageSetup().Update();
    if (!accepted)
        return false;
    const int32_t pageCount = job.GetPageCount();
    if (pageCount < 1)
        return false;
    int32_t first = 1;
    int32_t last = pageCount;
    if (job.ShowsPageRange() && printer.printRange() == QPrinter::PageRange) {
        first = std::max(first, printer.fromPage());
        last = std::min(last, printer.toPage());
    }
    const bool printed = first <= last && PrintPages(job, printer, first, last);
    GetPageSetup().Update();
    return printed;
}

bool HasPageSetupPanel()
{
    return true;
}

void RunPageLayoutPanel()
{
    QPageSetupDialog dialog(&GetSharedPrinter());
    RunCounted(dialog);
    GetPageSetup().Update();
}
