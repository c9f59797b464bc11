#pragma once
// The frames a GL surface brings to the screen, whether the view's own or a floor's bare
// QOpenGLWindow or QOpenGLWidget.

#include "QtGLView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPlatformSurfaceEvent>
#include <QOpenGLWidget>
#include <QOpenGLWindow>
#include <QWidget>

#include <utility>

// Whether the object is a GL surface of any of these kinds.
inline bool IsGLSurface(const QObject* widget)
{
    return qobject_cast<const CQtGLView*>(widget) || qobject_cast<const QOpenGLWidget*>(widget)
        || qobject_cast<const QOpenGLWindow*>(widget);
}

// The GL surface that an event to an object makes ready, for watchers of every object's events:
// a widget's when it is polished, a window's when its platform surface is made; null for others.
inline QObject* SurfaceMadeBy(QObject* watched, const QEvent* event)
{
    if (event->type() == QEvent::Polish && IsGLSurface(watched))
        return watched;
    if (event->type() == QEvent::PlatformSurface && qobject_cast<QOpenGLWindow*>(watched)
        && static_cast<const QPlatformSurfaceEvent*>(event)->surfaceEventType()
            == QPlatformSurfaceEvent::SurfaceCreated)
        return watched;
    return nullptr;
}

// Has a bare window surface paint a whole frame at the next turn of the event loop, as the
// view's surface does when asked for one: its own update waits for the platform's update timer.
inline void RequestFrameSoon(QOpenGLWindow& surface)
{
    surface.update();
    QCoreApplication::postEvent(&surface, new QEvent(QEvent::UpdateRequest));
}

// Calls `call` (in `context`) at each frame the surface swaps; an empty connection for a widget
// that is no GL surface.
template <typename Call>
QMetaObject::Connection OnFrameSwapped(QObject* surface, const QObject* context, Call&& call)
{
    if (auto* view = qobject_cast<CQtGLView*>(surface))
        return QObject::connect(view, &CQtGLView::frameSwapped, context, std::forward<Call>(call));
    if (auto* widget = qobject_cast<QOpenGLWidget*>(surface))
        return QObject::connect(widget, &QOpenGLWidget::frameSwapped, context, std::forward<Call>(call));
    if (auto* window = qobject_cast<QOpenGLWindow*>(surface))
        return QObject::connect(window, &QOpenGLWindow::frameSwapped, context, std::forward<Call>(call));
    return {};
}
