#pragma once
// The base of every object placed on a course: obstacles, paths, lines, text, numbers,
// figures and unusable areas. It holds the shape's course, kind and placement, its selection
// state and serial, its part colours and comparison display state, its portals and its three
// cached faces. What differs between kinds is a virtual operation with the default below.

#include "BoundingBox.h"
#include "Color.h"
#include "Geometry.h"
#include "Transform.h"
#include "colours/PartColours.h"
#include "shapes/ShapeFace.h"
#include "shapes/StickyValue.h"

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CArchive;
class CArchiveWriter;
class CShapeCourse;
class CGraphics;
class CPortal;
class CShapeDialog;
class CShapeType;

// How a shape draws against the comparison course of its course.
enum class DisplayState : int32_t {
    Normal = 0,
    // The comparison course holds an identical shape: drawn in lighter colours.
    MatchesComparison = 1,
    // A shape of the comparison course: palette colour 100, hatched on the map.
    Comparison = 2,
};

// Also the drawing order of a course.
enum class ShapeCategory : int32_t {
    UnusableArea = 0,
    Text = 1,
    Line = 2,
    Obstacle = 3,
    Contact = 4,
    Path = 5,
    ObstacleNumber = 6,
    DogFigure = 7,
    HumanFigure = 8,
};

enum class EditLevel : int32_t {
    // An unusable area pinned in place and not selected.
    Fixed = 0,
    MoveOnly = 1,
    MoveAndRotate = 2,
    // Edited through its handles.
    Handles = 3,
};

class CShape {
public:
    // Which face is drawing.
    enum class FaceMode : uint32_t { Map = 2, Scene3D = 3 };

    // Identity placement, a new serial, part colours with part 10, display state normal.
    CShape();
    // Reports the area the shape covered to its course for repainting.
    virtual ~CShape();
    CShape(const CShape&) = delete;
    CShape& operator=(const CShape&) = delete;

    // Course and kind, a copy of the placement, the display state and the kind's part colours.
    // The course owns the shape once it joins the course's shape set. A position beyond what
    // a course body stores (StorablePoint) is held to it, here and in SetPlacement.
    void Init(CShapeCourse* course, const CShapeType* type, const CTransform& placement, DisplayState state);

    virtual void SetType(const CShapeType* type);
    virtual EditLevel GetEditLevel() const = 0;
    // The edit level's number, unless the kind says otherwise.
    virtual int GetHandleKind(int handle) const;
    virtual CPoint GetPosition() const { return m_placement.GetTranslation2D(); }
    virtual void AddSnapTargets(CStickyValue& /*x*/, CStickyValue& /*y*/, const CShape& /*other*/) const {}
    virtual ShapeCategory GetCategory() const = 0;
    virtual bool IsAnnotation() const { return false; }
    // Whether two portals of this shape lie at different positions (a coordinate that is not a
    // number differs). A portal of another shape fails a check.
    virtual bool PortalsDiffer(const CPortal* a, const CPortal* b) const;
    virtual bool HasReversePortal() const;
    // The travel through the shape from a to b (course coordinates): their distances from the
    // shape's origin, added.
    virtual float LegLength(CPoint a, CPoint b) const;
    virtual int GetHandleCount() const = 0;
    // In shape coordinates.
    virtual CPoint GetHandle(int handle) const = 0;
    // The points whose coordinates a set-up sheet shows: none but for obstacles and contacts.
    // An obstacle without portals fails a check and gives its handle count.
    virtual int GetCoordinatePointCount() const;
    // In shape coordinates; an index not below the count fails a check and gives the origin.
    virtual CPoint GetCoordinatePoint(int i) const;
    // Shown after the display name in the course summary.
    virtual std::wstring GetDetailText() const { return {}; }
    // A colour variant colours the kind's parts apart (the inverted number); variants run
    // from 0 to the count less one.
    virtual int32_t GetVariant() const { return 0; }
    virtual int32_t GetVariantCount() const { return 1; }
    virtual void SetVariant(int32_t /*variant*/) {}
    // Placing a new shape: the start, the drag and the end of its move.
    virtual void MoveTo(CPoint point);
    virtual void DragTo(CPoint point);
    virtual void EndMove();
    // Turns the placement back by the rotation offset, without notification.
    virtual void ApplyRotationOffset();
    // The portal of this shape that the given portal of it became when the shape was
    // flipped, and whether it runs the other way. Null, after a failed check, when there is
    // none or the portal is null.
    virtual CPortal* FindPortal(const CPortal* portal, bool& reversed) const;
    // The centre of the bounds lies on the ring, the shape is editable and, when asked, it is
    // selected.
    virtual bool IsInsideRing(bool onlyWhenSelected) const;
    virtual bool IsMovableSelected() const;
    virtual bool IsRotatableSelected() const;
    // Sets up snapping to the course's grid for a drag that starts where the shape is.
    virtual void BeginDrag();
    virtual void EndDrag();
    virtual void BeginHandleDrag(int /*handle*/) {}
    virtual void EndHandleDrag() {}
    // Moves the handle to the point (course coordinates) and gives the handle dragged from
    // then on. A kind without bending fails a check and keeps the handle.
    virtual int Bend(int handle, CPoint point);
    // Readies an obstacle of a set-up copy; any other category fails a check.
    virtual void PrepareForSetUp();
    // Turns a one-way shape round; a shape whose first portal shares its position with
    // another stays as it is.
    virtual void ReverseDirection();
    // Defaults of a new shape of the kind.
    virtual void ResetToDefaults() {}
    // The kind's fields of an old plain-text line, named by the file name.
    virtual void ReadLegacyText(const std::string& /*fileName*/, std::istream& /*line*/) {}
    virtual void Serialize(CArchive& archive) { SerializeExtra(archive); }
    // The kind's own data in the shape record.
    virtual void SerializeExtra(CArchive& /*archive*/) {}
    // Appends the outside state the kind's drawing depends on (course settings) to a face key.
    virtual void AddDrawKey(CArchiveWriter& /*key*/) const {}
    // Whether the 3D face draws labels that face the view: they scale with their depth in the
    // course's view record, so the face's key holds that view and the shape's place.
    virtual bool DrawsViewFacingLabels() const { return false; }
    virtual bool IsVisible() const { return true; }

    // Hooks through which the course tells every shape about edits: true asks the course to
    // delete the shape.
    virtual bool AfterShapeAdded() { return false; }
    virtual bool BeforeSelectionDeleted() { return false; }
    virtual bool AfterShapesDeleted() { return false; }
    virtual bool AfterSelectionRotated() { return false; }
    virtual bool AfterSelectionMoved() { return false; }
    virtual bool AfterSelectionFlipped() { return false; }
    virtual bool AfterPropertiesChanged() { return false; }
    virtual bool AfterHandleDragged() { return false; }
    virtual bool AfterShapesReversed() { return false; }
    virtual bool AfterJumpSettingsChanged() { return false; }
    virtual bool AfterObstacleAdded() { return false; }
    // Whether AfterShapeAdded always builds the shape again (or asks for its deletion), so
    // that a read need not build it as it is added.
    virtual bool IsBuiltAfterShapeAdded() const { return false; }

    // The kind's values into and out of its own dialog.
    virtual void PropertiesToDialog(CShapeDialog* /*dialog*/) const {}
    virtual void PropertiesFromDialog(const CShapeDialog* /*dialog*/) {}
    // In shape coordinates, in the style PrepareDrawingStyle set.
    virtual void Describe2D(CGraphics* graphics) const = 0;
    virtual void Describe3D(CGraphics* graphics) const { Describe2D(graphics); }
    virtual void DescribeShadow(CGraphics* /*graphics*/) const {}
    virtual bool HasShadow() const { return false; }
    // Recomputes what the kind derives from its data (portal positions, parts).
    virtual void RebuildDerived() {}
    // Degrees by which the kind's symbol is turned against its placement.
    virtual float GetRotationOffset() const { return 0; }

    CShapeCourse* GetCourse() const { return m_course; }
    const CShapeType* GetType() const { return m_type; }
    uint32_t GetSerial() const { return m_serial; }
    // In a walk over the shapes at `i`, asks for the first `lines` cache lines of the shape
    // some places ahead: those of a large course lie beyond the caches, and apart once earlier
    // courses have left the heap in pieces. The shape is not read, so it may be one deleted
    // since.
    static void PrefetchAhead(const std::vector<CShape*>& shapes, size_t i, size_t lines = 1)
    {
        constexpr size_t ahead = 8;
        if (i + ahead >= shapes.size())
            return;
        for (size_t line = 0; line < lines; ++line)
            __builtin_prefetch(reinterpret_cast<const char*>(shapes[i + ahead]) + 64 * line);
    }

    const CTransform& GetPlacement() const { return m_placement; }
    // Takes the placement (without rotation for a shape that cannot rotate); a changed
    // display state rebuilds the shape, else it is repainted.
    void SetPlacement(const CTransform& placement);
    const CTransform& GetSavedPlacement() const { return m_savedPlacement; }
    void SavePlacement() { m_savedPlacement = m_placement; }
    // Moves the shape to the point as the sticky values map it, in whole units.
    void SetPositionSnapped(CPoint point);

    // Recomputes derived data, display state and bounds, then repaints. The 3D face is
    // measured when its bounds are first asked for.
    void Rebuild();
    // Reports the shape's layers to the course for repainting.
    void Invalidate();

    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected);
    bool WasSelected() const { return m_wasSelected; }
    void SetWasSelected(bool wasSelected) { m_wasSelected = wasSelected; }
    bool IsLocked() const { return m_locked; }
    void SetLocked(bool locked) { m_locked = locked; }
    // Takes the next serial, which moves the shape to the end of its category in the course.
    void RenewSerial();
    // The same for a shape in no course's set.
    void RenewSerialOutsideSet();

    // The bounds of both faces in course coordinates.
    CRect GetBounds() const;
    // The bounds of the 2D face alone, taken as GetBounds takes them: what the map draws of
    // the shape, known without measuring the 3D face.
    CRect GetMapBounds() const;
    // GetBounds widened to the openings of the shape's portals, where the portal searches
    // look for them: a line read with its ends off its origin keeps its gate off its drawing.
    // It holds GetKnownPortalBounds even where the model's bounds are not numbers.
    CRect GetPortalBounds() const;
    // The part of GetPortalBounds known without measuring the 3D face: the map bounds, when
    // they are numbers in order, and the openings.
    CRect GetKnownPortalBounds() const;
    // No point lies nearer to any of the shape's portals than to this rectangle, with room for
    // rounding; infinite when a portal's reach has no bounds that are numbers or lies beyond
    // kReachLimit. Known without measuring the 3D face.
    CRect GetPortalReach() const;
    // Beyond this coordinate a portal's distance may overflow and not be a number.
    static constexpr float kReachLimit = 1e30f;
    const CBoundingBox& GetBounds2D() const { return m_bounds2D; }
    const CBoundingBox& GetBounds3D() const;

    // A portal of another owner fails a check and is neither added nor removed.
    void AttachPortal(CPortal* portal, bool attach);
    bool HasPortal(const CPortal* portal) const;
    // Ordered by address.
    const std::vector<CPortal*>& GetPortals() const { return m_portals; }

    // A null dialog fails a check and is left alone.
    void AddToPropertiesDialog(CShapeDialog* dialog) const;
    void ApplyPropertiesDialog(const CShapeDialog* dialog);
    void InvalidateHandles() const;

    DisplayState GetDisplayState() const { return m_displayState; }
    FaceMode GetFaceMode() const { return m_faceMode; }
    const CPartColours& GetPartColours() const { return m_partColours; }
    CPartColours& GetPartColours() { return m_partColours; }

    // Palette indices of the colour roles, after the display state and the face drawing.
    int32_t GetPartColourIndex(int32_t part) const;
    int32_t GetForegroundColourIndex() const;
    int32_t GetFillColourIndex() const;
    int32_t GetTextColourIndex() const;
    int32_t GetBackgroundColourIndex() const;
    // The palette colours of the same roles.
    CColor GetPartColour(int32_t part) const;
    CColor GetForegroundColour() const;
    CColor GetFillColour() const;
    CColor GetTextColour() const;
    CColor GetBackgroundColour() const;
    CColor GetHighlightColour() const;
    // The style every face starts from.
    void PrepareDrawingStyle(CGraphics* graphics) const;

    // Brings the key of the face of that mode up to date.
    void UpdateFaceKey(FaceMode mode);
    // Each handle's marker (GetMarkerShape of its handle kind, or of kind 2 for all when
    // `allOfKind2`) at the handle's place, with pick code (index x 4) & 0x1FFFC | handle x
    // 131072 | 2.
    void DrawHandles(CGraphics* graphics, int index, bool allOfKind2) const;

    const CShape2D& GetFace2D() const { return m_face2D; }
    // Measured, as a renderer reads the face's bounds.
    const CShape3D& GetFace3D() const;
    const CShadow& GetShadow() const;

protected:
    CStickyValue& GetStickyX() { return m_stickyX; }
    CStickyValue& GetStickyY() { return m_stickyY; }

private:
    friend class CShapeBase;
    friend class CShape2D;
    friend class CShape3D;
    friend class CShadow;
    // A label takes a shape's colours as the shape's face of the label's face would.
    friend class CTextLabel;

    bool Snaps() const;
    // Whether the 3D face draws and the kind has the part for it.
    bool Uses3DPart(int32_t part) const;
    void AddGridSnapValues();
    void SetFaceMode(FaceMode mode) const { m_faceMode = mode; }
    static void MeasureFace(CShapeBase& face, CBoundingBox& bounds);
    void MeasureFace3DIfDue() const;
    // The map face or the model, other than `face`, whose key was made at the current key
    // stamp; null when there is none.
    const CShapeBase* FaceKeyedBeside(const CShapeBase& face) const;
    CShape3D& Face3D() const;
    void BoundsChanged();
    void ReportIfSelected(uint32_t flags) const;

    CShapeCourse* m_course { nullptr };
    const CShapeType* m_type { nullptr };
    CTransform m_placement;
    bool m_selected { false };
    bool m_wasSelected { false };
    bool m_locked { false };
    uint32_t m_serial { 0 };
    CPartColours m_partColours;
    DisplayState m_displayState { DisplayState::Normal };
    CBoundingBox m_bounds2D;
    // The 3D face is measured on first use: a read asks for it only of the shapes its portal
    // searches file.
    mutable CBoundingBox m_bounds3D;
    mutable bool m_face3DDue { false };
    // GetBounds as last made from the placement and the two boxes; the portal searches ask
    // every obstacle's bounds for each line end.
    mutable std::optional<CRect> m_bounds;
    mutable std::optional<CRect> m_mapBounds;
    mutable std::optional<CRect> m_portalBounds;
    mutable std::optional<CRect> m_knownPortalBounds;
    mutable std::optional<CRect> m_portalReach;
    // Goes on at every build and placement: the faces keyed at one stamp were keyed from the
    // same colours, display state and kind data.
    uint32_t m_keyStamp { 0 };
    // Not owned: the portals are members of the derived shape or owned by it. A sorted
    // vector: shapes hold a handful, and every shape read from a file attaches them.
    std::vector<CPortal*> m_portals;
    CShape2D m_face2D { this };
    // Made when first asked for: most shapes read are never drawn in 3D, and each face is a
    // sixth of a shape's bytes, written by every construction.
    mutable std::unique_ptr<CShape3D> m_face3D;
    mutable std::unique_ptr<CShadow> m_shadow;
    // Set by the face that draws.
    mutable FaceMode m_faceMode { FaceMode::Map };
    // What only moves and drags use, after what every read and write of a shape touches, so
    // that those touch fewer cache lines of it.
    CTransform m_savedPlacement;
    CStickyValue m_stickyX { 240 };
    CStickyValue m_stickyY { 240 };
};
