#pragma once
// The Qt side of a control: its widget, a child of the window's content widget placed with
// setGeometry in the window's content coordinates. The widget belongs to the window and goes
// with it; the view holds it weakly and does nothing once it has gone.

#include "Control.h"
#include "QtWindow.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

// The geometry Qt takes for a frame in content coordinates, whole pixels truncated.
inline QRect ToQRect(const CRect& frame)
{
    const int left = static_cast<int>(frame.x0);
    const int top = static_cast<int>(frame.y0);
    return { left, top, static_cast<int>(frame.x1) - left, static_cast<int>(frame.y1) - top };
}

// The native view of a control over a widget; `Base` is CNativeView or the view interface of
// one kind of control.
template <typename Base = CNativeView>
class CQtNativeView : public Base {
public:
    // Takes a widget made as a child of the window's content widget, and shows it: a child made
    // after its window is shown stays hidden until asked.
    explicit CQtNativeView(QWidget* widget) : m_widget(widget) { m_widget->show(); }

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
    void ConnectAction(CControl& control) override
    {
        m_actionContext = std::make_unique<QObject>();
        if (m_widget)
            ConnectActionSignal(m_actionContext.get(), [this, &control] { control.OnAction(*this); });
    }

    // Null once the window has deleted the widget.
    QWidget* GetWidget() const { return m_widget; }

protected:
    // Connects the widget's signal that means "the user acted" to `action`, with `context` as
    // the receiver, whose end disconnects it; the base connects nothing.
    virtual void ConnectActionSignal(QObject* context, std::function<void()> action)
    {
        (void)context;
        (void)action;
    }

private:
    QPointer<QWidget> m_widget;
    // Deleting the receiver ends the connection, so that a control that has gone hears nothing.
    std::unique_ptr<QObject> m_actionContext;
};

// The native view `View` over a new `Widget`, made from `args` with the window's content widget
// as its parent and placed at the frame; null when the window has no content widget.
template <typename View, typename Widget, typename... Args>
std::unique_ptr<View> MakeContentView(CWindow& window, const CRect& frame, Args&&... args)
{
    QWidget* content = GetContentWidget(window);
    if (!content)
        return nullptr;
    auto* widget = new Widget(std::forward<Args>(args)..., content);
    widget->setGeometry(ToQRect(frame));
    return std::make_unique<View>(widget);
}
