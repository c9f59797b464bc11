/*
 * Puts a QRadioButton into a window's content as the framework's radio button: the setters pass
 * title and state down, and a click comes back through the connected action. The widget is held by
 * a QPointer, so the setters do nothing once Qt has deleted it.
 */
#include "RadioButton.h"

#include "QtControl.h"
#include "QtString.h"
#include "QtWindow.h"

#include <QRadioButton>

namespace {
class CQtRadioButton final : public CQtNativeView<CNativeRadioButton> {
public:
    explicit CQtRadioButton(QRadioButton* button) : CQtNativeView(button), m_button(button)
    {
        // The group is a grid of the framework, not a parent widget: the framework deselects.
        m_button->setAutoExclusive(false);
    }

    void SetTitle(const std::wstring& markedTitle) override
    {
        if (m_button)
            m_button->setText(ToQString(markedTitle));
    }
    void SetSelected(bool selected) override
    {
        if (m_button)
            m_button->setChecked(selected);
    }
    void SetEnabled(bool enabled) override
    {
        if (m_button)
            m_button->setEnabled(enabled);
    }

protected:
    void ConnectActionSignal(QObject* context, std::function<void()> action) override
    {
        // `clicked` is not sent by setChecked, so SetSelected does not run the action.
        QObject::connect(m_button, &QRadioButton::clicked, context, [action] { action(); });
    }

private:
    QPointer<QRadioButton> m_button;
};
}

std::unique_ptr<CNativeRadioButton> CreateNativeRadioButton(CWindow& window, const CRect& frame)
{
    return MakeContentView<CQtRadioButton, QRadioButton>(window, frame);
}
