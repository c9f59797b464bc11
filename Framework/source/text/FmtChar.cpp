#include "FmtChar.h"

#include "FontStyles.h"

namespace FmtText {

CChar::CChar(int32_t code, const CFont& font) : m_code(code), m_style(InternFontStyle(font)) {}

CFont CChar::GetFont() const { return GetFontStyle(m_style); }

bool CChar::IsLess(const CChar& other) const
{
    if (m_code != other.m_code)
        return m_code < other.m_code;
    return GetFont().IsLess(other.GetFont());
}

}
