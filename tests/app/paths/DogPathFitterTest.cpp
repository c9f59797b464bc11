#include "ExpectedCheck.h"
#include "GeometryPrint.h"
#include "TestShape.h"
#include "course/Course.h"
#include "paths/DogPathFitter.h"
#include "paths/JumpPortal.h"
#include "paths/LinePortal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

const CTestShapeType& OwnerType()
{
    static const CTestShapeType type(9502);
    return type;
}

// The jump height the dog path hands the fitter.
constexpr float kStep = 240;

// Obstacles, each with one portal, and the run of dog-path points on them.
class DogPathFitterTest : public testing::Test {
protected:
    CShape& AddOwner(CPoint at)
    {
        auto owner = std::make_unique<CTestShape>();
        CTransform placement;
        placement.SetTranslation2D(at);
        owner->Init(&m_course, &OwnerType(), placement, DisplayState::Normal);
        m_owners.push_back(std::move(owner));
        return *m_owners.back();
    }

    // A jump 540 wide between its uprights, crossed towards the top of the map.
    void AddJump(CPoint at, float halfWidth = 210)
    {
        auto portal = std::make_unique<CJumpPortal>(&AddOwner(at), CPoint {}, CPoint { 0, -10000 });
        portal->SetHalfWidth(halfWidth);
        m_points.push_back({ at, portal.get(), false });
        m_portals.push_back(std::move(portal));
    }

    // The crossings with every parameter 0.
    std::vector<CPortalParams> Centred() const
    {
        std::vector<CPortalParams> crossings;
        for (const CDogPathPoint& point : m_points) {
            CPortalParams record(kStep);
            point.portal->Place(record);
            crossings.push_back(record);
        }
        return crossings;
    }

    static std::vector<CPortalParams> ReadOut(CDogPathFitter& fitter)
    {
        std::vector<CPortalParams> crossings;
        for (fitter.Rewind(); fitter.More(); fitter.Next()) {
            CPortalParams record(0);
            fitter.GetIdealPath(record);
            crossings.push_back(record);
        }
        return crossings;
    }

    static float Joins(const std::vector<CPortalParams>& crossings)
    {
        float length = 0;
        for (size_t i = 1; i < crossings.size(); ++i)
            length += CDogPathFitter::JoinLength(crossings[i - 1], crossings[i]);
        return length;
    }

    // The fitter's cost: every penalty, and every join from both of its ends.
    static float Cost(const std::vector<CPortalParams>& crossings)
    {
        float penalties = 0;
        for (const CPortalParams& crossing : crossings)
            penalties += crossing.GetPenalty();
        return penalties + 2 * Joins(crossings);
    }

    CCourse m_course;
    std::vector<std::unique_ptr<CTestShape>> m_owners;
    std::vector<std::unique_ptr<CPortal>> m_portals;
    std::vector<CDogPathPoint> m_points;
};

TEST_F(DogPathFitterTest, PortalsWithoutFreedomAreNotMinimisedAndCrossCentred)
{
    for (CPoint at : { CPoint { 0, 3000 }, CPoint { 700, 1800 }, CPoint { 0, 600 } })
        AddJump(at, 0);
    CDogPathFitter fitter(m_points.begin(), m_points.end(), kStep);
    EXPECT_EQ(fitter.GetDimension(), 0);
    EXPECT_EQ(fitter.GetCost(), 0);
    const std::vector<CPortalParams> crossings = ReadOut(fitter);
    ASSERT_EQ(crossings.size(), 3u);
    for (size_t i = 0; i < crossings.size(); ++i) {
        EXPECT_EQ(crossings[i].GetCentre(), m_points[i].position);
        // Straight up the map for 1.6 steps either side.
        EXPECT_EQ(crossings[i].GetExit(), (m_points[i].position - CPoint { 0, 1.6f * kStep }));
        EXPECT_EQ(crossings[i].GetEntry(), (m_points[i].position + CPoint { 0, 1.6f * kStep }));
    }
}

TEST_F(DogPathFitterTest, ALonePortalStaysCentred)
{
    AddJump({ 1000, 1000 });
    CDogPathFitter fitter(m_points.begin(), m_points.end(), kStep);
    EXPECT_EQ(fitter.GetDimension(), 2);
    EXPECT_EQ(fitter.GetCost(), 0);
    const std::vector<CPortalParams> crossings = ReadOut(fitter);
    ASSERT_EQ(crossings.size(), 1u);
    EXPECT_EQ(crossings[0].GetCentre(), (CPoint { 1000, 1000 }));
    EXPECT_EQ(crossings[0].GetPenalty(), 0);
}

// A zigzag: the middle jump stands 700 to the side. The fitted run cuts the corners within
// the jumps' openings: no dearer than the centred one, and shorter.
TEST_F(DogPathFitterTest, StaggeredJumpsShortenTheRun)
{
    for (CPoint at : { CPoint { 0, 3000 }, CPoint { 700, 1800 }, CPoint { 0, 600 } })
        AddJump(at);
    const std::vector<CPortalParams> centred = Centred();
    CDogPathFitter fitter(m_points.begin(), m_points.end(), kStep);
    EXPECT_EQ(fitter.GetDimension(), 6);
    EXPECT_GE(fitter.GetIterations(), 1);
    const std::vector<CPortalParams> fitted = ReadOut(fitter);
    ASSERT_EQ(fitted.size(), 3u);
    EXPECT_NEAR(Cost(fitted), fitter.GetCost(), 1e-2f * fitter.GetCost());
    EXPECT_LE(fitter.GetCost(), Cost(centred));
    EXPECT_LT(Joins(fitted), Joins(centred) - 10);
    // The outer jumps are crossed nearer the middle one, the middle one nearer the others.
    EXPECT_GT(fitted[0].GetCentre().x, 0);
    EXPECT_GT(fitted[2].GetCentre().x, 0);
    EXPECT_LT(fitted[1].GetCentre().x, 700);
    // Every crossing stays within its opening.
    for (size_t i = 0; i < fitted.size(); ++i)
        EXPECT_LE(std::abs(fitted[i].GetCentre().x - m_points[i].position.x), 210) << i;
}

// The cost at the fitted parameters is each portal's penalty plus its join in and its join
// out, added portal by portal in that order, to the last bit: the minimum the fitter finds
// depends on every bit of it. A jump of half width 0 has no freedom among the free ones.
TEST_F(DogPathFitterTest, TheCostAddsEachPortalsTermsInTurn)
{
    struct Jump {
        CPoint at;
        float halfWidth;
    };
    const std::vector<std::vector<Jump>> runs {
        { { { 1000, 1000 }, 210 } },
        { { { 0, 3000 }, 210 }, { { 0, 600 }, 210 } },
        { { { 0, 3000 }, 210 }, { { 700, 1800 }, 210 }, { { 0, 600 }, 210 } },
        { { { 0, 6000 }, 210 }, { { 900, 4800 }, 0 }, { { 0, 3600 }, 300 }, { { -800, 2400 }, 210 },
          { { 0, 1200 }, 0 }, { { 600, 0 }, 210 } },
    };
    for (size_t r = 0; r < runs.size(); ++r) {
        m_points.clear();
        for (const Jump& jump : runs[r])
            AddJump(jump.at, jump.halfWidth);
        CDogPathFitter fitter(m_points.begin(), m_points.end(), kStep);
        const std::vector<CPortalParams> crossings = ReadOut(fitter);
        float expected = 0;
        for (size_t i = 0; i < crossings.size(); ++i) {
            float cost = crossings[i].GetPenalty();
            if (i > 0)
                cost += CDogPathFitter::JoinLength(crossings[i - 1], crossings[i]);
            if (i + 1 < crossings.size())
                cost += CDogPathFitter::JoinLength(crossings[i], crossings[i + 1]);
            expected += cost;
        }
        EXPECT_EQ(fitter.Func(false), expected) << r;
        EXPECT_EQ(fitter.Func(true), expected) << r;
    }
}

// A malformed run (the dog path never makes one) is reported and still walked to its end.
TEST_F(DogPathFitterTest, APointWithoutPortalIsReportedAndPassed)
{
    AddJump({ 0, 3000 });
    m_points.push_back({ { 300, 1800 }, nullptr, false });
    AddJump({ 0, 600 });
    CExpectedCheck expected("DogPathFitter");
    CDogPathFitter fitter(m_points.begin(), m_points.end(), kStep);
    EXPECT_GT(expected.GetCount(), 0);
    EXPECT_EQ(fitter.GetDimension(), 4);
    int walked = 0;
    for (fitter.Rewind(); fitter.More(); fitter.Next())
        ++walked;
    EXPECT_EQ(walked, 3);
}

TEST_F(DogPathFitterTest, WalkingPastTheRunIsReported)
{
    AddJump({ 0, 0 });
    CDogPathFitter fitter(m_points.begin(), m_points.end(), kStep);
    fitter.Next();
    ASSERT_FALSE(fitter.More());
    CExpectedCheck expected("DogPathFitter");
    fitter.Next();
    CPortalParams record(0);
    fitter.GetIdealPath(record);
    EXPECT_EQ(expected.GetCount(), 2);
}

}
