/*
 * Shows a modal box with the caller's text, icon and buttons, and translates the button clicked
 * back into the caller's tag.
 */
#include "MessageBox.h"

#include "QtString.h"

#include <QMessageBox>
#include <QPushButton>

CMessageBox::Button RunPlatformAlert(const std::wstring& text, CMessageBox::Style style,
                                     const std::vector<CMessageBox::CButtonSpec>& buttons)
{
    QMessageBox box;
    switch (style) {
    case CMessageBox::Informational:
        box.setIcon(QMessageBox::Information);
        break;
    case CMessageBox::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case CMessageBox::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    box.setText(ToQString(text));

    // Qt reports the click as a button pointer, so each pointer is kept with its tag; the box owns
    // the buttons and outlives this list's use.
    std::vector<std::pair<QAbstractButton*, CMessageBox::Button>> tags;
    for (const CMessageBox::CButtonSpec& spec : buttons) {
        QPushButton* button = box.addButton(ToQString(spec.label), QMessageBox::ActionRole);
        if (spec.isDefault)
            box.setDefaultButton(button);
        if (spec.isEscape)
            box.setEscapeButton(button);
        tags.emplace_back(button, spec.tag);
    }
    box.exec();

    // With no buttons given, Qt adds an OK button of its own, which matches no tag and so ends as
    // Cancel too.
    for (const auto& [button, tag] : tags) {
        if (box.clickedButton() == button)
            return tag;
    }
    // Closed without a button (Escape with no escape button): the cancel answer.
    return CMessageBox::Cancel;
}
