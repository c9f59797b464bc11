#pragma once
// A gate of a shape through which a fitted path passes: a position and a direction (length
// 10000 for obstacles) in its owner's coordinates, and a half-width, the distance from the
// centre to either end of the opening. Two portals of one owner at one position are the two
// directions of one gate.
//
// Portal coordinates: with o the position and d the unit direction, both through the owner's
// placement, and r = (-d.y, d.x), a course point p lies at across = (p - o).r and
// along = (p - o).d. The opening is the segment along = 0, |across| <= half-width.

#include "Geometry.h"
#include "LocalFrame.h"

#include <cstdint>

class CShape;
class CPortalParams;

// What a portal kind decides about one crossing, in (across, along) terms; Place starts it
// at offset 0, tangent (0, 10000), depth 0 and penalty 0.
struct CPortalCrossing {
    // Where the crossing's centre lies across the opening.
    float offset { 0 };
    // The direction of travel through the centre (across, along); only its direction counts.
    CPoint tangent { 0, 10000 };
    // How far before and after the centre the crossing runs straight.
    float depth { 0 };
    float penalty { 0 };
};

class CPortal {
public:
    // Bits of GetKindBits; a mask of them selects kinds (31: all).
    static constexpr uint32_t kReverse = 1;
    static constexpr uint32_t kLine = 2;
    static constexpr uint32_t kJump = 4;
    static constexpr uint32_t kStartLine = 8;
    static constexpr uint32_t kFinishLine = 16;

    // The owner holds the portal; the portal does not own its owner. The kinds attach
    // themselves to the owner's portal set; the base leaves that to them.
    explicit CPortal(CShape* owner) : m_owner(owner) {}
    // Leaves the owner's portal set when it is in it.
    virtual ~CPortal();
    CPortal(const CPortal&) = delete;
    CPortal& operator=(const CPortal&) = delete;

    virtual uint32_t GetKindBits() const = 0;
    // The distance from a course point to ClampToOpening of it.
    virtual float DistanceFromOpening(CPoint point) const;
    // How many of a crossing's free parameters the kind uses (0 to 2).
    virtual int GetParamCount() const = 0;
    // The kind's rule for a crossing; reach is 2.8 times the parameters' step.
    virtual void PlaceCrossing(const CPortalParams& params, CPortalCrossing& crossing, float reach) const = 0;

    CShape* GetOwner() const { return m_owner; }
    CPoint GetPosition() const { return m_position; }
    void SetPosition(CPoint position) { m_position = position; }
    CPoint GetDirection() const { return m_direction; }
    void SetDirection(CPoint direction) { m_direction = direction; }
    float GetHalfWidth() const { return m_halfWidth; }
    void SetHalfWidth(float halfWidth) { m_halfWidth = halfWidth; }

    // The position through the owner's placement.
    CPoint GetWorldPosition() const;
    // The component of a course vector along the unit direction: how well a path running
    // that way passes this portal.
    float ComponentAlong(CPoint vector) const;
    // Origin at the world position, axis the negated direction: local x is across, local y
    // is minus along.
    CLocalFrame GetFrame() const;
    // The course rectangle the opening's two ends span.
    CRect GetOpeningBounds() const;
    // A course rectangle no point lies nearer to than DistanceFromOpening says, up to rounding:
    // the opening's, or more for a kind that reaches around it; infinite when it has no bounds.
    virtual CRect GetReachBounds() const;
    // The point of the opening with the point's across value, clamped to the half-width.
    CPoint ClampToOpening(CPoint point) const;
    // The point slid along the vector onto the opening line when the vector runs mostly
    // along the portal (|along| > 5 |across|), else projected straight across; then clamped
    // to the opening.
    CPoint ClampAlong(CPoint point, CPoint vector) const;
    // Fills the record's five points and penalty from the kind's rule. A step not above 0
    // fails a check and the crossing is placed all the same.
    void Place(CPortalParams& params) const;

    // The cost of lying x off the centre: nothing within the margin m, then quadratic up to
    // w past it, then linear with the same slope. A width not above 0 or a negative margin
    // fails a check; a scale s not above 0 fails a check and counts as 1.
    static float OffsetPenalty(float x, float w, float s, float m);

protected:
    // The unit direction and the across axis through the owner's placement.
    CPoint GetWorldUnitDirection() const;
    // (across, along) of a course point.
    CPoint ToPortalCoordinates(CPoint point) const;
    // The course point of (across, along).
    CPoint FromPortalCoordinates(CPoint acrossAlong) const;
    // The world position and unit direction, for a question that goes both ways: each is
    // worked out once, and the coordinates come out as the two above give them.
    struct CWorldAxes {
        CPoint origin;
        CPoint along;
        CPoint ToPortal(CPoint point) const;
        CPoint FromPortal(CPoint acrossAlong) const;
    };
    CWorldAxes GetWorldAxes() const;

private:
    CShape* m_owner { nullptr };
    CPoint m_position;
    CPoint m_direction { 0, -10000 };
    float m_halfWidth { 0 };
};

// One crossing of a portal, filled by CPortal::Place: the free parameters the fitter moves,
// the scale, and the five points of the path through the portal in course coordinates.
class CPortalParams {
public:
    explicit CPortalParams(float step) : m_step(step) {}

    // Index 0 or 1; any other index fails a check (giving 0, or changing nothing).
    float GetParam(int index) const;
    void SetParam(int index, float value);
    float GetStep() const { return m_step; }
    void SetStep(float step) { m_step = step; }

    // Approach control, entry, centre, exit and departure control.
    CPoint GetApproach() const { return m_approach; }
    CPoint GetEntry() const { return m_entry; }
    CPoint GetCentre() const { return m_centre; }
    CPoint GetExit() const { return m_exit; }
    CPoint GetDeparture() const { return m_departure; }
    float GetPenalty() const { return m_penalty; }

    // Shortens the exit pair of a and the entry pair of b, scaling each pair about its
    // centre, so that neither control point reaches past 0.4 of the chord between the
    // centres. Centres that coincide put all four points on the centre.
    static void LimitControls(CPortalParams& a, CPortalParams& b);

private:
    friend class CPortal;

    float m_p0 { 0 };
    float m_p1 { 0 };
    float m_step { 0 };
    CPoint m_approach;
    CPoint m_entry;
    CPoint m_centre;
    CPoint m_exit;
    CPoint m_departure;
    float m_penalty { 0 };
};
