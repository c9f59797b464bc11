#include "LocaleInfo.h"

#include "QtString.h"

#include <QLocale>

std::wstring GetLocaleCountryCode()
{
    return FromQString(QLocale::territoryToCode(QLocale::system().territory()));
}

// Britain measures rings in metres although Qt files it under a UK imperial system.
bool GetLocaleUsesMetric()
{
    return QLocale::system().measurementSystem() != QLocale::ImperialUSSystem;
}

wchar_t GetLocaleDecimalSeparator()
{
    const QString separator = QLocale::system().decimalPoint();
    return separator.isEmpty() ? L'.' : static_cast<wchar_t>(separator.front().unicode());
}
