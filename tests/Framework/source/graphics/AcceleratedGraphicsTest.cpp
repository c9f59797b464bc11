/*
 * Whole frames are rendered into a fake device, and what it recorded is compared with what
 * recording, caching, replay and batching should produce. A CDrawnShape runs a lambda as its
 * drawing and counts the runs, so a count that stays put across frames shows that a cached
 * recording was replayed. The device appends each mesh it makes to m_meshes and keeps the record
 * after deletion, so the numbers in a CDraws list are creation indices that stay valid. After a
 * Render the draw list holds that frame alone, while m_meshes, m_calls and m_textureImages go on
 * growing. The usual order is therefore to set the layers, render once to record, copy anything
 * needed from that frame, and render again to see the replay.
 */
#include "AcceleratedGraphics.h"

#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "FakeAcceleratedGraphics.h"
#include "TriangleRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using CDraws = std::vector<size_t>;

// The tests below use two flags: with 0 the recording is independent of the view, with 1 the path
// snaps to pixels and its recording holds only for the view it was made in.
void FillRect(CGraphics& g, const CRect& rect, uint32_t flag = 0)
{
    g.BeginPath(false, true, flag);
    g.AddRect(rect);
    g.EndPath();
}

// The bytes come as a std::string so that they can hold zeros and values past 0x7F. One matrix
// entry is enough to tell matrices apart; the default of 0 leaves the matrix all zero.
CCacheKey MakeKey(int32_t light, std::string bytes, float matrixEntry = 0)
{
    CCacheKey key { light, std::move(bytes), {} };
    key.m_matrix[12] = matrixEntry;
    return key;
}

// Compares as floats, so an entry of -0 counts as zero here, although CCacheKeyEqual tells -0 from
// +0.
bool IsZeroMatrix(const CCacheKey& key)
{
    return key.m_matrix == std::array<float, 16> {};
}

// Gives one light key per cache entry, repeats included, in the cache's own iteration order.
// Callers should count the values or put them in a set instead of relying on positions.
std::vector<int32_t> LightKeys(const CAcceleratedGraphics::CCache& cache)
{
    std::vector<int32_t> keys;
    for (const auto& entry : cache)
        keys.push_back(entry.first.m_lightKey);
    return keys;
}

}

// The rows fit x * 10000 + y * 100 + z, with each component multiplied by 99, raised by a half and
// cut towards zero. So 0.5 gives 49.5 + 0.5 = 50, and -1 gives -99 + 0.5 = -98.5, cut to -98,
// which makes -9800 in the y place and not -9900.
TEST(AcceleratedGraphicsTest, LightKeysQuantiseEachComponent)
{
    struct {
        CVector3 light;
        int32_t key;
    } const rows[] = {
        { { 0, 0, 0 }, 0 },
        { { 0, 0, 1 }, 99 },
        { { 1, 0, 0 }, 990000 },
        { { 0, -1, 0 }, -9800 },
        { { 0.5f, 0.5f, 0.5f }, 505050 },
        // Steps of 1/99: lights closer than that share meshes.
        { { 0, 0, 0.999f }, 99 },
    };
    for (const auto& row : rows)
        EXPECT_EQ(CCacheKey::GetLightKey(row.light), row.key)
            << row.light.x << " " << row.light.y << " " << row.light.z;
}

TEST(AcceleratedGraphicsTest, CacheKeysAreEqualOnlyInLightBytesAndMatrixBytes)
{
    // Each unequal row differs in one respect. The strings with an embedded zero are given their
    // length of 3, since without it both would end at the zero and become the same "a". The last
    // row holds values that are equal as floats but differ in their sign bit.
    struct {
        const char* name;
        CCacheKey a;
        CCacheKey b;
        bool equal;
    } const rows[] = {
        { "the same", MakeKey(0, "ab", 1), MakeKey(0, "ab", 1), true },
        { "light", MakeKey(-1, "a"), MakeKey(0, "a"), false },
        { "a proper prefix", MakeKey(0, "ab"), MakeKey(0, "abc"), false },
        { "a byte past 0x7F", MakeKey(0, "\x7F"), MakeKey(0, "\x80"), false },
        { "an embedded zero", MakeKey(0, std::string("a\0b", 3)), MakeKey(0, std::string("a\0c", 3)), false },
        { "matrix", MakeKey(0, "a", 0), MakeKey(0, "a", 1), false },
        { "-0 and +0 in the matrix", MakeKey(0, "a", 0), MakeKey(0, "a", -0.0f), false },
    };
    const CCacheKeyHash hash;
    const CCacheKeyEqual equal;
    for (const auto& row : rows) {
        // The look-up form of b, as a frame makes it from a drawable's key.
        CCacheKeyRef b(row.b.m_lightKey, row.b.m_key);
        b.m_matrix = row.b.m_matrix;
        EXPECT_EQ(equal(row.a, row.b), row.equal) << row.name;
        // The look-up form is tried on either side, because equality must not depend on which
        // argument is the stored key.
        EXPECT_EQ(equal(row.a, b), row.equal) << row.name;
        EXPECT_EQ(equal(b, row.a), row.equal) << row.name;
        // A look-up by reference can find a stored key only if both forms of the same contents
        // hash alike, whether or not the row's two keys are equal.
        EXPECT_EQ(hash(b), hash(row.b)) << row.name;
        // Unequal keys may share a hash, so nothing is asked of their hashes.
        if (row.equal) {
            EXPECT_EQ(hash(row.a), hash(b)) << row.name;
        }
    }
}

TEST(AcceleratedGraphicsTest, SecondFrameOfA2DLayerHitsTheCache)
{
    CFakeView view;
    CDrawnShape shape([](CGraphics& g) {
        g.SetFillColor(0xFF2040A0);
        FillRect(g, { 10, 10, 50, 50 });
    });
    view.m_scene.m_layers[0] = &shape;

    view.Render();
    view.Render();

    // Recorded once, unlit, and replayed.
    EXPECT_EQ(shape.m_drawCount, 1);
    // Stops the test if the count is wrong, since the next line dereferences the first entry.
    ASSERT_EQ(view.m_device.GetCache().size(), 1u);
    const CCacheKey& key = view.m_device.GetCache().begin()->first;
    EXPECT_EQ(key.m_lightKey, 0);
    EXPECT_TRUE(IsZeroMatrix(key));
    ASSERT_EQ(view.m_device.m_meshes.size(), 1u);
    const CFakeMeshRecord& mesh = view.m_device.m_meshes[0];
    EXPECT_EQ(mesh.m_triangles.m_vertices.front().color, 0xFF2040A0u);
    EXPECT_FALSE(mesh.m_perVertexColor);
    EXPECT_TRUE(mesh.m_opaque);
    // The list holds the second frame's draws, so mesh 0 was drawn again without another one being
    // made.
    EXPECT_EQ(view.m_device.DrawnMeshes(), CDraws { 0 });
    // The calls pile up over both frames. A 2D layer adds no depth calls between the beginning and
    // the end of a frame.
    const std::vector<std::string> frames { "BeginFrame", "EndFrame", "BeginFrame", "EndFrame" };
    EXPECT_EQ(view.m_device.m_calls, frames);
}

// The box is placed three times but needs two recordings, one for each direction the light has in
// its own coordinates. With the layer's own node that makes three cache entries.
TEST(AcceleratedGraphicsTest, ATurnIn3DIsLitDifferentlyAndCachedApart)
{
    CFakeView view;
    CDrawnShape box([](CGraphics& g) { g.DrawBox({ 0, 10, 0, 10, 0, 10 }, 0); });
    CDrawnShape layer([&](CGraphics& g) {
        g.Subshape(&box, kAsDrawn, 0);
        g.GetTransform().SetTranslation(40, 0, 0);
        g.Subshape(&box, kAsDrawn, 0);
        // The turn is applied on top of the translation already set. It is the turn that changes
        // the light, as the step before, which only moved the box, shows.
        g.GetTransform().RotateX(90);
        g.Subshape(&box, kAsDrawn, 0);
    });
    view.m_scene.m_layers[0] = &layer;
    view.m_scene.m_layer3D[0] = true;

    view.Render();
    view.Render();

    // Moved: the same drawing; turned about x: the light comes from another side.
    EXPECT_EQ(box.m_drawCount, 2);
    const std::vector<int32_t> keys = LightKeys(view.m_device.GetCache());
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(std::set<int32_t>(keys.begin(), keys.end()).size(), 2u);
    // 99 is the key of the light (0, 0, 1). The layer and the unturned box have it; the third
    // entry is the turned box.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), 99), 2);
    // Only the first frame's four calls are compared: a 3D layer switches the depth test on before
    // it draws and off again after it.
    const std::vector<std::string> frame { "BeginFrame", "DepthOn", "DepthOff", "EndFrame" };
    EXPECT_EQ(std::vector<std::string>(view.m_device.m_calls.begin(), view.m_device.m_calls.begin() + 4), frame);
}

TEST(AcceleratedGraphicsTest, AlignedDrawingsFollowTheView)
{
    CFakeView view;
    // The edges lie at fractions of a unit, so snapping really moves them; the plain shape has the
    // same rectangle and differs in the flag alone.
    CDrawnShape aligned([](CGraphics& g) { FillRect(g, { 10.3f, 10.3f, 50.7f, 30.2f }, 1); });
    CDrawnShape plain([](CGraphics& g) { FillRect(g, { 10.3f, 10.3f, 50.7f, 30.2f }, 0); });
    CDrawnShape holder([&](CGraphics& g) { g.Subshape(&aligned, kAsDrawn, 0); });
    CScene& scene = view.m_scene;
    scene.m_layers = { &holder, &plain };
    scene.m_layer3D = { false, false };

    // A drawing that snapped to pixels depends on the view, and so does what holds it.
    view.Render();
    // The three entries are the aligned shape, its holder and the plain shape.
    EXPECT_EQ(view.m_device.GetCache().size(), 3u);
    // The matrix in a key is what ties a recording to one view. Recordings that fit any view keep
    // it zero, so that a pan still finds them.
    for (const auto& [key, node] : view.m_device.GetCache())
        EXPECT_EQ(node->IsViewDependent(), !IsZeroMatrix(key));
    const auto isViewDependent = [](const auto& entry) { return entry.second->IsViewDependent(); };
    EXPECT_EQ(std::ranges::count_if(view.m_device.GetCache(), isViewDependent), 2);

    // Panned: new drawings for the new place; the old ones are swept.
    scene.m_viewTransform.SetTranslation(5, 0, 0);
    view.Render();
    EXPECT_EQ(aligned.m_drawCount, 2);
    EXPECT_EQ(plain.m_drawCount, 1);
    EXPECT_EQ(view.m_device.GetCache().size(), 3u);

    // Resized: the view-dependent drawings go before the frame draws.
    view.m_device.SetCamera({ 300, 200 }, {}, {});
    view.Render();
    EXPECT_EQ(aligned.m_drawCount, 3);
    EXPECT_EQ(holder.m_drawCount, 3);
    EXPECT_EQ(plain.m_drawCount, 1);
}

// The second frame reaches only the second shape, so the first one's node leaves the cache and
// takes its mesh with it. The record at index 0 stays readable to show the deletion.
TEST(AcceleratedGraphicsTest, DrawablesAFrameDoesNotReachAreSwept)
{
    CFakeView view;
    CDrawnShape first([](CGraphics& g) { FillRect(g, { 0, 0, 10, 10 }); });
    CDrawnShape second([](CGraphics& g) { FillRect(g, { 20, 0, 30, 10 }); });
    view.m_scene.m_layers[0] = &first;
    view.Render();
    view.m_scene.m_layers[0] = &second;
    view.Render();

    EXPECT_EQ(view.m_device.GetCache().size(), 1u);
    EXPECT_TRUE(view.m_device.m_meshes[0].m_deleted);
    EXPECT_FALSE(view.m_device.m_meshes[1].m_deleted);
}

TEST(AcceleratedGraphicsTest, ReplayKeepsTheDrawingOrder)
{
    // The outer drawing paints under and over a child that another layer drew first.
    CFakeView view(2);
    CDrawnShape child([](CGraphics& g) { FillRect(g, { 20, 20, 40, 40 }); });
    CDrawnShape first([&](CGraphics& g) { g.Subshape(&child, kAsDrawn, 0); });
    CDrawnShape outer([&](CGraphics& g) {
        // What the drawing has gathered so far must become a mesh of its own before the child is
        // drawn, and what follows must start another. One mesh for both rectangles would put the
        // child wholly under or over them.
        FillRect(g, { 0, 0, 60, 60 });
        g.Subshape(&child, kAsDrawn, 0);
        FillRect(g, { 25, 25, 35, 35 });
    });
    view.m_scene.m_layers = { &first, &outer };

    view.Render();
    // Copied, because the next Render replaces the list of draws.
    const CDraws recorded = view.m_device.DrawnMeshes();
    view.Render();

    // The first layer makes the child's mesh 0. The outer drawing then makes 1 for the large
    // square, draws the cached 0, and makes 2 for the small square on top.
    const CDraws expected { 0, 1, 0, 2 };
    EXPECT_EQ(recorded, expected);
    EXPECT_EQ(view.m_device.DrawnMeshes(), expected);
}

// The parent has no geometry of its own, so the frame's single draw is the child's. A sweep that
// looked only at the layers' own nodes would drop the child after the second frame.
TEST(AcceleratedGraphicsTest, AReplayedParentDrawsAndKeepsItsChildren)
{
    CFakeView view;
    CDrawnShape child([](CGraphics& g) { FillRect(g, { 0, 0, 10, 10 }); });
    CDrawnShape parent([&](CGraphics& g) {
        g.GetTransform().SetTranslation(30, -20, 0);
        g.Subshape(&child, kAsDrawn, 0);
    });
    view.m_scene.m_layers[0] = &parent;

    view.Render();
    view.Render();

    // The child's node is reached through its parent only, and survives the sweep.
    EXPECT_EQ(child.m_drawCount, 1);
    EXPECT_EQ(view.m_device.GetCache().size(), 2u);
    ASSERT_EQ(view.m_device.m_draws.size(), 1u);
    // The view transform is left as it was, so the offset the parent recorded for its child is the
    // whole translation.
    const CVector3 placed = view.m_device.m_draws[0].m_localToView.GetTranslation();
    EXPECT_FLOAT_EQ(placed.x, 30);
    EXPECT_FLOAT_EQ(placed.y, -20);
}

TEST(AcceleratedGraphicsTest, ReplayCullsWhatLiesOutsideTheView)
{
    // The view's right edge falls within the second rectangle, from x = 190 to 250, while the
    // first one starts at 500, beyond the view.
    CFakeView view;
    CDrawnShape outside([](CGraphics& g) { FillRect(g, { 500, 500, 510, 510 }); });
    CDrawnShape straddling([](CGraphics& g) { FillRect(g, { 190, 10, 250, 20 }); });
    CDrawnShape layer([&](CGraphics& g) {
        g.Subshape(&outside, kAsDrawn, 0);
        g.Subshape(&straddling, kAsDrawn, 0);
    });
    view.m_scene.m_layers[0] = &layer;

    // Recording keeps both but draws only what reaches the view, and so does replay.
    view.Render();
    // Mesh 0 was made for the shape outside and is kept for later frames, but only mesh 1 is
    // drawn.
    EXPECT_EQ(view.m_device.DrawnMeshes(), CDraws { 1 });
    EXPECT_EQ(view.m_device.GetCache().size(), 3u);
    view.Render();
    EXPECT_EQ(view.m_device.DrawnMeshes(), CDraws { 1 });
}

// A frame of a part of the view replays only the drawings that reach it or come within a
// pixel of it, even inside a parent that lies wholly in the view; the rest stay cached for
// the next whole frame. So does a 3D layer recorded anew for the part (a drag step), whose
// replayed drawings come one after another.
TEST(AcceleratedGraphicsTest, AFrameOfAPartReplaysOnlyWhatReachesIt)
{
    const struct {
        const char* name;
        bool layer3D;
        bool recordedAnew;
    } layers[] = {
        { "a 2D layer", false, false },
        { "a 3D layer recorded anew", true, true },
    };
    for (const auto& kind : layers) {
        SCOPED_TRACE(kind.name);
        CFakeView view;
        // The near square covers x from 20 to 40 and the far one from 120 to 140, which leaves a
        // gap wide enough for a part that reaches neither.
        CDrawnShape near([](CGraphics& g) { FillRect(g, { 20, 20, 40, 40 }); });
        CDrawnShape far([](CGraphics& g) { FillRect(g, { 120, 20, 140, 40 }); });
        CDrawnShape layer([&](CGraphics& g) {
            g.Subshape(&near, kAsDrawn, 0);
            g.Subshape(&far, kAsDrawn, 0);
        });
        view.m_scene.m_layers[0] = &layer;
        view.m_scene.m_layer3D[0] = kind.layer3D;
        view.Render();
        // A part that starts at x = 40.5 misses the near square by half a pixel and still draws
        // it. The part from 50 to 110 keeps ten units from both squares and draws nothing.
        const struct {
            const char* name;
            CRect part;
            CDraws drawn;
        } cases[] = {
            { "over the near one", { 30, 30, 50, 50 }, { 0 } },
            { "over the far one", { 130, 10, 135, 25 }, { 1 } },
            { "over both", { 30, 30, 130, 35 }, { 0, 1 } },
            { "half a pixel beside the near one", { 40.5f, 20, 60, 40 }, { 0 } },
            { "between them", { 50, 10, 110, 50 }, {} },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // A new key makes the layer's cached recording unfindable, so its lambda runs again,
            // while the two squares keep their keys and are replayed from the cache.
            if (kind.recordedAnew)
                NewUniqueKey(&layer);
            // Emptied by hand before the part is rendered, so that only this part's draws are
            // compared.
            view.m_device.m_draws.clear();
            view.m_device.RenderPart(c.part);
            EXPECT_EQ(view.m_device.DrawnMeshes(), c.drawn);
            // The sweep must spare what the part did not reach. Where the layer was recorded anew,
            // the new recording has taken the old one's place, so the count is still three.
            EXPECT_EQ(view.m_device.GetCache().size(), 3u);
        }
        // Without a new key the 3D layer would be replayed whole and its two squares drawn as one
        // batch with a mesh number of its own, not as meshes 0 and 1.
        if (kind.recordedAnew)
            NewUniqueKey(&layer);
        view.Render();
        EXPECT_EQ(view.m_device.DrawnMeshes(), (CDraws { 0, 1 }));
        // The near square's first recording served all the frames, including those that did not
        // draw it.
        EXPECT_EQ(near.m_drawCount, 1);
    }
}

TEST(AcceleratedGraphicsTest, ALargeFlushSplitsIntoMeshesThatSixteenBitIndicesReach)
{
    // A strip of 70,000 distinct vertices, inside the view.
    auto drawStrip = [](CGraphics& g) {
        g.BeginPrimitive(CGraphics::kStrip, false, 2);
        // The points form 350 rows of 100 columns, and y goes down to -0.5 * 349 = -174.5. The
        // integer division has to come before the cast, or each point would get a height of its
        // own. The z of 0 or 1 makes the two vertices of a pair distinct, so merging equal
        // vertices cannot bring the count down.
        for (int i = 0; i < 35000; ++i) {
            const float y = -0.5f * static_cast<float>(i / 100);
            g.AddVertex(static_cast<float>(i % 100), y, 0);
            g.AddVertex(static_cast<float>(i % 100), y, 1);
        }
        g.EndPrimitive();
    };
    // The recorder runs the same drawing without a device or any splitting, which gives the
    // reference list of triangles.
    CTriangleRecorder recorder;
    drawStrip(recorder);
    const std::vector<CTriangle> expected = recorder.AllTriangles();

    CFakeView view;
    CDrawnShape strip(drawStrip);
    view.m_scene.m_layers[0] = &strip;
    view.Render();

    // Every mesh within the limit and every index inside it; the triangles all there, in order.
    const std::vector<CFakeMeshRecord>& meshes = view.m_device.m_meshes;
    // Sixteen bits tell at most 65,536 vertices apart, so 70,000 need two meshes or more.
    EXPECT_GE(meshes.size(), 2u);
    std::vector<CTriangle> drawn;
    for (const CFakeMeshRecord& mesh : meshes) {
        const CMeshData& data = mesh.m_triangles;
        EXPECT_LE(data.m_vertices.size(), CMeshData::kMaxVertices);
        // Whole triangles only: this must hold before the loop below reads three indices at a
        // time.
        ASSERT_EQ(data.m_indices.size() % 3, 0u);
        for (size_t i = 0; i < data.m_indices.size(); i += 3) {
            // An assertion that ends the test, because the next statement uses the three indices
            // to read the vertices.
            ASSERT_LT(*std::max_element(data.m_indices.begin() + i, data.m_indices.begin() + i + 3),
                      data.m_vertices.size());
            drawn.push_back({ data.m_vertices[data.m_indices[i]], data.m_vertices[data.m_indices[i + 1]],
                              data.m_vertices[data.m_indices[i + 2]] });
        }
    }
    EXPECT_EQ(drawn.size(), expected.size());
    // The comparison takes the meshes in creation order, so a triangle lost, doubled or moved at a
    // split makes it fail.
    EXPECT_TRUE(drawn == expected);
    EXPECT_EQ(view.m_device.DrawnMeshes().size(), meshes.size());
}

// A mesh needs colours per vertex only when its corners differ, and it is opaque only when each
// corner has an alpha of 0xFF. In the last row one corner of alpha 0x80 changes both answers.
TEST(AcceleratedGraphicsTest, MeshesTellTheirColoursAndOpacity)
{
    struct {
        const char* name;
        CColor colours[3];
        bool perVertexColor;
        bool opaque;
    } const rows[] = {
        { "one opaque colour", { 0xFF0000FF, 0xFF0000FF, 0xFF0000FF }, false, true },
        { "two opaque colours", { 0xFF0000FF, 0xFF00FF00, 0xFF0000FF }, true, true },
        { "one translucent colour", { 0x800000FF, 0x800000FF, 0x800000FF }, false, false },
        { "a translucent corner", { 0xFF0000FF, 0x800000FF, 0xFF0000FF }, true, false },
    };
    for (const auto& row : rows) {
        CFakeView view;
        CDrawnShape triangle([&](CGraphics& g) {
            g.BeginPrimitive(CGraphics::kTriangles, false, 3);
            for (int i = 0; i < 3; ++i) {
                // The colour has to be set before the vertex, which takes the current one. The
                // corners are (0, 0), (10, 10) and (20, 0), a triangle with an area.
                g.SetColor(row.colours[i]);
                g.AddVertex(static_cast<float>(i * 10), static_cast<float>(i % 2 * 10), 0);
            }
            g.EndPrimitive();
        });
        view.m_scene.m_layers[0] = &triangle;
        view.Render();
        ASSERT_EQ(view.m_device.m_meshes.size(), 1u) << row.name;
        EXPECT_EQ(view.m_device.m_meshes[0].m_perVertexColor, row.perVertexColor) << row.name;
        EXPECT_EQ(view.m_device.m_meshes[0].m_opaque, row.opaque) << row.name;
    }
}

// The fourth quad uses the first image again but cannot join the first mesh, because the second
// image is painted between them and the order must hold.
TEST(AcceleratedGraphicsTest, ImagesShareTexturesAndSplitMeshes)
{
    CFakeView view;
    CBitmap first(CSize { 4, 4 });
    CBitmap second(CSize { 4, 4 });
    CDrawnShape images([&](CGraphics& g) {
        g.DrawImage(&first, { 0, 0, 10, 10 });
        g.DrawImage(&first, { 20, 0, 30, 10 });
        g.DrawImage(&second, { 40, 0, 50, 10 });
        g.DrawImage(&first, { 60, 0, 70, 10 });
    });
    view.m_scene.m_layers[0] = &images;
    view.Render();

    // One texture per image; consecutive quads of one image in one mesh.
    EXPECT_EQ(view.m_device.m_textureImages, (std::vector<const CBitmap*> { &first, &second }));
    const std::vector<CFakeMeshRecord>& meshes = view.m_device.m_meshes;
    ASSERT_EQ(meshes.size(), 3u);
    EXPECT_EQ(meshes[0].m_image, &first);
    // Two quads of two triangles each: 2 * 2 * 3 = 12 indices.
    EXPECT_EQ(meshes[0].m_triangles.m_indices.size(), 12u);
    EXPECT_EQ(meshes[1].m_image, &second);
    EXPECT_EQ(meshes[2].m_image, &first);

    // Cleared caches make their textures afresh.
    view.m_device.ClearCaches();
    EXPECT_TRUE(view.m_device.GetCache().empty());
    view.Render();
    // The list still holds the first two textures, and the new recording adds two more.
    EXPECT_EQ(view.m_device.m_textureImages.size(), 4u);
}

TEST(AcceleratedGraphicsTest, AHatchRepeatSpansWholePixels)
{
    CFakeView view;
    // The rectangle is 34 - 10 = 24 units wide, which at this scale makes 24 * 1.5 = 36 pixels.
    view.SetPixelsPerUnit(1.5f);
    CDrawnShape hatched([](CGraphics& g) {
        g.SetBrushType(kHatchBrush);
        FillRect(g, { 10, 10, 34, 20 });
    });
    view.m_scene.m_layers[0] = &hatched;
    view.Render();

    // The hatch lines run at 45 degrees: along x, u and v change alike; 36 pixels hold two
    // horizontal repeats of 18.
    const auto mesh = std::ranges::find(view.m_device.m_meshes, CPolygonGraphics::GetHatchBitmap(),
                                        &CFakeMeshRecord::m_image);
    ASSERT_NE(mesh, view.m_device.m_meshes.end());
    const std::vector<CVertex>& vertices = mesh->m_triangles.m_vertices;
    // The vertices have y pointing up, so the rectangle's edge at y = 10 is found at -10.
    // Comparing exactly works because these whole numbers have exact float values.
    const auto left = std::ranges::find_if(vertices, [](const CVertex& v) { return v.x == 10 && v.y == -10; });
    const auto right = std::ranges::find_if(vertices, [](const CVertex& v) { return v.x == 34 && v.y == -10; });
    ASSERT_NE(left, vertices.end());
    ASSERT_NE(right, vertices.end());
    // Only the size of the change matters, as the texture may run either way along x.
    EXPECT_NEAR(std::fabs(right->u - left->u), 2, 1e-4);
    EXPECT_NEAR(std::fabs(right->v - left->v), 2, 1e-4);
}

namespace {

// The smallest and largest x of the mesh's vertices.
std::pair<float, float> XSpan(const CFakeMeshRecord& mesh)
{
    // The mesh must have at least one vertex, since both results are dereferenced.
    const auto [low, high] = std::ranges::minmax_element(mesh.m_triangles.m_vertices, {}, &CVertex::x);
    return { low->x, high->x };
}

}

TEST(AcceleratedGraphicsTest, AReplayed3DTreeDrawsAsOneBatchPerTextureAndOpacity)
{
    CFakeView view;
    CBitmap image(CSize { 4, 4 });
    CDrawnShape square([](CGraphics& g) { FillRect(g, { 0, 0, 10, 10 }); });
    CDrawnShape glass([](CGraphics& g) {
        // An alpha of 0x80 makes the shape translucent. The layer draws it first, so the replay
        // has to move it behind the others to blend it over them.
        g.SetFillColor(0x800000FF);
        FillRect(g, { 0, 0, 10, 10 });
    });
    CDrawnShape picture([&](CGraphics& g) { g.DrawImage(&image, { 0, 0, 10, 10 }); });
    CDrawnShape layer([&](CGraphics& g) {
        g.Subshape(&glass, kAsDrawn, 0);
        g.GetTransform().SetTranslation(20, 0, 0);
        g.Subshape(&square, kAsDrawn, 0);
        g.GetTransform().SetTranslation(40, 0, 0);
        g.Subshape(&picture, kAsDrawn, 0);
        g.GetTransform().SetTranslation(60, 0, 0);
        g.Subshape(&square, kAsDrawn, 0);
    });
    view.m_scene.m_layers[0] = &layer;
    view.m_scene.m_layer3D[0] = true;

    view.Render();
    // While recording, each shape is drawn as the layer reaches it. The second square finds the
    // first one's recording, so mesh 1 appears twice and only three meshes exist.
    EXPECT_EQ(view.m_device.DrawnMeshes(), (CDraws { 0, 1, 2, 1 }));

    // Replayed: the opaque squares in one mesh, placed in the layer's frame, then the picture's,
    // then the translucent one, blended over them.
    view.Render();
    const std::vector<CFakeMeshRecord>& meshes = view.m_device.m_meshes;
    ASSERT_EQ(meshes.size(), 6u);
    EXPECT_EQ(view.m_device.DrawnMeshes(), (CDraws { 3, 4, 5 }));
    // Each placement of the square is written into the batch: one covers x from 20 to 30, the
    // other 60 to 70, which gives the span below. Leaving the layer's order is possible because
    // the depth test settles what hides what.
    EXPECT_EQ(meshes[3].m_triangles.m_vertices.size(), 2 * meshes[1].m_triangles.m_vertices.size());
    EXPECT_EQ(XSpan(meshes[3]), (std::pair { 20.0f, 70.0f }));
    EXPECT_TRUE(meshes[3].m_opaque);
    EXPECT_EQ(meshes[4].m_image, &image);
    EXPECT_EQ(XSpan(meshes[4]), (std::pair { 40.0f, 50.0f }));
    EXPECT_FALSE(meshes[5].m_opaque);
    // The translucent shape was placed without an offset, so its vertices in the layer's frame
    // equal those of its own mesh.
    EXPECT_EQ(meshes[5].m_triangles.m_vertices, meshes[0].m_triangles.m_vertices);

    // The batch is kept.
    view.Render();
    // The reference is to the device's list itself, so it shows the count after this frame: the
    // three batch meshes were reused.
    EXPECT_EQ(meshes.size(), 6u);
    EXPECT_EQ(view.m_device.DrawnMeshes(), (CDraws { 3, 4, 5 }));
}

TEST(AcceleratedGraphicsTest, TreesThatCannotBeBatchedReplayTheirMeshes)
{
    const struct {
        const char* name;
        bool layer3D;
        SubshapeTransform mode;
    } rows[] = {
        // Painted in order, without a depth test.
        { "a 2D layer", false, kAsDrawn },
        // Placed anew wherever the view goes.
        { "a drawing facing the view", true, kFacingViewPerPixel },
    };
    for (const auto& row : rows) {
        CFakeView view;
        CDrawnShape square([](CGraphics& g) { FillRect(g, { 0, 0, 10, 10 }); });
        CDrawnShape turned([](CGraphics& g) { FillRect(g, { 0, 0, 5, 5 }); });
        CDrawnShape layer([&](CGraphics& g) {
            g.Subshape(&square, kAsDrawn, 0);
            g.GetTransform().SetTranslation(40, 0, 0);
            g.Subshape(&turned, row.mode, 0);
        });
        view.m_scene.m_layers[0] = &layer;
        view.m_scene.m_layer3D[0] = row.layer3D;

        view.Render();
        const CDraws recorded = view.m_device.DrawnMeshes();
        view.Render();
        EXPECT_EQ(view.m_device.DrawnMeshes(), recorded) << row.name;
        // Mesh 0 is the square's and mesh 1 the other shape's. A batch would have added a third.
        EXPECT_EQ(view.m_device.m_meshes.size(), 2u) << row.name;
    }
}

// A layer holding a drawing that faces the view is recorded anew as the view turns; the shapes
// it replays one after another draw as one batch once the run came unchanged in enough frames,
// in their place between what the layer draws before and after them.
TEST(AcceleratedGraphicsTest, ShapesARecordingReplaysInARowDrawAsOneBatchOnceTheRunStays)
{
    const struct {
        const char* name;
        bool moveAShapeEachFrame;
    } rows[] = {
        { "an orbit", false },
        // A drag step changes the run: nothing is made for it.
        { "a drag while orbiting", true },
    };
    for (const auto& row : rows) {
        CFakeView view;
        CDrawnShape label([](CGraphics& g) { FillRect(g, { 0.3f, 0.3f, 20.7f, 10.2f }, 1); });
        CDrawnShape first([](CGraphics& g) { FillRect(g, { 0, 0, 10, 10 }); });
        CDrawnShape second([](CGraphics& g) { FillRect(g, { 0, 0, 5, 5 }); });
        CDrawnShape glass([](CGraphics& g) {
            g.SetFillColor(0x800000FF);
            FillRect(g, { 0, 0, 10, 10 });
        });
        // The layer's lambda reads this by reference, so a change made between frames shows up at
        // its next recording.
        float moved = 0;
        CDrawnShape layer([&](CGraphics& g) {
            g.GetTransform().SetTranslation(60, -70, 0);
            g.Subshape(&label, kFacingViewPerPixel, 0);
            g.GetTransform().SetTranslation(20 + moved, -100, 0);
            g.Subshape(&first, kAsDrawn, 0);
            g.GetTransform().SetTranslation(40, -100, 0);
            g.Subshape(&glass, kAsDrawn, 0);
            g.GetTransform().SetTranslation(60, -100, 0);
            g.Subshape(&second, kAsDrawn, 0);
            g.GetTransform().SetTranslation(100, -100, 0);
            // The layer's own square ends the run of replayed shapes, which lets the test see
            // whether the batch is drawn before it.
            FillRect(g, { 0, 0, 1, 1 });
        });
        view.m_scene.m_layers[0] = &layer;
        view.m_scene.m_layer3D[0] = true;

        // A first frame to record the shapes, then the frames that see their run.
        for (int frame = 0; frame <= CAcceleratedGraphics::kRunFramesBeforeBatch; ++frame) {
            CTransform orbit;
            // Goes to the point (100, -100), turns there and goes back, so the view turns about
            // that point. Three degrees more each frame give a new view each time, and the layer,
            // which depends on it through the label, is recorded again.
            orbit.SetTranslation(100, -100, 0);
            orbit.RotateZ(static_cast<float>(3 * frame));
            orbit.TranslateLocal({ -100, 100, 0 });
            view.m_scene.m_viewTransform = orbit;
            // Moved before the frame is rendered, so no two frames see the same run.
            if (row.moveAShapeEachFrame)
                moved += 1;
            // Taken before the frame, to count the meshes that this frame alone makes.
            const size_t meshesBefore = view.m_device.m_meshes.size();
            view.Render();
            const std::vector<CFakeMeshRecord>& meshes = view.m_device.m_meshes;
            const CDraws drawn = view.m_device.DrawnMeshes();
            // Guards the reads of the last, second and third draws below.
            ASSERT_GE(drawn.size(), 3u) << row.name;
            // The layer's own square comes last.
            EXPECT_EQ(XSpan(meshes[drawn.back()]), (std::pair { 100.0f, 101.0f })) << row.name;
            if (frame == 0)
                continue;
            // Frame 0 makes the shapes' own meshes, so the frames that can find the run start at
            // 1, and the batch is due in the last frame of the loop.
            const bool batched = !row.moveAShapeEachFrame && frame == CAcceleratedGraphics::kRunFramesBeforeBatch;
            const size_t made = meshes.size() - meshesBefore;
            // The label, then the shapes: shape by shape, or the opaque two in one mesh and
            // the translucent one blended over them.
            EXPECT_EQ(drawn.size(), batched ? 4u : 5u) << row.name << ", frame " << frame;
            // Recording the layer anew makes one mesh for its own square. The batching frame makes
            // two more, one opaque and one translucent, and draws them in place of three shapes: 4
            // draws instead of 5.
            EXPECT_EQ(made, batched ? 3u : 1u) << row.name << ", frame " << frame;
            if (batched) {
                const CFakeMeshRecord& opaque = meshes[drawn[1]];
                EXPECT_TRUE(opaque.m_opaque);
                // The first shape covers 20 to 30 and the second 60 to 65. The orbit does not show
                // in these numbers, since a batch is built in the layer's frame and the view's
                // turn is applied when it is drawn.
                EXPECT_EQ(XSpan(opaque), (std::pair { 20.0f, 65.0f }));
                EXPECT_FALSE(meshes[drawn[2]].m_opaque);
                EXPECT_EQ(XSpan(meshes[drawn[2]]), (std::pair { 40.0f, 50.0f }));
            }
        }
    }
}

TEST(AcceleratedGraphicsTest, ADrawingFacingTheViewIn3DIsKeptAsTheViewTurnsAndStillFacesIt)
{
    enum class Step { Orbit, ZoomIn };
    // The number is a total over both frames: 1 means that the recorded mesh was used again, 2
    // that the second frame made another.
    const struct {
        const char* name;
        SubshapeTransform mode;
        Step step;
        size_t meshesMade;
    } rows[] = {
        { "an orbit step, at a size per pixel", kFacingViewPerPixel, Step::Orbit, 1 },
        { "an orbit step, at its surroundings' scale", kFacingViewLifted, Step::Orbit, 1 },
        { "zoomed in, at a size per pixel", kFacingViewPerPixel, Step::ZoomIn, 1 },
        // Twice the pixels: made again at its new size.
        { "zoomed in, at its surroundings' scale", kFacingViewLifted, Step::ZoomIn, 2 },
    };
    for (const auto& row : rows) {
        CFakeView view;
        // Snapped to whole pixels, so made for the view.
        CDrawnShape label([](CGraphics& g) { FillRect(g, { 0.3f, 0.3f, 20.7f, 10.2f }, 1); });
        CDrawnShape layer([&](CGraphics& g) {
            // The offset has fractions of a unit, so the label lands on whole pixels only if its
            // placement is snapped as well as its outline.
            g.GetTransform().SetTranslation(60.4f, -70.2f, 0);
            g.Subshape(&label, row.mode, 0);
        });
        view.m_scene.m_layers[0] = &layer;
        view.m_scene.m_layer3D[0] = true;
        view.Render();

        if (row.step == Step::Orbit) {
            // The same turn about (100, -100) as an orbit makes, by 3 degrees. Unless it is undone
            // for the label, it appears in the matrix entries checked below.
            view.m_scene.m_viewTransform.SetTranslation(100, -100, 0);
            view.m_scene.m_viewTransform.RotateZ(3);
            view.m_scene.m_viewTransform.TranslateLocal({ -100, 100, 0 });
        } else {
            view.SetPixelsPerUnit(2);
        }
        view.Render();

        EXPECT_EQ(view.m_device.m_meshes.size(), row.meshesMade) << row.name;
        ASSERT_EQ(view.m_device.m_draws.size(), 1u) << row.name;
        const CFakeMeshDraw& draw = view.m_device.m_draws.front();
        // Upright on the screen, every corner on a pixel corner.
        const float* matrix = draw.m_localToView.GetMatrix();
        // Entries 1 and 4 mix x and y, so they are zero when nothing is turned. Entries 0 and 5
        // are the scales along x and y: equal and positive, they rule out stretching and
        // mirroring.
        EXPECT_NEAR(matrix[1], 0, 1e-6f) << row.name;
        EXPECT_NEAR(matrix[4], 0, 1e-6f) << row.name;
        EXPECT_GT(matrix[0], 0) << row.name;
        EXPECT_NEAR(matrix[5], matrix[0], 1e-6f) << row.name;
        for (const CVertex& v : view.m_device.m_meshes[draw.m_mesh].m_triangles.m_vertices) {
            CPoint screen;
            // Follows each corner through its placement and the camera to the screen, because
            // neither the mesh nor the matrix shows alone where it lands.
            view.m_device.GetCamera().ProjectPoint(draw.m_localToView.Apply({ v.x, v.y, v.z }), &screen);
            EXPECT_NEAR(screen.x, std::round(screen.x), 1e-3f) << row.name;
            EXPECT_NEAR(screen.y, std::round(screen.y), 1e-3f) << row.name;
        }
    }
}

// The strips together have 80,000 vertices, more than the 65,536 that sixteen bits can tell apart,
// so the batch needs a mesh for each. The first frame makes mesh 0 and draws it twice; the replay
// makes meshes 1 and 2.
TEST(AcceleratedGraphicsTest, ABatchSplitsIntoMeshesThatSixteenBitIndicesReach)
{
    // Two strips of 40,000 distinct vertices each.
    CDrawnShape strip([](CGraphics& g) {
        g.BeginPrimitive(CGraphics::kStrip, false, 2);
        for (int i = 0; i < 20000; ++i) {
            g.AddVertex(static_cast<float>(i % 100), -static_cast<float>(i / 100), 0);
            g.AddVertex(static_cast<float>(i % 100), -static_cast<float>(i / 100), 1);
        }
        g.EndPrimitive();
    });
    CDrawnShape layer([&](CGraphics& g) {
        g.Subshape(&strip, kAsDrawn, 0);
        g.GetTransform().SetTranslation(0, 0, 10);
        g.Subshape(&strip, kAsDrawn, 0);
    });
    CFakeView view;
    view.m_scene.m_layers[0] = &layer;
    view.m_scene.m_layer3D[0] = true;
    view.Render();
    view.Render();

    const std::vector<CFakeMeshRecord>& meshes = view.m_device.m_meshes;
    ASSERT_EQ(meshes.size(), 3u);
    EXPECT_EQ(view.m_device.DrawnMeshes(), (CDraws { 1, 2 }));
    for (const CFakeMeshRecord& mesh : { meshes[1], meshes[2] }) {
        const CMeshData& data = mesh.m_triangles;
        EXPECT_EQ(data.m_vertices.size(), 40000u);
        // Each strip went whole into a mesh of its own, so its indices start at zero again and
        // equal those of the recorded strip.
        EXPECT_EQ(data.m_indices, meshes[0].m_triangles.m_indices);
    }
    // The second strip where the layer placed it.
    EXPECT_EQ(std::ranges::min_element(meshes[2].m_triangles.m_vertices, {}, &CVertex::z)->z, 10);
}

TEST(AcceleratedGraphicsTest, AMeshWithoutARecordingTargetFailsACheck)
{
    // Stands before the device is used, as the check that fails below is the outcome this test
    // wants.
    CExpectedCheck expected("AcceleratedGraphics");
    CFakeAcceleratedGraphics device;
    device.BeginPrimitive(CGraphics::kTriangles, false, 3);
    device.AddVertex(0, 0, 0);
    device.AddVertex(10, 0, 0);
    device.AddVertex(0, 10, 0);
    device.EndPrimitive();
    // Drawing straight on the device, outside a frame, leaves no recording to take the mesh. It is
    // still drawn once, then deleted at once, and the gathered indices are emptied.
    device.FlushTriangles();

    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_EQ(device.DrawnMeshes(), CDraws { 0 });
    EXPECT_TRUE(device.m_meshes[0].m_deleted);
    EXPECT_TRUE(device.GetIndices().empty());
}

namespace {

// Leaves without running exit handlers: the nodes left behind are let go, not freed.
[[noreturn]] void DestroyWithCachesLeft()
{
    // On the heap, so that the destructor runs at the delete below and its report can be read
    // before the process ends.
    auto* view = new CFakeView;
    CDrawnShape shape([](CGraphics& g) { FillRect(g, { 0, 0, 10, 10 }); });
    view->m_scene.m_layers[0] = &shape;
    view->Render();
    view->m_device.m_clearOnDestruction = false;
    delete view;
    // The exit code carries the answer out of the child process: 0 if the check reported, 1 if it
    // stayed silent.
    _exit(CErrorLog::HasReported() ? 0 : 1);
}

}

TEST(AcceleratedGraphicsDeathTest, CachesLeftAtDestructionFailACheck)
{
    // The function ends its process, so it has to run in the child that a death test starts, and
    // the exit code is all that this side looks at.
    EXPECT_EXIT(DestroyWithCachesLeft(), testing::ExitedWithCode(0), "");
}
