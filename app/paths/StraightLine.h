#pragma once
// The straight line (type 270): a segment drawn on the map by dragging from one end to the
// other, with a pen (dash mode), arrow heads at none, one or both ends and optionally its
// length written at its middle. An end dropped within 180 of an obstacle's portal snaps onto
// the portal's opening and follows the obstacle when it moves or flips; links live in memory
// only and are made again when the line joins a course. Ends read from a record stay where
// they were stored: only those that lie on an opening link again. After each edit the
// placement is a pure translation to the middle of the ends, which are whole units.
//
// Record: end A, end B, i8 pen, i8 arrow heads, bool show length, i8 units; version 3 then a
// bool (axis-aligned, ignored on reading); version 4, only when the ends coincide, the
// direction as two 16-bit floats; a pen, heads or units no dialog gives read as the nearest
// the drawing knows (units: feet). Old text: x1 y1 x2 y2 in inches.

#include "shapes/Shape.h"
#include "rules/ShapeKinds.h"

#include <array>
#include <cstdint>

class CStraightLine final : public CShape {
public:
    static constexpr uint32_t kTypeId = Kind::StraightLine.typeId;
    // An end within this distance of a portal links to it.
    static constexpr float kLinkRadius = 180;

    EditLevel GetEditLevel() const override { return EditLevel::Handles; }
    ShapeCategory GetCategory() const override { return ShapeCategory::Line; }
    bool IsAnnotation() const override { return true; }
    int GetHandleCount() const override { return 2; }
    CPoint GetHandle(int handle) const override { return handle == 0 ? m_ends[0] : m_ends[1]; }
    // Another line's ends are snap targets of a line being moved or drawn.
    void AddSnapTargets(CStickyValue& x, CStickyValue& y, const CShape& other) const override;
    void MoveTo(CPoint point) override;
    void DragTo(CPoint point) override;
    // A click without a drag leaves a 240-unit horizontal line and shows hint
    // UiText::TipDragDrawShape.
    void EndMove() override;
    void ApplyRotationOffset() override;
    // Moving the whole line snaps to nothing.
    void BeginDrag() override {}
    void EndDrag() override;
    void BeginHandleDrag(int handle) override;
    void EndHandleDrag() override;
    int Bend(int handle, CPoint point) override;
    void ResetToDefaults() override;
    void ReadLegacyText(const std::string& fileName, std::istream& line) override;
    void SerializeExtra(CArchive& archive) override;
    // The course's metric and show-paths flags.
    void AddDrawKey(CArchiveWriter& key) const override;
    bool DrawsViewFacingLabels() const override { return m_showLength; }

    bool AfterShapeAdded() override;
    bool BeforeSelectionDeleted() override;
    bool AfterSelectionRotated() override { return AfterSelectionMoved(); }
    bool AfterSelectionMoved() override;
    bool AfterSelectionFlipped() override;
    bool AfterPropertiesChanged() override;
    bool AfterHandleDragged() override { return AfterPropertiesChanged(); }

    void PropertiesToDialog(CShapeDialog* dialog) const override;
    void PropertiesFromDialog(const CShapeDialog* dialog) override;
    void Describe2D(CGraphics* graphics) const override;

    CPoint GetEnd(int i) const { return m_ends[i == 0 ? 0 : 1]; }
    void SetEnd(int i, CPoint end) { m_ends[i == 0 ? 0 : 1] = end; }
    CPoint GetDirection() const { return m_direction; }
    int32_t GetPen() const { return m_pen; }
    void SetPen(int32_t pen) { m_pen = pen; }
    int32_t GetArrowHeads() const { return m_arrowHeads; }
    void SetArrowHeads(int32_t heads) { m_arrowHeads = heads; }
    bool GetShowLength() const { return m_showLength; }
    void SetShowLength(bool show) { m_showLength = show; }
    int32_t GetUnits() const { return m_units; }
    void SetUnits(int32_t units) { m_units = units; }
    const CPortal* GetLink(int i) const { return m_links[i == 0 ? 0 : 1]; }

    // Whole-unit ends about their middle, the placement a translation there; the direction
    // follows the placement's rotation.
    void Normalize();
    // Links end i to the nearest portal within reach and moves it onto the opening unless it
    // lies on it already; true when the end moved. Both ends on one gate of one obstacle leave
    // end i unlinked.
    bool LinkEnd(int i);
    // An undo took the line back unread, in place of a record equal to its own: with
    // keepLinks, the course's portals near its ends are those it was linked among, and its
    // links and unlinked ends stay as they are when it joins the course; else it links as a
    // line read from its record does.
    void TakenBackUnread(bool keepLinks);
    // Whether the line's links were found as a read of its record finds them, not by an edit.
    bool HasLinksAsRead() const { return m_linksAsRead; }
    CPoint WorldEnd(int i) const;

private:
    // Where Normalize puts the line: centred on the middle of its ends rounded to whole units,
    // turned upright, its direction turned with it.
    struct CNormalForm {
        CPoint direction;
        std::array<CPoint, 2> ends {};
        CTransform placement;
    };
    CNormalForm NormalForm() const;
    // Whether the line stands so already, to the bit.
    bool IsInForm(const CNormalForm& form) const;
    // The portal end i may link to: the nearest within reach, none when it is the other
    // end's gate.
    const CPortal* FindLink(int i) const;
    // Whether end i lies on the portal's opening, within the rounding to whole units.
    bool IsOnOpening(const CPortal& portal, int i) const;
    // Links end i, which stays where it was stored, only when it lies on the opening.
    void LinkEndAsStored(int i);
    // End i onto its portal as the obstacle now lies.
    void FollowLink(int i);
    // Hint UiText::TipPathLineRuns when the line runs over a portal it is not linked to.
    void CheckCrossings() const;
    void ClearSticky();
    void WriteRecord(CArchive& archive) const;
    void DrawLine(CGraphics* graphics) const;

    std::array<CPoint, 2> m_ends {};
    CPoint m_direction { 3, 0 };
    int32_t m_pen { 1 };
    int32_t m_arrowHeads { 0 };
    bool m_showLength { false };
    bool m_dragged { false };
    CPoint m_dragStart;
    int32_t m_units { 3 };
    std::array<const CPortal*, 2> m_links {};
    // Set by reading a record, until the line joins its course.
    bool m_endsAsStored { false };
    // Set by TakenBackUnread when the links stay, until the line joins its course.
    bool m_linksKept { false };
    bool m_linksAsRead { false };
};
