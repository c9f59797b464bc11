#pragma once
// A static label: one line of text, not selectable, without border or background.

#include "Control.h"
#include "LabelText.h"

#include <memory>
#include <string>

// The platform's label.
class CNativeStaticText : public CNativeView {
public:
    virtual void SetText(const std::wstring& text) = 0;
};

// The platform's part: a label in the window's content at the frame, shown; null for a window
// without a native window.
std::unique_ptr<CNativeStaticText> CreateNativeStaticText(CWindow& window, const CRect& frame);

class CStaticText : public CControl, public CLabelText {
public:
    explicit CStaticText(const std::wstring& text);

    // Stores and mirrors the text; the width grows to fit a longer text but never shrinks.
    void SetText(const std::wstring& text);
    // Widens the label in advance for a text that will be set later: when the text's width
    // exceeds the current minimum, the minimum and preferred width take it.
    void FitText(const std::wstring& text);

    // CControl.
    // Horizontal: the text's width for minimum and preferred, only when that exceeds the
    // current minimum (before the first layout the label stretches); vertical: the line height.
    void ComputeSizes() override;
    void CollectLabels(std::vector<CLabelText*>& labels) override;
    // In a window without a native window a failed check, and the label stays without a view.
    void Create(CWindow* window) override;

private:
    CNativeStaticText* GetNative() const;
    void Widen(int32_t width);
};
