#include "ExpectedCheck.h"
#include "FreshProcess.h"
#include "RenderingPanels.h"

#include "ErrorLog.h"
#include "GraphicsSystems.h"
#include "OpenGL3Graphics.h"
#include "OpenGL3GraphicsSystem.h"
#include "QtGraphics.h"
#include "QtGraphicsGraphicsSystem.h"
#include "QtViewHost.h"
#include "Scene.h"
#include "SceneSnapshot.h"
#include "Subshape.h"

#include "QtGLView.h"

#include <QPainter>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>

namespace {

class CSquare final : public CSubshape {
public:
    void Draw(CGraphics* g) const override
    {
        g->SetFillColor(0xFF0000FF);
        g->BeginPath(false, true, 0);
        g->AddRect({ 5, 5, 25, 25 });
        g->EndPath();
    }
};

// A panel as the toolkit's will be: its paint event hands the paint to the rendering panels.
class CTestPanel final : public QWidget {
public:
    CTestPanel(bool useQtGraphics, bool is3D) : m_useQtGraphics(useQtGraphics)
    {
        m_scene.m_layers[0] = &m_square;
        m_scene.m_layer3D[0] = is3D;
        resize(40, 40);
        show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
    }
    ~CTestPanel() override { CRenderingPanels::GetObject().Remove(AsPanel()); }

    // The framework's panel, which the graphics side only points to.
    CPanel* AsPanel() { return reinterpret_cast<CPanel*>(this); }
    CViewRenderer* GetRenderer() { return CRenderingPanels::GetObject().GetRenderer(AsPanel()); }

    // Has Qt paint the panel, as the panel's invalidation would.
    void Repaint()
    {
        const int paints = m_paints;
        update();
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_paints > paints; }));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        CQtViewHost::CPaintScope scope(m_host, painter);
        CRenderingPanels::GetObject().Paint(AsPanel(), { m_useQtGraphics, false, &m_host, &m_scene, { 40, 40 } });
        ++m_paints;
    }

private:
    bool m_useQtGraphics { false };
    CSquare m_square;
    CScene m_scene { true, 1 };
    CQtViewHost m_host { this };
    int m_paints { 0 };
};

template <typename Renderer>
bool Is(CViewRenderer* renderer)
{
    return dynamic_cast<Renderer*>(renderer) != nullptr;
}

// After an OpenGL error the next paint of any panel replaces the renderers that are no longer
// current: a 2D panel moves to the Qt graphics, a 3D panel keeps its own, and a new 3D panel
// is shown as a snapshot.
TEST(RenderingPanelsTest, AfterAnOpenGLErrorPanelsGetTheFallback)
{
    EXPECT_IN_FRESH_PROCESS({
        CExpectedCheck expected("GraphicsSystem");
        ASSERT_TRUE(HasAcceleratedSystem());
        CTestPanel flat(false, false);
        CTestPanel solid(false, true);
        CTestPanel painted(true, false);
        for (CTestPanel* panel : { &flat, &solid, &painted })
            panel->Repaint();
        EXPECT_TRUE(Is<COpenGL3Graphics>(flat.GetRenderer()));
        EXPECT_TRUE(Is<COpenGL3Graphics>(solid.GetRenderer()));
        EXPECT_TRUE(Is<CQtGraphics>(painted.GetRenderer()));
        EXPECT_EQ(CRenderingPanels::GetObject().GetRecord(flat.AsPanel()), &COpenGL3GraphicsSystem::GetObject());
        EXPECT_EQ(CRenderingPanels::GetObject().GetRenderingPanels().size(), 3u);

        // The surface, added after the first paint, shows the scene.
        auto* device = dynamic_cast<COpenGL3Graphics*>(flat.GetRenderer());
        ASSERT_NE(device, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return device->GetViewWidget() != nullptr; }));
        EXPECT_EQ(device->GetViewWidget()->grabFramebuffer().pixelColor(15, 15), QColor(Qt::red));

        COpenGL3GraphicsSystem::GetObject().ReportGraphicsError(3);
        painted.Repaint();
        // The flat panel's surface hides with its renderer, and the window system may expose
        // the panel beneath it at once: it may have painted anew already.
        EXPECT_FALSE(Is<COpenGL3Graphics>(flat.GetRenderer()));
        EXPECT_TRUE(Is<COpenGL3Graphics>(solid.GetRenderer()));
        flat.Repaint();
        EXPECT_TRUE(Is<CQtGraphics>(flat.GetRenderer()));

        CTestPanel newSolid(false, true);
        newSolid.Repaint();
        EXPECT_TRUE(Is<CSceneSnapshot>(newSolid.GetRenderer()));
    });
}

// Panels not on show give up their renderers unless their window is among the front ones:
// all document windows while the error log holds its reserve, only the front one after.
TEST(RenderingPanelsTest, HiddenPanelsKeepTheirRenderersOnlyInFrontWindows)
{
    CTestPanel shown(true, false);
    CTestPanel front(true, false);
    CTestPanel behind(true, false);
    CTestPanel loose(true, false);
    for (CTestPanel* panel : { &shown, &front, &behind, &loose })
        panel->Repaint();
    const std::map<const CPanel*, int> ranks { { shown.AsPanel(), 2 }, { front.AsPanel(), 0 },
                                               { behind.AsPanel(), 3 }, { loose.AsPanel(), -1 } };
    const auto isShown = [&](const CPanel* panel) { return panel == shown.AsPanel(); };
    const auto rank = [&](const CPanel* panel) { return ranks.at(panel); };

    CRenderingPanels::GetObject().ReleaseHidden(isShown, rank);
    EXPECT_NE(shown.GetRenderer(), nullptr);
    EXPECT_NE(front.GetRenderer(), nullptr);
    EXPECT_NE(behind.GetRenderer(), nullptr);
    EXPECT_EQ(loose.GetRenderer(), nullptr);

    CErrorLog::GetObject().ReleaseReserve();
    CRenderingPanels::GetObject().ReleaseHidden(isShown, rank);
    EXPECT_NE(shown.GetRenderer(), nullptr);
    EXPECT_NE(front.GetRenderer(), nullptr);
    EXPECT_EQ(behind.GetRenderer(), nullptr);

    // The next paint makes a new one.
    behind.Repaint();
    EXPECT_NE(behind.GetRenderer(), nullptr);
}

TEST(RenderingPanelsTest, APanelThatGoesIsForgotten)
{
    CPanel* gone = nullptr;
    {
        CTestPanel panel(true, false);
        panel.Repaint();
        gone = panel.AsPanel();
        EXPECT_EQ(CRenderingPanels::GetObject().GetRenderingPanels(), std::vector<CPanel*> { gone });
    }
    EXPECT_TRUE(CRenderingPanels::GetObject().GetRenderingPanels().empty());
    EXPECT_EQ(CRenderingPanels::GetObject().GetRecord(gone), nullptr);
}

}
