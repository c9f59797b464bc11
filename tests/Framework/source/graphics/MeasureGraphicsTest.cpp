#include "ErrorLog.h"
#include "MeasureGraphics.h"
#include "Subshape.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

void ExpectBox(const CBox& expected, const CBox& actual)
{
    EXPECT_FLOAT_EQ(expected.xmin, actual.xmin);
    EXPECT_FLOAT_EQ(expected.xmax, actual.xmax);
    EXPECT_FLOAT_EQ(expected.ymin, actual.ymin);
    EXPECT_FLOAT_EQ(expected.ymax, actual.ymax);
    EXPECT_FLOAT_EQ(expected.zmin, actual.zmin);
    EXPECT_FLOAT_EQ(expected.zmax, actual.zmax);
}

// A drawable that keys on a number and counts how often it is drawn.
class CCounted : public CSubshape {
public:
    CCounted(int32_t id, std::function<void(CGraphics&)> drawing) : m_drawing(std::move(drawing))
    {
        SetTypeKey().SerializeInt32(id);
    }
    void Draw(CGraphics* graphics) const override
    {
        ++m_draws;
        m_drawing(*graphics);
    }
    std::function<void(CGraphics&)> m_drawing;
    mutable int m_draws { 0 };
};

std::function<void(CGraphics&)> Rectangle(CRect rect, bool stroke, bool fill)
{
    return [=](CGraphics& g) {
        g.SetLineWidth(2);
        g.SetStrokeZ(0.8f);
        g.SetFillZ(0.2f);
        g.BeginPath(stroke, fill, 1);
        g.AddRect(rect);
        g.EndPath();
    };
}

CBox Measure(const CSubshape& drawable)
{
    CMeasureGraphics::GetObject().MeasureSubshape(&drawable);
    EXPECT_FALSE(drawable.GetBounds().IsEmpty());
    return drawable.GetBounds().Evaluate(0);
}

TEST(MeasureGraphicsTest, FilledRectangleMeasuresAsItsFootprint)
{
    const CCounted filled(1, [](CGraphics& g) {
        g.BeginPath(false, true, 1);
        g.AddRect({ 0, 0, 10, 20 });
        g.EndPath();
    });
    ExpectBox({ 0, 10, -20, 0, 0, 0 }, Measure(filled));
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST(MeasureGraphicsTest, StrokedRectangleGrowsByTheLineWidth)
{
    const CCounted stroked(2, Rectangle({ 0, 0, 10, 20 }, true, false));
    ExpectBox({ -2, 12, -22, 2, 0.8f, 0.8f }, Measure(stroked));
}

TEST(MeasureGraphicsTest, FilledAndStrokedTakesBothDepths)
{
    const CCounted both(3, Rectangle({ 0, 0, 10, 20 }, true, true));
    ExpectBox({ -2, 12, -22, 2, 0.2f, 0.8f }, Measure(both));
}

TEST(MeasureGraphicsTest, SecondMeasurementDoesNotDrawAgain)
{
    const CCounted first(4, Rectangle({ 0, 0, 10, 20 }, false, true));
    Measure(first);
    Measure(first);
    EXPECT_EQ(1, first.m_draws);
    // Another drawable of the same key takes the cached bounds without drawing.
    const CCounted same(4, Rectangle({ 0, 0, 10, 20 }, false, true));
    ExpectBox({ 0, 10, -20, 0, 0.2f, 0.2f }, Measure(same));
    EXPECT_EQ(0, same.m_draws);
}

// The extent cache's set of a key.
size_t Set(const std::string& key)
{
    return std::hash<std::string> {}(key) % 4096;
}

// `count` ids from `first` on whose keys fall into one set.
std::vector<int32_t> IdsSharingASet(int32_t first, size_t count)
{
    std::map<size_t, std::vector<int32_t>> sets;
    for (int32_t id = first;; ++id) {
        std::vector<int32_t>& ids = sets[Set(CCounted(id, {}).GetKey())];
        ids.push_back(id);
        if (ids.size() == count)
            return ids;
    }
}

// A drawing of the same rectangle under each id.
std::vector<std::unique_ptr<CCounted>> SameRectangles(const std::vector<int32_t>& ids)
{
    std::vector<std::unique_ptr<CCounted>> drawables;
    for (int32_t id : ids)
        drawables.push_back(std::make_unique<CCounted>(id, Rectangle({ 0, 0, 10, 20 }, false, true)));
    return drawables;
}

TEST(MeasureGraphicsTest, DrawablesSharingASetEachGetTheirOwnBounds)
{
    // More than a set holds, each drawn a rectangle of its own width.
    const std::vector<int32_t> ids = IdsSharingASet(100, 6);
    std::vector<std::unique_ptr<CCounted>> drawables;
    for (size_t i = 0; i < ids.size(); ++i)
        drawables.push_back(std::make_unique<CCounted>(ids[i], Rectangle({ 0, 0, 10.0f + static_cast<float>(i), 20 }, false, true)));

    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < drawables.size(); ++i)
            ExpectBox({ 0, 10.0f + static_cast<float>(i), -20, 0, 0.2f, 0.2f }, Measure(*drawables[i]));
}

// Keys that would share a slot of a cache with one extent a key do not put one another out: a
// course's faces are measured again and again between others.
TEST(MeasureGraphicsTest, DrawablesSharingASetAreDrawnOnce)
{
    const std::vector<std::unique_ptr<CCounted>> drawables = SameRectangles(IdsSharingASet(5000, 4));

    for (int pass = 0; pass < 3; ++pass)
        for (const auto& drawable : drawables)
            Measure(*drawable);

    for (const auto& drawable : drawables)
        EXPECT_EQ(1, drawable->m_draws);
}

// A set puts out its least recent extent, not the one measured last before it.
TEST(MeasureGraphicsTest, AFullSetPutsOutItsLeastRecentExtent)
{
    const std::vector<std::unique_ptr<CCounted>> drawables = SameRectangles(IdsSharingASet(9000, 5));
    for (size_t i = 0; i < 4; ++i)
        Measure(*drawables[i]);
    // The first is found again, so the second is now the least recent.
    Measure(*drawables[0]);
    Measure(*drawables[4]);
    Measure(*drawables[0]);
    Measure(*drawables[2]);
    Measure(*drawables[3]);
    Measure(*drawables[1]);

    const std::vector<int> draws { drawables[0]->m_draws, drawables[1]->m_draws, drawables[2]->m_draws,
                                   drawables[3]->m_draws, drawables[4]->m_draws };
    EXPECT_EQ((std::vector<int> { 1, 2, 1, 1, 1 }), draws);
}

TEST(MeasureGraphicsTest, DrawableThatDrawsNothingKeepsEmptyBounds)
{
    const CCounted nothing(5, [](CGraphics&) {});
    CMeasureGraphics::GetObject().MeasureSubshape(&nothing);
    EXPECT_TRUE(nothing.GetBounds().IsEmpty());
    CMeasureGraphics::GetObject().MeasureSubshape(&nothing);
    EXPECT_TRUE(nothing.GetBounds().IsEmpty());
    EXPECT_EQ(1, nothing.m_draws);
}

TEST(MeasureGraphicsTest, PathsArePlacedByTheTransformAndCurvesByTheirControls)
{
    const CCounted curve(6, [](CGraphics& g) {
        g.GetTransform().SetTranslation(100, 0, 0);
        g.GetTransform().Scale(2);
        g.BeginPath(false, true, 1);
        g.MoveTo({ 0, 0 });
        g.CurveTo({ 0, 10 }, { 10, 10 }, { 10, 0 });
        g.EndPath();
    });
    ExpectBox({ 100, 120, -20, 0, 0, 0 }, Measure(curve));
}

TEST(MeasureGraphicsTest, DashedPathMeasuresLikeASolidOne)
{
    const CCounted dashed(7, [](CGraphics& g) {
        g.SetDashMode(2);
        g.BeginPolyline(1);
        g.MoveTo({ 0, 0 });
        g.LineTo({ 7, 0 });
        g.EndPath();
    });
    ExpectBox({ -1, 8, -1, 1, 0, 0 }, Measure(dashed));
}

TEST(MeasureGraphicsTest, PrimitivesAndTextBoxesGrowTheBounds)
{
    const CCounted solid(8, [](CGraphics& g) {
        g.GetTransform().SetTranslation(0, 0, 5);
        g.DrawBox({ -1, 1, -2, 2, 0, 3 }, 0);
    });
    ExpectBox({ -1, 1, -2, 2, 5, 8 }, Measure(solid));

    const CCounted text(9, [](CGraphics& g) {
        g.SetFont(CFont(false, 2048));
        g.SetTextZ(0.7f);
        g.DrawText(L"Ai", { 0, 0 });
    });
    ExpectBox({ 0, 1821, -2288, 0, 0.7f, 0.7f }, Measure(text));
}

TEST(MeasureGraphicsTest, ChildrenAreMeasuredOnceAndPlacedInTheParent)
{
    const CCounted child(10, Rectangle({ 0, 0, 10, 20 }, false, true));
    const CCounted parent(11, [&child](CGraphics& g) {
        g.GetTransform().SetTranslation(100, 0, 0);
        g.Subshape(&child, kAsDrawn, 0);
        g.GetTransform().SetTranslation(0, 100, 0);
        g.Subshape(&child, kAsDrawn, 0);
    });
    ExpectBox({ 0, 110, -20, 100, 0.2f, 0.2f }, Measure(parent));
    EXPECT_EQ(1, child.m_draws);
    ExpectBox({ 0, 10, -20, 0, 0.2f, 0.2f }, child.GetBounds().Evaluate(0));
}

TEST(MeasureGraphicsTest, ImagesMeasureAsTheirQuad)
{
    const CCounted image(12, [](CGraphics& g) {
        g.SetFillZ(0.2f);
        g.DrawImage(nullptr, { 1, 2, 11, 22 });
    });
    ExpectBox({ 1, 11, -22, -2, 0.2f, 0.2f }, Measure(image));
}

// What the checks of keys rely on: measured afresh, a drawable that now draws otherwise under
// the same key shows its new drawing, keeps its own bounds, and leaves the cache as it was.
TEST(MeasureGraphicsTest, MeasuringAfreshDrawsWhateverTheCacheHolds)
{
    CCounted drawable(7103, Rectangle({ 0, 0, 10, 10 }, false, true));
    const CBox cached = Measure(drawable);
    drawable.m_drawing = Rectangle({ 0, 0, 30, 10 }, false, true);

    const CBoundingBox fresh = CMeasureGraphics::GetObject().MeasureAfresh(&drawable);

    EXPECT_FLOAT_EQ(fresh.Evaluate(0).xmax, 30);
    ExpectBox(cached, drawable.GetBounds().Evaluate(0));
    const CCounted sameKey(7103, Rectangle({ 0, 0, 50, 50 }, false, true));
    ExpectBox(cached, Measure(sameKey));
    EXPECT_EQ(sameKey.m_draws, 0);
}

}
