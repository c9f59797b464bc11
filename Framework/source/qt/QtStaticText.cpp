/*
 * Shows fixed text in a window through a QLabel, which is a child of the window's content widget
 * and is reached through a pointer that turns null when Qt deletes it.
 */
#include "StaticText.h"

#include "QtControl.h"
#include "QtString.h"
#include "QtWindow.h"

#include <QLabel>

namespace {
class CQtStaticText final : public CQtNativeView<CNativeStaticText> {
public:
    explicit CQtStaticText(QLabel* label) : CQtNativeView(label), m_label(label) {}

    void SetText(const std::wstring& text) override
    {
        if (m_label)
            m_label->setText(ToQString(text));
    }

private:
    QPointer<QLabel> m_label;
};
}

std::unique_ptr<CNativeStaticText> CreateNativeStaticText(CWindow& window, const CRect& frame)
{
    QWidget* content = GetContentWidget(window);
    // Without a content widget there is no parent to place the label in, so the caller gets null.
    if (!content)
        return nullptr;
    auto* label = new QLabel(content);
    // The text as it stands: no markup, no mnemonic.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setGeometry(ToQRect(frame));
    return std::make_unique<CQtStaticText>(label);
}
