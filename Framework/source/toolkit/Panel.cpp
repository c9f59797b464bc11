/*
 * Turns native mouse, key, focus and paint events into calls of a panel's virtual handlers, and
 * schedules its repaints. Invalidate and InvalidateRect note what is due and start a timer; Paint
 * hands that to the view, and NativeDraw renders the scene through the shared CRenderingPanels. A
 * press takes m_pressState from Idle through Pressed and Releasing back to Idle, and the latest
 * camera maps the pointer into the scene. Handlers may run modal loops or delete the panel during
 * a release, so the order in which state is changed around them matters.
 */
#include "Panel.h"

#include "Check.h"
#include "Cursor.h"
#include "DocWindow.h"
#include "ErrorLog.h"
#include "GraphicsSystem.h"
#include "GraphicsSystems.h"
#include "Menu.h"
#include "MessageBox.h"
#include "PathUtils.h"
#include "RenderingPanels.h"
#include "Scene.h"
#include "ScrollView.h"
#include "ViewRenderer.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr double kDoubleClickSeconds = 0.5;

// Set by a press and cleared by the release or the destructor, so it never outlives its panel.
CPanel* s_pressedPanel = nullptr;

// The panels whose OnMouseUp runs, the innermost last: a handler may run a modal loop in which
// another panel is released. A panel's destructor clears its entries, which tells its dispatch
// that the handler deleted it. Never destroyed, so that panels with static storage may go at
// exit.
std::vector<CPanel*>& ReleasingPanels()
{
    static auto* panels = new std::vector<CPanel*>;
    return *panels;
}

char32_t UpperCase(char32_t c) { return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }

// Tab and the paragraph mark reach a text as keys, never as typed characters.
bool IsControlCharacter(char32_t c) { return c < 32; }

// The place of the panel's document window among the visible ones, front first; -1 when it
// is in none.
int VisibleWindowRank(const CPanel* panel)
{
    int visible = 0;
    const std::deque<CDocWindow*>& windows = CDocWindow::GetWindowList(visible);
    for (int i = 0; i < visible; ++i) {
        if (windows[static_cast<size_t>(i)] == panel->GetWindow())
            return i;
    }
    return -1;
}

}

// None means that the character has no key code, and NativeKey then treats it as text or as a
// control character. Plus and minus have codes so that a panel can take them as keys, but they are
// typed when WantsKey declines them.
KeyCode KeyCodeOfCharacter(char32_t c)
{
    switch (c) {
    case FunctionKey::Up:
        return KeyCode::Up;
    case FunctionKey::Down:
        return KeyCode::Down;
    case FunctionKey::Left:
        return KeyCode::Left;
    case FunctionKey::Right:
        return KeyCode::Right;
    case 13:
    case 3:
        return KeyCode::Return;
    case 9:
        return KeyCode::Tab;
    case FunctionKey::ForwardDelete:
        return KeyCode::ForwardDelete;
    case 127:
    case 8:
        return KeyCode::Delete;
    case FunctionKey::Home:
        return KeyCode::Home;
    case FunctionKey::End:
        return KeyCode::End;
    case FunctionKey::PageUp:
        return KeyCode::PageUp;
    case FunctionKey::PageDown:
        return KeyCode::PageDown;
    case U'+':
        return KeyCode::Plus;
    case U'-':
        return KeyCode::Minus;
    default:
        return KeyCode::None;
    }
}

CPanel::CPanel(bool useQtGraphics, bool flag)
    : m_useQtGraphics(useQtGraphics), m_flag(flag), m_cursor(&CCursor::Arrow())
{
    // With no interval and no repeat, several invalidations before the timer fires end in one
    // paint.
    m_redrawTimer.m_interval = 0;
    m_redrawTimer.m_repeating = false;
    m_redrawTimer.m_handler = MakeMemberEvent<CTimer*>(this, &CPanel::Paint);
}

CPanel::~CPanel()
{
    // The timer's handler points at this panel, so it must not fire once destruction has begun.
    m_redrawTimer.Stop();
    ReleaseRenderer();
    CRenderingPanels::GetObject().Remove(this);
    if (s_pressedPanel == this)
        s_pressedPanel = nullptr;
    std::ranges::replace(ReleasingPanels(), this, nullptr);
    // A panel that was created must be detached before it is destroyed.
    ZCHECK(!IsCreated() || IsDetached());
}

void CPanel::ComputeSizes()
{
    m_horizontal = { 0, 0, 0, 1 };
    m_vertical = { 0, 0, 0, 1 };
}

void CPanel::SetVisible(bool visible)
{
    // Read before the base class changes it. Only a real change invalidates the panel or stops its
    // timer, while OnVisibilityChanged runs on every call.
    const bool wasVisible = IsVisible();
    CControl::SetVisible(visible);
    if (visible && !wasVisible)
        Invalidate();
    else if (!visible && wasVisible)
        m_redrawTimer.Stop();
    OnVisibilityChanged();
}

void CPanel::Create(CWindow* window)
{
    if (!ZCHECK(window && !IsCreated()))
        return;
    m_window = window;
    std::unique_ptr<CPanelView> view = CreatePanelView(*this, *window, GetFrame());
    // Focus acceptance and visibility set before creation were only stored, so the new view
    // receives them here.
    view->SetAcceptsFocus(m_acceptsFocus);
    view->SetVisible(IsVisible());
    // The renderer comes with the first paint, after the window is shown.
    if (m_scene && WouldDrawOnSurface(m_flag, m_useQtGraphics, SceneHas3DLayers()))
        view->ExpectSurface();
    SetNativeView(std::move(view));
}

void CPanel::Detach()
{
    m_redrawTimer.Stop();
    ReleaseRenderer();
    CControl::Detach();
}

void CPanel::ApplyFrame()
{
    CControl::ApplyFrame();
    // Invalidate starts the timer only for a panel that can paint, and RedrawNow paints only when
    // the timer runs. Together they repaint a resized panel at once and leave a hidden one alone.
    Invalidate();
    RedrawNow();
}

void CPanel::SetAcceptsFocus(bool accepts)
{
    m_acceptsFocus = accepts;
    if (CPanelView* view = GetView())
        view->SetAcceptsFocus(accepts);
}

void CPanel::SetScene(CScene* scene)
{
    m_scene = scene;
    Invalidate();
}

bool CPanel::SceneHas3DLayers() const
{
    return m_scene && m_scene->Has3DLayers();
}

CTransform CPanel::GetSceneView() const
{
    if (!ZCHECK(m_scene))
        return {};
    return m_scene->m_viewTransform;
}

void CPanel::SetSceneView(const CTransform& view)
{
    if (!ZCHECK(m_scene))
        return;
    // An equal view sends no hover move, yet the panel is still redrawn.
    if (!(view == m_scene->m_viewTransform)) {
        m_scene->m_viewTransform = view;
        // Hover feedback moves with the scene.
        CPanelEvent event;
        if (m_mouseInside && GetMouseEvent(event)) {
            OnMouseMove(event);
            ApplyCursorAt(event);
        }
    }
    Invalidate();
}

void CPanel::Invalidate()
{
    // Noted even while the panel is hidden or not yet created; only the timer depends on its being
    // able to paint.
    m_wholeDue = true;
    if (IsCreated() && IsVisible() && !IsDetached())
        m_redrawTimer.Start(false);
}

void CPanel::InvalidateRect(const CRect& part)
{
    // Once the whole panel is due, a part adds nothing. Otherwise the parts are gathered in one
    // rectangle, so a single paint serves several calls.
    if (!m_wholeDue)
        CRect::Union(m_partDue, m_partDue, part);
    if (IsCreated() && IsVisible() && !IsDetached())
        m_redrawTimer.Start(false);
}

void CPanel::RedrawNow()
{
    if (IsCreated() && m_redrawTimer.IsRunning()) {
        // Stopped first, so that the pending paint does not run a second time from the timer.
        m_redrawTimer.Stop();
        Paint();
    }
}

void CPanel::Paint(CTimer*)
{
    // Both marks are taken and cleared before painting, so they do not carry over into the next
    // paint.
    const bool whole = std::exchange(m_wholeDue, false);
    const CRect part = std::exchange(m_partDue, {});
    CPanelView* view = GetView();
    if (!view || IsDetached())
        return;
    if (whole)
        view->PaintNow();
    else if (!part.IsEmpty())
        view->PaintPartNow(part);
}

void CPanel::NativeDraw(CViewHost& host)
{
    if (IsDetached() || !m_scene)
        return;
    // This paint is the one a pending invalidation asked for.
    m_redrawTimer.Stop();
    m_wholeDue = false;
    m_partDue = {};
    const CRect frame = GetFrame();
    ZTRACE_VALUE(CRect, frame);

    // Inside the platform's own paint, rendering never flushes the window itself.
    FlushAfterRender = false;
    PruneRenderers();
    CRenderingPanels& panels = CRenderingPanels::GetObject();
    panels.Paint(this, { m_useQtGraphics, m_flag, &host, m_scene, { frame.x1 - frame.x0, frame.y1 - frame.y0 } });
    FlushAfterRender = true;

    CViewRenderer* renderer = panels.GetRenderer(this);
    if (!renderer)
        return;
    // FillEvent unprojects the pointer with this camera, so mouse events match the picture drawn
    // last.
    m_camera = renderer->GetCamera();
    // After a graphics failure the next paint makes a renderer that the system's fallback picks.
    CGraphicsSystem* system = renderer->GetGraphicsSystem();
    if (system && system->HasError())
        ReleaseRenderer();
    if (!CErrorLog::GetObject().HasReserve())
        PruneRenderers();
}

void CPanel::PruneRenderers()
{
    // Renderers stay while a modal loop runs and in the painting panel's own window; elsewhere
    // only in the front document windows.
    const auto keeps = [this](const CPanel* other) { return g_modalDepth != 0 || other->m_window == m_window; };
    CRenderingPanels::GetObject().ReleaseHidden(keeps, VisibleWindowRank);
}

void CPanel::ReleaseRenderer()
{
    CRenderingPanels::GetObject().ReleaseRenderer(this);
}

bool CPanel::IsInside(CPoint point) const
{
    const CRect& frame = GetFrame();
    // The point is relative to the panel, so only the size of the frame matters. The far edges lie
    // outside: in a frame 100 wide, x = 99.5 is inside and x = 100 is not.
    return point.x >= 0 && point.x < frame.x1 - frame.x0 && point.y >= 0 && point.y < frame.y1 - frame.y0;
}

void CPanel::FillEvent(CPanelEvent& event, CPoint point) const
{
    event.point = point;
    event.buttonHeld = m_buttonHeld;
    event.context = m_context;
    event.command = m_modifiers.command;
    event.shift = m_modifiers.shift;
    // The stopwatch was restarted by the previous press. A key or a modifier change since then has
    // cleared m_clickTimingValid, so the next press counts as a single one.
    event.doubleClick = m_clickTimingValid && GetTime() - m_clickStopwatch.m_start < kDoubleClickSeconds;
    if (!ZCHECK(m_scene))
        return;
    // The renderers draw the scene through the inverse of the view, so the view takes the
    // camera's points back into the scene.
    const CTransform& view = m_scene->m_viewTransform;
    event.nearPoint = view.Apply(m_camera.UnprojectPoint(0, point));
    event.farPoint = view.Apply(m_camera.UnprojectPoint(1, point));
    const CVector3& n = event.nearPoint;
    const CVector3& f = event.farPoint;
    // The line from the near to the far point crosses the ground at z = 0 between them only when
    // their heights have opposite signs. Otherwise the far point stands in for the crossing.
    if (n.z * f.z >= 0 || n.z == f.z) {
        event.groundPoint = { f.x, -f.y };
        return;
    }
    // This is the weight of the near point. Heights of 10 near and -30 far give t = -30 / -40 =
    // 0.75, and 10 * 0.75 - 30 * 0.25 is 0, the ground. The y coordinate changes sign for the
    // ground point.
    const float t = f.z / (f.z - n.z);
    event.groundPoint = { n.x * t + f.x * (1 - t), -(n.y * t + f.y * (1 - t)) };
}

bool CPanel::GetMouseEvent(CPanelEvent& event) const
{
    CPoint point;
    const CPanelView* view = GetView();
    if (!view || !m_scene || !view->GetPointer(point))
        return false;
    // While a press or its release is under way, a pointer outside the panel still gives an event,
    // so a drag can go past the edge.
    if (!IsInside(point) && m_pressState == PressState::Idle)
        return false;
    FillEvent(event, point);
    return true;
}

void CPanel::SetCursor(const CCursor* cursor)
{
    // Kept in every case, but shown now only if the pointer is over the panel or a press is under
    // way.
    m_cursor = cursor;
    CPanelEvent event;
    if (GetMouseEvent(event))
        ApplyCursor(cursor);
}

void CPanel::RefreshCursor()
{
    CPanelEvent event;
    if (GetMouseEvent(event))
        ApplyCursorAt(event);
}

void CPanel::ApplyCursor(const CCursor* cursor)
{
    // Tells the exit and release code whether an arrow has to be put back. A null cursor leaves
    // the view's cursor as it is.
    m_ownCursorShown = cursor != &CCursor::Arrow();
    if (CPanelView* view = GetView(); view && cursor)
        view->ApplyCursor(*cursor);
}

void CPanel::ApplyCursorAt(const CPanelEvent& event)
{
    ApplyCursor(CursorAt(event));
}

void CPanel::SetFocus()
{
    if (CPanelView* view = GetView())
        view->SetFocus();
}

void CPanel::ShowContextMenu(CMenu& menu)
{
    CPanelView* view = GetView();
    // Works only while NativeContextClick runs, which holds the flag and the point for the menu.
    if (!ZCHECK(m_contextEventHeld && view))
        return;
    menu.UpdateEnabled();
    ApplyCursor(&CCursor::Arrow());
    view->PopUpMenu(menu, m_contextPoint);
}

void CPanel::SetToolTip(const CRect& rect, const std::wstring& text, const std::wstring& detail, bool)
{
    if (rect.IsEmpty()) {
        m_toolTipText.clear();
    } else {
        // A detail that merely repeats the text, whatever its case, is left out.
        m_toolTipText = detail.empty() || EqualsNoCase(detail, text) ? text : text + L"\n" + detail;
    }
    if (CPanelView* view = GetView())
        view->SetToolTip(rect, m_toolTipText);
}

CPanel* CPanel::GetPressedPanel()
{
    return s_pressedPanel;
}

void CPanel::OnWindowDeactivated(CWindow* window)
{
    CPanel* panel = s_pressedPanel;
    if (!panel || panel->IsDetached() || panel->m_pressState != PressState::Pressed || panel->m_window != window)
        return;
    CPoint point;
    const CPanelView* view = panel->GetView();
    if (!view || !view->GetPointer(point))
        return;
    // Ends a press still held in the deactivated window as if the button had been released at the
    // present pointer position, with the modifiers last known. A panel that is already releasing
    // was turned away above.
    panel->NativeMouseUp({ point, panel->m_modifiers });
}

void CPanel::DispatchEnter(const CPanelEvent& event)
{
    m_mouseInside = true;
    OnMouseEnter(event);
}

void CPanel::DispatchLeave()
{
    // Both callers clear m_mouseInside first, so the handler already sees the pointer as gone.
    OnMouseLeave();
    RedrawNow();
    RefreshCursor();
}

void CPanel::DispatchMouseDown(const CPanelEvent& event)
{
    // The press is recorded before the handler runs, so that if the handler causes the window to
    // be deactivated, OnWindowDeactivated finds the press and can end it.
    m_pressState = PressState::Pressed;
    s_pressedPanel = this;
    OnMouseDown(event);
    ApplyCursorAt(event);
    // After the event was filled: the next press compares with this one.
    m_clickTimingValid = true;
    m_clickStopwatch.Restart();
}

bool CPanel::DispatchMouseUp(const CPanelEvent& event)
{
    // Cleared before the handler, which may run a modal loop in which another panel is pressed.
    if (s_pressedPanel == this)
        s_pressedPanel = nullptr;
    std::vector<CPanel*>& releasing = ReleasingPanels();
    releasing.push_back(this);
    // An index stays good when a nested release makes the vector grow and move its storage; a
    // pointer or iterator would not.
    const size_t entry = releasing.size() - 1;
    OnMouseUp(event);
    // Releases that the handler ran have taken their own entries off.
    const bool deleted = releasing[entry] != this;
    releasing.pop_back();
    // The handler deleted the panel: nothing of it may be touched.
    if (deleted)
        return false;
    m_pressState = PressState::Idle;
    ApplyCursorAt(event);
    return true;
}

void CPanel::NativeMouseDown(const CNativeMouse& mouse)
{
    // Comes before the checks so that a detached panel still keeps count of the modifiers. It may
    // also call key handlers, whose effects the checks then see.
    UpdateModifiers(mouse.modifiers);
    if (IsDetached() || m_buttonHeld || !m_scene)
        return;
    CPanelEvent event;
    FillEvent(event, mouse.point);
    // A press can arrive before any move or enter event, and the handlers still get the enter
    // first.
    if (!m_mouseInside && IsInside(mouse.point))
        DispatchEnter(event);
    m_buttonHeld = true;
    DispatchMouseDown(event);
}

void CPanel::NativeContextClick(const CNativeMouse& mouse)
{
    if (IsDetached() || !m_scene)
        return;
    UpdateModifiers(mouse.modifiers);
    // Set before FillEvent, which copies it into the event. With the mouse button held,
    // OnContextClick is not called.
    m_context = true;
    m_contextEventHeld = true;
    m_contextPoint = mouse.point;
    CPanelEvent event;
    FillEvent(event, mouse.point);
    if (!event.buttonHeld)
        OnContextClick(event);
    ApplyCursorAt(event);
    m_context = false;
    m_contextEventHeld = false;
}

void CPanel::NativeMouseMove(const CNativeMouse& mouse)
{
    if (IsDetached() || !m_scene)
        return;
    UpdateModifiers(mouse.modifiers);
    CPanelEvent event;
    FillEvent(event, mouse.point);
    if (IsInside(mouse.point)) {
        if (!m_mouseInside)
            DispatchEnter(event);
    } else if (!m_mouseInside && m_pressState != PressState::Pressed) {
        // Outside the panel a move counts only during a press, or while the pointer's exit has not
        // been reported yet.
        return;
    }
    OnMouseMove(event);
    // Drag feedback paints at once rather than at the loop's next pass.
    RedrawNow();
    ApplyCursorAt(event);
}

void CPanel::NativeMouseUp(const CNativeMouse& mouse)
{
    UpdateModifiers(mouse.modifiers);
    if (IsDetached() || !m_buttonHeld || !m_scene)
        return;
    CPanelEvent event;
    FillEvent(event, mouse.point);
    bool ownCursorAtRelease = false;
    if (m_pressState == PressState::Pressed) {
        // Releasing still lets GetMouseEvent answer outside the panel while the handler runs, but
        // keeps OnWindowDeactivated from sending a second release. DispatchMouseUp sets Idle
        // afterwards.
        m_pressState = PressState::Releasing;
        ownCursorAtRelease = m_ownCursorShown;
    }
    m_buttonHeld = false;
    // The event was filled while the button still counted as held, so its copy is corrected for
    // the handler.
    event.buttonHeld = false;
    // False means that the handler deleted the panel, so no member may be used after this.
    if (!DispatchMouseUp(event))
        return;
    CPanelEvent now;
    // A drag can end outside before the exit event comes. The state is Idle again, so
    // GetMouseEvent fails there and the leave is delivered here.
    if (m_mouseInside && !GetMouseEvent(now)) {
        m_mouseInside = false;
        DispatchLeave();
    }
    if (ownCursorAtRelease && !m_mouseInside)
        ApplyCursor(&CCursor::Arrow());
}

void CPanel::NativeMouseEntered(CPoint point)
{
    if (IsDetached() || m_mouseInside || !m_scene)
        return;
    CPanelEvent event;
    FillEvent(event, point);
    DispatchEnter(event);
}

void CPanel::NativeMouseExited()
{
    if (IsDetached() || !m_mouseInside)
        return;
    m_mouseInside = false;
    // During a press the cursor stays as it is; NativeMouseUp puts the arrow back after the
    // release.
    if (m_ownCursorShown && m_pressState == PressState::Idle)
        ApplyCursor(&CCursor::Arrow());
    DispatchLeave();
}

void CPanel::EndOwedKey()
{
    if (m_lastKeyDown == KeyCode::None)
        return;
    const KeyCode last = m_lastKeyDown;
    // Cleared before OnKeyUp, so a handler that leads back here cannot cause a second key-up.
    m_lastKeyDown = KeyCode::None;
    OnKeyUp(last, m_modifiers.option, m_modifiers.shift);
}

void CPanel::UpdateModifiers(const CModifiers& modifiers)
{
    // Each pass records one changed modifier, and the loop ends when none differs. Command and
    // Shift going down together take two passes, so the Command handler still sees the old Shift
    // state.
    for (;;) {
        // The first modifier that changed, in the order Command, Option, Shift.
        KeyCode code = KeyCode::None;
        bool down = false;
        if (m_modifiers.command != modifiers.command) {
            down = m_modifiers.command = modifiers.command;
            code = KeyCode::Command;
        } else if (m_modifiers.option != modifiers.option) {
            // Option gets no key code: its change ends a held key but is not sent as a key itself.
            down = m_modifiers.option = modifiers.option;
        } else if (m_modifiers.shift != modifiers.shift) {
            down = m_modifiers.shift = modifiers.shift;
            code = KeyCode::Shift;
        } else {
            return;
        }
        m_clickTimingValid = false;
        // A detached panel only keeps count.
        if (IsDetached())
            continue;
        // Any change ends the key held before it.
        const bool keyUpDelivered = m_lastKeyDown != KeyCode::None;
        EndOwedKey();
        // The modifier itself as a key, for the panels that want it.
        if (code != KeyCode::None && WantsKey(code)) {
            if (down)
                OnKeyDown(code, m_modifiers.command, m_modifiers.shift);
            else
                OnKeyUp(code, m_modifiers.command, m_modifiers.shift);
            RefreshCursor();
        } else if (keyUpDelivered) {
            RefreshCursor();
        }
    }
}

void CPanel::NativeModifiersChanged(const CModifiers& modifiers)
{
    UpdateModifiers(modifiers);
}

bool CPanel::NativeKey(const CNativeKey& key, bool isKeyEquivalent)
{
    // A detached panel and a repeated key take the event and do nothing.
    if (IsDetached() || key.autoRepeat)
        return true;
    // Any new key event ends the previous key.
    bool delivered = m_lastKeyDown != KeyCode::None;
    // Done before the modifiers are updated, so the key-up carries the Option and Shift state from
    // before this event.
    EndOwedKey();
    UpdateModifiers(key.modifiers);
    m_clickTimingValid = false;
    const char32_t first = key.characters.empty() ? 0 : key.characters.front();
    const KeyCode code = KeyCodeOfCharacter(first);

    bool handled = false;
    if (isKeyEquivalent) {
        // Command with a letter; Shift and Z is redo.
        if (m_modifiers.command) {
            // Shift turns the letter into a capital, and of the capitals only Z is let through, as
            // y. So Command-Shift-Z reaches OnCommandKey as Y and Command-s as S. The result stays
            // false even when the handler ran.
            const char32_t letter = first == U'Z' ? U'y' : first;
            if (letter >= U'a' && letter <= U'z') {
                OnCommandKey(UpperCase(letter));
                delivered = true;
            }
        }
    } else if (code != KeyCode::None && WantsKey(code)) {
        // A key the panel takes as a code; the key before it has had its key-up.
        if (key.down) {
            // Marks a key-up as owed. EndOwedKey sends it at the next key event, which may be this
            // key's release, or at a modifier change.
            m_lastKeyDown = code;
            OnKeyDown(code, m_modifiers.option, m_modifiers.shift);
            delivered = true;
        }
        handled = true;
    } else if (code == KeyCode::None && IsControlCharacter(first)) {
        // Escape and the other control characters that are no key are typed nowhere: the
        // window has them.
    } else if (code == KeyCode::None || code == KeyCode::Plus || code == KeyCode::Minus) {
        // 6b and c. Plus and minus and every other character are typed.
        if (key.down && !m_modifiers.command && !m_modifiers.option) {
            // One event may carry several characters, each typed in turn. A key-up, or a key with
            // Command or Option, is taken without typing anything.
            for (char32_t c : key.characters) {
                if (!IsControlCharacter(c))
                    OnChar(c);
            }
            delivered = true;
        }
        handled = true;
    }
    if (delivered)
        RefreshCursor();
    return handled;
}

bool CPanel::ClaimsKey(const CNativeKey& key)
{
    // Looks at the modifiers of the event itself and changes no state of its own, so asking does
    // not disturb a key that is still held.
    if (IsDetached() || key.characters.empty() || key.modifiers.command || key.modifiers.option)
        return false;
    const KeyCode code = KeyCodeOfCharacter(key.characters.front());
    return code != KeyCode::None && WantsKey(code);
}

bool CPanel::NativeScrollWheel(const CNativeWheel& wheel)
{
    if (IsDetached() || !m_scene)
        return false;
    UpdateModifiers(wheel.modifiers);
    CPanelEvent event;
    FillEvent(event, wheel.point);
    return OnScrollWheel(event, wheel.delta);
}

void CPanel::NativeFocusIn()
{
    if (IsDetached() || m_hasFocus)
        return;
    m_hasFocus = true;
    OnFocusGained();
}

void CPanel::NativeFocusOut()
{
    if (IsDetached() || !m_hasFocus)
        return;
    // Cleared before the handler, which can set it again to ask for the focus back.
    m_hasFocus = false;
    OnFocusLost();
    // The handler wants to keep the keyboard.
    if (m_hasFocus)
        SetFocus();
}

const CCursor* CPanel::CursorAt(const CPanelEvent&)
{
    return m_cursor;
}

bool CPanel::WantsKey(KeyCode)
{
    // A panel that wants keys as codes overrides this. By default plus and minus are typed, while
    // arrows and similar keys stay unhandled.
    return false;
}

void CPanel::OnKeyDown(KeyCode, bool, bool) {}
void CPanel::OnKeyUp(KeyCode, bool, bool) {}
void CPanel::OnCommandKey(char32_t) {}
void CPanel::OnChar(char32_t) {}
void CPanel::OnFocusGained() {}
void CPanel::OnFocusLost() {}
void CPanel::OnVisibilityChanged() {}
void CPanel::OnMouseDown(const CPanelEvent&) {}
void CPanel::OnMouseUp(const CPanelEvent&) {}
void CPanel::OnContextClick(const CPanelEvent&) {}
void CPanel::OnMouseMove(const CPanelEvent&) {}
void CPanel::OnMouseEnter(const CPanelEvent&) {}
void CPanel::OnMouseLeave() {}

bool CPanel::OnScrollWheel(const CPanelEvent&, const CWheelDelta& delta)
{
    // Without a scroll view the wheel event is reported as not taken.
    return m_wheelScrollView && m_wheelScrollView->ScrollWheel(delta);
}
