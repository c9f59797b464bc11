#pragma once
// Plain geometry values of 32-bit floats. The 2D map has y down; 3D has y up.

#include "Vector3.h"

#include <iosfwd>

struct CPoint {
    float x { 0 };
    float y { 0 };
};

// Points as 2D vectors.
inline CPoint operator+(CPoint a, CPoint b) { return { a.x + b.x, a.y + b.y }; }
inline CPoint operator-(CPoint a, CPoint b) { return { a.x - b.x, a.y - b.y }; }
inline CPoint operator*(CPoint a, float s) { return { a.x * s, a.y * s }; }

struct CSize {
    float width { 0 };
    float height { 0 };
};

struct CBox;

// Left, top, right, bottom on the y-down map; empty when x0 >= x1 or y0 >= y1.
struct CRect {
    float x0 { 0 };
    float y0 { 0 };
    float x1 { 0 };
    float y1 { 0 };

    constexpr CRect() = default;
    constexpr CRect(float left, float top, float right, float bottom) : x0(left), y0(top), x1(right), y1(bottom) {}
    // The box's footprint on the map.
    explicit CRect(const CBox& box);

    bool operator==(const CRect&) const = default;
    bool IsEmpty() const { return x0 >= x1 || y0 >= y1; }
    CPoint& Clamp(CPoint& point) const;
    void RoundOut();
    void Normalize();
    void Include(const CPoint& point);

    // Both give false and leave the all-zero rectangle when the result is empty.
    static bool Intersect(CRect& result, const CRect& a, const CRect& b);
    static bool Union(CRect& result, const CRect& a, const CRect& b);
};

// Empty only when degenerate on all three axes: a flat box still has a footprint.
struct CBox {
    float xmin { 0 };
    float xmax { 0 };
    float ymin { 0 };
    float ymax { 0 };
    float zmin { 0 };
    float zmax { 0 };

    constexpr CBox() = default;
    constexpr CBox(float x0, float x1, float y0, float y1, float z0, float z1)
        : xmin(x0), xmax(x1), ymin(y0), ymax(y1), zmin(z0), zmax(z1) {}
    explicit constexpr CBox(const CVector3& p) : CBox(p.x, p.x, p.y, p.y, p.z, p.z) {}

    void Clear() { *this = CBox(); }
    bool IsEmpty() const { return xmin >= xmax && ymin >= ymax && zmin >= zmax; }
    bool IsZero() const;
    CVector3& Clamp(CVector3& point) const;
    void Inflate(float distance);
    void Include(const CVector3& point);
    // Adds the other box's six values one by one (a per-pixel part onto a fixed part).
    void Offset(const CBox& other);

    // Gives false and leaves the all-zero box when the result is empty.
    static bool Union(CBox& result, const CBox& a, const CBox& b);
    // The per-axis hull, without emptiness tests.
    static void Merge(CBox& result, const CBox& a, const CBox& b);
};

// The printed forms a checkpoint keeps of the values (see SourceLocValue.h).
void PrintCheckpointValue(std::ostream& out, const CSize& s);
void PrintCheckpointValue(std::ostream& out, const CPoint& p);
void PrintCheckpointValue(std::ostream& out, const CRect& r);
