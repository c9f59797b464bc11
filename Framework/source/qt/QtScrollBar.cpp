#include "ScrollBar.h"

#include "QtControl.h"
#include "QtWindow.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <functional>
#include <utility>

namespace {
CNativeScrollBar::Part PartOfAction(int action)
{
    using Part = CNativeScrollBar::Part;
    switch (action) {
    case QAbstractSlider::SliderPageStepSub:
        return Part::PageBack;
    case QAbstractSlider::SliderPageStepAdd:
        return Part::PageForward;
    case QAbstractSlider::SliderSingleStepSub:
        return Part::LineBack;
    case QAbstractSlider::SliderSingleStepAdd:
        return Part::LineForward;
    case QAbstractSlider::SliderMove:
        return Part::Thumb;
    default:
        return Part::None;
    }
}

// Turns of the wheel over a bar become the framework's line steps, a notch a line, the fractions
// of fine wheels adding up: the bar's own wheel would move it a few positions as a drag of the
// knob. A child of the bar's action context, it goes with it.
class CWheelLines final : public QObject {
public:
    using Step = std::function<void(CNativeScrollBar::Part)>;

    CWheelLines(QScrollBar* bar, QObject* context, Step step) : QObject(context), m_bar(bar), m_step(std::move(step))
    {
        bar->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || !m_bar)
            return false;
        event->accept();
        // A horizontal bar takes a turn across or, from a plain wheel, one along.
        const QPoint angle = static_cast<QWheelEvent*>(event)->angleDelta();
        const int turn = m_bar->orientation() == Qt::Vertical || angle.x() == 0 ? angle.y() : angle.x();
        if (m_pending * turn < 0)
            m_pending = 0;
        m_pending += turn;
        // A step's handler may delete the control, and this with its context.
        const QPointer<QObject> alive(this);
        while (alive && m_pending >= kNotch) {
            m_pending -= kNotch;
            m_step(CNativeScrollBar::Part::LineBack);
        }
        while (alive && m_pending <= -kNotch) {
            m_pending += kNotch;
            m_step(CNativeScrollBar::Part::LineForward);
        }
        return true;
    }

private:
    static constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;

    QPointer<QScrollBar> m_bar;
    Step m_step;
    // The turn that made no notch yet, in Qt's eighths of a degree.
    int m_pending { 0 };
};

// A QScrollBar over the integer range itself, so that its knob and its enabled state show what
// the portable bar says; the framework decides every move.
class CQtScrollBar final : public CQtNativeView<CNativeScrollBar> {
public:
    explicit CQtScrollBar(QScrollBar* bar) : CQtNativeView(bar), m_bar(bar) {}

    void SetState(int32_t min, int32_t max, int32_t value, int32_t page) override
    {
        m_value = value;
        if (!m_bar)
            return;
        m_bar->setRange(min, max);
        m_bar->setPageStep(page);
        m_bar->setSingleStep(1);
        m_bar->setValue(value);
        m_bar->setEnabled(max != min);
    }
    Part GetHitPart() const override { return m_hitPart; }
    int32_t GetKnobValue() const override { return m_bar ? m_bar->sliderPosition() : m_value; }

protected:
    void ConnectActionSignal(QObject* context, std::function<void()> action) override
    {
        // Qt has moved the knob for the action when it reports it, and takes the knob's place as
        // the value afterwards: the knob goes back to the value the framework gives it, except
        // where the user put it. A handler may delete the control, and with it this view and
        // the context.
        const auto report = [this, action, alive = QPointer<QObject>(context)](Part part) {
            m_hitPart = part;
            if (m_hitPart != Part::None)
                action();
            if (!alive || !m_bar)
                return;
            if (m_hitPart == Part::Thumb)
                m_value = m_bar->sliderPosition();
            else
                m_bar->setSliderPosition(m_value);
            m_hitPart = Part::None;
        };
        QObject::connect(m_bar, &QAbstractSlider::actionTriggered, context,
                         [report](int qtAction) { report(PartOfAction(qtAction)); });
        new CWheelLines(m_bar, context, report);
    }

private:
    QPointer<QScrollBar> m_bar;
    Part m_hitPart { Part::None };
    // What the framework set last.
    int32_t m_value { 0 };
};
}

std::unique_ptr<CNativeScrollBar> CreateNativeScrollBar(CWindow& window, bool vertical, const CRect& frame)
{
    return MakeContentView<CQtScrollBar, QScrollBar>(window, frame, vertical ? Qt::Vertical : Qt::Horizontal);
}

float GetScrollBarThickness()
{
    return static_cast<float>(QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}
