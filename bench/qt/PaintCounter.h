#pragma once
// A count of the paint events a widget gets, and of the pixels they repaint, for the benchmarks
// that time to painted pixels.

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QWidget>

#include <cstdint>

class CPaintCounter final : public QObject {
public:
    explicit CPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int m_paints { 0 };
    // Of the widget's own pixels: what Qt paints anew in the window's backing store.
    uint64_t m_pixels { 0 };

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        ++m_paints;
        for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
            m_pixels += static_cast<uint64_t>(rect.width()) * static_cast<uint64_t>(rect.height());
        return false;
    }
};
