/*
 * Shows a label whose text is kept by CLabelText and copied to a native view when there is one.
 */
#include "StaticText.h"

#include "Check.h"
#include "SystemFont.h"

CStaticText::CStaticText(const std::wstring& text) : CLabelText(text)
{
    m_horizontal = { 0, 0, 0, 1 };
}

void CStaticText::SetText(const std::wstring& text)
{
    CLabelText::SetText(text);
    if (CNativeStaticText* native = GetNative())
        native->SetText(GetText());
}

void CStaticText::FitText(const std::wstring& text)
{
    Widen(CSystemFont::GetTextWidth(text));
}

void CStaticText::ComputeSizes()
{
    Widen(CSystemFont::GetTextWidth(GetText()));
    const int32_t height = CSystemFont::GetLineHeight();
    m_vertical = { height, height, 0, 0 };
}

void CStaticText::CollectLabels(std::vector<CLabelText*>& labels)
{
    labels.push_back(this);
}

void CStaticText::Create(CWindow* window)
{
    if (!ZCHECK(window))
        return;
    std::unique_ptr<CNativeStaticText> native = CreateNativeStaticText(*window, GetFrame());
    if (!ZCHECK(native))
        return;
    native->SetText(GetText());
    if (!IsVisible())
        native->SetVisible(false);
    SetNativeView(std::move(native));
}

CNativeStaticText* CStaticText::GetNative() const
{
    return static_cast<CNativeStaticText*>(GetNativeView());
}

// The width only grows: after a text of width 80, one of width 50 leaves it at 80. FitText uses
// this to reserve room for a text that may be shown later. A width of 0 returns early and keeps
// the sizes set by the constructor.
void CStaticText::Widen(int32_t width)
{
    if (width <= m_horizontal.min)
        return;
    m_horizontal = { width, width, 0, 0 };
}
