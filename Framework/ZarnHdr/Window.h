#pragma once
// Top-level windows. Framework coordinates have y down, like the platform's: a window's frame
// is its outer rectangle on the screen, and its content coordinates start at the top-left
// corner of the content area (below the menu bar). The window owns its native window and
// hears from it through the OnNative... hooks; dialogs and document windows derive from it.

#include "Color.h"
#include "Geometry.h"

#include <memory>
#include <string>

class CMenu;
class CWindow;

// The background of windows and of the toolbar: opaque RGB 237, 237, 237.
CColor GetWindowBackgroundColor();

// The platform's window. It calls the window's OnNative... hooks as long as the window lives;
// the window deletes it, and the platform lets its native objects go once the event that may
// be running in them has returned.
class CNativeWindow {
public:
    virtual ~CNativeWindow() = default;

    // The outer frame on the screen; shown at once unless `display` is false.
    virtual void SetFrame(const CRect& frame, bool display) = 0;
    virtual CRect GetFrame() const = 0;
    // What the frame adds to the content area: the title bar and borders (none without a
    // window manager) and the menu bar.
    virtual CSize GetDecorationSize() const = 0;
    virtual CSize GetContentSize() const = 0;
    virtual void SetTitle(const std::wstring& title) = 0;
    // The unsaved-changes mark.
    virtual void SetEdited(bool edited) = 0;
    // The window's own menu bar; null for none.
    virtual void SetMenuBar(CMenu* menuBar) = 0;
    // Shows the window in front and gives it the keyboard.
    virtual void ShowActive() = 0;
    // Restores a minimised window, then as ShowActive.
    virtual void BringToFront() = 0;
    // Keeps the window above the program's other windows from when it is next shown: a
    // notice that the windows opened after it must not hide.
    virtual void KeepAbove() = 0;
    virtual bool IsMiniaturized() const = 0;
    virtual bool IsActive() const = 0;
    // Hides the window until it is shown again.
    virtual void Hide() = 0;
    // Hides the window for good; no hook is called afterwards.
    virtual void Close() = 0;
};

enum class NativeWindowKind { Document, Dialog };

// The platform's part.
std::unique_ptr<CNativeWindow> CreateNativeWindow(CWindow& window, NativeWindowKind kind, bool resizable);
// The first screen's area that windows may cover, in framework coordinates; empty when there
// is no screen.
CRect GetScreenArea();

class CWindow {
public:
    // A native window that cannot be made fails a check; the window then shows nothing.
    CWindow(NativeWindowKind kind, bool resizable);
    virtual ~CWindow();
    CWindow(const CWindow&) = delete;
    CWindow& operator=(const CWindow&) = delete;

    // The outer frame, shown at once unless `withoutDisplay`.
    void SetFrameRect(const CRect& frame, bool withoutDisplay = false);
    bool IsResizable() const { return m_resizable; }
    // Null after a failed construction.
    CNativeWindow* GetNative() const { return m_native.get(); }

    // What the native window reports. The defaults do nothing, except that a deactivated
    // window's panel that holds a press gets its mouse up.
    virtual void OnNativeResized() {}
    virtual void OnNativeCloseRequested() {}
    virtual void OnNativeActivated() {}
    virtual void OnNativeDeactivated();
    virtual void OnNativeMiniaturized() {}
    // The window manager's frame around the shown window has become known: a frame set before
    // was sized with the frame last seen on another window, or none.
    virtual void OnNativeFrameKnown() {}

protected:
    // Lets the native window go; the hooks are not called afterwards.
    void CloseNative();

private:
    bool m_resizable { false };
    std::unique_ptr<CNativeWindow> m_native;
};
