#include "QtSystemFont.h"

#include "QtString.h"

#include <QApplication>
#include <QFontMetricsF>

const CSystemFont::CNative& CSystemFont::GetFont()
{
    // Kept for the whole process: a font must not outlive the application's font database.
    static const CNative* font = new CNative { QApplication::font() };
    return *font;
}

CSize CSystemFont::MeasureNative(const std::wstring& text)
{
    const QSizeF size = QFontMetricsF(GetFont().m_font).size(0, ToQString(text));
    return { static_cast<float>(size.width()), static_cast<float>(size.height()) };
}
