/*
 * Tests the free-space search in two ways: against a brute-force search on random layouts, and
 * against worked answers on small fixed ones. In the random tests one problem feeds both searches,
 * which are then asked for the same wanted points. Their answers are compared by distance from the
 * wanted point, since two places can be equally near. Fixed seeds let a failing layout and query
 * number be met again on the next run.
 */
#include "measure/FreeSpaceFinder.h"

#include "FreeSpaceBruteForce.h"

#include "ExpectedCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

double Distance(CPoint a, CPoint b)
{
    return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
}

// Init comes first, as it sets the bounds and label size. The false marks each rectangle as
// lasting, so RemoveTemporary leaves it in place.
CFreeSpaceFinder MakeFinder(const CFreeSpaceProblem& problem)
{
    CFreeSpaceFinder finder;
    finder.Init(problem.bounds, problem.size);
    for (const CRect& r : problem.occupied)
        finder.AddOccupied(r, false);
    return finder;
}

// Coordinates on a coarse grid now and then, so that edges often coincide.
float RandomCoordinate(std::mt19937& random, float lo, float hi)
{
    std::uniform_real_distribution<float> uniform(lo, hi);
    const float v = uniform(random);
    // An odd draw snaps to a multiple of 50, which may step past the range by up to 25: with hi =
    // 1234, a v of 1230 becomes 1250.
    return random() % 2 ? std::round(v / 50) * 50 : v;
}

// Rectangles may overlap, stick out of the bounds or have no width or height, and a count of 0
// leaves the ring empty.
CFreeSpaceProblem RandomProblem(std::mt19937& random)
{
    CFreeSpaceProblem problem;
    const float width = RandomCoordinate(random, 300, 3000);
    const float height = RandomCoordinate(random, 300, 2000);
    problem.bounds = CRect(0, 0, width, height);
    std::uniform_real_distribution<float> labelWidth(10, 300);
    std::uniform_real_distribution<float> labelHeight(10, 120);
    problem.size = { labelWidth(random), labelHeight(random) };
    const int count = static_cast<int>(random() % 25);
    for (int i = 0; i < count; ++i) {
        const float x = RandomCoordinate(random, -200, width);
        const float y = RandomCoordinate(random, -200, height);
        problem.occupied.emplace_back(x, y, x + RandomCoordinate(random, 0, 600), y + RandomCoordinate(random, 0, 400));
    }
    return problem;
}

// Reaches 300 or so beyond each side, so that some queries must be brought back inside the bounds.
CPoint RandomWanted(std::mt19937& random, const CRect& bounds)
{
    return { RandomCoordinate(random, bounds.x0 - 300, bounds.x1 + 300),
             RandomCoordinate(random, bounds.y0 - 300, bounds.y1 + 300) };
}

}

TEST(FreeSpaceFinder, MatchesTheBruteForceSearchOnRandomLayouts)
{
    std::mt19937 random(7);
    for (int layout = 0; layout < 150; ++layout) {
        const CFreeSpaceProblem problem = RandomProblem(random);
        CFreeSpaceFinder finder = MakeFinder(problem);
        const CBruteForceFreeSpace bruteForce(problem);
        for (int query = 0; query < 12; ++query) {
            const CPoint wanted = RandomWanted(random, problem.bounds);
            const CPoint found = finder.FindNearest(wanted, false);
            const CPoint expected = bruteForce.FindNearest(wanted);
            ASSERT_NEAR(Distance(found, wanted), Distance(expected, wanted), 1e-3)
                << "layout " << layout << " query " << query << " wanted " << wanted.x << "," << wanted.y;
            // With no free place left, the brute-force answer is itself not free, and only the
            // distances can be compared.
            if (bruteForce.IsFree(expected)) {
                EXPECT_TRUE(bruteForce.IsFree(found)) << "layout " << layout << " query " << query;
            }
        }
    }
}

TEST(FreeSpaceFinder, MarkedPlacesMatchTheBruteForceSearch)
{
    std::mt19937 random(11);
    for (int layout = 0; layout < 60; ++layout) {
        CFreeSpaceProblem problem = RandomProblem(random);
        CFreeSpaceFinder finder = MakeFinder(problem);
        const size_t lasting = problem.occupied.size();
        // The second round shows whether RemoveTemporary really restored the lasting layout.
        for (int round = 0; round < 2; ++round) {
            for (int query = 0; query < 10; ++query) {
                const CPoint wanted = RandomWanted(random, problem.bounds);
                const CPoint found = finder.FindNearest(wanted, true);
                // Built anew for each query, because the occupied list grows with each mark.
                const CPoint expected = CBruteForceFreeSpace(problem).FindNearest(wanted);
                ASSERT_NEAR(Distance(found, wanted), Distance(expected, wanted), 1e-3)
                    << "layout " << layout << " round " << round << " query " << query;
                const float halfWidth = problem.size.width / 2;
                const float halfHeight = problem.size.height / 2;
                // Repeats the finder's own mark in the problem. It is placed at found, not
                // expected, so that a tie can't make the two layouts drift apart.
                problem.occupied.emplace_back(found.x - halfWidth, found.y - halfHeight, found.x + halfWidth,
                                              found.y + halfHeight);
            }
            // The marks go; the lasting rectangles stay.
            finder.RemoveTemporary();
            problem.occupied.resize(lasting);
        }
    }
}

TEST(FreeSpaceFinder, RectangleAtTheResultTouchesButDoesNotOverlap)
{
    // Half size (50, 25): the centres around the occupied square keep out of (350, 375) to
    // (650, 625); the left edge is nearest.
    CFreeSpaceFinder finder;
    finder.Init(CRect(0, 0, 1000, 1000), { 100, 50 });
    finder.AddOccupied(CRect(400, 400, 600, 600), false);
    // From (450, 500) the left edge is 100 away, top and bottom 125, the right edge 200.
    const CPoint found = finder.FindNearest({ 450, 500 }, false);
    EXPECT_EQ(found.x, 350);
    EXPECT_EQ(found.y, 500);
}

TEST(FreeSpaceFinder, WantedPointOutsideTheBoundsComesInside)
{
    CFreeSpaceFinder finder;
    finder.Init(CRect(0, 0, 1000, 800), { 99, 40 });
    // The half size is (50, 20), so centres run from 50 to 950 and from 20 to 780; the point goes
    // to the nearest corner of that range.
    const CPoint found = finder.FindNearest({ -300, 900 }, false);
    EXPECT_EQ(found.x, 50);
    EXPECT_EQ(found.y, 780);
}

TEST(FreeSpaceFinder, HalfSizeIsRoundedUp)
{
    CFreeSpaceFinder finder;
    finder.Init(CRect(0, 0, 1000, 800), { 99, 41 });
    EXPECT_EQ(finder.GetHalfSize().width, 50);
    EXPECT_EQ(finder.GetHalfSize().height, 21);
}

TEST(FreeSpaceFinder, BoundsSmallerThanTheSizeGiveTheWantedPoint)
{
    CFreeSpaceFinder finder;
    // A label exactly as wide as the bounds already counts as having no room: x stays 30 rather
    // than moving to 50.
    finder.Init(CRect(0, 0, 100, 100), { 100, 20 });
    const CPoint found = finder.FindNearest({ 30, 40 }, false);
    EXPECT_EQ(found.x, 30);
    EXPECT_EQ(found.y, 40);
}

TEST(FreeSpaceFinder, FullRingGivesTheWantedPoint)
{
    CFreeSpaceFinder finder;
    finder.Init(CRect(0, 0, 1000, 1000), { 10, 10 });
    finder.AddOccupied(CRect(-10, -10, 1010, 1010), false);
    const CPoint found = finder.FindNearest({ 500, 400 }, true);
    EXPECT_EQ(found.x, 500);
    EXPECT_EQ(found.y, 400);
}

TEST(FreeSpaceFinder, MarkKeepsTheNextPlaceClearOfThisOne)
{
    CFreeSpaceFinder finder;
    finder.Init(CRect(0, 0, 1000, 1000), { 100, 40 });
    const CPoint first = finder.FindNearest({ 500, 500 }, true);
    // The first label covers 450 to 550 by 480 to 520. Widened by the half size, it bars centres
    // between 400 and 600 by 460 and 540, so 40 up or down beats 100 sideways.
    const CPoint second = finder.FindNearest({ 500, 500 }, true);
    EXPECT_EQ(first.x, 500);
    EXPECT_EQ(first.y, 500);
    // Straight above or below, the height apart.
    EXPECT_EQ(second.x, 500);
    EXPECT_EQ(std::abs(second.y - 500), 40);

    finder.RemoveTemporary();
    const CPoint again = finder.FindNearest({ 500, 500 }, false);
    EXPECT_EQ(again.y, 500);
}

TEST(FreeSpaceFinder, BadBoundsOrSizeFailChecks)
{
    CFreeSpaceFinder finder;
    {
        // Each of the three calls breaks one rule: bounds without width, a size without width, a
        // negative height.
        CExpectedCheck expected("FreeSpaceFinder");
        finder.Init(CRect(0, 0, 0, 100), { 10, 10 });
        finder.Init(CRect(0, 0, 100, 100), { 0, 10 });
        finder.Init(CRect(0, 0, 100, 100), { 10, -1 });
        EXPECT_EQ(expected.GetCount(), 3);
    }
    // After nothing but refused Init calls, a search still hands back the wanted point, even when
    // asked to mark it.
    const CPoint found = finder.FindNearest({ 30, 40 }, true);
    EXPECT_EQ(found.x, 30);
    EXPECT_EQ(found.y, 40);
}
