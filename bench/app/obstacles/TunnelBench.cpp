// The pipe tunnel's costly steps. One drag step of a bendable tunnel's handle: the bend of its
// arc, the rebuild of its walls, portals and measured faces, and the redraw of both faces
// into a device that keeps the triangles; against the floor of bare arithmetic giving the same
// ring points and tube vertices. The 3D body of an 1800-long tunnel rebuilt, with its
// triangle count; against the same vertices from a bare loop.

#include "Graphics.h"
#include "PlatformApp.h"
#include "course/Course.h"
#include "dialogs/PipeTunnelDlg.h"
#include "obstacles/BendTunnelBody.h"
#include "obstacles/ShapeTypeLookup.h"
#include "obstacles/Tunnel.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShapeType.h"

#include "BenchReporter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// Keeps nothing but the count of the triangles handed over, as a back end would take them.
class CTriangleCounter final : public CGraphics {
public:
    void DrawText(const std::wstring&, CPoint) override {}
    void Subshape(const CSubshape* drawable, SubshapeTransform, int) override
    {
        PushState();
        ResetDrawingState({ 0.3f, -0.4f, 0.866f });
        drawable->Draw(this);
        PopState();
    }
    void EndPrimitive() override
    {
        m_triangles += static_cast<int64_t>(GetIndices().size() / 3);
        ClearBatch();
    }

    int64_t m_triangles { 0 };

protected:
    void MoveToImpl(CPoint) override { ++m_segments; }
    void LineToImpl(CPoint) override { ++m_segments; }
    void ClosePathImpl() override {}

private:
    int64_t m_segments { 0 };
};

std::unique_ptr<CTunnel> MakeTunnel(CCourse& course, int32_t style, int32_t sections)
{
    CPipeTunnelDlg dialog(&course);
    dialog.SetStyle(style);
    dialog.SetLength(1800);
    dialog.SetDiameter(240);
    dialog.SetSections(sections);
    CTransform placement;
    placement.SetTranslation2D({ 3000, 3000 });
    std::unique_ptr<CShape> shape = CreateShapeAt(*FindShapeType(Kind::Tunnel.typeId), &course, placement, &dialog);
    std::unique_ptr<CTunnel> tunnel(dynamic_cast<CTunnel*>(shape.release()));
    tunnel->Rebuild();
    return tunnel;
}

// The handle at the end of the second of three arcs, dragged to and fro across the axis.
void BendDragStep(benchmark::State& state)
{
    CCourse course;
    const auto tunnel = MakeTunnel(course, CPipeTunnelDlg::kBendStyle, 3);
    CTriangleCounter device;
    tunnel->BeginHandleDrag(2);
    bool forth = true;
    for (auto _ : state) {
        tunnel->Bend(2, { 4200, forth ? 3400.0f : 2600.0f });
        tunnel->Rebuild();
        tunnel->GetFace2D().Draw(&device);
        tunnel->GetFace3D().Draw(&device);
        forth = !forth;
    }
    tunnel->EndHandleDrag();
    state.counters["triangles"] =
        benchmark::Counter(static_cast<double>(device.m_triangles), benchmark::Counter::kAvgIterations);
}

// The tube of an 1800 tunnel as the 3D face draws it.
void Body3DRebuild(benchmark::State& state)
{
    CCourse course;
    const auto tunnel = MakeTunnel(course, CPipeTunnelDlg::kBendStyle, 2);
    CTriangleCounter device;
    for (auto _ : state) {
        device.m_triangles = 0;
        tunnel->GetFace3D().Draw(&device);
    }
    state.counters["triangles"] = static_cast<double>(device.m_triangles);
}

// The section style's 3D body: a bendable body fitted to its curve first.
void SectionBody3DRebuild(benchmark::State& state)
{
    CCourse course;
    const auto tunnel = MakeTunnel(course, CPipeTunnelDlg::kSectionStyle, 4);
    CTriangleCounter device;
    for (auto _ : state) {
        device.m_triangles = 0;
        tunnel->GetFace3D().Draw(&device);
    }
    state.counters["triangles"] = static_cast<double>(device.m_triangles);
}

// Bare arithmetic: 31 rings round one arc, each two wall points, and four rows of 33 vertices
// with their normals per ring for the tube.
std::vector<float> TubeVertices(float bend)
{
    constexpr int kRings = 31;
    constexpr int kRowsPerRing = 4;
    constexpr int kRow = 33;
    std::vector<float> out;
    out.reserve(static_cast<size_t>(kRings) * kRowsPerRing * kRow * 6 + kRings * 4);
    const double radius = 120;
    for (int i = 0; i < kRings; ++i) {
        const double turn = bend * i / (kRings - 1);
        const double cx = 1800.0 * i / (kRings - 1) * std::cos(turn / 2);
        const double cy = 1800.0 * i / (kRings - 1) * std::sin(turn / 2);
        const double ux = -std::sin(turn);
        const double uy = std::cos(turn);
        for (double side : { -radius, radius }) {
            out.push_back(static_cast<float>(cx + side * ux));
            out.push_back(static_cast<float>(cy + side * uy));
        }
        for (int row = 0; row < kRowsPerRing; ++row) {
            for (int k = 0; k < kRow; ++k) {
                const double phi = (k % 32) * 2 * std::numbers::pi / 32;
                const double c = std::cos(phi);
                const double s = std::sin(phi);
                out.insert(out.end(), { static_cast<float>(ux * c), static_cast<float>(-uy * c), static_cast<float>(s),
                                        static_cast<float>(cx + radius * ux * c), static_cast<float>(-(cy + radius * uy * c)),
                                        static_cast<float>(radius * (1 + s)) });
            }
        }
    }
    return out;
}

void TubeFloor(benchmark::State& state)
{
    float bend = 0.5f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TubeVertices(bend));
        bend = -bend;
    }
}

BENCHMARK(BendDragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(Body3DRebuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(SectionBody3DRebuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(TubeFloor)->Unit(benchmark::kMicrosecond);

void PrintSummary(const CRecordingReporter& reporter)
{
    const auto* drag = reporter.Find("BendDragStep");
    const auto* body = reporter.Find("Body3DRebuild");
    if (!drag || !body)
        return;
    const double floorUs = reporter.TimeOf("TubeFloor");
    const double dragUs = reporter.TimeOf("BendDragStep");
    const double bodyUs = reporter.TimeOf("Body3DRebuild");
    std::printf("bendable tunnel drag step (bend, walls, rebuild, both faces redrawn): %.1f us (goal < 2000 us), "
                "%.0f triangles, %.2fx the bare tube arithmetic\n",
                dragUs, drag->counters.at("triangles").value, Ratio(dragUs, floorUs));
    std::printf("3D body of an 1800 tunnel: %.1f us, %.0f triangles, %.2fx the bare tube arithmetic (%.1f us)\n",
                bodyUs, body->counters.at("triangles").value, Ratio(bodyUs, floorUs), floorUs);
    std::printf("3D body of a section tunnel, fitted first: %.1f us\n", reporter.TimeOf("SectionBody3DRebuild"));
}

}

int main(int argc, char** argv)
{
    // Text lays its glyphs out through the platform's graphics, which needs no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    PlatformInit(argc, argv);
    return RunBenchmarks(argc, argv, PrintSummary);
}
