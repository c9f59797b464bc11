#include "PageSetup.h"

namespace {
constexpr float kDotsPerPoint = 300.0f / 72.0f;
}

void CPageSetup::Update()
{
    // Without shared print information everything counts as zero.
    CPrintInfo info;
    if (!GetSharedPrintInfo(info))
        info = CPrintInfo();

    m_paperWidth = info.paper.width * kDotsPerPoint;
    m_paperHeight = info.paper.height * kDotsPerPoint;
    m_printableWidth = info.size.width * kDotsPerPoint;
    m_printableHeight = info.size.height * kDotsPerPoint;
    m_leftMargin = info.origin.x * kDotsPerPoint;
    // The bounds are measured upward from the bottom of the paper.
    m_topMargin = (info.paper.height - (info.origin.y + info.size.height)) * kDotsPerPoint;
}

CPageSetup& GetPageSetup()
{
    static CPageSetup setup = [] {
        CPageSetup filled;
        filled.Update();
        return filled;
    }();
    return setup;
}
