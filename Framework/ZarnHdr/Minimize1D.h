#pragma once
// The minimum of a function of one variable: the minimum is first bracketed by steps that
// double, never longer than a limit, helped by parabolas through the last three points;
// Brent's method then closes in on it, by parabolas where they behave and by golden sections
// where they do not. A derived class gives the function.

#include "Check.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

template <typename T>
class CMinimize1D {
public:
    virtual ~CMinimize1D() = default;

    // The function to minimise.
    virtual T Evaluate(T t) = 0;

    // The least value found, and where it lies (t), starting from x0 with a first step dx
    // and steps of at most `limit`. A first step of 0 fails a check and gives x0.
    T FindMinimum(T& t, T x0, T dx, T limit)
    {
        // Without a first step there is no line to search: the start is the answer.
        if (!ZCHECK(dx != 0)) {
            t = x0;
            return Evaluate(x0);
        }
        Bracket(x0, dx, limit);
        Brent(dx);
        t = m_b;
        return m_fb;
    }

    // The vertex of the parabola through three points; false when they lie too near one line
    // for it to be trusted.
    static bool FitParabola(T a, T b, T c, T fa, T fb, T fc, T& u)
    {
        const T r = (b - a) * (fb - fc);
        const T q = (b - c) * (fb - fa);
        const T den = 2 * (r - q);
        if (std::abs(den) * 1000 <= std::abs(r) + std::abs(q))
            return false;
        u = b - ((b - a) * r - (b - c) * q) / den;
        return true;
    }

    static constexpr int kBracketPasses = 500;
    static constexpr int kBrentPasses = 100;

protected:
    // Leaves a < b < c or a > b > c with f(b) below both ends, unless the passes run out.
    void Bracket(T x0, T dx, T limit)
    {
        m_b = x0;
        m_c = x0 + dx;
        m_fb = Evaluate(m_b);
        m_fc = Evaluate(m_c);
        // c lies downhill.
        if (m_fc > m_fb) {
            std::swap(m_b, m_c);
            std::swap(m_fb, m_fc);
        }
        const T dir = m_b < m_c ? T(1) : T(-1);
        for (int pass = 0; pass < kBracketPasses; ++pass) {
            T step = 2 * (m_c - m_b);
            if (limit < dir * step)
                step = dir * limit;
            Shift(m_c + step, T {});
            m_fc = Evaluate(m_c);
            if (m_fc > m_fb)
                return;
            T u {};
            if (!FitParabola(m_a, m_b, m_c, m_fa, m_fb, m_fc, u) || dir * (u - m_b) <= 0)
                continue;
            if (dir * (u - (m_c + dir * limit)) > 0)
                u = m_c + dir * limit;
            const T fu = Evaluate(u);
            if (dir * (u - m_c) >= 0) {
                if (m_fc < fu) {
                    Shift(u, fu);
                    return;
                }
            } else if (fu < m_fc) {
                m_a = m_b;
                m_fa = m_fb;
                m_b = u;
                m_fb = fu;
                return;
            } else if (fu > m_fb) {
                m_c = u;
                m_fc = fu;
                return;
            }
        }
        ZFAIL();
    }

    // Within the bracket, to the relative precision of T; the result is b with its value.
    void Brent(T tolerance)
    {
        // The largest power of two whose square vanishes against 1.
        const T e = Epsilon();
        const T floor = tolerance * e * e;
        T lo = std::min(m_a, m_c);
        T hi = std::max(m_a, m_c);
        T x = m_b;
        T w = x;
        T v = x;
        T fx = m_fb;
        T fw = fx;
        T fv = fx;
        T move = 0;
        bool done = false;
        for (int pass = 0; pass < kBrentPasses && !done; ++pass) {
            const T t1 = std::max(floor, std::abs(x) * e);
            const T t2 = 2 * t1;
            if (x - lo <= t2 && hi - x <= t2) {
                done = true;
                break;
            }
            T u {};
            if (move > t1 && FitParabola(v, x, w, fv, fx, fw, u) && lo < u && u < hi && 2 * std::abs(u - x) < move) {
                move = std::abs(u - x);
                if (u - lo < t2 || hi - u < t2)
                    u = x - lo <= hi - x ? x + t1 : x - t1;
            } else if (hi - x < x - lo) {
                u = lo + (x - lo) * 618 / 1000;
                move = x - lo;
            } else {
                u = hi - (hi - x) * 618 / 1000;
                move = hi - x;
            }
            if (u >= x && u < x + t1)
                u = x + t1;
            else if (u > x - t1 && u <= x)
                u = x - t1;
            if (u == x) {
                done = true;
                break;
            }
            const T fu = Evaluate(u);
            if (fu <= fx) {
                (u >= x ? lo : hi) = x;
                v = w;
                fv = fw;
                w = x;
                fw = fx;
                x = u;
                fx = fu;
            } else {
                (u < x ? lo : hi) = u;
                if (fu <= fw || w == x) {
                    v = w;
                    fv = fw;
                    w = u;
                    fw = fu;
                } else if (fu <= fv || v == x || v == w) {
                    v = u;
                    fv = fu;
                }
            }
        }
        ZCHECK(done);
        m_b = x;
        m_fb = fx;
    }

    // (a, b, c) = (b, c, c'), with the values alike.
    void Shift(T c, T fc)
    {
        m_a = m_b;
        m_fa = m_fb;
        m_b = m_c;
        m_fb = m_fc;
        m_c = c;
        m_fc = fc;
    }

    // 2^-12 for float: half the mantissa's bits, rounded up.
    static T Epsilon() { return std::ldexp(T(1), -(std::numeric_limits<T>::digits + 1) / 2); }

    T m_a {};
    T m_b {};
    T m_c {};
    T m_fa {};
    T m_fb {};
    T m_fc {};
};

extern template class CMinimize1D<float>;
