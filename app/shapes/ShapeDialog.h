#pragma once
// What the model asks of a kind's property dialog: run it, feed it the selected shapes and
// read their new values back, and whether it stays the creation template. The dialogs layer
// implements it (CShapePropertiesDlg), so the course and the shapes run a kind's dialog
// without seeing its class.

#include "Dialog.h"
#include "colours/PartColours.h"

#include <cstdint>

class CShapeType;

class CShapeDialog : public CDialog {
public:
    using CDialog::CDialog;

    // Runs the dialog modally; answers whether it was accepted.
    virtual bool DoModal() = 0;
    // Whether the dialog, accepted as the creation template with nothing selected, stays the
    // template for shapes placed by clicking (else the course creates the shape at once).
    virtual bool PlacesByClick() const { return true; }
    // Called by the course once every selected shape has read the dialog, before the undo step
    // is recorded: what the dialog still changes in the course belongs to the same step.
    virtual void AfterShapesApplied() {}
    // One more shape fed: its kind, variant and colours.
    virtual void AddShape(const CShapeType* type, int32_t variant, const CPartColours& colours) = 0;
    // The colours the dialog applies to every shape: each part it holds replaces the shape's
    // colour of that part.
    virtual const CPartColours& GetColorSet() const = 0;
};
