#pragma once
// Editing the selected shapes through their kind's real property dialog, as the course does
// it: the kind makes the dialog, every selected shape feeds it, it runs modally and is
// answered through its buttons after the test's look, and the course applies it when it was
// accepted. The look acts as the user would: it may set fields and fire their events.

#include "DialogAnswer.h"
#include "course/Course.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "shapes/Shape.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

template <typename Dialog>
bool EditSelectedShapes(CCourse& course, bool accept, const std::function<void(Dialog&)>& look = {})
{
    const CShape* first = nullptr;
    for (const CShape* shape : course.GetShapes()) {
        if (shape->IsSelected() && !first)
            first = shape;
    }
    EXPECT_NE(first, nullptr);
    if (!first)
        return false;
    std::unique_ptr<CShapeDialog> made = first->GetType()->CreatePropertiesDialog(&course, CShapeType::kUnsetNameId);
    auto* dialog = dynamic_cast<Dialog*>(made.get());
    EXPECT_NE(dialog, nullptr);
    if (!dialog)
        return false;
    for (const CShape* shape : course.GetShapes()) {
        if (shape->IsSelected())
            shape->AddToPropertiesDialog(made.get());
    }
    bool accepted = false;
    {
        // Only for the run: applying may show a hint of its own.
        const CDialogAnswer answer([dialog] { return dialog; }, accept, [&look](CDialog& shown) {
            if (look)
                look(static_cast<Dialog&>(shown));
            return true;
        });
        accepted = made->DoModal();
    }
    if (accepted)
        course.ApplyPropertiesDialog(std::move(made));
    return accepted;
}

// Shows the course's creation template and answers it; whether it was accepted.
template <typename Dialog>
bool ShowCreationTemplate(CCourse& course, bool accept, const std::function<void(Dialog&)>& look = {})
{
    EXPECT_NE(dynamic_cast<Dialog*>(course.GetCreationDialog()), nullptr);
    // Cancel deletes the template: it is looked up afresh.
    const CDialogAnswer answer([&course] { return course.GetCreationDialog(); }, accept, [&look](CDialog& shown) {
        if (look)
            look(static_cast<Dialog&>(shown));
        return true;
    });
    return course.ShowCreationDialog();
}
