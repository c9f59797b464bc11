#include "Button.h"

#include "QtControl.h"
#include "QtString.h"
#include "QtWindow.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace {
class CQtButton final : public CQtNativeView<CNativeButton> {
public:
    explicit CQtButton(QPushButton* button) : CQtNativeView(button), m_button(button) {}

    void SetTitle(const std::wstring& markedTitle) override
    {
        if (m_button)
            m_button->setText(ToQString(markedTitle));
    }
    void SetDefault(bool isDefault) override
    {
        if (!m_button)
            return;
        m_button->setDefault(isDefault);
        m_button->setAutoDefault(false);
        // Only a dialog's own loop gives Return to its default button; these windows are not
        // QDialogs, so the button takes Return and Enter in its window itself. A line edit
        // does not claim Return, so Return in a field presses the default button too.
        if (isDefault && m_shortcuts.empty()) {
            for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter }) {
                auto* shortcut = new QShortcut(QKeySequence(key), m_button);
                QObject::connect(shortcut, &QShortcut::activated, m_button, [button = m_button] {
                    if (button && button->isEnabled() && button->isVisible())
                        button->click();
                });
                m_shortcuts.emplace_back(shortcut);
            }
        }
        for (const QPointer<QShortcut>& shortcut : m_shortcuts) {
            if (shortcut)
                shortcut->setEnabled(isDefault);
        }
    }
    void SetEnabled(bool enabled) override
    {
        if (m_button)
            m_button->setEnabled(enabled);
    }

protected:
    void ConnectActionSignal(QObject* context, std::function<void()> action) override
    {
        // `clicked` comes from the user (or a shortcut), never from the program's setters.
        QObject::connect(m_button, &QPushButton::clicked, context, [action] { action(); });
    }

private:
    QPointer<QPushButton> m_button;
    // Children of the button, going with it.
    std::vector<QPointer<QShortcut>> m_shortcuts;
};
}

std::unique_ptr<CNativeButton> CreateNativeButton(CWindow& window, const CRect& frame)
{
    return MakeContentView<CQtButton, QPushButton>(window, frame);
}
