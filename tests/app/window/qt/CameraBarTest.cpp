// The camera bar: how far and how fast its moves take the course's camera, which keys and
// buttons drive which move, its buttons with and without the 3D camera, and a picture of it.

#include "window/CameraBar.h"

#include "ControlTestWindow.h"

#include "Stopwatch.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "shapes/ShellServices.h"
#include "shapes/ViewCamera.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Id = CStringTable::Id;

float Distance(const CVector3& a, const CVector3& b)
{
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

double g_now = 1000;
double FakeTime()
{
    return g_now;
}

class CameraBarTest : public ControlTest {
protected:
    CameraBarTest()
    {
        Note3DAvailable(true);
        m_course.Set3DCamera(true);
        m_bar = std::make_unique<CCameraBar>(m_course);
    }
    ~CameraBarTest() override
    {
        if (m_bar->IsCreated())
            m_bar->Detach();
        Note3DAvailable(false);
        SetTimeSource(nullptr);
    }

    // A free camera at the eye position with that pitch and heading 0.
    void PlaceCamera(CVector3 eye, int32_t pitch)
    {
        CViewCamera record = m_course.GetViewSettings();
        record.SetHeading(0);
        record.SetPosition(eye);
        record.SetPitch(pitch);
        record.SetPosition(eye);
        m_course.SetViewSettings(record);
    }
    const CViewCamera& Record() { return m_course.GetViewSettings(); }

    // The key held down; the camera then put back where it was, so that only the steps that
    // follow count.
    void Hold(KeyCode key, bool option = false, bool shift = false)
    {
        const CViewCamera before = Record();
        m_bar->OnKey(key, true, option, shift);
        m_course.SetViewSettings(before);
    }

    std::vector<Id> VisibleButtons() const
    {
        std::vector<Id> ids;
        for (const auto& item : m_bar->GetItems()) {
            if (item && item->IsVisible())
                ids.push_back(item->GetId());
        }
        return ids;
    }

    CCourse m_course;
    std::unique_ptr<CCameraBar> m_bar;
};

// A second of zoom moves the eye 704 units along the view at a height of 600 or below, twice
// as far at 1200.
TEST_F(CameraBarTest, ZoomSpeedGrowsAboveHumanHeight)
{
    struct CCase {
        KeyCode key;
        float height;
        float distance;
    };
    for (const CCase& c : { CCase { KeyCode::Minus, 600, 704 }, CCase { KeyCode::Minus, 400, 704 },
                            CCase { KeyCode::Plus, 1200, 1408 } }) {
        PlaceCamera({ 7200, -9000, c.height }, 75);
        Hold(c.key);
        const CVector3 before = Record().GetPosition();
        EXPECT_TRUE(m_bar->MoveStep(1000));
        EXPECT_NEAR(Distance(Record().GetPosition(), before), c.distance, 0.5) << c.height;
        EXPECT_EQ(Record().GetPitch(), 75);
        m_bar->OnKey(c.key, false, false, false);
    }
}

// Turns go in whole steps of 3 degrees: one up to 65 ms, two from 66.
TEST_F(CameraBarTest, TurnsByThreeDegreesAStep)
{
    PlaceCamera({ 7200, -9000, 600 }, 75);
    Hold(KeyCode::Left);
    for (const auto& [dt, turn] : { std::pair { 10.0f, 3 }, std::pair { 65.0f, 3 }, std::pair { 66.0f, 6 },
                                    std::pair { 98.0f, 6 }, std::pair { 99.0f, 9 } }) {
        const int32_t heading = Record().GetHeading();
        const CVector3 eye = Record().GetPosition();
        m_bar->MoveStep(dt);
        EXPECT_EQ(Record().GetHeading(), heading + turn) << dt;
        EXPECT_EQ(Distance(Record().GetPosition(), eye), 0) << dt;
    }
    m_bar->OnKey(KeyCode::Left, false, false, false);
    Hold(KeyCode::Right);
    const int32_t heading = Record().GetHeading();
    m_bar->MoveStep(33);
    EXPECT_EQ(Record().GetHeading(), heading - 3);
}

// Which keys, with which modifiers, move the camera and how.
TEST_F(CameraBarTest, KeysDriveTheirMoves)
{
    struct CCase {
        const char* name;
        KeyCode key;
        bool option;
        bool shift;
        bool moves;
        int32_t turn;
        int32_t tilt;
        // The eye's change, in whole units: sideways, ahead (minus the course's y), up.
        int dx, dy, dz;
    };
    // At heading 0 ahead is +y, right is +x; 33 ms move 39 units at a height of 1000.
    const std::vector<CCase> cases {
        { "left turns", KeyCode::Left, false, false, true, 3, 0, 0, 0, 0 },
        { "Alt+left slides", KeyCode::Left, true, false, true, 0, 0, -39, 0, 0 },
        { "Shift+left nudges instead", KeyCode::Left, false, true, false, 0, 0, 0, 0, 0 },
        { "Alt+right slides", KeyCode::Right, true, false, true, 0, 0, 39, 0, 0 },
        { "up walks", KeyCode::Up, false, false, true, 0, 0, 0, 39, 0 },
        { "Alt+up walks too", KeyCode::Up, true, false, true, 0, 0, 0, 39, 0 },
        { "Shift+up nudges instead", KeyCode::Up, false, true, false, 0, 0, 0, 0, 0 },
        { "down walks back", KeyCode::Down, false, false, true, 0, 0, 0, -39, 0 },
        { "Page Up rises", KeyCode::PageUp, false, false, true, 0, 0, 0, 0, 39 },
        { "Alt+Page Up tilts up", KeyCode::PageUp, true, false, true, 0, -3, 0, 0, 0 },
        { "Page Down sinks", KeyCode::PageDown, false, false, true, 0, 0, 0, 0, -39 },
        { "Alt+Page Down tilts down", KeyCode::PageDown, true, false, true, 0, 3, 0, 0, 0 },
        { "Shift++ zooms", KeyCode::Plus, false, true, true, 0, 0, 0, 0, 0 },
        { "Alt++ does not", KeyCode::Plus, true, false, false, 0, 0, 0, 0, 0 },
        { "Alt+- does not", KeyCode::Minus, true, false, false, 0, 0, 0, 0, 0 },
    };
    for (const CCase& c : cases) {
        PlaceCamera({ 7200, -9000, 1000 }, 60);
        const CVector3 eye = Record().GetPosition();
        Hold(c.key, c.option, c.shift);
        const bool moved = m_bar->MoveStep(33);
        EXPECT_EQ(moved, c.moves) << c.name;
        const CVector3 after = Record().GetPosition();
        EXPECT_EQ(Record().GetHeading(), c.turn) << c.name;
        if (c.tilt == 0) {
            EXPECT_EQ(Record().GetPitch(), 60) << c.name;
            if (c.key != KeyCode::Plus) {
                EXPECT_EQ(std::lround(after.x - eye.x), c.dx) << c.name;
                EXPECT_EQ(std::lround(after.y - eye.y), c.dy) << c.name;
                EXPECT_EQ(std::lround(after.z - eye.z), c.dz) << c.name;
            }
        } else {
            EXPECT_EQ(Record().GetPitch(), 60 + c.tilt) << c.name;
        }
        if (c.key == KeyCode::Plus && c.moves) {
            EXPECT_NEAR(Distance(after, eye), 33 * 0.704 * 1000 / 600, 0.5) << c.name;
        }
        m_bar->OnKey(c.key, false, false, false);
    }
}

TEST_F(CameraBarTest, TiltStopsAtTheLevelAndStraightDown)
{
    PlaceCamera({ 7200, -9000, 1000 }, 2);
    Hold(KeyCode::PageUp, true);
    m_bar->MoveStep(33);
    EXPECT_EQ(Record().GetPitch(), 0);
    m_bar->MoveStep(33);
    EXPECT_EQ(Record().GetPitch(), 0);
    m_bar->OnKey(KeyCode::PageUp, false, true, false);
    PlaceCamera({ 7200, -9000, 1000 }, 88);
    Hold(KeyCode::PageDown, true);
    m_bar->MoveStep(33);
    EXPECT_EQ(Record().GetPitch(), 90);
    m_bar->MoveStep(33);
    EXPECT_EQ(Record().GetPitch(), 90);
}

// The mouse holds a button as the key does, whatever the modifiers.
TEST_F(CameraBarTest, AHeldButtonMoves)
{
    PlaceCamera({ 7200, -9000, 1000 }, 60);
    m_bar->FindButton(CCameraBar::kMoveLeft)->Press();
    EXPECT_TRUE(m_bar->IsTimerRunning());
    const CVector3 eye = Record().GetPosition();
    EXPECT_TRUE(m_bar->MoveStep(33));
    EXPECT_EQ(std::lround(Record().GetPosition().x - eye.x), -39);
    m_bar->FindButton(CCameraBar::kMoveLeft)->Release();
    EXPECT_FALSE(m_bar->MoveStep(33));
}

// Without the 3D camera only zoom and the view from above show, on one row, and only "+" and
// "-" act; the bar follows the setting both ways.
TEST_F(CameraBarTest, TheButtonsFollowThe3DCameraSetting)
{
    const std::vector<Id> all { UiText::CameraBarZoom, UiText::CameraBarZoomOut, UiText::CameraBarWholeCourseAbove, UiText::CameraBarWholeCourseAngle, UiText::CameraBarTurnLeft, UiText::CameraBarForward, UiText::CameraBarTurnRight, UiText::CameraBarSlideLeft, UiText::CameraBarBackward, UiText::CameraBarSlideRight, UiText::CameraBarHumanEyeHeight, UiText::CameraBarUp, UiText::CameraBarTiltUp, UiText::CameraBarDogEyeHeight, UiText::CameraBarDown, UiText::CameraBarTiltDown };
    EXPECT_EQ(VisibleButtons(), all);
    m_course.Set3DCamera(false);
    m_bar->ApplyCameraSetting();
    EXPECT_FALSE(m_bar->ShowsCameraButtons());
    EXPECT_EQ(VisibleButtons(), (std::vector<Id> { UiText::CameraBarZoom, UiText::CameraBarZoomOut, UiText::CameraBarWholeCourseAbove }));
    Place(*m_bar);
    const CRect zoomIn = m_bar->FindButton(CCameraBar::kZoomIn)->GetRect();
    const CRect zoomOut = m_bar->FindButton(CCameraBar::kZoomOut)->GetRect();
    const CRect down = m_bar->FindButton(CCameraBar::kWholeCourseDown)->GetRect();
    EXPECT_EQ(zoomOut.y0, zoomIn.y0);
    EXPECT_EQ(down.y0, zoomIn.y0);
    EXPECT_EQ(zoomOut.x0, zoomIn.x1);
    EXPECT_GT(down.x0, zoomOut.x1);

    for (const KeyCode key : { KeyCode::Left, KeyCode::Up, KeyCode::PageUp }) {
        Hold(key);
        EXPECT_FALSE(m_bar->MoveStep(33)) << static_cast<int>(key);
        m_bar->OnKey(key, false, false, false);
    }
    Hold(KeyCode::Plus);
    EXPECT_TRUE(m_bar->MoveStep(33));
    m_bar->OnKey(KeyCode::Plus, false, false, false);

    m_course.Set3DCamera(true);
    m_bar->ApplyCameraSetting();
    EXPECT_EQ(VisibleButtons(), all);
}

// The presets move the camera, and the buttons show which one it is in.
TEST_F(CameraBarTest, PresetsAndTheirCheckedButtons)
{
    m_course.SetRingSize({ 14400, 12000 });
    struct CCase {
        Id click;
        CViewCamera::Mode mode;
        Id checked;
    };
    for (const CCase& c : { CCase { UiText::CameraBarWholeCourseAbove, CViewCamera::Mode::ZoomToFit, UiText::CameraBarWholeCourseAbove }, CCase { UiText::CameraBarDogEyeHeight, CViewCamera::Mode::Free, UiText::CameraBarDogEyeHeight },
                            CCase { UiText::CameraBarWholeCourseAngle, CViewCamera::Mode::ZoomToFit, UiText::CameraBarWholeCourseAngle }, CCase { UiText::CameraBarHumanEyeHeight, CViewCamera::Mode::Free, UiText::CameraBarHumanEyeHeight } }) {
        m_bar->FindButton(c.click)->DoCommand();
        m_bar->UpdateCheckedButtons();
        EXPECT_EQ(Record().GetMode(), c.mode) << c.click;
        for (const Id id : { 2701u, 2703u, 2705u, 2707u })
            EXPECT_EQ(m_bar->FindButton(id)->IsChecked(), id == c.checked) << c.click << " " << id;
    }
    EXPECT_TRUE(Record().IsEyeLevelView(false));
    EXPECT_EQ(Record().GetPosition().z, CViewCamera::kHumanEyeHeight);
    // Off the preset's height: no eye-height button.
    Hold(KeyCode::PageUp);
    m_bar->MoveStep(33);
    m_bar->UpdateCheckedButtons();
    EXPECT_FALSE(m_bar->FindButton(UiText::CameraBarHumanEyeHeight)->IsChecked());
}

// Ten releases of one button within 5 seconds show the camera hint; a pause or another
// button starts the count again.
TEST_F(CameraBarTest, TenQuickReleasesShowTheHint)
{
    SetTimeSource(FakeTime);
    SetHintPresenter(nullptr);
    CToolbarButton* forward = m_bar->FindButton(CCameraBar::kForward);
    CToolbarButton* back = m_bar->FindButton(CCameraBar::kBackward);
    const auto click = [](CToolbarButton* button) {
        button->Press();
        button->Release();
        g_now += 0.2;
    };
    for (int i = 0; i < 5; ++i)
        click(forward);
    g_now += 5;
    for (int i = 0; i < 8; ++i)
        click(forward);
    click(back);
    for (int i = 0; i < 9; ++i)
        click(forward);
    EXPECT_FALSE(GetShownHints().contains(UiText::TipHoldCameraButton));
    click(forward);
    EXPECT_TRUE(GetShownHints().contains(UiText::TipHoldCameraButton));
}

// Held through the run loop, a key keeps the camera moving until it is released.
TEST_F(CameraBarTest, TheTimerMovesWhileTheKeyIsDown)
{
    PlaceCamera({ 7200, -9000, 1000 }, 60);
    const CVector3 eye = Record().GetPosition();
    m_bar->OnKey(KeyCode::Up, true, false, false);
    EXPECT_TRUE(m_bar->IsTimerRunning());
    Settle(300);
    const CVector3 moved = Record().GetPosition();
    EXPECT_GT(moved.y - eye.y, 100);
    m_bar->OnKey(KeyCode::Up, false, false, false);
    Settle(150);
    EXPECT_FALSE(m_bar->IsTimerRunning());
    const CVector3 stopped = Record().GetPosition();
    Settle(100);
    EXPECT_EQ(Record().GetPosition().y, stopped.y);
}

// Through the window: the mouse held on the forward button walks the camera until it lets go.
TEST_F(CameraBarTest, TheMouseHoldsAButton)
{
    PlaceCamera({ 7200, -9000, 1000 }, 60);
    const CVector3 eye = Record().GetPosition();
    Place(*m_bar);
    ASSERT_TRUE(Show());
    QWidget* widget = GetPanelWidget(*m_bar);
    const CRect r = m_bar->FindButton(CCameraBar::kForward)->GetRect();
    const QPoint centre(static_cast<int>((r.x0 + r.x1) / 2), static_cast<int>((r.y0 + r.y1) / 2));
    MoveMouse(widget, centre);
    QTest::mousePress(widget, Qt::LeftButton, {}, centre);
    Settle(300);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, centre);
    const CVector3 walked = Record().GetPosition();
    EXPECT_GT(walked.y - eye.y, 100);
    EXPECT_EQ(walked.x, eye.x);
    Settle(150);
    EXPECT_FALSE(m_bar->IsTimerRunning());
    EXPECT_EQ(Record().GetPosition().y, walked.y);
}

TEST_F(CameraBarTest, Screenshot)
{
    m_course.SetRingSize({ 14400, 12000 });
    m_bar->FindButton(UiText::CameraBarWholeCourseAngle)->DoCommand();
    m_bar->UpdateCheckedButtons();
    Place(*m_bar);
    ASSERT_TRUE(Show());
    m_window.SetFrameRect({ 100, 100, 260, 420 });
    QWidget* top = Content()->window();
    SettlePaints(top);
    const QImage shot = top->grab().toImage();
    EXPECT_TRUE(shot.save(ShotPath(QStringLiteral("camera-bar"), shot)));
}

}
