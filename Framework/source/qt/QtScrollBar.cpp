#include "ScrollBar.h"

#include "QtControl.h"
#include "QtWindow.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>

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
        QObject::connect(m_bar, &QAbstractSlider::actionTriggered, context,
                         [this, action, alive = QPointer<QObject>(context)](int qtAction) {
            m_hitPart = PartOfAction(qtAction);
            if (m_hitPart != Part::None)
                action();
            if (!alive || !m_bar)
                return;
            if (m_hitPart == Part::Thumb)
                m_value = m_bar->sliderPosition();
            else
                m_bar->setSliderPosition(m_value);
            m_hitPart = Part::None;
        });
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
    QWidget* content = GetContentWidget(window);
    if (!content)
        return nullptr;
    auto* bar = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, content);
    bar->setGeometry(ToQRect(frame));
    return std::make_unique<CQtScrollBar>(bar);
}

float GetScrollBarThickness()
{
    return static_cast<float>(QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}
