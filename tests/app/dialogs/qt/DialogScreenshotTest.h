#pragma once
// Dialogs shown modally as the user sees them, grabbed for the test output folder and
// cancelled, with the labels they showed.

#include "ModalTestSupport.h"
#include "StringTable.h"
#include "ToolkitTestSupport.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

class DialogScreenshotTest : public ToolkitTest {
protected:
    // Runs the dialog, grabs it once it shows, and cancels it; the labels it shows are kept.
    template <typename Dialog>
    QImage Shoot(Dialog& dialog, const QString& name)
    {
        QImage shot;
        WhenModalShows([&](QWidget* window) {
            SettlePaints(window);
            shot = window->grab().toImage();
            // As the title bar shows it, without the placeholder of the modified mark.
            m_title = window->windowTitle().remove(QStringLiteral("[*]")).toStdWString();
            for (QLabel* label : window->findChildren<QLabel*>())
                m_labels.push_back(label->text().remove('&').toStdWString());
            for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
                m_buttons.push_back({ button->text().remove('&').toStdWString(), button->isCheckable() && button->isChecked(),
                                      button->isEnabled() });
            for (QPushButton* button : window->findChildren<QPushButton*>()) {
                if (button->text().remove('&').toStdWString() == GetString(UiText::AlertCancel))
                    button->click();
            }
        });
        EXPECT_FALSE(dialog.DoModal());
        EXPECT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(ShotPath(name, shot)));
        return shot;
    }

    bool ShowsLabel(const std::wstring& text) const { return std::ranges::find(m_labels, text) != m_labels.end(); }

    struct CShownButton {
        std::wstring text;
        bool checked { false };
        bool enabled { false };
    };
    // The button (push button or check box) of that text the dialog showed; null if none.
    const CShownButton* ShownButton(const std::wstring& text) const
    {
        const auto found = std::ranges::find(m_buttons, text, &CShownButton::text);
        return found == m_buttons.end() ? nullptr : &*found;
    }

    std::wstring m_title;
    std::vector<std::wstring> m_labels;
    std::vector<CShownButton> m_buttons;
};
