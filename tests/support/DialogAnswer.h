#pragma once
// Answering the modal dialogs that the code under test runs, as the user would press their
// buttons: a framework timer that fires inside the modal loop finds the dialog running and
// presses its OK or Cancel, after the test's look at it. No platform header is needed, so
// the portable tests drive real dialogs too (on the offscreen platform).

#include "Dialog.h"
#include "Timer.h"

#include <functional>

class CDialogAnswer {
public:
    // `find` gives the dialog to answer once its loop runs (null while there is none); the
    // look runs first (it may type into fields, or press a button itself and return false);
    // then OK when `accept`, else Cancel, unless the dialog has ended already. A dialog that
    // stays open after its OK (it refused a value) is cancelled at the next pass.
    CDialogAnswer(std::function<CDialog*()> find, bool accept, std::function<bool(CDialog&)> look = {})
        : m_find(std::move(find)), m_look(std::move(look)), m_accept(accept)
    {
        m_timer.m_interval = 0;
        m_timer.m_repeating = true;
        m_timer.m_handler = MakeMemberEvent<CTimer*>(this, &CDialogAnswer::OnTimer);
        m_timer.Start();
    }

    // How many runs were answered, and how many of them refused their OK.
    int m_runs { 0 };
    int m_refused { 0 };

private:
    void OnTimer(CTimer*)
    {
        CDialog* dialog = m_find();
        if (!dialog || dialog->IsEnded() || !dialog->GetContent() || !dialog->GetContent()->IsCreated())
            return;
        if (dialog == m_answered) {
            ++m_refused;
            Press(dialog->GetCancelButton());
            return;
        }
        m_answered = dialog;
        ++m_runs;
        if (m_look && !m_look(*dialog))
            return;
        if (dialog->IsEnded())
            return;
        Press(m_accept ? dialog->GetDefaultButton() : dialog->GetCancelButton());
    }

    static void Press(CButton& button) { button.m_clickEvent.Fire(&button); }

    std::function<CDialog*()> m_find;
    std::function<bool(CDialog&)> m_look;
    bool m_accept { true };
    const CDialog* m_answered { nullptr };
    CTimer m_timer;
};
