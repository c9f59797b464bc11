#pragma once
// The custom-drawn control: every view the program draws itself is a panel. All its drawing
// and all mouse and keyboard input pass here. The platform's view turns each native event into
// a call of the panel's Native... entry points, and the panel dispatches it to one of its
// virtual handlers; a repaint request starts a zero-interval timer, so that any number of
// invalidations before the run loop waits give one paint.

#include "Camera.h"
#include "Control.h"
#include "Geometry.h"
#include "KeyCode.h"
#include "Stopwatch.h"
#include "Timer.h"
#include "Transform.h"
#include "Vector3.h"

#include <memory>
#include <string>

class CCursor;
class CMenu;
class CPanel;
class CScene;
class CScrollView;
class CViewHost;
class CWindow;

// The mouse event handed to every mouse handler of a panel.
struct CPanelEvent {
    // Panel coordinates: the origin at the top-left corner, y down, in points.
    CPoint point;
    // The scene points under the mouse at the camera's near (0) and far (1) depth.
    CVector3 nearPoint;
    CVector3 farPoint;
    // Where the line from the near to the far point crosses z = 0, with y negated (the map's
    // y down); the far point when the line does not cross it.
    CPoint groundPoint;
    bool buttonHeld { false };
    bool context { false };
    bool command { false };
    bool shift { false };
    // Less than 0.5 s since the previous press in this panel, with no key or modifier between.
    bool doubleClick { false };
};

// A turn of the mouse wheel, or a swipe on a touchpad, over a panel: positive towards the top
// and the left of what it shows.
struct CWheelDelta {
    // In notches of the wheel; a fine wheel gives fractions of one.
    CPoint notches;
    // The pixels a touchpad moved the content by; none from a wheel.
    CPoint pixels;
};

// The characters the platform gives for keys that are not characters, in the range the
// Unicode standard leaves to private use.
namespace FunctionKey {
constexpr char32_t Up = 0xF700;
constexpr char32_t Down = 0xF701;
constexpr char32_t Left = 0xF702;
constexpr char32_t Right = 0xF703;
constexpr char32_t ForwardDelete = 0xF728;
constexpr char32_t Home = 0xF729;
constexpr char32_t Begin = 0xF72A;
constexpr char32_t End = 0xF72B;
constexpr char32_t PageUp = 0xF72C;
constexpr char32_t PageDown = 0xF72D;
}

// The key code of a key's first character; KeyCode::None for characters that are no key.
KeyCode KeyCodeOfCharacter(char32_t c);

// What the platform's view of a panel does for it beyond a control's view. The panel owns its
// view; the view holds the panel and forwards to it until the panel goes.
class CPanelView : public CNativeView {
public:
    // Paints the view before returning: the platform calls the panel's NativeDraw inside.
    virtual void PaintNow() = 0;
    // The same for that part of the view (view coordinates) at least; by default all of it.
    virtual void PaintPartNow(const CRect& /*part*/) { PaintNow(); }
    // The pointer in view coordinates, as the view's events place it; false when they place
    // it elsewhere and no button is held.
    virtual bool GetPointer(CPoint& point) const = 0;
    virtual void ApplyCursor(const CCursor& cursor) = 0;
    // The view's one tooltip shows the text over the rectangle; an empty text removes it.
    virtual void SetToolTip(const CRect& rect, const std::wstring& text) = 0;
    // Pops the menu up at the point and returns when it closes.
    virtual void PopUpMenu(CMenu& menu, CPoint point) = 0;
    virtual void SetFocus() = 0;
    virtual void SetAcceptsFocus(bool accepts) = 0;
    // The panel's renderer will draw on a surface of its own: a window not yet shown is made
    // ready for it, so that adding the surface later does not make the window anew.
    virtual void ExpectSurface() {}
};

// The platform's part: the view of a panel, inside the window's content.
std::unique_ptr<CPanelView> CreatePanelView(CPanel& panel, CWindow& window, const CRect& frame);

class CPanel : public CControl {
public:
    using KeyCode = ::KeyCode;

    // The modifiers of a native event. Command is Ctrl, Option is Alt.
    struct CModifiers {
        bool command { false };
        bool option { false };
        bool shift { false };
    };
    struct CNativeMouse {
        CPoint point;
        CModifiers modifiers;
    };
    struct CNativeWheel {
        CPoint point;
        CModifiers modifiers;
        CWheelDelta delta;
    };
    struct CNativeKey {
        bool down { true };
        bool autoRepeat { false };
        // As typed without Command: letters as Shift makes them, function keys as
        // FunctionKey characters, Return 13, Enter 3, Tab 9, Backspace 127, Escape 27.
        std::u32string characters;
        CModifiers modifiers;
    };

    // `useQtGraphics` asks for the Qt graphics instead of the accelerated system; `flag` goes
    // to the renderer factory unchanged.
    CPanel(bool useQtGraphics, bool flag);
    // A panel that was created must be detached by then (failed check otherwise).
    ~CPanel() override;

    // CControl: no minimum, no preference, stretch 1 on both axes.
    void ComputeSizes() override;
    // Showing invalidates, hiding stops the redraw timer; OnVisibilityChanged runs either way.
    void SetVisible(bool visible) override;
    void Create(CWindow* window) override;
    // The window closes: no more events, no more painting, no renderer.
    void Detach() override;
    // A resized panel repaints before the platform shows it.
    void ApplyFrame() override;

    // Stores the scene (not owned) and invalidates.
    void SetScene(CScene* scene);
    CScene* GetScene() const { return m_scene; }
    bool SceneHas3DLayers() const;
    // The scene's view transform; a failed check without a scene (the identity then).
    CTransform GetSceneView() const;
    // Copies a changed transform into the scene, moves the hover feedback with it (a mouse
    // move and the cursor) and invalidates. A failed check without a scene.
    void SetSceneView(const CTransform& view);

    // Repaint at the next pass of the run loop; nothing while not created or hidden.
    void Invalidate();
    // Repaint that part (panel coordinates) at the next pass, unless the whole is due; the
    // parts asked for before one paint are repainted together.
    void InvalidateRect(const CRect& part);
    // Paint now when a repaint is pending.
    void RedrawNow();
    // The redraw timer's handler; paints through the view, which renders inside its paint.
    void Paint(CTimer* timer = nullptr);

    void SetCursor(const CCursor* cursor);
    // Applies CursorAt of the mouse's position when the mouse is inside.
    void RefreshCursor();
    // Fills the event for the pointer's position when it is inside the panel or a press is
    // held; false otherwise, and without a view or a scene.
    bool GetMouseEvent(CPanelEvent& event) const;
    void SetFocus();
    bool HasFocus() const { return m_hasFocus; }
    // Only inside OnContextClick (failed check otherwise, and the menu is not shown): updates
    // the menu's items and pops it up at the click.
    void ShowContextMenu(CMenu& menu);
    // Shows the text, and the detail on a second line when it says more than the text, over
    // the rectangle; an empty rectangle removes the tooltip. `flag` is kept for callers and
    // changes nothing here.
    void SetToolTip(const CRect& rect, const std::wstring& text, const std::wstring& detail, bool flag);
    void ClearToolTip() { SetToolTip({}, {}, {}, false); }
    const std::wstring& GetToolTipText() const { return m_toolTipText; }

    // The scroll view that shows the panel, which the turns of the wheel that the panel leaves
    // scroll; the view sets itself when made and clears itself when it goes.
    void SetWheelScrollView(CScrollView* view) { m_wheelScrollView = view; }

    CWindow* GetWindow() const { return m_window; }
    // Null until Create.
    CPanelView* GetView() const { return static_cast<CPanelView*>(GetNativeView()); }
    const CCamera& GetCamera() const { return m_camera; }
    bool AcceptsFocus() const { return m_acceptsFocus; }
    bool IsMouseInside() const { return m_mouseInside; }
    bool IsButtonHeld() const { return m_buttonHeld; }

    // The panel in which a mouse button is down; null when none. No one-time hint shows while
    // one is.
    static CPanel* GetPressedPanel();
    // The window lost the keyboard: a panel of it that holds a press gets its mouse up.
    static void OnWindowDeactivated(CWindow* window);

    // The platform's view calls these. Each ignores a detached panel, except the modifier and
    // key entries, which still answer.
    void NativeMouseDown(const CNativeMouse& mouse);
    // The right button.
    void NativeContextClick(const CNativeMouse& mouse);
    // Moves and drags alike.
    void NativeMouseMove(const CNativeMouse& mouse);
    void NativeMouseUp(const CNativeMouse& mouse);
    // The platform's enter and leave carry no modifiers: the panel keeps those its other events
    // gave.
    void NativeMouseEntered(CPoint point);
    void NativeMouseExited();
    void NativeModifiersChanged(const CModifiers& modifiers);
    // Whether the panel, or the scroll view that shows it, used the turn; an unused one goes on
    // to the platform.
    bool NativeScrollWheel(const CNativeWheel& wheel);
    // Whether the panel handled the key; an unhandled one goes on to the platform. A key
    // equivalent (a key pressed with Command, offered before the menus' shortcuts) always goes
    // on, and so do Escape and the other control characters that are no key: they are never
    // typed.
    bool NativeKey(const CNativeKey& key, bool isKeyEquivalent);
    // Whether the panel takes the key itself, so that no shortcut of the window may take it:
    // only a key it wants as a code.
    bool ClaimsKey(const CNativeKey& key);
    void NativeFocusIn();
    void NativeFocusOut();
    // The platform paints the view: render the scene into the host.
    void NativeDraw(CViewHost& host);

protected:
    // The cursor to show for the event; the panel's cursor by default.
    virtual const CCursor* CursorAt(const CPanelEvent& event);
    virtual bool WantsKey(KeyCode code);
    // `first` is Option for keys, Command for the Command and Shift keys themselves.
    virtual void OnKeyDown(KeyCode code, bool first, bool shift);
    virtual void OnKeyUp(KeyCode code, bool first, bool shift);
    // Command with a letter, the letter upper-case.
    virtual void OnCommandKey(char32_t letter);
    virtual void OnChar(char32_t c);
    virtual void OnFocusGained();
    virtual void OnFocusLost();
    virtual void OnVisibilityChanged();
    virtual void OnMouseDown(const CPanelEvent& event);
    virtual void OnMouseUp(const CPanelEvent& event);
    virtual void OnContextClick(const CPanelEvent& event);
    virtual void OnMouseMove(const CPanelEvent& event);
    virtual void OnMouseEnter(const CPanelEvent& event);
    virtual void OnMouseLeave();
    // A turn of the wheel over the panel; whether it was used. By default the scroll view that
    // shows the panel scrolls.
    virtual bool OnScrollWheel(const CPanelEvent& event, const CWheelDelta& delta);

    // Derived panels that take keys set it before Create.
    void SetAcceptsFocus(bool accepts);

private:
    enum class PressState { Idle, Pressed, Releasing };

    void FillEvent(CPanelEvent& event, CPoint point) const;
    bool IsInside(CPoint point) const;
    void ApplyCursor(const CCursor* cursor);
    void ApplyCursorAt(const CPanelEvent& event);
    void DispatchEnter(const CPanelEvent& event);
    void DispatchLeave();
    void DispatchMouseDown(const CPanelEvent& event);
    // False when the panel went in its own handler.
    bool DispatchMouseUp(const CPanelEvent& event);
    void UpdateModifiers(const CModifiers& modifiers);
    void EndOwedKey();
    void PruneRenderers();
    void ReleaseRenderer();

    bool m_useQtGraphics { false };
    bool m_flag { false };
    CCamera m_camera;
    CScene* m_scene { nullptr };
    bool m_acceptsFocus { false };
    const CCursor* m_cursor { nullptr };
    bool m_hasFocus { false };
    PressState m_pressState { PressState::Idle };
    bool m_mouseInside { false };
    bool m_clickTimingValid { false };
    CStopwatch m_clickStopwatch;
    CTimer m_redrawTimer;
    // What the next paint repaints: the whole, or the union of the parts asked for.
    bool m_wholeDue { true };
    CRect m_partDue;
    CWindow* m_window { nullptr };
    bool m_buttonHeld { false };
    bool m_context { false };
    CModifiers m_modifiers;
    KeyCode m_lastKeyDown { KeyCode::None };
    std::wstring m_toolTipText;
    bool m_ownCursorShown { false };
    // The click's position, kept only while OnContextClick runs.
    bool m_contextEventHeld { false };
    CPoint m_contextPoint;
    CScrollView* m_wheelScrollView { nullptr };
};
