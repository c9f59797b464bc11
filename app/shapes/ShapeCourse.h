#pragma once
// What a shape may ask of the course it lies on, and what number groups, the course's own
// drawables and the dialogs a shape makes ask of it too: the ring and its margins, the
// organisation and jump settings, the display settings and the view record, the shape set,
// the number groups, the portal search, the listener's notifications, the colour edit of the
// selection and the colour dialog's samples. CCourse implements it; the layers below the
// course include this rather than the whole course. Main thread only.

#include "Geometry.h"
#include "StringTable.h"
#include "shapes/CourseListener.h"
#include "shapes/Shape.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class CArchive;
class CGraphics;
class CNumberStyle;
class CObsNumGroup;
class CPartColours;
class CPortal;
class CSpecList;
class CStickyValue;
class CViewCamera;
enum class DisplayState : int32_t;

// How CShapeCourse::FindPortalNear compares the two directions of one gate.
enum class PortalDirection : int32_t {
    // Toward the point from the portal; written back.
    TowardPoint = 0,
    // From the point toward the portal; written back.
    FromPoint = 1,
    // The direction given.
    Given = 2,
};

// Shapes whose bounds centre lies outside the ring, by side.
struct COutsideCounts {
    int32_t above { 0 };
    int32_t below { 0 };
    int32_t left { 0 };
    int32_t right { 0 };

    bool operator==(const COutsideCounts&) const = default;
};

// Start and finish lines by their line kind.
struct CEndLineCounts {
    int32_t starts { 0 };
    int32_t finishes { 0 };
    int32_t startFinishes { 0 };

    bool operator==(const CEndLineCounts&) const = default;
};

// The four margins around the ring, in tenths of an inch.
struct CMargins {
    float top { 0 };
    float bottom { 0 };
    float left { 0 };
    float right { 0 };

    bool operator==(const CMargins&) const = default;
};

// The course's display settings as the course body stores them. The codes belong to the views
// and dialogs that show them.
struct CCourseSettings {
    int32_t ukcClass { 1 };
    bool showUKCFooter { true };
    bool showPaths { true };
    bool showObsCoords { false };
    bool showNumbers { true };
    bool showHidableText { true };
    // The inverse of the "ShowGrass" preference.
    bool hideGrass { false };
    int32_t background { 3 };
    int32_t metricGridSpacing { 3 };
    int32_t usGridSpacing { 10 };
    // 0 to 2 each.
    int32_t displayOriginX { 1 };
    int32_t displayOriginY { 2 };
    bool metric { false };
    bool baselineCoordFirst { true };
    // 2, 3 or 5 each.
    int32_t usCoordUnitsX { 3 };
    int32_t usCoordUnitsY { 3 };
    // Both stay false while no accelerated graphics system is available.
    bool show3D { false };
    bool camera3D { false };

    bool operator==(const CCourseSettings&) const = default;
};

// Which rectangle CShapeCourse::GetDrawingBounds gives.
struct CDrawingBoundsOptions {
    // Grown by 10 units on every side.
    bool grow10 { false };
    // With the UKC score-sheet footer below, when the UKC list is in force and shows it.
    bool withFooter { false };
};

// The course lengths that CShapeCourse::SetNonNegativeLength sets.
enum class CourseLength : int32_t { TopMargin, BottomMargin, LeftMargin, RightMargin };

class CShapeCourse : public CCourseListener {
public:
    // Drawing order: category ascending, then serial ascending.
    struct CShapeOrder {
        bool operator()(const CShape* a, const CShape* b) const;
    };
    using ShapeSet = std::set<CShape*, CShapeOrder>;

    // The largest ring plus margins, each way: what the dialogs allow and a body holds.
    static constexpr float kMaxExtent = 30000;

    // The ring and its margins, in tenths of an inch.
    virtual float GetWidth() const = 0;
    virtual float GetHeight() const = 0;
    virtual const CMargins& GetMargins() const = 0;
    // The ring grown by the margins: (-left, -top) to (width + right, height + bottom).
    CRect GetDrawingArea() const;
    // The drawing area, then as the options ask.
    virtual CRect GetDrawingBounds(const CDrawingBoundsOptions& options) const = 0;
    // A margin that an old text file gives through its texts. No undo step.
    virtual void SetNonNegativeLength(CourseLength field, float value) = 0;

    // The organisation in force and the jump settings every jump draws with.
    virtual const CSpecList& GetSpecList() const = 0;
    virtual float GetJumpHeight() const = 0;
    virtual float GetLongJumpLength() const = 0;
    virtual int32_t GetLongJumpPlanks() const = 0;
    // The jump height a body read holds.
    virtual void SetSavedJumpHeight(float height) = 0;

    // The display settings, and the view record in use (the 3D camera's while the 3D-camera
    // setting is on, else the map view's) as it was last fitted.
    virtual const CCourseSettings& GetSettings() const = 0;
    bool IsMetric() const { return GetSettings().metric; }
    virtual const CViewCamera& GetViewRecord() const = 0;
    // The display switches that a property dialog turns on to show what it edits; each
    // rebuilds every shape and tells the listeners. No undo step.
    virtual void SetShowPaths(bool show) = 0;
    virtual void SetShowNumbers(bool show) = 0;
    virtual void SetShowHidableText(bool show) = 0;

    // The main shapes in drawing order. A shape whose serial changes leaves the set and
    // joins it again; the set owns the shapes in it.
    virtual const ShapeSet& GetShapes() const = 0;
    virtual void InsertIntoShapeSet(CShape* shape) = 0;
    virtual void RemoveFromShapeSet(CShape* shape) = 0;
    // The shape's display state against the course's comparison shapes; the archive (or
    // null) decides the type ids compared.
    virtual DisplayState ComparisonState(const CShape& shape, const CArchive* archive) const = 0;
    // Every shape but `except`, the one being dragged, adds its snap coordinates.
    virtual void CollectSnapTargets(CStickyValue& x, CStickyValue& y, const CShape& except) const = 0;
    // Whether the last flip mirrored the selection only.
    virtual bool IsFlippingSelectionOnly() const = 0;
    virtual COutsideCounts CountShapesOutsideRing() const = 0;
    // A text shape of the plain text placed at the point; null when none can be added.
    virtual CShape* AddTextShapeAt(CPoint point, const std::wstring& text) = 0;
    // The matching number group used last, or a new one added to the course.
    virtual CObsNumGroup& FindOrAddObsNumGroup(const CNumberStyle* style, std::optional<bool> flag,
                                               const std::wstring* text)
        = 0;
    // The number groups, owned, in their order. RemoveEmptyObsNumGroup deletes the group when
    // the course holds it and it holds no number; a group the course no longer has is safe
    // to name.
    virtual const std::vector<std::unique_ptr<CObsNumGroup>>& GetObsNumGroups() const = 0;
    virtual void RemoveEmptyObsNumGroup(const CObsNumGroup* group) = 0;

    // Portals: a shape that took a portal, or whose placement or faces changed, tells the
    // course, so that the searches find it where it is.
    virtual void NotePortalAttached(CShape* shape) = 0;
    virtual void NoteShapeMoved(CShape* shape) = 0;
    // The portal of a kind in the mask nearest to the point, within the radius unless it is
    // negative; null when none qualifies.
    virtual const CPortal* FindPortalNear(CPoint point, uint32_t kindMask, PortalDirection mode, CPoint& direction,
                                          float radius) const
        = 0;
    // Whether a reverse or jump portal of a shape other than the two lies within spacing of
    // the point along the direction.
    virtual bool SegmentCrossesPortal(CPoint point, CPoint direction, const CShape* a, const CShape* b,
                                      bool near) const
        = 0;
    virtual bool HasObstacleWithoutPortals() const = 0;
    virtual CEndLineCounts CountEndLines() const = 0;

    // The colour dialog's edit: every part of `colours` replaces that part's colour in each
    // selected shape (no undo step), then one undo step labelled with the UI text.
    virtual void ApplyColoursToSelection(const CPartColours& colours) = 0;
    virtual void CheckpointUndoById(CStringTable::Id stringId) = 0;

    // Samples drawn apart from every document (the colour dialog's): a new course made as a
    // new document is (from the preferences), shown in no window and taking no untitled
    // number from the documents. It goes with its last owner.
    virtual std::shared_ptr<CShapeCourse> MakeSampleCourse() const = 0;
    // Selects every shape but those of the type id with that variant, which are deselected;
    // locks are not consulted.
    virtual void SelectAllButKindVariant(uint32_t typeId, int32_t variant) = 0;
    // Deletes every selected shape and, with withLocked, every locked one, telling every
    // shape before and after. No undo step.
    virtual void DeleteSelected(bool withLocked) = 0;
    // Brings the faces of the main shapes (or the comparison shapes) up to date for the
    // face, and unless keysOnly draws each visible one at its placement.
    virtual void DrawShapes(CGraphics* graphics, bool keysOnly, CShape::FaceMode face, bool comparison) const = 0;

protected:
    // A course is never deleted through this interface.
    ~CShapeCourse() = default;
};
