#pragma once
// The document of one course: the ring with its margins, the organisation rules in force, the
// jump settings, the display and view settings, and every shape placed on it. It owns its
// shapes and its undo history, and it is the one object through which shapes report changes
// to the windows that show the course. Main thread only.
//
// Each edit of the user becomes one undo step labelled for the Edit menu. Continuous edits (a
// drag, a rotation, a handle drag, a change of view) run inside a motion and become one step
// when the motion closes. Every other operation that changes the course closes an open motion
// first (SetMotion(Motion::None)) and records no step of its own: the command or dialog that
// called it records the step (CheckpointUndo, CheckpointUndoById) once its whole edit is done,
// so that an edit of several operations undoes as one. The few operations that record their
// own step say so. An operation marked "No undo step" leaves the step to its caller: a change
// that no step records is lost at the next undo, which returns to the last recorded state.

#include "Geometry.h"
#include "StringTable.h"
#include "UndoHistory.h"
#include "course/PortalIndex.h"
#include "shapes/ViewCamera.h"
#include "paths/ObsNumGroup.h"
#include "shapes/Shape.h"
#include "shapes/ShapeCourse.h"
#include "shapes/StickyValue.h"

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
class CStraightLine;
class CCamera;
class CColorSet;
class CPartColours;
class CShape;
class CShapeDialog;
class CShapeType;
class CSpecList;
class CTransform;
struct CUndoBody;
enum class DisplayState : int32_t;
enum class ShapeCategory : int32_t;

// The continuous edits. A motion's undo label is its text among UiText::MotionMove to
// UiText::MotionChangeView, in the order of the values.
enum class Motion : int32_t {
    None = 0,
    MoveSelection = 1,
    RotateSelection = 2,
    DragHandle = 3,
    ViewportSize = 4,
    ViewSettings = 5,
};

// How CCourse::DeselectAll treats the shapes outside the drawing area.
struct CDeselectOptions {
    // The current shape is not deleted when it lies outside.
    bool keepCurrent { false };
    // Nothing is deleted.
    bool noTidy { false };
};

// The sides of the old ring on which CCourse::KeepShapesInRing met a shape outside it.
struct CRingSides {
    bool top { false };
    bool bottom { false };
    bool left { false };
    bool right { false };

    bool operator==(const CRingSides&) const = default;
};

class CCourse final : public CShapeCourse {
public:
    static constexpr uint32_t kUndoStepLimit = 5000;

    // A course made from the preferences (ring, organisation, jump and display settings; see
    // the .cpp for each key and its default), titled as SetTitleAndPath says. Its undo
    // history starts from the course as made, with nothing to undo.
    explicit CCourse(const std::wstring& title = {}, const std::wstring& path = {});
    // Deletes every shape and comparison shape; listeners are not told.
    ~CCourse();
    // A new course from the preferences, titled as this one so that it takes no untitled number.
    std::shared_ptr<CShapeCourse> MakeSampleCourse() const override { return std::make_shared<CCourse>(m_title); }
    CCourse(const CCourse&) = delete;
    CCourse& operator=(const CCourse&) = delete;

    // An empty title becomes UI string UiText::Untitled with the next number of the process's
    // untitled courses (1, 2, ...); the path is kept as given.
    void SetTitleAndPath(const std::wstring& title, const std::wstring& path);
    const std::wstring& GetTitle() const { return m_title; }
    const std::wstring& GetPath() const { return m_path; }

    // Ring and margins, in tenths of an inch.
    float GetWidth() const override { return m_width; }
    float GetHeight() const override { return m_height; }
    // The ring as a body or file holds it: no preference written, no shape moved, nobody
    // told. Both must be above 0 (a failed check otherwise, and the ring stays as it was).
    // The ring and the margins are then held to kMaxExtent each way: a ring beyond it is
    // held at it, and the margins give way to the ring (here and wherever the ring or a
    // margin changes), the top and left ones first.
    void RestoreRingSize(float width, float height);
    const CMargins& GetMargins() const override { return m_margins; }
    // Each margin must be at least 0: a negative one fails a check and is set all the same.
    // A margin is held to what the ring and the margin before it leave of kMaxExtent (NaN
    // gives 0). Closes the open motion, then tells the listeners. No undo step.
    void SetMargins(const CMargins& margins);

    const CSpecList& GetSpecList() const override { return *m_specList; }
    // The list as a body or file names it, with nothing else changed: an index outside 0 to
    // 18 gives the generic list.
    void RestoreSpecList(int index);

    // The jump height, the long jump's length and its plank count that every jump draws with.
    // Every setter holds them to what a body stores: the lengths to StorableLength, the
    // planks to 0 to 127.
    float GetJumpHeight() const override { return m_jumpHeight; }
    float GetLongJumpLength() const override { return m_longJumpLength; }
    int32_t GetLongJumpPlanks() const override { return m_longJumpPlanks; }
    void SetJumpSettings(float jumpHeight, float longJumpLength, int32_t longJumpPlanks);
    // The jump height at the last body written or read.
    float GetSavedJumpHeight() const { return m_savedJumpHeight; }
    void SetSavedJumpHeight(float height) override { m_savedJumpHeight = height; }

    // The settings as stored; SetSettings stores them without writing any preference.
    const CCourseSettings& GetSettings() const override { return m_settings; }
    void SetSettings(const CCourseSettings& settings) { m_settings = settings; }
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
    const std::vector<std::unique_ptr<CObsNumGroup>>& GetObsNumGroups() const override { return m_obsNumGroups; }
    CObsNumGroup& AddObsNumGroup(std::unique_ptr<CObsNumGroup> group);
    // Deletes the group when the course holds it and it holds no number; otherwise nothing.
    // The group is found by its address alone, so a group the course no longer has is safe
    // to name.
    void RemoveEmptyObsNumGroup(const CObsNumGroup* group) override;

    // Points that belong to the course itself rather than to a shape (a set-up sheet's
    // obstacle positions), in course coordinates, each held to what a body stores
    // (StorablePoint).
    const std::vector<CPoint>& GetCoordinatePoints() const { return m_coordinatePoints; }
    void AddCoordinatePoint(CPoint point);
    // The course's own points and each coordinate point of the shapes that draw normally
    // (only those of contacts while the course has points of its own), rounded to whole
    // units; empty while obstacle coordinates are hidden. Rebuilt by RebuildCoordinateLabels.
    const std::vector<CPoint>& GetCoordinateLabelPoints() const { return m_coordinateLabelPoints; }

    // The listeners are not owned; a listener removes itself before it goes away.
    void AddListener(CCourseListener* listener) { m_listeners.insert(listener); }
    void RemoveListener(CCourseListener* listener) { m_listeners.erase(listener); }
    // Passed on to every listener in the set's order. While the first three pass on, the
    // course counts as broadcasting (see SetMotion).
    void Invalidate2D(uint32_t layer) override;
    void Invalidate3D(uint32_t layer) override;
    void SettingsChanged() override;
    void StateChanged() override;
    bool IsBroadcasting() const { return m_broadcasting; }

    // The most main shapes a course holds: a pick code carries 15 bits of shape index, so the
    // map tells no more apart. Every way in keeps to it: a new shape is refused and a reader
    // leaves out the shapes beyond it, each with UI string UiText::MessageCourseHoldsMost for the
    // user.
    static constexpr size_t kMaxShapes = 32768;
    bool HasRoomForShape() const { return m_shapes.size() < kMaxShapes; }
    // UI string UiText::MessageCourseHoldsMost in a warning box: the shapes beyond kMaxShapes were
    // not added.
    static void ShowShapeLimitMessage();

    // The main shapes in drawing order.
    const ShapeSet& GetShapes() const override { return m_shapes; }
    // The same as a list, made again only after the set changed: a walk down a large set
    // costs more than most of what is done at each shape.
    const std::vector<CShape*>& ListShapes() const;
    // The set takes ownership of the shape; a null shape or one already in it fails a check,
    // and so does a shape beyond kMaxShapes (the callers ask HasRoomForShape first).
    void InsertIntoShapeSet(CShape* shape) override;
    // Room for that many more shapes in what the set's insertions fill, for a read that knows
    // how many records follow.
    void ReserveForShapes(size_t count);
    // Gives the shape back to the caller, who owns it from then on; a shape not in the set
    // fails a check.
    void RemoveFromShapeSet(CShape* shape) override;
    // Gives the main shapes for which `take` holds back to the caller, in drawing order, as
    // RemoveFromShapeSet does each, in one walk over the set.
    std::vector<CShape*> TakeFromShapeSet(const std::function<bool(const CShape&)>& take);
    // A shape of the set that took a portal joins the shapes the portal searches look at.
    void NotePortalAttached(CShape* shape) override;
    // A shape whose placement or faces changed, which the portal searches find where it is now.
    void NoteShapeMoved(CShape* shape) override;
    // Copies of another course's shapes shown for comparison, owned, in drawing order.
    const ShapeSet& GetComparisonShapes() const { return m_comparisonShapes; }
    void AddComparisonShape(std::unique_ptr<CShape> shape);
    void ClearComparisonShapes();

    // The display state the shape has against the comparison shapes of this course; the
    // archive (or null) decides the type ids compared. Shapes are compared by their records:
    // kind, colours, placement and the kind's data.
    DisplayState ComparisonState(const CShape& shape, const CArchive* archive) const override;

    // Deletes every main shape for which `remove` is true; the shapes are asked in drawing
    // order, and a shape deleted is not asked again. A deleted shape stops being the current
    // shape or the shape being placed. No undo step.
    void RemoveShapesWhere(const std::function<bool(CShape&)>& remove);

    // ---- Selection ----
    // Every shape is locked exactly when "PrefPinInPlace" is on and it is an unusable area.
    void RefreshLocks();
    // Selected shapes whose edit level is at least MoveOnly.
    int32_t CountSelectedEditable() const;
    bool HasSelection() const;
    // Refreshes the locks, closes the open motion and selects every unlocked shape.
    void SelectAll();
    // Clears every selection; unless options.noTidy, then deletes the shapes outside the
    // drawing area (DeleteShapesOutsideDrawingArea with options.keepCurrent). No undo step
    // for what it deletes.
    void DeselectAll(const CDeselectOptions& options = {});
    // Refreshes the locks, closes the open motion and selects or deselects the current shape
    // unless it is locked. No current shape is a failed check.
    void SetCurrentShapeSelected(bool selected);
    // Add the unlocked shapes of that category, or of that type id, to the selection.
    void SelectAllOfCategory(ShapeCategory category);
    void SelectAllOfKind(uint32_t typeId);
    // Selects every shape but those of the type id with that variant, which are deselected;
    // locks are not consulted.
    void SelectAllButKindVariant(uint32_t typeId, int32_t variant) override;
    // Each shape remembers its selected flag, which a rubber band starts from.
    void SaveSelectionState();
    // The rubber band: refreshes the locks and closes the open motion; an unlocked shape whose
    // bounds centre the camera sees, once mapped by the inverse of the transform, is selected
    // (with extend: its saved flag turned over); every other one takes its saved flag.
    void SelectInRegion(const CCamera& camera, const CTransform& transform, bool extend);
    // Some selected shape has an unselected twin of its type id at a byte-identical
    // placement: a pasted copy lying exactly on its original.
    bool SelectionCoincidesWithCopy() const;
    // The union of the bounds of the selected shapes above edit level Fixed; empty when none.
    CRect GetSelectionBounds() const;
    // The one kind's name in the organisation list when every selected shape has the same
    // display-name id; else, and with nothing selected, empty.
    std::wstring GetSelectionKindName() const;
    // The name of the property dialog that serves every selected shape: the one kind's name,
    // or the family's where the kinds of one family share its dialog (the jumps); else, and
    // with nothing selected, empty.
    std::wstring GetSelectionDialogName() const;
    // Refreshes the locks and gives the kind of every unlocked shape, once a shape, in the
    // course's order.
    std::vector<const CShapeType*> CollectKindsInUse();
    // Every shape but `except`, the one being dragged, adds its snap coordinates.
    void CollectSnapTargets(CStickyValue& x, CStickyValue& y, const CShape& except) const override;

    // ---- Picking ----
    // Pick codes, as the map view draws them: a shape's is its index in the main set times 4
    // plus 1, a handle's the index times 4 plus 2 plus the handle number times 131072. The
    // index has 15 bits, which every index of a course (kMaxShapes) fits.
    static constexpr uint32_t PickCodeOfShape(uint32_t index) { return (index & 0x7FFF) * 4 + 1; }
    static constexpr uint32_t PickCodeOfHandle(uint32_t index, uint32_t handle)
    {
        return (index & 0x7FFF) * 4 + 2 + handle * 131072;
    }
    // Makes the coded shape (and handle) current; `selected` is its selected flag and `info`
    // the shape's edit level, or for a handle 2 when several editable shapes are selected,
    // else the handle's kind. A code of kind 0, or one whose index or handle the course does
    // not hold (a stale code), picks nothing: no current shape, handle -1, selected false and
    // info 0.
    void PickFromCode(uint32_t code, bool& selected, int32_t& info);
    // The last picked shape (null for none), its handle (-1 for none) and where that handle
    // lies in course coordinates, rounded to whole units.
    CShape* GetCurrentShape() const { return m_currentShape; }
    int32_t GetCurrentHandle() const { return m_currentHandle; }
    CPoint GetHandlePosition() const { return m_handlePosition; }

    // ---- Creation ----
    // Closes the open motion and chooses the kind registered under the display-name id (none
    // when no kind is). For a kind found: its property dialog becomes the creation template
    // (replacing the old one; a kind that makes none is a failed check), and when the kind's
    // edit-on-create preference is on the dialog is shown at once and its answer returned.
    // Otherwise false.
    bool BeginCreateShape(CStringTable::Id displayNameId);
    // Runs the creation template modally and applies it when accepted; cancelled, it drops
    // the template and the kind (CloseCreationDialog). Returns whether it was accepted. No template is a failed check and answers false; an empty creation name (a
    // shape of the kind was placed since it was chosen) is a failed check, and the template
    // runs all the same.
    bool ShowCreationDialog();
    const CShapeType* GetCreationType() const { return m_creationType; }
    CShapeDialog* GetCreationDialog() const { return m_creationDialog.get(); }
    // The chosen kind's display name until the first shape of it is placed.
    const std::wstring& GetCreationName() const { return m_creationName; }
    // Placing a shape of the chosen kind: Place creates it at the point from the template and
    // clears the selection (tidying, the new shape spared), Drag moves it, Finish moves it a
    // last time and selects it. Place with a shape being placed or no kind chosen, and Drag or
    // Finish with none being placed, are failed checks that change nothing. Place in a full
    // course (kMaxShapes) places nothing and tells the user, so that no shape is being placed
    // after it. The caller records the undo step, labelled with the kind's display name.
    void PlaceNewShape(CPoint point);
    void DragNewShape(CPoint point);
    void FinishNewShape(CPoint point);
    CShape* GetShapeBeingPlaced() const { return m_shapeBeingPlaced; }
    // Runs the property dialog of the selected shapes, fed with each of them, and applies it
    // when accepted; cancelled, it drops the creation template and the kind. Shapes of several kinds: nothing with onlyIfSingle, else a failed check;
    // several shapes with onlyIfSingle, or none selected: nothing.
    void EditSelectionProperties(bool onlyIfSingle);
    // An accepted dialog, taken over. With shapes selected it is applied to each of them as
    // one undo step (UI string UiText::EditMenuProperties3 with the kind's name), and becomes the
    // creation template while a kind is chosen. With none selected it is the creation template: it
    // stays the template when it places by click, else one shape is made at (0, 0) as its own undo
    // step and the kind is dropped. StateChanged either way; a null dialog is a failed check.
    void ApplyPropertiesDialog(std::unique_ptr<CShapeDialog> dialog);
    // Drops the creation template, the kind and its name; StateChanged.
    void CloseCreationDialog();

    // ---- Moving, rotating, handles ----
    // A drag of a single movable shape snaps it to the grid from where it stands.
    void BeginDragSelection();
    void EndDragSelection();
    // Motion MoveSelection: every movable selected shape moves to where it stood when the
    // motion opened plus the deltas added since, snapped.
    void MoveSelectionBy(CPoint delta);
    // While rotating, the centre the rotation started about; otherwise the position of the
    // one selected shape above edit level Fixed, or the rounded centre of the union of the
    // bounds of several. None selected is a failed check and gives (0, 0).
    CPoint GetSelectionCentre() const;
    // The rotation snap holds angles offset + k * 45 (k from -8 to 8), the offset being the
    // angle residue (mod 45) most of the rotatable shapes share, else 0.
    void SetUpRotationSnap();
    // Motion RotateSelection: every rotatable selected shape turns about the selection centre
    // by the snapped sum of the angles since the motion opened, in whole degrees.
    void RotateSelectionBy(float degrees);
    // The accumulated rotation takes its snapped value, and the snap values are cleared.
    void SnapRotation();
    const CStickyValue& GetRotationSnap() const { return m_rotationSnap; }
    float GetAccumulatedRotation() const { return m_rotation; }
    // Motion DragHandle: the current handle moves by the delta and the current shape bends.
    // No current shape is a failed check (the hooks and labels still run).
    void BeginHandleDrag();
    void DragHandleBy(CPoint delta);
    void EndHandleDrag();

    // ---- Flipping, reversing, colours, deleting ----
    // Mirrors the whole course and its coordinate points about the ring centre, unless some
    // shape on the ring stays unselected while a selected one lies on it: then only the
    // selected shapes on the ring, about their own centre. No undo step.
    void FlipSelection(bool horizontal);
    // Whether the last flip mirrored the selection only.
    bool IsFlippingSelectionOnly() const override { return m_flipSelectionOnly; }
    // Every number group reverses where its rules allow, every shape turns round. No undo
    // step.
    void ReverseCourse();
    void CollectSelectionColours(CColorSet& set) const;
    // Every part of `colours` replaces that part's colour in each selected shape. No undo
    // step.
    void ApplyColoursToSelection(const CPartColours& colours) override;
    // Deletes every selected shape and, with withLocked, every locked one, telling every
    // shape before and after. No undo step: the delete command records it.
    void DeleteSelected(bool withLocked) override;
    // Deletes the shapes whose bounds centre lies outside the drawing area with the footer
    // (the current shape spared with keepCurrent) and then shows hint UiText::TipShapesWhoseCenter;
    // the others keep their selection. No undo step.
    void DeleteShapesOutsideDrawingArea(bool keepCurrent);

    // ---- Settings ----
    // Every setter closes the open motion, stores its preference (the keys are in the .cpp;
    // the display switches and lengths have none) and ends with SettingsChanged. None records
    // an undo step: the dialog or command that calls it records one when it is done, which
    // also brings back the shapes that SetRingSize, SetShowUKCFooter and SetNonNegativeLength
    // delete.
    // No undo step. A size not above 0 each way fails a check and the ring stays as it was;
    // otherwise the shapes outside the old ring move with its edges (KeepShapesInRing) and
    // those outside the new drawing area are deleted.
    void SetRingSize(CSize size);
    // No undo step. An index outside 0 to 18 gives the generic list. The jump settings stay
    // when the new list's table holds the jump height; else they become the list's own
    // remembered ones.
    void SetSpecList(int index);
    // The organisation's jump settings; the preference keys begin with its short name. No
    // undo step; the jump height and the long jump may delete shapes (their jump-settings
    // hook).
    void SetJumpHeight(float height);
    void SetLongJumpLength(float length);
    void SetLongJumpPlanks(int32_t planks);
    void SetUKCClass(int32_t ukcClass);
    // No undo step for the shapes on the footer that hiding it deletes.
    void SetShowUKCFooter(bool show);
    void SetShowObsCoords(bool show);
    // The three display switches that are no preferences.
    void SetShowPaths(bool show) override;
    void SetShowNumbers(bool show) override;
    void SetShowHidableText(bool show) override;
    void SetShowGrass(bool show);
    void Set3D(bool on);
    void Set3DCamera(bool on);
    void SetBackground(int32_t code);
    void SetMetricGridSpacing(int32_t metres);
    void SetUsGridSpacing(int32_t feet);
    void SetDisplayOriginX(int32_t code);
    void SetDisplayOriginY(int32_t code);
    void SetMetric(bool metric);
    void SetBaselineCoordFirst(bool first);
    void SetUSCoordUnitsX(int32_t code);
    void SetUSCoordUnitsY(int32_t code);
    // A negative value fails a check and is set all the same; the shapes outside the new
    // drawing area are deleted. No preference; no undo step.
    void SetNonNegativeLength(CourseLength field, float value) override;
    // Closes the open motion and forgets the course's own coordinate points. No undo step.
    void ClearCoordinatePoints();
    // Both 3D flags end off, and stored off, after each view was told of each record. No undo
    // step.
    void ShowPlanView();
    // The ring grown by the margins, (-left, -top) to (width + right, height + bottom), then
    // as the options ask.
    CRect GetDrawingBounds(const CDrawingBoundsOptions& options) const override;
    // The ring already has its new size: every shape (only the selected ones when asked)
    // whose bounds centre lies outside the old ring moves with the nearest edges: by the whole
    // change past two thirds of the old size, half of it between one and two thirds, not at
    // all below. Gives the sides on which such shapes lay. No undo step.
    CRingSides KeepShapesInRing(CSize oldSize, bool onlySelected);
    // The 3D camera record while the 3D-camera flag is on, else the map view record, first
    // fitted to the drawing area with its 10-unit border and the footer.
    const CViewCamera& GetViewSettings();
    // The current record as it stands, not refitted.
    const CViewCamera& GetViewRecord() const override;
    // Motion ViewSettings: the current record is replaced whole.
    void SetViewSettings(const CViewCamera& record);
    // Motion ViewportSize: the current record takes the viewport size.
    void SetViewportSize(CSize size);

    // After a course body was read: unless keepSelection, every shape is deselected (shapes
    // outside the drawing area are kept: a file never loses shapes by being read); every
    // shape's AfterShapeAdded hook runs (deleting those that ask), the coordinate labels are
    // rebuilt and the listeners hear SettingsChanged.
    void AfterLoad(bool keepSelection);
    // Whether the line's links are those a read of the course finds: it was linked by the
    // last read of a whole body of the current format, and no portal within its link radius
    // of either end came, went or moved since.
    bool HasLinksAsRead(const CStraightLine& line) const;
    // That read ended.
    void NoteReadWhole() { m_portalIndex.ForgetChanges(); }
    // A shape such a read added and built, for the portal searches (CPortalIndex::FileAdded).
    void FileReadShape(const CShape* shape) { m_portalIndex.FileAdded(shape); }
    // Rebuilds the coordinate label points; reports Invalidate2D and Invalidate3D of the
    // coordinate-label layer unless obstacle coordinates are hidden and there were no labels to remove.
    void RebuildCoordinateLabels();
    // Rebuilds every shape of both sets and invalidates every layer of every picture.
    void RefreshViewCaches();

    // Motions and undo steps.
    Motion GetMotion() const { return m_motion; }
    // Opens a motion, or closes the open one with Motion::None: a different motion closes the
    // open one into its own step (labelled with its name) first. Repeated calls with the open
    // motion record nothing. While broadcasting, a change is only noted for the crash log.
    void SetMotion(Motion motion);
    // The open motion's text (UiText::MotionMove for MoveSelection); with none open a failed
    // check, and the text UiText::AlertDontSave.
    std::wstring GetMotionName() const;
    // Records one step: the course's body for undo goes onto the history with the label (its
    // first "&" dropped; a trailing "..." dropped from a label of four or more characters).
    // A motion still open is a failed check; the step is recorded all the same.
    void CheckpointUndo(const std::wstring& label);
    void CheckpointUndoById(CStringTable::Id stringId) override;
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

    // Set when a version-3 body other than a paste is read into a course that is read from a
    // file or has moved (ReadCourseBody); cleared by a save in the current format
    // (WriteCourseFile) and by the window's Save.
    bool ReadPreviousVersion() const { return m_readPreviousVersion; }
    void SetReadPreviousVersion(bool read) { m_readPreviousVersion = read; }
    // Every body this course writes is version 3, but for its undo states, which always hold
    // the whole course.
    bool WritesPreviousVersion() const { return m_writePreviousVersion; }
    void SetWritePreviousVersion(bool write) { m_writePreviousVersion = write; }
    // Set when the course moves into another window.
    bool HasMoved() const { return m_moved; }
    void SetMoved(bool moved) { m_moved = moved; }
    // The course was read from a file (ReadCourseFile); the course was made from the
    // course template.
    bool IsReadFromFile() const { return m_readFromFile; }
    void SetReadFromFile(bool read) { m_readFromFile = read; }
    bool IsMadeFromTemplate() const { return m_madeFromTemplate; }
    void SetMadeFromTemplate(bool made) { m_madeFromTemplate = made; }

    // Drawing, comparison, set-up copies and queries (CourseOutput.cpp).

    // Brings the faces of the main shapes (or the comparison shapes) up to date for the
    // face, and unless keysOnly draws each visible one at its placement: main shapes with
    // pick code (index x 4) & 0x1FFFC | 1 by their index in drawing order, comparison
    // shapes with 0.
    void DrawShapes(CGraphics* graphics, bool keysOnly, CShape::FaceMode face, bool comparison) const override;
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
    // then recomputed and the listeners told. No undo step.
    void LoadComparisonCourse(const CCourse& other, bool withNumbers, bool withLines);
    // Closes the motion and deletes the comparison shapes of the categories not kept. A
    // comparison shape of another category fails a check and stays when the one before it
    // stayed. No undo step.
    void FilterComparisonCourse(bool obstacles, bool lines, bool numbers);
    // Rebuilds every main shape, which recomputes its display state.
    void RefreshDisplayStates();

    // Turns this course (a copy made for the set-up dialog) into a set-up sheet: the
    // annotations go, obstacle coordinates show, and every obstacle is recorded at its
    // coordinate points, turned to angle 0 and moved to the free place nearest to its
    // reference point (the set-up dialog's choice, given the obstacle's centre and the ring's
    // size), larger obstacles first. An obstacle for which no free place is left stays on its
    // reference point.
    using ReferencePoint = std::function<CPoint(CPoint centre, CSize ringSize)>;
    void MakeSetUpCopy(const ReferencePoint& referencePoint);

    COutsideCounts CountShapesOutsideRing() const override;
    // Over the start, finish and start-finish lines: line kind 0, 2 and any other kind.
    CEndLineCounts CountEndLines() const override;
    bool HasObstacleWithoutPortals() const override;
    // The portal of a kind in the mask nearest to the point (by distance from its opening,
    // within the radius unless it is negative): a candidate more than 10 units nearer wins,
    // one within 10 units wins when its position is nearer, or as near with a selected owner
    // while the best's is not; of the two directions of one gate the one scoring higher
    // along `direction` (as `mode` makes it) wins. Null when none qualifies.
    const CPortal* FindPortalNear(CPoint point, uint32_t kindMask, PortalDirection mode, CPoint& direction,
                                  float radius) const override;
    // Whether a reverse or jump portal of a shape other than the two lies within spacing of
    // the point along the direction (WithinSpacing with `near`).
    bool SegmentCrossesPortal(CPoint point, CPoint direction, const CShape* a, const CShape* b,
                              bool near) const override;
    // Of the groups that match every given argument (style, flag, series of the text), the
    // one used last (the first of equal stamps); when none matches a new group of the style
    // (style 0 when none), the flag (off when none) and the text's series (digits when
    // none), added to the course.
    CObsNumGroup& FindOrAddObsNumGroup(const CNumberStyle* style, std::optional<bool> flag,
                                       const std::wstring* text) override;
    // A text shape of the plain text placed at the point, in the main set. Null, after a
    // failed check, while the text kind is not registered; null in a full course
    // (kMaxShapes), the user told. No undo step.
    CShape* AddTextShapeAt(CPoint point, const std::wstring& text) override;

private:
    // The label objects of the label points, placed where they keep clear of the obstacles
    // and of each other.
    void BuildCoordinateLabels();
    void PlaceCoordinateLabels();

public:

private:
    // The course's body for undo, as the history stores it, and its body for a file.
    CUndoBody WriteUndoState();
    // Replaces the course by a state of the history.
    void LoadUndoState(const std::string& state);
    // The history starts from the course as it is, and the crash log gets its text.
    void StartHistory();
    // Deletes every main and comparison shape, the number groups and the course's own
    // coordinate points.
    void Clear();
    // The ring within kMaxExtent each way, and each margin within what the ring and the
    // margin before it leave (top before bottom, left before right).
    void FitToExtent();
    // The plank count held to what a body stores.
    static int32_t StorablePlanks(int32_t planks);
    void Broadcast(const std::function<void(CCourseListener&)>& call);
    // The family name id that every selected shape shares, whose kinds' dialog serves them
    // all; the unset id when their families differ or nothing is selected.
    CStringTable::Id SelectionFamilyNameId() const;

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
    // The shapes of m_shapes that took a portal, so that a portal search does not walk every
    // line and label, nor every obstacle far from its point. A shape whose portals all left
    // stays in it. Searches file the shapes that moved since the last.
    mutable CPortalIndex m_portalIndex;
    // How many times a shape left the main set: a walk over a copy of the set need look a
    // shape up only after it changed.
    uint64_t m_shapeRemovals { 0 };
    // ListShapes' list and the removals it follows: with them counted, only an insertion
    // changes the set, and it changes the set's size.
    mutable std::vector<CShape*> m_shapeList;
    mutable uint64_t m_shapeListRemovals { 0 };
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

    // Shared by the selection operations that change flags: when the selection passes between
    // one editable shape and several, the handles of the selected shapes repaint.
    void RefreshSelectionMarks(int32_t editableBefore);
    // The current view record, chosen by the 3D-camera flag.
    CViewCamera& CurrentViewRecord();
    void RebuildAllShapes();
    // One undo step of the dialog's values and colours in every selected shape.
    void ApplyToSelection(CShapeDialog& dialog);
    // The creation template was accepted with nothing selected: it stays for placing by
    // click, or makes its one shape at once.
    void KeepOrUseCreationTemplate();

    // The edit state.
    CShape* m_currentShape { nullptr };
    int32_t m_currentHandle { -1 };
    CPoint m_handlePosition;
    CPoint m_accumulatedMove;
    CPoint m_rotationCentre;
    float m_rotation { 0 };
    // In degrees.
    CStickyValue m_rotationSnap { 15 };
    const CShapeType* m_creationType { nullptr };
    std::unique_ptr<CShapeDialog> m_creationDialog;
    std::wstring m_creationName;
    CShape* m_shapeBeingPlaced { nullptr };
    bool m_flipSelectionOnly { false };
};
