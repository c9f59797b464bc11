#pragma once
// The frames a GL surface brings to the screen, whether the view's own (a native window) or a
// floor's bare QOpenGLWidget.

#include "QtGLView.h"

#include <QObject>
#include <QOpenGLWidget>
#include <QWidget>

#include <utility>

// Whether the widget is a GL surface of either kind.
inline bool IsGLSurface(const QObject* widget)
{
    return qobject_cast<const CQtGLView*>(widget) || qobject_cast<const QOpenGLWidget*>(widget);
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
    return {};
}
