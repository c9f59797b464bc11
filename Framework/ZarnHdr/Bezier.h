#pragma once
// One cubic Bezier segment on the 2D map: B(t) = (1-t)^3 p0 + 3(1-t)^2 t p1 + 3(1-t) t^2 p2 + t^3 p3.

#include "Geometry.h"

struct CBezier {
    CPoint p0;
    CPoint p1;
    CPoint p2;
    CPoint p3;

    // The same curve run the other way.
    void Reverse();
    // Any of the outputs may be null.
    void Evaluate(float t, CPoint* point, CPoint* first = nullptr, CPoint* second = nullptr) const;
    CPoint GetPoint(float t) const;
    CPoint GetTangent(float t) const;
    // Signed curvature; 0 where the curve has no speed.
    float GetCurvature(float t, CPoint* point = nullptr) const;
    float GetLength() const;
    // How far the inner control points stray from the chord.
    float GetFlatness() const;
    // The segment that traces this curve from t0 to t1.
    CBezier GetPart(float t0, float t1) const;
    // Sets p1 and p2 so that the curve runs smoothly on to the neighbouring points given.
    void SetSmoothControls(const CPoint* previous, const CPoint* next);

    // The control point beside b for a curve that comes from a and goes on to c.
    static CPoint SmoothControlPoint(const CPoint& a, const CPoint& b, const CPoint& c);
    static CPoint ThirdPointControl(const CPoint& a, const CPoint& b, const CPoint& c);
};
