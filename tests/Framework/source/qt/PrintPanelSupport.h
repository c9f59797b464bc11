#pragma once
// Answering Qt's print dialog as the user would: the paper turned in the printer's
// properties, then Print.

#include "ModalTestSupport.h"

#include <QDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

// For WhenModalShows: `panel` must be the print dialog.
inline void PrintLandscape(QWidget* panel)
{
    auto* printDialog = qobject_cast<QPrintDialog*>(panel);
    ASSERT_TRUE(printDialog);
    auto* properties = printDialog->findChild<QPushButton*>(QStringLiteral("properties"));
    ASSERT_TRUE(properties);
    bool turned = false;
    WhenModalShows([&turned](QWidget* propertiesDialog) {
        auto* landscape = propertiesDialog->findChild<QRadioButton*>(QStringLiteral("landscape"));
        ASSERT_TRUE(landscape);
        landscape->click();
        turned = true;
        static_cast<QDialog*>(propertiesDialog)->accept();
    });
    properties->click();
    ASSERT_TRUE(turned);
    printDialog->accept();
}
