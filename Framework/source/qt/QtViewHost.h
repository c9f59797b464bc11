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
        CPaintScope(CQtViewHost& host, QPainter& painter) : m_host(host) { m_host.m_painter = &painter; }
        ~CPaintScope() { m_host.m_painter = nullptr; }
        CPaintScope(const CPaintScope&) = delete;
        CPaintScope& operator=(const CPaintScope&) = delete;

    private:
        CQtViewHost& m_host;
    };

    // Set by the widget around a render that repaints only a part of it.
    class CPartScope {
    public:
        CPartScope(CQtViewHost& host, const CRect& part) : m_host(host) { m_host.m_part = part; }
        ~CPartScope() { m_host.m_part = {}; }
        CPartScope(const CPartScope&) = delete;
        CPartScope& operator=(const CPartScope&) = delete;

    private:
        CQtViewHost& m_host;
    };

    explicit CQtViewHost(QWidget* widget) : m_widget(widget) {}

    QWidget* GetWidget() const { return m_widget; }
    // The painter of the paint event in progress; null outside one.
    QPainter* GetPainter() const { return m_painter; }
    // The part (widget coordinates) that the render in progress repaints; empty for all.
    const CRect& GetPart() const { return m_part; }

private:
    QWidget* m_widget { nullptr };
    QPainter* m_painter { nullptr };
    CRect m_part;
};

// The Qt host behind a host given to a renderer; null for null, and after a failed check for a
// host of another kind.
inline CQtViewHost* ToQtViewHost(CViewHost* host)
{
    auto* qtHost = dynamic_cast<CQtViewHost*>(host);
    ZCHECK(qtHost || !host);
    return qtHost;
}
