#pragma once
// Controls with ranges set by the test, over a native view that counts what reaches it.

#include "Control.h"

#include <algorithm>
#include <memory>

class CCountingView final : public CNativeView {
public:
    void SetFrame(const CRect& frame) override
    {
        ++m_frameCalls;
        m_frame = frame;
    }
    void SetVisible(bool visible) override
    {
        ++m_visibleCalls;
        m_visible = visible;
    }
    void ConnectAction(CControl& control) override { m_connected = &control; }

    int m_frameCalls { 0 };
    CRect m_frame;
    int m_visibleCalls { 0 };
    bool m_visible { true };
    CControl* m_connected { nullptr };
};

class CFixedControl : public CControl {
public:
    CFixedControl(const CSizeRange& horizontal, const CSizeRange& vertical)
    {
        m_horizontal = horizontal;
        m_vertical = vertical;
    }

    void ComputeSizes() override { ++m_computeCalls; }
    // Made with the native view that counts.
    void Create(CWindow*) override
    {
        auto view = std::make_unique<CCountingView>();
        m_view = view.get();
        SetNativeView(std::move(view));
        ++m_createCalls;
    }
    void Detach() override
    {
        ++m_detachCalls;
        CControl::Detach();
    }

    using CControl::ConnectAction;
    using CControl::SetNativeView;

    CCountingView* m_view { nullptr };
    int m_computeCalls { 0 };
    int m_createCalls { 0 };
    int m_detachCalls { 0 };
};

// A word-wrapped text of a fixed number of characters, 7 pixels each, in lines 17 high: as
// wide as it is offered, as high as its lines.
class CWrappingControl : public CFixedControl {
public:
    explicit CWrappingControl(int characters) : CFixedControl({}, {}), m_characters(characters) {}

    bool IsSizeDependent() const override { return true; }
    void ComputeSizesFor(CSize offered) override
    {
        m_offered = offered;
        const int width = std::max(static_cast<int>(offered.width), 7);
        const int lines = (m_characters * 7 + width - 1) / width;
        m_horizontal = { 7, width, 0, 1 };
        m_vertical = { lines * 17, lines * 17, lines * 17, 0 };
    }

    CSize m_offered { -1, -1 };

private:
    int m_characters { 0 };
};
