/*
 * GoogleTest finds these PrintTo overloads by argument-dependent lookup and uses them to word a
 * failed assertion, while EXPECT_EQ on points and sizes goes through the two operators.
 */
#pragma once
// Comparing and printing the framework's plain geometry values in tests.

#include "Geometry.h"
#include "LayoutItem.h"

#include <ostream>

inline bool operator==(const CPoint& a, const CPoint& b)
{
    // Exact, with no tolerance: coordinates that differ only by rounding compare unequal, and a
    // NaN never equals itself.
    return a.x == b.x && a.y == b.y;
}

inline bool operator==(const CSize& a, const CSize& b)
{
    return a.width == b.width && a.height == b.height;
}

inline void PrintTo(const CPoint& p, std::ostream* out)
{
    *out << "(" << p.x << ", " << p.y << ")";
}

inline void PrintTo(const CSize& s, std::ostream* out)
{
    *out << s.width << " x " << s.height;
}

// Prints two corners, not a position and a size: { 20, 150, 130, 260 } gives (20, 150) to (130,
// 260).
inline void PrintTo(const CRect& r, std::ostream* out)
{
    *out << "(" << r.x0 << ", " << r.y0 << ") to (" << r.x1 << ", " << r.y1 << ")";
}

inline void PrintTo(const CSizeRange& r, std::ostream* out)
{
    *out << "min " << r.min << " pref " << r.pref << " max " << r.max << " stretch " << r.stretch;
}
