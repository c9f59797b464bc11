#include "SceneSnapshot.h"

#include "Bitmap.h"
#include "ErrorLog.h"
#include "GraphicsSystem.h"
#include "Scene.h"
#include "ViewHost.h"

#include "RecordingGraphics.h"

#include <gtest/gtest.h>

namespace {

constexpr CColor kRed = 0xFF0000FF;

class CSquare final : public CSubshape {
public:
    void Draw(CGraphics* g) const override
    {
        g->SetFillColor(kRed);
        g->BeginPath(false, true, 0);
        g->AddRect({ 10, 10, 20, 20 });
        g->EndPath();
    }
};

// A device that keeps the images drawn into it.
class CImageRecorder final : public CRecordingGraphics {
public:
    void DrawImage(const CBitmap* bitmap, const CRect& rect) override
    {
        m_images.push_back(bitmap);
        m_rects.push_back(rect);
    }

    std::vector<const CBitmap*> m_images;
    std::vector<CRect> m_rects;
};

// The record of the wrapped renderer, which the snapshot itself would not choose.
class CWrappedRecord final : public CGraphicsSystem {
public:
    CWrappedRecord() : CGraphicsSystem(L"Wrapped") {}
    std::unique_ptr<CViewRenderer> CreateRenderer() override { return nullptr; }
    void RenderOffscreen(CScene*, CBitmap&, CSize, CPoint) override {}
};

class CView final : public CViewHost {};

// The renderer a snapshot wraps: it notes what it was asked to show and draws the scene's
// layers into a recorder.
class CWrappedRenderer final : public CViewRenderer {
public:
    void Render() override
    {
        ++m_renders;
        for (const CSubshape* layer : m_scene->m_layers)
            layer->Draw(&m_recorder);
    }
    CGraphicsSystem* GetGraphicsSystem() override { return &m_record; }
    void AttachToView(CViewHost* view) override { m_view = view; }

    int m_renders { 0 };
    CViewHost* m_view { nullptr };
    CWrappedRecord m_record;
    CImageRecorder m_recorder;
};

struct SnapshotSetup {
    SnapshotSetup()
    {
        m_scene.m_layers[0] = &m_square;
        auto wrapped = std::make_unique<CWrappedRenderer>();
        m_wrapped = wrapped.get();
        m_snapshot = std::make_unique<CSceneSnapshot>(true, std::move(wrapped));
        m_snapshot->SetScene(&m_scene);
        m_snapshot->SetCamera({ 60, 40 }, { 60, 40 }, {});
    }

    CSquare m_square;
    CScene m_scene { true, 1 };
    CWrappedRenderer* m_wrapped { nullptr };
    std::unique_ptr<CSceneSnapshot> m_snapshot;
};

// The scene becomes a picture of the view's size, which the wrapped renderer shows as the one
// layer of a transparent orthographic scene over the whole view.
TEST(SceneSnapshotTest, TheWrappedRendererShowsThePicture)
{
    SnapshotSetup setup;
    setup.m_snapshot->Render();

    const CBitmap& picture = setup.m_snapshot->GetBitmap();
    ASSERT_EQ(picture.GetPixels().size(), 60u * 40u);
    EXPECT_EQ(picture.GetPixel(15, 15), kRed);
    EXPECT_EQ(picture.GetPixel(40, 30), 0xFFFFFFFF);

    const CScene* shown = setup.m_wrapped->GetScene();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->m_layers.size(), 1u);
    EXPECT_EQ(shown->m_layers[0], setup.m_snapshot.get());
    EXPECT_TRUE(shown->m_orthographic);
    EXPECT_EQ(shown->m_background, 0x00FFFFFFu);
    EXPECT_EQ(setup.m_wrapped->GetCamera().GetViewSize().width, 60);
    EXPECT_EQ(setup.m_wrapped->GetCamera().GetViewSize().height, 40);
    EXPECT_EQ(setup.m_wrapped->m_renders, 1);

    const CImageRecorder& recorder = setup.m_wrapped->m_recorder;
    ASSERT_EQ(recorder.m_images.size(), 1u);
    EXPECT_EQ(recorder.m_images[0], &picture);
    EXPECT_EQ(recorder.m_rects[0].x1, 60);
    EXPECT_EQ(recorder.m_rects[0].y1, 40);
    EXPECT_FALSE(CErrorLog::HasReported());
}

// Every render is a new picture: renderers must not take it from their caches.
TEST(SceneSnapshotTest, EveryRenderGivesANewKey)
{
    SnapshotSetup setup;
    setup.m_snapshot->Render();
    const std::string first = setup.m_snapshot->GetKey();
    setup.m_snapshot->Render();
    EXPECT_NE(setup.m_snapshot->GetKey(), first);
}

TEST(SceneSnapshotTest, TheViewAndTheSystemAreTheWrappedRenderers)
{
    SnapshotSetup setup;
    CView view;
    setup.m_snapshot->AttachToView(&view);
    EXPECT_EQ(setup.m_wrapped->m_view, &view);
    EXPECT_EQ(setup.m_snapshot->GetGraphicsSystem(), &setup.m_wrapped->m_record);
}

}
