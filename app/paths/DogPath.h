#pragma once
// The dog's route through the course (type 90): a chain of points, each passing a portal of
// an obstacle or free. A run is a chain of points joined by curves; it breaks where the path
// goes through an obstacle (from the obstacle's reverse portal to its line portal). Runs with
// a refit mark are fitted through their portals again (CDogPathFitter), lazily; the links
// follow the obstacles when they are moved, rotated, flipped, deleted or the course reversed.
// How points come about is the business of the mode (free, fitted, numbered).
//
// Record: (version 3: f16 jump height) i8 arrow frequency, bool show length, i8 units,
// (version 4: i8 discrimination marks) i8 mode, (numbered: the group's style, flag and first
// number text) i16 point count, the points, then per linked point i16 unlinked points before
// it and i8 its portal's index in its owner's portal set, and an i16 of the unlinked points
// after the last linked one when there are any.
// Old text: point count and two values not used, then the points (CPath).

#include "Bezier.h"
#include "measure/Length.h"
#include "paths/DogPathPoint.h"
#include "paths/Path.h"
#include "rules/ShapeKinds.h"

#include <cstdint>
#include <optional>
#include <vector>

class CDogPathMode;
class CObsNumGroup;
class CPathSampleList;

class CDogPath final : public CPath {
public:
    using Points = std::vector<CDogPathPoint>;
    using Iterator = Points::iterator;

    static constexpr uint32_t kTypeId = Kind::DogPath.typeId;
    static constexpr LengthUnit kDefaultUnits = LengthUnit::kYards;
    static constexpr int32_t kMostArrowFreq = 2;

    CDogPath();

    // Not owned; null for a path of no group.
    CObsNumGroup* GetObsNumGroup() const { return m_obsNumGroup; }
    void SetObsNumGroup(CObsNumGroup* group) { m_obsNumGroup = group; }

    Points& GetPoints() { return m_points; }
    const Points& GetPoints() const { return m_points; }

    // The free mode until another is set.
    const CDogPathMode& GetMode() const { return *m_mode; }
    // Tells the new mode that the path changed with the old mode's index as the reason.
    void SetMode(const CDogPathMode& mode);

    int32_t GetArrowFreq() const { return m_arrowFreq; }
    void SetArrowFreq(int32_t frequency) { m_arrowFreq = frequency; }
    bool GetShowLength() const { return m_showLength; }
    void SetShowLength(bool show) { m_showLength = show; }
    bool GetDiscrim() const { return m_discrim; }
    void SetDiscrim(bool discrim) { m_discrim = discrim; }
    int32_t GetUnits() const { return m_units; }
    void SetUnits(int32_t units) { m_units = units; }

    int GetHandleCount() const override { return static_cast<int>(m_points.size()); }
    // An index outside the points fails a check and gives the nearest point (the origin for
    // a path without points).
    CPoint GetHandle(int handle) const override;
    // Only in a mode that takes freehand drawing.
    void DragTo(CPoint point) override;
    // The drawn points go to the mode, and the path is fitted.
    void EndMove() override;
    // Wherever it runs; as a selected shape only when it is selected, so that a flip with
    // nothing selected turns the whole course over.
    bool IsInsideRing(bool onlyWhenSelected) const override { return !onlyWhenSelected || IsSelected(); }
    bool IsMovableSelected() const override { return true; }
    bool IsRotatableSelected() const override { return true; }
    // In the fitted mode a drag's end looks for obstacles the path runs over unlinked.
    void EndDrag() override;
    void EndHandleDrag() override;
    // Moves the point (clamped and linked as the mode says); a free neighbour nearer than 180
    // goes, and the middle of a curve longer than 2400 becomes a point. Gives the bent point's
    // new index. An index outside the points fails a check and changes nothing.
    int Bend(int handle, CPoint point) override;
    void ReadLegacyText(const std::string& fileName, std::istream& line) override;
    void SerializeExtra(CArchive& archive) override;
    // The course's metric flag and show-paths setting, the points as they draw beyond what
    // the record holds, and what the marks and labels read of the course.
    void AddDrawKey(CArchiveWriter& key) const override;
    bool DrawsViewFacingLabels() const override { return m_showLength; }
    bool IsVisible() const override;
    void Describe2D(CGraphics* graphics) const override;
    float GetFitTolerance() const override;
    void AppendPoint(CPoint point) override;
    // Connection, arrows, length, units and discrimination marks; a field left mixed stays the
    // path's own. A changed connection switches the mode and group; fit-now refits every
    // linked point, or the path drawn next when there are no points yet.
    void PropertiesToDialog(CShapeDialog* dialog) const override;
    void PropertiesFromDialog(const CShapeDialog* dialog) override;

    // The link upkeep: each answers whether the course is to delete the path.
    bool AfterShapeAdded() override;
    bool BeforeSelectionDeleted() override;
    bool AfterShapesDeleted() override { return OnLinksChanged(); }
    bool AfterSelectionRotated() override { return AfterSelectionMoved(); }
    bool AfterSelectionMoved() override;
    bool AfterSelectionFlipped() override;
    bool AfterPropertiesChanged() override { return UnlinkSelected(false); }
    bool AfterHandleDragged() override { return UnlinkSelected(false); }
    bool AfterShapesReversed() override;
    bool AfterJumpSettingsChanged() override;
    bool AfterObstacleAdded() override;
    bool IsBuiltAfterShapeAdded() const override { return true; }

    // Fits every run with a refit mark (when fitting is on, or for the first time), or drops
    // the inner points of those runs.
    void RefitDirty();
    // Fits the run from first up to end through its linked points; its free points go. A run
    // without linked points fails a check and is left alone. Gives the point after the run.
    Iterator FitSubPath(Iterator first, Iterator end);
    // Moves the linked points from first up to end onto the portal knots of the samples and
    // puts a free point at every other knot, outside obstacles. Gives the point after the run.
    Iterator SubpathFromFit(CPathSampleList& samples, Iterator first, Iterator end);
    // Whether a curve leaves the point: it is not the last, and not the entry of an obstacle
    // whose exit is the next point.
    bool CurveExists(size_t point) const { return CurveExists(m_points, point); }
    static bool CurveExists(const Points& points, size_t point);
    // The index after the run that starts at the point.
    static size_t RunEnd(const Points& points, size_t first);
    // The curve from the point to the next, smooth on to the curves beside it. A point no
    // curve leaves fails a check and gives a curve standing on it.
    CBezier GetBez(size_t point) const;
    // Where fitting is on, the free points inside an obstacle (between its reverse and its
    // line portal) go.
    void DropInnerPoints();
    void MarkAllForRefit();
    // Every point linked to a selected shape is marked; its link goes when `all` or when the
    // owner no longer holds the portal.
    bool UnlinkSelected(bool all);
    // After links changed: the mode rebuilds the path (whether to delete it), then it is
    // fitted again.
    bool OnLinksChanged();
    // The length from the point to the next: its curve, or the way through the obstacle.
    float GetLength(size_t point) const;
    // The length of all its legs, through the obstacles too.
    float GetWholeLength() const;
    // Whether a refit is waiting.
    bool NeedsRefit() const { return m_needsRefit; }
    // Whether a leg ends at the point with an arrow head: the last point always; a free point
    // never; a linked one by the arrow frequency (1 every one, 2 all but jumps, else none).
    bool ArrowHeadPoint(size_t point) const;
    // Each point's discrimination marks: with marks on, another obstacle's entry (or the
    // next obstacle's other entry) ahead of a point the dog leaves through a line or jump
    // portal towards an entry.
    void UpdateMarks();
    // Once a run, the hint that the path runs over an obstacle it is not linked to.
    void CheckCrossings() const;
    // Where the label of the leg from point first to point end goes: on a curve a third of
    // the way along a long leg, half way along a short one. None for a leg all inside
    // obstacles in a path with arrow heads along it.
    std::optional<CPoint> LegLabelPosition(size_t first, size_t end) const;

    // The preference of fitting after every change.
    static bool IsAutoPathFit();

private:
    size_t RunEnd(size_t first) const { return RunEnd(m_points, first); }
    // RefitDirty without the marks and the rebuild after it: whether a run changed.
    bool RefitMarkedRuns();
    // The portal of that index in its owner's set that a link read at the position means:
    // the nearest portal's owner's, else the nearest of the owners that have one; or none.
    const CPortal* LinkNear(CPoint position, size_t index) const;
    // Whether fitting happens now: the first time, or when the preference says so.
    bool FitsNow() const;
    void WriteRecord(CArchive& archive) const override;
    void WriteGroup(CArchive& archive) const;
    void ReadPoints(CArchive& archive);
    void ReadGroup(CArchive& archive);
    // Every point through the placement, which becomes the identity; the saved placement
    // keeps where a motion started.
    void ApplyPlacementToRun(size_t first, size_t end, bool mirrored);
    void ResetPlacement();
    void DrawPath(CGraphics* graphics) const;
    // The points as they draw beyond what the record holds, for the face's key and the path
    // drawing's own: which carry a mark, where a curve leaves and a head stands, and every
    // point where it stands when the record does not hold them all.
    void KeyPointsAsDrawn(CArchiveWriter& key) const;
    // The legs' labels of their lengths, each ending at an arrow-head point.
    void DrawLengthLabels(CGraphics* graphics) const;
    void DrawDiscriminationArcs(CGraphics* graphics) const;
    // The course's organisation list adds the outer spacing arc.
    bool HasOuterArc() const;
    void InsertPoint(size_t before, CPoint position);
    void ErasePoint(size_t point) { m_points.erase(m_points.begin() + static_cast<long>(point)); }
    // Switches to the mode and group, fitting what is linked first unless the path goes free.
    void ChangeConnection(int32_t mode, CObsNumGroup* group, bool fitNow);

    const CDogPathMode* m_mode { nullptr };
    CObsNumGroup* m_obsNumGroup { nullptr };
    int32_t m_arrowFreq { 0 };
    bool m_showLength { true };
    bool m_discrim { false };
    int32_t m_units { static_cast<int32_t>(kDefaultUnits) };
    Points m_points;
    bool m_needsRefit { false };
    bool m_firstFitPending { true };
    bool m_fitAfterDrawing { false };
};
