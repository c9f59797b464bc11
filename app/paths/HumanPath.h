#pragma once
// The handler path and the judge path (type 140): a smooth curve through points drawn
// freehand, dashed in the pen chosen, with one arrow head at its end and, when asked, its
// length written at its middle. It knows nothing of obstacles.
//
// Record: bool show length, i8 units, i8 pen, i16 point count, the points. The path holds no
// point beyond the 16-bit coordinates the record keeps: one drawn, bent or mirrored past them
// stands at their edge.
// Old text: point count, a value not used, pen selector, then the points (CPath).

#include "measure/Length.h"
#include "paths/Path.h"
#include "rules/ShapeKinds.h"

#include <cstdint>
#include <limits>
#include <vector>

class CHumanPath final : public CPath {
public:
    static constexpr uint32_t kTypeId = Kind::HumanPath.typeId;
    // The dash modes: solid and two dash patterns.
    static constexpr int32_t kSolidPen = 0;
    static constexpr int32_t kDefaultPen = 1;
    static constexpr int32_t kLastPen = 2;
    static constexpr LengthUnit kDefaultUnits = LengthUnit::kYards;
    // The record counts its points in 16 bits; the path holds no more, so that it keeps what
    // it shows when saved, undone or keyed by its record.
    static constexpr size_t kMostPoints = std::numeric_limits<int16_t>::max();

    int GetHandleCount() const override { return static_cast<int>(m_points.size()); }
    // An index outside the points fails a check and gives the nearest point (the origin for
    // a path without points).
    CPoint GetHandle(int handle) const override;
    // The path's part of a flip: its points and its label mirrored in its own y axis.
    void ApplyRotationOffset() override;
    // Moves the point; a neighbour nearer than 180 goes (while 3 points are left), and the
    // middle of a curve longer than 2400 becomes a point (while the path holds fewer than the
    // most points). Gives the bent point's new index.
    // An index outside the points fails a check and changes nothing.
    int Bend(int handle, CPoint point) override;
    void ReverseDirection() override;
    void ReadLegacyText(const std::string& fileName, std::istream& line) override;
    void SerializeExtra(CArchive& archive) override;
    // The course's metric flag and show-paths setting.
    void AddDrawKey(CArchiveWriter& key) const override;
    bool DrawsViewFacingLabels() const override { return m_showLength; }
    bool IsVisible() const override;
    void Describe2D(CGraphics* graphics) const override;
    // Pen, show length and units; a field left mixed stays the path's own.
    void PropertiesToDialog(CShapeDialog* dialog) const override;
    void PropertiesFromDialog(const CShapeDialog* dialog) override;
    float GetFitTolerance() const override { return 120; }
    // Past the most points the path holds, a point is not taken: a drawing ends there.
    void AppendPoint(CPoint point) override;

    const std::vector<CPoint>& GetPoints() const { return m_points; }
    bool GetShowLength() const { return m_showLength; }
    void SetShowLength(bool show) { m_showLength = show; }
    int32_t GetUnits() const { return m_units; }
    void SetUnits(int32_t units) { m_units = units; }
    int32_t GetPen() const { return m_pen; }
    void SetPen(int32_t pen) { m_pen = pen; }

    // The curve from point i to point i + 1, smooth on to the points beside them. An index
    // without a following point fails a check and gives the nearest curve (a curve standing
    // on the one point, or the origin, for a path of fewer than two points).
    CBezier GetBez(int i) const;
    // The sum of the curves' lengths, computed when the points last changed.
    float GetLength() const;
    // Where the length stands: the middle of the curve in which half the length is reached.
    CPoint GetLabelPosition() const;

private:
    // The length and the label's place, when the points changed since.
    void ComputeLength() const;
    // The stroke with its arrow head, the path drawable's picture.
    void DrawPath(CGraphics* graphics) const;
    void WriteRecord(CArchive& archive) const override;
    // A path of a single point (a damaged record, or old text of one point) gets a second one
    // 240 to the right of it, as a click would draw it. A path without points stays as it is:
    // it is one still being drawn, and draws its drag samples.
    void CompletePoints();
    void PointsChanged() { m_length = -1; }
    bool HasRoomForAPoint() const { return m_points.size() < kMostPoints; }

    std::vector<CPoint> m_points;
    mutable float m_length { -1 };
    bool m_showLength { true };
    mutable CPoint m_labelPosition;
    int32_t m_units { static_cast<int32_t>(kDefaultUnits) };
    int32_t m_pen { kDefaultPen };
};
