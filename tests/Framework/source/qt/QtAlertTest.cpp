// The platform alert answers with the tag of the button pressed; Escape is the cancel tag.

#include "MessageBox.h"
#include "StringTable.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Acts on the alert once it is on screen.
void WhenAlertShows(std::function<void(QMessageBox*)> act)
{
    // The alert blocks in its own event loop until a button is pressed, so the action is scheduled
    // beforehand and runs from inside that loop. The timer looks every 10 ms until the active
    // modal widget is a message box.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Stopping comes first so that no later tick can act a second time. The timer is still
            // emitting its signal here, so it is deleted later, not at once.
            poll->stop();
            poll->deleteLater();
            act(box);
        }
    });
    poll->start(10);
}

CMessageBox::Button ShowKind4()
{
    return RunPlatformAlert(L"Save the course?", CMessageBox::GetStyle(4), CMessageBox::GetButtons(4));
}

}

TEST(QtAlert, EscapeGivesCancel)
{
    WhenAlertShows([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(ShowKind4(), CMessageBox::Cancel);
}

TEST(QtAlert, ReturnGivesTheDefaultChoice)
{
    WhenAlertShows([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    EXPECT_EQ(ShowKind4(), CMessageBox::FirstChoice);
}

TEST(QtAlert, SecondButtonGivesTheSecondChoice)
{
    // The button is found by its caption from the string table, so the order in which the box
    // lists its buttons does not matter.
    WhenAlertShows([](QMessageBox* box) {
        for (QAbstractButton* button : box->buttons())
            if (button->text().toStdWString() == GetString(UiText::AlertDontSave))
                button->click();
    });
    EXPECT_EQ(ShowKind4(), CMessageBox::SecondChoice);
}
