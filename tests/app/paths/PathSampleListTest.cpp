/*
 * Exercises a list of sampled points, each carrying a knot kind, and the fitting that picks which
 * samples become knots. Tests append points along a line or arc, run FitKnots with a tolerance,
 * then look at the kinds and the count. The remaining tests set kinds by hand to check searching,
 * removal and the handling of bad indices.
 */
#include "ExpectedCheck.h"
#include "paths/PathSampleList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

std::vector<int32_t> Kinds(const CPathSampleList& list)
{
    std::vector<int32_t> kinds;
    for (int i = 0; i < list.GetSize(); ++i)
        kinds.push_back(list.GetKnotKind(i));
    return kinds;
}

// Samples every `spacing` along a circle of radius r about the origin, over `degrees`.
CPathSampleList Arc(float r, float degrees, int samples)
{
    CPathSampleList list;
    for (int i = 0; i < samples; ++i) {
        // Dividing by samples - 1 puts the first sample at angle 0 and the last at the full angle,
        // so at least two samples are needed. Arc(1000, 120, 25) steps by 120 / 24 = 5 degrees.
        const float a = degrees * std::numbers::pi_v<float> / 180 * static_cast<float>(i) / static_cast<float>(samples - 1);
        list.Append({ r * std::cos(a), r * std::sin(a) }, CPathSampleList::kNotAKnot);
    }
    return list;
}

TEST(PathSampleListTest, AStraightDragGivesItsTwoEnds)
{
    for (const float tolerance : { 0.0f, 120.0f }) {
        CPathSampleList list;
        for (int i = 0; i <= 50; ++i)
            list.Append({ 20.0f * static_cast<float>(i), 300 }, CPathSampleList::kNotAKnot);
        // All 51 points share y = 300, so none strays from the line between the ends and even
        // tolerance 0 adds no knot.
        list.FitKnots(false, tolerance);
        EXPECT_EQ(list.GetKnotCount(), 2) << tolerance;
        EXPECT_EQ(list.GetKnotKind(0), CPathSampleList::kEndKnot);
        EXPECT_EQ(list.GetKnotKind(50), CPathSampleList::kEndKnot);
    }
}

TEST(PathSampleListTest, WithoutToleranceEverySampleOffTheCurveIsAKnot)
{
    CPathSampleList list = Arc(1000, 120, 25);
    list.FitKnots(false, 0);
    EXPECT_EQ(list.GetKnotCount(), list.GetSize());
}

TEST(PathSampleListTest, ACurveKeepsFewKnotsWithinItsTolerance)
{
    CPathSampleList list = Arc(2000, 180, 60);
    list.FitKnots(false, 120);
    EXPECT_GT(list.GetKnotCount(), 2);
    EXPECT_LT(list.GetKnotCount(), 10);
    // Samples between the ends may become fitted knots, but the end kind is kept for the first and
    // last.
    for (int i = 1; i + 1 < list.GetSize(); ++i)
        EXPECT_NE(list.GetKnotKind(i), CPathSampleList::kEndKnot) << i;
    EXPECT_EQ(list.GetKnotKind(0), CPathSampleList::kEndKnot);
}

// Two portal knots with a straight run between them: the first round gives the run a knot
// of its own at its middle, and only with the gaps kept.
TEST(PathSampleListTest, KeptPortalGapsGetAKnotBetweenThem)
{
    for (const bool keep : { false, true }) {
        CPathSampleList list;
        list.Append({ 0, 0 }, CPathSampleList::kPortalKnot);
        for (int i = 1; i < 10; ++i)
            list.Append({ 100.0f * static_cast<float>(i), 0 }, CPathSampleList::kNotAKnot);
        list.Append({ 1000, 0 }, CPathSampleList::kPortalKnot);
        list.FitKnots(keep, 60);
        // The portal knots at both ends keep their kind instead of becoming end knots. Index 5 is
        // the middle of the 11 samples, at x = 500.
        std::vector<int32_t> expected(11, CPathSampleList::kNotAKnot);
        expected.front() = expected.back() = CPathSampleList::kPortalKnot;
        if (keep)
            expected[5] = CPathSampleList::kFittedKnot;
        EXPECT_EQ(Kinds(list), expected) << keep;
    }
}

TEST(PathSampleListTest, KnotsAreCountedAndFoundEitherWay)
{
    CPathSampleList list;
    for (int i = 0; i < 6; ++i)
        list.Append({ static_cast<float>(i), 0 }, i == 2 ? CPathSampleList::kPortalKnot : CPathSampleList::kNotAKnot);
    EXPECT_EQ(list.GetKnotCount(), 1);
    list.SetKnotKind(4, CPathSampleList::kFittedKnot);
    // Changing the kind of a sample that is already a knot must not count it twice.
    list.SetKnotKind(4, CPathSampleList::kEndKnot);
    EXPECT_EQ(list.GetKnotCount(), 2);
    // Both searches leave out the index they start from and accept a start outside the list. With
    // nothing left to find, NextKnot gives the size, here 6, and PrevKnot gives -1.
    EXPECT_EQ(list.NextKnot(-5), 2);
    EXPECT_EQ(list.NextKnot(2), 4);
    EXPECT_EQ(list.NextKnot(4), 6);
    EXPECT_EQ(list.PrevKnot(100), 4);
    EXPECT_EQ(list.PrevKnot(4), 2);
    EXPECT_EQ(list.PrevKnot(2), -1);
    list.RemoveAt(2);
    EXPECT_EQ(list.GetKnotCount(), 1);
    EXPECT_EQ(list.GetSize(), 5);
    // With sample 2 removed, the knot that was at 4 has moved down to 3.
    EXPECT_EQ(list.NextKnot(-1), 3);
}

TEST(PathSampleListTest, IndicesOutsideTheListAreReportedAndTouchNothing)
{
    CPathSampleList list;
    list.Append({ 5, 6 }, CPathSampleList::kEndKnot);
    CExpectedCheck expected("PathSampleList");
    EXPECT_EQ(list.GetPoint(1).x, 0);
    EXPECT_EQ(list.GetKnotKind(-1), CPathSampleList::kNotAKnot);
    list.SetPoint(1, { 9, 9 });
    list.SetKnotKind(7, CPathSampleList::kNotAKnot);
    list.RemoveAt(1);
    list.FitKnots(false, -1);
    // One report for each of the six calls above: five with an index outside the list and one with
    // a negative tolerance.
    EXPECT_EQ(expected.GetCount(), 6);
    EXPECT_EQ(list.GetSize(), 1);
    EXPECT_EQ(list.GetKnotCount(), 1);
    EXPECT_EQ(list.GetPoint(0).x, 5);
}

TEST(PathSampleListTest, AnEmptyListIsLeftAlone)
{
    CPathSampleList list;
    list.FitKnots(true, 10);
    EXPECT_EQ(list.GetSize(), 0);
    // The usual answers for no knot found: the size, which is 0 here, and -1.
    EXPECT_EQ(list.NextKnot(-1), 0);
    EXPECT_EQ(list.PrevKnot(0), -1);
}

}
