#pragma once
// The push button: a labelled control that fires its click event when the user presses it.
// Every dialog button is as wide as the widest of the standard button texts at least, so that
// the buttons of all dialogs line up.

#include "Control.h"
#include "Event.h"
#include "LabelText.h"

#include <memory>
#include <string>

class CButton;

// The platform's push button.
class CNativeButton : public CNativeView {
public:
    // The label with its mnemonic marked (CLabelText::GetMarkedText).
    virtual void SetTitle(const std::wstring& markedTitle) = 0;
    // The default button answers the Return key of its window.
    virtual void SetDefault(bool isDefault) = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

// The platform's part: a push button in the window's content at the frame, shown; null for a
// window without a native window.
std::unique_ptr<CNativeButton> CreateNativeButton(CWindow& window, const CRect& frame);

class CButton : public CControl, public CLabelText {
public:
    CButton(const std::wstring& label, bool isDefault);

    // Stores and mirrors the label.
    void SetText(const std::wstring& label);
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }
    bool IsDefault() const { return m_isDefault; }

    // CControl.
    // Horizontal W + 24, W + 30, unbounded, no stretch, where W is the larger of the label's
    // width and the widest of the Cancel, Help and OK texts; vertical 24 fixed.
    void ComputeSizes() override;
    // The label.
    void CollectLabels(std::vector<CLabelText*>& labels) override;
    // In a window without a native window a failed check, and the button stays without a view.
    void Create(CWindow* window) override;
    // Fires the click event. A sender that is not the button's view fails a check.
    void OnAction(CNativeView& sender) override;

    CEvent<CButton*> m_clickEvent;

private:
    CNativeButton* GetNative() const;

    bool m_isDefault { false };
    bool m_enabled { true };
};
