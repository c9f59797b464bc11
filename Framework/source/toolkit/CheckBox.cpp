/*
 * Lays out a check box and keeps its state as two flags, a value and a mixed mark that hides it.
 * Setters and clicks change the flags, and ApplyState passes the combined state to the native box
 * if there is one; Create hands over what was set earlier. Only a click fires the change event.
 */
#include "CheckBox.h"

#include "Check.h"
#include "SystemFont.h"

namespace {
// The box and the gap before the label.
constexpr int32_t kBoxWidth = 19;
}

CCheckBox::CCheckBox(const std::wstring& label, bool checked, bool mixed)
    : CLabelText(label), m_checked(checked), m_mixed(mixed)
{
}

void CCheckBox::SetText(const std::wstring& label)
{
    CLabelText::SetText(label);
    if (CNativeCheckBox* native = GetNative())
        native->SetTitle(GetMarkedText());
}

void CCheckBox::FitText(const std::wstring& text)
{
    Widen(CSystemFont::GetTextWidth(text) + kBoxWidth);
}

// While the box is mixed this changes the hidden value alone; the shown state stays Mixed.
void CCheckBox::SetChecked(bool checked)
{
    m_checked = checked;
    ApplyState();
}

void CCheckBox::SetMixed(bool mixed)
{
    m_mixed = mixed;
    ApplyState();
}

void CCheckBox::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    if (CNativeCheckBox* native = GetNative())
        native->SetEnabled(enabled);
}

CheckState CCheckBox::GetState() const
{
    if (m_mixed)
        return CheckState::Mixed;
    return m_checked ? CheckState::On : CheckState::Off;
}

void CCheckBox::ComputeSizes()
{
    Widen(CSystemFont::GetTextWidth(GetText()) + kBoxWidth);
    const int32_t height = CSystemFont::GetLineHeight();
    m_vertical = { height, height, 0, 0 };
}

void CCheckBox::CollectLabels(std::vector<CLabelText*>& labels)
{
    labels.push_back(this);
}

void CCheckBox::Create(CWindow* window)
{
    if (!ZCHECK(window))
        return;
    std::unique_ptr<CNativeCheckBox> native = CreateNativeCheckBox(*window, GetFrame());
    if (!ZCHECK(native))
        return;
    native->SetTitle(GetMarkedText());
    native->SetState(GetState());
    native->SetEnabled(m_enabled);
    AdoptNativeView(std::move(native));
}

void CCheckBox::OnAction(CNativeView& sender)
{
    if (!ZCHECK(&sender == GetNativeView()))
        return;
    // A click on a mixed box shows the value it kept.
    if (m_mixed)
        m_mixed = false;
    else
        m_checked = !m_checked;
    ApplyState();
    m_changeEvent.Fire(this);
}

CNativeCheckBox* CCheckBox::GetNative() const
{
    return static_cast<CNativeCheckBox*>(GetNativeView());
}

void CCheckBox::ApplyState() const
{
    if (CNativeCheckBox* native = GetNative())
        native->SetState(GetState());
}

// The width only grows: a text of 81 fitted ahead asks for 100 with the box, and a label of 60
// later asks for 79 and leaves it. This lets FitText reserve room for a longer label.
void CCheckBox::Widen(int32_t width)
{
    if (width <= m_horizontal.min)
        return;
    m_horizontal = { width, width, 0, 0 };
}
