#include "Minimize1D.h"
#include "ExpectedCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// A function of one variable that keeps every abscissa it was asked for.
class CRecordedFunction final : public CMinimize1D<float> {
public:
    explicit CRecordedFunction(std::function<float(float)> f) : m_f(std::move(f)) {}
    float Evaluate(float t) override
    {
        m_calls.push_back(t);
        return m_f(t);
    }

    std::function<float(float)> m_f;
    std::vector<float> m_calls;
};

TEST(Minimize1DTest, FindsTheMinimumOfAParabolaFromEitherSide)
{
    for (const float dx : { 1.0f, -1.0f }) {
        CRecordedFunction f([](float t) { return (t - 30) * (t - 30) + 7; });
        float t = 0;
        const float value = f.FindMinimum(t, 0, dx, 120);
        EXPECT_NEAR(t, 30, 0.05f) << dx;
        EXPECT_NEAR(value, 7, 1e-3f) << dx;
    }
}

TEST(Minimize1DTest, FindsAMinimumThatIsNotAParabola)
{
    // |t - 12| + a gentle slope: the parabolas are poor, the golden sections must do.
    CRecordedFunction f([](float t) { return std::abs(t - 12) + 0.01f * t; });
    float t = 0;
    f.FindMinimum(t, 0, 5, 120);
    EXPECT_NEAR(t, 12, 0.05f);
}

TEST(Minimize1DTest, CollinearPointsFitNoParabola)
{
    float u = -1;
    EXPECT_FALSE(CMinimize1D<float>::FitParabola(0, 1, 2, 5, 4, 3, u));
    EXPECT_EQ(u, -1);
    // Three points of (t - 2)^2 give its vertex.
    ASSERT_TRUE(CMinimize1D<float>::FitParabola(0, 1, 3, 4, 1, 1, u));
    EXPECT_FLOAT_EQ(u, 2);
}

// The minimum far away: the steps double up to the limit and never go beyond it, even where
// the parabola through the last points would jump straight to the minimum.
TEST(Minimize1DTest, BracketStepsNeverExceedTheLimit)
{
    CRecordedFunction f([](float t) { return (t - 5000) * (t - 5000); });
    float t = 0;
    f.FindMinimum(t, 0, 1, 120);
    EXPECT_NEAR(t, 5000, 0.5f);
    float furthest = f.m_calls.front();
    float longest = 0;
    for (float call : f.m_calls) {
        longest = std::max(longest, call - furthest);
        furthest = std::max(furthest, call);
    }
    EXPECT_LE(longest, 120);
    EXPECT_GT(longest, 60);
}

TEST(Minimize1DTest, AFunctionWithoutMinimumStopsAfterItsPasses)
{
    CRecordedFunction f([](float t) { return -t; });
    float t = 0;
    CExpectedCheck expected("Minimize1D");
    f.FindMinimum(t, 0, 1, 120);
    EXPECT_GE(expected.GetCount(), 1);
    // Five hundred steps of at most 120.
    EXPECT_LE(t, 500 * 120 + 1);
    EXPECT_GT(t, 100 * 120);
}

TEST(Minimize1DTest, AZeroFirstStepIsReported)
{
    CRecordedFunction f([](float t) { return t * t; });
    float t = 0;
    CExpectedCheck expected("Minimize1D");
    f.FindMinimum(t, 0, 0, 120);
    EXPECT_EQ(expected.GetCount(), 1);
}

}
