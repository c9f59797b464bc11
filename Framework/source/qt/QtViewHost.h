#pragma once
// A panel's widget as the target of a renderer. Qt paints a widget only inside its paint
// event, so that event renders: while it runs, the host holds the event's painter.

#include "Check.h"
#include "Geometry.h"
#include "ViewHost.h"

#include <QPainter>
#include <QWidget>

class CQtViewHost final : public CViewHost {
public:
    // Set by the widget's paint event around its rendering.
    class CPaintScope {
    public:
        CPaintScope(CQtViewHost& host, QPainter& painter, const QRect& part = {}) : m_host(host)
        {
            m_host.m_painter = &painter;
            m_host.m_paintPart = part;
        }
        ~CPaintScope()
        {
            m_host.m_painter = nullptr;
            m_host.m_paintPart = {};
        }
        CPaintScope(const CPaintScope&) = delete;
        CPaintScope& operator=(const CPaintScope&) = delete;

    private:
        CQtViewHost& m_host;
    };

    // Set by the widget around a render whose frame it has its GL surface paint at once
    // afterwards: of that part of the widget only, or of all of it when the part is empty.
    class CSurfaceRepaintScope {
    public:
        CSurfaceRepaintScope(CQtViewHost& host, const CRect& part) : m_host(host)
        {
            m_host.m_repaintingSurface = true;
            m_host.m_surfacePart = part;
        }
        ~CSurfaceRepaintScope()
        {
            m_host.m_repaintingSurface = false;
            m_host.m_surfacePart = {};
        }
        CSurfaceRepaintScope(const CSurfaceRepaintScope&) = delete;
        CSurfaceRepaintScope& operator=(const CSurfaceRepaintScope&) = delete;

    private:
        CQtViewHost& m_host;
    };

    explicit CQtViewHost(QWidget* widget) : m_widget(widget) {}

    QWidget* GetWidget() const { return m_widget; }
    // The painter of the paint event in progress; null outside one.
    QPainter* GetPainter() const { return m_painter; }
    // The part of the widget the paint event in progress repaints; empty for all of it.
    const QRect& GetPaintPart() const { return m_paintPart; }
    // Whether the widget paints its surface right after the render in progress, and the part
    // (widget coordinates) it repaints; empty for all.
    bool RepaintsSurface() const { return m_repaintingSurface; }
    const CRect& GetSurfacePart() const { return m_surfacePart; }

private:
    QWidget* m_widget { nullptr };
    QPainter* m_painter { nullptr };
    QRect m_paintPart;
    bool m_repaintingSurface { false };
    CRect m_surfacePart;
};

// The Qt host behind a host given to a renderer; null for null, and after a failed check for a
// host of another kind.
inline CQtViewHost* ToQtViewHost(CViewHost* host)
{
    auto* qtHost = dynamic_cast<CQtViewHost*>(host);
    ZCHECK(qtHost || !host);
    return qtHost;
}
