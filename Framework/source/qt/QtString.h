#pragma once
// Wide strings to and from QString: each character's low 16 bits as one UTF-16 unit, and
// each unit back as one character (no surrogate pairs are made or joined).

#include <QString>

#include <string>

inline QString ToQString(const std::wstring& text)
{
    QString result(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    for (size_t i = 0; i < text.size(); ++i)
        result[static_cast<qsizetype>(i)] = QChar(static_cast<char16_t>(static_cast<uint32_t>(text[i]) & 0xFFFF));
    return result;
}

inline std::wstring FromQString(const QString& text)
{
    std::wstring result(static_cast<size_t>(text.size()), L'\0');
    for (qsizetype i = 0; i < text.size(); ++i)
        result[static_cast<size_t>(i)] = static_cast<wchar_t>(text[i].unicode());
    return result;
}
