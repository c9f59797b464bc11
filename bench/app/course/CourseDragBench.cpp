// One drag step of one selected shape of a 100-shape course: the move, the undo step the
// closed motion records and the redraw of the map through the accelerated device (the
// shapes layer recorded afresh, every face replayed from the device's cache; the hardware's
// meshes do nothing). Against the floor of bare zlib deflating the new body against the
// previous one, the undo step's own work.

#include "AcceleratedGraphics.h"
#include "PlatformApp.h"
#include "Scene.h"
#include "SceneNode.h"
#include "Transform.h"
#include "course/Course.h"
#include "files/CourseBody.h"
#include "course/CourseListener.h"
#include "shapes/Shape.h"

#include "BenchReporter.h"
#include "app/course/HundredShapeCourse.h"

#include <benchmark/benchmark.h>

#define ZLIB_CONST
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Half a foot each way, so that the shape goes to and fro.
constexpr float kDragStep = 60;

// The accelerated device with hardware that draws nothing: what remains is the recording and
// replaying a frame costs on the processor.
class CHeadlessGraphics final : public CAcceleratedGraphics {
public:
    // Counts its draws, so that the figures show the frame reached every shape.
    class CHeadlessMesh final : public CMesh {
    public:
        explicit CHeadlessMesh(int64_t& draws) : m_draws(draws) {}
        void Draw(const CTransform&) const override { ++m_draws; }

    private:
        int64_t& m_draws;
    };

    ~CHeadlessGraphics() override { ClearCaches(); }

    void BeginFrame() override {}
    void EndFrame() override {}
    void DepthOn() override {}
    void DepthOff() override {}
    std::unique_ptr<CTexture> CreateTexture(const CBitmap&) override { return std::make_unique<CTexture>(); }
    std::unique_ptr<CMesh> CreateMesh(const CMeshData&, bool, bool, CTexture*) override
    {
        return std::make_unique<CHeadlessMesh>(m_draws);
    }
    CGraphicsSystem* GetGraphicsSystem() override { return nullptr; }
    void AttachToView(CViewHost*) override {}

    int64_t m_draws { 0 };
};

// The map's shapes layer: each main shape's 2D face at its placement, with its pick code. It
// takes a new key whenever the course reports a change of the shapes, so that the device
// records it again.
class CShapesLayer final : public CSubshape, public CCourseListener {
public:
    explicit CShapesLayer(CCourse& course) : m_course(course) { m_course.AddListener(this); }
    ~CShapesLayer() override { m_course.RemoveListener(this); }
    CShapesLayer(const CShapesLayer&) = delete;
    CShapesLayer& operator=(const CShapesLayer&) = delete;

    void Draw(CGraphics* graphics) const override
    {
        uint32_t index = 0;
        for (const CShape* shape : m_course.GetShapes()) {
            graphics->PushState();
            graphics->SetTransform(CTransform(graphics->GetTransform(), shape->GetPlacement()));
            graphics->Subshape(&shape->GetFace2D(), kAsDrawn, static_cast<int>(CCourse::PickCodeOfShape(index++)));
            graphics->PopState();
        }
    }

    void Invalidate2D(uint32_t flags) override
    {
        if (flags & kShapeLayer)
            NewUniqueKey(this);
    }
    void Invalidate3D(uint32_t) override {}
    void SettingsChanged() override {}
    void StateChanged() override {}

private:
    CCourse& m_course;
};

// A map of the whole ring, 2000 by 1500 pixels.
class CMapView {
public:
    explicit CMapView(CCourse& course) : m_layer(course)
    {
        m_scene.m_layers = { &m_layer };
        m_scene.m_layer3D = { false };
        // The view's origin is its top left corner: the ring's, with a border of 300; the
        // ring's height with its borders fills the view's.
        constexpr float kBorder = 300;
        const CSize viewSize { 2000, 1500 };
        m_scene.m_viewTransform.SetTranslation2D({ -kBorder, -kBorder });
        m_scene.m_viewTransform.Scale((course.GetHeight() + 2 * kBorder) / viewSize.height);
        m_device.SetScene(&m_scene);
        m_device.SetCamera(viewSize, viewSize, { 0, 0 });
    }

    void Render() { m_device.Render(); }
    int64_t GetMeshDraws() const { return m_device.m_draws; }

private:
    CShapesLayer m_layer;
    CScene m_scene { true, 1 };
    CHeadlessGraphics m_device;
};

CShape* SelectMiddleShape(CCourse& course)
{
    CShape* shape = *std::next(course.GetShapes().begin(), static_cast<ptrdiff_t>(course.GetShapes().size() / 2));
    shape->SetSelected(true);
    return shape;
}

void DragStep(benchmark::State& state)
{
    const std::unique_ptr<CCourse> course = MakeHundredShapeCourse();
    SelectMiddleShape(*course);
    CMapView view(*course);
    view.Render();
    course->BeginDragSelection();
    bool forth = true;
    for (auto _ : state) {
        course->MoveSelectionBy({ forth ? kDragStep : -kDragStep, 0 });
        course->SetMotion(Motion::None);
        view.Render();
        forth = !forth;
    }
    course->EndDragSelection();
    state.counters["shapes"] = static_cast<double>(course->GetShapes().size());
    state.counters["meshes_per_frame"] =
        benchmark::Counter(static_cast<double>(view.GetMeshDraws()), benchmark::Counter::kAvgIterations);
}

// The same without the undo step: what a drag costs while the motion stays open.
void DragStepWithinMotion(benchmark::State& state)
{
    const std::unique_ptr<CCourse> course = MakeHundredShapeCourse();
    SelectMiddleShape(*course);
    CMapView view(*course);
    view.Render();
    course->BeginDragSelection();
    bool forth = true;
    for (auto _ : state) {
        course->MoveSelectionBy({ forth ? kDragStep : -kDragStep, 0 });
        view.Render();
        forth = !forth;
    }
    course->EndDragSelection();
    course->SetMotion(Motion::None);
}

// Bare zlib: the previous body deflated against the new one at the default level.
void DragFloor(benchmark::State& state)
{
    const std::unique_ptr<CCourse> course = MakeHundredShapeCourse();
    CShape* shape = SelectMiddleShape(*course);
    const std::string before = WriteCourseBody(*course, { .forUndo = true });
    CTransform moved = shape->GetPlacement();
    moved.SetTranslation2D(moved.GetTranslation2D() + CPoint { kDragStep, 0 });
    shape->SetPlacement(moved);
    const std::string after = WriteCourseBody(*course, { .forUndo = true });
    DeflateAgainstNeighbour(state, before, after);
}

BENCHMARK(DragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(DragStepWithinMotion)->Unit(benchmark::kMicrosecond);
BENCHMARK(DragFloor)->Unit(benchmark::kMicrosecond);

void PrintSummary(const CRecordingReporter& reporter)
{
    const auto* step = reporter.Find("DragStep");
    if (!step)
        return;
    const double stepUs = reporter.TimeOf("DragStep");
    const double floorUs = reporter.TimeOf("DragFloor");
    std::printf("course of %.0f shapes, %.0f meshes drawn per frame\n", step->counters.at("shapes").value,
                step->counters.at("meshes_per_frame").value);
    std::printf("drag step with its undo step and redraw: %.1f us (goal < 2000 us), %.2fx one bare deflate "
                "against the neighbour\n",
                stepUs, Ratio(stepUs, floorUs));
    std::printf("drag step inside the open motion: %.1f us\n", reporter.TimeOf("DragStepWithinMotion"));
}

}

int main(int argc, char** argv)
{
    // Text lays its glyphs out through the platform's graphics, which needs no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    PlatformInit(argc, argv);
    return RunBenchmarks(argc, argv, PrintSummary);
}
