/*
 * Opens real document windows and checks the list they share: where a new window is placed, how
 * activating, minimising and closing change the order, and what closing the last one does.
 * OpenWindow builds each window with a fixture that holds its panel, counters and flags. The
 * window deletes itself, while the fixture stays until the test ends, so a test can still ask what
 * happened to a window that is gone. Further tests cover the toolbar, title and tiling, and the
 * last group checks which panels keep their renderer once windows are minimised.
 */
#include "DocWindow.h"

#include "ToolkitTestSupport.h"

#include "GeometryPrint.h"
#include "Menu.h"
#include "MessageBox.h"
#include "QtMenu.h"
#include "QtPanelView.h"
#include "RenderingPanels.h"
#include "Toolbar.h"
#include "measure/AppTexts.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// FindCommand looks the menu up by kFile; kClose is shared by the menu item and the toolbar
// button, which both run OnClose.
constexpr CCommandBase::Id kFile = UiText::EditMenuChangePropertiesSelected;
constexpr CCommandBase::Id kClose = UiText::EditMenuProperties3;

// A document window that tells when it goes.
class CWatchedWindow final : public CDocWindow {
public:
    // Holds a reference to a flag outside the window, so the flag can be read after the deletion
    // and must outlive the window.
    explicit CWatchedWindow(bool& deleted) : CDocWindow(L"Course", true), m_deleted(deleted) {}
    ~CWatchedWindow() override { m_deleted = true; }

private:
    bool& m_deleted;
};

// A window's content together with what its commands did.
struct CWindowFixture {
    // The panel belongs to the fixture, not to the window that shows it.
    CRecordingPanel panel;
    CDocWindow* window { nullptr };
    CMenuItem* close { nullptr };
    int updates { 0 };
    bool deleted { false };
    // Whether the window was still there when its closing returned into the command.
    bool keptThroughClose { false };

    void OnUpdate(CCommand*) { ++updates; }
    void OnClose(CCommandBase::Id)
    {
        // Closes the window from inside its own command. The next line reads the fixture's flag
        // and not the window, which may no longer be there; true means that the deletion waited
        // for the command.
        window->Close();
        keptThroughClose = !deleted;
    }
};

class DocWindowTest : public ToolkitTest {
protected:
    // A window with a File menu holding Close, and a toolbar with a Close button.
    CWindowFixture& OpenWindow(bool withToolbar = false)
    {
        // Held by pointer so that a fixture keeps its address when the vector grows: the command
        // events, the window's flag and the tests' references all point into it.
        m_windows.push_back(std::make_unique<CWindowFixture>());
        CWindowFixture& f = *m_windows.back();
        f.window = new CWatchedWindow(f.deleted);
        CMenu& bar = f.window->GetMenuBar();
        auto* file = new CMenu(kFile, kNoToolTip, &bar, CMenu::Kind::Menu);
        bar.AddItem(file);
        f.close = new CMenuItem(kClose, kNoToolTip, file, AccelType::Command, U'W');
        f.close->m_updateEvent = MakeMemberEvent<CCommand*>(&f, &CWindowFixture::OnUpdate);
        f.close->m_commandEvent = MakeMemberEvent<CCommandBase::Id>(&f, &CWindowFixture::OnClose);
        file->AddItem(f.close);
        bar.Finalise();
        if (withToolbar) {
            auto* button = new CToolbarButton(kClose, kNoToolTip, L"ToolNew.png");
            button->m_commandEvent = MakeMemberEvent<CCommandBase::Id>(&f, &CWindowFixture::OnClose);
            f.window->GetToolbar().AddButton(button);
        }
        f.window->Show(&f.panel);
        // EXPECT and not ASSERT, since a function that returns a value cannot use ASSERT.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(TopLevelOf(f.panel)));
        return f;
    }

    static int VisibleCount()
    {
        int visible = 0;
        // GetWindowList returns all windows and writes the number of those not minimised into its
        // argument.
        CDocWindow::GetWindowList(visible);
        return visible;
    }

    static std::vector<CDocWindow*> List()
    {
        int visible = 0;
        const std::deque<CDocWindow*>& list = CDocWindow::GetWindowList(visible);
        // A copy, so the order can be compared as a whole and a later change to the list does not
        // reach it.
        return { list.begin(), list.end() };
    }

    std::vector<std::unique_ptr<CWindowFixture>> m_windows;
};

TEST_F(DocWindowTest, TheFirstWindowOpensNearTheCentreAndTheSecond21PointsOn)
{
    CWindowFixture& first = OpenWindow();
    const CRect area = GetScreenArea();
    const CSize d = first.window->GetDecorationSize();
    // The slack around the preferred 300 x 200, less 63, halved.
    const float sx = (area.x1 - area.x0) - (d.width + 300);
    const float sy = (area.y1 - area.y0) - (d.height + 200);
    // The expected position holds only with enough room around the window; on a smaller screen the
    // test stops here.
    ASSERT_GE(sx, 105);
    ASSERT_GE(sy, 105);
    // The cast and the integer division both drop fractions. With an area 1920 wide from 0 and no
    // side borders, sx is 1620 and x becomes 1557 / 2 = 778.
    const CPoint centred { area.x0 + static_cast<int>(sx - 63) / 2, area.y0 + static_cast<int>(sy - 63) / 2 };
    EXPECT_EQ(first.window->GetPosition(), centred);
    // The frame geometry includes the title bar and borders, so the position is that of the outer
    // corner.
    const QRect frame = TopLevelOf(first.panel)->frameGeometry();
    EXPECT_EQ(frame.topLeft(), QPoint(int(centred.x), int(centred.y)));

    CWindowFixture& second = OpenWindow();
    EXPECT_EQ(second.window->GetPosition(), (CPoint { centred.x + 21, centred.y + 21 }));
    EXPECT_EQ(second.panel.GetFrame().x1 - second.panel.GetFrame().x0, 300);
    EXPECT_EQ(second.panel.GetFrame().y1 - second.panel.GetFrame().y0, 200);
}

TEST_F(DocWindowTest, AWindowThatWouldCascadeTooFarOpensAtTheTopLeft)
{
    CWindowFixture& first = OpenWindow();
    const CRect area = GetScreenArea();
    const CSize d = first.window->GetDecorationSize();
    // 21 further right would pass both a third of the area and the slack beside the window.
    const float left = area.x1 - 250;
    // With an area 1920 wide from 0 and no side borders, left is 1670. The next window would open
    // at 1691, past a third of the area (640) and the slack (1620).
    first.window->SetFrame({ left, area.y0 + 10, left + d.width + 300, area.y0 + 10 + d.height + 200 });
    CWindowFixture& second = OpenWindow();
    // Only the x position was too far, yet y starts again as well, instead of moving on to 31
    // points below the area's top.
    EXPECT_EQ(second.window->GetPosition(), (CPoint { area.x0, area.y0 }));
}

TEST_F(DocWindowTest, MinimisedWindowsComeLastAndAreNoReference)
{
    CWindowFixture& a = OpenWindow();
    CWindowFixture& b = OpenWindow();
    CWindowFixture& c = OpenWindow();
    // Each new window goes to the front, so the list runs from the newest to the oldest.
    EXPECT_EQ(List(), (std::vector<CDocWindow*> { c.window, b.window, a.window }));
    TopLevelOf(c.panel)->showMinimized();
    // The window system reports the new state some time later, so the test waits for it before it
    // reads the list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.window->IsMiniaturized(); }));
    EXPECT_EQ(List(), (std::vector<CDocWindow*> { b.window, a.window, c.window }));
    EXPECT_EQ(VisibleCount(), 2);
    EXPECT_EQ(c.window->GetListIndex(), 2);

    // The next window cascades from b, not from the minimised c.
    CWindowFixture& d = OpenWindow();
    const CPoint from = b.window->GetPosition();
    EXPECT_EQ(d.window->GetPosition(), (CPoint { from.x + 21, from.y + 21 }));
}

TEST_F(DocWindowTest, ActivatingAWindowMovesItToTheFront)
{
    CWindowFixture& a = OpenWindow();
    CWindowFixture& b = OpenWindow();
    CWindowFixture& c = OpenWindow();
    // Called directly, so the order does not depend on whether the desktop lets a window take the
    // focus.
    a.window->OnNativeActivated();
    // Only a moves; c and b keep their order behind it.
    EXPECT_EQ(List(), (std::vector<CDocWindow*> { a.window, c.window, b.window }));
    EXPECT_EQ(a.window->GetListIndex(), 0);
    EXPECT_EQ(b.window->GetListIndex(), 2);
}

TEST_F(DocWindowTest, ClosingAWindowUpdatesTheOthersAndTheLastEndsTheApplication)
{
    CWindowFixture& a = OpenWindow();
    CWindowFixture& b = OpenWindow();
    // Opening the windows may already have updated the commands, so only the growth from here on
    // counts.
    const int before = b.updates;
    a.window->Close();
    // The closed window leaves the list at once, whenever its deletion comes.
    EXPECT_EQ(List(), (std::vector<CDocWindow*> { b.window }));
    EXPECT_GT(b.updates, before);
    EXPECT_EQ(s_terminations, 0);
    b.window->Close();
    EXPECT_EQ(s_terminations, 1);
    EXPECT_TRUE(List().empty());
    FlushDeletions();
}

TEST_F(DocWindowTest, AWindowClosedFromItsOwnMenuGoesOnceTheCommandHasRun)
{
    CWindowFixture& f = OpenWindow();
    QMenu* file = GetQMenu(*static_cast<CMenu*>(f.window->GetMenuBar().FindCommand(kFile)));
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->actions().size(), 1);
    // trigger runs the command before it returns. With the two checks below, the window must go
    // after OnClose has ended but before trigger returns.
    file->actions().front()->trigger();
    EXPECT_TRUE(f.keptThroughClose);
    EXPECT_TRUE(f.deleted);
    EXPECT_TRUE(List().empty());
    EXPECT_EQ(s_terminations, 1);
    FlushDeletions();
}

TEST_F(DocWindowTest, AWindowClosedFromItsOwnToolbarGoesOnceTheClickHasEnded)
{
    CWindowFixture& f = OpenWindow(true);
    ASSERT_TRUE(f.window->IsToolbarShown());
    QWidget* toolbar = GetPanelWidget(f.window->GetToolbar());
    // The rectangle is in the toolbar's own coordinates, as the mouse events are; 5 points in from
    // its corner lies on the button.
    const CRect button = f.window->GetToolbar().GetItems().front()->GetRect();
    const QPoint at(int(button.x0 + 5), int(button.y0 + 5));
    MoveMouse(toolbar, at);
    QTest::mousePress(toolbar, Qt::LeftButton, {}, at);
    QTest::mouseRelease(toolbar, Qt::LeftButton, {}, at);
    // The same two conditions as for the menu: still there when Close returned into the handler,
    // gone once the release has been dealt with.
    EXPECT_TRUE(f.keptThroughClose);
    EXPECT_TRUE(f.deleted);
    EXPECT_TRUE(List().empty());
    EXPECT_EQ(s_terminations, 1);
    FlushDeletions();
}

TEST_F(DocWindowTest, HidingTheToolbarKeepsTheContentAndBecomesTheDefault)
{
    CWindowFixture& f = OpenWindow(true);
    const CRect content = f.panel.GetFrame();
    const float toolbarHeight = f.window->GetToolbar().GetPreferredSize().height;
    const CSize before = f.window->GetDecorationSize();
    // The content's frame starts right below the toolbar, and at 0 once that is hidden.
    EXPECT_EQ(content.y0, toolbarHeight);

    f.window->SetToolbarShown(false);
    const CSize after = f.window->GetDecorationSize();
    // The toolbar counts as decoration. As the content keeps its size, the whole window gets
    // shorter by the toolbar's height.
    EXPECT_EQ(before.height - after.height, toolbarHeight);
    const CRect moved = f.panel.GetFrame();
    EXPECT_EQ(moved.y0, 0);
    EXPECT_EQ(moved.x1 - moved.x0, content.x1 - content.x0);
    EXPECT_EQ(moved.y1 - moved.y0, content.y1 - content.y0);

    // This window gets a toolbar with a button too, yet starts with it hidden, taking over the
    // choice made in the first.
    CWindowFixture& next = OpenWindow(true);
    EXPECT_FALSE(next.window->IsToolbarShown());
    EXPECT_FALSE(GetPanelWidget(next.window->GetToolbar())->isVisible());
}

TEST_F(DocWindowTest, TheEditedMarkAndTitleReachTheWindow)
{
    CWindowFixture& f = OpenWindow();
    QWidget* top = TopLevelOf(f.panel);
    f.window->SetTitle(L"Jumpers 3");
    f.window->SetDocumentEdited(true);
    EXPECT_TRUE(top->isWindowModified());
    // Qt shows its modified mark at the [*] and hides the placeholder otherwise, so the title
    // keeps it whether or not the document is edited.
    EXPECT_EQ(top->windowTitle(), QStringLiteral("Jumpers 3[*]"));
    f.window->SetDocumentEdited(false);
    EXPECT_FALSE(top->isWindowModified());
}

TEST_F(DocWindowTest, TilingTwoWindowsGivesEachHalfTheScreen)
{
    CWindowFixture& a = OpenWindow();
    CWindowFixture& b = OpenWindow();
    CDocWindow::TileAll();
    const CRect area = GetScreenArea();
    // Rounded down to whole points: an area 1921 wide gives cells of 960.
    const float half = std::floor((area.x1 - area.x0) / 2);
    // The front window takes the first cell.
    EXPECT_EQ(b.window->GetPosition(), (CPoint { area.x0, area.y0 }));
    EXPECT_EQ(a.window->GetPosition(), (CPoint { area.x0 + half, area.y0 }));
    EXPECT_EQ(TopLevelOf(a.panel)->frameGeometry().width(), int(half));
}

}

namespace {

// Null when the panel has no renderer, which is how the tests below see that it was dropped.
CViewRenderer* RendererOf(const CPanel& panel) { return CRenderingPanels::GetObject().GetRenderer(&panel); }

// Paints the panels of all windows, then minimises the first ones and repaints the last.
class RendererPruningTest : public DocWindowTest {
protected:
    void PaintAll(int minimised)
    {
        for (int i = 0; i < 3; ++i)
            OpenWindow();
        // Lets the first paints happen, which give each panel its renderer; without them the later
        // checks for null would prove nothing.
        Settle();
        for (const auto& f : m_windows)
            ASSERT_NE(RendererOf(f->panel), nullptr);
        for (int i = 0; i < minimised; ++i) {
            TopLevelOf(m_windows[i]->panel)->showMinimized();
            ASSERT_TRUE(QTest::qWaitFor([&] { return m_windows[i]->window->IsMiniaturized(); }));
        }
        // Minimising alone is not what is tested: the renderers are looked through when another
        // panel paints, so the last window, still visible, is made to paint.
        m_windows.back()->panel.Invalidate();
        Settle();
    }
};

TEST_F(RendererPruningTest, EveryPanelOfAMinimisedWindowLosesItsRendererWhenAnotherPaints)
{
    PaintAll(2);
    EXPECT_EQ(RendererOf(m_windows[0]->panel), nullptr);
    EXPECT_EQ(RendererOf(m_windows[1]->panel), nullptr);
    EXPECT_NE(RendererOf(m_windows[2]->panel), nullptr);
}

TEST_F(RendererPruningTest, WhileAModalLoopRunsRenderersStay)
{
    // Only the depth is raised, no dialog runs. The steps are those of the test above, so the
    // depth alone makes the difference; it is global and must be back at 0 for the tests that
    // follow.
    g_modalDepth = 1;
    PaintAll(2);
    g_modalDepth = 0;
    for (const auto& f : m_windows)
        EXPECT_NE(RendererOf(f->panel), nullptr);
}

}
