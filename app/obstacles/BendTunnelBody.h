#pragma once
// The bendable pipe tunnel (body kind 0): several circular arcs, bent by dragging the handle
// at the end of each arc, with the angle and the length snapping while they are dragged.
// Every tunnel record of the current format holds this body's record, whatever the
// tunnel's style; it also reads the tunnels of the old plain-text format.
//
// Record (current format only): f16 length, f16 diameter, i8 arc count n, then n times
// f16 angle in whole degrees and f16 outer length. Reading keeps the values sound: the
// length and the diameter within the body's ranges, at most kMaxArcs arcs (the others are
// read past), each at least 1 long and within its bend limit; a count of 0 or less gives
// one straight arc of the length.

#include "Stopwatch.h"
#include "shapes/StickyValue.h"
#include "obstacles/SpineTunnelBody.h"

#include <span>
#include <vector>

class CBendTunnelBody final : public CSpineTunnelBody {
public:
    // The most arcs a body holds: the dialog's largest section count.
    static constexpr int kMaxArcs = 8;
    // The drag-order hint is shown when an earlier handle follows a later one this soon.
    static constexpr double kOrderHintSeconds = 5;

    explicit CBendTunnelBody(CTunnel* owner) : CSpineTunnelBody(owner) {}

    // The entry turns the tunnel; the other handles bend it.
    EditLevel GetEditLevel() const override { return EditLevel::Handles; }
    int GetHandleKind(int handle) const override { return handle == 0 ? 2 : 3; }
    // The arc count as the section count.
    void PropertiesToDialog(CPipeTunnelDlg& dialog) const override;
    // A new body gets that many straight arcs of equal share; an existing one is refitted
    // when the section count changes, when it grows longer than a shortened length, or when
    // an arc becomes too tight for a new diameter.
    void PropertiesFromDialog(const CPipeTunnelDlg& dialog) override;
    // Handle i (1 to the arc count) is the end of arc i - 1; any other fails a check.
    void BeginHandleDrag(int handle) override;
    // Shows the drag-order hint and the hint for an even bend when they are due.
    void EndHandleDrag() override;
    int Bend(int handle, CPoint point) override;
    // Three whole numbers: the entry's and the exit's bend code and the length in feet.
    void ReadLegacyText(const std::string& kindName, std::istream& stream) override;
    void Serialize(CArchive& archive) override;
    // From an arc body its arc, split in two when it turns more than half a circle; from a
    // section body a spine fitted to its curve. Any other kind fails a check.
    void CopyFrom(const CTunnelBody& other) override;
    TunnelBodyKind GetKind() const override { return TunnelBodyKind::Bend; }
    // Writes another spine body's outline as a record holds it: its length, diameter and arcs
    // as they are, an arc of more than half a circle whole, so that the record gives its whole
    // turn back; a body not yet given its outline gives the straight arc of its length.
    static void WriteOutlineOf(CArchive& archive, const CSpineTunnelBody& other);
    // The arcs of that outline.
    static std::vector<CSpineArc> OutlineSpineOf(const CSpineTunnelBody& other);
    // The outline a fit gave another body, taken as it is: a fresh body given the same length,
    // diameter and arcs equals that fitted one.
    void TakeFittedOutline(float length, float diameter, std::span<const CSpineArc> arcs);

    // The sum of the arcs' outer lengths.
    float GetTotalLength() const;
    // Appends an arc (its length rounded), or lengthens the last one when it bends alike.
    void AddArc(float angle, float length);
    // Reshapes arc k so that its end follows the point (tunnel coordinates); the arcs after
    // it give way so that the tunnel keeps within its length.
    void BendTo(int k, CPoint point);
    // The spine of `count` arcs (1 to 8 tried, when 0) that follows the polyline best.
    // Repeated points are passed over; with fewer than two distinct points the spine stays as
    // it was and the answer is false.
    bool FitSpine(const std::vector<CPoint>& polyline, int count);

    // The clock of the drag-order hint; tests replace it.
    CStopwatch& GetDragClock() { return m_dragClock; }

private:
    // The record of an outline; an empty spine is written as the straight arc of the length.
    static void WriteOutline(CArchive& archive, float length, float diameter, const std::vector<CSpineArc>& spine);
    // The spine as points: the entry, then points about 60 apart along each arc.
    std::vector<CPoint> SamplePolyline() const;
    // One candidate of FitSpine: the spine bent through the points at n equal shares of the
    // weighted measure.
    void BendThrough(const std::vector<CPoint>& polyline, const std::vector<float>& measure, int n, float halfSize);
    float FitCost(const std::vector<CPoint>& polyline, int n) const;
    // The hints of a finished drag.
    bool IsUniformBend() const;

    CStickyValue m_angleSnap { 15 };
    CStickyValue m_lengthSnap { 360 };
    int32_t m_firstDraggedHandle { -1 };
    CStopwatch m_dragClock;
    bool m_showOrderHint { false };
};
