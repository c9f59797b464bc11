#pragma once
// The document window base: a window with a menu bar and a toolbar of its own and one content
// control, in the process-wide list of open document windows, front to back (entry 0 is the
// window activated last). New windows cascade 21 points from the front one or open near the
// centre of the screen; all of them can be re-arranged or tiled; closing the last one ends the
// application.

#include "LayoutItem.h"
#include "Menu.h"
#include "Toolbar.h"
#include "Window.h"

#include <deque>
#include <string>

class CControl;

class CDocWindow : public CWindow {
public:
    // How many columns and rows TileAll chooses for a number of windows, with its score.
    struct CTiling {
        int columns { 0 };
        int rows { 0 };
        float score { 0 };
    };

    // Joins the front of the window list, with the toolbar shown as the toolbar default says.
    CDocWindow(const std::wstring& title, bool resizable);
    // Leaves the list; every remaining window updates its commands.
    ~CDocWindow() override;

    // Attaches the content (not owned), places the window, creates the native views and shows
    // the window in front. A second call, or null content, fails a check and changes nothing.
    void Show(CControl* content, bool noCentre = false);
    // Runs OnClosing, detaches the toolbar and the content and closes the native window; then
    // the window deletes itself, the window-less menu bar is updated, and the last window's
    // close ends the application. Run from the window's own menu, toolbar or panel, the
    // deletion waits until that handler has returned. A second call does nothing.
    virtual void Close();
    virtual void OnClosing() {}
    virtual void OnActivated() {}
    // The area windows are placed in: the first screen's.
    virtual CRect GetScreenArea() const;

    void BringToFront();
    void SetTitle(const std::wstring& title);
    const std::wstring& GetTitle() const { return m_title; }
    void SetDocumentEdited(bool edited);
    bool IsDocumentEdited() const { return m_edited; }
    bool IsMiniaturized() const;
    // The menu bar's and, when shown, the toolbar's commands from their update events.
    void UpdateCommands();

    // Hides or shows the toolbar, keeping the content's size, and makes it the default for
    // new windows.
    void SetToolbarShown(bool shown);
    bool IsToolbarShown() const { return m_toolbarShown; }
    // The window around its content: at its preferred size when asked (else its current one),
    // moved back onto the screen when asked. Without content a failed check.
    void FitToContent(bool fitPreferred, bool keepOnScreen);
    // Cascades from the first visible window of the list (from its start, or from behind this
    // window), or centres when there is none and centring is allowed.
    void PlaceWindow(bool noCentre, bool fromStart);
    // Lays the toolbar and the content out in the window's present size.
    void Relayout();
    // The frame's size beyond the content: borders, title, menu bar and the shown toolbar.
    CSize GetDecorationSize() const;
    // The frame's top-left corner.
    CPoint GetPosition() const;
    void SetFrame(const CRect& frame);
    // Index 0 of the list; the windows before it move back one place.
    void MoveToFront();

    CMenu& GetMenuBar() { return m_menuBar; }
    CToolbar& GetToolbar() { return m_toolbar; }
    CControl* GetContent() const { return m_content; }
    int GetListIndex() const { return m_listIndex; }

    // Cascades every visible window from the back one at the area's top-left.
    static void RearrangeAll();
    // Tiles the visible windows over the area in the columns ChooseTiling gives.
    static void TileAll();
    static CTiling ChooseTiling(int count, CSize area, CSize decoration);
    // The list with the windows that are not minimised first, each part in its present order;
    // `visibleCount` is the number of those.
    static const std::deque<CDocWindow*>& GetWindowList(int& visibleCount);
    static void SetToolbarDefault(bool shown) { s_toolbarDefault = shown; }
    static bool GetToolbarDefault() { return s_toolbarDefault; }

    // The menu bar the application uses while no document window is active (not owned).
    static void SetWindowlessMenuBar(CMenu* menuBar) { s_windowlessMenuBar = menuBar; }
    static CMenu* GetWindowlessMenuBar() { return s_windowlessMenuBar; }

    // What the last window's close runs; the platform's end of the application by default.
    // Tests replace it; null restores the platform's.
    using Terminator = void (*)();
    static void SetTerminator(Terminator terminator);

    void OnNativeResized() override;
    void OnNativeCloseRequested() override;
    void OnNativeActivated() override;
    void OnNativeDeactivated() override;
    void OnNativeMiniaturized() override;
    void OnNativeFrameKnown() override;

private:
    // A toolbar without items takes no room.
    bool ShowsToolbar() const;
    // The content's size computed for a room and brought into its ranges.
    CSize FitContent(CSize room, ClampMode mode) const;
    void RenumberList();
    void Destroy();

    std::wstring m_title;
    bool m_toolbarShown { true };
    int m_listIndex { 0 };
    CMenu m_menuBar;
    CToolbar m_toolbar;
    CControl* m_content { nullptr };
    bool m_layoutActive { false };
    bool m_edited { false };
    bool m_closing { false };

    static inline std::deque<CDocWindow*> s_list;
    static inline bool s_toolbarDefault { true };
    static inline CMenu* s_windowlessMenuBar { nullptr };
};

// The platform's end of the application: its run loop returns.
void TerminateApplication();
