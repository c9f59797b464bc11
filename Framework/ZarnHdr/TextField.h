#pragma once
// The single-line text field. The user's edits reach the program through the change event,
// after every keystroke; a maximum length cuts longer text at once.

#include "Control.h"
#include "Event.h"

#include <cstdint>
#include <memory>
#include <string>

class CTextField;

// The platform's line edit. Its copy and paste keys work without a menu.
class CNativeTextField : public CNativeView {
public:
    virtual void SetText(const std::wstring& text) = 0;
    virtual std::wstring GetText() const = 0;
    // Editable, selectable and enabled follow the flag together.
    virtual void SetEnabled(bool enabled) = 0;
};

// The platform's part: a line edit in the window's content at the frame, shown, whose action is
// the user's edit; null for a window without a native window.
std::unique_ptr<CNativeTextField> CreateNativeTextField(CWindow& window, const CRect& frame);

class CTextField : public CControl {
public:
    // Widths in average characters; a maximum length of 0 or less is unlimited.
    CTextField(int32_t minChars, int32_t prefChars, int32_t maxLength);

    // Stores and mirrors the text as it is (not cut to the maximum length); fires nothing.
    void SetText(const std::wstring& text);
    const std::wstring& GetText() const { return m_text; }
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }

    // CControl.
    // Horizontal ceil(chars x average character width) + 10 for minimum and preferred; vertical
    // 22 fixed.
    void ComputeSizes() override;
    // In a window without a native window a failed check, and the field stays without a view.
    void Create(CWindow* window) override;
    // The user edited: the view's text is taken, cut to the maximum length (and the cut text
    // written back), then the change event fires. A sender that is not the field's view fails
    // a check.
    void OnAction(CNativeView& sender) override;

    CEvent<CTextField*> m_changeEvent;

private:
    CNativeTextField* GetNative() const;

    int32_t m_minChars { 0 };
    int32_t m_prefChars { 0 };
    int32_t m_maxLength { 0 };
    std::wstring m_text;
    bool m_enabled { true };
};
