#pragma once
// The pipe tunnel of sections (body kind 2): a smooth curve through a row of points that the
// user drags one by one, drawn with the tunnel's width on both sides. While a point is
// dragged the body keeps the points apart and the tunnel no longer than its length, and it
// keeps its first point at the tunnel's origin, leaving along +x.
//
// Record: in the previous format f16 length and the marker -1 (both read by the tunnel),
// then in both formats i8 point count n and n points. Reading gives a straight two-point
// spine of the length for fewer than two points, and re-anchors a spine that does not start
// at the origin.

#include "obstacles/SpineArc.h"
#include "obstacles/TunnelBody.h"

#include <vector>
#include <memory>

class CBendTunnelBody;

class CSectionTunnelBody final : public CTunnelBody {
public:
    explicit CSectionTunnelBody(CTunnel* owner);
    ~CSectionTunnelBody() override;

    EditLevel GetEditLevel() const override { return EditLevel::Handles; }
    int GetHandleKind(int /*handle*/) const override { return 3; }
    void PropertiesToDialog(CPipeTunnelDlg& dialog) const override;
    // A new body gets that many equal straight sections; an existing one is resampled to a
    // new section count and shrunk towards its entry when it is longer than its length. The
    // same length, diameter and count again leave it as it is.
    void PropertiesFromDialog(const CPipeTunnelDlg& dialog) override;
    // x := -x for every point.
    void Mirror() override;
    void BeginHandleDrag(int /*handle*/) override {}
    // The hint that the 3D view rounds the curve, while the 3D view shows.
    void EndHandleDrag() override;
    // Moves point i to the point (course coordinates), keeps the others apart and the tunnel
    // within its length, and re-anchors the tunnel. An index outside the points fails a check.
    int Bend(int handle, CPoint point) override;
    // The points in a straight row, equally spaced over the length; the tunnel is rebuilt.
    void Straighten() override;
    void Serialize(CArchive& archive) override;
    // The two outlines and the openings, and the length label.
    void Describe2D(CGraphics* graphics) const override;
    // Through a bendable body fitted to the curve.
    void Describe3D(CGraphics* graphics) const override;
    int GetHandleCount() const override { return static_cast<int>(m_spine.size()); }
    // An index outside the points fails a check and gives the origin.
    CPoint GetHandle(int handle) const override;
    CPoint GetCoordinatePoint(int i) const override;
    // The last point, and the curve's tangent there.
    void GetExit(CPoint& position, CPoint& direction) const override;
    // Five points along the other body's spine, spaced by its length and turn; a body without
    // arcs gives only its length and diameter.
    void CopyFrom(const CTunnelBody& other) override;
    // The other body's length and diameter alone, for a body whose points are read next.
    void TakeSizeOf(const CTunnelBody& other);
    TunnelBodyKind GetKind() const override { return TunnelBodyKind::Section; }
    float GetCentrelineLength() const override;

    const std::vector<CPoint>& GetSpinePoints() const { return m_spine; }
    const std::vector<CPoint>& GetFirstOutline() const { return m_firstOutline; }
    const std::vector<CPoint>& GetSecondOutline() const { return m_secondOutline; }
    // The longer outline's length along its curve.
    float GetOutlineLength() const;
    // A bendable body fitted to the curve, as a fresh one's CopyFrom makes it; fitted again
    // only once the length, the diameter or a point has changed, since a fit is slow.
    CBendTunnelBody& GetFittedBend() const;
    // Both outlines from the spine, simplified to their knots within 10 units.
    void RebuildOutlines();
    // The five points CopyFrom takes along a spine of arcs; no arcs fail a check and give none.
    static std::vector<CPoint> PointsAlong(const std::vector<CSpineArc>& arcs);
    // The record of a section body of that length and those points, in the archive's format.
    static void WriteRecord(CArchive& archive, float length, const std::vector<CPoint>& points);

private:
    // Fits the fresh body to the curve, or gives it the outline of a recent fit of the same
    // length, diameter and points.
    void FitOrRecall(CBendTunnelBody& fresh) const;
    // Keeps every point half a diameter from its neighbours and a diameter from the others,
    // visiting them outwards from point i; true when a point moved.
    bool KeepSpacing(int i);
    // Pulls the points towards point i when the tunnel is longer than its length.
    bool KeepLength(int i);
    // The points in the frame whose origin is the first point, in whole units, and that
    // leaves it along +x, in whole degrees; gives that frame's placement. The tunnel moves
    // there only once its outlines are rebuilt, since a move may measure it under its key.
    CTransform Reanchor();
    // The points in the whole units of 16 bits that a record holds, the first the origin.
    void KeepInRecordRange();
    void DrawOpening(CGraphics* graphics, CPoint b, CPoint c) const;

    std::vector<CPoint> m_spine;
    std::vector<CPoint> m_firstOutline;
    std::vector<CPoint> m_secondOutline;
    // What the fitted body was fitted to.
    mutable std::unique_ptr<CBendTunnelBody> m_fitted;
    mutable float m_fittedLength { 0 };
    mutable float m_fittedDiameter { 0 };
    mutable std::vector<CPoint> m_fittedSpine;
};
