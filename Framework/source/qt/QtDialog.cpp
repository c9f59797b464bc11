#include "Dialog.h"

#include "CallbackScope.h"
#include "QtWindow.h"

#include <QEventLoop>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace {

// The dialog's window made application-modal, a nested QEventLoop for its run, and Escape as
// a window shortcut: a focused panel that claims the key still gets it first.
class CQtDialog final : public CNativeDialog {
public:
    explicit CQtDialog(QWidget* window) : m_window(window) {}

    ~CQtDialog() override
    {
        StopModalLoop();
        delete m_escape;
    }

    void SetModal(bool modal) override
    {
        if (m_window)
            m_window->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    }

    void RunModalLoop() override
    {
        if (m_loop)
            return;
        QEventLoop loop;
        m_loop = &loop;
        loop.exec();
        m_loop = nullptr;
    }

    void StopModalLoop() override
    {
        if (m_loop)
            m_loop->quit();
    }

    void SetEscapeAction(std::function<void()> action) override
    {
        if (!m_window)
            return;
        delete m_escape;
        m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), m_window, nullptr, nullptr, Qt::WindowShortcut);
        QObject::connect(m_escape, &QShortcut::activated, m_escape, [action = std::move(action)] {
            const CCallbackScope scope;
            action();
        });
    }

private:
    QPointer<QWidget> m_window;
    QPointer<QEventLoop> m_loop;
    // A child of the window: whichever of the two goes first takes it along.
    QPointer<QShortcut> m_escape;
};

}

std::unique_ptr<CNativeDialog> CreateNativeDialog(CWindow& window)
{
    QWidget* content = GetContentWidget(window);
    if (!content)
        return nullptr;
    return std::make_unique<CQtDialog>(content->window());
}
