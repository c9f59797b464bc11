#include "Panel.h"

#include "ToolkitTestSupport.h"

#include "Cursor.h"
#include "Dialog.h"
#include "DocWindow.h"
#include "ExpectedCheck.h"
#include "FrameSwapCounter.h"
#include "GeometryPrint.h"
#include "GraphicsSystems.h"
#include "Menu.h"
#include "OpenGL3Graphics.h"
#include "ModalTestSupport.h"
#include "QtPanelView.h"
#include "Stopwatch.h"
#include "measure/AppTexts.h"

#include "DrawnShape.h"

#include "QtGLView.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

constexpr CCommandBase::Id kEdit = UiText::EditMenuPaste;
constexpr CCommandBase::Id kUndo = UiText::EditMenuPasteShapesCourse;
constexpr CCommandBase::Id kRedo = UiText::EditMenuDelete;

// The parts a paint of the widget repaints.
class CPaintedParts final : public QObject {
public:
    explicit CPaintedParts(QWidget* widget) { widget->installEventFilter(this); }
    mutable std::vector<QRect> m_parts;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_parts.push_back(static_cast<QPaintEvent*>(event)->rect());
        return false;
    }
};

class PanelTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        m_window = Open(m_panel);
        ASSERT_TRUE(WaitExposed(m_panel));
        m_widget = GetPanelWidget(m_panel);
        m_widget->setFocus();
        // Activation repaints the window: let it come before the tests count paints.
        Activate(m_panel);
        SettlePaints(m_widget);
        m_panel.m_log.clear();
        m_panel.m_events.clear();
    }

    void MoveInto(QPoint point)
    {
        MoveMouse(m_widget, point);
        ASSERT_TRUE(m_panel.IsMouseInside());
    }

    CRecordingPanel m_panel;
    CDocWindow* m_window { nullptr };
    QWidget* m_widget { nullptr };
};

TEST_F(PanelTest, TenInvalidationsGiveOnePaint)
{
    const CPaintCounter counter(m_widget);
    for (int i = 0; i < 10; ++i)
        m_panel.Invalidate();
    Settle();
    EXPECT_EQ(counter.m_paints, 1);
}

// The parts of the panel asked for before a paint are repainted together, by one paint of the
// rectangle round them; a whole repaint asked for among them repaints all of it.
TEST_F(PanelTest, PartsAskedForBeforeAPaintAreRepaintedInOne)
{
    const CPaintedParts parts(m_widget);
    std::vector<QRect>& painted = parts.m_parts;
    m_panel.InvalidateRect({ 10, 20, 30, 40 });
    m_panel.InvalidateRect({ 50, 25.5f, 60, 35 });
    Settle();
    EXPECT_EQ(painted, std::vector<QRect> { QRect(QPoint(10, 20), QPoint(59, 39)) });

    painted.clear();
    m_panel.InvalidateRect({ 10, 20, 30, 40 });
    m_panel.Invalidate();
    m_panel.InvalidateRect({ 50, 25, 60, 35 });
    Settle();
    EXPECT_EQ(painted, std::vector<QRect> { m_widget->rect() });
}

// The panel's picture does not depend on the keyboard focus: losing and taking it back, as
// when another window is activated, repaints nothing.
TEST_F(PanelTest, FocusChangesRepaintNothing)
{
    const CPaintCounter counter(m_widget);
    m_widget->clearFocus();
    Settle();
    m_widget->setFocus();
    Settle();
    EXPECT_EQ(counter.m_paints, 0);
}

TEST_F(PanelTest, AHiddenPanelPaintsOnlyOnceShown)
{
    const CPaintCounter counter(m_widget);
    m_panel.SetVisible(false);
    m_panel.Invalidate();
    Settle();
    EXPECT_EQ(counter.m_paints, 0);
    m_panel.SetVisible(true);
    Settle();
    EXPECT_GE(counter.m_paints, 1);
}

TEST_F(PanelTest, CtrlLettersReachThePanelAndTheMenuShortcutStillFires)
{
    CMenu& bar = m_window->GetMenuBar();
    auto* edit = new CMenu(kEdit, kNoToolTip, &bar, CMenu::Kind::Menu);
    bar.AddItem(edit);
    auto* undo = new CMenuItem(kUndo, kNoToolTip, edit, AccelType::Command, U'Z');
    auto* redo = new CMenuItem(kRedo, kNoToolTip, edit, AccelType::Command, U'Y');
    edit->AddItem(undo);
    edit->AddItem(redo);
    bar.Finalise();
    std::vector<CCommandBase::Id> ran;
    struct CRunner {
        std::vector<CCommandBase::Id>* ran;
        void OnCommand(CCommandBase::Id id) { ran->push_back(id); }
    } runner { &ran };
    undo->m_commandEvent = MakeMemberEvent<CCommandBase::Id>(&runner, &CRunner::OnCommand);
    redo->m_commandEvent = MakeMemberEvent<CCommandBase::Id>(&runner, &CRunner::OnCommand);
    // Shortcuts work in the active window only.
    ASSERT_TRUE(Activate(m_panel));

    QTest::keyClick(m_widget, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(m_widget, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(m_widget, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(m_panel.Only("cmd"), (Log { "cmd Z", "cmd Y" }));
    EXPECT_EQ(ran, (std::vector<CCommandBase::Id> { kUndo, kRedo }));
}

// The shortcut asks its command's updater first: a command that became possible runs, one
// that became impossible does not, whatever the menu last showed.
TEST_F(PanelTest, AShortcutAsksItsCommandFirst)
{
    CMenu& bar = m_window->GetMenuBar();
    auto* edit = new CMenu(kEdit, kNoToolTip, &bar, CMenu::Kind::Menu);
    bar.AddItem(edit);
    auto* undo = new CMenuItem(kUndo, kNoToolTip, edit, AccelType::Command, U'Z');
    edit->AddItem(undo);
    bar.Finalise();
    struct CUndo {
        bool possible { false };
        int ran { 0 };
        void OnUpdate(CCommand* command) { command->SetEnabled(possible); }
        void OnCommand(CCommandBase::Id) { ++ran; }
    } state;
    undo->m_updateEvent = MakeMemberEvent<CCommand*>(&state, &CUndo::OnUpdate);
    undo->m_commandEvent = MakeMemberEvent<CCommandBase::Id>(&state, &CUndo::OnCommand);
    ASSERT_TRUE(Activate(m_panel));
    for (const bool nowPossible : { true, false }) {
        // The menu showed the other state last.
        state.possible = !nowPossible;
        bar.UpdateEnabled();
        state.possible = nowPossible;
        state.ran = 0;
        QTest::keyClick(m_widget, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(state.ran, nowPossible ? 1 : 0) << nowPossible;
    }
}

// Turns of the wheel as notches, Shift turning them across, and a touchpad's pixels beside.
TEST_F(PanelTest, WheelTurnsReachThePanel)
{
    const struct {
        const char* name;
        QPoint pixels;
        QPoint angle;
        Qt::KeyboardModifiers modifiers;
        const char* logged;
    } rows[] = {
        { "a notch up", {}, { 0, 120 }, Qt::NoModifier, "wheel 0,1 px 0,0" },
        { "two notches down", {}, { 0, -240 }, Qt::NoModifier, "wheel 0,-2 px 0,0" },
        { "a fine wheel's step", {}, { 0, 15 }, Qt::NoModifier, "wheel 0,0.125 px 0,0" },
        { "a notch with Shift", {}, { 0, 120 }, Qt::ShiftModifier, "wheel 1,0 px 0,0" },
        { "a swipe across", {}, { -120, 0 }, Qt::NoModifier, "wheel -1,0 px 0,0" },
        { "a touchpad", { 3, -7 }, { 24, -48 }, Qt::NoModifier, "wheel 0.2,-0.4 px 3,-7" },
        { "a touchpad with Shift", { 0, -7 }, { 0, -48 }, Qt::ShiftModifier, "wheel -0.4,0 px -7,0" },
    };
    for (const auto& row : rows) {
        m_panel.m_log.clear();
        m_panel.m_events.clear();
        const QPointF at(30, 40);
        QWheelEvent wheel(at, m_widget->mapToGlobal(at), row.pixels, row.angle, Qt::NoButton, row.modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_widget, &wheel);
        EXPECT_TRUE(wheel.isAccepted()) << row.name;
        EXPECT_EQ(m_panel.Only("wheel"), (Log { row.logged })) << row.name;
        ASSERT_EQ(m_panel.m_events.size(), 1u) << row.name;
        EXPECT_EQ(m_panel.m_events.front().point, (CPoint { 30, 40 })) << row.name;
    }
}

TEST_F(PanelTest, ASecondKeyEndsTheFirstAndRepeatsAreDropped)
{
    m_panel.m_wanted = { KeyCode::Up, KeyCode::Down };
    QTest::keyPress(m_widget, Qt::Key_Up);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(m_widget, &repeat);
    QTest::keyPress(m_widget, Qt::Key_Down);
    QTest::keyRelease(m_widget, Qt::Key_Down);
    QTest::keyRelease(m_widget, Qt::Key_Up);
    EXPECT_EQ(m_panel.Only("key"), (Log { "key+ 0 first=0 shift=0", "key- 0 first=0 shift=0", "key+ 1 first=0 shift=0",
                                          "key- 1 first=0 shift=0" }));
}

TEST_F(PanelTest, KeysThePanelRefusesAreTypedOrPassedOn)
{
    // "+" is typed even though the panel does not take it as a key.
    QTest::keyClick(m_widget, Qt::Key_Plus, Qt::NoModifier);
    QTest::keyClick(m_widget, Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(m_panel.Only("char"), (Log { "char +", "char A" }));

    // A refused arrow goes on to the window.
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(m_widget, &left);
    EXPECT_FALSE(left.isAccepted());
    m_panel.m_wanted = { KeyCode::Left };
    QKeyEvent wanted(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(m_widget, &wanted);
    EXPECT_TRUE(wanted.isAccepted());
}

TEST_F(PanelTest, TheCommandKeyAloneIsAKeyForPanelsThatWantIt)
{
    m_panel.m_wanted = { KeyCode::Command };
    QTest::keyPress(m_widget, Qt::Key_Control);
    QTest::keyRelease(m_widget, Qt::Key_Control);
    EXPECT_EQ(m_panel.Only("key"), (Log { "key+ 4 first=1 shift=0", "key- 4 first=0 shift=0" }));
}

// Qt's leave and enter carry no modifiers: a dialog shown over the panel and closed again, with
// the pointer not moving, changes no modifier. Qt's own idea of the keyboard lags a modifier's
// press and outlives its release.
TEST_F(PanelTest, TheMouseLeavingAndComingBackChangesNoModifier)
{
    m_panel.m_wanted = { KeyCode::Command, KeyCode::Shift };
    MoveInto({ 20, 20 });
    const struct {
        const char* keyboard;
        std::function<void()> press;
        Log keys;
    } cases[] = {
        { "Shift held", [this] { QTest::keyPress(m_widget, Qt::Key_Shift); }, { "key+ 5 first=0 shift=1" } },
        { "a Ctrl shortcut ended",
          [this] { QTest::keyClick(m_widget, Qt::Key_Z, Qt::ControlModifier); },
          { "key+ 4 first=1 shift=0", "key- 4 first=0 shift=0" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyboard);
        m_panel.m_log.clear();
        c.press();
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_widget, &leave);
        QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), m_widget->mapToGlobal(QPointF(20, 20)));
        QCoreApplication::sendEvent(m_widget, &enter);
        ASSERT_TRUE(m_panel.IsMouseInside());
        EXPECT_EQ(m_panel.Only("key"), c.keys);
        // Up for the next case.
        QTest::keyRelease(m_widget, Qt::Key_Shift, Qt::ShiftModifier);
    }
}

TEST_F(PanelTest, ADragOutsideThePanelKeepsDeliveringMoves)
{
    MoveInto({ 20, 20 });
    QTest::mousePress(m_widget, Qt::LeftButton, {}, { 20, 20 });
    QTest::mouseMove(m_widget, { -30, 40 });
    QTest::mouseMove(m_widget, { 500, 40 });
    QTest::mouseRelease(m_widget, Qt::LeftButton, {}, { 500, 40 });
    const Log moves = m_panel.Only("move");
    ASSERT_GE(moves.size(), 2u);
    EXPECT_EQ(moves[moves.size() - 2], "move -30,40");
    EXPECT_EQ(moves.back(), "move 500,40");
    // Released outside, the mouse has left.
    EXPECT_EQ(m_panel.m_log.back(), "leave");
    EXPECT_FALSE(m_panel.IsMouseInside());

    // A move outside without a press is not the panel's.
    m_panel.m_log.clear();
    m_panel.NativeMouseMove({ { 500, 60 }, {} });
    EXPECT_TRUE(m_panel.m_log.empty());
}

double g_now = 100;
double FakeNow() { return g_now; }

TEST_F(PanelTest, TwoQuickPressesMakeADoubleClickUnlessAKeyCameBetween)
{
    SetTimeSource(FakeNow);
    const auto click = [this](double at) {
        g_now = at;
        QTest::mousePress(m_widget, Qt::LeftButton, {}, { 30, 30 });
        QTest::mouseRelease(m_widget, Qt::LeftButton, {}, { 30, 30 });
        return m_panel.m_events.back().doubleClick;
    };
    // The up event is the last one recorded: take the flag of the down events.
    const auto pressedTwice = [&](double first, double second, bool shiftBetween) {
        click(first);
        if (shiftBetween) {
            QTest::keyPress(m_widget, Qt::Key_Shift);
            QTest::keyRelease(m_widget, Qt::Key_Shift);
        }
        click(second);
        return m_panel.m_events[m_panel.m_events.size() - 2].doubleClick;
    };
    EXPECT_TRUE(pressedTwice(100, 100.3, false));
    EXPECT_FALSE(pressedTwice(200, 200.6, false));
    EXPECT_FALSE(pressedTwice(300, 300.1, true));
    SetTimeSource(nullptr);
}

TEST_F(PanelTest, APanelDeletedByItsOwnMouseUpIsNotTouched)
{
    auto* doomed = new CRecordingPanel;
    doomed->ComputeSizes();
    doomed->SetFrame({ 0, 0, 100, 100 });
    doomed->Create(m_window);
    QWidget* widget = GetPanelWidget(*doomed);
    widget->raise();
    doomed->m_onMouseUp = [doomed] {
        doomed->Detach();
        delete doomed;
    };
    QTest::mousePress(widget, Qt::LeftButton, {}, { 40, 40 });
    QTest::mouseRelease(widget, Qt::LeftButton, {}, { 40, 40 });
    EXPECT_EQ(CPanel::GetPressedPanel(), nullptr);
    FlushDeletions();
}

// A dialog of one panel, clicked by the user inside its run.
class CClickedPanelDialog final : public CDialog {
public:
    CClickedPanelDialog() : CDialog(L"Nested") { SetContent(&m_panel); }
    CRecordingPanel m_panel;
};

// The panel's mouse-up runs a modal dialog in which another panel is pressed and released: the
// first panel's own release still ends, with the cursor for where the mouse was let go.
TEST_F(PanelTest, AMouseUpThatRunsADialogWithAClickedPanelStillEndsItsPress)
{
    std::vector<std::string> innerLog;
    m_panel.m_onMouseUp = [&innerLog] {
        auto* dialog = new CClickedPanelDialog;
        WhenModalShows([&innerLog, dialog](QWidget* window) {
            // As the view hands the click on: the display's pointer stays where it was let go.
            dialog->m_panel.NativeMouseDown({ { 20, 20 }, {} });
            dialog->m_panel.NativeMouseUp({ { 20, 20 }, {} });
            innerLog = dialog->m_panel.Only("up");
            for (QPushButton* button : window->findChildren<QPushButton*>()) {
                if (button->isDefault())
                    button->click();
            }
        });
        dialog->DoModal();
    };
    MoveInto({ 20, 20 });
    QTest::mousePress(m_widget, Qt::LeftButton, {}, { 20, 20 });
    QTest::mouseRelease(m_widget, Qt::LeftButton, {}, { 500, 40 });
    m_panel.m_onMouseUp = nullptr;
    EXPECT_EQ(innerLog, (Log { "up 20,20" }));
    EXPECT_EQ(m_panel.Only("up"), (Log { "up 500,40" }));
    EXPECT_NE(std::ranges::find(m_panel.m_cursorPoints, CPoint { 500, 40 }), m_panel.m_cursorPoints.end());
}

TEST_F(PanelTest, LosingTheKeyboardEndsAPress)
{
    QTest::mousePress(m_widget, Qt::LeftButton, {}, { 30, 30 });
    EXPECT_EQ(CPanel::GetPressedPanel(), &m_panel);
    m_window->OnNativeDeactivated();
    EXPECT_EQ(CPanel::GetPressedPanel(), nullptr);
    EXPECT_EQ(m_panel.Only("up"), (Log { "up 30,30" }));
    EXPECT_FALSE(m_panel.IsButtonHeld());
    // The button's own release then finds nothing to end.
    QTest::mouseRelease(m_widget, Qt::LeftButton, {}, { 30, 30 });
    EXPECT_EQ(m_panel.Only("up").size(), 1u);
}

TEST_F(PanelTest, ARightClickIsTheContextClickAndShowsTheMenuOnlyThere)
{
    QTest::mouseClick(m_widget, Qt::RightButton, {}, { 25, 35 });
    EXPECT_EQ(m_panel.Only("context"), (Log { "context 25,35" }));
    // Ctrl with the left button is an ordinary press here.
    QTest::mouseClick(m_widget, Qt::LeftButton, Qt::ControlModifier, { 25, 35 });
    EXPECT_EQ(m_panel.Only("context").size(), 1u);
    EXPECT_TRUE(m_panel.m_events.back().command);

    CMenu menu(kEdit, kNoToolTip, nullptr, CMenu::Kind::ContextMenu);
    CExpectedCheck expected("Panel");
    m_panel.ShowContextMenu(menu);
    EXPECT_EQ(expected.GetCount(), 1);
}

TEST_F(PanelTest, TooltipTextSaysTheDetailOnlyWhenItAddsSomething)
{
    m_panel.SetToolTip({ 0, 0, 50, 50 }, L"Move", L"move", false);
    EXPECT_EQ(m_panel.GetToolTipText(), L"Move");
    m_panel.SetToolTip({ 0, 0, 50, 50 }, L"Move", L"Drag the selection", false);
    EXPECT_EQ(m_panel.GetToolTipText(), L"Move\nDrag the selection");
    m_panel.ClearToolTip();
    EXPECT_EQ(m_panel.GetToolTipText(), L"");
}

TEST_F(PanelTest, TheCursorBelongsToThePanelsWidget)
{
    MoveInto({ 30, 30 });
    m_panel.SetCursor(&CCursor::Move());
    EXPECT_EQ(m_widget->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(m_widget->cursor().hotSpot(), QPoint(8, 8));
    EXPECT_EQ(m_widget->window()->cursor().shape(), Qt::ArrowCursor);
}

// A scrolled and zoomed view: the press lands on the scene point drawn under it, the view's
// corner plus the pixel offset at the view's scale.
TEST_F(PanelTest, APressInAScrolledViewGivesTheScenePointUnderIt)
{
    CTransform view;
    view.SetTranslation2D({ 100, 50 });
    view.Scale(2);
    m_panel.SetSceneView(view);
    // Where the display's pointer happens to be, hover events may come first.
    m_panel.m_log.clear();
    m_panel.m_events.clear();
    m_panel.NativeMouseDown({ { 30, 20 }, {} });
    m_panel.NativeMouseUp({ { 30, 20 }, {} });
    const Log mouse = m_panel.Only("");
    size_t down = 0;
    for (const std::string& line : mouse) {
        if (line.starts_with("down"))
            break;
        if (!line.starts_with("leave") && !line.starts_with("focus"))
            ++down;
    }
    ASSERT_LT(down, m_panel.m_events.size());
    EXPECT_FLOAT_EQ(m_panel.m_events[down].groundPoint.x, 160);
    EXPECT_FLOAT_EQ(m_panel.m_events[down].groundPoint.y, 90);
}

TEST_F(PanelTest, SceneViewChangesMoveTheHoverWithTheScene)
{
    // The display's own pointer enters the new window where it stands, and Qt drops a move
    // to where an earlier test's window left the pointer: come from the pixel beside.
    MoveInto({ 31, 30 });
    MoveInto({ 30, 30 });
    m_panel.m_log.clear();
    CTransform moved;
    moved.SetTranslation2D({ 5, 5 });
    m_panel.SetSceneView(moved);
    EXPECT_EQ(m_panel.Only("move"), (Log { "move 30,30" }));
    m_panel.SetSceneView(moved);
    EXPECT_EQ(m_panel.Only("move").size(), 1u);
}

}

namespace {

// A panel whose 3D scene the accelerated system draws on a GL surface over it.
class CSurfacePanel final : public CPanel {
public:
    CSurfacePanel() : CPanel(false, false)
    {
        m_scene.m_layers[0] = &m_ground;
        m_scene.m_layer3D[0] = true;
        m_scene.m_background = 0xFFFF0000;
        SetScene(&m_scene);
    }

    void ComputeSizes() override
    {
        m_horizontal = { 100, 300, 0, 1 };
        m_vertical = { 100, 200, 0, 1 };
    }

    CDrawnShape m_ground { [](CGraphics& g) { g.DrawBox({ -20, 20, -20, 20, -1, 0 }, 0); } };
    CScene m_scene { false, 1 };
};

class SurfacePanelTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        if (!HasAcceleratedSystem())
            GTEST_SKIP() << "no accelerated system";
        m_window = Open(m_panel);
        ASSERT_TRUE(WaitExposed(m_panel));
    }

    // The shown surface over the panel, once it has its context.
    CQtGLView* WaitForSurface()
    {
        for (int attempt = 0; attempt < 40; ++attempt) {
            for (CQtGLView* surface : GetPanelWidget(m_panel)->findChildren<CQtGLView*>())
                if (surface->isVisible() && surface->isValid())
                    return surface;
            Settle();
        }
        return nullptr;
    }

    CSurfacePanel m_panel;
    CDocWindow* m_window { nullptr };
};

// Qt then neither repaints the panel's own pixels nor uploads them to compose the window, and
// composes it once.
TEST_F(SurfacePanelTest, AnInvalidationRepaintsOnlyTheSurface)
{
    CQtGLView* surface = WaitForSurface();
    ASSERT_NE(surface, nullptr);
    QWidget* widget = GetPanelWidget(m_panel);
    SettlePaints(widget);
    const CPaintCounter counter(widget);
    const CFrameSwapCounter swaps(*surface);

    m_panel.m_scene.m_background = 0xFF00FF00;
    m_panel.Invalidate();
    for (int attempt = 0; attempt < 20 && swaps.GetSwaps() == 0; ++attempt)
        Settle();
    QTest::qWait(50);
    EXPECT_EQ(swaps.GetSwaps(), 1);
    EXPECT_EQ(counter.m_paints, 0);
    EXPECT_EQ(surface->grabFramebuffer().pixelColor(5, 5), QColor(Qt::green));
}

// The surface shows its frames in a window of its own: the window around it stays a raster
// window, and a frame paints none of its pixels, not even those beneath the surface.
TEST_F(SurfacePanelTest, AFrameSwapsOnlyTheSurfacesOwnWindow)
{
    CQtGLView* surface = WaitForSurface();
    ASSERT_NE(surface, nullptr);
    QWidget* top = surface->window();
    EXPECT_EQ(top->windowHandle()->surfaceType(), QSurface::RasterSurface);
    SettlePaints(top);
    const CPaintCounter beneath(surface);
    const CPaintCounter panel(GetPanelWidget(m_panel));
    const CFrameSwapCounter swaps(*surface);

    m_panel.m_scene.m_background = 0xFF0000FF;
    m_panel.Invalidate();
    for (int attempt = 0; attempt < 20 && swaps.GetSwaps() == 0; ++attempt)
        Settle();
    EXPECT_EQ(swaps.GetSwaps(), 1);
    EXPECT_EQ(beneath.m_paints, 0);
    EXPECT_EQ(panel.m_paints, 0);
}

// A window closing over the panel exposes the surface, which shows the frame it keeps again
// without rendering it; a grab of the panel's window still shows that frame.
TEST_F(SurfacePanelTest, AnExposeShowsTheKeptFrameWithoutRendering)
{
    CQtGLView* surface = WaitForSurface();
    ASSERT_NE(surface, nullptr);
    QWidget* top = surface->window();
    SettlePaints(top);
    const uint64_t calls = COpenGL3Graphics::GetCallCount();
    int swaps = 0;
    // The surface outlives the test as the spare: the count goes with the test.
    const QObject counting;
    QObject::connect(surface, &CQtGLView::frameSwapped, &counting, [&swaps] { ++swaps; });
    {
        QWidget cover;
        cover.setWindowFlag(Qt::FramelessWindowHint);
        cover.setGeometry(QRect(top->mapToGlobal(QPoint()), top->size()));
        cover.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    }
    EXPECT_TRUE(QTest::qWaitFor([&swaps] { return swaps > 0; }));
    EXPECT_EQ(COpenGL3Graphics::GetCallCount(), calls);
    const QImage shown = top->grab().toImage();
    const QPoint inSurface = surface->mapTo(top, QPoint(5, 5)) * shown.devicePixelRatio();
    EXPECT_EQ(shown.pixelColor(inSurface), QColor(Qt::blue));
}

}
