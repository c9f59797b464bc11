/*
 * Turns held buttons, held keys and clicks into changes of the course's current view record. A
 * press or a key event leads to StartMoving, which takes one step at once and starts the timer if
 * something moved; each tick then repeats MoveStep until no move is active. Both ways of input
 * meet in IsMoveActive, which reads the pressed button and the table of held keys. MoveStep
 * gathers the active moves on a copy of the record and hands it back to the course. Clicks on the
 * preset buttons change the record in one go, without the timer.
 */
#include "window/CameraBar.h"

#include "Check.h"
#include "Command.h"
#include "Stopwatch.h"
#include "Transform.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "shapes/ShellServices.h"
#include "shapes/ViewCamera.h"

#include <algorithm>

namespace {

// Eye units per millisecond of a move, faster above this eye height.
constexpr float kSpeed = 0.704f;
constexpr float kSpeedHeight = 600;
// Degrees per 33 ms of turning or tilting.
constexpr int32_t kDegreesPerStep = 3;

// The camera hint follows ten releases of one button within 5 seconds.
constexpr double kHintSeconds = 5;
constexpr int32_t kHintReleases = 10;

// Whether the command's key is among the held ones.
bool IsKeyOf(const CCommand& command, KeyCode key)
{
    // A button without an accelerator matches no key, whatever its key field holds.
    return command.GetAccelType() != AccelType::None && command.GetKey() == static_cast<char32_t>(key);
}

CVector3 operator+(const CVector3& a, const CVector3& b)
{
    return { a.x + b.x, a.y + b.y, a.z + b.z };
}

CVector3 operator*(const CVector3& v, float f)
{
    return { v.x * f, v.y * f, v.z * f };
}

void Add(CVector3& sum, const CVector3& v, float sign)
{
    sum = sum + v * sign;
}

}

// The shown flag starts as the opposite of the course's setting, so that ApplyCameraSetting at the
// end finds a difference and does its work instead of returning early.
CCameraBar::CCameraBar(CCourse& course) : m_course(course), m_cameraButtonsShown(!course.GetSettings().camera3D)
{
    const CEvent<CStringTable::Id> wholeCourse = MakeMemberEvent<CStringTable::Id>(this, &CCameraBar::OnWholeCourseClicked);
    const CEvent<CStringTable::Id> eyeHeight = MakeMemberEvent<CStringTable::Id>(this, &CCameraBar::OnEyeHeightClicked);
    const auto key = [](KeyCode code) { return static_cast<char32_t>(code); };
    // Zoom.
    AddHoldButton(new CToolbarButton(kZoomIn, UiText::CameraBarMoveCloserWhile, L"CamZoomIn.png", AccelType::Key, key(KeyCode::Plus)), false);
    AddHoldButton(new CToolbarButton(kZoomOut, UiText::CameraBarMoveAwayWhile, L"CamZoomOut.png", AccelType::Key, key(KeyCode::Minus)), false);
    AddSeparator();
    // The whole course.
    AddClickButton(new CToolbarButton(kWholeCourseDown, UiText::CameraBarShowWholeCourseSeenStraight, L"CamWholeCourseDown.png"), wholeCourse, false);
    AddClickButton(new CToolbarButton(kWholeCourseAngled, UiText::CameraBarShowWholeCourseSeenAngle, L"CamWholeCourseAngled.png"), wholeCourse, true);
    m_trailingSeparator = AddSeparator();
    // Turning and walking.
    AddHoldButton(new CToolbarButton(kRotateLeft, UiText::CameraBarTurnCameraLeft, L"CamRotateLeft.png", AccelType::Key, key(KeyCode::Left)), true);
    AddHoldButton(new CToolbarButton(kForward, UiText::CameraBarMoveCameraForward, L"CamForward.png", AccelType::Key, key(KeyCode::Up)), true);
    AddHoldButton(new CToolbarButton(kRotateRight, UiText::CameraBarTurnCameraRight, L"CamRotateRight.png", AccelType::Key, key(KeyCode::Right)), true);
    AddSeparator();
    // Sliding and walking back.
    AddHoldButton(new CToolbarButton(kMoveLeft, UiText::CameraBarMoveCameraSidewaysLeft, L"CamMoveLeft.png", AccelType::OptionKey, key(KeyCode::Left)), true);
    AddHoldButton(new CToolbarButton(kBackward, UiText::CameraBarMoveCameraBackward, L"CamBackward.png", AccelType::Key, key(KeyCode::Down)), true);
    AddHoldButton(new CToolbarButton(kMoveRight, UiText::CameraBarMoveCameraSidewaysRight, L"CamMoveRight.png", AccelType::OptionKey, key(KeyCode::Right)), true);
    AddSeparator();
    AddSeparator();
    // Up.
    AddClickButton(new CToolbarButton(kHumanEye, UiText::CameraBarPutCameraHeightPerson, L"CamHumanEyeHeight.png"), eyeHeight, true);
    AddHoldButton(new CToolbarButton(kUp, UiText::CameraBarRaiseCameraWhile, L"CamUp.png", AccelType::Key, key(KeyCode::PageUp)), true);
    AddHoldButton(new CToolbarButton(kTiltUp, UiText::CameraBarTiltCameraUp, L"CamTiltUp.png", AccelType::OptionKey, key(KeyCode::PageUp)), true);
    AddSeparator();
    // Down.
    AddClickButton(new CToolbarButton(kDogEye, UiText::CameraBarPutCameraHeightDog, L"CamDogEyeHeight.png"), eyeHeight, true);
    AddHoldButton(new CToolbarButton(kDown, UiText::CameraBarLowerCameraWhile, L"CamDown.png", AccelType::Key, key(KeyCode::PageDown)), true);
    AddHoldButton(new CToolbarButton(kTiltDown, UiText::CameraBarTiltCameraDown, L"CamTiltDown.png", AccelType::OptionKey, key(KeyCode::PageDown)), true);

    m_timer.m_interval = kStepMs;
    m_timer.m_repeating = true;
    m_timer.m_handler = MakeMemberEvent<CTimer*>(this, &CCameraBar::OnTimer);
    // Must come after the buttons are added: it looks up the four preset buttons and uses the
    // results without a null test.
    UpdateCheckedButtons();
    SetLayout(3, 1, true, true);
    ApplyCameraSetting();
}

CCameraBar::~CCameraBar()
{
    // The timer's handler is bound to this bar, so no tick may come once the bar is going away.
    m_timer.Stop();
}

// A hold button reports its press and its release instead of a command. With cameraOnly false, as
// for the two zoom buttons, it gets no updater and does not follow the 3D-camera setting.
void CCameraBar::AddHoldButton(CToolbarButton* button, bool cameraOnly)
{
    button->m_pressedEvent = MakeMemberEvent<CToolbarButton*>(this, &CCameraBar::OnButtonPressed);
    button->m_releasedEvent = MakeMemberEvent<CToolbarButton*>(this, &CCameraBar::OnButtonReleased);
    if (cameraOnly)
        button->m_updateEvent = MakeMemberEvent<CCommand*>(this, &CCameraBar::OnUpdateButton);
    AddButton(button);
}

void CCameraBar::AddClickButton(CToolbarButton* button, const CEvent<CStringTable::Id>& click, bool cameraOnly)
{
    button->m_commandEvent = click;
    if (cameraOnly)
        button->m_updateEvent = MakeMemberEvent<CCommand*>(this, &CCameraBar::OnUpdateButton);
    AddButton(button);
}

// Key releases come through here too. With the timer running StartMoving does nothing, and the
// next tick finds the key up and stops if no other move is active.
void CCameraBar::OnKey(KeyCode key, bool down, bool option, bool shift)
{
    const auto code = static_cast<size_t>(key);
    if (key == KeyCode::Command || key == KeyCode::Shift || code >= m_keyDown.size())
        return;
    m_keyDown[code] = down;
    // The modifiers are renewed only with another key's event. If Option goes down while Left is
    // held, the turn becomes a slide at the next event that reaches this line.
    m_keyDown[static_cast<size_t>(KeyCode::Command)] = option;
    m_keyDown[static_cast<size_t>(KeyCode::Shift)] = shift;
    StartMoving();
}

// A button held by the mouse is active whatever the modifiers are. A key counts only while its
// button is visible, so the arrows move nothing while the 3D buttons are hidden.
bool CCameraBar::IsMoveActive(CStringTable::Id id, bool ignoreOption)
{
    const CToolbarButton* button = FindButton(id);
    if (!button)
        return false;
    bool active = button == m_pressedButton;
    if (!active && button->IsVisible()) {
        const auto code = static_cast<size_t>(button->GetKey());
        if (code < m_keyDown.size() && m_keyDown[code]) {
            const bool option = m_keyDown[static_cast<size_t>(KeyCode::Command)];
            const bool shift = m_keyDown[static_cast<size_t>(KeyCode::Shift)];
            // Many keyboards need Shift to type a plus sign, so Shift must not block zooming in.
            const bool plus = IsKeyOf(*button, KeyCode::Plus);
            if (!plus && shift) {
                // Shift with the arrows nudges the selection instead.
                active = false;
            } else if (ignoreOption) {
                active = true;
            } else {
                // Left turns and Option+Left slides: the two buttons share a key, and this
                // comparison lets just one of them be active. Up and Down have no such partner
                // among the moves, so MoveStep ignores Option for them.
                bool withOption = button->GetAccelType() == AccelType::OptionKey;
                if (!ZCHECK(withOption || button->GetAccelType() == AccelType::Key))
                    withOption = false;
                active = withOption == option;
            }
        }
    }
    // Set here but never cleared here: MoveStep clears the flag before its first question and
    // reads it after the last, so one active move is enough.
    if (active)
        m_moved = true;
    return active;
}

// Opposite moves cancel out but still count as moving. With Up and Down both held the eye stays,
// the result is true and the timer runs on.
bool CCameraBar::MoveStep(float dt)
{
    m_moved = false;
    CViewCamera record = m_course.GetViewSettings();

    // Along the view direction, and sideways and ahead along the heading.
    CVector3 delta;
    // This refers into the record itself, so the direction vectors are worked out before the
    // record is changed below.
    const CTransform& rotation = record.GetTransform();
    CTransform heading;
    heading.SetRotationZ(static_cast<float>(record.GetHeading()));
    // This vector points backwards, from the scene to the eye, which is why zooming in subtracts
    // it.
    const CVector3 view = rotation.ApplyToVector({ 0, 0, 1 });
    const CVector3 side = heading.ApplyToVector({ 1, 0, 0 });
    // Only the heading turns this vector, so its z stays 0 and walking keeps the eye height at any
    // pitch.
    const CVector3 ahead = heading.ApplyToVector({ 0, 1, 0 });
    if (IsMoveActive(kZoomIn, false))
        Add(delta, view, -1);
    if (IsMoveActive(kZoomOut, false))
        Add(delta, view, 1);
    if (IsMoveActive(kMoveLeft, false))
        Add(delta, side, -1);
    if (IsMoveActive(kMoveRight, false))
        Add(delta, side, 1);
    if (IsMoveActive(kForward, true))
        Add(delta, ahead, 1);
    if (IsMoveActive(kBackward, true))
        Add(delta, ahead, -1);
    if (IsMoveActive(kUp, false))
        delta.z += 1;
    if (IsMoveActive(kDown, false))
        delta.z -= 1;

    // SetPosition frees a fitting camera, so it is not called when the moves cancel out. The sum
    // is not normalised: ahead and sideways together go about 1.41 times as far as one of them.
    if (delta.x != 0 || delta.y != 0 || delta.z != 0) {
        const CVector3 eye = record.GetPosition();
        record.SetPosition(eye + delta * MoveDistance(dt, eye.z));
    }

    // Whole degrees, at least one step's worth.
    const int32_t steps = std::max(1, static_cast<int32_t>(dt) / kStepMs);
    // A dt of 33 gives 1 step and 3 degrees, 100 gives 3 steps and 9 degrees, and 20 gives 0
    // steps, raised to 1, so 3 degrees.
    const int32_t angle = kDegreesPerStep * steps;
    int32_t turn = 0;
    if (IsMoveActive(kRotateLeft, false))
        turn += angle;
    if (IsMoveActive(kRotateRight, false))
        turn -= angle;
    if (turn != 0)
        record.SetHeading(record.GetHeading() + turn);

    // Held to 0 to 90 here because SetPitch fails a check outside that range: 88 plus 3 gives 90,
    // not 91. At a limit the pitch is unchanged and SetPitch, which may refit the camera, is not
    // called.
    int32_t pitch = record.GetPitch();
    if (IsMoveActive(kTiltUp, false))
        pitch = std::max(0, pitch - angle);
    if (IsMoveActive(kTiltDown, false))
        pitch = std::min(90, pitch + angle);
    if (pitch != record.GetPitch())
        record.SetPitch(pitch);

    if (m_moved)
        m_course.SetViewSettings(record);
    return m_moved;
}

// In 33 ms the eye goes 33 * 0.704 = about 23 units at a height of 600 or below, and about 46 at
// 1200.
float CCameraBar::MoveDistance(float dt, float eyeHeight)
{
    return dt * kSpeed * std::max(1.0f, eyeHeight / kSpeedHeight);
}

// The first step is taken at once, so even a short tap moves the camera. The course is told of a
// change even when nothing moved.
void CCameraBar::StartMoving()
{
    if (m_timer.IsRunning())
        return;
    const bool moved = MoveStep(static_cast<float>(kStepMs));
    m_course.StateChanged();
    if (moved)
        m_timer.Start(true);
}

void CCameraBar::OnButtonPressed(CToolbarButton* button)
{
    m_pressedButton = button;
    StartMoving();
}

void CCameraBar::OnButtonReleased(CToolbarButton* button)
{
    // The timer is left alone; its next tick stops it unless a key still holds a move.
    m_pressedButton = nullptr;
    CountReleaseForHint(button);
}

// The counters are static and so shared by all camera bars. The 5 seconds run from the first
// release of a series, not from the latest one; another button or a later release starts a new
// series at 1.
void CCameraBar::CountReleaseForHint(const CToolbarButton* button)
{
    static CStopwatch stopwatch;
    static int32_t count = 0;
    static const CToolbarButton* last = nullptr;
    if (GetTime() - stopwatch.m_start > kHintSeconds || button != last) {
        stopwatch.Restart();
        count = 1;
    } else if (++count >= kHintReleases) {
        ShowHint(UiText::TipHoldCameraButton, L"Camera", 1);
    }
    last = button;
}

void CCameraBar::OnTimer(CTimer* timer)
{
    // After a stall of 2 seconds the step counts as 500 ms, so the eye goes at most 352 units at a
    // height up to 600 instead of jumping far ahead.
    const float period = std::min(timer->m_measuredPeriod, kMaxStepMs);
    if (!MoveStep(period)) {
        m_timer.Stop();
        return;
    }
    m_course.StateChanged();
}

void CCameraBar::OnWholeCourseClicked(CStringTable::Id id)
{
    CViewCamera record = m_course.GetViewSettings();
    record.ZoomToFit(id == kWholeCourseDown);
    m_course.SetViewSettings(record);
    m_course.StateChanged();
}

void CCameraBar::OnEyeHeightClicked(CStringTable::Id id)
{
    CViewCamera record = m_course.GetViewSettings();
    record.SetEyeLevelView(id == kDogEye);
    m_course.SetViewSettings(record);
    m_course.StateChanged();
}

// The camera's mode decides which pair can be checked: the whole-course buttons while it is
// fitting, the eye-height buttons while it is free. A move that frees the camera therefore
// unchecks the first pair.
void CCameraBar::UpdateCheckedButtons()
{
    const CViewCamera& record = m_course.GetViewSettings();
    const bool fitting = record.GetMode() != CViewCamera::Mode::Free;
    FindButton(kWholeCourseDown)->SetChecked(fitting && record.GetPitch() == 0);
    FindButton(kWholeCourseAngled)->SetChecked(fitting && record.GetPitch() != 0);
    FindButton(kDogEye)->SetChecked(!fitting && record.IsEyeLevelView(true));
    FindButton(kHumanEye)->SetChecked(!fitting && record.IsEyeLevelView(false));
}

void CCameraBar::ApplyCameraSetting()
{
    const bool camera = m_course.GetSettings().camera3D;
    if (camera == m_cameraButtonsShown)
        return;
    m_cameraButtonsShown = camera;
    UpdateButtons();
    SetItemShown(m_trailingSeparator, camera);
    Redraw();
}

void CCameraBar::OnUpdateButton(CCommand* button)
{
    // Hiding the button also puts its key out of use, as IsMoveActive accepts keys for visible
    // buttons only.
    button->SetVisible(m_course.GetSettings().camera3D);
}
