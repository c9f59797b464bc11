#pragma once
// The base of the paths drawn freehand on the map, the dog path and the handler and judge
// paths. While the mouse is dragged it collects samples; when the mouse is released it
// reduces them to a few knots (CPathSampleList::FitKnots) and hands each knot to the kind
// as a point.

#include "Bezier.h"
#include "shapes/Shape.h"

#include <istream>
#include <vector>

class CArchiveWriter;

class CPath : public CShape {
public:
    // One sample, at the point where the path was created.
    CPath();

    EditLevel GetEditLevel() const override { return EditLevel::Handles; }
    // The centre of the map bounds, in whole units (the placement's position before the
    // path was measured).
    CPoint GetPosition() const override;
    ShapeCategory GetCategory() const override { return ShapeCategory::Path; }
    bool IsAnnotation() const override { return true; }
    // Takes the dragged point (course coordinates) as a sample.
    void DragTo(CPoint point) override;
    // A click without a drag draws a path 240 long to the right; a drag that never left 120
    // of its start shows hint UiText::TipDragDrawShape. The samples become the kind's points.
    void EndMove() override;
    // The samples as one open line.
    void Describe2D(CGraphics* graphics) const override;

    // How far the drawn curve may stray from the samples; negative for a kind that takes no
    // freehand drawing (its drag gives no points).
    virtual float GetFitTolerance() const = 0;
    // A point in the path's own coordinates.
    virtual void AppendPoint(CPoint point) = 0;

    // Samples in the path's own coordinates: relative to the placement's translation.
    const std::vector<CPoint>& GetSamples() const { return m_samples; }

    // Adds the curve to the open line, and at its end an arrow head of
    // 150 along the curve's last direction; the line then goes on from there.
    static void AddCurveWithArrow(CGraphics* graphics, const CBezier& curve);

protected:
    // The old text form: a point, then while fewer than `count` values are read, a Bezier's
    // two controls and end, of which the points at a third, two thirds and the end are kept;
    // every coordinate is a whole number of inches. Stops where the line gives no more.
    void ReadLegacyPoints(int count, std::istream& line);
    // The key of the path's own drawing: its face mode, foreground colour and display state,
    // then its whole record as the current format writes it.
    void WriteDrawingKey(CArchiveWriter& key) const;
    virtual void WriteRecord(CArchive& archive) const = 0;

private:
    // Vectors, not deques: an empty deque allocates a block, and a large course has many paths.
    std::vector<CPoint> m_samples;
    bool m_movedFar { false };
};
