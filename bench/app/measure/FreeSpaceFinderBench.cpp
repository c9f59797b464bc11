// Finding the free place nearest to a wanted point for a coordinate label on a course of 100
// shapes in a 30 x 40 m ring, against its floor: the brute-force search the tests check the
// finder by, which tries every crossing of the edges' lines.

#include "measure/FreeSpaceFinder.h"

#include "../../../tests/support/FreeSpaceBruteForce.h"

#include "BenchReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int kShapeCount = 100;
constexpr int kQueryCount = 256;
// 30 m by 40 m in tenths of an inch.
constexpr float kRingWidth = 30 * 10000 / 25.4f;
constexpr float kRingHeight = 40 * 10000 / 25.4f;
// A label of about ten characters.
constexpr CSize kLabelSize { 360, 100 };

// Obstacle-sized bounds (a jump is about 5 ft wide, a tunnel or a dog walk much longer)
// anywhere in the ring, some overlapping.
CFreeSpaceProblem MakeCourse()
{
    std::mt19937 random(3);
    std::uniform_real_distribution<float> x(0, kRingWidth);
    std::uniform_real_distribution<float> y(0, kRingHeight);
    std::uniform_real_distribution<float> side(60, 700);
    CFreeSpaceProblem course { CRect(0, 0, kRingWidth, kRingHeight), kLabelSize, {} };
    for (int i = 0; i < kShapeCount; ++i) {
        const float left = x(random);
        const float top = y(random);
        course.occupied.emplace_back(left, top, left + side(random), top + side(random));
    }
    return course;
}

// Half beside a shape, where the label is wanted and usually cannot stand, half anywhere.
std::vector<CPoint> MakeQueries(const CFreeSpaceProblem& course)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<float> x(0, kRingWidth);
    std::uniform_real_distribution<float> y(0, kRingHeight);
    std::vector<CPoint> queries;
    for (int i = 0; i < kQueryCount; ++i) {
        if (i % 2 == 0) {
            const CRect& shape = course.occupied[random() % course.occupied.size()];
            queries.push_back({ shape.x1 + 20, (shape.y0 + shape.y1) / 2 });
        } else {
            queries.push_back({ x(random), y(random) });
        }
    }
    return queries;
}

CFreeSpaceFinder MakeFinder(const CFreeSpaceProblem& course)
{
    CFreeSpaceFinder finder;
    finder.Init(course.bounds, course.size);
    for (const CRect& shape : course.occupied)
        finder.AddOccupied(shape, false);
    return finder;
}

void FinderQuery(benchmark::State& state)
{
    const CFreeSpaceProblem course = MakeCourse();
    const std::vector<CPoint> queries = MakeQueries(course);
    CFreeSpaceFinder finder = MakeFinder(course);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(finder.FindNearest(queries[i], false));
        i = (i + 1) % queries.size();
    }
}

// The course's own use: one label per shape, each kept clear of those placed before it.
void FinderPlacesLabels(benchmark::State& state)
{
    const CFreeSpaceProblem course = MakeCourse();
    const std::vector<CPoint> queries = MakeQueries(course);
    CFreeSpaceFinder finder = MakeFinder(course);
    for (auto _ : state) {
        for (int i = 0; i < kShapeCount; ++i)
            benchmark::DoNotOptimize(finder.FindNearest(queries[2 * i], true));
        finder.RemoveTemporary();
    }
    state.SetItemsProcessed(state.iterations() * kShapeCount);
}

void BruteForceQuery(benchmark::State& state)
{
    const CFreeSpaceProblem course = MakeCourse();
    const std::vector<CPoint> queries = MakeQueries(course);
    const CBruteForceFreeSpace bruteForce(course);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bruteForce.FindNearest(queries[i]));
        i = (i + 1) % queries.size();
    }
}

BENCHMARK(FinderQuery)->Unit(benchmark::kMicrosecond);
BENCHMARK(FinderPlacesLabels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BruteForceQuery)->Unit(benchmark::kMicrosecond);

void PrintSummary(const CRecordingReporter& reporter)
{
    const double finder = reporter.TimeOf("FinderQuery");
    const double labels = reporter.TimeOf("FinderPlacesLabels") / kShapeCount;
    const double bruteForce = reporter.TimeOf("BruteForceQuery");
    std::printf("free-space query, %d shapes in a 30 x 40 m ring: %.2f us, brute force %.1f us (%.0f times faster)\n",
                kShapeCount, finder, bruteForce, finder > 0 ? bruteForce / finder : 0.0);
    std::printf("placing a label clear of the labels before it: %.2f us a label\n", labels);
}

}

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, PrintSummary);
}
