/*
 * Checks how PlanFloorDraws turns triangle runs into draws. A case names its runs and the draws
 * expected from them; ExpectPlan builds the runs with three indices each, every index being the
 * run's own number, calls the planner and compares each draw's state and the indices it covers.
 * Since an index tells its run, the comparison shows which triangles a draw takes and in what
 * order.
 */
#include "FloorDraws.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Images stand for themselves: only their identity matters.
const char kImages[2] {};
// The addresses are never read through: two different elements give two images that compare
// unequal, and nullptr stands beside them as a third value.
const CBitmap* const grass = reinterpret_cast<const CBitmap*>(&kImages[0]);
const CBitmap* const glyphs = reinterpret_cast<const CBitmap*>(&kImages[1]);

// A run of the given layer and kind, holding one triangle whose indices all name the run.
struct CRunSpec {
    size_t layer;
    bool layer3D;
    const CBitmap* image;
    bool blended;
};

// A draw as expected: its state and the runs whose triangles it draws, in order.
struct CDrawSpec {
    bool startsLayer;
    bool layer3D;
    const CBitmap* image;
    bool blended;
    std::vector<uint32_t> runs;
};

struct CPlanCase {
    const char* name;
    std::vector<CRunSpec> runs;
    std::vector<CDrawSpec> draws;
};

void ExpectPlan(const CPlanCase& test)
{
    SCOPED_TRACE(test.name);
    std::vector<CTriangleRun> runs;
    std::vector<uint32_t> runIndices;
    for (const CRunSpec& spec : test.runs) {
        // The first index is the size before the insertion, and the number inserted is the run's
        // position: run 2 starts at 6 and holds 2, 2, 2.
        runs.push_back({ spec.layer, spec.layer3D, spec.image, spec.blended, runIndices.size(), 3 });
        runIndices.insert(runIndices.end(), 3, static_cast<uint32_t>(runs.size() - 1));
    }
    std::vector<uint32_t> indices;
    const std::vector<CFloorDraw> draws = PlanFloorDraws(runs, runIndices, indices);

    // Fatal, because the loop below indexes the expected draws by the same i.
    ASSERT_EQ(draws.size(), test.draws.size());
    EXPECT_EQ(indices.size(), runIndices.size());
    for (size_t i = 0; i < draws.size(); ++i) {
        SCOPED_TRACE(i);
        const CDrawSpec& expected = test.draws[i];
        EXPECT_EQ(draws[i].m_startsLayer, expected.startsLayer);
        EXPECT_EQ(draws[i].m_layer3D, expected.layer3D);
        EXPECT_EQ(draws[i].m_image, expected.image);
        EXPECT_EQ(draws[i].m_blended, expected.blended);
        std::vector<uint32_t> drawn;
        // Expected runs { 0, 3 } become the indices 0 0 0 3 3 3.
        for (uint32_t run : expected.runs)
            drawn.insert(drawn.end(), 3, run);
        ASSERT_LE(draws[i].m_firstIndex + draws[i].m_indexCount, indices.size());
        const auto first = indices.begin() + static_cast<std::ptrdiff_t>(draws[i].m_firstIndex);
        EXPECT_EQ(std::vector<uint32_t>(first, first + static_cast<std::ptrdiff_t>(draws[i].m_indexCount)), drawn);
    }
}

TEST(FloorDrawsTest, DrawsAreTheFewestThatKeepThePicture)
{
    // In the first case the opaque runs 0 and 3 merge across the runs between them, while the
    // blended runs 1 and 5 share an image but stay apart, because run 4 is blended between them.
    // Six runs become five draws.
    const std::vector<CPlanCase> cases {
        { "a 3D layer: opaque per image first, then the blended in their order",
          { { 0, true, grass, false }, { 0, true, glyphs, true }, { 0, true, nullptr, false }, { 0, true, grass, false },
            { 0, true, nullptr, true }, { 0, true, glyphs, true } },
          { { true, true, grass, false, { 0, 3 } },
            { false, true, nullptr, false, { 2 } },
            { false, true, glyphs, true, { 1 } },
            { false, true, nullptr, true, { 4 } },
            { false, true, glyphs, true, { 5 } } } },
        { "a 2D layer keeps every run in its order",
          { { 0, false, nullptr, false }, { 0, false, glyphs, true }, { 0, false, nullptr, false } },
          { { true, false, nullptr, false, { 0 } },
            { false, false, glyphs, true, { 1 } },
            { false, false, nullptr, false, { 2 } } } },
        { "blended runs of one image in a row are one draw",
          { { 0, true, glyphs, true }, { 0, true, glyphs, true }, { 0, true, nullptr, true } },
          { { true, true, glyphs, true, { 0, 1 } }, { false, true, nullptr, true, { 2 } } } },
        { "each layer starts afresh, even drawn alike",
          { { 0, false, grass, false }, { 1, true, grass, false }, { 2, true, grass, false },
            { 3, false, grass, false } },
          { { true, false, grass, false, { 0 } },
            { true, true, grass, false, { 1 } },
            { true, true, grass, false, { 2 } },
            { true, false, grass, false, { 3 } } } },
    };
    // A fatal failure leaves ExpectPlan only, so the later cases still run.
    for (const CPlanCase& test : cases)
        ExpectPlan(test);
}

}
