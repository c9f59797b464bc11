/*
 * Checks the mode in which the points of a dog path hold no portal: its fixed answers, and what it
 * does to points that arrive linked. SetMode hands the path to the new mode's OnPathChanged, which
 * rewrites the points in place, so CLinkingMode is set first to give the free mode something to
 * undo.
 */
#include "ExpectedCheck.h"
#include "TestShape.h"
#include "course/Course.h"
#include "paths/NumberStyle.h"
#include "paths/DogPath.h"
#include "paths/FreePathMode.h"

#include <gtest/gtest.h>

namespace {

// A stand-in for the fitted mode: it links every point to the portal it is given.
class CLinkingMode final : public CDogPathMode {
public:
    explicit CLinkingMode(const CPortal* portal) : m_portal(portal) {}
    int GetIndex() const override { return 1; }
    float GetFitTolerance() const override { return 40; }
    bool ClampPoint(CDogPathPoint&, const CPortal*) const override { return true; }
    void OnPathChanged(CDogPath& path, int, bool) const override
    {
        for (CDogPathPoint& point : path.GetPoints())
            point = { point.position, m_portal, true };
    }

private:
    // Not owned: the portal must outlive the mode and each path the mode has linked.
    const CPortal* m_portal;
};

TEST(FreePathModeTest, AnswersAsTheFreeMode)
{
    const CFreePathMode& mode = GetFreePathMode();
    EXPECT_EQ(mode.GetIndex(), 0);
    EXPECT_EQ(mode.GetFitTolerance(), 90);
    CDogPathPoint point { { 5, 6 }, nullptr, false };
    CTestShape owner;
    CTestPortal portal(&owner, CPortal::kReverse, {}, { 0, -10000 });
    EXPECT_FALSE(mode.ClampPoint(point, &portal));
    EXPECT_EQ(point.portal, nullptr);
    EXPECT_EQ(point.position.x, 5);
    CDogPath path;
    EXPECT_FALSE(mode.RebuildFromNumbers(path));
}

// Switching to the free mode drops every link and refit mark, so no later fit is bound to
// a portal.
TEST(FreePathModeTest, SwitchingToFreeUnlinksEveryPoint)
{
    CTestShape owner;
    CTestPortal portal(&owner, CPortal::kReverse, {}, { 0, -10000 });
    const CLinkingMode linking(&portal);
    // Declared after the portal and the mode, so it is destroyed before them, even when the ASSERT
    // below returns early with the links still set.
    CDogPath path;
    path.GetPoints() = { { { 0, 0 } }, { { 100, 0 } }, { { 200, 50 } } };
    path.SetMode(linking);
    // Without this the checks after the switch would also pass on points that were never linked.
    ASSERT_EQ(path.GetPoints()[1].portal, &portal);

    path.SetMode(GetFreePathMode());
    EXPECT_EQ(&path.GetMode(), &GetFreePathMode());
    for (const CDogPathPoint& point : path.GetPoints()) {
        EXPECT_EQ(point.portal, nullptr);
        EXPECT_FALSE(point.refit);
    }
    EXPECT_EQ(path.GetPoints()[2].position.y, 50);
}

TEST(FreePathModeTest, APathOfANumberGroupFailsAndIsFreedAllTheSame)
{
    CCourse course;
    CObsNumGroup group(&course, GetNumberStyle(0), false, NumberClass::Digits);
    CTestShape owner;
    CTestPortal portal(&owner, CPortal::kJump, {}, { 0, -10000 });
    CDogPath path;
    path.SetObsNumGroup(&group);
    path.GetPoints() = { { { 0, 0 }, &portal, true } };
    {
        // The mode is called directly, not through SetMode. It reports the number group, yet must
        // still clear the point's portal.
        CExpectedCheck expected("FreePathMode");
        GetFreePathMode().OnPathChanged(path, 2, false);
    }
    EXPECT_EQ(path.GetPoints()[0].portal, nullptr);
}

}
