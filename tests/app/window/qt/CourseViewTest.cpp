// The course view under the mouse and the keys: placing a shape of the palette's kind, the
// Multiple and modifier rules, selecting, nudging and turning from the keys, the two-key
// sequences, the cursors, the wheel panning and zooming the map, a session driven through
// Qt's own input that is saved and read back; the rubber band, handle and rotate drags, the
// right button, the drag plane under a low eye, Delete, and the splitter's grip; a drag step
// on the Qt map repainting only its part, to the pixels of a whole repaint.

#include "ShellTestSupport.h"

#include "PartRepaintDrags.h"

#include "FreshProcess.h"
#include "GraphicsSystems.h"

#include "CourseSamples.h"
#include "CourseSnapshot.h"
#include "Cursor.h"
#include "MessageBox.h"
#include "PrivateHome.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "shapes/Portal.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShellServices.h"
#include "shapes/ViewCamera.h"
#include "rules/SpecList.h"
#include "shapes/Shape.h"
#include "window/CourseScroller.h"
#include "window/CourseView.h"
#include "window/ShapePalette.h"

#include <QApplication>
#include <QImage>
#include <QBackingStore>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTimer>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Id = CStringTable::Id;
constexpr Id kTable = UiText::KindTable, kTire = UiText::KindTireJump, kWall = UiText::KindWall;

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
    const bool shownBefore = GetShownHints().contains(UiText::TipCourseWasSavedFormatTrevalle3Which);
    GetShownHints().insert(UiText::TipCourseWasSavedFormatTrevalle3Which);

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
        boxes.push_back(GetString(UiText::TipCourseWasSavedFormatTrevalle3S));
        EXPECT_EQ(g_boxes, boxes);
    }

    if (!shownBefore)
        GetShownHints().erase(UiText::TipCourseWasSavedFormatTrevalle3Which);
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

// ---- The mouse over shapes and handles ----

class CourseViewMouseTest : public CourseViewTest {
protected:
    // A shape of the kind at the point, the course's and the view's state brought up to date.
    CShape& Put(uint32_t typeId, CPoint at, float degrees = 0)
    {
        CShape& shape = PlaceShape(*m_course, *FindShapeType(typeId), at, degrees);
        Show();
        return shape;
    }

    void Show()
    {
        m_course->StateChanged();
        SettlePaints(Widget());
    }

    void SelectOnly(CShape& shape)
    {
        m_course->DeselectAll();
        shape.SetSelected(true);
        Show();
    }

    static CPoint HandleOf(const CShape& shape, int handle) { return shape.GetPlacement().Apply2D(shape.GetHandle(handle)); }

    // The cursor the view shows with the pointer there and no button held. The point lies in
    // the view: a move outside it counts only while the pointer is in, and the display's real
    // pointer, which the tests beside this one share, may leave the window at any time.
    QCursor CursorOver(CPoint coursePoint, CPanel::CModifiers modifiers = {})
    {
        const CPoint pixel = PixelOf(coursePoint);
        const CRect& frame = View().GetFrame();
        EXPECT_TRUE(pixel.x >= 0 && pixel.y >= 0 && pixel.x < frame.x1 - frame.x0 && pixel.y < frame.y1 - frame.y0)
            << "(" << coursePoint.x << ", " << coursePoint.y << ") lies outside the view";
        View().NativeMouseMove({ pixel, modifiers });
        return Widget()->cursor();
    }

    // A press at one course point, moves through to another in steps, and the release there.
    void Drag(CPoint from, CPoint to, CPanel::CModifiers modifiers = {}, const std::function<void()>& midway = {})
    {
        View().NativeMouseDown({ PixelOf(from), modifiers });
        for (int step = 1; step <= 4; ++step) {
            View().NativeMouseMove({ PixelOf(from + (to - from) * (static_cast<float>(step) / 4)), modifiers });
            if (step == 2 && midway)
                midway();
        }
        View().NativeMouseUp({ PixelOf(to), modifiers });
    }
};

constexpr uint32_t kTireType = Kind::TireJump.typeId;
constexpr uint32_t kWallType = Kind::WallJump.typeId;

bool IsRotateCursor(const QCursor& cursor)
{
    return cursor.shape() == Qt::BitmapCursor && cursor.hotSpot() == QPoint(8, 8);
}

// A band from empty ground selects what it encloses while it is drawn; with Shift it turns
// over what it encloses and keeps the rest; over nothing it leaves nothing selected.
TEST_F(CourseViewMouseTest, TheRubberBandSelectsWhatItEncloses)
{
    CShape& left = Put(kTireType, { 1000, 1000 });
    CShape& right = Put(kTireType, { 2000, 1000 });
    bool runningMidway = false;
    bool leftSelectedMidway = false;
    Drag({ 600, 600 }, { 1400, 1400 }, {}, [&] {
        runningMidway = View().GetCourseScene().GetRubberBand().IsRunning();
        leftSelectedMidway = left.IsSelected();
    });
    EXPECT_TRUE(runningMidway);
    // Halfway the band reaches (1000, 1000) only at its corner: not yet enclosing it.
    EXPECT_FALSE(leftSelectedMidway);
    EXPECT_FALSE(View().GetCourseScene().GetRubberBand().IsRunning());
    EXPECT_TRUE(left.IsSelected());
    EXPECT_FALSE(right.IsSelected());

    Drag({ 1600, 600 }, { 2400, 1400 }, { .shift = true });
    EXPECT_TRUE(left.IsSelected());
    EXPECT_TRUE(right.IsSelected());
    // With Shift what it encloses turns over: a selected shape comes out of the selection.
    Drag({ 600, 600 }, { 1400, 1400 }, { .shift = true });
    EXPECT_FALSE(left.IsSelected());
    EXPECT_TRUE(right.IsSelected());
    View().NativeModifiersChanged({});

    Drag({ 300, 300 }, { 500, 500 });
    EXPECT_FALSE(left.IsSelected());
    EXPECT_FALSE(right.IsSelected());
    EXPECT_EQ(View().GetDragMode(), CCourseView::kNoDrag);
}

// A reshaping handle follows the pointer while the shape's other handles stay. (The line's
// ends hold on the ring's edges and the other end's coordinates: the drag ends far from them.)
TEST_F(CourseViewMouseTest, AHandleDragMovesThatHandleOnly)
{
    CShape& line = PlaceShape(*m_course, *FindShapeType(Kind::StraightLine.typeId), { 800, 800 }, 0);
    GiveData(line, { 800, 800 });
    SelectOnly(line);
    ASSERT_GE(line.GetHandleCount(), 2);
    const CPoint grabbed = HandleOf(line, 1);
    const CPoint other = HandleOf(line, 0);
    EXPECT_EQ(CursorOver(grabbed).shape(), Qt::PointingHandCursor);
    const CPoint target { 1900, 1400 };
    View().NativeMouseDown({ PixelOf(grabbed), {} });
    EXPECT_EQ(View().GetDragMode(), CCourseView::kHandleDrag);
    for (int step = 1; step <= 4; ++step)
        View().NativeMouseMove({ PixelOf(grabbed + (target - grabbed) * (static_cast<float>(step) / 4)), {} });
    EXPECT_EQ(Widget()->cursor().shape(), Qt::ClosedHandCursor);
    // The pointer's way reaches the course whole; the end holds on nothing within 60 of it.
    EXPECT_EQ(m_course->GetCurrentHandle(), 1);
    EXPECT_NEAR(m_course->GetHandlePosition().x, target.x, 3);
    EXPECT_NEAR(m_course->GetHandlePosition().y, target.y, 3);
    View().NativeMouseUp({ PixelOf(target), {} });
    EXPECT_NEAR(HandleOf(line, 1).x, target.x, 60);
    EXPECT_NEAR(HandleOf(line, 1).y, target.y, 60);
    EXPECT_NEAR(HandleOf(line, 0).x, other.x, 0.5f);
    EXPECT_NEAR(HandleOf(line, 0).y, other.y, 0.5f);
    EXPECT_EQ(View().GetDragMode(), CCourseView::kNoDrag);
}

// A jump's handle turns the selection about its centre: the handle ends where the pointer
// went round it, a quarter turn.
TEST_F(CourseViewMouseTest, ARotateDragTurnsTheSelectionAboutItsCentre)
{
    CShape& tire = Put(kTireType, { 1500, 1000 });
    SelectOnly(tire);
    const CPoint handle = HandleOf(tire, 1);
    ASSERT_NEAR(handle.x, 1750, 0.5f);
    EXPECT_TRUE(IsRotateCursor(CursorOver(handle)));
    bool rotatingMidway = false;
    View().NativeMouseDown({ PixelOf(handle), {} });
    rotatingMidway = View().GetDragMode() == CCourseView::kRotateDrag;
    for (int step = 1; step <= 6; ++step) {
        const float angle = static_cast<float>(step) * 15 * std::numbers::pi_v<float> / 180;
        View().NativeMouseMove({ PixelOf({ 1500 + 250 * std::cos(angle), 1000 + 250 * std::sin(angle) }), {} });
    }
    View().NativeMouseUp({ PixelOf({ 1500, 1250 }), {} });
    EXPECT_TRUE(rotatingMidway);
    EXPECT_NEAR(HandleOf(tire, 1).x, 1500, 2);
    EXPECT_NEAR(HandleOf(tire, 1).y, 1250, 2);
    EXPECT_NEAR(tire.GetPosition().x, 1500, 0.5f);
    EXPECT_NEAR(tire.GetPosition().y, 1000, 0.5f);
}

// The parts a paint of the widget repaints.
class CPaintedParts final : public QObject {
public:
    explicit CPaintedParts(QWidget* widget) { widget->installEventFilter(this); }
    std::vector<QRect> m_parts;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_parts.push_back(static_cast<QPaintEvent*>(event)->rect());
        return false;
    }
};

// The view's pixels as the window keeps them, without painting them anew.
QImage KeptPixels(QWidget* widget)
{
    QApplication::processEvents();
    auto* store = dynamic_cast<QImage*>(widget->window()->backingStore()->paintDevice());
    if (!store)
        return {};
    return store->copy(QRect(widget->mapTo(widget->window(), QPoint()), widget->size()));
}

// The right button selects what it is over, unless that is selected already, clears the
// selection over empty ground, and shows the window's context menu in every case.
TEST_F(CourseViewMouseTest, TheRightButtonSelectsWhatItIsOverAndShowsTheMenu)
{
    CShape& left = Put(kTireType, { 1000, 1000 });
    CShape& right = Put(kTireType, { 2000, 1000 });
    const auto rightClick = [&](CPoint at) {
        bool shown = false;
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                shown = true;
                popup->close();
            }
        });
        closer.start();
        const CPoint pixel = PixelOf(at);
        QTest::mouseClick(Widget(), Qt::RightButton, {}, QPoint(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
        closer.stop();
        return shown;
    };
    SelectOnly(left);
    EXPECT_TRUE(rightClick({ 2000, 1000 }));
    EXPECT_FALSE(left.IsSelected());
    EXPECT_TRUE(right.IsSelected());

    left.SetSelected(true);
    Show();
    EXPECT_TRUE(rightClick({ 1000, 1000 }));
    EXPECT_TRUE(left.IsSelected());
    EXPECT_TRUE(right.IsSelected());

    EXPECT_TRUE(rightClick({ 300, 300 }));
    EXPECT_FALSE(left.IsSelected());
    EXPECT_FALSE(right.IsSelected());
}

// On the map a drag runs on the ground. Seen from a dog's eye, a press high on a wall would
// put the drag's plane above the eye: it stays 110 below it, and the wall follows the pointer
// finitely.
TEST_F(CourseViewMouseTest, TheDragPlaneStays110BelowTheEye)
{
    CShape& wall = Put(kWallType, { 1500, 1000 });
    View().NativeMouseDown({ PixelOf({ 1500, 1000 }), {} });
    EXPECT_EQ(View().GetDragMode(), CCourseView::kMoveDrag);
    EXPECT_NEAR(View().GetDragHeight(), 0, 1);
    View().NativeMouseUp({ PixelOf({ 1500, 1000 }), {} });
    CCourseSettings settings = m_course->GetSettings();
    settings.show3D = true;
    settings.camera3D = true;
    m_course->SetSettings(settings);
    CViewCamera record = m_course->GetCamera3D();
    record.SetEyeLevelView(true);
    // 700 short of the wall, looking at it.
    record.SetPosition({ 1500, -1700, CViewCamera::kDogEyeHeight });
    record.SetHeading(0);
    m_course->SetViewSettings(record);
    m_course->SettingsChanged();
    Show();
    const CVector3 eye = m_course->GetViewSettings().GetPosition();
    ASSERT_LT(eye.z, m_course->GetJumpHeight() + 110);

    // Near the top of the wall's middle, and on the ground short of it.
    const auto pixelOf = [&](CVector3 point) {
        CPoint pixel;
        View().GetCamera().ProjectPoint(View().GetSceneView().InverseApply({ point.x, -point.y, point.z }), &pixel);
        return pixel;
    };
    const CPoint high = pixelOf({ 1500, 1000, m_course->GetJumpHeight() - 10 });
    View().NativeMouseDown({ high, {} });
    EXPECT_EQ(View().GetDragMode(), CCourseView::kMoveDrag);
    EXPECT_FLOAT_EQ(View().GetDragHeight(), eye.z - 110);
    const CPoint before = wall.GetPosition();
    for (int step = 1; step <= 4; ++step)
        View().NativeMouseMove({ high + CPoint { 0, 10.0f * static_cast<float>(step) }, {} });
    EXPECT_FLOAT_EQ(View().GetDragHeight(), eye.z - 110);
    View().NativeMouseUp({ high + CPoint { 0, 40 }, {} });
    const CPoint moved = wall.GetPosition() - before;
    EXPECT_TRUE(std::isfinite(moved.x) && std::isfinite(moved.y));
    EXPECT_GT(std::hypot(moved.x, moved.y), 1);
    EXPECT_LT(std::hypot(moved.x, moved.y), 3000);

}

// The cursor says what a press would do.
TEST_F(CourseViewMouseTest, TheCursorSaysWhatAPressWouldDo)
{
    CShape& tire = Put(kTireType, { 1000, 1000 });
    CShape& line = PlaceShape(*m_course, *FindShapeType(Kind::StraightLine.typeId), { 1200, 600 }, 0);
    GiveData(line, { 1200, 600 });
    Show();
    EXPECT_EQ(CursorOver({ 300, 300 }).shape(), Qt::ArrowCursor);
    EXPECT_EQ(CursorOver({ 1000, 1000 }).shape(), Qt::SizeAllCursor);
    // Shift over a shape toggles it: a move would start only on one not yet selected.
    EXPECT_EQ(CursorOver({ 1000, 1000 }, { .shift = true }).shape(), Qt::SizeAllCursor);
    SelectOnly(tire);
    EXPECT_EQ(CursorOver({ 1000, 1000 }, { .shift = true }).shape(), Qt::ArrowCursor);
    EXPECT_TRUE(IsRotateCursor(CursorOver(HandleOf(tire, 0))));
    SelectOnly(line);
    EXPECT_EQ(CursorOver(HandleOf(line, 1)).shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(IsRotateCursor(CursorOver(HandleOf(line, 1), { .shift = true })));
    // A kind chosen: the crosshair over the drawing area only. (Letting Shift go would drop
    // the kind.)
    View().NativeModifiersChanged({});
    m_course->DeselectAll();
    Show();
    Choose(kTable);
    EXPECT_EQ(CursorOver({ 1500, 1000 }).shape(), Qt::CrossCursor);
    const CRect area = m_course->GetDrawingBounds({ .grow10 = true, .withFooter = true });
    EXPECT_EQ(CursorOver({ area.x0 - 40, 1000 }).shape(), Qt::ArrowCursor);
    m_window->GetPalette().ClearTool();
}

// Delete and Backspace in the view take the selection away as one undo step; with nothing
// selected they change nothing.
TEST_F(CourseViewMouseTest, DeleteInTheViewTakesTheSelection)
{
    CShape& first = Put(kTireType, { 1000, 1000 });
    Put(kTireType, { 2000, 1000 });
    const std::wstring before = m_course->GetUndoLabel();
    Type(FunctionKey::ForwardDelete);
    EXPECT_EQ(m_course->GetShapes().size(), 2u);
    EXPECT_EQ(m_course->GetUndoLabel(), before);
    SelectOnly(first);
    Type(FunctionKey::ForwardDelete);
    ASSERT_EQ(m_course->GetShapes().size(), 1u);
    EXPECT_NEAR((*m_course->GetShapes().begin())->GetPosition().x, 2000, 0.5f);
    EXPECT_NE(m_course->GetUndoLabel(), before);
    m_course->SelectAll();
    Show();
    Type(U'\x7f');
    EXPECT_TRUE(m_course->GetShapes().empty());
    m_course->Undo();
    EXPECT_EQ(m_course->GetShapes().size(), 1u);
}

// The grip between the panel strip and the view follows the pointer from where it was
// grabbed, down to the strip's minimum width and up to the view's.
TEST_F(CourseViewMouseTest, TheSplittersGripSharesTheWidth)
{
    CSplitter& splitter = m_window->GetSplitter();
    QWidget* grip = GetPanelWidget(const_cast<CDivider&>(splitter.GetGrip()));
    const float start = splitter.GetLeftWidth();
    ASSERT_GT(start, 0);
    const QPoint grabbed(4, 50);
    // The pointer moves on the screen; the grip moves under it.
    const auto dragBy = [&](int dx) {
        const QPoint from = grip->mapToGlobal(grabbed);
        QTest::mousePress(grip, Qt::LeftButton, {}, grabbed);
        DragMouse(grip, grip->mapFromGlobal(from + QPoint(dx / 2, 0)));
        DragMouse(grip, grip->mapFromGlobal(from + QPoint(dx, 0)));
        QTest::mouseRelease(grip, Qt::LeftButton, {}, grip->mapFromGlobal(from + QPoint(dx, 0)));
        SettlePaints(grip);
    };
    dragBy(30);
    EXPECT_NEAR(splitter.GetLeftWidth(), start + 30, 1);
    const float gripLeft = splitter.GetGrip().GetFrame().x0;
    EXPECT_NEAR(gripLeft - splitter.GetFrame().x0, splitter.GetLeftWidth(), 1);
    EXPECT_NEAR(m_window->GetScroller().GetFrame().x0, gripLeft + CSplitter::kGripWidth, 1);

    // The strip starts at its preferred width, which is its least.
    dragBy(-5000);
    EXPECT_EQ(splitter.GetLeftWidth(), start);

    dragBy(10000);
    const float rightMinimum = static_cast<float>(m_window->GetScroller().GetHorizontalRange().min);
    EXPECT_NEAR(splitter.GetFrame().x1 - splitter.GetFrame().x0 - splitter.GetLeftWidth() - CSplitter::kGripWidth,
                rightMinimum, 1);
}

class CourseViewQtMapTest : public ShellTest {};

// Each step of a drag repaints only the part of the map where shapes changed, and leaves the
// pixels a whole repaint gives: a shape moved onto another and off it, turned by its handle,
// a line's end dragged, and a shape dragged back under the line. The map draws through the
// Qt graphics: a process chooses its graphics system once, so the test runs in one of its own.
TEST_F(CourseViewQtMapTest, ADragStepRepaintsItsPartAsAWholeRepaintWould)
{
    EXPECT_IN_FRESH_PROCESS({
        setenv(kDisableAcceleratedVariable, "1", 1);
        CCourseWindow* window = OpenPartRepaintWindow();
        CCourse& course = *window->GetCourse();
        CCourseView& view = window->GetView();
        QWidget* widget = GetPanelWidget(view);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowWidget(*window)));
        const auto show = [&] {
            course.StateChanged();
            SettlePaints(widget);
        };
        const auto pixelOf = [&view](CPoint point) {
            CPoint pixel;
            view.GetCamera().ProjectPoint(view.GetSceneView().InverseApply({ point.x, -point.y, 0 }), &pixel);
            return pixel;
        };
        const std::vector<CPartRepaintDrag> drags = PlacePartRepaintDrags(course);
        show();
        const CPaintedParts parts(widget);
        for (const CPartRepaintDrag& drag : drags) {
            SCOPED_TRACE(drag.name);
            course.DeselectAll();
            drag.shape->SetSelected(true);
            show();
            const CRect followerBounds = drag.follower ? drag.follower->GetMapBounds() : CRect {};
            view.NativeMouseDown({ pixelOf(drag.way.front()), {} });
            ASSERT_NE(view.GetDragMode(), CCourseView::kNoDrag);
            for (size_t step = 1; step < drag.way.size(); ++step) {
                SCOPED_TRACE(step);
                view.NativeMouseMove({ pixelOf(drag.way[step]), {} });
                const QImage kept = KeptPixels(widget);
                widget->repaint();
                const QImage whole = KeptPixels(widget);
                ASSERT_FALSE(whole.isNull());
                EXPECT_TRUE(kept == whole);
            }
            view.NativeMouseUp({ pixelOf(drag.way.back()), {} });
            show();
            if (drag.follower) {
                EXPECT_NE(drag.follower->GetMapBounds(), followerBounds);
            }
        }
        const QRect all = widget->rect();
        EXPECT_TRUE(std::ranges::any_of(parts.m_parts, [&all](const QRect& part) { return part != all; }));
    });
}

}

namespace {

struct CUndoEdit {
    const char* name;
    std::function<void(CCourse&)> edit;
};

CShape& OnlyOfKind(CCourse& course, uint32_t typeId, size_t nth = 0)
{
    for (CShape* shape : course.GetShapes()) {
        if (shape->GetType()->GetTypeId(nullptr) == typeId && nth-- == 0)
            return *shape;
    }
    ADD_FAILURE() << "no shape of kind " << typeId;
    return **course.GetShapes().begin();
}

void ShiftShape(CShape& shape, CPoint delta)
{
    CTransform moved = shape.GetPlacement();
    moved.SetTranslation2D(moved.GetTranslation2D() + delta);
    shape.SetPlacement(moved);
}

void SelectOnlyShape(CCourse& course, CShape& shape)
{
    course.DeselectAll();
    shape.SetSelected(true);
}

}

// Undo and redo of each edit repaint only the part of the map where shapes came, went or
// changed, and leave the pixels a whole repaint gives. A shape is selected before each step,
// so that the one undone and redone drops its handles.
TEST_F(CourseViewQtMapTest, UndoAndRedoRepaintTheirPartAsAWholeRepaintWould)
{
    EXPECT_IN_FRESH_PROCESS({
        setenv(kDisableAcceleratedVariable, "1", 1);
        CCourseWindow* window = OpenPartRepaintWindow();
        CCourse& course = *window->GetCourse();
        QWidget* widget = GetPanelWidget(window->GetView());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowWidget(*window)));
        const auto show = [&] {
            course.StateChanged();
            SettlePaints(widget);
        };
        PlaceShape(course, *FindShapeType(kWallType), { 1400, 1000 }, 0);
        CShape& tire = PlaceShape(course, *FindShapeType(kTireType), { 800, 1000 }, 0);
        PlaceShape(course, *FindShapeType(kTireType), { 2400, 600 }, 30);
        CShape& line = PlaceShape(course, *FindShapeType(Kind::StraightLine.typeId), { 0, 0 }, 0);
        GiveData(line, tire.GetPortals().front()->GetWorldPosition());
        for (const int n : { 1, 2 }) {
            auto& number = dynamic_cast<CObstacleNumber&>(
                PlaceShape(course, *FindShapeType(Kind::ObstacleNumber.typeId), { 1400.0f + 400 * n, 1500 }, 0));
            number.SetNumberText(std::to_wstring(n));
            number.JoinGroup(false);
            number.Rebuild();
        }
        CShape& text = PlaceShape(course, *FindShapeType(Kind::Text.typeId), { 600, 400 }, 0);
        GiveData(text, text.GetPosition());
        course.ResetModified(true);
        show();
        const std::vector<CUndoEdit> edits {
            { "a text with a picture glyph", [](CCourse& c) { ShiftShape(OnlyOfKind(c, Kind::Text.typeId), { 900, 100 }); } },
            { "a move", [](CCourse& c) { ShiftShape(OnlyOfKind(c, kWallType), { 300, 200 }); } },
            { "an addition", [](CCourse& c) { PlaceShape(c, *FindShapeType(kTireType), { 2000, 400 }, 45); } },
            { "a deletion", [](CCourse& c) {
                 SelectOnlyShape(c, OnlyOfKind(c, kTireType, 1));
                 c.DeleteSelected(false);
             } },
            { "a colour", [](CCourse& c) {
                 CShape& wall = OnlyOfKind(c, kWallType);
                 for (const auto& [part, index] : wall.GetPartColours().GetParts())
                     wall.GetPartColours().SetColourIndex(part, (index + 7) % 256);
                 wall.Rebuild();
             } },
            { "a jump a line is joined to", [](CCourse& c) {
                 SelectOnlyShape(c, OnlyOfKind(c, kTireType));
                 c.MoveSelectionBy({ -200, 300 });
             } },
            { "a reorder", [](CCourse& c) {
                 CShape& tire = OnlyOfKind(c, kTireType);
                 ShiftShape(tire, OnlyOfKind(c, kTireType, 1).GetPosition() - tire.GetPosition());
                 tire.RenewSerial();
             } },
            { "a number renumbered", [](CCourse& c) {
                 SelectOnlyShape(c, OnlyOfKind(c, Kind::ObstacleNumber.typeId));
                 c.DeleteSelected(false);
             } },
        };
        for (const CUndoEdit& edit : edits) {
            SCOPED_TRACE(edit.name);
            edit.edit(course);
            // A motion closed is its own step.
            if (course.GetMotion() != Motion::None)
                course.SetMotion(Motion::None);
            else
                course.CheckpointUndo(L"Edit");
            SelectOnlyShape(course, OnlyOfKind(course, kWallType));
            show();
            for (const bool undo : { true, false }) {
                SCOPED_TRACE(undo ? "undo" : "redo");
                const CPaintedParts parts(widget);
                if (undo)
                    window->OnUndo(UiText::EditMenuUndo);
                else
                    window->OnRedo(UiText::EditMenuRedo);
                const QImage kept = KeptPixels(widget);
                ASSERT_FALSE(parts.m_parts.empty());
                EXPECT_TRUE(std::ranges::none_of(parts.m_parts, [widget](const QRect& part) { return part == widget->rect(); }));
                widget->repaint();
                const QImage whole = KeptPixels(widget);
                ASSERT_FALSE(whole.isNull());
                EXPECT_TRUE(kept == whole);
                SelectOnlyShape(course, OnlyOfKind(course, kWallType));
                show();
            }
        }
    });
}
