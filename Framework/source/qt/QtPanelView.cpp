#include "QtPanelView.h"

#include "CallbackScope.h"
#include "Cursor.h"
#include "Panel.h"
#include "QtMenu.h"
#include "QtString.h"
#include "QtViewHost.h"
#include "QtWindow.h"

#include "QtControl.h"
#include "QtCursor.h"
#include "QtGLView.h"

#include <QEnterEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>
#include <QWheelEvent>

#include <utility>

namespace {

CPanel::CModifiers ToModifiers(Qt::KeyboardModifiers modifiers)
{
    return { modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::AltModifier),
             modifiers.testFlag(Qt::ShiftModifier) };
}

bool IsModifierKey(int key)
{
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta
        || key == Qt::Key_AltGr;
}

// The modifiers after a modifier key went down or up: the event's own state may or may not
// count the key itself.
CPanel::CModifiers ModifiersAfter(const QKeyEvent& event)
{
    Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool down = event.type() == QEvent::KeyPress;
    const auto apply = [&](Qt::KeyboardModifier flag) { modifiers.setFlag(flag, down); };
    switch (event.key()) {
    case Qt::Key_Control:
        apply(Qt::ControlModifier);
        break;
    case Qt::Key_Shift:
        apply(Qt::ShiftModifier);
        break;
    case Qt::Key_Alt:
        apply(Qt::AltModifier);
        break;
    default:
        break;
    }
    return ToModifiers(modifiers);
}

// The characters of a key as typed without Ctrl: Qt gives Ctrl+Z as a control character.
std::u32string KeyCharacters(const QKeyEvent& event)
{
    const int key = event.key();
    switch (key) {
    case Qt::Key_Up:
        return { FunctionKey::Up };
    case Qt::Key_Down:
        return { FunctionKey::Down };
    case Qt::Key_Left:
        return { FunctionKey::Left };
    case Qt::Key_Right:
        return { FunctionKey::Right };
    case Qt::Key_Delete:
        return { FunctionKey::ForwardDelete };
    case Qt::Key_Home:
        return { FunctionKey::Home };
    case Qt::Key_End:
        return { FunctionKey::End };
    case Qt::Key_PageUp:
        return { FunctionKey::PageUp };
    case Qt::Key_PageDown:
        return { FunctionKey::PageDown };
    case Qt::Key_Return:
        return { U'\r' };
    case Qt::Key_Enter:
        return { 3 };
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return { U'\t' };
    case Qt::Key_Backspace:
        return { 127 };
    case Qt::Key_Escape:
        return { 27 };
    default:
        break;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const char32_t base = event.modifiers().testFlag(Qt::ShiftModifier) ? U'A' : U'a';
        return { static_cast<char32_t>(base + (key - Qt::Key_A)) };
    }
    std::u32string characters;
    for (const char32_t c : event.text().toUcs4()) {
        if (c >= 32)
            characters += c;
    }
    return characters;
}

CPanel::CNativeKey ToNativeKey(const QKeyEvent& event)
{
    return { event.type() != QEvent::KeyRelease, event.isAutoRepeat(), KeyCharacters(event),
             ToModifiers(event.modifiers()) };
}

CPoint ToPoint(const QPointF& p) { return { float(p.x()), float(p.y()) }; }

bool IsTabKey(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab)
        && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// Shift turns the wheel across, as programs on Linux take it.
CPanel::CNativeWheel ToWheel(const QWheelEvent& event)
{
    constexpr float kNotch = QWheelEvent::DefaultDeltasPerStep;
    const QPoint angle = event.angleDelta();
    const QPoint pixels = event.pixelDelta();
    CWheelDelta delta { { float(angle.x()) / kNotch, float(angle.y()) / kNotch },
                        { float(pixels.x()), float(pixels.y()) } };
    if (event.modifiers().testFlag(Qt::ShiftModifier) && angle.x() == 0 && pixels.x() == 0) {
        std::swap(delta.notches.x, delta.notches.y);
        std::swap(delta.pixels.x, delta.pixels.y);
    }
    return { ToPoint(event.position()), ToModifiers(event.modifiers()), delta };
}

class CQtPanelWidget final : public QWidget {
public:
    CQtPanelWidget(CPanel& panel, QWidget* parent) : QWidget(parent), m_panel(&panel), m_host(this)
    {
        setMouseTracking(true);
        setAttribute(Qt::WA_Hover, false);
    }

    void Forget() { m_panel = nullptr; }

    // A surface made before the window is, shown with it, has its context made when the window
    // shows, the spare one's programs with it; the renderer that the panel's first paint makes
    // takes it and draws at once.
    void ReserveSurface()
    {
        if (m_reservedSurface || window()->testAttribute(Qt::WA_WState_Created))
            return;
        m_reservedSurface = CQtGLView::TakeSpare(this);
        if (!m_reservedSurface)
            m_reservedSurface = new CQtGLView(this, nullptr);
    }

    // A panel that a device's GL surface covers shows only the surface's frame: the panel's
    // scene is rendered into the surface and only the surface is repainted, so that Qt neither
    // repaints the panel's own pixels nor uploads them to compose the window.
    void PaintNow()
    {
        if (!m_panel || !FindDrawingSurface()) {
            repaint();
            return;
        }
        RenderOntoSurface({});
    }

    // Qt keeps the rest of the widget's pixels in the window's backing store, and a surface
    // the rest of its frame.
    void PaintPartNow(const CRect& part)
    {
        if (!m_panel) {
            PaintNow();
            return;
        }
        if (FindDrawingSurface()) {
            RenderOntoSurface(part);
            return;
        }
        CRect whole = part;
        whole.RoundOut();
        repaint(QRect(QPoint(static_cast<int>(whole.x0), static_cast<int>(whole.y0)),
                      QPoint(static_cast<int>(whole.x1) - 1, static_cast<int>(whole.y1) - 1))
                    .intersected(rect()));
    }

    bool GetPointer(CPoint& point) const
    {
        if (!m_pointerOver && m_buttons == Qt::NoButton)
            return false;
        point = ToPoint(m_pointer);
        return true;
    }

    void SetToolTip(const CRect& rect, const std::wstring& text)
    {
        m_toolTipRect = ToQRect(rect);
        m_toolTip = ToQString(text);
        if (m_toolTip.isEmpty() || rect.IsEmpty())
            QToolTip::hideText();
    }

protected:
    // The panel's scene rendered and its surface painted at once with the frame, of the part
    // or, when it is empty, of all of it: Qt composes the window once.
    void RenderOntoSurface(const CRect& part)
    {
        {
            const CQtViewHost::CSurfaceRepaintScope scope(m_host, part);
            const CCallbackScope callback;
            m_panel->NativeDraw(m_host);
        }
        // The paint may have given the panel a renderer, and a surface, anew.
        if (CQtGLView* surface = FindDrawingSurface())
            surface->PaintNow();
    }

    // The shown surface that a device draws on, or null.
    CQtGLView* FindDrawingSurface() const
    {
        for (QObject* child : children()) {
            auto* surface = dynamic_cast<CQtGLView*>(child);
            if (surface && surface->HasDevice() && surface->isVisible())
                return surface;
        }
        return nullptr;
    }

    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            OnShortcutOverride(static_cast<QKeyEvent&>(*event));
            return true;
        case QEvent::KeyPress:
            // Qt moves the keyboard on with Tab and Backtab before the widget sees the key: a
            // panel that takes Tab keeps both.
            if (ClaimsTab(static_cast<QKeyEvent&>(*event))) {
                keyPressEvent(static_cast<QKeyEvent*>(event));
                return true;
            }
            return QWidget::event(event);
        case QEvent::ToolTip:
            ShowToolTip(static_cast<QHelpEvent&>(*event));
            return true;
        default:
            return QWidget::event(event);
        }
    }

    // Qt paints the panel beneath its surface when the window's own pixels there are due (the
    // window shown, the surface hidden): a surface that redraws a part onto the frame it holds
    // needs no whole frame from the panel. An invalidation the paint leaves waits for its own.
    void paintEvent(QPaintEvent* event) override
    {
        const CQtGLView* surface = FindDrawingSurface();
        if (m_panel && !(surface && surface->HasPartDue())) {
            QPainter painter(this);
            const CQtViewHost::CPaintScope scope(m_host, painter, event->rect());
            const CCallbackScope callback;
            m_panel->NativeDraw(m_host);
        }
        // A reserved surface that no renderer took would cover the panel with nothing.
        if (m_reservedSurface && !m_reservedSurface->HasDevice()) {
            m_reservedSurface->hide();
            m_reservedSurface->deleteLater();
        }
        m_reservedSurface = nullptr;
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        Track(*event);
        const CCallbackScope scope;
        if (!m_panel)
            return;
        if (event->button() == Qt::RightButton)
            m_panel->NativeContextClick(ToMouse(*event));
        else if (event->button() == Qt::LeftButton)
            m_panel->NativeMouseDown(ToMouse(*event));
    }

    // Qt gives the second press of a double click as an event of its own; the panel times
    // clicks itself.
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        Track(*event);
        const CCallbackScope scope;
        if (m_panel)
            m_panel->NativeMouseMove(ToMouse(*event));
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        Track(*event);
        const CCallbackScope scope;
        if (m_panel && event->button() == Qt::LeftButton)
            m_panel->NativeMouseUp(ToMouse(*event));
    }

    void enterEvent(QEnterEvent* event) override
    {
        m_pointer = event->position();
        m_pointerOver = true;
        const CCallbackScope scope;
        if (m_panel)
            m_panel->NativeMouseEntered(ToPoint(event->position()));
    }

    void leaveEvent(QEvent*) override
    {
        m_pointerOver = false;
        const CCallbackScope scope;
        if (m_panel)
            m_panel->NativeMouseExited();
    }

    void wheelEvent(QWheelEvent* event) override
    {
        const CCallbackScope scope;
        event->setAccepted(m_panel && m_panel->NativeScrollWheel(ToWheel(*event)));
    }

    void keyPressEvent(QKeyEvent* event) override { OnKey(*event); }
    void keyReleaseEvent(QKeyEvent* event) override { OnKey(*event); }

    // QWidget's own focus handlers repaint the widget; a panel's picture changes with the
    // focus only when the framework invalidates it.
    void focusInEvent(QFocusEvent*) override
    {
        const CCallbackScope scope;
        if (m_panel)
            m_panel->NativeFocusIn();
    }

    void focusOutEvent(QFocusEvent*) override
    {
        const CCallbackScope scope;
        if (m_panel)
            m_panel->NativeFocusOut();
    }

private:
    void Track(const QMouseEvent& event)
    {
        m_pointer = event.position();
        m_buttons = event.buttons();
        m_pointerOver = rect().contains(event.position().toPoint());
    }

    CPanel::CNativeMouse ToMouse(const QMouseEvent& event) const
    {
        return { ToPoint(event.position()), ToModifiers(event.modifiers()) };
    }

    void OnKey(QKeyEvent& event)
    {
        const CCallbackScope scope;
        if (!m_panel) {
            event.ignore();
            return;
        }
        if (IsModifierKey(event.key())) {
            m_panel->NativeModifiersChanged(ModifiersAfter(event));
            event.accept();
            return;
        }
        event.setAccepted(m_panel->NativeKey(ToNativeKey(event), false));
    }

    bool ClaimsTab(const QKeyEvent& event)
    {
        if (!m_panel || !IsTabKey(event))
            return false;
        const CCallbackScope scope;
        return m_panel->ClaimsKey(ToNativeKey(event));
    }

    // Before the window's shortcuts: Ctrl and a letter reach the panel and go on to the
    // menus; the keys the panel takes itself are kept from them.
    void OnShortcutOverride(QKeyEvent& event)
    {
        event.ignore();
        const CCallbackScope scope;
        if (!m_panel || IsModifierKey(event.key()))
            return;
        const CPanel::CNativeKey key = ToNativeKey(event);
        if (key.modifiers.command && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
            m_panel->NativeKey(key, true);
            return;
        }
        if (m_panel->ClaimsKey(key))
            event.accept();
    }

    void ShowToolTip(const QHelpEvent& event)
    {
        if (!m_toolTip.isEmpty() && m_toolTipRect.contains(event.pos()))
            QToolTip::showText(event.globalPos(), m_toolTip, this, m_toolTipRect);
        else
            QToolTip::hideText();
    }

    CPanel* m_panel { nullptr };
    CQtViewHost m_host;
    // Until the first paint.
    QPointer<CQtGLView> m_reservedSurface;
    QPointF m_pointer;
    bool m_pointerOver { false };
    Qt::MouseButtons m_buttons { Qt::NoButton };
    QRect m_toolTipRect;
    QString m_toolTip;
};

// Without a content widget (a window that could not be made) the view shows nothing.
class CQtPanelView final : public CPanelView {
public:
    CQtPanelView(CPanel& panel, QWidget* content, const CRect& frame)
        : m_widget(content ? new CQtPanelWidget(panel, content) : nullptr)
    {
        if (!m_widget)
            return;
        SetFrame(frame);
        // Beneath the controls made before it.
        m_widget->lower();
    }

    // The widget goes once the event that may be running in it has returned; Qt may have
    // deleted it with its window already.
    ~CQtPanelView() override
    {
        if (!m_widget)
            return;
        m_widget->Forget();
        m_widget->hide();
        m_widget->deleteLater();
    }

    void SetFrame(const CRect& frame) override
    {
        if (m_widget)
            m_widget->setGeometry(ToQRect(frame));
    }

    void SetVisible(bool visible) override
    {
        if (m_widget)
            m_widget->setVisible(visible);
    }

    // A panel fires no action.
    void ConnectAction(CControl&) override {}

    void PaintNow() override
    {
        if (m_widget)
            m_widget->PaintNow();
    }

    void PaintPartNow(const CRect& part) override
    {
        if (m_widget)
            m_widget->PaintPartNow(part);
    }

    bool GetPointer(CPoint& point) const override { return m_widget && m_widget->GetPointer(point); }

    void ApplyCursor(const CCursor& cursor) override
    {
        if (m_widget)
            m_widget->setCursor(ToQCursor(cursor));
    }

    void SetToolTip(const CRect& rect, const std::wstring& text) override
    {
        if (m_widget)
            m_widget->SetToolTip(rect, text);
    }

    void PopUpMenu(CMenu& menu, CPoint point) override
    {
        QMenu* popup = GetQMenu(menu);
        if (m_widget && popup)
            popup->exec(m_widget->mapToGlobal(QPoint(int(point.x), int(point.y))));
    }

    void SetFocus() override
    {
        if (m_widget)
            m_widget->setFocus(Qt::OtherFocusReason);
    }

    void SetAcceptsFocus(bool accepts) override
    {
        if (m_widget)
            m_widget->setFocusPolicy(accepts ? Qt::StrongFocus : Qt::NoFocus);
    }

    void ExpectSurface() override
    {
        if (m_widget)
            m_widget->ReserveSurface();
    }

    QWidget* GetWidget() const { return m_widget; }

private:
    QPointer<CQtPanelWidget> m_widget;
};

}

std::unique_ptr<CPanelView> CreatePanelView(CPanel& panel, CWindow& window, const CRect& frame)
{
    return std::make_unique<CQtPanelView>(panel, GetContentWidget(window), frame);
}

QWidget* GetPanelWidget(CPanel& panel)
{
    const auto* view = dynamic_cast<const CQtPanelView*>(panel.GetView());
    return view ? view->GetWidget() : nullptr;
}
