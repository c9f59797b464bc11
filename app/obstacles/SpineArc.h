#pragma once
// One circular arc of a tunnel's centre line. Its length is measured along the outer side of
// the bend, where the tube's corrugation is stretched most; the centre line is shorter by the
// inset, the turn in radians times the tube radius. An arc works in its start frame: x along
// the direction of travel, y across and down the map, a positive angle turning from +x
// towards +y.

#include "Geometry.h"
#include "Transform.h"

class CSpineArc {
public:
    CSpineArc() = default;
    CSpineArc(float tubeRadius, float length, float angle) : m_tubeRadius(tubeRadius), m_length(length)
    {
        SetAngle(angle);
    }

    // A straight arc of 360 with a tube radius of 120.
    void Init() { *this = CSpineArc(); }

    float GetTubeRadius() const { return m_tubeRadius; }
    void SetTubeRadius(float radius);
    float GetLength() const { return m_length; }
    void SetLength(float length) { m_length = length; }
    // Degrees, signed.
    float GetAngle() const { return m_angle; }
    void SetAngle(float angle);
    float GetHalfAngle() const { return m_halfAngle; }
    float GetInset() const { return m_inset; }
    float GetCentrelineLength() const { return m_length - m_inset; }
    // The angle in radians.
    float GetAngleRadians() const;
    // Recomputes the inset from the angle and the tube radius.
    void UpdateInset();

    // The vector from the arc's start to its centre-line point at fraction t (0 to 1), in
    // the start frame.
    CPoint GetChord(float t) const;
    // The frame at fraction t: that point, turned by the part of the angle passed.
    CTransform GetFrameAt(float t) const;
    // Moves a frame along fraction t of the arc.
    void Advance(CTransform& frame, float t) const;
    // The distance of a point of the start frame from the centre line.
    float DistanceTo(CPoint p) const { return DistanceTo(p, GetFrameAt(1)); }
    // The same for an arc whose end frame, GetFrameAt(1), is given: a fit measures many
    // points against each arc.
    float DistanceTo(CPoint p, const CTransform& endFrame) const;

private:
    float m_tubeRadius { 120 };
    float m_length { 360 };
    float m_angle { 0 };
    float m_halfAngle { 0 };
    float m_inset { 0 };
};
