/*
 * Lays out a push button and drives its native counterpart, which exists from Create on. The
 * setters store the label and enabled state and pass them on when there is a native button; Create
 * applies whatever was stored before. A click comes back through OnAction, which fires the click
 * event.
 */
#include "Button.h"

#include "Check.h"
#include "StringTable.h"
#include "SystemFont.h"

#include <algorithm>

namespace {
// The widest of the standard button texts (Cancel, Help, OK), measured once.
int32_t GetStandardButtonTextWidth()
{
    static const int32_t width = std::max({ CSystemFont::GetTextWidth(GetString(UiText::AlertCancel)),
                                            CSystemFont::GetTextWidth(GetString(UiText::AlertHelp)),
                                            CSystemFont::GetTextWidth(GetString(UiText::AlertOK)) });
    return width;
}
}

CButton::CButton(const std::wstring& label, bool isDefault) : CLabelText(label), m_isDefault(isDefault) {}

void CButton::SetText(const std::wstring& label)
{
    CLabelText::SetText(label);
    if (CNativeButton* native = GetNative())
        native->SetTitle(GetMarkedText());
}

void CButton::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    if (CNativeButton* native = GetNative())
        native->SetEnabled(enabled);
}

void CButton::ComputeSizes()
{
    // A short label still gets the width of the widest standard text: 40 against 50 gives a
    // minimum of 74 and a preferred width of 80.
    const int32_t width = std::max(CSystemFont::GetTextWidth(GetText()), GetStandardButtonTextWidth());
    m_horizontal = { width + 24, width + 30, 0, 0 };
    m_vertical = { 24, 24, 24, 0 };
}

void CButton::CollectLabels(std::vector<CLabelText*>& labels)
{
    labels.push_back(this);
}

void CButton::Create(CWindow* window)
{
    if (!ZCHECK(window))
        return;
    std::unique_ptr<CNativeButton> native = CreateNativeButton(*window, GetFrame());
    if (!ZCHECK(native))
        return;
    native->SetTitle(GetMarkedText());
    native->SetDefault(m_isDefault);
    native->SetEnabled(m_enabled);
    AdoptNativeView(std::move(native));
}

void CButton::OnAction(CNativeView& sender)
{
    if (!ZCHECK(&sender == GetNativeView()))
        return;
    m_clickEvent.Fire(this);
}

CNativeButton* CButton::GetNative() const
{
    // The cast holds because Create adopts nothing but a native button.
    return static_cast<CNativeButton*>(GetNativeView());
}
