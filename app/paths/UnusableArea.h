#pragma once
// The unusable area (type 350): ground of the ring that dogs and handlers may not use, a
// hatched quadrilateral in the foreground colour whose corners are rounded from 0 % (sharp)
// to 100 % (the ellipse through the corners). It is created by dragging a rectangle, whose
// edges stick to the ring's; each corner then moves on its own. While "PrefPinInPlace" is on
// an area that is not selected cannot be edited. After each change the placement is a pure
// translation to the middle of the corners, which are whole units.
//
// Record: the four corners (archive points), i8 percent rounded. Old text: the rectangle's
// corners a b c d in inches, then e, the rounding in halves.

#include "shapes/Shape.h"
#include "rules/ShapeKinds.h"

#include <array>
#include <cstdint>

class CUnusableArea final : public CShape {
public:
    static constexpr uint32_t kTypeId = Kind::UnusableArea.typeId;
    static constexpr int kCorners = 4;

    EditLevel GetEditLevel() const override;
    ShapeCategory GetCategory() const override { return ShapeCategory::UnusableArea; }
    int GetHandleCount() const override { return kCorners; }
    // Corner i; an index of 4 or more fails a check and gives the origin.
    CPoint GetHandle(int handle) const override;
    // An area moves with a flip of the selection only.
    bool IsInsideRing(bool onlyWhenSelected) const override;
    // The press of the creating drag: a point near a ring edge starts on the edge.
    void MoveTo(CPoint point) override;
    void DragTo(CPoint point) override;
    // A drag of under 120 shows hint UiText::TipDragDrawShape; under 30 leaves a 240-unit square.
    void EndMove() override;
    void ApplyRotationOffset() override;
    // The area's edges stick to the ring's.
    void BeginDrag() override;
    // The dragged corner sticks to the ring's edges and to the other corners.
    void BeginHandleDrag(int handle) override;
    void EndHandleDrag() override;
    // Moves that corner only; an index of 4 or more fails a check and changes nothing.
    int Bend(int handle, CPoint point) override;
    void ResetToDefaults() override;
    void ReadLegacyText(const std::string& fileName, std::istream& line) override;
    void SerializeExtra(CArchive& archive) override;
    void PropertiesToDialog(CShapeDialog* dialog) const override;
    void PropertiesFromDialog(const CShapeDialog* dialog) override;
    void Describe2D(CGraphics* graphics) const override;
    void Describe3D(CGraphics* graphics) const override;

    CPoint GetCorner(int i) const { return m_corners[static_cast<size_t>(i)]; }
    void SetCorner(int i, CPoint corner) { m_corners[static_cast<size_t>(i)] = corner; }
    int32_t GetPercentRounded() const { return m_percent; }
    void SetPercentRounded(int32_t percent);

private:
    // Whole-unit corners about the middle of their bounds; the placement a translation there.
    void Normalize();
    CPoint WorldCorner(int i) const;
    // The smallest rectangle holding the corners, in the shape's own frame.
    CRect CornerBounds() const;
    // The hatched outline in the foreground colour.
    void DrawArea(CGraphics* graphics) const;
    void ClearSticky();

    std::array<CPoint, kCorners> m_corners {};
    int32_t m_percent { 0 };
};
