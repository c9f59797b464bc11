#pragma once
// The control base: a layout item with a frame, a visibility and, between its Create and its
// window's closing, one native view that mirrors its state. A control is configured entirely
// before its window exists: every setter stores its value first and mirrors it into the native
// view only when there is one; getters read the stored value, never the native view.

#include "Geometry.h"
#include "LayoutItem.h"

#include <memory>
#include <vector>

class CControl;
class CLabelText;
class CWindow;

// The platform's view of a control: a native widget in the window's content area. The control
// owns this object but not the widget, which belongs to the window and goes with it; once it
// has gone, every call here does nothing.
class CNativeView {
public:
    virtual ~CNativeView() = default;

    // Content coordinates of the window, y down.
    virtual void SetFrame(const CRect& frame) = 0;
    virtual void SetVisible(bool visible) = 0;
    // From now on the widget's action reaches the control's OnAction with this view as the
    // sender. The connection ends with this object, so a control that has gone gets nothing.
    virtual void ConnectAction(CControl& control) = 0;
};

class CControl : public CLayoutItem {
public:
    // Frame zero, visible, not detached, no native view. The derived constructor sets the ranges.
    CControl() = default;
    ~CControl() override;

    // Fill both ranges. The base fails a check unless the control is size-dependent, and leaves
    // the ranges as they were.
    virtual void ComputeSizes();
    // Whether the ranges depend on the space offered (a word-wrapped text).
    virtual bool IsSizeDependent() const { return false; }
    // Fill both ranges for the offered width and height; the base ignores them and calls
    // ComputeSizes.
    virtual void ComputeSizesFor(CSize offered);
    // Takes the rectangle, content coordinates of the window. A control that does not stretch
    // vertically is centred at its preferred height in a taller rectangle (half the excess,
    // rounded down, above it); horizontally it takes the full width. A frame so placed that is
    // outside the ranges fails a check and is taken all the same. An unchanged frame touches
    // nothing.
    virtual void SetFrame(const CRect& frame);
    // A changed flag is stored and mirrored.
    virtual void SetVisible(bool visible);
    // Adds the control's labels for the automatic choice of mnemonics; none by default.
    virtual void CollectLabels(std::vector<CLabelText*>& labels);
    // Makes the native view inside the window, showing the stored state.
    virtual void Create(CWindow* window) = 0;
    // By default, whether the native view exists.
    virtual bool IsCreated() const;
    // The window that holds the control is closing; the base sets the detached flag. Containers
    // pass it to every child not yet detached first. Detached controls keep their state.
    virtual void Detach();
    // Mirror the frame and the visibility into the native view, when there is one.
    virtual void ApplyFrame();
    virtual void ApplyVisible();
    // The native view fired its action; nothing by default.
    virtual void OnAction(CNativeView& sender);

    const CRect& GetFrame() const { return m_frame; }
    bool IsVisible() const { return m_visible; }
    bool IsDetached() const { return m_detached; }
    // Null before Create.
    CNativeView* GetNativeView() const { return m_nativeView.get(); }

protected:
    // Stores the view made by Create. A null view, or a second one, fails a check and is stored
    // anyway (the second replaces the first).
    void SetNativeView(std::unique_ptr<CNativeView> view);
    // The native view's action reaches OnAction from now on; without a native view a failed check.
    void ConnectAction();
    // The view made by Create, hidden first while the control is, stored, and its action
    // connected.
    void AdoptNativeView(std::unique_ptr<CNativeView> view);

private:
    CRect m_frame;
    bool m_visible { true };
    bool m_detached { false };
    std::unique_ptr<CNativeView> m_nativeView;
};
