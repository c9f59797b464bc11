#pragma once
// The spin edit: a text field with a stepper at its right. The stepper only reports a
// direction; the value lives in the text, and the derived class decides what a step does.

#include "Control.h"
#include "Event.h"

#include <cstdint>
#include <memory>
#include <string>

class CSpinEdit;

// The stepper's width, at the right of the field.
constexpr int32_t kStepperWidth = 19;

// The platform's field and stepper, laid side by side in the frame: the field takes all but
// the stepper's width.
class CNativeSpinEdit : public CNativeView {
public:
    // What the view's last action was.
    enum class Action { StepUp, StepDown, TextEdited, FocusGained };

    virtual void SetText(const std::wstring& text) = 0;
    virtual std::wstring GetText() const = 0;
    // Field and stepper together.
    virtual void SetEnabled(bool enabled) = 0;
    // Gives the field the keyboard and selects its whole text; false when the field or its
    // window has gone.
    virtual bool Focus() = 0;
    // Valid while the action runs.
    virtual Action GetAction() const = 0;
};

// The platform's part: field and stepper in the window's content at the frame, shown; null for
// a window without a native window.
std::unique_ptr<CNativeSpinEdit> CreateNativeSpinEdit(CWindow& window, const CRect& frame);

class CSpinEdit : public CControl {
public:
    // Widths in average characters.
    CSpinEdit(int32_t minChars, int32_t prefChars);

    // Stores and mirrors; fires nothing and leaves the modified flag.
    void SetText(const std::wstring& text);
    const std::wstring& GetText() const { return m_text; }
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }
    // Set when the user types a different text or uses the stepper; never cleared.
    bool IsModified() const { return m_modified; }
    // Puts the keyboard in the field with its text selected, without firing the focus event.
    // Without a native view, or when the platform cannot focus it, a failed check.
    void Focus();

    // CControl.
    // Horizontal ceil(chars x average character width) + 29 for minimum and preferred;
    // vertical 22 fixed.
    void ComputeSizes() override;
    // In a window without a native window a failed check, and the edit stays without a view.
    void Create(CWindow* window) override;
    // A step sets the modified flag, calls Step and fires the stepped event; an edit that
    // changes the text stores it, sets the flag and fires the text event; the field's focus
    // fires the focus event unless Focus gave it. A sender that is not the edit's view fails
    // a check.
    void OnAction(CNativeView& sender) override;

    // The stepper was used: one step up or down from the text.
    virtual void Step(bool up) = 0;

    CEvent<CSpinEdit*> m_steppedEvent;
    CEvent<CSpinEdit*> m_textChangedEvent;
    CEvent<CSpinEdit*> m_focusGainedEvent;

private:
    CNativeSpinEdit* GetNative() const;

    int32_t m_minChars { 0 };
    int32_t m_prefChars { 0 };
    bool m_modified { false };
    bool m_enabled { true };
    std::wstring m_text;
    bool m_suppressFocusEvent { false };
};
