// The accelerated device on llvmpipe, off screen. A 3D scene of 60 obstacle-like models
// (tunnels, jumps and tables of boxes, cylinders and textured quads, about 200,000 triangles)
// at 1280 x 800: a cold frame, which records every model into meshes, against a warm frame,
// which replays the cached nodes (goal: warm at least 5 times faster); the painter
// benchmark's 2D map at 1600 x 1200 through OpenGL against the painter back end; and a pick
// at one pixel of the 3D scene.

#include "Bitmap.h"
#include "Camera.h"
#include "GraphicsSystems.h"
#include "MessageBox.h"
#include "OpenGL3Graphics.h"
#include "PickGraphics.h"
#include "PlatformApp.h"
#include "QtGraphicsGraphicsSystem.h"
#include "Scene.h"
#include "Subshape.h"

#include "BenchReporter.h"
#include "MapScene.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr CSize kViewSize { 1280, 800 };
constexpr int kColumns = 10;
constexpr int kRows = 6;
constexpr float kSpacing = 260;

CBitmap MakeStripes()
{
    CBitmap stripes({ 32, 32 });
    for (size_t y = 0; y < 32; ++y)
        for (size_t x = 0; x < 32; ++x)
            stripes.GetPixels()[y * 32 + x] = (x + y) / 8 % 2 ? MakeColor(240, 240, 240) : MakeColor(200, 30, 30);
    return stripes;
}

// A quad subdivided into n x n cells, textured across, facing +z in its own frame.
void DrawTexturedGrid(CGraphics& g, const CBitmap& image, float width, float depth, int n)
{
    g.SetImage(&image);
    g.SetColor(0xFFFFFFFF);
    g.SetNormal({ 0, 0, 1 }, true);
    for (int row = 0; row < n; ++row) {
        g.BeginPrimitive(CGraphics::kStrip, false, 2);
        for (int column = 0; column <= n; ++column) {
            for (int side = 0; side < 2; ++side) {
                const float u = static_cast<float>(column) / static_cast<float>(n);
                const float v = static_cast<float>(row + side) / static_cast<float>(n);
                g.SetTextureCoords(u, v);
                g.AddVertex((u - 0.5f) * width, (0.5f - v) * depth, 0);
            }
        }
        g.EndPrimitive();
    }
    g.SetImage(nullptr);
}

// A pipe tunnel: rings of a cylinder along y.
class CTunnel final : public CSubshape {
public:
    void Draw(CGraphics* g) const override
    {
        g->SetColor(MakeColor(40, 120, 220));
        for (int ring = 0; ring < 28; ++ring) {
            g->GetTransform().SetIdentity();
            g->GetTransform().SetTranslation(0, -90 + 6.5f * ring, 40);
            g->GetTransform().RotateX(90);
            g->DrawCylinder(64, false, false, false, 0, 0, 38, 0, 6.5f);
        }
    }
};

// A bar jump: two uprights, four bars, two wings and a textured panel.
class CJump final : public CSubshape {
public:
    explicit CJump(const CBitmap& panel) : m_panel(panel) {}

    void Draw(CGraphics* g) const override
    {
        CTransform& t = g->GetTransform();
        g->SetColor(MakeColor(245, 245, 245));
        for (float x : { -70.0f, 70.0f }) {
            t.SetIdentity();
            t.SetTranslation(x, 0, 0);
            g->DrawCylinder(96, false, true, false, 0, 0, 4, 0, 110);
        }
        g->SetColor(MakeColor(230, 60, 40));
        for (int bar = 0; bar < 4; ++bar) {
            t.SetIdentity();
            t.SetTranslation(-66, 0, 25 + 22.0f * bar);
            t.RotateY(90);
            g->DrawCylinder(96, true, true, false, 0, 0, 2.5f, 0, 132);
        }
        t.SetIdentity();
        g->SetColor(MakeColor(60, 160, 70));
        g->DrawBox({ -110, -75, -6, 6, 0, 90 }, 0);
        g->DrawBox({ 75, 110, -6, 6, 0, 90 }, 0);
        t.SetTranslation(0, -8, 12);
        t.RotateX(90);
        DrawTexturedGrid(*g, m_panel, 130, 22, 20);
    }

private:
    const CBitmap& m_panel;
};

// A table: a top with a textured surface on four legs.
class CTable final : public CSubshape {
public:
    explicit CTable(const CBitmap& surface) : m_surface(surface) {}

    void Draw(CGraphics* g) const override
    {
        CTransform& t = g->GetTransform();
        t.SetIdentity();
        g->SetColor(MakeColor(120, 80, 50));
        g->DrawBox({ -60, 60, -60, 60, 50, 58 }, 0);
        for (float x : { -55.0f, 50.0f })
            for (float y : { -55.0f, 50.0f })
                g->DrawBox({ x, x + 5, y, y + 5, 0, 50 }, 0);
        t.SetTranslation(0, 0, 58.5f);
        DrawTexturedGrid(*g, m_surface, 116, 116, 40);
    }

private:
    const CBitmap& m_surface;
};

// The course: the models on a grid, each turned, on a lawn.
class CCourse final : public CSubshape {
public:
    CCourse()
    {
        for (int i = 0; i < kColumns * kRows; ++i) {
            switch (i % 3) {
            case 0:
                m_models.push_back(std::make_unique<CTunnel>());
                break;
            case 1:
                m_models.push_back(std::make_unique<CJump>(m_stripes));
                break;
            default:
                m_models.push_back(std::make_unique<CTable>(m_stripes));
                break;
            }
        }
    }

    void Draw(CGraphics* g) const override
    {
        g->GetTransform().SetIdentity();
        g->SetColor(MakeColor(110, 170, 80));
        g->DrawBox({ -kColumns * kSpacing / 2, kColumns * kSpacing / 2, -kRows * kSpacing / 2, kRows * kSpacing / 2,
                     -4, 0 },
                   0);
        for (size_t i = 0; i < m_models.size(); ++i) {
            const int column = static_cast<int>(i) % kColumns;
            const int row = static_cast<int>(i) / kColumns;
            CTransform& t = g->GetTransform();
            t.SetIdentity();
            t.SetTranslation((column - (kColumns - 1) / 2.0f) * kSpacing, (row - (kRows - 1) / 2.0f) * kSpacing, 0);
            t.RotateZ(17.0f * static_cast<float>(i));
            g->Subshape(m_models[i].get(), kAsDrawn, static_cast<int>(i + 1));
        }
    }

    // New keys for everything, so that the next frame records it all again.
    void Renew()
    {
        NewUniqueKey(this);
        for (const std::unique_ptr<CSubshape>& model : m_models)
            NewUniqueKey(model.get());
    }

private:
    CBitmap m_stripes = MakeStripes();
    std::vector<std::unique_ptr<CSubshape>> m_models;
};

// Counts the triangles that a drawing hands to a back end.
class CTriangleCounter final : public CGraphics {
public:
    void DrawText(const std::wstring&, CPoint) override {}
    void EndPrimitive() override
    {
        m_triangles += GetIndices().size() / 3;
        ClearBatch();
    }
    void Subshape(const CSubshape* drawable, SubshapeTransform, int) override
    {
        PushState();
        drawable->Draw(this);
        PopState();
    }

    size_t m_triangles { 0 };

protected:
    void MoveToImpl(CPoint) override {}
    void LineToImpl(CPoint) override {}
    void ClosePathImpl() override {}
};

struct CCourseScene {
    CCourseScene()
    {
        m_scene.m_layers[0] = &m_course;
        m_scene.m_layer3D[0] = true;
        m_scene.m_near = 10;
        m_scene.m_far = 20000;
        m_scene.m_background = MakeColor(170, 200, 235);
        m_scene.m_viewTransform.SetTranslation(0, -2300, 1500);
        m_scene.m_viewTransform.RotateX(58);
    }

    CCourse m_course;
    CScene m_scene { false, 1 };
};

void Render(CScene& scene, CBitmap& bitmap)
{
    COpenGL3Graphics::GetShared().RenderToBitmap(&scene, bitmap, bitmap.GetSize(), {});
    benchmark::DoNotOptimize(bitmap.GetPixels().data());
}

void SetFrameCounters(benchmark::State& state)
{
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    if (COpenGL3GraphicsSystem::GetObject().IsStopped())
        state.SkipWithError("OpenGL reported an error");
}

void ColdFrame(benchmark::State& state)
{
    CCourseScene course;
    CBitmap bitmap(kViewSize);
    for (auto _ : state) {
        course.m_course.Renew();
        Render(course.m_scene, bitmap);
    }
    SetFrameCounters(state);
}

void WarmFrame(benchmark::State& state)
{
    CCourseScene course;
    CBitmap bitmap(kViewSize);
    Render(course.m_scene, bitmap);
    for (auto _ : state)
        Render(course.m_scene, bitmap);
    SetFrameCounters(state);
}

void MapThroughOpenGL(benchmark::State& state)
{
    CMapScene map;
    CBitmap bitmap({ kWidth, kHeight });
    Render(map.m_scene, bitmap);
    for (auto _ : state)
        Render(map.m_scene, bitmap);
    SetFrameCounters(state);
}

void MapThroughThePainter(benchmark::State& state)
{
    CMapScene map;
    CBitmap bitmap({ kWidth, kHeight });
    for (auto _ : state) {
        CQtGraphicsGraphicsSystem::GetObject().RenderOffscreen(&map.m_scene, bitmap, {}, {});
        benchmark::DoNotOptimize(bitmap.GetPixels().data());
    }
    SetFrameCounters(state);
}

// One pixel near the middle of the view, where a model stands.
void PickAtOnePixel(benchmark::State& state)
{
    CCourseScene course;
    CCamera camera;
    camera.SetOrthographic(false);
    camera.SetDepthRange(course.m_scene.m_near, course.m_scene.m_far);
    camera.SetView(kViewSize, kViewSize, {});
    uint32_t hit = 0;
    for (auto _ : state) {
        CPickGraphics pick(course.m_scene, camera, { 640, 420 }, 0.5f);
        hit = pick.GetHitKind();
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit"] = hit;
}

BENCHMARK(ColdFrame)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(WarmFrame)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(MapThroughOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MapThroughThePainter)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PickAtOnePixel)->Unit(benchmark::kMicrosecond);

void PrintSummary(const CRecordingReporter& reporter)
{
    CCourseScene course;
    CTriangleCounter counter;
    counter.Subshape(&course.m_course, kAsDrawn, 0);

    const auto* cold = reporter.Find("ColdFrame/min_time:2.000/real_time");
    const auto* warm = reporter.Find("WarmFrame/min_time:2.000/real_time");
    if (cold && warm) {
        std::printf("3D scene (60 models, %zu triangles, %.0fx%.0f, llvmpipe): cold frame %.1f fps, warm frame "
                    "%.1f fps, warm %.1fx faster (goal >= 5x)\n",
                    counter.m_triangles, kViewSize.width, kViewSize.height, cold->counters.at("fps").value,
                    warm->counters.at("fps").value, cold->GetAdjustedRealTime() / warm->GetAdjustedRealTime());
    }
    const auto* accelerated = reporter.Find("MapThroughOpenGL/real_time");
    const auto* painter = reporter.Find("MapThroughThePainter/real_time");
    if (accelerated && painter) {
        std::printf("2D map (200 drawables, %dx%d) off screen: OpenGL %.1f fps, painter %.1f fps, OpenGL time "
                    "%.2fx the painter's\n",
                    kWidth, kHeight, accelerated->counters.at("fps").value, painter->counters.at("fps").value,
                    accelerated->GetAdjustedRealTime() / painter->GetAdjustedRealTime());
    }
    if (const auto* pick = reporter.Find("PickAtOnePixel"))
        std::printf("pick at one pixel of the 3D scene: %.1f us\n", pick->GetAdjustedRealTime());
}

// A failed check must not wait for a click that never comes.
CMessageBox::Button PrintBox(const std::wstring& text, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&)
{
    std::fprintf(stderr, "error box: %ls\n", text.c_str());
    return CMessageBox::OK;
}

}

int main(int argc, char** argv)
{
    CMessageBox::SetPresenter(PrintBox);
    PlatformInit(argc, argv);
    if (!HasAcceleratedSystem()) {
        std::printf("no accelerated system: OpenGL 3 benchmarks skipped\n");
        return 0;
    }
    return RunBenchmarks(argc, argv, [](const CRecordingReporter& reporter) { PrintSummary(reporter); });
}
