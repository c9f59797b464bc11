/*
 * Holds the behaviour that course objects share: placing, dragging, turning, selecting, colouring
 * and measuring. A shape is first given its course and kind by Init. After that, SetPlacement
 * takes changes of place and Rebuild takes changes of data, and both move the key stamp on, drop
 * the cached bounds and report to the course for repainting. The bounds getters fill their caches
 * on demand, and the 3D face is measured only when something needs its box. Colour getters depend
 * on the display state and on which face is drawing. Most operations after Init use the course
 * pointer without testing it.
 */
#include "shapes/Shape.h"

#include "Check.h"
#include "Font.h"
#include "GeometryMath.h"
#include "Graphics.h"
#include "MeasureGraphics.h"
#include "shapes/ShapeDialog.h"
#include "shapes/ShapeCourse.h"
#include "colours/Palette.h"
#include "shapes/ShapeType.h"
#include "measure/StorableRange.h"
#include "shapes/MarkerShape.h"
#include "shapes/Portal.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// One counter for the process; the first shape gets 1.
uint32_t TakeSerial()
{
    static uint32_t last = 0;
    return ++last;
}

bool SamePosition(CPoint a, CPoint b)
{
    // Exact comparison without tolerance, so two portals share a position only when both
    // coordinates are identical.
    return a.x == b.x && a.y == b.y;
}

CColor PaletteColour(int32_t index)
{
    return GetPalette().GetColor(index);
}

// Palette indices of the colour roles.
constexpr int32_t kHighlightIndex = 20;
constexpr int32_t kComparisonIndex = 100;
constexpr int32_t kWhiteIndex = 255;

// Parts that a kind may have for its 3D face.
constexpr int32_t kLinePart = 10;
constexpr int32_t k3DForegroundPart = 15;
constexpr int32_t k3DFillPart = 25;
constexpr int32_t k3DTextPart = 26;

// Position snapping while dragging: the grid every foot, or every half metre on a metric
// course, held within a width of 40.
constexpr float kSnapWidth = 40;
constexpr int64_t kUsSnapStep = 120;

// A position a course body cannot store would come back elsewhere once saved: it is held to
// the storable range.
CTransform WithStorablePosition(const CTransform& placement)
{
    const CPoint position = placement.GetTranslation2D();
    const CPoint storable = StorablePoint(position);
    if (storable.x == position.x && storable.y == position.y)
        return placement;
    // Only the translation is replaced; the rotation of the given placement carries over.
    CTransform held = placement;
    held.SetTranslation2D(storable);
    return held;
}

}

CShape::CShape() : m_serial(TakeSerial()) {}

CShape::~CShape()
{
    // Uses the course pointer once more, so a course has to outlive the shapes that were given to
    // it.
    Invalidate();
}

void CShape::Init(CShapeCourse* course, const CShapeType* type, const CTransform& placement, DisplayState state)
{
    // The course is set before BoundsChanged, which reports the move to it.
    m_course = course;
    m_type = type;
    m_placement = WithStorablePosition(placement);
    BoundsChanged();
    m_displayState = state;
    if (ZCHECK(type))
        m_partColours = type->GetPartColours();
    // Portals attached before the course was known could not be reported by AttachPortal, so the
    // course hears of them here.
    if (m_course && !m_portals.empty())
        m_course->NotePortalAttached(this);
}

void CShape::SetType(const CShapeType* type)
{
    // The kind's colours replace the shape's own, so colours set on the shape before are lost. A
    // null type fails the check and leaves the earlier colours in place.
    m_type = type;
    if (ZCHECK(type))
        m_partColours = type->GetPartColours();
}

int CShape::GetHandleKind(int /*handle*/) const
{
    return static_cast<int>(GetEditLevel());
}

bool CShape::PortalsDiffer(const CPortal* a, const CPortal* b) const
{
    if (!ZCHECK(a && b))
        return false;
    // A foreign owner is only reported; the positions are still compared.
    ZCHECK(a->GetOwner() == this && b->GetOwner() == this);
    return !SamePosition(a->GetPosition(), b->GetPosition());
}

bool CShape::HasReversePortal() const
{
    return std::ranges::any_of(m_portals, [](const CPortal* portal) {
        return (portal->GetKindBits() & CPortal::kReverse) != 0;
    });
}

float CShape::LegLength(CPoint a, CPoint b) const
{
    // In shape coordinates the origin is at zero, so each length is a distance from it. For an
    // unrotated shape at (100, 0), the points (70, 0) and (150, 0) give 30 + 50 = 80.
    return Length2D(m_placement.InverseApply2D(a)) + Length2D(m_placement.InverseApply2D(b));
}

int CShape::GetCoordinatePointCount() const
{
    const ShapeCategory category = GetCategory();
    if (category != ShapeCategory::Obstacle && category != ShapeCategory::Contact)
        return 0;
    if (!ZCHECK(!m_portals.empty()))
        return GetHandleCount();
    // The whole bit set is compared, not just the jump bit: a first portal that is purely a jump
    // gives one point, and one with further bits counts the handles.
    return (*m_portals.begin())->GetKindBits() == CPortal::kJump ? 1 : GetHandleCount();
}

CPoint CShape::GetCoordinatePoint(int i) const
{
    if (!ZCHECK(i >= 0 && i < GetCoordinatePointCount()))
        return {};
    // Matches the count of 1 above: the single point of a jump is the shape's own origin, not its
    // first handle.
    if (!m_portals.empty() && (*m_portals.begin())->GetKindBits() == CPortal::kJump)
        return {};
    return GetHandle(i);
}

void CShape::MoveTo(CPoint point)
{
    if (GetEditLevel() == EditLevel::Fixed)
        return;
    // BeginDrag sets both offsets to the present position, so the zeros below have to come after
    // it.
    BeginDrag();
    // Placing a new shape snaps it to the grid values themselves.
    m_stickyX.SetOffset(0);
    m_stickyY.SetOffset(0);
    SetPositionSnapped(point);
}

void CShape::DragTo(CPoint point)
{
    if (GetEditLevel() == EditLevel::Fixed)
        return;
    // Relies on the snap values and offsets that MoveTo or BeginDrag set up.
    SetPositionSnapped(point);
}

void CShape::EndMove()
{
    if (GetEditLevel() == EditLevel::Fixed)
        return;
    EndDrag();
}

void CShape::ApplyRotationOffset()
{
    // A placement at 90 degrees with an offset of 30 ends at 60. The field is written directly, so
    // SetPlacement's display state test and repaint do not take place.
    m_placement.SetRotationZ(m_placement.GetRotation() - GetRotationOffset());
    BoundsChanged();
}

CPortal* CShape::FindPortal(const CPortal* portal, bool& reversed) const
{
    // Set before the check, so the caller has a defined value even when null is returned.
    reversed = false;
    if (!ZCHECK(portal))
        return nullptr;
    const uint32_t kind = portal->GetKindBits();

    // Where the portal lies once the shape is mirrored across its own y axis, in the frame
    // of the kind's symbol.
    CTransform offset;
    offset.SetRotationZ(GetRotationOffset());
    const CPoint position = portal->GetPosition();
    const CPoint direction = portal->GetDirection();
    const CPoint mirrored = offset.InverseApply2D({ -position.x, position.y });
    const CPoint mirroredDirection = offset.InverseApplyToVector2D({ -direction.x, direction.y });
    // Scaled so that the test below compares the cosine of the angle between the directions with
    // 0.999: up to about 2.5 degrees apart counts as the same way.
    const float tolerance = Length2D(mirroredDirection) * 0.999f;

    // The first candidate that runs the same way wins; else the last one met.
    CPortal* result = nullptr;
    for (CPortal* candidate : m_portals) {
        if (candidate->GetKindBits() != kind || !SamePosition(candidate->GetPosition(), mirrored))
            continue;
        const CPoint d = candidate->GetDirection();
        // Without a rotation offset, a portal at (30, 10) facing (1, 0) is sought at (-30, 10)
        // facing (-1, 0). A candidate there facing (-1, 0) gives 0.999 > 1, not reversed; one
        // facing (1, 0) gives 0.999 > -1, reversed.
        reversed = Length2D(d) * tolerance > d.x * mirroredDirection.x + d.y * mirroredDirection.y;
        result = candidate;
        if (!reversed)
            break;
    }
    ZCHECK(result);
    return result;
}

bool CShape::IsInsideRing(bool onlyWhenSelected) const
{
    const CRect bounds = GetBounds();
    const CPoint centre { (bounds.x0 + bounds.x1) / 2, (bounds.y0 + bounds.y1) / 2 };
    // Zero counts as on the ring, the full width or height does not. A centre that is not a number
    // fails the comparisons and counts as outside.
    const bool onRing = centre.x >= 0 && centre.x < m_course->GetWidth() && centre.y >= 0
        && centre.y < m_course->GetHeight();
    return onRing && (!onlyWhenSelected || m_selected) && GetEditLevel() != EditLevel::Fixed;
}

bool CShape::IsMovableSelected() const
{
    return m_selected && GetEditLevel() != EditLevel::Fixed;
}

bool CShape::IsRotatableSelected() const
{
    return m_selected && GetEditLevel() != EditLevel::Fixed;
}

bool CShape::Snaps() const
{
    // Decides whether BeginDrag sets up the grid. Shapes edited through handles are left out even
    // in the listed categories.
    switch (GetCategory()) {
    case ShapeCategory::Obstacle:
    case ShapeCategory::Contact:
    case ShapeCategory::ObstacleNumber:
    case ShapeCategory::DogFigure:
    case ShapeCategory::HumanFigure:
        return GetEditLevel() != EditLevel::Handles;
    default:
        return false;
    }
}

void CShape::AddGridSnapValues()
{
    const float width = m_course->GetWidth();
    const float height = m_course->GetHeight();
    const float largest = std::max(width, height);
    const bool metric = m_course->IsMetric();
    // With 120 units to a foot, half a metre is 50000 / 254 units; adding 127, half the divisor,
    // rounds to the nearest. A US course of 1200 by 900 gets 120 to 1080 across and 120 to 840
    // along the other side, as a value equal to the side is left out.
    for (int64_t k = 1;; ++k) {
        // Every half metre rounded to a whole unit: 197, 394, 591, ...
        const float value = static_cast<float>(metric ? (k * 50000 + 127) / 254 : k * kUsSnapStep);
        // Written as a negation so that a size that is not a number ends the loop at once.
        if (!(value < largest))
            break;
        if (value < width)
            m_stickyX.AddValue(value);
        if (value < height)
            m_stickyY.AddValue(value);
    }
}

// The values added here stay until EndDrag clears them, so the two calls belong in pairs.
void CShape::BeginDrag()
{
    if (!Snaps())
        return;
    m_stickyX.SetWidth(kSnapWidth);
    m_stickyY.SetWidth(kSnapWidth);
    AddGridSnapValues();
    // The drag starts where the shape is, without a jump onto the grid.
    const CPoint position = GetPosition();
    m_stickyX.SetOffset(position.x);
    m_stickyY.SetOffset(position.y);
}

// Clears without asking Snaps, so values that a derived kind added through GetStickyX and
// GetStickyY go as well.
void CShape::EndDrag()
{
    m_stickyX.Clear();
    m_stickyY.Clear();
}

int CShape::Bend(int handle, CPoint /*point*/)
{
    ZFAIL();
    return handle;
}

void CShape::PrepareForSetUp()
{
    ZCHECK(GetCategory() == ShapeCategory::Obstacle);
}

void CShape::ReverseDirection()
{
    if (m_portals.empty())
        return;
    // The portals are ordered by address, so the first is the one lowest in memory.
    const CPortal* first = *m_portals.begin();
    ZCHECK((first->GetKindBits() & (CPortal::kReverse | CPortal::kLine | CPortal::kJump)) != 0);
    // A gate that can be passed both ways needs no turning.
    const bool twoWay = std::any_of(std::next(m_portals.begin()), m_portals.end(), [first](const CPortal* other) {
        return SamePosition(other->GetPosition(), first->GetPosition());
    });
    if (twoWay)
        return;
    CTransform turned = m_placement;
    turned.SetRotationZ(turned.GetRotation() - 180);
    // SetPlacement clears the rotation of a shape that may only be moved, so the turn lasts only
    // from MoveAndRotate upwards.
    SetPlacement(turned);
}

// Needs a course, unlike Init, because the comparison state is asked of it.
void CShape::SetPlacement(const CTransform& placement)
{
    m_placement = WithStorablePosition(placement);
    // Relies on the order of the EditLevel values: Fixed and MoveOnly lie below the levels that
    // may rotate.
    if (GetEditLevel() <= EditLevel::MoveOnly)
        m_placement.ClearRotation();
    ++m_keyStamp;
    BoundsChanged();
    // Asked after the new placement is stored, since a move can make the shape start or stop
    // matching one in the comparison course. A changed state changes the colours, which calls for
    // a full rebuild and not just a repaint.
    const DisplayState state = m_course->ComparisonState(*this, nullptr);
    if (state != m_displayState) {
        m_displayState = state;
        Rebuild();
    } else {
        Invalidate();
    }
}

void CShape::SetPositionSnapped(CPoint point)
{
    CTransform placement = m_placement;
    // Rounds to the nearest whole unit with halves going up: 12.5 becomes 13 and -12.5 becomes
    // -12. The rotation stays as it is.
    placement.SetTranslation2D({ std::floor(m_stickyX.Map(point.x) + 0.5f), std::floor(m_stickyY.Map(point.y) + 0.5f) });
    SetPlacement(placement);
}

// The box is read last, once the face has its key and has been measured.
void CShape::MeasureFace(CShapeBase& face, CBoundingBox& bounds)
{
    face.UpdateKey();
    CMeasureGraphics::GetObject().MeasureSubshape(&face);
    bounds = face.GetBounds();
}

void CShape::MeasureFace3DIfDue() const
{
    if (!m_face3DDue)
        return;
    // Cleared before measuring, so that a request for the 3D bounds made meanwhile returns the box
    // at hand and does not start measuring again.
    m_face3DDue = false;
    MeasureFace(Face3D(), m_bounds3D);
}

// The asking face is ruled out by its address. The model is reached through m_face3D and not
// Face3D(), which would create it just to find that it has no key.
const CShapeBase* CShape::FaceKeyedBeside(const CShapeBase& face) const
{
    if (&face != &m_face2D && m_face2D.IsKeyedAt(m_keyStamp))
        return &m_face2D;
    if (m_face3D && &face != m_face3D.get() && m_face3D->IsKeyedAt(m_keyStamp))
        return m_face3D.get();
    return nullptr;
}

// Makes the face without measuring it; GetFace3D and GetBounds3D see to the measuring.
CShape3D& CShape::Face3D() const
{
    if (!m_face3D)
        // The face draws through its owner, which is never itself a const object.
        m_face3D = std::make_unique<CShape3D>(const_cast<CShape*>(this));
    return *m_face3D;
}

const CBoundingBox& CShape::GetBounds3D() const
{
    MeasureFace3DIfDue();
    return m_bounds3D;
}

const CShape3D& CShape::GetFace3D() const
{
    MeasureFace3DIfDue();
    return Face3D();
}

const CShadow& CShape::GetShadow() const
{
    if (!m_shadow)
        m_shadow = std::make_unique<CShadow>(const_cast<CShape*>(this));
    return *m_shadow;
}

// The order matters: derived data comes first because the map face is measured from it, and the
// display state is settled before measuring. The cached bounds are dropped after the new map box
// is in and the 3D face is marked as due, so that nothing cached along the way from old boxes
// survives.
void CShape::Rebuild()
{
    ++m_keyStamp;
    m_face2D.InvalidateKey();
    // A face made later starts with no key.
    if (m_face3D)
        m_face3D->InvalidateKey();
    RebuildDerived();
    m_displayState = m_course->ComparisonState(*this, nullptr);
    MeasureFace(m_face2D, m_bounds2D);
    m_face3DDue = true;
    BoundsChanged();
    Invalidate();
}

void CShape::Invalidate()
{
    // A shape that never joined a course has nobody to tell.
    if (!m_course)
        return;
    m_course->Invalidate2D(CCourseListener::kShapeLayer);
    m_course->Invalidate3D(CCourseListener::kShapeLayer);
    if (HasShadow())
        m_course->Invalidate3D(CCourseListener::kShadowLayer);
    // The course test above covers this call too, as ReportIfSelected makes none of its own.
    ReportIfSelected(CCourseListener::kSelectionLayer);
}

void CShape::ReportIfSelected(uint32_t flags) const
{
    // The course is used untested: SetSelected already needs one to select a shape.
    if (!m_selected)
        return;
    m_course->Invalidate2D(flags);
    m_course->Invalidate3D(flags);
}

void CShape::SetSelected(bool selected)
{
    // A repeated call with the same value causes no repaint.
    if (selected == m_selected)
        return;
    m_selected = selected;
    m_course->Invalidate2D(CCourseListener::kSelectionLayer);
    m_course->Invalidate3D(CCourseListener::kSelectionLayer);
}

void CShape::RenewSerialOutsideSet()
{
    m_serial = TakeSerial();
}

void CShape::RenewSerial()
{
    // The course orders its shapes by serial, so the shape has to leave the set under its old
    // serial and come back under the new one. Changing the serial while it is in the set would
    // break that order.
    m_course->RemoveFromShapeSet(this);
    m_serial = TakeSerial();
    m_course->InsertIntoShapeSet(this);
    m_course->Invalidate2D(CCourseListener::kShapeLayer);
    m_course->Invalidate2D(CCourseListener::kSelectionLayer);
}

namespace {

// Course units a pixel, at the widest view the bounds allow for.
constexpr float kBoundsUnitsPerPixel = 48;

bool IsOrderedNumbers(const CRect& rect)
{
    // Equal edges pass, so a single point or a line counts as ordered.
    return std::isfinite(rect.x0) && std::isfinite(rect.y0) && std::isfinite(rect.x1) && std::isfinite(rect.y1)
        && rect.x0 <= rect.x1 && rect.y0 <= rect.y1;
}

// A portal's distance and its reach's corners are rounded each their own way: the reach
// grows by more than either could be off, as a share of the coordinates.
CRect ReachWithRoomForRounding(const CRect& reach)
{
    // As the edges are in order, the negated low edges and the high edges cover the largest
    // magnitude. An infinite rectangle contains every point, so no portal gets ruled out by it.
    if (!IsOrderedNumbers(reach) || std::max({ -reach.x0, -reach.y0, reach.x1, reach.y1 }) > CShape::kReachLimit) {
        constexpr float kFar = std::numeric_limits<float>::infinity();
        return { -kFar, -kFar, kFar, kFar };
    }
    const float largest = std::max({ std::fabs(reach.x0), std::fabs(reach.y0), std::fabs(reach.x1), std::fabs(reach.y1) });
    // A reach of -4096 to 4096 on both axes gets a room of 1 + 1 = 2 and becomes -4098 to 4098.
    // The constant 1 keeps some room for coordinates near zero.
    const float room = 1 + largest / 4096;
    return { reach.x0 - room, reach.y0 - room, reach.x1 + room, reach.y1 + room };
}

}

CRect CShape::GetBounds() const
{
    if (!m_bounds) {
        CBoundingBox bounds = m_bounds2D;
        // The boxes are joined in shape coordinates and placed once. The first call after a
        // rebuild measures the 3D face here; GetMapBounds avoids that cost.
        bounds.Union(GetBounds3D());
        m_bounds = CRect(m_placement.ApplyToBox(bounds.Evaluate(kBoundsUnitsPerPixel)));
    }
    return *m_bounds;
}

CRect CShape::GetMapBounds() const
{
    if (!m_mapBounds)
        m_mapBounds = CRect(m_placement.ApplyToBox(m_bounds2D.Evaluate(kBoundsUnitsPerPixel)));
    return *m_mapBounds;
}

CRect CShape::GetPortalBounds() const
{
    if (!m_portalBounds) {
        CRect bounds = GetBounds();
        for (const CPortal* portal : m_portals) {
            const CRect opening = portal->GetOpeningBounds();
            bounds.Include({ opening.x0, opening.y0 });
            bounds.Include({ opening.x1, opening.y1 });
        }
        // Where the model's bounds are numbers this changes nothing: they hold the map's.
        const CRect known = GetKnownPortalBounds();
        // fmin and fmax return the other value when one is not a number: NaN and -50 give -50. So
        // the known bounds survive a model whose bounds are unusable.
        m_portalBounds = CRect(std::fmin(bounds.x0, known.x0), std::fmin(bounds.y0, known.y0),
                               std::fmax(bounds.x1, known.x1), std::fmax(bounds.y1, known.y1));
    }
    return *m_portalBounds;
}

CRect CShape::GetKnownPortalBounds() const
{
    if (!m_knownPortalBounds) {
        // NaN marks a rectangle that holds nothing yet. A shape with an empty map face and no
        // portals keeps it.
        constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
        CRect bounds(kNone, kNone, kNone, kNone);
        // Bounds out of order or not numbers would not be held by the whole bounds.
        if (const CRect map = GetMapBounds(); !m_bounds2D.IsEmpty() && IsOrderedNumbers(map))
            bounds = map;
        for (const CPortal* portal : m_portals) {
            const CRect opening = portal->GetOpeningBounds();
            for (const CPoint end : { CPoint { opening.x0, opening.y0 }, CPoint { opening.x1, opening.y1 } }) {
                // An opening from (10, 20) to (30, 40) starts the rectangle as the point (10, 20)
                // and then widens it to both corners. An end whose x is NaN leaves the mark
                // standing, so the next end starts afresh.
                if (std::isnan(bounds.x0))
                    bounds = CRect(end.x, end.y, end.x, end.y);
                else
                    bounds.Include(end);
            }
        }
        m_knownPortalBounds = bounds;
    }
    return *m_knownPortalBounds;
}

CRect CShape::GetPortalReach() const
{
    if (!m_portalReach) {
        CRect reach;
        for (size_t i = 0; i < m_portals.size(); ++i) {
            const CRect portal = m_portals[i]->GetReachBounds();
            // The first portal sets the reach outright, so the default rectangle does not count
            // towards it.
            if (i == 0)
                reach = portal;
            else
                reach = CRect(std::min(reach.x0, portal.x0), std::min(reach.y0, portal.y0),
                              std::max(reach.x1, portal.x1), std::max(reach.y1, portal.y1));
        }
        m_portalReach = ReachWithRoomForRounding(reach);
    }
    return *m_portalReach;
}

// The one place that drops all the cached rectangles; a new cache has to be reset here, and in
// AttachPortal too if it depends on portals. The course is told last, so that if it asks for
// bounds in return it gets fresh ones.
void CShape::BoundsChanged()
{
    m_bounds.reset();
    m_mapBounds.reset();
    m_portalBounds.reset();
    m_knownPortalBounds.reset();
    m_portalReach.reset();
    if (m_course)
        m_course->NoteShapeMoved(this);
}

void CShape::AttachPortal(CPortal* portal, bool attach)
{
    if (!ZCHECK(portal && portal->GetOwner() == this))
        return;
    // The vector stays sorted by address and free of duplicates: inserting at this place keeps the
    // order HasPortal searches by. Attaching a portal twice or detaching an absent one leaves the
    // list as it is.
    const auto place = std::ranges::lower_bound(m_portals, portal);
    const bool present = place != m_portals.end() && *place == portal;
    // Only these three caches take portals into account; the face bounds stay valid.
    m_portalBounds.reset();
    m_knownPortalBounds.reset();
    m_portalReach.reset();
    if (attach && !present) {
        m_portals.insert(place, portal);
        // Without a course yet, Init makes this report later.
        if (m_course)
            m_course->NotePortalAttached(this);
    }
    else if (!attach && present)
        m_portals.erase(place);
}

bool CShape::HasPortal(const CPortal* portal) const
{
    // std::less gives unrelated pointers a consistent order, which a bare < does not promise, and
    // it agrees with the order used for inserting.
    return std::ranges::binary_search(m_portals, portal, std::less<const CPortal*>());
}

void CShape::AddToPropertiesDialog(CShapeDialog* dialog) const
{
    if (!ZCHECK(dialog))
        return;
    dialog->AddShape(m_type, GetVariant(), m_partColours);
    PropertiesToDialog(dialog);
}

void CShape::ApplyPropertiesDialog(const CShapeDialog* dialog)
{
    if (!ZCHECK(dialog))
        return;
    PropertiesFromDialog(dialog);
    // The colours are taken over after the kind's own values. This method itself does not call
    // Rebuild.
    m_partColours.CopyFrom(dialog->GetColorSet());
}

void CShape::InvalidateHandles() const
{
    if (!m_selected)
        return;
    for (int i = 0; i < GetHandleCount(); ++i) {
        // One handle of another kind than 2 is enough to report the whole selection layer, once. A
        // shape whose handles are all of kind 2 reports nothing.
        if (GetHandleKind(i) != 2) {
            ReportIfSelected(CCourseListener::kSelectionLayer);
            return;
        }
    }
}

int32_t CShape::GetPartColourIndex(int32_t part) const
{
    // The two comparison states override the part, so every part of such a shape gets the same
    // index. An unknown state fails a check and falls back to the part's own colour.
    switch (m_displayState) {
    case DisplayState::Comparison:
        return kComparisonIndex;
    case DisplayState::MatchesComparison:
        return kHighlightIndex;
    case DisplayState::Normal:
        break;
    default:
        ZFAIL();
        break;
    }
    return m_partColours.GetColourIndex(part);
}

bool CShape::Uses3DPart(int32_t part) const
{
    // The answer depends on the face that last set the mode, so the colour getters are meant to be
    // read while a face is drawing.
    return m_faceMode == FaceMode::Scene3D && m_partColours.HasPart(part);
}

int32_t CShape::GetForegroundColourIndex() const
{
    // With this part, a matching shape gets index 20 in 3D; without it, or on the map, it gets the
    // light shade of its line colour.
    if (Uses3DPart(k3DForegroundPart))
        return GetPartColourIndex(k3DForegroundPart);
    switch (m_displayState) {
    case DisplayState::MatchesComparison:
        return LightPaletteIndex(m_partColours.GetColourIndex(kLinePart));
    case DisplayState::Comparison:
        return kComparisonIndex;
    default:
        return m_partColours.GetColourIndex(kLinePart);
    }
}

int32_t CShape::GetFillColourIndex() const
{
    if (Uses3DPart(k3DFillPart))
        return GetPartColourIndex(k3DFillPart);
    switch (m_displayState) {
    case DisplayState::MatchesComparison:
        // The normal fill is already the light shade of the line colour. A matching shape uses
        // that shade for its lines, so its fill goes to white.
        return kWhiteIndex;
    case DisplayState::Comparison:
        return kComparisonIndex;
    default:
        return LightPaletteIndex(m_partColours.GetColourIndex(kLinePart));
    }
}

int32_t CShape::GetTextColourIndex() const
{
    if (Uses3DPart(k3DTextPart))
        return GetPartColourIndex(k3DTextPart);
    // The fallback may itself pick the 3D foreground part when the kind has one.
    return GetForegroundColourIndex();
}

int32_t CShape::GetBackgroundColourIndex() const
{
    // Shares the fill's 3D part, but without it gives white where the fill gives a light line
    // colour.
    if (Uses3DPart(k3DFillPart))
        return GetPartColourIndex(k3DFillPart);
    return m_displayState == DisplayState::Comparison ? kComparisonIndex : kWhiteIndex;
}

CColor CShape::GetPartColour(int32_t part) const
{
    return PaletteColour(GetPartColourIndex(part));
}

CColor CShape::GetForegroundColour() const
{
    return PaletteColour(GetForegroundColourIndex());
}

CColor CShape::GetFillColour() const
{
    return PaletteColour(GetFillColourIndex());
}

CColor CShape::GetTextColour() const
{
    return PaletteColour(GetTextColourIndex());
}

CColor CShape::GetBackgroundColour() const
{
    return PaletteColour(GetBackgroundColourIndex());
}

CColor CShape::GetHighlightColour() const
{
    return PaletteColour(kHighlightIndex);
}

// The colours set here depend on the face mode, so the drawing face has to set its mode first.
void CShape::PrepareDrawingStyle(CGraphics* graphics) const
{
    graphics->SetTextZ(0.7f);
    graphics->SetStrokeZ(0.8f);
    graphics->SetFillZ(0.2f);
    graphics->SetDashMode(0);
    graphics->SetStrokeColor(GetForegroundColour());
    graphics->SetLineWidth(30);
    graphics->SetHatchScale(10);
    const bool hatched = m_faceMode == FaceMode::Map && m_displayState == DisplayState::Comparison;
    graphics->SetBrushType(hatched ? kHatchBrush : kSolidBrush);
    graphics->SetFillColor(GetFillColour());
    graphics->SetTextColor(GetTextColour());
    // Centred, on the middle of the text box.
    graphics->SetTextAlignment(1, 4);
    graphics->SetFont(CFont(false, 240));
}

// Modes other than Map go to Face3D, which creates the face if there is none yet. The cast gives
// both branches the common base type.
void CShape::UpdateFaceKey(FaceMode mode)
{
    (mode == FaceMode::Map ? static_cast<CShapeBase&>(m_face2D) : Face3D()).UpdateKey();
}

void CShape::DrawHandles(CGraphics* graphics, int index, bool allOfKind2) const
{
    // Handle pick codes: the shape's index times 4 in 17 bits, the handle above them.
    constexpr int kIndexMask = 0x1FFFF;
    constexpr int kHandleStep = 131072;
    constexpr int kPickHandle = 2;
    constexpr int kSharedKind = 2;
    const int count = GetHandleCount();
    for (int i = 0; i < count; ++i) {
        const int kind = allOfKind2 ? kSharedKind : GetHandleKind(i);
        // Handles are in shape coordinates and are placed on the course first. Only the
        // translation is replaced, so the rest of the graphics transform applies to each marker.
        graphics->GetTransform().SetTranslation2D(m_placement.Apply2D(GetHandle(i)));
        graphics->Subshape(&GetMarkerShape(kind), kFacingViewPerPixel,
                           ((index * 4) & kIndexMask) | (i * kHandleStep) | kPickHandle);
    }
}
