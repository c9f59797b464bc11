#pragma once
// The document of one course: the ring with its margins, the organisation rules in force, the
// jump settings, the display and view settings, and every shape placed on it. It owns its
// shapes and its undo history, and it is the one object through which shapes report changes
// to the windows that show the course. Main thread only.
//
// Every change of the course becomes one undo step labelled for the Edit menu. Continuous
// edits (a drag, a rotation, a handle drag, a change of view) run inside a motion and become
// one step when the motion closes; every other change closes an open motion first
// (SetMotion(Motion::None)) and records its own step when it is done.

#include "Geometry.h"
#include "StringTable.h"
#include "UndoHistory.h"
#include "model/CourseListener.h"
#include "model/ObsNumGroup.h"
#include "model/Shape.h"
#include "window/ViewCamera.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class CArchive;
class CCoordinateLabel;
class CGraphics;
class CNumberStyle;
class CPortal;
class CSetUpDlg;
class CShape;
class CSpecList;
enum class DisplayState : int32_t;

// How CCourse::FindPortalNear compares the two directions of one gate.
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

// The continuous edits. A motion's undo label is UI string 2017 plus its value.
enum class Motion : int32_t {
    None = 0,
    MoveSelection = 1,
    RotateSelection = 2,
    DragHandle = 3,
    ViewportSize = 4,
    ViewSettings = 5,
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

class CCourse : public CCourseListener {
public:
    // Drawing order: category ascending, then serial ascending.
    struct CShapeOrder {
        bool operator()(const CShape* a, const CShape* b) const;
    };
    using ShapeSet = std::set<CShape*, CShapeOrder>;

    // The largest ring plus margins, each way.
    static constexpr float kMaxExtent = 30000;
    static constexpr uint32_t kUndoStepLimit = 5000;

    // A course made from the preferences (ring, organisation, jump and display settings; see
    // the .cpp for each key and its default), titled as SetTitleAndPath says. Its undo
    // history starts from the course as made, with nothing to undo.
    explicit CCourse(const std::wstring& title = {}, const std::wstring& path = {});
    // Deletes every shape and comparison shape; listeners are not told.
    ~CCourse();
    CCourse(const CCourse&) = delete;
    CCourse& operator=(const CCourse&) = delete;

    // An empty title becomes UI string 2004 with the next number of the process's untitled
    // courses (1, 2, ...); the path is kept as given.
    void SetTitleAndPath(const std::wstring& title, const std::wstring& path);
    const std::wstring& GetTitle() const { return m_title; }
    const std::wstring& GetPath() const { return m_path; }

    // Ring and margins, in tenths of an inch.
    float GetWidth() const { return m_width; }
    float GetHeight() const { return m_height; }
    // Both must be above 0 (a failed check otherwise, and the ring stays as it was).
    void SetRingSize(float width, float height);
    const CMargins& GetMargins() const { return m_margins; }
    // Each margin must be at least 0: a negative one fails a check and is set all the same.
    // Closes the open motion, then tells the listeners.
    void SetMargins(const CMargins& margins);
    // The ring grown by the margins: (-left, -top) to (width + right, height + bottom).
    CRect GetDrawingArea() const;

    const CSpecList& GetSpecList() const { return *m_specList; }
    // An index outside 0 to 18 gives the generic list.
    void SetSpecList(int index);

    // The jump height, the long jump's length and its plank count that every jump draws with.
    float GetJumpHeight() const { return m_jumpHeight; }
    float GetLongJumpLength() const { return m_longJumpLength; }
    int32_t GetLongJumpPlanks() const { return m_longJumpPlanks; }
    void SetJumpSettings(float jumpHeight, float longJumpLength, int32_t longJumpPlanks);
    // The jump height at the last body written or read.
    float GetSavedJumpHeight() const { return m_savedJumpHeight; }
    void SetSavedJumpHeight(float height) { m_savedJumpHeight = height; }

    // The settings as stored; SetSettings stores them without writing any preference.
    const CCourseSettings& GetSettings() const { return m_settings; }
    void SetSettings(const CCourseSettings& settings) { m_settings = settings; }
    bool IsMetric() const { return m_settings.metric; }
    void SetMetric(bool metric) { m_settings.metric = metric; }
    // In house mode (IsHouseMode): display origin (0, 2) for this course only, and metric off,
    // US grid spacing 10, baseline coordinate first off and background 3, which are also
    // written to their preferences. Outside house mode nothing changes.
    void ApplyHouseModeDefaults();

    // The 3D camera record (made as the angled view, pitch 45), used while the 3D-camera
    // setting is on, and the map view record (made as the top view), used otherwise.
    CViewCamera& GetCamera3D() { return m_camera3D; }
    const CViewCamera& GetCamera3D() const { return m_camera3D; }
    CViewCamera& GetMapView() { return m_mapView; }
    const CViewCamera& GetMapView() const { return m_mapView; }

    // The obstacle-number groups, owned, in CompareGroups order (groups that compare equal in
    // the order they were added).
    const std::vector<std::unique_ptr<CObsNumGroup>>& GetObsNumGroups() const { return m_obsNumGroups; }
    CObsNumGroup& AddObsNumGroup(std::unique_ptr<CObsNumGroup> group);

    // Points that belong to the course itself rather than to a shape (a set-up sheet's
    // obstacle positions), in course coordinates.
    const std::vector<CPoint>& GetCoordinatePoints() const { return m_coordinatePoints; }
    void AddCoordinatePoint(CPoint point) { m_coordinatePoints.push_back(point); }
    void ClearCoordinatePoints() { m_coordinatePoints.clear(); }
    // The course's own points and each coordinate point of the shapes that draw normally
    // (only those of contacts while the course has points of its own), rounded to whole
    // units; empty while obstacle coordinates are hidden. Rebuilt by RebuildCoordinateLabels.
    const std::vector<CPoint>& GetCoordinateLabelPoints() const { return m_coordinateLabelPoints; }

    // The listeners are not owned; a listener removes itself before it goes away.
    void AddListener(CCourseListener* listener) { m_listeners.insert(listener); }
    void RemoveListener(CCourseListener* listener) { m_listeners.erase(listener); }
    // Passed on to every listener in the set's order. While the first three pass on, the
    // course counts as broadcasting (see SetMotion).
    void Invalidate2D(uint32_t flags) override;
    void Invalidate3D(uint32_t flags) override;
    void SettingsChanged() override;
    void StateChanged() override;
    bool IsBroadcasting() const { return m_broadcasting; }

    // The main shapes in drawing order.
    const ShapeSet& GetShapes() const { return m_shapes; }
    // The set takes ownership of the shape; a null shape or one already in it fails a check.
    void InsertIntoShapeSet(CShape* shape);
    // Gives the shape back to the caller, who owns it from then on; a shape not in the set
    // fails a check.
    void RemoveFromShapeSet(CShape* shape);
    // Copies of another course's shapes shown for comparison, owned, in drawing order.
    const ShapeSet& GetComparisonShapes() const { return m_comparisonShapes; }
    void AddComparisonShape(std::unique_ptr<CShape> shape);
    void ClearComparisonShapes();

    // The display state the shape has against the comparison shapes of this course; the
    // archive (or null) decides the type ids compared. Shapes are compared by their records:
    // kind, colours, placement and the kind's data.
    DisplayState ComparisonState(const CShape& shape, const CArchive* archive) const;

    // Selection, the least the file readers and undo need.
    void SelectAll();
    // Clears every shape's selection and tells the listeners when one was selected.
    void DeselectAll();
    // Deletes every selected shape (locked ones too when asked), then tells the listeners.
    void DeleteSelected(bool includeLocked);
    // Deletes every main shape for which `remove` is true; the shapes are asked in drawing
    // order, and a shape deleted is not asked again.
    void RemoveShapesWhere(const std::function<bool(CShape&)>& remove);

    // After a course body was read: unless keepSelection, every shape is deselected; every
    // shape's AfterShapeAdded hook runs (deleting those that ask), the coordinate labels are
    // rebuilt and the listeners hear SettingsChanged.
    void AfterLoad(bool keepSelection);
    // Rebuilds the coordinate label points; reports Invalidate2D and Invalidate3D with
    // flags 3 unless obstacle coordinates are hidden and there were no labels to remove.
    void RebuildCoordinateLabels();
    // Rebuilds every shape of both sets and invalidates every layer of every picture.
    void RefreshViewCaches();

    // Motions and undo steps.
    Motion GetMotion() const { return m_motion; }
    // Opens a motion, or closes the open one with Motion::None: a different motion closes the
    // open one into its own step (labelled with its name) first. Repeated calls with the open
    // motion record nothing. While broadcasting, a change is only noted for the crash log.
    void SetMotion(Motion motion);
    // UI string 2017 plus the open motion; with none open a failed check, and string 2017.
    std::wstring GetMotionName() const;
    // Records one step: the course's body for undo goes onto the history with the label (its
    // first "&" dropped; a trailing "..." dropped from a label of four or more characters).
    // A motion still open is a failed check; the step is recorded all the same.
    void CheckpointUndo(const std::wstring& label);
    void CheckpointUndoById(CStringTable::Id stringId);
    // An open motion counts as a step to undo, unless the history keeps no steps.
    bool CanUndo() const;
    bool CanRedo() const;
    // The open motion's name, else the history's undo label.
    std::wstring GetUndoLabel() const;
    // With nothing to redo a failed check; the (empty) label is returned all the same.
    std::wstring GetRedoLabel() const;
    // Closes the open motion into its own step, then replaces every shape, comparison shape,
    // coordinate point and setting by the previous state. Nothing to undo fails a check and
    // leaves the course as it was.
    void Undo();
    // The same forward; a motion still open is a failed check, and the redo goes on.
    void Redo();
    // Whether the course differs from its saved state: a motion is open or the edit counter
    // is not 0.
    bool IsModified() const;
    // asNewBase (a course just made or read): the history restarts from the course as it is,
    // with nothing to undo or redo, and the open motion is dropped without a step. Otherwise
    // (a course just saved) the open motion is closed into its step and the history kept.
    // Either way the course counts as unmodified.
    void ResetModified(bool asNewBase);
    // Counts steps from the saved state: +1 per step or redo, -1 per undo; a new step after
    // undoing past the save jumps to 2^30, which no undo or redo brings back to 0.
    int32_t GetEditCounter() const { return m_editCounter; }
    const CUndoHistory& GetUndoHistory() const { return m_undoHistory; }

    // The largest body written or read for this course; a body writer reserves this much
    // plus 100 bytes.
    size_t GetBodySizeHint() const { return m_bodySizeHint; }
    void NoteBodySize(size_t size);

    // Set when a version-3 body is read while the course has moved; cleared after a save.
    bool ReadPreviousVersion() const { return m_readPreviousVersion; }
    void SetReadPreviousVersion(bool read) { m_readPreviousVersion = read; }
    // Every body this course writes is version 3.
    bool WritesPreviousVersion() const { return m_writePreviousVersion; }
    void SetWritePreviousVersion(bool write) { m_writePreviousVersion = write; }
    // Set when the course moves into another window.
    bool HasMoved() const { return m_moved; }
    void SetMoved(bool moved) { m_moved = moved; }
    // The course was read from a file; the course was made from a template.
    bool IsReadFromFile() const { return m_readFromFile; }
    void SetReadFromFile(bool read) { m_readFromFile = read; }
    bool IsMadeFromTemplate() const { return m_madeFromTemplate; }
    void SetMadeFromTemplate(bool made) { m_madeFromTemplate = made; }

    // Drawing, comparison, set-up copies and queries (CourseOutput.cpp).

    // Brings the faces of the main shapes (or the comparison shapes) up to date for the
    // face, and unless keysOnly draws each visible one at its placement: main shapes with
    // pick code (index x 4) & 0x1FFFC | 1 by their index in drawing order, comparison
    // shapes with 0.
    void DrawShapes(CGraphics* graphics, bool keysOnly, CShape::FaceMode face, bool comparison) const;
    // Every leader first (pick code 0), then every text, so that texts lie above leaders;
    // each text restyled for the face.
    void DrawCoordinateLabels(CGraphics* graphics, CShape::FaceMode face) const;
    // The handles of each selected shape by its index in drawing order; with two or more
    // editable shapes selected every handle draws as kind 2.
    void DrawHandles(CGraphics* graphics) const;
    // The labels of GetCoordinateLabelPoints, in their order, each on its point.
    const std::vector<std::unique_ptr<CCoordinateLabel>>& GetCoordinateLabels() const { return m_coordinateLabels; }

    // Closes the motion and replaces the comparison shapes by copies of the other course's
    // obstacles and contacts, and its numbers and lines when asked; a shape whose copy
    // cannot be made fails a check and is left out. Every main shape's display state is
    // then recomputed and the listeners told.
    void LoadComparisonCourse(const CCourse& other, bool withNumbers, bool withLines);
    // Closes the motion and deletes the comparison shapes of the categories not kept. A
    // comparison shape of another category fails a check and stays when the one before it
    // stayed.
    void FilterComparisonCourse(bool obstacles, bool lines, bool numbers);
    // Rebuilds every main shape, which recomputes its display state.
    void RefreshDisplayStates();

    // Turns this course (a copy made for the set-up dialog) into a set-up sheet: the
    // annotations go, obstacle coordinates show, and every obstacle is recorded at its
    // coordinate points, turned to angle 0 and moved to the free place nearest to the
    // dialog's reference point for it, larger obstacles first. An obstacle for which no
    // free place is left stays on its reference point.
    void MakeSetUpCopy(const CSetUpDlg& dialog);

    COutsideCounts CountShapesOutsideRing() const;
    // Over the start, finish and start-finish lines: line kind 0, 2 and any other kind.
    CEndLineCounts CountEndLines() const;
    bool HasObstacleWithoutPortals() const;
    // The portal of a kind in the mask nearest to the point (by distance from its opening,
    // within the radius unless it is negative): a candidate more than 10 units nearer wins,
    // one within 10 units wins when its position is nearer, or as near with a selected owner
    // while the best's is not; of the two directions of one gate the one scoring higher
    // along `direction` (as `mode` makes it) wins. Null when none qualifies.
    const CPortal* FindPortalNear(CPoint point, uint32_t kindMask, PortalDirection mode, CPoint& direction,
                                  float radius) const;
    // Whether a reverse or jump portal of a shape other than the two lies within spacing of
    // the point along the direction (WithinSpacing with `near`).
    bool SegmentCrossesPortal(CPoint point, CPoint direction, const CShape* a, const CShape* b, bool near) const;
    // Of the groups that match every given argument (style, flag, series of the text), the
    // one used last (the first of equal stamps); when none matches a new group of the style
    // (style 0 when none), the flag (off when none) and the text's series (digits when
    // none), added to the course.
    CObsNumGroup& FindOrAddObsNumGroup(const CNumberStyle* style, std::optional<bool> flag,
                                       const std::wstring* text);
    // A text shape of the plain text placed at the point, in the main set. Null, after a
    // failed check, while the text kind is not registered.
    CShape* AddTextShapeAt(CPoint point, const std::wstring& text);

private:
    // The label objects of the label points, each on its point.
    void BuildCoordinateLabels();

public:

private:
    // The course's body for undo, as the history stores it.
    std::string WriteUndoState();
    // Replaces the course by a state of the history.
    void LoadUndoState(const std::string& state);
    // The history starts from the course as it is, and the crash log gets its text.
    void StartHistory();
    // Deletes every main and comparison shape and the course's own coordinate points.
    void Clear();
    void Broadcast(const std::function<void(CCourseListener&)>& call);

    float m_width { 14400 };
    float m_height { 12000 };
    CMargins m_margins;
    const CSpecList* m_specList { nullptr };
    float m_jumpHeight { 0 };
    float m_longJumpLength { 0 };
    int32_t m_longJumpPlanks { 0 };
    CCourseSettings m_settings;
    CViewCamera m_camera3D;
    std::vector<CPoint> m_coordinatePoints;
    ShapeSet m_comparisonShapes;
    ShapeSet m_shapes;
    Motion m_motion { Motion::None };
    CUndoHistory m_undoHistory;
    int32_t m_editCounter { 0 };
    std::wstring m_title;
    std::wstring m_path;
    std::vector<std::unique_ptr<CObsNumGroup>> m_obsNumGroups;
    std::set<CCourseListener*> m_listeners;
    size_t m_bodySizeHint { 0 };
    std::vector<CPoint> m_coordinateLabelPoints;
    CViewCamera m_mapView;
    bool m_broadcasting { false };
    float m_savedJumpHeight { 0 };
    bool m_readPreviousVersion { false };
    bool m_writePreviousVersion { false };
    bool m_moved { false };
    bool m_readFromFile { false };
    bool m_madeFromTemplate { false };
    std::vector<std::unique_ptr<CCoordinateLabel>> m_coordinateLabels;
};
