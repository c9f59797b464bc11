#include "PageSetup.h"

#include "QtPageSetup.h"

#include <QCoreApplication>
#include <QPageLayout>

QPrinter& GetSharedPrinter()
{
    // Kept for the whole process, like the application object it needs.
    static QPrinter* printer = new QPrinter();
    return *printer;
}

bool GetSharedPrintInfo(CPrintInfo& info)
{
    if (!QCoreApplication::instance())
        return false;
    const QPageLayout layout = GetSharedPrinter().pageLayout();
    const QRectF paper = layout.fullRect(QPageLayout::Point);
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    info.paper = { static_cast<float>(paper.width()), static_cast<float>(paper.height()) };
    // Qt measures from the top of the paper downward.
    info.origin = { static_cast<float>(paint.left()), static_cast<float>(paper.height() - paint.bottom()) };
    info.size = { static_cast<float>(paint.width()), static_cast<float>(paint.height()) };
    return true;
}
