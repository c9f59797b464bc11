#pragma once
// The start line, the finish line and the start-finish line (type 110), drawn across the
// ring by dragging from one end to the other: a short line with a circled letter near each
// end, and two pairs of portals facing both ways across it through which the dog path starts
// or ends. After each edit the placement is a pure translation to the middle of the ends,
// which are stored 200 beyond the ends drawn.
//
// Record: i8 line kind, end A, end B. Old text: "S S" (start), "F F" (finish) or any other
// two words (start-finish), then A.x, A.y, B.x, B.y in inches.

#include "paths/EndLinePortal.h"
#include "shapes/Shape.h"
#include "rules/ShapeKinds.h"

#include <cstdint>

class CEndLine final : public CShape {
public:
    static constexpr uint32_t kTypeId = Kind::EndLine.typeId;
    // The numbers are the ones the record stores.
    enum class LineKind : int32_t { Start = 0, StartFinish = 1, Finish = 2 };
    // How far the stored ends lie beyond the drawn ones.
    static constexpr float kInset = 200;

    // The end circles are smaller on a light grid.
    CEndLine();

    EditLevel GetEditLevel() const override { return EditLevel::Handles; }
    ShapeCategory GetCategory() const override { return ShapeCategory::Line; }
    bool IsAnnotation() const override { return true; }
    int GetHandleCount() const override { return 2; }
    // End A for 0, end B for any other.
    CPoint GetHandle(int handle) const override;
    // The drag that creates the line snaps end B level with end A, either way.
    void MoveTo(CPoint point) override;
    void DragTo(CPoint point) override;
    // Centres the line and pushes its stored ends out; a click without a drag shows hint
    // UiText::TipDragDrawShape.
    void EndMove() override;
    // The line's part of a flip: its ends mirrored in its own y axis.
    void ApplyRotationOffset() override;
    // The other portal of the same pair; a portal of no pair fails a check and gives null.
    CPortal* FindPortal(const CPortal* portal, bool& reversed) const override;
    // A dragged end snaps level with the other end, either way.
    void BeginHandleDrag(int handle) override;
    void EndHandleDrag() override;
    int Bend(int handle, CPoint point) override;
    // A start line becomes a finish line and a finish line a start line.
    void ReverseDirection() override;
    void ResetToDefaults() override;
    void ReadLegacyText(const std::string& fileName, std::istream& line) override;
    void SerializeExtra(CArchive& archive) override;
    // Whether the line is being created, which draws its ends as they are.
    void AddDrawKey(CArchiveWriter& key) const override;
    bool DrawsViewFacingLabels() const override { return true; }
    void Describe2D(CGraphics* graphics) const override;
    // The line kind; a kind left mixed stays the line's own.
    void PropertiesToDialog(CShapeDialog* dialog) const override;
    void PropertiesFromDialog(const CShapeDialog* dialog) override;
    // Each pair of portals faces both ways across the line; the start pair is attached unless
    // the line is a finish line, the finish pair unless it is a start line.
    void RebuildDerived() override;

    // The stored number: a record may hold a number of no known kind, which counts as a
    // start-finish line.
    int32_t GetLineKind() const { return m_lineKind; }
    // Whether the end circles are of the size a line made now takes.
    bool HasCirclesOfANewLine() const;
    void SetLineKind(int32_t kind) { m_lineKind = kind; }
    CPoint GetEndA() const { return m_endA; }
    CPoint GetEndB() const { return m_endB; }
    bool IsCreating() const { return m_creating; }
    // From end A towards end B, 200 long.
    CPoint GetInset() const;
    // The ends as drawn: the stored ends moved in by the inset, or as they are while the line
    // is being created.
    CPoint GetDrawnEndA() const;
    CPoint GetDrawnEndB() const;

private:
    // The ends in whole course units about their middle, and the placement a translation to
    // that middle.
    void Normalize();
    // The line's picture: a band on comparison maps, then the stroke.
    void DrawLine(CGraphics* graphics) const;
    void WriteRecord(CArchive& archive) const;
    bool IsKind(LineKind kind) const { return m_lineKind == static_cast<int32_t>(kind); }

    bool m_creating { false };
    bool m_movedFar { false };
    CPoint m_endA;
    CPoint m_endB;
    int32_t m_lineKind { static_cast<int32_t>(LineKind::Start) };
    CEndLinePortal m_startA { this, true };
    CEndLinePortal m_startB { this, true };
    CEndLinePortal m_finishA { this, false };
    CEndLinePortal m_finishB { this, false };
    float m_circleScale { 1 };
};
