/*
 * Keeps the text and enabled state in members, so both can be set before a native control exists;
 * Create copies them into the new control, and later setters update member and control together.
 * Edits come back through OnAction, which stores the text and then fires the change event.
 */
#include "TextField.h"

#include "Check.h"
#include "SystemFont.h"

CTextField::CTextField(int32_t minChars, int32_t prefChars, int32_t maxLength)
    : m_minChars(minChars), m_prefChars(prefChars), m_maxLength(maxLength)
{
}

void CTextField::SetText(const std::wstring& text)
{
    m_text = text;
    if (CNativeTextField* native = GetNative())
        native->SetText(text);
}

void CTextField::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    if (CNativeTextField* native = GetNative())
        native->SetEnabled(enabled);
}

void CTextField::ComputeSizes()
{
    m_horizontal = { CSystemFont::GetCharsWidth(m_minChars) + 10, CSystemFont::GetCharsWidth(m_prefChars) + 10, 0, 0 };
    m_vertical = { 22, 22, 22, 0 };
}

void CTextField::Create(CWindow* window)
{
    if (!ZCHECK(window))
        return;
    std::unique_ptr<CNativeTextField> native = CreateNativeTextField(*window, GetFrame());
    if (!ZCHECK(native))
        return;
    native->SetText(m_text);
    native->SetEnabled(m_enabled);
    AdoptNativeView(std::move(native));
}

void CTextField::OnAction(CNativeView& sender)
{
    CNativeTextField* native = GetNative();
    if (!ZCHECK(native && &sender == native))
        return;
    std::wstring text = native->GetText();
    // A maximum below 1 means no limit. With 5, an entry of "abcdef" is cut to "abcde" and written
    // back, so control and member hold the same text.
    if (m_maxLength >= 1 && text.size() > static_cast<size_t>(m_maxLength)) {
        text.resize(static_cast<size_t>(m_maxLength));
        native->SetText(text);
    }
    m_text = std::move(text);
    m_changeEvent.Fire(this);
}

CNativeTextField* CTextField::GetNative() const
{
    return static_cast<CNativeTextField*>(GetNativeView());
}
