/*
 * Keeps one text as both a wide string and a QString, replacing the two together so that they
 * always match.
 */
#include "QtPlatformString.h"

#include "QtString.h"

CPlatformString::CPlatformString()
    : CPlatformString(std::wstring())
{
}

CPlatformString::CPlatformString(const std::wstring& text)
    : m_text(text)
    , m_native(std::make_shared<const CNative>(CNative { ToQString(text) }))
{
}

void CPlatformString::FromNative(const CNative& native)
{
    // Other holders of the old const object keep their text.
    m_native = std::make_shared<const CNative>(native);
    m_text = FromQString(native.m_string);
}

void CPlatformString::SetText(const std::wstring& text)
{
    *this = CPlatformString(text);
}
