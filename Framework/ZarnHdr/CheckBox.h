#pragma once
// The check box, with a mixed state for a field whose shapes disagree: while mixed it shows
// neither on nor off; the user's first click ends the mixed state and shows the checked value
// it kept, the next clicks toggle it.

#include "Control.h"
#include "Event.h"
#include "LabelText.h"

#include <memory>
#include <string>

class CCheckBox;

// What a check box shows.
enum class CheckState { Off, On, Mixed };

// The platform's check box.
class CNativeCheckBox : public CNativeView {
public:
    virtual void SetTitle(const std::wstring& markedTitle) = 0;
    // The platform may change what it shows on a click; the control sets it again afterwards.
    virtual void SetState(CheckState state) = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

// The platform's part: a check box in the window's content at the frame, shown; null for a
// window without a native window.
std::unique_ptr<CNativeCheckBox> CreateNativeCheckBox(CWindow& window, const CRect& frame);

class CCheckBox : public CControl, public CLabelText {
public:
    CCheckBox(const std::wstring& label, bool checked, bool mixed);

    // Stores and mirrors the label; the width grows to fit a longer label but never shrinks.
    void SetText(const std::wstring& label);
    // Widens the box in advance for a label that will be set later: when the text's width plus
    // 19 exceeds the current minimum, the minimum and preferred width take it. A narrower text
    // changes nothing.
    void FitText(const std::wstring& text);
    void SetChecked(bool checked);
    void SetMixed(bool mixed);
    void SetEnabled(bool enabled);
    // The value kept while mixed is the last checked value.
    bool IsChecked() const { return m_checked; }
    bool IsMixed() const { return m_mixed; }
    bool IsEnabled() const { return m_enabled; }
    // Mixed, else on or off by the checked value.
    CheckState GetState() const;

    // CControl.
    // Horizontal: the label's width + 19 for minimum and preferred, only when that exceeds the
    // current minimum; vertical: the line height, not stretching.
    void ComputeSizes() override;
    void CollectLabels(std::vector<CLabelText*>& labels) override;
    // In a window without a native window a failed check, and the box stays without a view.
    void Create(CWindow* window) override;
    // The user clicked: a mixed box stops being mixed and keeps its checked value, any other
    // box toggles; the view shows the new state and the change event fires. A sender that is
    // not the box's view fails a check.
    void OnAction(CNativeView& sender) override;

    CEvent<CCheckBox*> m_changeEvent;

private:
    CNativeCheckBox* GetNative() const;
    void ApplyState() const;
    void Widen(int32_t width);

    bool m_checked { false };
    bool m_mixed { false };
    bool m_enabled { true };
};
