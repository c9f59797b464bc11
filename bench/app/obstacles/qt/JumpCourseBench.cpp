// A course of 30 jumps, every jump kind in turn, in a 30 x 40 m ring, on llvmpipe.
//
// The 3D view at 1280 x 800, orbiting the ring by 3 degrees a frame: the warm frame asked of a
// panel's device, which replays the cached models into its GL surface (goal: under 16.7 ms),
// beside its floor: the same window with a bare QOpenGLWindow that draws the same triangles
// and textures from one prebuilt buffer with trivial shaders, orbiting alike. A frame that
// makes no OpenGL call (or, on the floor's surface, does not paint) fails its benchmark.
//
// The map at 1280 x 800 off screen: the frame after one jump moved, which records no face
// again (a face's key holds no placement), against a full rebuild, in which a change of the
// jump height renews every jump's faces; beside both the frame of an unchanged map. The
// figures are the main thread's: llvmpipe rasterises on threads of its own.

#include "Bitmap.h"
#include "GraphicsSystems.h"
#include "MessageBox.h"
#include "OpenGL3Graphics.h"
#include "PlatformApp.h"
#include "Scene.h"
#include "course/Course.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "shapes/Shape.h"
#include "shapes/ShapeKindTable.h"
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

constexpr int kJumps = 30;

// The jump kinds, in the order of the kind table: every row of a jump and the platform jump.
std::vector<const CShapeType*> JumpKinds()
{
    std::vector<const CShapeType*> kinds;
    for (const CShapeKindRow& row : GetShapeKindRows())
        if (row.jump || row.typeId == Kind::PlatformJump.typeId)
            if (const CShapeType* type = FindShapeType(row.typeId); type && type->CreateShape())
                kinds.push_back(type);
    return kinds;
}

// Six rows of five over a 30 x 40 m ring, each jump turned.
std::unique_ptr<CCourse> MakeJumpCourse()
{
    auto course = std::make_unique<CCourse>(L"Jumps", L"");
    course->RestoreRingSize(11811, 15748);
    course->SetJumpSettings(240, 600, 5);
    const std::vector<const CShapeType*> kinds = JumpKinds();
    for (int i = 0; i < kJumps && !kinds.empty(); ++i) {
        CTransform placement;
        placement.SetRotationZ(static_cast<float>(25 * i));
        placement.SetTranslation2D({ 1400 + static_cast<float>(i % 5) * 2250, 1500 + static_cast<float>(i / 5) * 2550 });
        std::unique_ptr<CShape> shape =
            CreateShapeAt(*kinds[static_cast<size_t>(i) % kinds.size()], course.get(), placement, nullptr);
        shape->Rebuild();
        course->InsertIntoShapeSet(shape.release());
    }
    CCourseSettings settings = course->GetSettings();
    settings.show3D = true;
    course->SetSettings(settings);
    return course;
}

CCourse& Course()
{
    static const std::unique_ptr<CCourse> course = MakeJumpCourse();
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

// ---- The map ----

enum class MapChange { None, OneJumpMoved, JumpHeight };

void MapFrame(benchmark::State& state, MapChange change)
{
    CCourse& course = Course();
    CCourseSettings settings = course.GetSettings();
    settings.show3D = false;
    course.SetSettings(settings);
    CMapScene scene(course);
    scene.FitToImage(kViewSize, {});
    CBitmap bitmap(kViewSize);
    COpenGL3Graphics& device = COpenGL3Graphics::GetShared();
    device.RenderToBitmap(&scene, bitmap, kViewSize, {});
    CShape* moved = *course.GetShapes().begin();
    const CTransform home = moved->GetPlacement();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        if (change == MapChange::OneJumpMoved) {
            CTransform placement = home;
            placement.SetTranslation2D({ home.GetTranslation2D().x + static_cast<float>(frame % 2) * 120,
                                         home.GetTranslation2D().y });
            moved->SetPlacement(placement);
        } else if (change == MapChange::JumpHeight) {
            course.SetJumpSettings(frame % 2 ? 220.0f : 240.0f, 600, 5);
        }
        const uint64_t calls = COpenGL3Graphics::GetCallCount();
        device.RenderToBitmap(&scene, bitmap, kViewSize, {});
        benchmark::DoNotOptimize(bitmap.GetPixels().data());
        if (COpenGL3Graphics::GetCallCount() == calls) {
            state.SkipWithError("a frame made no OpenGL call");
            break;
        }
    }
    moved->SetPlacement(home);
    course.SetJumpSettings(240, 600, 5);
    settings.show3D = true;
    course.SetSettings(settings);
    SetFrameCounters(state);
}

void MapUnchanged(benchmark::State& state)
{
    MapFrame(state, MapChange::None);
}

void MapOneJumpMoved(benchmark::State& state)
{
    MapFrame(state, MapChange::OneJumpMoved);
}

void MapFullRebuild(benchmark::State& state)
{
    MapFrame(state, MapChange::JumpHeight);
}

BENCHMARK(OrbitWarmFrame)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(OrbitBareTriangles)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(MapUnchanged)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(MapOneJumpMoved)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(MapFullRebuild)->Unit(benchmark::kMicrosecond)->UseRealTime();

void PrintSummary(const CRecordingReporter& reporter)
{
    const auto* warm = reporter.Find("OrbitWarmFrame/min_time:2.000/real_time");
    const auto* bare = reporter.Find("OrbitBareTriangles/min_time:2.000/real_time");
    if (warm && bare) {
        std::printf("%d jumps of %zu kinds in a 30 x 40 m ring, orbiting in 3D at %.0f x %.0f on llvmpipe (%.0f "
                    "triangles): warm frame %.1f ms (goal < 16.7 ms), %.2fx its floor of %.1f ms (a bare surface "
                    "drawing the same textured triangles from one buffer in %.0f draws, without the text)\n",
                    kJumps, JumpKinds().size(), kViewSize.width, kViewSize.height, bare->counters.at("triangles").value,
                    warm->GetAdjustedRealTime(), Ratio(warm->GetAdjustedRealTime(), bare->GetAdjustedRealTime()),
                    bare->GetAdjustedRealTime(), bare->counters.at("draws").value);
        PrintOrbitWork(*warm, *bare);
    }
    // The main thread's time: recording the scene and handing it to OpenGL, whose own threads
    // rasterise it.
    const auto* unchanged = reporter.Find("MapUnchanged/real_time");
    const auto* moved = reporter.Find("MapOneJumpMoved/real_time");
    const auto* full = reporter.Find("MapFullRebuild/real_time");
    if (unchanged && moved && full) {
        std::printf("the map at %.0f x %.0f off screen after one jump moved: %.0f us on the main thread, %.0f%% of a "
                    "full rebuild of every jump's faces (%.0f us); an unchanged map %.0f us; %.1f ms to the "
                    "picture read back\n",
                    kViewSize.width, kViewSize.height, moved->GetAdjustedCPUTime(),
                    100 * Ratio(moved->GetAdjustedCPUTime(), full->GetAdjustedCPUTime()), full->GetAdjustedCPUTime(),
                    unchanged->GetAdjustedCPUTime(), moved->GetAdjustedRealTime() / 1000);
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
        std::printf("no accelerated system: the jump course's benchmarks are skipped\n");
        return 0;
    }
    // Five repetitions, each figure their median, the view's and the floor's interleaved at random so
    // that both meet the same load, unless the command line says otherwise.
    return RunBenchmarks(argc, argv, { "--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true" },
                         PrintSummary);
}
