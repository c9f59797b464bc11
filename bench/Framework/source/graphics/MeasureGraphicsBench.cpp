// Measuring the bounds of a scene of 200 mixed drawables: once with every drawable drawn
// (its key renewed, as after a change), and again served from the measuring cache.

#include "MeasureGraphics.h"
#include "Subshape.h"

#include "BenchReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// With i % 3 choosing the kind, this gives 67 symbols, 67 models and 66 assemblies.
constexpr int kDrawableCount = 200;

// A 2D symbol: a filled and stroked rectangle, a circle, a dashed line and a label.
class CSymbol : public CSubshape {
public:
    // The size is the one value the drawing depends on, so it goes into the key; the scene gives
    // each symbol a different one.
    explicit CSymbol(int32_t size) : m_size(static_cast<float>(size)) { SetTypeKey().SerializeInt32(size); }

    void Draw(CGraphics* g) const override
    {
        g->SetLineWidth(30);
        g->BeginPath(true, true, 1);
        g->AddRect({ -m_size, -m_size / 2, m_size, m_size / 2 });
        g->EndPath();
        g->BeginPath(true, false, 1);
        g->AddCircle({ 0, 0 }, m_size / 3);
        g->EndPath();
        g->SetDashMode(1);
        g->BeginPolyline(1);
        g->MoveTo({ -m_size, 0 });
        g->LineTo({ m_size, 0 });
        g->EndPath();
        // Dashes are switched off again before the arrow head, so that only the line is drawn with
        // them.
        g->SetDashMode(0);
        g->DrawArrowHead({ m_size, 0 }, { 1, 0 }, 150);
        g->SetFont(CFont(false, 240));
        g->SetTextAlignment(1, 4);
        g->DrawText(L"Obstacle 12", { 0, m_size });
    }

private:
    float m_size { 0 };
};

// A 3D part: boxes, a cylinder with its ends and a sphere.
class CModel : public CSubshape {
public:
    explicit CModel(int32_t height) : m_height(static_cast<float>(height)) { SetTypeKey().SerializeInt32(height); }

    void Draw(CGraphics* g) const override
    {
        g->DrawBox({ -50, 50, -10, 10, 0, 2 }, 0);
        g->DrawBox({ -5, 5, -5, 5, 2, m_height }, 16);
        g->DrawCylinder(16, true, true, false, 0, 0, 4, 0, m_height);
        // Moves the frame to the top of the cylinder, so this has to come after the box and
        // cylinder that stand on the ground.
        g->GetTransform().SetTranslation(0, 0, m_height);
        g->DrawSphere(12, 0, 0, 0, 0, false, 6);
    }

private:
    float m_height { 0 };
};

// A drawable made of cached parts placed twice.
class CAssembly : public CSubshape {
public:
    // The part is borrowed and must outlive the assembly. The key is built from the id alone, not
    // from the part, so each assembly needs an id of its own; the scene passes its loop index.
    CAssembly(int32_t id, const CSubshape* part) : m_part(part) { SetTypeKey().SerializeInt32(id); }

    void Draw(CGraphics* g) const override
    {
        g->GetTransform().SetTranslation(-100, 0, 0);
        g->Subshape(m_part, kAsDrawn, 0);
        g->GetTransform().SetTranslation(100, 0, 0);
        g->GetTransform().RotateZ(180);
        g->Subshape(m_part, kAsDrawn, 0);
    }

private:
    const CSubshape* m_part { nullptr };
};

struct CBenchScene {
    CBenchScene()
    {
        for (int i = 0; i < kDrawableCount; ++i) {
            switch (i % 3) {
            case 0: drawables.push_back(std::make_unique<CSymbol>(100 + i)); break;
            case 1: drawables.push_back(std::make_unique<CModel>(100 + i)); break;
            default:
                // Parts get heights from 1002 to 1197, apart from the 101 to 299 of the models
                // placed directly, so no part shares a height with one of those.
                parts.push_back(std::make_unique<CModel>(1000 + i));
                drawables.push_back(std::make_unique<CAssembly>(i, parts.back().get()));
                break;
            }
        }
    }

    // Declared before the drawables and so destroyed after them, since assemblies point into it.
    // The pointers stay valid as the vector grows because each part has its own heap allocation.
    std::vector<std::unique_ptr<CSubshape>> parts;
    std::vector<std::unique_ptr<CSubshape>> drawables;
};

void MeasureDrawn(benchmark::State& state)
{
    CBenchScene scene;
    CMeasureGraphics& device = CMeasureGraphics::GetObject();
    for (auto _ : state) {
        for (const auto& drawable : scene.drawables) {
            // Renewing the key is part of the timed work. Only the drawable's own key changes; the
            // parts inside assemblies keep theirs.
            NewUniqueKey(drawable.get());
            device.MeasureSubshape(drawable.get());
        }
    }
}

void MeasureCached(benchmark::State& state)
{
    CBenchScene scene;
    CMeasureGraphics& device = CMeasureGraphics::GetObject();
    // An untimed pass measures every drawable once, so the timed loop finds them already measured
    // under unchanged keys.
    for (const auto& drawable : scene.drawables)
        device.MeasureSubshape(drawable.get());
    for (auto _ : state) {
        for (const auto& drawable : scene.drawables)
            device.MeasureSubshape(drawable.get());
    }
}

BENCHMARK(MeasureDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(MeasureCached)->Unit(benchmark::kMicrosecond);

void PrintSummary(const CRecordingReporter& reporter)
{
    const auto* drawn = reporter.Find("MeasureDrawn");
    const auto* cached = reporter.Find("MeasureCached");
    if (!drawn || !cached)
        return;
    // The times are for one pass over all the drawables, not for one drawable, and come in the
    // microseconds set at registration. For example, 100 us drawn and 4 us cached print as 25.0x.
    std::printf("measure %d drawables: drawn %.2f us, cached %.2f us, %.1fx faster from the cache (goal >= 20x)\n",
                kDrawableCount, drawn->GetAdjustedRealTime(), cached->GetAdjustedRealTime(),
                drawn->GetAdjustedRealTime() / cached->GetAdjustedRealTime());
}

}

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, [](const CRecordingReporter& reporter) { PrintSummary(reporter); });
}
