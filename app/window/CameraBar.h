#pragma once
// The camera bar of a course window: sixteen buttons that move the camera of the course's
// current view record (the 3D camera while the course's 3D-camera setting is on, else the
// map's): zoom, the whole-course views, turning, walking, sliding, rising, tilting and the
// eye-height presets. Hold buttons move the camera while the mouse or their key holds them;
// the course view hands the bar its key presses and releases. Each move edits a copy of the
// record and gives it back to the course as its camera motion.

#include "KeyCode.h"
#include "StringTable.h"
#include "Timer.h"
#include "Toolbar.h"
#include "measure/AppTexts.h"

#include <array>
#include <cstdint>

class CCommand;
class CCourse;

class CCameraBar final : public CToolbar {
public:
    // The ids of the buttons, which are also their titles' string ids.
    static constexpr CStringTable::Id kZoomIn = UiText::CameraBarZoom;
    static constexpr CStringTable::Id kZoomOut = UiText::CameraBarZoomOut;
    static constexpr CStringTable::Id kWholeCourseDown = UiText::CameraBarWholeCourseAbove;
    static constexpr CStringTable::Id kWholeCourseAngled = UiText::CameraBarWholeCourseAngle;
    static constexpr CStringTable::Id kRotateLeft = UiText::CameraBarTurnLeft;
    static constexpr CStringTable::Id kForward = UiText::CameraBarForward;
    static constexpr CStringTable::Id kRotateRight = UiText::CameraBarTurnRight;
    static constexpr CStringTable::Id kMoveLeft = UiText::CameraBarSlideLeft;
    static constexpr CStringTable::Id kBackward = UiText::CameraBarBackward;
    static constexpr CStringTable::Id kMoveRight = UiText::CameraBarSlideRight;
    static constexpr CStringTable::Id kHumanEye = UiText::CameraBarHumanEyeHeight;
    static constexpr CStringTable::Id kUp = UiText::CameraBarUp;
    static constexpr CStringTable::Id kTiltUp = UiText::CameraBarTiltUp;
    static constexpr CStringTable::Id kDogEye = UiText::CameraBarDogEyeHeight;
    static constexpr CStringTable::Id kDown = UiText::CameraBarDown;
    static constexpr CStringTable::Id kTiltDown = UiText::CameraBarTiltDown;
    // The step timer's interval, and the longest step a tick takes.
    static constexpr int32_t kStepMs = 33;
    static constexpr float kMaxStepMs = 500;

    // The course is not owned and outlives the bar; its 3D-camera setting is taken over at
    // once.
    explicit CCameraBar(CCourse& course);
    ~CCameraBar() override;

    // A key went down or up, with the Option and Shift states as the view saw them. The
    // Command and Shift keys themselves are ignored.
    void OnKey(KeyCode key, bool down, bool option, bool shift);
    // The whole-course and eye-height buttons checked as the current record stands.
    void UpdateCheckedButtons();
    // Takes over the course's 3D-camera setting when it changed: the 3D buttons appear or go.
    void ApplyCameraSetting();
    bool ShowsCameraButtons() const { return m_cameraButtonsShown; }

    // One step of every active move, as if `dt` milliseconds had passed; gives the record
    // back to the course when something moved. Answers whether something did.
    bool MoveStep(float dt);
    // How far a move takes the eye in `dt` milliseconds from that eye height: faster the
    // higher the eye.
    static float MoveDistance(float dt, float eyeHeight);
    bool IsTimerRunning() const { return m_timer.IsRunning(); }

private:
    void AddHoldButton(CToolbarButton* button, bool cameraOnly);
    void AddClickButton(CToolbarButton* button, const CEvent<CStringTable::Id>& click, bool cameraOnly);
    // Whether the button's move is active now; sets the moved flag when it is.
    bool IsMoveActive(CStringTable::Id id, bool ignoreOption);
    // A step of 33 ms, the course told, and the timer started when something moved; nothing
    // while the timer runs.
    void StartMoving();
    // The release counts towards the camera hint.
    static void CountReleaseForHint(const CToolbarButton* button);

    void OnButtonPressed(CToolbarButton* button);
    void OnButtonReleased(CToolbarButton* button);
    void OnWholeCourseClicked(CStringTable::Id id);
    void OnEyeHeightClicked(CStringTable::Id id);
    void OnUpdateButton(CCommand* button);
    void OnTimer(CTimer* timer);

    CCourse& m_course;
    bool m_cameraButtonsShown { false };
    CToolbarButton* m_pressedButton { nullptr };
    // By key code; the places of the Command and Shift keys hold the Option and Shift states.
    std::array<bool, 16> m_keyDown {};
    CTimer m_timer;
    bool m_moved { false };
    // The trailing separator, shown with the 3D buttons.
    int m_trailingSeparator { -1 };
};
