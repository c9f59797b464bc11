#pragma once
// A count of the paint events a widget gets, for the benchmarks that time to painted pixels.

#include <QEvent>
#include <QObject>
#include <QWidget>

class CPaintCounter final : public QObject {
public:
    explicit CPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int m_paints { 0 };

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_paints;
        return false;
    }
};
