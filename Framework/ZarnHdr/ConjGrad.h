#pragma once
// The minimum of a function of n variables by conjugate gradients (Polak-Ribiere), each line
// searched with CMinimize1D. A derived class gives the function, and its gradient when it can
// (SetGrad); otherwise the gradient is taken by central differences. A line is measured in
// the change of its largest-moving variable, so that every step means the same distance
// whatever the direction's length.

#include "Check.h"
#include "Minimize1D.h"

#include <algorithm>
#include <cmath>
#include <vector>

template <typename T>
class CConjGrad {
public:
    virtual ~CConjGrad() = default;

    // The cost at the current variables; with `wantGradient` the function may also give the
    // gradient through SetGrad.
    virtual T Func(bool wantGradient) = 0;

    // The final cost. Every line searches with steps of at most `initialStep`; the search ends
    // when a line gains no more than `fTolerance` or moves no variable by `xTolerance`, and a
    // restart along the steepest descent gains nothing either.
    T FindMinimum(T initialStep, T xTolerance, T fTolerance)
    {
        m_evaluations = 0;
        if (!ZCHECK(GetDimension() > 0))
            return 0;
        T f = EvaluateWithGradient(initialStep);
        m_lineStart = m_current;
        for (size_t i = 0; i < m_direction.size(); ++i)
            m_direction[i] = -m_grad[i];
        T step = initialStep;
        bool restarted = false;
        CLineMin line(*this);
        for (m_iterations = 1; m_iterations <= kIterations; ++m_iterations) {
            m_largest = 0;
            for (T h : m_direction)
                m_largest = std::max(m_largest, std::abs(h));
            bool converged = m_largest == 0;
            if (!converged) {
                const T s = std::min(initialStep, step);
                T t {};
                const T value = line.FindMinimum(t, 0, s, initialStep);
                SetCurrent(t);
                const T decrease = f - value;
                f = value;
                step = s;
                converged = decrease <= fTolerance;
                if (!converged) {
                    T moved = 0;
                    for (size_t i = 0; i < m_current.size(); ++i)
                        moved = std::max(moved, std::abs(m_current[i] - m_lineStart[i]));
                    step = moved;
                    converged = moved < xTolerance;
                }
            }
            if (converged) {
                // One steepest-descent restart before giving up.
                if (restarted)
                    return f;
                f = EvaluateWithGradient(step);
                m_lineStart = m_current;
                bool flat = true;
                for (size_t i = 0; i < m_direction.size(); ++i) {
                    m_direction[i] = -m_grad[i];
                    flat = flat && m_grad[i] == 0;
                }
                if (flat)
                    return f;
                step = 4 * step;
                restarted = true;
                continue;
            }
            m_oldGrad = m_grad;
            f = EvaluateWithGradient(step);
            m_lineStart = m_current;
            T gg = 0;
            T dgg = 0;
            for (size_t i = 0; i < m_grad.size(); ++i) {
                gg += m_oldGrad[i] * m_oldGrad[i];
                dgg += (m_grad[i] - m_oldGrad[i]) * m_grad[i];
            }
            if (gg == 0)
                return f;
            for (size_t i = 0; i < m_direction.size(); ++i)
                m_direction[i] = dgg / gg * m_direction[i] - m_grad[i];
            restarted = false;
        }
        ZFAIL();
        m_iterations = kIterations;
        return f;
    }

    int GetDimension() const { return static_cast<int>(m_current.size()); }
    // An index outside 0 to n - 1 fails a check and gives 0, or sets nothing.
    T GetCurrent(int i) const
    {
        if (!ZCHECK(i >= 0 && i < GetDimension()))
            return 0;
        return m_current[static_cast<size_t>(i)];
    }
    void SetGrad(int i, T value)
    {
        if (!ZCHECK(i >= 0 && i < GetDimension()))
            return;
        m_grad[static_cast<size_t>(i)] = value;
        m_gradSupplied = true;
    }
    // The point t along the current line: the line's start plus the direction scaled so
    // that its largest component moves by t.
    void SetCurrent(T t)
    {
        if (!ZCHECK(m_largest > 0))
            return;
        for (size_t i = 0; i < m_current.size(); ++i)
            m_current[i] = m_lineStart[i] + m_direction[i] * t / m_largest;
    }
    // How many passes the last FindMinimum made, and how many costs it asked for.
    int GetIterations() const { return m_iterations; }
    int GetEvaluations() const { return m_evaluations; }

    static constexpr int kIterations = 200;

protected:
    // n variables, all 0, and a zero gradient; nothing is resized when n stays.
    void SetDimension(int n)
    {
        const size_t size = static_cast<size_t>(std::max(n, 0));
        for (std::vector<T>* v : { &m_current, &m_lineStart, &m_grad, &m_direction, &m_oldGrad }) {
            if (v->size() != size)
                v->resize(size);
            std::fill(v->begin(), v->end(), T {});
        }
    }
    std::vector<T>& Current() { return m_current; }

    // The cost, with the gradient the function gave or else differences of costs 2h apart
    // (not divided by 2h); h grows tenfold, up to three tries, while every difference is
    // below a ten-thousandth of the cost.
    T EvaluateWithGradient(T h)
    {
        m_gradSupplied = false;
        ++m_evaluations;
        const T f = Func(true);
        if (m_gradSupplied)
            return f;
        for (int attempt = 0; attempt < 3; ++attempt) {
            bool significant = false;
            for (size_t i = 0; i < m_current.size(); ++i) {
                const T saved = m_current[i];
                m_evaluations += 2;
                m_current[i] = saved + h;
                const T above = Func(false);
                m_current[i] = saved - h;
                const T below = Func(false);
                m_current[i] = saved;
                m_grad[i] = above - below;
                significant = significant || std::abs(m_grad[i]) * 10000 > std::abs(f);
            }
            if (significant)
                break;
            h *= 10;
        }
        return f;
    }

private:
    // The cost along the current line.
    class CLineMin final : public CMinimize1D<T> {
    public:
        explicit CLineMin(CConjGrad& owner) : m_owner(owner) {}
        T Evaluate(T t) override
        {
            m_owner.SetCurrent(t);
            ++m_owner.m_evaluations;
            return m_owner.Func(false);
        }

    private:
        CConjGrad& m_owner;
    };

    std::vector<T> m_current;
    std::vector<T> m_lineStart;
    std::vector<T> m_grad;
    std::vector<T> m_direction;
    std::vector<T> m_oldGrad;
    T m_largest {};
    bool m_gradSupplied { false };
    int m_iterations { 0 };
    int m_evaluations { 0 };
};

extern template class CConjGrad<float>;
