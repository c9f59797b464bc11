#include "PopupList.h"

#include "QtControl.h"
#include "QtString.h"
#include "QtWindow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>

namespace {
// A combo box that says when its list opens and closes.
class CQtComboBox final : public QComboBox {
public:
    using QComboBox::QComboBox;

    // Called with MenuOpened before the list shows and with MenuClosed after it has gone.
    std::function<void(CNativePopupList::Action)> m_onMenu;

    void showPopup() override
    {
        QPointer<QComboBox> alive(this);
        if (m_onMenu)
            m_onMenu(CNativePopupList::Action::MenuOpened);
        if (!alive)
            return;
        // The list is made with its first showing; asked for earlier it would stand in the
        // window as a hidden child.
        if (!m_watchingList) {
            view()->installEventFilter(this);
            m_watchingList = true;
        }
        QComboBox::showPopup();
        m_open = true;
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (!m_open)
            return;
        m_open = false;
        if (m_onMenu)
            m_onMenu(CNativePopupList::Action::MenuClosed);
    }

protected:
    // The open list keeps Return and Enter: they choose its entry, and the window's default
    // button, which takes them as a shortcut, is not pressed as well.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == view() && event->type() == QEvent::ShortcutOverride) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                event->accept();
        }
        return QComboBox::eventFilter(watched, event);
    }

private:
    bool m_open { false };
    bool m_watchingList { false };
};

class CQtPopupList final : public CQtNativeView<CNativePopupList> {
public:
    explicit CQtPopupList(CQtComboBox* combo) : CQtNativeView(combo), m_combo(combo) {}
    ~CQtPopupList() override
    {
        // The widget may outlive this view; it must not call into it.
        if (m_combo)
            m_combo->m_onMenu = nullptr;
    }

    void SetEntries(const std::vector<CPopupEntry>& entries) override
    {
        if (!m_combo)
            return;
        m_combo->clear();
        for (const CPopupEntry& entry : entries)
            m_combo->addItem(ToQString(entry.title), QVariant(entry.tag));
    }
    void SelectTag(int32_t tag) override
    {
        if (!m_combo)
            return;
        const int index = m_combo->findData(QVariant(tag));
        if (index >= 0)
            m_combo->setCurrentIndex(index);
    }
    int32_t GetSelectedTag() const override
    {
        if (!m_combo || m_combo->currentIndex() < 0)
            return -1;
        return m_combo->currentData().toInt();
    }
    void SetEnabled(bool enabled) override
    {
        if (m_combo)
            m_combo->setEnabled(enabled);
    }
    Action GetAction() const override { return m_action; }

protected:
    void ConnectActionSignal(QObject* context, std::function<void()> action) override
    {
        // `activated` is the user's choice; setCurrentIndex does not send it.
        QObject::connect(m_combo, &QComboBox::activated, context, [this, action](int) {
            m_action = Action::Chosen;
            action();
        });
        m_combo->m_onMenu = [this, action](Action menuAction) {
            m_action = menuAction;
            action();
        };
    }

private:
    QPointer<CQtComboBox> m_combo;
    Action m_action { Action::Chosen };
};
}

std::unique_ptr<CNativePopupList> CreateNativePopupList(CWindow& window, const CRect& frame)
{
    return MakeContentView<CQtPopupList, CQtComboBox>(window, frame);
}
