/*
 * Wraps a QLineEdit as the framework's single-line text field. Text passes through the QString
 * conversions in both directions, and the user's edits run the action callback, while text set by
 * the program does not.
 */
#include "TextField.h"

#include "QtControl.h"
#include "QtString.h"
#include "QtWindow.h"

#include <QLineEdit>

namespace {
class CQtTextField final : public CQtNativeView<CNativeTextField> {
public:
    explicit CQtTextField(QLineEdit* edit) : CQtNativeView(edit), m_edit(edit) {}

    void SetText(const std::wstring& text) override
    {
        if (m_edit)
            m_edit->setText(ToQString(text));
    }
    std::wstring GetText() const override { return m_edit ? FromQString(m_edit->text()) : std::wstring(); }
    void SetEnabled(bool enabled) override
    {
        if (m_edit)
            m_edit->setEnabled(enabled);
    }

protected:
    void ConnectActionSignal(QObject* context, std::function<void()> action) override
    {
        // `textEdited` is the user's edit; setText does not send it.
        QObject::connect(m_edit, &QLineEdit::textEdited, context, [action] { action(); });
    }

private:
    // Qt may delete the edit before this view; the pointer is then null, GetText returns an empty
    // string and the setters do nothing.
    QPointer<QLineEdit> m_edit;
};
}

std::unique_ptr<CNativeTextField> CreateNativeTextField(CWindow& window, const CRect& frame)
{
    return MakeContentView<CQtTextField, QLineEdit>(window, frame);
}
