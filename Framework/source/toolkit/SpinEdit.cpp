/*
 * Keeps a spin field's text and enabled state in the control and mirrors them to a native view
 * once Create has made one. User actions come back through OnAction, which updates that state
 * before it fires the matching event.
 */
#include "SpinEdit.h"

#include "Check.h"
#include "SystemFont.h"

namespace {
// The field's margins, as a text field's, and the stepper beside it.
constexpr int32_t kExtraWidth = 10 + kStepperWidth;
}

CSpinEdit::CSpinEdit(int32_t minChars, int32_t prefChars) : m_minChars(minChars), m_prefChars(prefChars) {}

void CSpinEdit::SetText(const std::wstring& text)
{
    m_text = text;
    if (CNativeSpinEdit* native = GetNative())
        native->SetText(text);
}

void CSpinEdit::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    if (CNativeSpinEdit* native = GetNative())
        native->SetEnabled(enabled);
}

void CSpinEdit::Focus()
{
    // Needs the native view, so a call before Create fails the check and does nothing.
    CNativeSpinEdit* native = GetNative();
    if (!ZCHECK(native))
        return;
    // The program moves the focus: that is no user action to report.
    m_suppressFocusEvent = true;
    ZCHECK(native->Focus());
    m_suppressFocusEvent = false;
}

void CSpinEdit::ComputeSizes()
{
    m_horizontal = { CSystemFont::GetCharsWidth(m_minChars) + kExtraWidth,
                     CSystemFont::GetCharsWidth(m_prefChars) + kExtraWidth, 0, 0 };
    m_vertical = { 22, 22, 22, 0 };
}

void CSpinEdit::Create(CWindow* window)
{
    if (!ZCHECK(window))
        return;
    std::unique_ptr<CNativeSpinEdit> native = CreateNativeSpinEdit(*window, GetFrame());
    if (!ZCHECK(native))
        return;
    // Hands over what was set before the view existed, since SetText and SetEnabled could then
    // only store it.
    native->SetText(m_text);
    native->SetEnabled(m_enabled);
    AdoptNativeView(std::move(native));
}

void CSpinEdit::OnAction(CNativeView& sender)
{
    CNativeSpinEdit* native = GetNative();
    if (!ZCHECK(native && &sender == native))
        return;
    switch (native->GetAction()) {
    case CNativeSpinEdit::Action::StepUp:
    case CNativeSpinEdit::Action::StepDown:
        m_modified = true;
        // The event fires after Step, so its handlers run once the step has been handled.
        Step(native->GetAction() == CNativeSpinEdit::Action::StepUp);
        m_steppedEvent.Fire(this);
        break;
    case CNativeSpinEdit::Action::TextEdited: {
        std::wstring text = native->GetText();
        // SetText stores m_text before it passes the text on, so a native report of that same text
        // compares equal here: it neither marks the field modified nor fires the event.
        if (text == m_text)
            return;
        m_text = std::move(text);
        m_modified = true;
        m_textChangedEvent.Fire(this);
        break;
    }
    case CNativeSpinEdit::Action::FocusGained:
        if (!m_suppressFocusEvent)
            m_focusGainedEvent.Fire(this);
        break;
    }
}

CNativeSpinEdit* CSpinEdit::GetNative() const
{
    return static_cast<CNativeSpinEdit*>(GetNativeView());
}
