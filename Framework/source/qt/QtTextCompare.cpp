#include "TextCompare.h"

#include "QtString.h"

#include <QCollator>

int CompareTextNoCase(const std::wstring& a, const std::wstring& b)
{
    // The user's locale, as the program found it at the first comparison.
    static const QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(ToQString(a), ToQString(b));
}
