#pragma once
// Running a self-deleting course dialog modally, as its command does, answered through its
// buttons after the test's look at it.

#include "DialogAnswer.h"

#include <functional>
#include <type_traits>

// Whether the dialog was accepted; the look may set fields and fire their events.
template <typename Dialog>
bool RunCourseDialog(Dialog* dialog, bool accept, const std::function<void(std::type_identity_t<Dialog>&)>& look = {})
{
    CDialog* running = dialog;
    const CDialogAnswer answer([&running] { return running; }, accept, [&look](CDialog& shown) {
        if (look)
            look(static_cast<Dialog&>(shown));
        return true;
    });
    const bool accepted = dialog->DoModal();
    running = nullptr;
    return accepted;
}
