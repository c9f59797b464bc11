/*
 * Builds a number field from a line edit and two arrow buttons and presents it as one native
 * control. Four events, a step up, a step down, a user's edit and focus gained, run through the
 * same callback, which carries no argument: the kind of event is stored first and read back
 * through GetAction. Text set by SetText raises no edit report, since QLineEdit sends textEdited
 * for the user's changes alone.
 */
#include "SpinEdit.h"

#include "QtControl.h"
#include "QtString.h"
#include "QtWindow.h"

#include <QEvent>
#include <QLineEdit>
#include <QResizeEvent>
#include <QToolButton>

namespace {
// The field with its stepper at the right: two arrow buttons, one above the other, that
// repeat while held. The arrows never take the keyboard from the field.
class CQtSpinWidget final : public QWidget {
public:
    explicit CQtSpinWidget(QWidget* parent)
        : QWidget(parent), m_edit(new QLineEdit(this)), m_up(new QToolButton(this)), m_down(new QToolButton(this))
    {
        for (QToolButton* arrow : { m_up, m_down }) {
            // A held arrow sends clicked again at each repeat, so one long press reports a run of
            // steps.
            arrow->setAutoRepeat(true);
            arrow->setFocusPolicy(Qt::NoFocus);
        }
        m_up->setArrowType(Qt::UpArrow);
        m_down->setArrowType(Qt::DownArrow);
        // Focus given to the outer widget lands in the line edit.
        setFocusProxy(m_edit);
    }

    QLineEdit* const m_edit;
    QToolButton* const m_up;
    QToolButton* const m_down;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        const int width = event->size().width();
        const int height = event->size().height();
        // In a widget narrower than the stepper the field shrinks to nothing and the arrows share
        // the whole width.
        const int fieldWidth = std::max(width - kStepperWidth, 0);
        // An odd height gives its spare pixel to the down arrow: 25 splits into 12 and 13, leaving
        // no gap.
        const int upHeight = height / 2;
        m_edit->setGeometry(0, 0, fieldWidth, height);
        m_up->setGeometry(fieldWidth, 0, width - fieldWidth, upHeight);
        m_down->setGeometry(fieldWidth, upHeight, width - fieldWidth, height - upHeight);
    }
};

// Reports the field's focus-in.
class CFocusWatch final : public QObject {
public:
    CFocusWatch(QObject* parent, std::function<void()> onFocus) : QObject(parent), m_onFocus(std::move(onFocus)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_onFocus();
        // False lets the event go on to the field, which still has to process its focus-in.
        return false;
    }

private:
    std::function<void()> m_onFocus;
};

class CQtSpinEdit final : public CQtNativeView<CNativeSpinEdit> {
public:
    explicit CQtSpinEdit(CQtSpinWidget* widget) : CQtNativeView(widget), m_widget(widget) {}

    void SetText(const std::wstring& text) override
    {
        if (m_widget)
            m_widget->m_edit->setText(ToQString(text));
    }
    std::wstring GetText() const override { return m_widget ? FromQString(m_widget->m_edit->text()) : std::wstring(); }
    void SetEnabled(bool enabled) override
    {
        if (m_widget)
            m_widget->setEnabled(enabled);
    }
    bool Focus() override
    {
        if (!m_widget || !m_widget->window())
            return false;
        m_widget->m_edit->setFocus(Qt::OtherFocusReason);
        m_widget->m_edit->selectAll();
        return true;
    }
    Action GetAction() const override { return m_action; }

protected:
    void ConnectActionSignal(QObject* context, std::function<void()> action) override
    {
        const auto report = [this, action](Action what) {
            // Must precede the callback, or GetAction would answer with the previous event while
            // it runs.
            m_action = what;
            action();
        };
        QObject::connect(m_widget->m_up, &QToolButton::clicked, context, [report] { report(Action::StepUp); });
        QObject::connect(m_widget->m_down, &QToolButton::clicked, context, [report] { report(Action::StepDown); });
        QObject::connect(m_widget->m_edit, &QLineEdit::textEdited, context, [report] { report(Action::TextEdited); });
        // The watch is a child of the context: it goes when the view does.
        m_widget->m_edit->installEventFilter(new CFocusWatch(context, [report] { report(Action::FocusGained); }));
    }

private:
    // Turns null when Qt deletes the widget, for instance along with its parent; the methods that
    // test it then do nothing or return an empty result.
    QPointer<CQtSpinWidget> m_widget;
    Action m_action { Action::TextEdited };
};
}

std::unique_ptr<CNativeSpinEdit> CreateNativeSpinEdit(CWindow& window, const CRect& frame)
{
    return MakeContentView<CQtSpinEdit, CQtSpinWidget>(window, frame);
}
