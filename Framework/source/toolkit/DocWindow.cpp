/*
 * Manages the document windows of the application: where they open, how they lay out a toolbar
 * above one content control, and how they are cascaded, tiled and closed. The shared s_list holds
 * the windows front to back, with miniaturized ones moved behind the rest when the list is asked
 * for, and m_listIndex mirrors each window's place in it. Placement, tiling and fitting all set
 * the frame through SetFrame and then call Relayout, which divides the native content area between
 * toolbar and content. Closing detaches the controls at once but puts off the deletion, and the
 * last deletion ends the application.
 */
#include "DocWindow.h"

#include "CallbackScope.h"
#include "Check.h"
#include "Control.h"
#include "ErrorLog.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr CStringTable::Id kMenuBarId = UiText::Trevalle;
// How far each window opens right of and below the one in front of it.
constexpr float kCascade = 21;
// The slack on both axes below which the first window opens at the area's top-left.
constexpr float kCentringSlack = 105;
// Smaller than the slack, so that a centred window keeps a margin: at the least slack of 105 the
// offset is (105 - 63) / 2 = 21.
constexpr float kCentringInset = 63;

CDocWindow::Terminator s_terminator = nullptr;

float Width(const CRect& r) { return r.x1 - r.x0; }
float Height(const CRect& r) { return r.y1 - r.y0; }

// A marked section of the error log, for one window's placement inside an unmarked pass.
class CMarkScope {
public:
    // The flag is kept in the object so that the destructor leaves the same kind of section that
    // was entered here.
    explicit CMarkScope(bool marked) : m_marked(marked)
    {
        if (m_marked)
            CErrorLog::GetObject().EnterMarked();
        else
            CErrorLog::GetObject().EnterUnmarked();
    }
    ~CMarkScope()
    {
        if (m_marked)
            CErrorLog::GetObject().LeaveMarked();
        else
            CErrorLog::GetObject().LeaveUnmarked();
    }
    CMarkScope(const CMarkScope&) = delete;
    CMarkScope& operator=(const CMarkScope&) = delete;

private:
    bool m_marked;
};

}

CDocWindow::CDocWindow(const std::wstring& title, bool resizable)
    : CWindow(NativeWindowKind::Document, resizable), m_title(title), m_toolbarShown(s_toolbarDefault),
      m_menuBar(kMenuBarId, kNoToolTip, nullptr, CMenu::Kind::MenuBar)
{
    if (CNativeWindow* native = GetNative())
        native->SetMenuBar(&m_menuBar);
    // Added at the end and numbered first, then moved to the front, since MoveToFront works only
    // on a window already in the list.
    s_list.push_back(this);
    RenumberList();
    MoveToFront();
    ZTRACE_VALUE(int32_t, static_cast<int32_t>(s_list.size()));
}

CDocWindow::~CDocWindow()
{
    std::erase(s_list, this);
    RenumberList();
    ZTRACE_VALUE(int32_t, static_cast<int32_t>(s_list.size()));
    // The commands of the windows left may depend on how many there are, so they are refreshed
    // once this one is out of the list.
    for (CDocWindow* window : s_list)
        window->UpdateCommands();
}

void CDocWindow::SetTerminator(Terminator terminator)
{
    s_terminator = terminator;
}

bool CDocWindow::ShowsToolbar() const
{
    // A toolbar without items is treated as hidden, whatever the user's setting says, and then
    // takes no height.
    return m_toolbarShown && !m_toolbar.GetItems().empty();
}

void CDocWindow::Show(CControl* content, bool noCentre)
{
    // A window is shown once; a second content, or none, is refused.
    if (!ZCHECK(!m_content && content))
        return;
    m_content = content;
    CNativeWindow* native = GetNative();
    if (native)
        native->SetTitle(m_title);
    m_toolbar.SetVisible(ShowsToolbar());
    m_toolbar.Create(this);
    // Gives the content its frame before Create, and switches on m_layoutActive through SetFrame,
    // so that later native resizes lead to a new layout.
    PlaceWindow(noCentre, true);
    m_content->Create(this);
    m_menuBar.UpdateEnabled();
    m_toolbar.UpdateButtons();
    if (native) {
        native->SetEdited(m_edited);
        native->ShowActive();
    }
}

void CDocWindow::Close()
{
    // OnClosing or the native close may come back here; without this test the deletion would be
    // deferred twice.
    if (m_closing)
        return;
    m_closing = true;
    OnClosing();
    m_toolbar.Detach();
    if (m_content)
        m_content->Detach();
    // Cleared before the native window closes, so that a resize reported on the way does not lay
    // out detached controls.
    m_layoutActive = false;
    CloseNative();
    // The menu, toolbar or panel whose handler closed the window may still be on the
    // stack.
    CCallbackScope::Defer([this] { Destroy(); });
}

void CDocWindow::Destroy()
{
    // From here on only static members and file-level data may be used, because the object no
    // longer exists. The destructor has already taken the window out of s_list, so the test for an
    // empty list below counts just the others.
    delete this;
    if (s_windowlessMenuBar)
        s_windowlessMenuBar->UpdateEnabled();
    if (!s_list.empty())
        return;
    if (s_terminator)
        s_terminator();
    else
        TerminateApplication();
}

CRect CDocWindow::GetScreenArea() const
{
    return ::GetScreenArea();
}

void CDocWindow::BringToFront()
{
    if (CNativeWindow* native = GetNative())
        native->BringToFront();
}

void CDocWindow::SetTitle(const std::wstring& title)
{
    if (title == m_title)
        return;
    m_title = title;
    if (CNativeWindow* native = GetNative())
        native->SetTitle(m_title);
}

void CDocWindow::SetDocumentEdited(bool edited)
{
    if (edited == m_edited)
        return;
    m_edited = edited;
    CNativeWindow* native = GetNative();
    // Before Show the state is only stored; Show passes it to the native window.
    if (native && m_content)
        native->SetEdited(m_edited);
}

bool CDocWindow::IsMiniaturized() const
{
    const CNativeWindow* native = GetNative();
    return native && native->IsMiniaturized();
}

void CDocWindow::UpdateCommands()
{
    // Without content the window has not been shown yet, and Show does this update itself.
    if (!m_content)
        return;
    m_menuBar.UpdateEnabled();
    if (ShowsToolbar())
        m_toolbar.UpdateButtons();
}

CSize CDocWindow::GetDecorationSize() const
{
    const CNativeWindow* native = GetNative();
    CSize size = native ? native->GetDecorationSize() : CSize {};
    // The toolbar counts as decoration, so callers can add the content's size to this and get the
    // whole frame.
    if (ShowsToolbar())
        size.height += static_cast<float>(m_toolbar.GetPreferredSize().height);
    return size;
}

CPoint CDocWindow::GetPosition() const
{
    const CNativeWindow* native = GetNative();
    const CRect frame = native ? native->GetFrame() : CRect {};
    return { frame.x0, frame.y0 };
}

CSize CDocWindow::FitContent(CSize room, ClampMode mode) const
{
    // The ranges must be worked out for this room first, as ClampSize reads them from the control.
    m_content->ComputeSizesFor(room);
    return ClampSize(*m_content, room, mode);
}

// Places the window by cascading from another one, by centring, or at the area's top-left corner.
// With fromStart the whole list is searched for the window to cascade from; otherwise only those
// behind this one are. The content is fitted twice: once for the whole area to learn the slack,
// and again for the room left from the chosen offset.
void CDocWindow::PlaceWindow(bool noCentre, bool fromStart)
{
    if (!ZCHECK(m_content))
        return;
    // The content's size for the whole area, at most its preferred size.
    const CRect area = GetScreenArea();
    const float areaWidth = Width(area);
    const float areaHeight = Height(area);
    const CSize d = GetDecorationSize();
    const CSize s = FitContent({ areaWidth - d.width, areaHeight - d.height }, ClampMode::UpToPreferred);
    // The slack that remains on each axis once the window has the size it would like.
    const float sx = areaWidth - (d.width + s.width);
    const float sy = areaHeight - (d.height + s.height);

    // The first other visible window from the start of the list, or from behind this one.
    CDocWindow* reference = nullptr;
    for (size_t i = fromStart ? 0 : static_cast<size_t>(m_listIndex + 1); i < s_list.size() && !reference; ++i) {
        if (s_list[i] != this && !s_list[i]->IsMiniaturized())
            reference = s_list[i];
    }

    // Cascade from the reference, or 6. centre when there is none.
    CPoint offset;
    if (reference) {
        const CPoint p = reference->GetPosition();
        const float dx = std::max(0.0f, p.x - area.x0);
        const float dy = std::max(0.0f, p.y - area.y0);
        // The cascade may go as far as a third of the area or the slack, whichever is more. With
        // an area 1200 wide and a slack of 300 the limit is 400: a reference at 379 gives 400 and
        // passes, one at 380 gives 401, and the window starts again at the top-left corner.
        const bool tooFar = dx + kCascade > std::max(areaWidth / 3, sx) || dy + kCascade > std::max(areaHeight / 3, sy);
        if (!tooFar)
            offset = { dx + kCascade, dy + kCascade };
    } else if (!noCentre && sx >= kCentringSlack && sy >= kCentringSlack) {
        // Both the cast and the halving drop fractions, so the offset is a whole number: a slack
        // of 200.5 gives 137 and then 68.
        offset = { static_cast<float>(static_cast<int>(sx - kCentringInset) / 2),
                   static_cast<float>(static_cast<int>(sy - kCentringInset) / 2) };
    }

    // The content's size in the room left from there.
    const CSize f = FitContent({ std::max(0.0f, areaWidth - offset.x - d.width),
                                 std::max(0.0f, areaHeight - offset.y - d.height) },
                               ClampMode::UpToPreferred);
    const float left = area.x0 + offset.x;
    const float top = area.y0 + offset.y;
    SetFrame({ left, top, left + d.width + f.width, top + d.height + f.height });
    Relayout();
}

void CDocWindow::SetFrame(const CRect& frame)
{
    // Set before the frame changes, so that a resize reported during the call is already laid out.
    m_layoutActive = true;
    SetFrameRect(frame);
}

void CDocWindow::Relayout()
{
    const CNativeWindow* native = GetNative();
    if (!native)
        return;
    const CSize area = native->GetContentSize();
    float top = 0;
    if (ShowsToolbar()) {
        m_toolbar.ComputeSizes();
        const CSize toolbar = m_toolbar.GetPreferredSize();
        // At least as wide as its preferred size, so in a narrow window the toolbar runs past the
        // edge instead of being squeezed.
        m_toolbar.SetFrame({ 0, 0, std::max(area.width, toolbar.width), toolbar.height });
        m_toolbar.SetVisible(true);
        top = toolbar.height;
    } else {
        m_toolbar.SetVisible(false);
    }
    if (!m_content)
        return;
    // Beyond the preferred size is allowed here, unlike in placement: the window's size is given,
    // and the content should fill it as far as its ranges let it.
    const CSize fitted = FitContent({ std::max(0.0f, area.width), std::max(0.0f, area.height - top) }, ClampMode::BeyondPreferred);
    m_content->SetFrame({ 0, top, fitted.width, top + fitted.height });
}

void CDocWindow::FitToContent(bool fitPreferred, bool keepOnScreen)
{
    if (!ZCHECK(m_content))
        return;
    const CRect area = GetScreenArea();
    const CSize d = GetDecorationSize();
    const CPoint position = GetPosition();

    // The present size, or the preferred one in the room the window may take.
    CSize content { Width(m_content->GetFrame()), Height(m_content->GetFrame()) };
    if (fitPreferred) {
        // When the window may be moved it can use the whole area; when it must stay where it is,
        // only the part right of and below its position counts.
        const CSize room = keepOnScreen ? CSize { Width(area) - d.width, Height(area) - d.height }
                                        : CSize { area.x1 - position.x - d.width, area.y1 - position.y - d.height };
        content = FitContent({ std::max(0.0f, room.width), std::max(0.0f, room.height) }, ClampMode::UpToPreferred);
    }

    // Moved back so that it ends inside the area.
    CRect frame { position.x, position.y, position.x + d.width + content.width,
                  position.y + d.height + content.height };
    if (keepOnScreen) {
        // A frame ending at 1300 in an area ending at 1200 moves left by 100 with its width
        // unchanged; one that ends inside does not move.
        const float dx = std::max(0.0f, frame.x1 - area.x1);
        const float dy = std::max(0.0f, frame.y1 - area.y1);
        frame = { frame.x0 - dx, frame.y0 - dy, frame.x1 - dx, frame.y1 - dy };
    }

    SetFrame(frame);
    Relayout();
}

void CDocWindow::SetToolbarShown(bool shown)
{
    m_toolbarShown = shown;
    // Windows made later start with the setting chosen last in any window.
    s_toolbarDefault = shown;
    if (!m_content)
        return;
    // The content keeps its size; the frame grows or shrinks by the toolbar.
    const CPoint position = GetPosition();
    const CRect& content = m_content->GetFrame();
    // Asked for after m_toolbarShown has changed, so the toolbar's height is already added or left
    // out.
    const CSize d = GetDecorationSize();
    SetFrame({ position.x, position.y, position.x + d.width + Width(content),
               position.y + d.height + Height(content) });
    Relayout();
}

void CDocWindow::MoveToFront()
{
    const auto found = std::ranges::find(s_list, this);
    if (found == s_list.end())
        return;
    // Turns only the part up to this window: with A, B, C in the list and C moving, the result is
    // C, A, B, and the others keep their order.
    std::rotate(s_list.begin(), found, found + 1);
    RenumberList();
}

void CDocWindow::RenumberList()
{
    for (size_t i = 0; i < s_list.size(); ++i)
        s_list[i]->m_listIndex = static_cast<int>(i);
}

// Reorders the shared list itself so that miniaturized windows come last, then returns it with the
// number of those before them. The stable partition keeps the front-to-back order within both
// groups. The reference is to the live list, so it changes with any window that opens, closes or
// comes to the front.
const std::deque<CDocWindow*>& CDocWindow::GetWindowList(int& visibleCount)
{
    // The iterator form: clang's ranges cannot take the deque's subrange.
    const auto minimised
        = std::stable_partition(s_list.begin(), s_list.end(), [](const CDocWindow* w) { return !w->IsMiniaturized(); });
    visibleCount = static_cast<int>(minimised - s_list.begin());
    for (size_t i = 0; i < s_list.size(); ++i)
        s_list[i]->m_listIndex = static_cast<int>(i);
    return s_list;
}

void CDocWindow::RearrangeAll()
{
    const CMarkScope pass(false);
    int visible = 0;
    const std::deque<CDocWindow*>& list = GetWindowList(visible);
    // From the back: each window cascades from the one behind it, placed just before.
    for (int i = visible - 1; i >= 0; --i) {
        const CMarkScope placement(true);
        // The rearmost window finds no reference behind it and, with centring switched off, goes
        // to the top-left corner; the rest step on from there.
        list[static_cast<size_t>(i)]->PlaceWindow(true, false);
    }
}

// Tries each column count and keeps the one whose cells leave the best content size. The shorter
// side decides, and the longer one adds a fiftieth of its length. For two windows in 1200 by 800
// without decorations, one column scores 24 + 400 = 424 and two columns score 16 + 600 = 616, so
// they stand side by side.
CDocWindow::CTiling CDocWindow::ChooseTiling(int count, CSize area, CSize decoration)
{
    CTiling best;
    for (int columns = 1; columns <= count; ++columns) {
        // Rounded up, so that a last row partly filled is counted: five windows in two columns
        // need three rows.
        const int rows = (count + columns - 1) / columns;
        const float w = std::max(0.0f, area.width / static_cast<float>(columns) - decoration.width);
        const float h = std::max(0.0f, area.height / static_cast<float>(rows) - decoration.height);
        const float score = std::max(w, h) / 50 + std::min(w, h);
        // On a tie the larger column count wins.
        if (columns == 1 || score >= best.score)
            best = { columns, rows, score };
    }
    return best;
}

void CDocWindow::TileAll()
{
    int visible = 0;
    const std::deque<CDocWindow*>& list = GetWindowList(visible);
    ZTRACE_VALUE(int32_t, visible);
    // Without visible windows the front of the list might not exist and there would be nothing to
    // tile.
    if (visible == 0)
        return;

    // The largest decorations of the windows to tile.
    const CRect area = list.front()->GetScreenArea();
    CSize decoration;
    for (int i = 0; i < visible; ++i) {
        const CSize d = list[static_cast<size_t>(i)]->GetDecorationSize();
        decoration = { std::max(decoration.width, d.width), std::max(decoration.height, d.height) };
    }

    const CTiling tiling = ChooseTiling(visible, { Width(area), Height(area) }, decoration);
    ZTRACE_VALUE(int32_t, tiling.columns);
    ZTRACE_VALUE(int32_t, tiling.rows);
    ZTRACE_VALUE(float, tiling.score);

    // Window i in cell (i mod columns, i div columns).
    const float cellWidth = std::floor(Width(area) / static_cast<float>(tiling.columns));
    const float cellHeight = std::floor(Height(area) / static_cast<float>(tiling.rows));
    const CMarkScope pass(false);
    for (int i = 0; i < visible; ++i) {
        const CMarkScope placement(true);
        // With three columns, window 5 goes to column 2 of row 1.
        const float left = area.x0 + static_cast<float>(i % tiling.columns) * cellWidth;
        const float top = area.y0 + static_cast<float>(i / tiling.columns) * cellHeight;
        CDocWindow* window = list[static_cast<size_t>(i)];
        window->SetFrame({ left, top, left + cellWidth, top + cellHeight });
        window->Relayout();
    }
}

void CDocWindow::OnNativeResized()
{
    // Resizes that come before the first placement or after Close are ignored.
    if (m_layoutActive)
        Relayout();
}

void CDocWindow::OnNativeFrameKnown()
{
    // Placed with a frame guessed too small, the window may reach past the screen's edge.
    if (m_layoutActive && m_content)
        FitToContent(true, false);
}

void CDocWindow::OnNativeCloseRequested()
{
    Close();
}

void CDocWindow::OnNativeActivated()
{
    // The order is changed first, so that commands which depend on the front window are updated
    // against the new order.
    MoveToFront();
    UpdateCommands();
    m_menuBar.SetAsMainMenu();
    OnActivated();
}

void CDocWindow::OnNativeDeactivated()
{
    CWindow::OnNativeDeactivated();
    // Another document window may have become active already; the windowless menu bar is for the
    // case where none is.
    const bool anyActive = std::ranges::any_of(s_list, [](const CDocWindow* w) {
        return w->GetNative() && w->GetNative()->IsActive();
    });
    if (anyActive)
        return;
    if (ZCHECK(s_windowlessMenuBar))
        s_windowlessMenuBar->SetAsMainMenu();
}

void CDocWindow::OnNativeMiniaturized()
{
    // The front window's commands are refreshed, whichever window was miniaturized.
    if (!s_list.empty())
        s_list.front()->UpdateCommands();
}
