#pragma once
// Wide strings to and from QString: each wide character is one code point, and one above
// U+FFFF is a surrogate pair of UTF-16 units. What is no code point on either side (a value
// above U+10FFFF, an unpaired surrogate) becomes U+FFFD.

#include "Utf8.h"

#include <QString>

#include <string>

inline QString ToQString(const std::wstring& text)
{
    // Qt would turn a value above U+10FFFF into surrogates of nothing.
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (wchar_t c : text)
        result.append(QChar::fromUcs4(IsCodePoint(c) ? static_cast<char32_t>(c) : U'\uFFFD'));
    return result;
}

inline std::wstring FromQString(const QString& text)
{
    return text.toStdWString();
}
