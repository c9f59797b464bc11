// The outlines of a new figure, as the map draws a dog or a person placed or read in a pose
// not drawn before: every part of the dog's and of the person's models in each preset pose,
// milliseconds a pose. Beside each its floor: the bare GLU tesselator taking the union of the
// same parts' triangles facing up, each triangle a contour of its own.

#include "MessageBox.h"
#include "PlatformApp.h"
#include "SkinnedModel.h"
#include "figures/FigureModels.h"
#include "measure/AppTexts.h"
#include "paths/DogPose.h"
#include "paths/FigureSilhouette.h"
#include "paths/HumanPose.h"
#include "paths/HumanShape.h"

#include "../../../../tests/support/RecordingGraphics.h"
#include "../../../../tests/support/TriangleRecorder.h"

#include "BenchReporter.h"

#include <GL/glu.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Times the outlining of figure models against a plain GLU union of the same parts. Both templates
// pose a CFigure in one preset after another and go through the same list of parts; the first
// poses and outlines inside the timed loop, the second gathers the triangles beforehand and times
// the tesselator alone. Each leaves the number of poses in a counter, by which main divides the
// time of a pass. The part numbers also serve as indices into the model's materials.
const std::vector<int> kDogParts { 0, 1, 2, 3 };
const std::vector<int> kPersonParts(CHumanShape::kSilhouetteParts.begin(), CHumanShape::kSilhouetteParts.end());

// The model must be declared before the pose: members are built in that order, and the pose's
// constructor takes the model's pointer. The pose is also destroyed first, while the model still
// stands.
template <class Pose>
struct CFigure {
    explicit CFigure(std::unique_ptr<CSkinnedModel> made) : model(std::move(made)), pose(model.get()) {}

    void Take(CStringTable::Id preset)
    {
        // Values and extra state are both copied before ApplyPose, so that the pose applied is the
        // whole preset and keeps nothing of the one before.
        pose.CopyValues(pose.GetPresetPose(preset));
        pose.CopyExtraState(pose.GetPresetPose(preset));
        pose.ApplyPose();
    }

    std::unique_ptr<CSkinnedModel> model;
    Pose pose;
};

template <class Pose>
void OutlineEveryPreset(benchmark::State& state, std::unique_ptr<CSkinnedModel> made, const std::vector<int>& parts)
{
    CFigure<Pose> figure(std::move(made));
    const std::vector<CStringTable::Id> presets = figure.pose.GetPresetIds();
    for (auto _ : state) {
        for (const CStringTable::Id preset : presets) {
            if (preset == UiText::Trevalle)
                continue;
            figure.Take(preset);
            for (const int part : parts) {
                // A silhouette of its own outlines anew: nothing shared from a drawing before.
                CFigureSilhouette silhouette { figure.model.get(), part };
                // A new recorder for each part, so that recorded drawing doesn't pile up over the
                // passes.
                CRecordingGraphics graphics;
                silhouette.Draw(graphics, figure.pose, 0xFF0000FF, 0xFF000000);
                benchmark::DoNotOptimize(silhouette.GetOutline().GetPoints().data());
            }
        }
    }
    // One less for the skipped entry. The summary divides by this, so it must stay equal to the
    // number of poses the loop goes through.
    state.counters["poses"] = static_cast<double>(presets.size() - 1);
}

// The vertices of the finished outline are dropped, as only the tesselator's own work is to be
// timed.
void GLAPIENTRY KeepVertex(void*, void*) {}
// GLU calls this where contours cross or vertices merge, and needs a vertex from it to go on. The
// polygon pointer is the vector given to gluTessBeginPolygon, which stores the new vertex.
void GLAPIENTRY KeepCombined(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* polygon)
{
    auto& combined = *static_cast<std::vector<std::array<GLdouble, 3>>*>(polygon);
    combined.push_back({ coords[0], coords[1], coords[2] });
    *out = combined.back().data();
}

// Posing, drawing and sorting out triangles happen before the timed loop, so the floor holds
// nothing but the union itself.
template <class Pose>
void BareUnionEveryPreset(benchmark::State& state, std::unique_ptr<CSkinnedModel> made, const std::vector<int>& parts)
{
    CFigure<Pose> figure(std::move(made));
    const std::vector<CStringTable::Id> presets = figure.pose.GetPresetIds();
    // Every part's triangles facing up in every preset, taken once.
    std::vector<std::vector<std::array<GLdouble, 3>>> unions;
    for (const CStringTable::Id preset : presets) {
        // The list's entry for the pose as it stands is no preset.
        if (preset == UiText::Trevalle)
            continue;
        figure.Take(preset);
        for (const int part : parts) {
            // The order matters: first the colour of all materials is cleared, then this part
            // alone gets an opaque one. The other way round the part would be cleared as well.
            figure.model->SetMaterialColor(0);
            figure.model->GetMaterials()[static_cast<size_t>(part)].m_color = 0xFFFFFFFF;
            CTriangleRecorder recorder;
            figure.model->Draw(&recorder);
            std::vector<std::array<GLdouble, 3>>& corners = unions.emplace_back();
            // Three corners in a row make a triangle, flattened to z 0. Keeping only positive
            // areas drops edge-on triangles and gives the rest one direction of turn, which the
            // winding rule below relies on.
            for (const CTriangle& t : recorder.AllTriangles())
                if (UpArea(t) > 0)
                    for (const CVertex& v : t)
                        corners.push_back({ v.x, v.y, 0 });
        }
    }
    GLUtesselator* tess = gluNewTess();
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&KeepVertex));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(&KeepCombined));
    gluTessNormal(tess, 0, 0, 1);
    // Overlapping triangles that turn alike add up: where two cover a spot the winding is 2, which
    // is still inside. An odd rule would cut a hole there, and so would a triangle turning the
    // other way, as 1 - 1 is 0.
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    // Asks for the outline's closed loops instead of triangles filling it.
    gluTessProperty(tess, GLU_TESS_BOUNDARY_ONLY, GL_TRUE);
    std::vector<std::array<GLdouble, 3>> combined;
    // The tesselator holds pointers into this vector until the polygon ends, and growing would
    // move the elements. Room for 65536 keeps them in place up to that many combined vertices, and
    // clear() keeps the capacity for the next union.
    combined.reserve(1 << 16);
    for (auto _ : state) {
        for (std::vector<std::array<GLdouble, 3>>& corners : unions) {
            combined.clear();
            gluTessBeginPolygon(tess, &combined);
            // Written as i + 2 < size because size - 2 would wrap round for a part with no
            // triangle facing up; such a part gives a polygon without contours.
            for (size_t i = 0; i + 2 < corners.size(); i += 3) {
                gluTessBeginContour(tess);
                for (size_t k = i; k < i + 3; ++k)
                    gluTessVertex(tess, corners[k].data(), corners[k].data());
                gluTessEndContour(tess);
            }
            gluTessEndPolygon(tess);
        }
    }
    gluDeleteTess(tess);
    state.counters["poses"] = static_cast<double>(presets.size() - 1);
}

void DogOutlines(benchmark::State& state)
{
    // Takes the same model and parts as DogFloor, without which their ratio would mean nothing;
    // the two person benchmarks pair up likewise.
    OutlineEveryPreset<CDogPose>(state, MakeDogModel(), kDogParts);
}

void DogFloor(benchmark::State& state)
{
    BareUnionEveryPreset<CDogPose>(state, MakeDogModel(), kDogParts);
}

void PersonOutlines(benchmark::State& state)
{
    OutlineEveryPreset<CHumanPose>(state, MakeHumanModel(), kPersonParts);
}

void PersonFloor(benchmark::State& state)
{
    BareUnionEveryPreset<CHumanPose>(state, MakeHumanModel(), kPersonParts);
}

// A failed check must not wait for a click that never comes.
CMessageBox::Button PrintBox(const std::wstring& text, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&)
{
    std::fprintf(stderr, "error box: %ls\n", text.c_str());
    // Returns at once, whatever buttons the box offers.
    return CMessageBox::OK;
}

BENCHMARK(DogOutlines)->Unit(benchmark::kMillisecond);
BENCHMARK(DogFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(PersonOutlines)->Unit(benchmark::kMillisecond);
BENCHMARK(PersonFloor)->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv)
{
    // Set before PlatformInit, so that a box raised during the start is printed too.
    CMessageBox::SetPresenter(PrintBox);
    // The models' textures are the platform's images.
    PlatformInit(argc, argv);
    return RunBenchmarks(argc, argv, { "--benchmark_repetitions=5" }, [](const CRecordingReporter& reporter) {
        // One iteration covers all poses and parts, so 40 ms over 8 poses would print as 5 ms. A
        // benchmark that didn't run, for instance one filtered out on the command line, gives 0.
        const auto perPose = [&](const char* name) {
            const auto* run = reporter.Find(name);
            return run ? Ratio(run->GetAdjustedRealTime(), run->counters.at("poses").value) : 0;
        };
        std::printf("outlines of a new figure, every part, a pose: dog %.2f ms (%.2fx its floor of %.2f ms, the bare "
                    "tesselator on every triangle), person %.2f ms (%.2fx its floor of %.2f ms)\n",
                    perPose("DogOutlines"), Ratio(perPose("DogOutlines"), perPose("DogFloor")), perPose("DogFloor"),
                    perPose("PersonOutlines"), Ratio(perPose("PersonOutlines"), perPose("PersonFloor")),
                    perPose("PersonFloor"));
    });
}
