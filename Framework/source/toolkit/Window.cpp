/*
 * Passes frame changes and closing on to the native window created in the constructor, and
 * deactivation on to the panels; without a native window, the first two do nothing.
 */
#include "Window.h"

#include "Check.h"
#include "Panel.h"

CColor GetWindowBackgroundColor()
{
    return 0xFFEDEDED;
}

CWindow::CWindow(NativeWindowKind kind, bool resizable)
    : m_resizable(resizable), m_native(CreateNativeWindow(*this, kind, resizable))
{
    ZCHECK(m_native);
}

CWindow::~CWindow() = default;

void CWindow::SetFrameRect(const CRect& frame, bool withoutDisplay)
{
    if (m_native)
        m_native->SetFrame(frame, !withoutDisplay);
}

void CWindow::OnNativeDeactivated()
{
    CPanel::OnWindowDeactivated(this);
}

void CWindow::CloseNative()
{
    if (m_native)
        m_native->Close();
}
