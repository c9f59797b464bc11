// The dog path's fitter on runs through 3 and through 10 staggered jumps (the middle ones
// 700 to the side, 1200 apart, crossed by a dog of jump height 24 inches), in microseconds
// a fit, with the minimiser's passes and the costs it asked for; against its floor, those
// costs evaluated alone, without the minimiser around them.

#include "course/Course.h"
#include "paths/DogPathFitter.h"
#include "paths/JumpPortal.h"

#include "../../../tests/support/TestShape.h"

#include "BenchReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr float kStep = 240;

const CTestShapeType& JumpType()
{
    static const CTestShapeType type(9601);
    return type;
}

// Jumps 540 wide between their uprights, every other one 700 to the side.
class CStaggeredRun {
public:
    explicit CStaggeredRun(int jumps)
    {
        for (int i = 0; i < jumps; ++i) {
            const CPoint at { i % 2 == 0 ? 0.0f : 700.0f, 1200.0f * static_cast<float>(jumps - i) };
            auto owner = std::make_unique<CTestShape>();
            CTransform placement;
            placement.SetTranslation2D(at);
            owner->Init(&m_course, &JumpType(), placement, DisplayState::Normal);
            auto portal = std::make_unique<CJumpPortal>(owner.get(), CPoint {}, CPoint { 0, -10000 });
            portal->SetHalfWidth(210);
            m_points.push_back({ at, portal.get(), false });
            m_portals.push_back(std::move(portal));
            m_owners.push_back(std::move(owner));
        }
    }

    const std::vector<CDogPathPoint>& GetPoints() const { return m_points; }

private:
    CCourse m_course;
    std::vector<std::unique_ptr<CTestShape>> m_owners;
    std::vector<std::unique_ptr<CJumpPortal>> m_portals;
    std::vector<CDogPathPoint> m_points;
};

void Fit(benchmark::State& state)
{
    const CStaggeredRun run(static_cast<int>(state.range(0)));
    int iterations = 0;
    int evaluations = 0;
    for (auto _ : state) {
        CDogPathFitter fitter(run.GetPoints().begin(), run.GetPoints().end(), kStep);
        iterations = fitter.GetIterations();
        evaluations = fitter.GetEvaluations();
        benchmark::DoNotOptimize(fitter.GetCost());
    }
    state.counters["passes"] = iterations;
    state.counters["costs"] = evaluations;
}

// As many costs as a fit asks for, each at the fitted parameters.
void CostsAlone(benchmark::State& state)
{
    const CStaggeredRun run(static_cast<int>(state.range(0)));
    CDogPathFitter fitter(run.GetPoints().begin(), run.GetPoints().end(), kStep);
    const int evaluations = fitter.GetEvaluations();
    for (auto _ : state) {
        for (int i = 0; i < evaluations; ++i)
            benchmark::DoNotOptimize(fitter.Func(false));
    }
}

BENCHMARK(Fit)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(CostsAlone)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

}

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, [](const CRecordingReporter& reporter) {
        for (const char* jumps : { "3", "10" }) {
            const std::string fit = std::string("Fit/") + jumps;
            const CRecordingReporter::Run* run = reporter.Find(fit);
            if (!run)
                continue;
            std::printf("dog-path fit through %s staggered jumps: %.1f us (%.0f passes, %.0f costs); the costs alone "
                        "%.1f us\n",
                        jumps, reporter.TimeOf(fit), run->counters.at("passes").value, run->counters.at("costs").value,
                        reporter.TimeOf(std::string("CostsAlone/") + jumps));
        }
    });
}
