// The fitted dog path of a course of 20 jumps in a zigzag (1200 apart, every other one 700 to
// the side): a drag step of one jump, which refits the run through it; the whole path marked
// and refitted; and a stroke drawn through all of them, snapped and fitted. Microseconds a
// step, and the ratio of the drag step to the whole refit; beside them their floor, the
// fitter alone minimising over the same linked points.

#include "GeometryMath.h"
#include "course/Course.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/DogPath.h"
#include "paths/DogPathFitter.h"
#include "paths/FittedPathMode.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShapeType.h"

#include "../../../tests/support/CourseSamples.h"

#include "BenchReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

// Times edits and fits of one dog path over a fixed zigzag of jumps. CJumpCourse holds the course
// and the stroke's corners; the drag, refit and fitter benchmarks draw the path once before their
// loop, while the stroke benchmark draws it anew in each pass. The summary in main looks the times
// up by the benchmark functions' names, so a renamed function needs its string changed there too.
constexpr int kJumps = 20;
constexpr uint32_t kJumpTypeId = Kind::SingleBarJump.typeId;
constexpr float kDragStep = 60;

class CJumpCourse {
public:
    CJumpCourse()
    {
        m_course.RestoreRingSize(30000, 9600);
        for (int i = 0; i < kJumps; ++i) {
            // Jump 0 stands at (1500, 3000) and jump 19 at (24300, 3700), so the row fits the
            // ring's 30000 by 9600.
            const CPoint at { 1500 + 1200.0f * static_cast<float>(i), i % 2 == 0 ? 3000.0f : 3700.0f };
            m_jumps.push_back(&PlaceShape(m_course, *FindShapeType(kJumpTypeId), at, 90));
            m_corners.push_back(at);
        }
        // A run-in and a run-out, so that the stroke crosses the first and last jump instead of
        // ending on them: it goes from (500, 3000) to (25300, 3700), over 22 corners.
        m_corners.insert(m_corners.begin(), m_corners.front() - CPoint { 1000, 0 });
        m_corners.push_back(m_corners.back() + CPoint { 1000, 0 });
    }

    // A stroke through every jump, sampled as a mouse drag gives it.
    CDogPath& Draw()
    {
        // The cast to a reference throws std::bad_cast if the type found by name makes another
        // shape, so a wrong name can't go on unnoticed.
        auto& path = dynamic_cast<CDogPath&>(PlaceShape(m_course, *FindShapeTypeByFileName("DogPath"), {}, 0));
        path.SetMode(GetFittedPathMode());
        CTransform placement;
        placement.SetTranslation2D(m_corners.front());
        path.SetPlacement(placement);
        path.MoveTo(m_corners.front());
        for (size_t i = 1; i < m_corners.size(); ++i) {
            const CPoint leg = m_corners[i] - m_corners[i - 1];
            // The added 1 keeps the count above zero and each sample under 30 apart: a zigzag leg
            // of about 1389 gives 47 steps, a 1000 long end leg 34. The last step has the fraction
            // 1 and so lands on the corner.
            const int steps = static_cast<int>(Length2D(leg) / 30) + 1;
            for (int k = 1; k <= steps; ++k)
                path.DragTo(m_corners[i - 1] + leg * (static_cast<float>(k) / static_cast<float>(steps)));
        }
        path.EndMove();
        return path;
    }

    void Remove(CDogPath& path)
    {
        // Compares addresses, so the jumps stay and the next Draw meets the same course.
        m_course.RemoveShapesWhere([&](CShape& shape) { return &shape == &path; });
    }

    CCourse& GetCourse() { return m_course; }
    CShape& MiddleJump() { return *m_jumps[kJumps / 2]; }

private:
    CCourse m_course;
    // Points at shapes placed in m_course; Remove takes out a path only, so the jumps remain.
    std::vector<CShape*> m_jumps;
    std::vector<CPoint> m_corners;
};

void DragOneJump(benchmark::State& state)
{
    CJumpCourse course;
    course.Draw();
    course.MiddleJump().SetSelected(true);
    float sign = 1;
    for (auto _ : state) {
        // The sign flips with each step, so the middle jump swings between y 3000 and 3060 and
        // doesn't wander off, however many iterations run.
        course.GetCourse().MoveSelectionBy({ 0, sign * kDragStep });
        sign = -sign;
    }
}

void RefitWholePath(benchmark::State& state)
{
    CJumpCourse course;
    CDogPath& path = course.Draw();
    for (auto _ : state) {
        // Marked anew in each pass, since RefitDirty is meant to work on marked stretches only;
        // the marking is part of the time.
        path.MarkAllForRefit();
        path.RefitDirty();
    }
}

void DrawStroke(benchmark::State& state)
{
    CJumpCourse course;
    for (auto _ : state) {
        CDogPath& path = course.Draw();
        benchmark::DoNotOptimize(path.GetHandleCount());
        // Taking the path out is not timed, but must happen in each pass, or paths would pile up
        // in the course and later strokes would meet another one.
        state.PauseTiming();
        course.Remove(path);
        state.ResumeTiming();
    }
}

void FitterAlone(benchmark::State& state)
{
    CJumpCourse course;
    const CDogPath& path = course.Draw();
    std::vector<CDogPathPoint> linked;
    for (const CDogPathPoint& point : path.GetPoints()) {
        // Points without a portal are left out, so the fitter gets the linked ones alone. The
        // copies are made before the loop and point to portals, so the course must outlive them.
        if (point.portal)
            linked.push_back(point);
    }
    const float step = course.GetCourse().GetJumpHeight();
    for (auto _ : state) {
        // The constructor does the fitting; reading the cost only keeps the result alive.
        const CDogPathFitter fitter(linked.begin(), linked.end(), step);
        benchmark::DoNotOptimize(fitter.GetCost());
    }
    state.counters["portals"] = static_cast<double>(linked.size());
}

BENCHMARK(DragOneJump)->Unit(benchmark::kMicrosecond);
BENCHMARK(RefitWholePath)->Unit(benchmark::kMicrosecond);
// Milliseconds here, microseconds for the rest: the summary's text names these units itself, so
// both must change together.
BENCHMARK(DrawStroke)->Unit(benchmark::kMillisecond);
BENCHMARK(FitterAlone)->Unit(benchmark::kMicrosecond);

}

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, [](const CRecordingReporter& reporter) {
        const double drag = reporter.TimeOf("DragOneJump");
        const double whole = reporter.TimeOf("RefitWholePath");
        const double floor = reporter.TimeOf("FitterAlone");
        std::printf("dog path over %d jumps: a drag step of one jump %.1f us, the whole path refitted %.1f us "
                    "(ratio %.2f); a stroke through all drawn and fitted %.2f ms; floor, the fitter alone "
                    "over the same links, %.1f us (drag step %.2fx it)\n",
                    kJumps, drag, whole, whole > 0 ? drag / whole : 0, reporter.TimeOf("DrawStroke"), floor,
                    floor > 0 ? drag / floor : 0);
    });
}
