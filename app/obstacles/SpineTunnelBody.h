#pragma once
// The base of the bendable and the arc bodies: a tunnel described by its spine, a chain of
// circular arcs from the entry to the exit. From the spine it derives the two walls, one point
// per corrugation ring on each side, and from them the map symbol and the corrugated tube of
// the 3D view. The walls are built when first drawn or asked for: a read makes bodies it
// converts at once, and a section tunnel's write a fitted body, that nothing draws.

#include "obstacles/SpineArc.h"
#include "obstacles/TunnelBody.h"

#include <vector>

class CSpineTunnelBody : public CTunnelBody {
public:
    explicit CSpineTunnelBody(CTunnel* owner) : CTunnelBody(owner) {}

    // Sets the diameter and the radii that follow from it.
    void SetDiameter(float diameter);
    // Both walls are built again from the spine when next asked for: rings a quarter
    // diameter apart along the outer side, closer on the inner side of a bend, never closer
    // than a sixth of that. An empty spine has no walls. Called by whatever changes the spine,
    // the length or the diameter.
    void RebuildWalls() { m_wallsDue = true; }

    const std::vector<CSpineArc>& GetSpine() const { return m_spine; }
    const std::vector<CPoint>& GetWallA() const;
    const std::vector<CPoint>& GetWallB() const;
    float GetRadius() const { return m_radius; }
    float GetRingPitch() const { return m_ringPitch; }
    float GetInnerPitch() const { return m_innerPitch; }
    float GetMinBendRadius() const { return m_minBendRadius; }
    float GetMinInnerRadius() const { return m_minInnerRadius; }
    // The largest turn in whole degrees an arc of that outer length may make: a centre-line
    // radius of no less than the smallest bend radius.
    float GetBendLimit(float length) const;

    void Mirror() override;
    void Straighten() override;
    // Rings as strips on the map, the walls, the openings and the length label.
    void Describe2D(CGraphics* graphics) const override;
    // The corrugated tube: ribs between the rings in part 31's colour, the rest in part 30's,
    // the inside darkening away from the ends.
    void Describe3D(CGraphics* graphics) const override;
    // The arc count plus one: the entry, then the end of each arc.
    int GetHandleCount() const override { return static_cast<int>(m_spine.size()) + 1; }
    // An index outside the handles fails a check and gives the entry.
    CPoint GetHandle(int handle) const override;
    CPoint GetCoordinatePoint(int i) const override;
    void GetExit(CPoint& position, CPoint& direction) const override;
    float GetCentrelineLength() const override;

protected:
    // The frame at the end of the first `count` arcs.
    CTransform FrameAfter(size_t count) const;
    // One straight arc of the tunnel's length, in place of a spine that has none or that has
    // no length at all (a damaged record, a conversion from an empty body).
    void EnsureSpine();
    // Whether the arcs add up to some length, so that EnsureSpine keeps them.
    static bool HasLength(const std::vector<CSpineArc>& spine);
    // Every arc's length made at least 1 and its turn kept within the bend limit, so that the
    // walls can be built: what a damaged record or an old text may hold.
    void KeepArcsSound();

    std::vector<CSpineArc> m_spine;
    float m_radius { 120 };
    float m_ringPitch { 60 };
    float m_innerPitch { 10 };
    float m_minBendRadius { 288 };
    float m_minInnerRadius { 168 };

private:
    // The walls as RebuildWalls describes them, when they are due.
    void BuildWallsIfDue() const;
    // The walls' rings at equal shares of the measure along the spine, whose arcs weigh the
    // outer and the inner length as given.
    void EmitRings(float total, float weightOuter, float weightInner, int count) const;
    void EmitRing(CGraphics* graphics, CPoint a, CPoint b, CColor colour, bool inside) const;
    void DrawOpening(CGraphics* graphics, CPoint a, CPoint b) const;

    mutable std::vector<CPoint> m_wallA;
    mutable std::vector<CPoint> m_wallB;
    mutable bool m_wallsDue { false };
};
