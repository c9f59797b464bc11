#include "QtWindow.h"

#include "CallbackScope.h"
#include "DocWindow.h"
#include "QtMenu.h"
#include "QtString.h"
#include "Window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPointer>
#include <QScreen>

namespace {

QColor ToQColor(CColor c)
{
    return QColor(int(ColorRed(c)), int(ColorGreen(c)), int(ColorBlue(c)), int(ColorAlpha(c)));
}

// What the window manager last put around a shown window: its title bar and borders. A window
// not yet shown has no frame of its own to ask, and takes this one when it is sized.
QSize s_knownFrameExtra { 0, 0 };

// The top-level widget: it forwards what happens to it to its framework window, until the
// window lets it go.
class CQtMainWindow final : public QMainWindow {
public:
    CQtMainWindow(CWindow& owner, NativeWindowKind kind) : m_owner(&owner)
    {
        if (kind == NativeWindowKind::Dialog)
            setWindowFlag(Qt::Dialog);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, ToQColor(GetWindowBackgroundColor()));
        setPalette(palette);
        setAutoFillBackground(true);
        auto* content = new QWidget(this);
        setCentralWidget(content);
        setMouseTracking(true);
    }

    void Forget() { m_owner = nullptr; }

    // The frame's addition to the window's size: its own once shown, else the last one seen
    // around another window (its own, none, while there was none).
    QSize FrameExtra() const
    {
        const QSize own = frameGeometry().size() - geometry().size();
        return isVisible() || s_knownFrameExtra.isNull() ? own : s_knownFrameExtra;
    }

protected:
    bool event(QEvent* event) override
    {
        // No control of the window kept the key: before Qt looks for its shortcut, the menus
        // that hold it take their commands' state, as they do only when they show.
        if (event->type() == QEvent::ShortcutOverride)
            UpdateCommandsOfKey(static_cast<const QKeyEvent&>(*event));
        return QMainWindow::event(event);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QMainWindow::resizeEvent(event);
        NoteFrame();
        Forward(&CWindow::OnNativeResized);
    }

    // The window manager frames a window after it is shown, moving what lies inside.
    void moveEvent(QMoveEvent* event) override
    {
        QMainWindow::moveEvent(event);
        NoteFrame();
    }

    void closeEvent(QCloseEvent* event) override
    {
        // The framework closes the window itself.
        event->ignore();
        Forward(&CWindow::OnNativeCloseRequested);
    }

    void changeEvent(QEvent* event) override
    {
        QMainWindow::changeEvent(event);
        if (event->type() == QEvent::ActivationChange)
            Forward(isActiveWindow() ? &CWindow::OnNativeActivated : &CWindow::OnNativeDeactivated);
        else if (event->type() == QEvent::WindowStateChange && isMinimized())
            Forward(&CWindow::OnNativeMiniaturized);
    }

private:
    void NoteFrame()
    {
        if (!isVisible())
            return;
        // A frame has at least a title bar or a border.
        const QSize extra = frameGeometry().size() - geometry().size();
        if (extra.height() <= 0 || m_framed)
            return;
        m_framed = true;
        s_knownFrameExtra = extra;
        Forward(&CWindow::OnNativeFrameKnown);
    }

    void UpdateCommandsOfKey(const QKeyEvent& event)
    {
        auto* window = dynamic_cast<CDocWindow*>(m_owner);
        if (!window)
            return;
        const CCallbackScope scope;
        const QKeyCombination keys(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key()));
        UpdateMenusOfShortcut(window->GetMenuBar(), QKeySequence(keys));
    }

    void Forward(void (CWindow::*hook)())
    {
        if (!m_owner)
            return;
        const CCallbackScope scope;
        (m_owner->*hook)();
    }

    CWindow* m_owner { nullptr };
    // Whether a frame was seen around the shown window.
    bool m_framed { false };
};

class CQtWindow final : public CNativeWindow {
public:
    CQtWindow(CWindow& owner, NativeWindowKind kind, bool resizable) : m_window(new CQtMainWindow(owner, kind))
    {
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        if (!resizable)
            m_window->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    }

    ~CQtWindow() override { Close(); }

    void SetFrame(const CRect& frame, bool) override
    {
        if (!m_window)
            return;
        // Qt moves the frame but sizes what lies inside it.
        const QSize extra = m_window->FrameExtra();
        m_window->move(int(frame.x0), int(frame.y0));
        m_window->resize(int(frame.x1 - frame.x0) - extra.width(), int(frame.y1 - frame.y0) - extra.height());
    }

    CRect GetFrame() const override
    {
        if (!m_window)
            return {};
        const QRect frame = m_window->frameGeometry();
        return CRect(float(frame.left()), float(frame.top()), float(frame.left() + frame.width()),
                     float(frame.top() + frame.height()));
    }

    CSize GetDecorationSize() const override
    {
        if (!m_window)
            return {};
        const QSize extra = m_window->FrameExtra();
        return { float(extra.width()), float(extra.height() + MenuBarHeight()) };
    }

    CSize GetContentSize() const override
    {
        if (!m_window)
            return {};
        return { float(m_window->width()), float(m_window->height() - MenuBarHeight()) };
    }

    void SetTitle(const std::wstring& title) override
    {
        if (m_window)
            m_window->setWindowTitle(ToQString(title) + "[*]");
    }

    void SetEdited(bool edited) override
    {
        if (m_window)
            m_window->setWindowModified(edited);
    }

    void SetMenuBar(CMenu* menuBar) override
    {
        if (!m_window)
            return;
        QMenuBar* bar = menuBar ? GetQMenuBar(*menuBar) : nullptr;
        if (bar)
            m_window->setMenuBar(bar);
    }

    void ShowActive() override
    {
        if (!m_window)
            return;
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
    }

    void BringToFront() override
    {
        if (!m_window)
            return;
        if (m_window->isMinimized())
            m_window->showNormal();
        ShowActive();
    }

    void KeepAbove() override
    {
        if (m_window)
            m_window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }

    bool IsMiniaturized() const override { return m_window && m_window->isMinimized(); }
    bool IsActive() const override { return m_window && m_window->isActiveWindow(); }

    void Hide() override
    {
        if (m_window)
            m_window->hide();
    }

    void Close() override
    {
        if (!m_window)
            return;
        m_window->Forget();
        m_window->hide();
        // An event of the window may still be running.
        m_window->deleteLater();
        m_window = nullptr;
    }

    QWidget* GetContent() const { return m_window ? m_window->centralWidget() : nullptr; }

private:
    int MenuBarHeight() const
    {
        const QWidget* bar = m_window->menuWidget();
        if (!bar)
            return 0;
        return m_window->isVisible() ? bar->height() : bar->sizeHint().height();
    }

    QPointer<CQtMainWindow> m_window;
};

}

std::unique_ptr<CNativeWindow> CreateNativeWindow(CWindow& window, NativeWindowKind kind, bool resizable)
{
    return std::make_unique<CQtWindow>(window, kind, resizable);
}

QWidget* GetContentWidget(CWindow& window)
{
    const auto* native = dynamic_cast<const CQtWindow*>(window.GetNative());
    return native ? native->GetContent() : nullptr;
}

CRect GetScreenArea()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return {};
    const QRect area = screens.front()->availableGeometry();
    return CRect(float(area.left()), float(area.top()), float(area.left() + area.width()),
                 float(area.top() + area.height()));
}

void TerminateApplication()
{
    QCoreApplication::quit();
}
