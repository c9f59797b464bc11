/*
 * Backs the check box interface with a QCheckBox. The setters push the program's title, state and
 * enabling into the widget, and do nothing once it is gone; a click travels back through the
 * action signal.
 */
#include "CheckBox.h"

#include "QtControl.h"
#include "QtString.h"
#include "QtWindow.h"

#include <QCheckBox>

namespace {
class CQtCheckBox final : public CQtNativeView<CNativeCheckBox> {
public:
    explicit CQtCheckBox(QCheckBox* box) : CQtNativeView(box), m_box(box) {}

    void SetTitle(const std::wstring& markedTitle) override
    {
        if (m_box)
            m_box->setText(ToQString(markedTitle));
    }
    // Tri-state is set before the state itself. With it on, Qt cycles a box from unchecked to
    // mixed to checked, so Off and On switch it off first.
    void SetState(CheckState state) override
    {
        if (!m_box)
            return;
        // Tri-state only while mixed, so that a click never leads into the mixed state.
        m_box->setTristate(state == CheckState::Mixed);
        switch (state) {
        case CheckState::Off:
            m_box->setCheckState(Qt::Unchecked);
            break;
        case CheckState::On:
            m_box->setCheckState(Qt::Checked);
            break;
        case CheckState::Mixed:
            m_box->setCheckState(Qt::PartiallyChecked);
            break;
        }
    }
    void SetEnabled(bool enabled) override
    {
        if (m_box)
            m_box->setEnabled(enabled);
    }

protected:
    void ConnectActionSignal(QObject* context, std::function<void()> action) override
    {
        // `clicked` is not emitted by setCheckState, so an action that calls SetState does not
        // start itself again.
        QObject::connect(m_box, &QCheckBox::clicked, context, [action] { action(); });
    }

private:
    QPointer<QCheckBox> m_box;
};
}

std::unique_ptr<CNativeCheckBox> CreateNativeCheckBox(CWindow& window, const CRect& frame)
{
    return MakeContentView<CQtCheckBox, QCheckBox>(window, frame);
}
