/*
 * Runs the conjugate gradient minimiser on a quadratic function whose minimum is known. The
 * function object supplies the cost through Func, optionally with its gradient, and counts the
 * calls so that the tests can compare them with the minimiser's own figures.
 */
#include "ConjGrad.h"
#include "ExpectedCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// An elongated bowl, its minimum at (100, -50): (x - 100)^2 + 10 (y + 50)^2 + 3.
class CBowl final : public CConjGrad<float> {
public:
    CBowl(bool suppliesGradient, float x, float y) : m_suppliesGradient(suppliesGradient)
    {
        SetDimension(2);
        Current() = { x, y };
    }

    float Func(bool wantGradient) override
    {
        // Each call goes into exactly one counter, so their sum must equal GetEvaluations().
        ++(wantGradient ? m_gradientCalls : m_plainCalls);
        const float dx = GetCurrent(0) - 100;
        const float dy = GetCurrent(1) + 50;
        // Without a supplied gradient nothing reaches SetGrad, and the minimiser has to find the
        // slopes from cost values.
        if (wantGradient && m_suppliesGradient) {
            SetGrad(0, 2 * dx);
            SetGrad(1, 20 * dy);
        }
        return dx * dx + 10 * dy * dy + 3;
    }

    using CConjGrad<float>::SetDimension;

    bool m_suppliesGradient { true };
    int m_gradientCalls { 0 };
    int m_plainCalls { 0 };
};

TEST(ConjGradTest, FindsTheBottomOfABowl)
{
    for (const bool supplied : { true, false }) {
        CBowl bowl(supplied, 0, 0);
        const float cost = bowl.FindMinimum(120, 0.1f, 0.1f);
        EXPECT_NEAR(bowl.GetCurrent(0), 100, 1) << supplied;
        EXPECT_NEAR(bowl.GetCurrent(1), -50, 0.3f) << supplied;
        EXPECT_NEAR(cost, 3, 0.2f) << supplied;
        // At the start the downhill direction is (200, -1000), which does not point at the
        // minimum, so one line search cannot be enough.
        EXPECT_GE(bowl.GetIterations(), 2) << supplied;
        EXPECT_LT(bowl.GetIterations(), 30) << supplied;
        EXPECT_EQ(bowl.GetEvaluations(), bowl.m_gradientCalls + bowl.m_plainCalls) << supplied;
    }
}

// Already at the bottom: one restart evaluation, and nothing moves.
TEST(ConjGradTest, AZeroGradientAtTheStartStopsAfterOneRestart)
{
    CBowl bowl(true, 100, -50);
    EXPECT_EQ(bowl.FindMinimum(120, 0.1f, 0.1f), 3);
    // One call is for the starting point and one for the restart; with no slope, no line search
    // follows.
    EXPECT_EQ(bowl.m_gradientCalls, 2);
    EXPECT_EQ(bowl.m_plainCalls, 0);
    EXPECT_EQ(bowl.GetCurrent(0), 100);
    EXPECT_EQ(bowl.GetCurrent(1), -50);
}

TEST(ConjGradTest, BadDimensionsAndIndicesAreReported)
{
    CBowl bowl(true, 0, 0);
    {
        CExpectedCheck expected("ConjGrad");
        EXPECT_EQ(bowl.GetCurrent(2), 0);
        bowl.SetGrad(-1, 5);
        EXPECT_EQ(expected.GetCount(), 2);
    }
    // Comes before the second guard, so that guard counts the report from FindMinimum alone. The
    // run must stop before it calls Func.
    bowl.SetDimension(0);
    CExpectedCheck expected("ConjGrad");
    bowl.FindMinimum(120, 0.1f, 0.1f);
    EXPECT_EQ(expected.GetCount(), 1);
    EXPECT_EQ(bowl.m_gradientCalls, 0);
}

}
