/*
 * Compares two strings regardless of case, by Qt's locale-independent folding.
 */
#include "PathUtils.h"

#include "QtString.h"

bool EqualsNoCase(const std::wstring& a, const std::wstring& b)
{
    return ToQString(a).compare(ToQString(b), Qt::CaseInsensitive) == 0;
}
