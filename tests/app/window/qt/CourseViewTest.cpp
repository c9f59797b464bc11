// The course view under the mouse and the keys: placing a shape of the palette's kind, the
// Multiple and modifier rules, selecting, nudging and turning from the keys, the two-key
// sequences, the cursors, the wheel panning and zooming the map, and a session driven through
// Qt's own input that is saved and read back.

#include "ShellTestSupport.h"

#include "CourseSamples.h"
#include "CourseSnapshot.h"
#include "Cursor.h"
#include "MessageBox.h"
#include "PrivateHome.h"
#include "course/Course.h"
#include "course/ShellServices.h"
#include "course/ViewCamera.h"
#include "rules/SpecList.h"
#include "shapes/Shape.h"
#include "window/CourseScroller.h"
#include "window/CourseView.h"
#include "window/ShapePalette.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Id = CStringTable::Id;
constexpr Id kTable = 2633, kTire = 2637, kWall = 2645;

std::vector<std::wstring> g_boxes;

CMessageBox::Button NoteBox(const std::wstring& text, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&)
{
    g_boxes.push_back(text);
    return CMessageBox::OK;
}

// The shape's angle on the y-down map, where turns are clockwise: against its placement's.
float Heading(const CShape& shape)
{
    CVector3 axis;
    const float degrees = shape.GetPlacement().GetRotation(&axis);
    return axis.z < 0 ? degrees : -degrees;
}

class CourseViewTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        g_boxes.clear();
        CMessageBox::SetPresenter(NoteBox);
        auto made = std::make_unique<CCourse>();
        made->RestoreRingSize(3000, 2000);
        made->SetMargins({ 200, 200, 200, 200 });
        m_window = CCourseWindow::Open(std::move(made));
        m_course = m_window->GetCourse();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowWidget(*m_window)));
        SettlePaints(Widget());
    }

    void TearDown() override
    {
        CMessageBox::SetPresenter(nullptr);
        ShellTest::TearDown();
    }

    CCourseView& View() { return m_window->GetView(); }
    QWidget* Widget() { return GetPanelWidget(View()); }

    // Where the view shows the course point on the ground.
    CPoint PixelOf(CPoint point)
    {
        CPoint pixel;
        View().GetCamera().ProjectPoint(View().GetSceneView().InverseApply({ point.x, -point.y, 0 }), &pixel);
        return pixel;
    }

    void Choose(Id kind) { m_window->GetPalette().FindButton(kind)->DoCommand(); }

    void Click(CPoint coursePoint, CPanel::CModifiers modifiers = {})
    {
        const CPoint pixel = PixelOf(coursePoint);
        View().NativeMouseDown({ pixel, modifiers });
        View().NativeMouseUp({ pixel, modifiers });
    }

    void Type(char32_t c, CPanel::CModifiers modifiers = {})
    {
        View().NativeKey({ true, false, std::u32string(1, c), modifiers }, false);
        View().NativeKey({ false, false, std::u32string(1, c), modifiers }, false);
    }

    CShape& OnlyShape()
    {
        EXPECT_EQ(m_course->GetShapes().size(), 1u);
        return **m_course->GetShapes().begin();
    }

    CCourseWindow* m_window { nullptr };
    CCourse* m_course { nullptr };
};

TEST_F(CourseViewTest, APressUpToTenUnitsOutsideTheMarginPlacesAShape)
{
    const CRect area = m_course->GetDrawingBounds({ .grow10 = false, .withFooter = true });
    const float middle = (area.y0 + area.y1) / 2;
    // Negative distances lie beyond the left edge; the course counts in whole units.
    const std::vector<std::pair<float, size_t>> cases { { 10, 1 }, { 11, 0 }, { -10, 1 }, { -11, 0 }, { -10.4f, 1 }, { 10.6f, 0 } };
    for (const auto& [beyond, placed] : cases) {
        SCOPED_TRACE(beyond);
        // A press that placed nothing leaves the kind chosen, and choosing it again would
        // take it back.
        m_window->GetPalette().ClearTool();
        m_course->DeselectAll();
        while (!m_course->GetShapes().empty())
            m_course->Undo();
        Choose(kTable);
        Click({ beyond > 0 ? area.x1 + beyond : area.x0 + beyond, middle });
        EXPECT_EQ(m_course->GetShapes().size(), placed);
        if (placed) {
            EXPECT_EQ(m_course->GetUndoLabel(), GetObstacleName(m_course->GetSpecList(), kTable));
            EXPECT_EQ(m_window->GetPalette().GetTool(), CShapePalette::kNoTool);
        }
    }
}

TEST_F(CourseViewTest, MultipleAndAHeldShiftKeepTheKind)
{
    CShapePalette& palette = m_window->GetPalette();
    Choose(CShapePalette::kMultipleId);
    Choose(kTire);
    Click({ 1000, 1000 });
    Click({ 2000, 1000 });
    EXPECT_EQ(m_course->GetShapes().size(), 2u);
    EXPECT_EQ(palette.GetTool(), kTire);
    palette.ClearTool();

    // Shift keeps the kind while it is held; its release drops it.
    Choose(kWall);
    View().NativeModifiersChanged({ .shift = true });
    Click({ 1500, 500 }, { .shift = true });
    EXPECT_EQ(m_course->GetShapes().size(), 3u);
    EXPECT_EQ(palette.GetTool(), kWall);
    View().NativeModifiersChanged({});
    EXPECT_EQ(palette.GetTool(), CShapePalette::kNoTool);
}

TEST_F(CourseViewTest, ClicksAndShiftClicksSelect)
{
    Choose(kTable);
    Click({ 1500, 1000 });
    CShape& shape = OnlyShape();
    m_course->DeselectAll();
    Click({ 1500, 1000 });
    EXPECT_TRUE(shape.IsSelected());
    // Shift on a selected shape deselects it and starts no move.
    const CPoint pixel = PixelOf({ 1500, 1000 });
    View().NativeMouseDown({ pixel, { .shift = true } });
    EXPECT_FALSE(shape.IsSelected());
    EXPECT_EQ(View().GetDragMode(), CCourseView::kNoDrag);
    View().NativeMouseUp({ pixel, { .shift = true } });
    // A click on empty ground clears the selection.
    Click({ 1500, 1000 });
    EXPECT_TRUE(shape.IsSelected());
    Click({ 300, 300 });
    EXPECT_FALSE(shape.IsSelected());
}

TEST_F(CourseViewTest, ShiftArrowsNudgeAlongTheScreenAndBracketsTurn)
{
    m_course->SetMetric(true);
    Choose(kTable);
    Click({ 1500, 1000 });
    CShape& shape = OnlyShape();
    // The 3D camera looking straight down, turned: the screen's x runs along the turned axis.
    CCourseSettings settings = m_course->GetSettings();
    settings.show3D = true;
    settings.camera3D = true;
    m_course->SetSettings(settings);
    CViewCamera record = m_course->GetCamera3D();
    record.SetPitch(0);
    record.SetHeading(30);
    m_course->SetViewSettings(record);
    m_course->SettingsChanged();
    SettlePaints(Widget());
    ASSERT_EQ(m_course->GetViewSettings().GetHeading(), 30);

    const struct {
        bool option;
        float step;
    } cases[] { { false, 40 }, { true, 4 } };
    for (const auto& c : cases) {
        const CPoint before = shape.GetPosition();
        Type(FunctionKey::Right, { .option = c.option, .shift = true });
        const CPoint moved = shape.GetPosition() - before;
        EXPECT_NEAR(std::hypot(moved.x, moved.y), c.step, 1) << c.step;
        // On the screen: straight to the right.
        const CPoint onScreen = PixelOf(shape.GetPosition()) - PixelOf(before);
        EXPECT_GT(onScreen.x, 0) << c.step;
        // The step is rounded to whole units.
        EXPECT_NEAR(onScreen.y / onScreen.x, 0, 0.75 / c.step) << c.step;
    }

    const std::vector<std::pair<char32_t, float>> turns { { U'[', -15 }, { U']', 15 }, { U'{', -1 }, { U'}', 1 } };
    for (const auto& [key, degrees] : turns) {
        const float before = Heading(shape);
        Type(key);
        EXPECT_NEAR(std::remainder(Heading(shape) - before, 360.0f), degrees, 0.01f) << static_cast<char>(key);
    }
}

TEST_F(CourseViewTest, TwoKeySequencesSwitchTheFileFormat)
{
    Type(U'x');
    Type(U'3');
    EXPECT_FALSE(m_course->WritesPreviousVersion());
    EXPECT_TRUE(g_boxes.empty());
    Type(U's');
    Type(U'3');
    EXPECT_TRUE(m_course->WritesPreviousVersion());
    Type(U's');
    Type(U'4');
    EXPECT_FALSE(m_course->WritesPreviousVersion());
    EXPECT_EQ(g_boxes, (std::vector<std::wstring> { L"This file will be saved in QFVK3 format",
                                                    L"This file will be saved in QFVK4 format" }));
}

// After "s" then "3" every Ctrl+S writes the previous format: the title says so from then on,
// and the first such save says what that format leaves out, also when the hint about saving
// in it was shown already.
TEST_F(CourseViewTest, SavesInThePreviousFormatSaySoAtTheFirstAndInTheTitle)
{
    const std::string folder = MakeTemporaryFolder("trevalle-view");
    const std::wstring path = std::filesystem::path(folder + "/Kept.agl").wstring();
    m_course->SetTitleAndPath(L"Kept.agl", path);
    m_course->StateChanged();
    QWidget* view = Widget();
    QWidget* window = WindowWidget(*m_window);
    const auto shortcut = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QApplication::setActiveWindow(window);
        QTest::keyClick(view, key, modifiers);
    };
    const auto edit = [&](float width) {
        m_course->SetRingSize({ width, 2000 });
        m_course->CheckpointUndo(L"Course Size");
        m_course->StateChanged();
    };
    const bool shownBefore = GetShownHints().contains(2751);
    GetShownHints().insert(2751);

    QApplication::setActiveWindow(window);
    QTest::keyClick(view, 's');
    QTest::keyClick(view, '3');
    EXPECT_EQ(window->windowTitle().toStdWString(), L"Kept.agl (3)[*]");
    const std::vector<std::wstring> switched { L"This file will be saved in QFVK3 format" };
    EXPECT_EQ(g_boxes, switched);

    for (const float width : { 3200.0f, 3400.0f }) {
        SCOPED_TRACE(width);
        edit(width);
        shortcut(Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(m_course->IsModified());
        EXPECT_EQ(window->windowTitle().toStdWString(), L"Kept.agl (3)[*]");
        std::ifstream in(std::filesystem::path(path), std::ios::binary);
        const std::string text { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
        EXPECT_NE(text.find("Version 3"), std::string::npos);
        // Only the first save of the session says it.
        std::vector<std::wstring> boxes = switched;
        boxes.push_back(GetString(2752));
        EXPECT_EQ(g_boxes, boxes);
    }

    if (!shownBefore)
        GetShownHints().erase(2751);
    std::filesystem::remove_all(folder);
}

TEST_F(CourseViewTest, TheRotateCursorIsDrawnFromItsPicture)
{
    const CBitmap bitmap = CCursor::DrawArt(CCourseView::kRotatePicture);
    EXPECT_EQ(bitmap.GetSize().width, 16);
    // Row 2 from the top, column 3: "#"; the bitmap's rows run from the bottom.
    EXPECT_EQ(bitmap.GetPixels()[(16 - 2) * 16 + 2], MakeColor(0, 0, 0));
    EXPECT_EQ(bitmap.GetPixels()[(16 - 1) * 16 + 2], CBitmap::kOpaqueWhite);
    EXPECT_EQ(bitmap.GetPixels()[(16 - 1) * 16 + 0], 0u);
}

// The wheel over the map, which the tests drive as Qt delivers it to the view's widget.
class CourseViewWheelTest : public CourseViewTest {
protected:
    static constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;

    // The whole-course view's eye brought down to the height divided by the factor, above
    // the same point: both bars have room each way. No motion is left open.
    void ZoomInBy(float factor)
    {
        CViewCamera record = m_course->GetViewSettings();
        const CVector3 whole = record.GetPosition();
        record.SetPosition({ whole.x, whole.y, whole.z / factor });
        m_course->SetViewSettings(record);
        m_course->SetMotion(Motion::None);
        m_course->StateChanged();
        SettlePaints(Widget());
    }

    // The map drawn through the 3D camera, tilted by 45 degrees from straight down.
    void ShowMapThroughTiltedCamera()
    {
        CCourseSettings settings = m_course->GetSettings();
        settings.camera3D = true;
        m_course->SetSettings(settings);
        CViewCamera& camera = m_course->GetCamera3D();
        camera.SetViewportSize(m_course->GetMapView().GetViewportSize());
        camera.SetPitch(45);
        m_course->SettingsChanged();
        SettlePaints(Widget());
        ASSERT_EQ(m_course->GetViewSettings().GetPitch(), 45);
    }

    void Show3D(bool on)
    {
        CCourseSettings settings = m_course->GetSettings();
        settings.show3D = on;
        m_course->SetSettings(settings);
        m_course->SettingsChanged();
    }

    // A turn of the wheel at the view's pixel, in Qt's eighths of a degree, given to the
    // window as the platform gives it, so that it finds the view under the 3D surface; whether
    // it was taken.
    bool Wheel(CPoint at, QPoint angle, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* window = WindowWidget(*m_window);
        const QPointF position = Widget()->mapTo(window, QPointF(at.x, at.y));
        QWheelEvent wheel(position, window->mapToGlobal(position), {}, angle, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window->windowHandle(), &wheel);
        SettlePaints(Widget());
        return wheel.isAccepted();
    }

    CPoint Middle() { return { static_cast<float>(Widget()->width()) / 2, static_cast<float>(Widget()->height()) / 2 }; }
    CVector3 Eye() { return m_course->GetViewSettings().GetPosition(); }

    QScrollBar* NativeBar(Qt::Orientation orientation)
    {
        for (QScrollBar* bar : WindowWidget(*m_window)->findChildren<QScrollBar*>())
            if (bar->orientation() == orientation)
                return bar;
        return nullptr;
    }
};

// A notch a line of the bars, down and to the right for a turn towards the user or across to
// the right, Shift turning the wheel across; a fine wheel's eighths add up to a line. The eye
// moves with the bar, as the course's view motion.
TEST_F(CourseViewWheelTest, TheWheelOverTheMapPansByTheBarsLines)
{
    ZoomInBy(2);
    CCourseScroller& scroller = m_window->GetScroller();
    const float line = scroller.GetLineStep();
    ASSERT_GT(line, 0);
    const struct {
        const char* name;
        QPoint angle;
        int turns;
        Qt::KeyboardModifiers modifiers;
        CPoint lines;
    } rows[] = {
        { "a notch down", { 0, -kNotch }, 1, Qt::NoModifier, { 0, 1 } },
        { "a notch up", { 0, kNotch }, 1, Qt::NoModifier, { 0, -1 } },
        { "two notches down at once", { 0, -2 * kNotch }, 1, Qt::NoModifier, { 0, 2 } },
        { "a notch to the right", { -kNotch, 0 }, 1, Qt::NoModifier, { 1, 0 } },
        { "a notch to the left", { kNotch, 0 }, 1, Qt::NoModifier, { -1, 0 } },
        { "a notch down with Shift", { 0, -kNotch }, 1, Qt::ShiftModifier, { 1, 0 } },
        { "eight eighths of a notch", { 0, -kNotch / 8 }, 8, Qt::NoModifier, { 0, 1 } },
        { "seven eighths of a notch", { 0, -kNotch / 8 }, 7, Qt::NoModifier, { 0, 0 } },
    };
    const CViewCamera start = m_course->GetViewSettings();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_course->SetViewSettings(start);
        m_course->SetMotion(Motion::None);
        m_course->StateChanged();
        const CPoint bars { static_cast<float>(scroller.GetHorizontalBar().GetValue()),
                            static_cast<float>(scroller.GetVerticalBar().GetValue()) };
        const CVector3 eye = Eye();
        for (int turn = 0; turn < row.turns; ++turn)
            EXPECT_TRUE(Wheel(Middle(), row.angle, row.modifiers));
        const CPoint moved = row.lines * line;
        EXPECT_EQ(scroller.GetHorizontalBar().GetValue(), bars.x + moved.x);
        EXPECT_EQ(scroller.GetVerticalBar().GetValue(), bars.y + moved.y);
        EXPECT_EQ(NativeBar(Qt::Horizontal)->value(), bars.x + moved.x);
        EXPECT_EQ(NativeBar(Qt::Vertical)->value(), bars.y + moved.y);
        // The map's y runs down, the eye's up.
        EXPECT_EQ(Eye().x, eye.x + moved.x);
        EXPECT_EQ(Eye().y, eye.y - moved.y);
        EXPECT_EQ(Eye().z, eye.z);
        EXPECT_EQ(m_course->GetMotion(), moved.x != 0 || moved.y != 0 ? Motion::ViewSettings : Motion::None);
    }
}

// Ctrl with the wheel brings the eye nearer for a turn up and takes it away for a turn down,
// as far as the zoom button does in a tenth of a second (704 units a second, faster above a
// height of 600), and the course point under the pointer stays under it: in the plan and on
// a map seen through the tilted camera, at the middle and near the corners.
TEST_F(CourseViewWheelTest, CtrlWithTheWheelZoomsAboutThePointer)
{
    const CPoint points[] { { 1500, 1000 }, { 300, 200 }, { 2800, 1900 }, { 2600, 300 } };
    for (const bool tilted : { false, true }) {
        if (tilted)
            ShowMapThroughTiltedCamera();
        for (const CPoint point : points) {
            for (const int notches : { 1, -1 }) {
                SCOPED_TRACE(testing::Message() << (tilted ? "tilted " : "plan ") << testing::PrintToString(point) << " notches " << notches);
                const CPoint pointer = PixelOf(point);
                const CVector3 eye = Eye();
                EXPECT_TRUE(Wheel(pointer, { 0, notches * kNotch }, Qt::ControlModifier));
                const CVector3 now = Eye();
                if (notches > 0)
                    EXPECT_LT(now.z, eye.z);
                else
                    EXPECT_GT(now.z, eye.z);
                const float distance = std::hypot(now.x - eye.x, now.y - eye.y, now.z - eye.z);
                EXPECT_NEAR(distance, 70.4f * std::max(1.0f, eye.z / 600), 0.5f);
                const CPoint shown = PixelOf(point);
                EXPECT_NEAR(shown.x, pointer.x, 1);
                EXPECT_NEAR(shown.y, pointer.y, 1);
                EXPECT_EQ(m_course->GetMotion(), Motion::ViewSettings);
            }
        }
    }
}

// The zoom's notches are the view motion the zoom button makes: one undo step that takes the
// eye back to where the turns found it.
TEST_F(CourseViewWheelTest, ZoomingTurnsUndoAsOneViewMotion)
{
    const CVector3 eye = Eye();
    const CPoint pointer = PixelOf({ 600, 500 });
    for (int turn = 0; turn < 3; ++turn)
        Wheel(pointer, { 0, kNotch }, Qt::ControlModifier);
    ASSERT_LT(Eye().z, eye.z);
    EXPECT_EQ(m_course->GetMotion(), Motion::ViewSettings);
    m_course->Undo();
    EXPECT_EQ(Eye().x, eye.x);
    EXPECT_EQ(Eye().y, eye.y);
    EXPECT_EQ(Eye().z, eye.z);
    EXPECT_FALSE(m_course->CanUndo());
}

// Where the wheel has nothing to move it moves nothing and leaves the course unmarked: the
// whole course in view, the end of a bar's range, the lowest eye, the 3D view, a press held.
TEST_F(CourseViewWheelTest, AWheelWithNothingToMoveChangesNothing)
{
    const struct {
        const char* name;
        std::function<void()> setUp;
        QPoint angle;
        Qt::KeyboardModifiers modifiers;
    } rows[] = {
        { "the whole course in view", [] {}, { 0, -kNotch }, Qt::NoModifier },
        { "the bottom of the range",
          [this] {
              ZoomInBy(2);
              Wheel(Middle(), { 0, -100 * kNotch });
          },
          { 0, -kNotch }, Qt::NoModifier },
        { "the right end of the range",
          [this] {
              ZoomInBy(2);
              Wheel(Middle(), { -100 * kNotch, 0 });
          },
          { -kNotch, 0 }, Qt::NoModifier },
        { "the lowest eye", [this] { ZoomInBy(1000); }, { 0, kNotch }, Qt::ControlModifier },
        { "the 3D view, panning",
          [this] {
              ZoomInBy(2);
              Show3D(true);
          },
          { 0, -kNotch }, Qt::NoModifier },
        { "the 3D view, zooming", [this] { Show3D(true); }, { 0, kNotch }, Qt::ControlModifier },
        { "a press held on the ground",
          [this] {
              ZoomInBy(2);
              View().NativeMouseDown({ Middle(), {} });
          },
          { 0, -kNotch }, Qt::NoModifier },
    };
    const CViewCamera start = m_course->GetViewSettings();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_course->SetViewSettings(start);
        row.setUp();
        // As if just saved.
        m_course->ResetModified(false);
        SettlePaints(Widget());
        const int32_t across = m_window->GetScroller().GetHorizontalBar().GetValue();
        const int32_t down = m_window->GetScroller().GetVerticalBar().GetValue();
        const CVector3 eye = Eye();
        Wheel(Middle(), row.angle, row.modifiers);
        EXPECT_EQ(Eye().x, eye.x);
        EXPECT_EQ(Eye().y, eye.y);
        EXPECT_EQ(Eye().z, eye.z);
        EXPECT_EQ(m_window->GetScroller().GetHorizontalBar().GetValue(), across);
        EXPECT_EQ(m_window->GetScroller().GetVerticalBar().GetValue(), down);
        EXPECT_EQ(m_course->GetMotion(), Motion::None);
        EXPECT_FALSE(m_course->IsModified());
        if (View().IsButtonHeld())
            View().NativeMouseUp({ Middle(), {} });
        Show3D(false);
    }
}

QPoint Pixel(CPoint point)
{
    return { static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y)) };
}

// A move with the left button held, as the platform delivers it during a drag.
void DragMouse(QWidget* widget, QPoint point)
{
    QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// Three kinds placed from the palette with the mouse, one dragged and one turned from the
// keyboard, two steps undone and one redone with the window's shortcuts, saved with Ctrl+S and
// opened again.
TEST_F(CourseViewTest, DrivenAsAUserWouldTheSavedCourseIsAsLeft)
{
    QWidget* view = Widget();
    QWidget* paletteWidget = GetPanelWidget(m_window->GetPalette());
    const auto clickPalette = [&](Id kind) {
        const CRect r = m_window->GetPalette().FindButton(kind)->GetRect();
        const QPoint centre(static_cast<int>((r.x0 + r.x1) / 2), static_cast<int>((r.y0 + r.y1) / 2));
        MoveMouse(paletteWidget, centre);
        QTest::mouseClick(paletteWidget, Qt::LeftButton, {}, centre);
    };
    const auto clickView = [&](CPoint coursePoint) {
        const QPoint at = Pixel(PixelOf(coursePoint));
        MoveMouse(view, at);
        QTest::mouseClick(view, Qt::LeftButton, {}, at);
    };
    // The first three obstacles the palette shows that place without their dialog.
    std::vector<Id> kinds;
    const std::vector<const CShapeType*> built = BuiltKinds();
    for (const auto& button : m_window->GetPalette().GetItems()) {
        for (const CShapeType* type : built) {
            if (!button || type->GetDisplayNameId() != button->GetId() || button->GetRect().x1 <= 0)
                continue;
            if (type->CreateShape()->GetCategory() == ShapeCategory::Obstacle && !type->GetEditOnCreate() && kinds.size() < 3)
                kinds.push_back(type->GetDisplayNameId());
        }
    }
    ASSERT_EQ(kinds.size(), 3u);
    const CPoint first { 800, 700 };
    const CPoint second { 1600, 1200 };
    const CPoint third { 2300, 700 };
    for (const auto& [kind, at] : { std::pair { kinds[0], first }, std::pair { kinds[1], second }, std::pair { kinds[2], third } }) {
        clickPalette(kind);
        ASSERT_EQ(m_window->GetPalette().GetTool(), kind);
        clickView(at);
    }
    ASSERT_EQ(m_course->GetShapes().size(), 3u);
    const std::vector<CShapeFacts> placed = SnapshotOf(*m_course).shapes;

    // The first dragged 600 units to the right, through the drag's moves.
    const QPoint from = Pixel(PixelOf(first));
    const QPoint to = Pixel(PixelOf({ first.x + 600, first.y }));
    MoveMouse(view, from);
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step)
        DragMouse(view, from + (to - from) * step / 4);
    EXPECT_EQ(View().GetDragMode(), CCourseView::kMoveDrag);
    SettlePaints(view);
    const QImage midDrag = WindowWidget(*m_window)->grab().toImage();
    EXPECT_TRUE(midDrag.save(QStringLiteral(TREVALLE_TEST_OUTPUT "/course-view-mid-drag.png")));
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    const std::vector<CShapeFacts> dragged = SnapshotOf(*m_course).shapes;

    // The second selected and turned by "]".
    clickView(second);
    QTest::keyClick(view, ']');
    EXPECT_NE(SnapshotOf(*m_course).shapes, dragged);

    // The menus' shortcuts answer only in the active window; the windows of the tests beside
    // this one on the display may hold the keyboard, so the window is made the application's
    // active one just before the keys.
    const auto shortcut = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QApplication::setActiveWindow(WindowWidget(*m_window));
        QTest::keyClick(view, key, modifiers);
    };
    shortcut(Qt::Key_Z, Qt::ControlModifier);
    shortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(SnapshotOf(*m_course).shapes, placed);
    shortcut(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    const std::vector<CShapeFacts> left = SnapshotOf(*m_course).shapes;
    EXPECT_EQ(left, dragged);

    // Against the truth: only the first moved, by about the drag.
    ASSERT_EQ(left.size(), 3u);
    int moved = 0;
    for (size_t i = 0; i < left.size(); ++i) {
        if (left[i].position.x == placed[i].position.x && left[i].position.y == placed[i].position.y)
            continue;
        ++moved;
        EXPECT_NEAR(left[i].position.x - placed[i].position.x, 600, 60);
        EXPECT_NEAR(left[i].position.y, placed[i].position.y, 60);
        EXPECT_EQ(left[i].degrees, placed[i].degrees);
    }
    EXPECT_EQ(moved, 1);

    const std::string folder = MakeTemporaryFolder("trevalle-view");
    const std::wstring path = std::filesystem::path(folder + "/Driven.agl").wstring();
    m_course->SetTitleAndPath(L"Driven.agl", path);
    shortcut(Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(m_course->IsModified());
    CloseCourseWindows();
    ASSERT_TRUE(OpenCourseFile(path, nullptr));
    const std::vector<CCourseWindow*> windows = CourseWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(SnapshotOf(*windows.front()->GetCourse()).shapes, left);
}

}
