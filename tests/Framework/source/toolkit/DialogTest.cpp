// The dialog's button row, its frame on the screen and the end of a modeless dialog.

#include "Dialog.h"

#include "ExpectedCheck.h"
#include "GeometryPrint.h"
#include "LayoutFakes.h"
#include "Timer.h"
#include "WebAccess.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Whether help pages have a program, for one test.
class CHelpProgramScope {
public:
    // The old value is saved in the initialiser, before the body overwrites the flag in the shared
    // object.
    explicit CHelpProgramScope(bool has) : m_saved(CWebAccess::GetObject().m_help)
    {
        CWebAccess::GetObject().m_help = has;
    }
    // Restores the flag even when an ASSERT leaves the test early, so later tests see the value
    // they would have had.
    ~CHelpProgramScope() { CWebAccess::GetObject().m_help = m_saved; }
    // A copy would restore the saved value a second time, at the end of its own life.
    CHelpProgramScope(const CHelpProgramScope&) = delete;
    CHelpProgramScope& operator=(const CHelpProgramScope&) = delete;

private:
    bool m_saved;
};

// Writes down its own end.
class CNotingDialog final : public CDialog {
public:
    // The flag must outlive the dialog, because the destructor writes through the pointer; null
    // turns the note off.
    CNotingDialog(bool* deleted) : CDialog(L"Settings"), m_deleted(deleted) {}
    ~CNotingDialog() override
    {
        if (m_deleted)
            *m_deleted = true;
    }

private:
    bool* m_deleted;
};

float Width(const CRect& r) { return r.x1 - r.x0; }
float Height(const CRect& r) { return r.y1 - r.y0; }

// Written by the help handler, a lambda without captures that cannot reach a test's local
// variables.
std::wstring g_helpKey;

}

TEST(Dialog, HelpButtonShowsOnlyWithAKeyAndAProgramForHelpPages)
{
    struct CCase {
        const char* name;
        const wchar_t* helpKey;
        bool helpProgram;
        bool hasDefault;
        bool hasCancel;
        // The expected count in the row: one each for the default and cancel buttons if wanted,
        // plus help if there is both a key and a program.
        int32_t buttons;
    };
    const CCase cases[] = {
        { "no help key", L"", true, true, true, 2 },
        { "help key and program", L"Jumps", true, true, true, 3 },
        { "help key without program", L"Jumps", false, true, true, 2 },
        { "only the default button", L"", false, true, false, 1 },
        { "help and cancel", L"Jumps", true, false, true, 2 },
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the dialog, so the flag holds for the dialog's whole life.
        const CHelpProgramScope program(c.helpProgram);
        CFixedControl content({ 100, 100, 0, 0 }, { 50, 50, 0, 0 });
        CDialog dialog(L"Settings");
        // The dialog lives on the stack here, so it must not delete itself when it ends.
        dialog.SetSelfDeleting(false);
        dialog.SetHelpKey(c.helpKey);
        dialog.SetHasDefaultButton(c.hasDefault);
        dialog.SetHasCancelButton(c.hasCancel);
        // Comes after the options, since the row's button count is expected to reflect them.
        dialog.SetContent(&content);
        ASSERT_TRUE(dialog.GetButtonRow());
        EXPECT_EQ(dialog.GetButtonRow()->GetButtonCount(), c.buttons);
        // The dialog's own content is the row, which in turn holds the control passed to
        // SetContent.
        EXPECT_EQ(dialog.GetContent(), dialog.GetButtonRow());
    }
}

TEST(Dialog, StandardButtonsTakeNoMnemonicButHelpChoosesFirst)
{
    CDialog dialog(L"Settings");
    dialog.SetSelfDeleting(false);
    EXPECT_FALSE(dialog.GetDefaultButton().WantsMnemonic());
    EXPECT_FALSE(dialog.GetCancelButton().WantsMnemonic());
    EXPECT_TRUE(dialog.GetHelpButton().WantsMnemonic());
    // Help does take a mnemonic and has a set priority for choosing it, while the other two
    // standard buttons stay out of the choice.
    EXPECT_EQ(dialog.GetHelpButton().GetPriority(), 10);
    EXPECT_TRUE(dialog.GetDefaultButton().IsDefault());
    EXPECT_FALSE(dialog.GetCancelButton().IsDefault());
}

TEST(Dialog, FrameIsTheContentAtItsPreferredSizeCentredOnTheScreen)
{
    const CRect area = GetScreenArea();
    // Stops early on a screen too narrow for the dialog to fit at its preferred size, where the
    // expectations below would not apply.
    ASSERT_GT(Width(area), 400);
    CFixedControl content({ 100, 200, 0, 0 }, { 60, 120, 0, 0 });
    CDialog dialog(L"Settings");
    dialog.SetSelfDeleting(false);
    dialog.SetContent(&content);
    const CRect frame = dialog.ComputeFrame();

    const CSize decoration = dialog.GetNative()->GetDecorationSize();
    // Read after ComputeFrame, which has computed the row's sizes by then.
    const CSizeRange& horizontal = dialog.GetButtonRow()->GetHorizontalRange();
    const CSizeRange& vertical = dialog.GetButtonRow()->GetVerticalRange();
    // The row adds its margins and buttons to the content.
    EXPECT_GT(horizontal.pref, 200);
    EXPECT_GT(vertical.pref, 120);
    EXPECT_EQ(Width(frame), static_cast<float>(horizontal.pref) + decoration.width);
    EXPECT_EQ(Height(frame), static_cast<float>(vertical.pref) + decoration.height);
    // Half of the space left over, rounded down to a whole pixel: 925 spare pixels would put the
    // dialog 462 from the left edge of the area.
    EXPECT_EQ(frame.x0, area.x0 + std::floor((Width(area) - Width(frame)) / 2));
    EXPECT_EQ(frame.y0, area.y0 + std::floor((Height(area) - Height(frame)) / 2));
    // The row's frame starts at 0, 0 inside the dialog and leaves out the decoration, which
    // belongs to the outer frame alone.
    EXPECT_EQ(dialog.GetButtonRow()->GetFrame(),
              (CRect { 0, 0, static_cast<float>(horizontal.pref), static_cast<float>(vertical.pref) }));
}

TEST(Dialog, DialogTooLargeForTheScreenTakesTheAreaWithItsContentAtMinimum)
{
    const CRect area = GetScreenArea();
    // Even the minimum sizes exceed the screen area, by 300 and 200 pixels before the row adds its
    // margins, so neither the preferred nor the minimum size can fit.
    CFixedControl content({ static_cast<int32_t>(Width(area)) + 300, static_cast<int32_t>(Width(area)) + 600, 0, 0 },
                          { static_cast<int32_t>(Height(area)) + 200, static_cast<int32_t>(Height(area)) + 500, 0, 0 });
    CDialog dialog(L"Settings");
    dialog.SetSelfDeleting(false);
    dialog.SetContent(&content);
    EXPECT_EQ(dialog.ComputeFrame(), area);
    const CSizeRange& horizontal = dialog.GetButtonRow()->GetHorizontalRange();
    const CSizeRange& vertical = dialog.GetButtonRow()->GetVerticalRange();
    // The content is not squeezed below its minimum: the row stays larger than the dialog and
    // reaches past its edges.
    EXPECT_EQ(dialog.GetButtonRow()->GetFrame(),
              (CRect { 0, 0, static_cast<float>(horizontal.min), static_cast<float>(vertical.min) }));
}

TEST(Dialog, ModelessDialogEndedByItsButtonGoesAtTheNextPassOfTheLoop)
{
    bool deleted = false;
    CFixedControl content({ 100, 100, 0, 0 }, { 50, 50, 0, 0 });
    // Allocated with new and left self-deleting, so the dialog frees itself and the test must not
    // delete it.
    auto* dialog = new CNotingDialog(&deleted);
    dialog->SetContent(&content);
    dialog->ShowModeless(true);
    EXPECT_FALSE(dialog->IsModal());
    EXPECT_TRUE(dialog->GetModelessOption());

    CButton& ok = dialog->GetDefaultButton();
    // Firing the event stands for a click and runs the dialog's own handler.
    ok.m_clickEvent.Fire(&ok);
    // Still there while the button's handler returns.
    EXPECT_FALSE(deleted);
    EXPECT_TRUE(dialog->IsAccepted());
    EXPECT_TRUE(dialog->IsEnded());
    // The end takes effect at once for the content; just the deletion waits for the timers,
    // because the button and its handler are still in use.
    EXPECT_EQ(content.m_detachCalls, 1);
    // From here on both the dialog pointer and the button reference are dangling.
    CTimer::DispatchTimers();
    EXPECT_TRUE(deleted);
}

TEST(Dialog, CancelEndsWithoutAcceptingAndASecondEndDoesNothing)
{
    CFixedControl content({ 100, 100, 0, 0 }, { 50, 50, 0, 0 });
    CDialog dialog(L"Settings");
    dialog.SetSelfDeleting(false);
    dialog.SetContent(&content);
    dialog.ShowModeless(false);
    CButton& cancel = dialog.GetCancelButton();
    cancel.m_clickEvent.Fire(&cancel);
    EXPECT_FALSE(dialog.IsAccepted());
    EXPECT_TRUE(dialog.IsEnded());
    dialog.EndDialog();
    // Still 1 after a second EndDialog, so the content is not detached twice.
    EXPECT_EQ(content.m_detachCalls, 1);
}

TEST(Dialog, HelpButtonFiresTheHelpEventWithTheKey)
{
    // Without a program for help pages the dialog would leave its help button out.
    const CHelpProgramScope program(true);
    g_helpKey.clear();
    // The event is shared by all dialogs, so it is set back to an empty one below, before another
    // test can reach this handler.
    CDialog::HelpEvent() = MakeStaticEvent<std::wstring>([](std::wstring key) { g_helpKey = key; });
    CFixedControl content({ 100, 100, 0, 0 }, { 50, 50, 0, 0 });
    CDialog dialog(L"Settings");
    dialog.SetSelfDeleting(false);
    dialog.SetHelpKey(L"Weaves");
    dialog.SetContent(&content);
    CButton& help = dialog.GetHelpButton();
    help.m_clickEvent.Fire(&help);
    CDialog::HelpEvent() = CEvent<std::wstring>();
    EXPECT_EQ(g_helpKey, L"Weaves");
    // Asking for help leaves the dialog open, unlike the other two buttons.
    EXPECT_FALSE(dialog.IsEnded());
}

TEST(Dialog, SecondContentFailsAndKeepsTheFirst)
{
    CFixedControl first({ 100, 100, 0, 0 }, { 50, 50, 0, 0 });
    CFixedControl second({ 10, 10, 0, 0 }, { 5, 5, 0, 0 });
    CDialog dialog(L"Settings");
    dialog.SetSelfDeleting(false);
    dialog.SetContent(&first);
    CButtonRow* row = dialog.GetButtonRow();
    {
        CExpectedCheck expected("Dialog");
        dialog.SetContent(&second);
    }
    // The refused content neither replaces the row nor builds a new one.
    EXPECT_EQ(dialog.GetButtonRow(), row);
}

TEST(Dialog, TitleMayComeFromTheStringTable)
{
    // Naming the id type picks the constructor that looks the title up instead of the one that
    // takes the text itself.
    CDialog dialog(CStringTable::Id { UiText::AlertCancel });
    dialog.SetSelfDeleting(false);
    EXPECT_EQ(dialog.GetTitle(), L"Cancel");
}
