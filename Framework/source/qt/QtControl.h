#pragma once
// The Qt side of a control: its widget, a child of the window's content widget placed with
// setGeometry in the window's content coordinates. The widget belongs to the window and goes
// with it; the view holds it weakly and does nothing once it has gone.

#include "Control.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class CQtNativeView : public CNativeView {
public:
    // Takes a widget made as a child of the window's content widget.
    explicit CQtNativeView(QWidget* widget);
    // Ends the action connection; the widget stays with its window.
    ~CQtNativeView() override;

    void SetFrame(const CRect& frame) override;
    void SetVisible(bool visible) override;
    // Connects the widget's action signal (ActionSignal of the derived view) to the control.
    void ConnectAction(CControl& control) override;

    // Null once the window has deleted the widget.
    QWidget* GetWidget() const { return m_widget; }

protected:
    // Connects the signal of the widget that means "the user acted" to `action`, in a context
    // that ends with this view; the base connects nothing.
    virtual void ConnectActionSignal(QObject* context, std::function<void()> action);

private:
    QPointer<QWidget> m_widget;
    // The receiver of the action connection; deleting it disconnects.
    std::unique_ptr<QObject> m_actionContext;
};

// The geometry Qt takes for a frame in content coordinates: left and top truncated, the width
// and height the frame's rounded.
QRect ToQRect(const CRect& frame);
