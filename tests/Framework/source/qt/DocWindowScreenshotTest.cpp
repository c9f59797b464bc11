// A document window as the user sees it: its own menu bar, a toolbar, and a panel scrolled
// over a map larger than the window, drawn by either renderer, written to the test output
// folder for a look.

#include "DocWindow.h"

#include "ToolkitTestSupport.h"

#include "Font.h"
#include "Graphics.h"
#include "Menu.h"
#include "Panel.h"
#include "QtPanelView.h"
#include "Scene.h"
#include "ScrollView.h"
#include "Subshape.h"
#include "Toolbar.h"
#include "measure/AppTexts.h"

#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float kMapWidth = 1600;
constexpr float kMapHeight = 1200;
// A square the test looks for after scrolling to it.
constexpr CRect kTarget { 1000, 700, 1080, 780 };
constexpr CColor kTargetColour = 0xFF2050E0;
// The baseline's start of a label above the target, black on white.
constexpr CPoint kLabel { 1000, 692 };

// A ring of 1600 x 1200 with a grid every 100, numbered, a few obstacles and the target.
class CMapDrawing final : public CSubshape {
public:
    void Draw(CGraphics* g) const override
    {
        g->SetFillColor(0xFFE8F4E0);
        g->SetStrokeColor(0xFF406030);
        g->SetLineWidth(4);
        g->BeginPath(true, true, 0);
        g->AddRect({ 20, 20, kMapWidth - 20, kMapHeight - 20 });
        g->EndPath();

        g->SetStrokeColor(0xFFB0C8A8);
        g->SetLineWidth(1);
        g->SetFont(CFont(false, 14));
        g->SetTextColor(0xFF506048);
        g->SetTextAlignment(0, 5);
        for (float x = 100; x < kMapWidth; x += 100) {
            g->BeginPolyline(0);
            g->MoveTo({ x, 20 });
            g->LineTo({ x, kMapHeight - 20 });
            g->EndPath();
            g->DrawText(std::to_wstring(static_cast<int>(x)), { x + 4, 40 });
        }
        for (float y = 100; y < kMapHeight; y += 100) {
            g->BeginPolyline(0);
            g->MoveTo({ 20, y });
            g->LineTo({ kMapWidth - 20, y });
            g->EndPath();
            g->DrawText(std::to_wstring(static_cast<int>(y)), { 26, y - 4 });
        }

        // Jumps and a tunnel.
        g->SetStrokeColor(0xFF202020);
        g->SetLineWidth(6);
        for (const CPoint p : { CPoint { 300, 300 }, CPoint { 600, 450 }, CPoint { 850, 600 }, CPoint { 1200, 900 } }) {
            g->BeginPolyline(0);
            g->MoveTo({ p.x - 60, p.y });
            g->LineTo({ p.x + 60, p.y });
            g->EndPath();
        }
        g->SetFillColor(0xFFF0C040);
        g->SetStrokeColor(0xFF806010);
        g->SetLineWidth(3);
        g->BeginPath(true, true, 0);
        g->AddCircle({ 700, 800 }, 70);
        g->EndPath();

        g->SetFillColor(kTargetColour);
        g->BeginPath(false, true, 0);
        g->AddRect(kTarget);
        g->EndPath();

        g->SetFillColor(0xFFFFFFFF);
        g->SetTextColor(0xFF000000);
        g->DrawText(L"Target 1000", kLabel);
    }
};

// The map through the Qt graphics or the accelerated renderer, as the course's map is drawn.
class CMapPanel final : public CPanel {
public:
    explicit CMapPanel(bool accelerated) : CPanel(!accelerated, false)
    {
        m_scene.m_layers[0] = &m_map;
        m_scene.m_background = 0xFFFFFFFF;
        SetScene(&m_scene);
    }

private:
    CMapDrawing m_map;
    CScene m_scene { true, 1 };
};

class DocWindowScreenshotTest : public ToolkitTest {
protected:
    // A window with the menus and commands of the string table, their shortcuts, a toolbar and
    // the map scrolled to the target; shown, and written to the test output folder under the
    // name. The panel and the scroll view outlive the window, which the test's end closes.
    QImage ShowScrolledMap(bool accelerated, const QString& name)
    {
        m_panel = std::make_unique<CMapPanel>(accelerated);
        m_scroller = std::make_unique<CScrollView>(*m_panel);
        CMapPanel& panel = *m_panel;
        CScrollView& scroller = *m_scroller;
        scroller.SetDocumentRect({ 0, 0, kMapWidth, kMapHeight });
        scroller.SetPreferredDocumentSize({ 640, 420 });

        m_window = new CDocWindow(L"Jumpers Course", true);
        struct CItem {
            CCommandBase::Id id;
            AccelType accel;
            char32_t key;
        };
        CMenu& bar = m_window->GetMenuBar();
        const std::vector<std::pair<CCommandBase::Id, std::vector<CItem>>> menus {
            { UiText::FileMenuFile, { { UiText::FileMenuNew, AccelType::Command, U'N' }, { UiText::FileMenuOpen, AccelType::Command, U'O' }, { UiText::FileMenuClose, AccelType::Command, U'W' },
                      { UiText::FileMenuSave, AccelType::Command, U'S' }, { UiText::FileMenuSave2, AccelType::ShiftCommand, U'S' } } },
            { UiText::EditMenuEdit, { { UiText::EditMenuUndo, AccelType::Command, U'Z' }, { UiText::EditMenuRedo, AccelType::Command, U'Y' }, { UiText::EditMenuCut, AccelType::Command, U'X' },
                      { UiText::EditMenuCopy, AccelType::Command, U'C' } } },
            { UiText::ViewMenuView, { { UiText::ViewMenu3DView, AccelType::None, 0 }, { UiText::ViewMenuMap, AccelType::None, 0 } } },
        };
        for (const auto& [menuId, items] : menus) {
            auto* menu = new CMenu(menuId, menuId + 1, &bar, CMenu::Kind::Menu);
            bar.AddItem(menu);
            for (const CItem& item : items)
                menu->AddItem(new CMenuItem(item.id, item.id + 2, menu, item.accel, item.key));
        }
        bar.Finalise();

        CToolbar& toolbar = m_window->GetToolbar();
        const std::vector<std::pair<CCommandBase::Id, const wchar_t*>> buttons {
            { UiText::FileMenuNew, L"ToolNew.png" }, { UiText::FileMenuOpen, L"ToolOpen.png" }, { UiText::FileMenuSave, L"ToolSave.png" }, { 0, nullptr },
            { UiText::EditMenuUndo, L"ToolUndo.png" }, { UiText::EditMenuRedo, L"ToolRedo.png" }, { 0, nullptr },
            { UiText::CameraBarZoom, L"ToolZoomIn.png" }, { UiText::CameraBarZoomOut, L"ToolZoomOut.png" },
        };
        for (const auto& [buttonId, icon] : buttons) {
            if (icon)
                toolbar.AddButton(new CToolbarButton(buttonId, kNoToolTip, icon));
            else
                toolbar.AddSeparator();
        }
        // One button greyed, one checked.
        toolbar.GetItems()[5]->SetEnabled(false);
        toolbar.GetItems()[8]->SetChecked(true);

        m_window->Show(&scroller);
        QWidget* top = TopLevelOf(panel);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(top));
        scroller.ScrollToVisible(kTarget);
        SettlePaints(GetPanelWidget(panel));

        const QImage shot = top->grab().toImage();
        EXPECT_TRUE(shot.save(ShotPath(name, shot)));
        return shot;
    }

    // Where a point of the map shows in the window.
    QPoint WindowPointOf(CPoint map) const
    {
        const QPoint origin = GetPanelWidget(*m_panel)->mapTo(TopLevelOf(*m_panel), QPoint(0, 0));
        return { origin.x() + int(map.x) - m_scroller->GetScrollBar(Axis::Horizontal).GetValue(),
                 origin.y() + int(map.y) - m_scroller->GetScrollBar(Axis::Vertical).GetValue() };
    }

    std::unique_ptr<CMapPanel> m_panel;
    std::unique_ptr<CScrollView> m_scroller;
    CDocWindow* m_window { nullptr };
};

TEST_F(DocWindowScreenshotTest, AWindowWithMenusToolbarAndAScrolledMap)
{
    const QImage shot = ShowScrolledMap(false, QStringLiteral("document-window"));
    QWidget* top = TopLevelOf(*m_panel);

    // The menu bar holds the three menus with their mnemonics.
    auto* mainWindow = qobject_cast<QMainWindow*>(top);
    ASSERT_NE(mainWindow, nullptr);
    const QList<QAction*> titles = mainWindow->menuBar()->actions();
    ASSERT_EQ(titles.size(), 3);
    EXPECT_EQ(titles[0]->text(), QStringLiteral("&File"));
    EXPECT_EQ(titles[1]->text(), QStringLiteral("&Edit"));
    EXPECT_EQ(titles[2]->text(), QStringLiteral("&View"));

    // The toolbar sits between the menu bar and the map, in the window's background colour.
    const int menuHeight = mainWindow->menuBar()->height();
    const QPoint toolbarCorner = GetPanelWidget(m_window->GetToolbar())->mapTo(top, QPoint(1, 1));
    EXPECT_EQ(toolbarCorner.y(), menuHeight + 1);
    EXPECT_EQ(ShownAt(shot, toolbarCorner), QColor(237, 237, 237));

    // Both bars scroll, and the target shows where the bars' values put it.
    EXPECT_GT(m_scroller->GetScrollBar(Axis::Horizontal).GetValue(), 0);
    EXPECT_GT(m_scroller->GetScrollBar(Axis::Vertical).GetValue(), 0);
    EXPECT_EQ(ShownAt(shot, WindowPointOf({ kTarget.x0 + 40, kTarget.y0 + 40 })), QColor(0xE0, 0x50, 0x20));
}

// The map drawn by the accelerated renderer, as the course's map is: its text is as sharp as
// the screen's pixels, also on a 2x screen, where a glyph made for the window's own pixels
// would show as blocks of 2 by 2 of one colour.
TEST_F(DocWindowScreenshotTest, AWindowWithAnAcceleratedMap)
{
    const QImage shot = ShowScrolledMap(true, QStringLiteral("document-window-accelerated"));
    EXPECT_EQ(ShownAt(shot, WindowPointOf({ kTarget.x0 + 40, kTarget.y0 + 40 })), QColor(0xE0, 0x50, 0x20));

    // The label's letters, above its baseline.
    const qreal ratio = shot.devicePixelRatio();
    const QPoint from = WindowPointOf({ kLabel.x + 1, kLabel.y - 9 }) * ratio;
    const QPoint to = WindowPointOf({ kLabel.x + 60, kLabel.y }) * ratio;
    int dark = 0;
    int blocksOfTwoColours = 0;
    for (int y = from.y(); y + 1 < to.y(); y += 2) {
        for (int x = from.x(); x + 1 < to.x(); x += 2) {
            const QRgb corner = shot.pixel(x, y);
            dark += qGray(corner) < 128 ? 1 : 0;
            const bool one = shot.pixel(x + 1, y) == corner && shot.pixel(x, y + 1) == corner
                && shot.pixel(x + 1, y + 1) == corner;
            blocksOfTwoColours += one ? 0 : 1;
        }
    }
    EXPECT_GT(dark, 10);
    if (ratio > 1) {
        EXPECT_GT(blocksOfTwoColours, 20);
    }
}

}
