// Four dogs and four people in preset poses on a 20 x 20 m ring, on llvmpipe.
//
// The 3D view at 1280 x 800, orbiting the ring by 3 degrees a frame: the warm frame asked of a
// panel's device, which replays the cached figure models (goal: under 16.7 ms), beside its
// floor, a bare surface drawing the same triangles (qt/CourseOrbit.h). The figures are the main thread's: llvmpipe rasterises on threads
// of its own.

#include "GraphicsSystems.h"
#include "MessageBox.h"
#include "OpenGL3Graphics.h"
#include "PlatformApp.h"
#include "Scene.h"
#include "course/Course.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/DogPose.h"
#include "paths/DogShape.h"
#include "paths/HumanPose.h"
#include "paths/HumanShape.h"
#include "shapes/ShapeType.h"
#include "window/CourseScene.h"

#include "BenchReporter.h"
#include "qt/CourseOrbit.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr float kRing = 7874;
constexpr int kFiguresOfEachKind = 4;

template <typename Figure>
Figure& AddFigure(CCourse& course, uint32_t typeId, CPoint at, float degrees)
{
    CTransform placement;
    placement.SetRotationZ(degrees);
    placement.SetTranslation2D(at);
    auto* figure = dynamic_cast<Figure*>(CreateShapeAt(*FindShapeType(typeId), &course, placement, nullptr).release());
    course.InsertIntoShapeSet(figure);
    return *figure;
}

// Dogs in a row across the ring's middle, people in a row behind them, each in another
// preset and turned.
std::unique_ptr<CCourse> MakeFigureCourse()
{
    auto course = std::make_unique<CCourse>(L"Figures", L"");
    course->RestoreRingSize(kRing, kRing);
    for (int i = 0; i < kFiguresOfEachKind; ++i) {
        const float x = kRing * static_cast<float>(i + 1) / (kFiguresOfEachKind + 1);
        const float turn = static_cast<float>(i);
        auto& dog = AddFigure<CDogShape>(*course, CDogShape::kTypeId, { x, kRing * 0.4f }, 30 * turn);
        dog.GetPose().CopyValues(dog.GetPose().GetPresetPose(CDogPose::kFirstPresetId + 2 * i + 1));
        dog.Rebuild();
        auto& human = AddFigure<CHumanShape>(*course, CHumanShape::kTypeId, { x, kRing * 0.6f }, -40 * turn);
        const CJointTable& preset = human.GetPose().GetPresetPose(CHumanPose::kFirstPresetId + i);
        human.GetPose().CopyValues(preset);
        human.GetPose().CopyExtraState(preset);
        human.Rebuild();
    }
    CCourseSettings settings = course->GetSettings();
    settings.show3D = true;
    course->SetSettings(settings);
    return course;
}

CCourse& Course()
{
    static const std::unique_ptr<CCourse> course = MakeFigureCourse();
    return *course;
}

void OrbitWarmFrame(benchmark::State& state)
{
    MeasureDeviceOrbit(state, Course());
}

void OrbitBareTriangles(benchmark::State& state)
{
    MeasureBareOrbit(state, Course());
}

BENCHMARK(OrbitWarmFrame)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(OrbitBareTriangles)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();

void PrintSummary(const CRecordingReporter& reporter)
{
    const auto* warm = reporter.Find("OrbitWarmFrame/min_time:2.000/real_time");
    const auto* bare = reporter.Find("OrbitBareTriangles/min_time:2.000/real_time");
    if (warm && bare) {
        std::printf("%d dogs and %d people on a 20 x 20 m ring, orbiting in 3D at %.0f x %.0f on llvmpipe (%.0f "
                    "triangles): warm frame %.1f ms (goal < 16.7 ms), %.2fx its floor of %.1f ms (a bare surface "
                    "drawing the same textured triangles from one buffer in %.0f draws, without the text)\n",
                    kFiguresOfEachKind, kFiguresOfEachKind, kViewSize.width, kViewSize.height,
                    bare->counters.at("triangles").value, warm->GetAdjustedRealTime(),
                    Ratio(warm->GetAdjustedRealTime(), bare->GetAdjustedRealTime()), bare->GetAdjustedRealTime(),
                    bare->counters.at("draws").value);
        PrintOrbitWork(*warm, *bare);
    }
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
        std::printf("no accelerated system: the figure course's benchmarks are skipped\n");
        return 0;
    }
    // Five repetitions, each figure their median, the view's and the floor's interleaved at random so
    // that both meet the same load, unless the command line says otherwise.
    return RunBenchmarks(argc, argv, { "--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true" },
                         PrintSummary);
}
