// The camera dialog, run modally as the user runs it: the entry it opens on, what each choice
// and the live pitch do to its copy of the camera, and what OK, a refused field and Cancel
// leave on the course.

#include "DialogAnswer.h"
#include "MessageBox.h"
#include "StringTable.h"
#include "course/Course.h"
#include "shapes/ViewCamera.h"
#include "coursedialogs/CameraDlg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Each test puts a camera on the course, starts the dialog through Run and then checks the
// course's view settings. Run hands a callback to CDialogAnswer, which gets the running dialog
// through g_running and reports whether OK was refused. Message boxes are routed to Record, so a
// refusal is collected in g_messages instead of waiting for a user. Both globals are shared by all
// the tests: the fixture empties the messages before each one, and Run clears the pointer after
// each dialog. Lengths are in units of 120 to the foot, as the text 100' stands for 12000.
std::vector<std::wstring> g_messages;

// Stands in for the message box: it keeps the text for the test to compare and answers OK at once,
// so the modal run is not held up.
CMessageBox::Button Record(const std::wstring& text, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&)
{
    g_messages.push_back(text);
    return CMessageBox::OK;
}

CCameraDlg* g_running = nullptr;

// CDialogAnswer is given this function rather than a pointer, so the current dialog has to be
// reachable through a global.
CDialog* Running()
{
    return g_running;
}

void Choose(CCameraDlg& dialog, CCameraDlg::Entry entry)
{
    dialog.GetChoice().SetSelection(entry);
    // The event is fired by hand so that the dialog's own handler runs as it does after a user's
    // choice; the tests depend on the fields and the working camera having followed by the time
    // this returns.
    dialog.GetChoice().m_changeEvent.Fire(&dialog.GetChoice());
}

void TypePitch(CCameraDlg& dialog, int32_t pitch)
{
    dialog.GetPitchField().SetText(std::to_wstring(pitch));
    // Firing the text event is what makes the pitch live: the working camera has to follow before
    // OK is pressed.
    dialog.GetPitchField().m_textChangedEvent.Fire(&dialog.GetPitchField());
}

void ExpectAt(const CVector3& eye, const CVector3& expected)
{
    EXPECT_EQ(eye.x, expected.x);
    EXPECT_EQ(eye.y, expected.y);
    EXPECT_EQ(eye.z, expected.z);
}

float Shown(CLengthEdit& field)
{
    float value = 0;
    EXPECT_TRUE(field.GetValue(value, false));
    return value;
}

class CameraDlgTest : public testing::Test {
protected:
    CameraDlgTest()
    {
        // The list is global and outlives a test, so messages left by an earlier one would spoil
        // the comparisons here.
        g_messages.clear();
        CMessageBox::SetPresenter(Record);
        m_course.RestoreRingSize(14400, 12000);
        CCourseSettings settings = m_course.GetSettings();
        // With metric off the typed texts are read in feet, which the expected values count on:
        // 20' is 2400 units.
        settings.metric = false;
        m_course.SetSettings(settings);
        m_course.Set3DCamera(true);
        m_course.SetViewportSize({ 800, 600 });
        // Closes any motion the set-up calls may have opened, so that a motion seen later comes
        // from the test itself.
        m_course.SetMotion(Motion::None);
    }
    ~CameraDlgTest() override { CMessageBox::SetPresenter(nullptr); }

    // A free camera at the eye position with that pitch and heading 0, as its own step.
    void PlaceCamera(CVector3 eye, int32_t pitch)
    {
        CViewCamera record = m_course.GetViewSettings();
        record.SetHeading(0);
        record.SetPosition(eye);
        record.SetPitch(pitch);
        // The position is set again after the pitch, so the eye ends exactly where asked even if
        // the change of pitch moved it.
        record.SetPosition(eye);
        m_course.SetViewSettings(record);
        m_course.SetMotion(Motion::None);
    }

    // Runs the dialog; the look sees it first; then OK or Cancel. Whether it was accepted.
    bool Run(bool accept, const std::function<void(CCameraDlg&)>& look = {}, int* refused = nullptr)
    {
        g_running = new CCameraDlg(&m_course);
        // The answer has to exist before DoModal, which does not return until the dialog is
        // closed. Its callback gets a plain CDialog; the downcast holds because Running hands out
        // the CCameraDlg made above.
        const CDialogAnswer answer(Running, accept, [&look](CDialog& shown) {
            if (look)
                look(static_cast<CCameraDlg&>(shown));
            return true;
        });
        const bool accepted = g_running->DoModal();
        // Cleared as soon as the modal run ends, so that Running cannot hand out a dialog that is
        // over.
        g_running = nullptr;
        if (refused)
            *refused = answer.m_refused;
        return accepted;
    }

    CCameraDlg::Entry OpeningEntry()
    {
        auto entry = CCameraDlg::kFree;
        // Cancelled, so that asking for the entry leaves the course's camera as it was.
        Run(false, [&entry](CCameraDlg& dialog) { entry = static_cast<CCameraDlg::Entry>(dialog.GetChoice().GetSelection()); });
        return entry;
    }

    CCourse m_course;
};

TEST_F(CameraDlgTest, OpensOnTheEntryOfTheCamera)
{
    struct CCase {
        float height;
        int32_t pitch;
        CCameraDlg::Entry entry;
    };
    // Height and pitch must both match a preset: 600 units (5 feet) with 75, or 240 (2 feet) with
    // 84. Mixed pairs are free cameras, and so is 601 with 75, since a single unit of difference
    // is enough.
    for (const CCase& c : { CCase { 600, 75, CCameraDlg::kHumanEye }, CCase { 240, 84, CCameraDlg::kDogEye },
                            CCase { 600, 84, CCameraDlg::kFree }, CCase { 240, 75, CCameraDlg::kFree },
                            CCase { 601, 75, CCameraDlg::kFree } }) {
        PlaceCamera({ 3000, -14000, c.height }, c.pitch);
        EXPECT_EQ(OpeningEntry(), c.entry) << c.height << " " << c.pitch;
    }
    CViewCamera record = m_course.GetViewSettings();
    record.SetWholeCourseView(false);
    m_course.SetViewSettings(record);
    EXPECT_EQ(OpeningEntry(), CCameraDlg::kWholeCourse);
    // The same record goes from one fit to the other, so the entry has to follow the latest fit.
    record.ZoomToFit(false);
    m_course.SetViewSettings(record);
    EXPECT_EQ(OpeningEntry(), CCameraDlg::kZoomToFit);
}

// The fields show the eye in the course's display frame, here from the ring's far right
// corner, and OK maps them back.
TEST_F(CameraDlgTest, TheDogsEyeWithANewPlaceAndHeadingIsStoredAndReopensAsIt)
{
    m_course.SetDisplayOriginX(2);
    m_course.SetDisplayOriginY(2);
    PlaceCamera({ 6000, -15000, 1800 }, 45);
    ASSERT_TRUE(Run(true, [](CCameraDlg& dialog) {
        // With the origin in that corner, x is shown as 14400 - x and y as 12000 + y, because the
        // course stores y as negative. The eye at (6000, -15000) is therefore shown at 8400 and
        // -3000.
        EXPECT_EQ(Shown(dialog.GetXField()), 14400 - 6000);
        EXPECT_EQ(Shown(dialog.GetYField()), 12000 - 15000);
        Choose(dialog, CCameraDlg::kDogEye);
        EXPECT_FALSE(dialog.GetHeightField().IsEnabled());
        EXPECT_FALSE(dialog.GetPitchField().IsEnabled());
        EXPECT_TRUE(dialog.GetHeadingField().IsEnabled());
        dialog.GetXField().SetText(L"100'");
        dialog.GetYField().SetText(L"20'");
        dialog.GetHeadingField().SetText(L"-30");
    }));
    const CViewCamera& camera = m_course.GetViewSettings();
    EXPECT_EQ(camera.GetMode(), CViewCamera::Mode::Free);
    // The typed 100' is 12000 units, so x is 14400 - 12000 = 2400. The typed 20' is 2400 units, so
    // y is 2400 - 12000 = -9600. The height of 240 comes from the dog's eye, not from the 1800 the
    // camera had before.
    ExpectAt(camera.GetPosition(), { 14400 - 12000, -(12000 - 2400), 240 });
    EXPECT_EQ(camera.GetPitch(), 84);
    EXPECT_EQ(camera.GetHeading(), -30);
    EXPECT_EQ(OpeningEntry(), CCameraDlg::kDogEye);
}

// An eye-level choice places the eye to look across the course from where the view stood;
// OK keeps that place, as the camera bar's preset does.
TEST_F(CameraDlgTest, AnEyeLevelChoiceKeepsThePlaceThePresetGives)
{
    for (const auto entry : { CCameraDlg::kHumanEye, CCameraDlg::kDogEye }) {
        CViewCamera record = m_course.GetViewSettings();
        // Each round starts from the whole-course view again; otherwise the second choice would
        // start from the eye the first one stored.
        record.SetWholeCourseView(false);
        m_course.SetViewSettings(record);
        m_course.SetMotion(Motion::None);
        CViewCamera preset = m_course.GetViewSettings();
        // The expected place is worked out on a copy before the dialog runs, because OK replaces
        // the course's camera.
        preset.SetEyeLevelView(entry == CCameraDlg::kDogEye);
        ASSERT_TRUE(Run(true, [entry](CCameraDlg& dialog) { Choose(dialog, entry); }));
        const CVector3 eye = m_course.GetViewSettings().GetPosition();
        // The place passes through the text of the fields, so x and y may be off by half a unit, a
        // twentieth of an inch. The height must match exactly.
        EXPECT_NEAR(eye.x, preset.GetPosition().x, 0.5f) << entry;
        EXPECT_NEAR(eye.y, preset.GetPosition().y, 0.5f) << entry;
        EXPECT_EQ(eye.z, preset.GetPosition().z) << entry;
        EXPECT_TRUE(m_course.GetViewSettings().IsEyeLevelView(entry == CCameraDlg::kDogEye)) << entry;
    }
}

// A fitting choice leaves only the pitch to the user; the rest shows the fitted camera.
TEST_F(CameraDlgTest, AFittingChoiceAppliesOnlyThePitch)
{
    PlaceCamera({ 3000, -14000, 1800 }, 45);
    ASSERT_TRUE(Run(true, [](CCameraDlg& dialog) {
        Choose(dialog, CCameraDlg::kWholeCourse);
        for (CSpinEdit* field : std::vector<CSpinEdit*> { &dialog.GetXField(), &dialog.GetYField(), &dialog.GetHeightField(),
                                                          &dialog.GetHeadingField() })
            EXPECT_FALSE(field->IsEnabled());
        EXPECT_NEAR(Shown(dialog.GetHeightField()), dialog.GetWorkingCamera().GetPosition().z, 5);
        // These two texts go into disabled fields and must be ignored on OK: the heading stays 0,
        // not 90, and the eye stays where the fit put it. The pitch is set without the event
        // TypePitch fires, and 30 must still be stored.
        dialog.GetXField().SetText(L"1'");
        dialog.GetHeadingField().SetText(L"90");
        dialog.GetPitchField().SetText(L"30");
    }));
    const CViewCamera& camera = m_course.GetViewSettings();
    EXPECT_EQ(camera.GetMode(), CViewCamera::Mode::WholeCourse);
    EXPECT_EQ(camera.GetPitch(), 30);
    EXPECT_EQ(camera.GetHeading(), 0);
    CViewCamera fitted = camera;
    // Fitting a copy once more must not move it, which shows that the stored eye is the fitted
    // one.
    fitted.SetWholeCourseView(false);
    ExpectAt(camera.GetPosition(), fitted.GetPosition());
}

TEST_F(CameraDlgTest, PitchZeroWithZoomToFitRefitsAsATopViewAtOnce)
{
    PlaceCamera({ 3000, -14000, 1800 }, 45);
    EXPECT_FALSE(Run(false, [](CCameraDlg& dialog) {
        Choose(dialog, CCameraDlg::kZoomToFit);
        TypePitch(dialog, 0);
        const CViewCamera& camera = dialog.GetWorkingCamera();
        // The fit is repeated on a copy, so the dialog's working camera stays as the choice and
        // the pitch left it.
        CViewCamera top = camera;
        top.ZoomToFit(true);
        EXPECT_EQ(camera.GetMode(), CViewCamera::Mode::ZoomToFit);
        EXPECT_EQ(camera.GetPitch(), 0);
        ExpectAt(camera.GetPosition(), top.GetPosition());
        EXPECT_NEAR(Shown(dialog.GetHeightField()), top.GetPosition().z, 5);
        // Text that is no pitch changes nothing and says nothing.
        dialog.GetPitchField().SetText(L"9x");
        dialog.GetPitchField().m_textChangedEvent.Fire(&dialog.GetPitchField());
        EXPECT_EQ(camera.GetPitch(), 0);
    }));
    EXPECT_TRUE(g_messages.empty());
}

TEST_F(CameraDlgTest, AHeadingOutOfRangeIsRefusedWithItsRange)
{
    PlaceCamera({ 3000, -14000, 1800 }, 45);
    // This has to be a copy: a reference to the course's live settings would be compared with
    // itself.
    const CViewCamera before = m_course.GetViewSettings();
    int refused = 0;
    EXPECT_FALSE(Run(true, [](CCameraDlg& dialog) { dialog.GetHeadingField().SetText(L"400"); }, &refused));
    // OK was turned down once and the dialog then ended unaccepted, so the course must keep its
    // camera and have no motion open.
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(g_messages, std::vector<std::wstring> { GetString(UiText::MessagePleaseTypeValue, L"-360", L"360") });
    EXPECT_EQ(m_course.GetViewSettings(), before);
    EXPECT_EQ(m_course.GetMotion(), Motion::None);
}

TEST_F(CameraDlgTest, CancelLeavesTheCamera)
{
    PlaceCamera({ 3000, -14000, 1800 }, 45);
    const CViewCamera before = m_course.GetViewSettings();
    EXPECT_FALSE(Run(false, [](CCameraDlg& dialog) {
        Choose(dialog, CCameraDlg::kZoomToFit);
        // Both calls change the dialog's working camera at once, so the checks below show that
        // this camera is separate from the course's.
        TypePitch(dialog, 10);
    }));
    EXPECT_EQ(m_course.GetViewSettings(), before);
    EXPECT_EQ(m_course.GetMotion(), Motion::None);
}

// OK is one view motion, closed into one undo step under its name.
TEST_F(CameraDlgTest, OKIsOneViewMotion)
{
    PlaceCamera({ 3000, -14000, 1800 }, 45);
    ASSERT_TRUE(Run(true, [](CCameraDlg& dialog) {
        // The pitch goes in live while height and heading are only read on OK, yet all three must
        // land in the same motion.
        TypePitch(dialog, 60);
        dialog.GetHeightField().SetText(L"20'");
        dialog.GetHeadingField().SetText(L"45");
    }));
    EXPECT_EQ(m_course.GetMotion(), Motion::ViewSettings);
    // The name is read while the motion is still open; setting None on the next line closes it,
    // and the undo label must then carry that name.
    const std::wstring name = m_course.GetMotionName();
    m_course.SetMotion(Motion::None);
    EXPECT_EQ(m_course.GetUndoLabel(), name);
    const CViewCamera& after = m_course.GetViewSettings();
    EXPECT_EQ(after.GetPosition().z, 2400);
    EXPECT_EQ(after.GetPitch(), 60);
    EXPECT_EQ(after.GetHeading(), 45);
}

}
