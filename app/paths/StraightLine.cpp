/*
 * Keeps a two-ended segment as whole-unit ends about a placement that only translates, and ties
 * its ends to nearby portals. Drags, the dialog and reads set the ends, which then pass through
 * Normalize and the linking functions; later the After hooks pull linked ends along when a
 * portal's owner has moved, flipped or changed. Links are plain pointers to portals that belong to
 * other shapes, so they have to go before their owner does. Drawing runs through a subshape whose
 * key is built from the record and the draw settings.
 */
#include "paths/StraightLine.h"

#include "Archive.h"
#include "ArchiveWriter.h"
#include "Check.h"
#include "GeometryMath.h"
#include "Graphics.h"
#include "MemberSubshape.h"
#include "shapes/ShapeCourse.h"
#include "shapes/ShellServices.h"
#include "dialogs/StraightLineDlg.h"
#include "measure/AppTexts.h"
#include "measure/LineLength.h"
#include "paths/PartKey.h"
#include "paths/TextLabel.h"
#include "shapes/Portal.h"
#include "shapes/ShapeFace.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

constexpr uint32_t kAnyPortal = 31;
// An end this near an opening lies on it, as far as whole units let it: rounding moves a
// point at most half a unit each way.
constexpr float kOnOpening = 1;
// A drag that never takes the pointer this far from the press is taken for a click.
constexpr float kDragDistance = 120;
constexpr float kClickHalfLength = 120;
// Where end B waits while the press places end A.
constexpr float kFarAway = 10000;
// Lines longer than this get a band on comparison maps and room for their arrow heads.
constexpr float kLongLine = 80;
// Less than kLongLine, so a line long enough to be cut back for one head keeps some shaft: 81
// units leave 6.
constexpr float kArrowHeadLength = 75;
// A third of kLinkRadius, so the searches around neighbouring samples overlap.
constexpr float kCrossingStep = 60;
constexpr float kLineZ = 0.1f;
constexpr float kBandZ = 0;
constexpr float kFillZ = 0.2f;
constexpr float kUnitsPerInch = 10;
constexpr int32_t kChoices = CStraightLineDlg::kChoices;
// Feet, as a new line shows its length.
constexpr int32_t kDefaultUnits = 3;

// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2, where std::round would give
// -3. A shift by whole units thus never changes which way a half goes.
float Round(float v)
{
    return std::floor(v + 0.5f);
}

CPoint RoundPoint(CPoint p)
{
    return { Round(p.x), Round(p.y) };
}

// Exact, without a tolerance. Ends rounded to whole units compare reliably; elsewhere the smallest
// difference counts as a change.
bool SamePoint(CPoint a, CPoint b)
{
    return a.x == b.x && a.y == b.y;
}

}

CPoint CStraightLine::WorldEnd(int i) const
{
    return GetPlacement().Apply2D(GetEnd(i));
}

// Works from the world ends, so the line stays in place on the map apart from the rounding. It
// stores nothing: IsInForm compares the result and Normalize takes it over.
CStraightLine::CNormalForm CStraightLine::NormalForm() const
{
    CNormalForm form;
    form.direction = GetPlacement().ApplyToVector2D(m_direction);
    const CPoint a = RoundPoint(WorldEnd(0));
    const CPoint b = RoundPoint(WorldEnd(1));
    // The sums are whole, halved towards zero.
    const CPoint middle { static_cast<float>(static_cast<int64_t>(a.x + b.x) / 2),
                          static_cast<float>(static_cast<int64_t>(a.y + b.y) / 2) };
    // World ends at x 10 and 25 have their middle at 35 / 2 = 17 and are kept as -7 and 8: whole,
    // but not always equal and opposite.
    form.ends = { a - middle, b - middle };
    form.placement.SetTranslation2D(middle);
    return form;
}

bool CStraightLine::IsInForm(const CNormalForm& form) const
{
    const CTransform& placement = GetPlacement();
    return SamePoint(form.direction, m_direction) && SamePoint(form.ends[0], m_ends[0])
        && SamePoint(form.ends[1], m_ends[1])
        && std::memcmp(placement.GetMatrix(), form.placement.GetMatrix(), 16 * sizeof(float)) == 0
        && placement.GetScale() == form.placement.GetScale() && placement.GetRotation() == form.placement.GetRotation();
}

void CStraightLine::Normalize()
{
    // The whole form is worked out before anything is stored, because it reads the ends, the
    // direction and the placement that the next steps replace.
    const CNormalForm form = NormalForm();
    m_direction = form.direction;
    m_ends = form.ends;
    SetPlacement(form.placement);
}

const CPortal* CStraightLine::FindLink(int i) const
{
    const CShapeCourse* course = GetCourse();
    if (!course)
        return nullptr;
    CPoint direction;
    const CPortal* portal
        = course->FindPortalNear(WorldEnd(i), kAnyPortal, PortalDirection::TowardPoint, direction, kLinkRadius);
    const CPortal* other = m_links[i == 0 ? 1 : 0];
    // The place is compared as well as the owner, since an obstacle can have several portals, and
    // as well as the pointer would be too little: the two directions of one gate are separate
    // portals at one position. The end linked already keeps the gate.
    if (portal && other && portal->GetOwner() == other->GetOwner()
        && SamePoint(portal->GetWorldPosition(), other->GetWorldPosition()))
        return nullptr;
    return portal;
}

bool CStraightLine::IsOnOpening(const CPortal& portal, int i) const
{
    const CPoint p = WorldEnd(i);
    // An end half a unit off in both x and y is about 0.71 away, so rounding alone does not take
    // it off the opening.
    return Length2D(portal.ClampToOpening(p) - p) <= kOnOpening;
}

bool CStraightLine::LinkEnd(int i)
{
    const size_t index = i == 0 ? 0 : 1;
    const CPortal* portal = FindLink(i);
    m_links[index] = portal;
    // Any call here counts as an edit, even one that finds no portal.
    m_linksAsRead = false;
    // False tells only that the end did not move; the link may still have changed.
    if (!portal || IsOnOpening(*portal, i))
        return false;
    // The clamped point is in world coordinates and goes back through the placement before it is
    // stored. Normalize may then round it slightly off the opening, which IsOnOpening allows for,
    // so a second call does not move it again.
    m_ends[index] = GetPlacement().InverseApply2D(portal->ClampToOpening(WorldEnd(i)));
    Normalize();
    return true;
}

void CStraightLine::LinkEndAsStored(int i)
{
    // Does not touch m_linksAsRead, which AfterShapeAdded sets before it calls this for the ends.
    const CPortal* portal = FindLink(i);
    m_links[i == 0 ? 0 : 1] = portal && IsOnOpening(*portal, i) ? portal : nullptr;
}

void CStraightLine::FollowLink(int i)
{
    const size_t index = i == 0 ? 0 : 1;
    if (!ZCHECK(m_links[index]))
        return;
    // The end goes to the portal's own position, not to the nearest point of the opening as in
    // LinkEnd, so an end linked elsewhere on the opening shifts along it.
    const CPoint end = GetPlacement().InverseApply2D(m_links[index]->GetWorldPosition());
    if (SamePoint(end, m_ends[index]))
        return;
    m_ends[index] = end;
    Normalize();
    Rebuild();
}

void CStraightLine::CheckCrossings() const
{
    const CShapeCourse* course = GetCourse();
    if (!course)
        return;
    const CPoint a = WorldEnd(0);
    const CPoint d = WorldEnd(1) - a;
    // A line of 200 units gives n = 3, with samples at one third, two thirds and end B. Below 60
    // units n is 0 and nothing is looked up.
    const int n = static_cast<int>(Length2D(d) / kCrossingStep);
    for (int k = 1; k <= n; ++k) {
        CPoint direction;
        const CPortal* portal = course->FindPortalNear(a + d * (static_cast<float>(k) / static_cast<float>(n)),
                                                       kAnyPortal, PortalDirection::TowardPoint, direction,
                                                       kLinkRadius);
        if (!portal)
            continue;
        const CPoint at = portal->GetWorldPosition();
        // Matched by position, not by pointer, so the opposite direction of a linked gate brings
        // no hint.
        const bool linked = (m_links[0] && SamePoint(at, m_links[0]->GetWorldPosition()))
            || (m_links[1] && SamePoint(at, m_links[1]->GetWorldPosition()));
        if (!linked) {
            ShowHint(UiText::TipPathLineRuns, L"StraightLine", 1);
            return;
        }
    }
}

void CStraightLine::ClearSticky()
{
    GetStickyX().Clear();
    GetStickyY().Clear();
}

void CStraightLine::AddSnapTargets(CStickyValue& x, CStickyValue& y, const CShape& other) const
{
    // This line offers its ends here, and other is the shape being dragged; only another straight
    // line snaps to them.
    if (!dynamic_cast<const CStraightLine*>(&other))
        return;
    for (int i = 0; i < 2; ++i) {
        const CPoint end = RoundPoint(WorldEnd(i));
        x.AddValue(end.x);
        y.AddValue(end.y);
    }
}

void CStraightLine::MoveTo(CPoint point)
{
    m_ends[1] = point + CPoint { kFarAway, kFarAway };
    BeginHandleDrag(0);
    // End A is placed without snapping: the targets just collected are cleared before it is bent
    // to the press point.
    ClearSticky();
    Bend(0, point);
    // Targets are collected afresh for end B, now with the placed end A among them.
    BeginHandleDrag(1);
    Bend(1, point);
    m_dragStart = point;
}

void CStraightLine::DragTo(CPoint point)
{
    Bend(1, point);
    // The flag stays set once the pointer has gone far enough, so dragging out and back to the
    // press point still counts as a drag.
    if (Length2D(m_dragStart - point) > kDragDistance)
        m_dragged = true;
}

void CStraightLine::EndMove()
{
    EndHandleDrag();
    // A linked end A must stay on its portal, so such a line keeps no length. Otherwise equal
    // shifts to both sides leave the middle, and with it the normal form, as they were.
    if (SamePoint(m_ends[0], m_ends[1]) && !m_links[0]) {
        m_ends[0].x -= kClickHalfLength;
        m_ends[1].x += kClickHalfLength;
    }
    if (!m_dragged)
        ShowHint(UiText::TipDragDrawShape, L"StraightLine", 1);
}

void CStraightLine::ApplyRotationOffset()
{
    // Half a turn about the placement. Ends at -7 and 8 become 7 and -8, whose middle is one unit
    // off the normal form until the next Normalize.
    for (CPoint& end : m_ends)
        end = end * -1.0f;
}

void CStraightLine::EndDrag()
{
    CheckCrossings();
    CShape::EndDrag();
}

void CStraightLine::BeginHandleDrag(int handle)
{
    Normalize();
    const CShapeCourse* course = GetCourse();
    if (!course)
        return;
    course->CollectSnapTargets(GetStickyX(), GetStickyY(), *this);
    GetStickyX().AddValue(0);
    GetStickyX().AddValue(course->GetWidth());
    GetStickyY().AddValue(0);
    GetStickyY().AddValue(course->GetHeight());
    // Snapping to the other end's x or y makes it easy to draw the line exactly upright or level.
    const CPoint other = RoundPoint(WorldEnd(handle == 0 ? 1 : 0));
    GetStickyX().AddValue(other.x);
    GetStickyY().AddValue(other.y);
    const CPoint dragged = WorldEnd(handle);
    GetStickyX().SetOffset(dragged.x);
    GetStickyY().SetOffset(dragged.y);
}

void CStraightLine::EndHandleDrag()
{
    CheckCrossings();
    ClearSticky();
}

int CStraightLine::Bend(int handle, CPoint point)
{
    // Leaves the placement a pure translation, which is why subtracting the translation below is
    // enough to turn a world point into a stored end.
    Normalize();
    const CPoint p = RoundPoint({ GetStickyX().Map(point.x), GetStickyY().Map(point.y) });
    m_ends[handle == 0 ? 0 : 1] = p - GetPlacement().GetTranslation2D();
    LinkEnd(handle);
    // LinkEnd normalizes only when it moves the end, so the new end is centred here for the other
    // cases.
    Normalize();
    return handle;
}

void CStraightLine::ResetToDefaults()
{
    m_ends = {};
    // A line placed turned keeps no turn: its direction takes it.
    Normalize();
}

void CStraightLine::ReadLegacyText(const std::string& /*fileName*/, std::istream& line)
{
    // Numbers absent from the text, or unreadable, leave zeros and raise no error.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    line >> x1 >> y1 >> x2 >> y2;
    // The text 10 20 30 20 becomes ends (100, 200) and (300, 200). They are not marked as stored,
    // so AfterShapeAdded may still move them onto an opening.
    m_ends = { CPoint { static_cast<float>(x1) * kUnitsPerInch, static_cast<float>(y1) * kUnitsPerInch },
               CPoint { static_cast<float>(x2) * kUnitsPerInch, static_cast<float>(y2) * kUnitsPerInch } };
    Normalize();
}

void CStraightLine::WriteRecord(CArchive& archive) const
{
    // The archive takes its values by reference, so copies keep this method const. The order and
    // widths have to match the reading half of SerializeExtra; Describe2D also writes its key
    // through here.
    CPoint a = m_ends[0];
    CPoint b = m_ends[1];
    int32_t pen = m_pen;
    int32_t heads = m_arrowHeads;
    bool show = m_showLength;
    int32_t units = m_units;
    archive.SerializePoint(a);
    archive.SerializePoint(b);
    archive.SerializeInt8(pen);
    archive.SerializeInt8(heads);
    archive.Serialize(show);
    archive.SerializeInt8(units);
    if (archive.GetVersionMajor() == 3) {
        bool axisAligned = GetPlacement().GetRotation() == 0 && (a.x == b.x || a.y == b.y);
        archive.Serialize(axisAligned);
    } else if (archive.GetVersionMajor() >= 4 && SamePoint(a, b)) {
        // Coincident ends tell no direction, so it is written separately. The reader decides by
        // the same test on the ends it has just read; the two conditions have to stay alike or the
        // fields after them shift.
        CPoint direction = m_direction;
        archive.SerializeFloat16(direction.x);
        archive.SerializeFloat16(direction.y);
    }
}

void CStraightLine::SerializeExtra(CArchive& archive)
{
    if (!archive.IsReading()) {
        WriteRecord(archive);
        return;
    }
    archive.SerializePoint(m_ends[0]);
    archive.SerializePoint(m_ends[1]);
    archive.SerializeInt8(m_pen);
    archive.SerializeInt8(m_arrowHeads);
    archive.Serialize(m_showLength);
    archive.SerializeInt8(m_units);
    // Makes AfterShapeAdded link the ends without moving them.
    m_endsAsStored = true;
    // Codes no dialog gives are held to the ones the drawing knows.
    m_pen = std::clamp(m_pen, 0, kChoices - 1);
    m_arrowHeads = std::clamp(m_arrowHeads, 0, kChoices - 1);
    if (m_units < 2 || m_units > 5)
        m_units = kDefaultUnits;
    if (archive.GetVersionMajor() == 3) {
        bool axisAligned = false;
        archive.Serialize(axisAligned);
    } else if (archive.GetVersionMajor() >= 4 && SamePoint(m_ends[0], m_ends[1])) {
        archive.SerializeFloat16(m_direction.x);
        archive.SerializeFloat16(m_direction.y);
    }
}

void CStraightLine::AddDrawKey(CArchiveWriter& key) const
{
    const CShapeCourse* course = GetCourse();
    // Without a course both flags are still written, as 0, so the key keeps its layout.
    KeyInt8(key, course && course->IsMetric() ? 1 : 0);
    KeyInt8(key, course && course->GetSettings().showPaths ? 1 : 0);
    // The record rounds a line of no length's direction; its drawing follows the exact one.
    if (SamePoint(m_ends[0], m_ends[1])) {
        KeyExactFloat(key, m_direction.x);
        KeyExactFloat(key, m_direction.y);
    }
}

void CStraightLine::TakenBackUnread(bool keepLinks)
{
    m_linksKept = keepLinks;
    m_endsAsStored = !keepLinks;
    // AfterShapeAdded passes over an end that still has a link, so the old ones have to be emptied
    // for the search to run.
    if (!keepLinks)
        m_links = {};
}

bool CStraightLine::AfterShapeAdded()
{
    // The flag is used up here, so a later joining takes the ordinary way.
    if (std::exchange(m_linksKept, false))
        return false;
    // Centred on its middle and turned upright the line keeps its ends and the direction of a
    // line of no length in other numbers, which its drawing's key holds.
    // A line read as this program writes it is in its form already: placing it there again
    // would only repaint it and note it moved, after the read has built it, at every line of
    // a course read.
    bool changed = false;
    if (const CNormalForm form = NormalForm(); !IsInForm(form)) {
        // A difference in the placement alone asks for no rebuild, as the line is drawn from its
        // ends and direction.
        changed = !SamePoint(form.ends[0], m_ends[0]) || !SamePoint(form.ends[1], m_ends[1])
            || !SamePoint(form.direction, m_direction);
        Normalize();
    } else if (GetCourse() && GetCourse()->ComparisonState(*this, nullptr) != GetDisplayState()) {
        changed = true;
    }
    const bool asStored = std::exchange(m_endsAsStored, false);
    m_linksAsRead = asStored;
    for (int i = 0; i < 2; ++i) {
        if (m_links[static_cast<size_t>(i)])
            continue;
        // LinkEnd stands before the || so that it runs even when changed is already true; the
        // other way round an end could be left unlinked.
        if (asStored)
            LinkEndAsStored(i);
        else
            changed = LinkEnd(i) || changed;
    }
    if (changed)
        Rebuild();
    return false;
}

bool CStraightLine::BeforeSelectionDeleted()
{
    // The selected owners are about to go, and a pointer to one of their portals must not outlive
    // them. The end stays where it is.
    for (const CPortal*& link : m_links) {
        if (link && link->GetOwner()->IsSelected())
            link = nullptr;
    }
    return false;
}

bool CStraightLine::AfterSelectionMoved()
{
    for (int i = 0; i < 2; ++i) {
        const CPortal* link = m_links[static_cast<size_t>(i)];
        // When both or neither moved, end and portal still fit together. When only one did, the
        // end goes to the portal, so a line dragged off alone has its linked end pulled back.
        if (link && link->GetOwner()->IsSelected() != IsSelected())
            FollowLink(i);
    }
    return false;
}

bool CStraightLine::AfterSelectionFlipped()
{
    const CShapeCourse* course = GetCourse();
    const bool onlySelected = course && course->IsFlippingSelectionOnly();
    const bool flipped = IsInsideRing(onlySelected);
    for (int i = 0; i < 2; ++i) {
        const CPortal*& link = m_links[static_cast<size_t>(i)];
        if (!link)
            continue;
        const CShape* owner = link->GetOwner();
        const bool ownerFlipped = owner->IsInsideRing(onlySelected);
        if (ownerFlipped) {
            bool reversed = false;
            // The flipped owner is asked which portal now answers to the old one; a null answer
            // unlinks the end. This has to come before FollowLink, which reads the new portal's
            // position.
            link = owner->FindPortal(link, reversed);
        }
        if (link && ownerFlipped != flipped)
            FollowLink(i);
    }
    return false;
}

bool CStraightLine::AfterPropertiesChanged()
{
    for (int i = 0; i < 2; ++i) {
        const CPortal* link = m_links[static_cast<size_t>(i)];
        // The line's own selection does not matter here: a changed owner may have shifted its
        // portal even when both are selected.
        if (link && link->GetOwner()->IsSelected())
            FollowLink(i);
    }
    return false;
}

void CStraightLine::PropertiesToDialog(CShapeDialog* dialog) const
{
    auto* line = dynamic_cast<CStraightLineDlg*>(dialog);
    if (!ZCHECK(line))
        return;
    line->SetPen(m_pen);
    line->SetArrowHeads(m_arrowHeads);
    line->SetShowLength(m_showLength);
    line->SetUnits(m_units);
}

void CStraightLine::PropertiesFromDialog(const CShapeDialog* dialog)
{
    const auto* line = dynamic_cast<const CStraightLineDlg*>(dialog);
    if (!ZCHECK(line))
        return;
    // A field marked mixed is skipped, so lines edited together keep their own differing values.
    if (!line->IsPenMixed())
        m_pen = line->GetPen();
    if (!line->IsArrowHeadsMixed())
        m_arrowHeads = line->GetArrowHeads();
    if (!line->IsShowLengthMixed())
        m_showLength = line->GetShowLength();
    if (line->GetRawUnits() != 0)
        m_units = line->GetUnits();
    Normalize();
    // Linking runs again whatever was changed, so even a new pen can bring an end near an opening
    // onto it.
    LinkEnd(0);
    LinkEnd(1);
}

void CStraightLine::DrawLine(CGraphics* graphics) const
{
    PrepareDrawingStyle(graphics);
    CPoint a = m_ends[0];
    CPoint b = m_ends[1];
    CPoint d = b - a;
    const float length = Length2D(d);
    const float width = graphics->GetState().m_lineWidth;
    if (!SamePoint(a, b)) {
        if (length < width) {
            // A line shorter than its width is stretched about its middle to that width: at width
            // 30 and length 10, half is d times 1.5, or 15 units each way.
            const CPoint middle = (a + b) * 0.5f;
            const CPoint half = d * (width / (2 * length));
            a = middle - half;
            b = middle + half;
        }
    } else {
        const float stored = Length2D(m_direction);
        // Only the heading of the direction counts, as its length is divided out: (3, 0) at width
        // 30 gives (15, 0). A zero direction is drawn level.
        const CPoint half = stored > 0 ? m_direction * (width / (2 * stored)) : CPoint { width / 2, 0 };
        a = a - half;
        b = b + half;
        d = m_direction;
    }
    const bool longLine = length > kLongLine;
    // The test also keeps a zero length out of the division. From here on d is one arrow head long
    // on a long line.
    if (longLine)
        d = d * (kArrowHeadLength / length);
    if (longLine && GetFaceMode() == FaceMode::Map && GetDisplayState() != DisplayState::Normal) {
        // With d 75 units long, the band reaches 75 to each side of the line and is 150 wide.
        const CPoint side { d.y, -d.x };
        graphics->SetFillZ(kBandZ);
        graphics->SetFillColor(GetBackgroundColour());
        graphics->BeginPath(false, true, 0);
        graphics->MoveTo(a + side);
        graphics->LineTo(a - side);
        graphics->LineTo(b - side);
        graphics->LineTo(b + side);
        graphics->EndPath();
        graphics->SetFillZ(kFillZ);
    }
    graphics->SetStrokeZ(kLineZ);
    if (m_arrowHeads > 0) {
        graphics->DrawArrowHead(b, d, kArrowHeadLength);
        // The shaft stops one head's length short, so that it does not show at the tip.
        if (longLine)
            b = b - d;
    }
    // One head marks end B alone; the second code adds end A.
    if (m_arrowHeads > 1) {
        graphics->DrawArrowHead(a, d * -1.0f, kArrowHeadLength);
        if (longLine)
            a = a + d;
    }
    // Set after the heads are drawn, so the pen's dashes apply to the shaft only.
    graphics->SetDashMode(static_cast<uint32_t>(m_pen));
    graphics->BeginPolyline(0);
    graphics->MoveTo(a);
    graphics->LineTo(b);
    graphics->EndPath();
}

void CStraightLine::Describe2D(CGraphics* graphics) const
{
    CMemberSubshape<const CStraightLine, void (CStraightLine::*)(CGraphics*) const> line(this,
                                                                                       &CStraightLine::DrawLine);
    CArchiveWriter& key = line.SetTypeKey();
    KeyInt8(key, static_cast<int32_t>(GetFaceMode()));
    KeyInt8(key, GetForegroundColourIndex());
    KeyInt8(key, static_cast<int32_t>(GetDisplayState()));
    // WriteRecord chooses its fields by the archive's version, so the version has to be set first.
    SetRecordKeyVersion(key);
    WriteRecord(key);
    AddDrawKey(key);
    graphics->Subshape(&line, kAsDrawn, 0);
    if (!m_showLength)
        return;
    const CShapeCourse* course = GetCourse();
    CTextLabel label(false);
    label.SetText(FormatLineLength(course && course->IsMetric(), static_cast<LengthUnit>(m_units),
                                   Length2D(m_ends[1] - m_ends[0])));
    // Has to precede SetFromShape, which picks the colours for the label's current face.
    label.SetFace(static_cast<CTextLabel::Face>(GetFaceMode()));
    label.SetFromShape(*this, false);
    label.SetPosition((m_ends[0] + m_ends[1]) * 0.5f);
    label.DrawInto(graphics, 1.0f);
}
