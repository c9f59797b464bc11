// The course's drawing, comparison, set-up copies and queries.

#include "course/Course.h"

#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "Check.h"
#include "GeometryMath.h"
#include "Graphics.h"
#include "course/CourseBody.h"
#include "measure/FreeSpaceFinder.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/NumberStyle.h"
#include "shapes/ShapeType.h"
#include "obstacles/CoordinateLabel.h"
#include "shapes/MarkerShape.h"
#include "paths/SpacingArcShape.h"
#include "paths/EndLine.h"
#include "paths/StraightLine.h"
#include "shapes/Portal.h"
#include "paths/TextShape.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// Pick codes: the shape's index in drawing order times 4, in 17 bits, and the low bits that
// say what was hit.
constexpr int32_t kPickIndexMask = 0x1FFFC;
constexpr int32_t kPickShape = 1;
// Two portals within this distance of each other's distance from a point are as near.
constexpr float kPortalTie = 10;
constexpr uint32_t kCrossedPortalKinds = CPortal::kReverse | CPortal::kJump;
// The room kept free around an obstacle of a set-up sheet.
constexpr float kSetUpClearance = 30;

CPoint CentreOf(const CRect& rect)
{
    return { (rect.x0 + rect.x1) / 2, (rect.y0 + rect.y1) / 2 };
}

CRect Grown(const CRect& rect, float by)
{
    return { rect.x0 - by, rect.y0 - by, rect.x1 + by, rect.y1 + by };
}

CRect Around(CPoint point, float radius)
{
    return { point.x - radius, point.y - radius, point.x + radius, point.y + radius };
}

bool SamePosition(CPoint a, CPoint b)
{
    return a.x == b.x && a.y == b.y;
}

// Touching counts as meeting.
bool Meets(const CRect& a, const CRect& b)
{
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

bool IsObstacleCategory(ShapeCategory category)
{
    return category == ShapeCategory::Obstacle || category == ShapeCategory::Contact;
}

// The placement as a shape record writes it.
std::string PlacementBytes(const CShape& shape)
{
    CArchiveWriter writer;
    writer.SetVersion(kCourseFormatMajor, kCourseFormatMinor);
    float angle = -shape.GetPlacement().GetRotation();
    writer.SerializeFloat16(angle);
    CPoint position = shape.GetPlacement().GetTranslation2D();
    writer.SerializePoint(position);
    return writer.GetData();
}

std::string KindDataBytes(CShape& shape)
{
    CArchiveWriter writer;
    writer.SetVersion(kCourseFormatMajor, kCourseFormatMinor);
    shape.SerializeExtra(writer);
    return writer.GetData();
}

uint32_t TypeIdOf(const CShape& shape, const CArchive* archive)
{
    return shape.GetType() ? shape.GetType()->GetTypeId(archive) : 0;
}

// A copy of the shape through its record, as a comparison shape of the course.
std::unique_ptr<CShape> CopyForComparison(CCourse& course, CShape& shape)
{
    CArchiveWriter writer;
    writer.SetVersion(kCourseFormatMajor, kCourseFormatMinor);
    WriteShapeRecord(writer, shape);
    CArchiveReader reader(writer.GetData());
    reader.SetVersion(kCourseFormatMajor, kCourseFormatMinor);
    int32_t typeId = 0;
    reader.SerializeInt16(typeId);
    return ReadShapeRecord(course, static_cast<uint32_t>(typeId), reader, true);
}

}

void CCourse::DrawShapes(CGraphics* graphics, bool keysOnly, CShape::FaceMode face, bool comparison) const
{
    // Pixels round a shape's bounds that its strokes may cover.
    constexpr float kStrokeMargin = 4;
    int32_t index = 0;
    for (CShape* shape : comparison ? m_comparisonShapes : m_shapes) {
        shape->UpdateFaceKey(face);
        // The map draws the 2D face alone, whose bounds need no measure of the 3D one.
        if (!keysOnly && shape->IsVisible()
            && !graphics->MissesPaintedPart(face == CShape::FaceMode::Map ? shape->GetMapBounds() : shape->GetBounds(),
                                            kStrokeMargin)) {
            graphics->SetTransform(shape->GetPlacement());
            const CSubshape* drawable = face == CShape::FaceMode::Map ? static_cast<const CSubshape*>(&shape->GetFace2D())
                                                                       : &shape->GetFace3D();
            graphics->Subshape(drawable, kAsDrawn, comparison ? 0 : ((index * 4) & kPickIndexMask) | kPickShape);
        }
        ++index;
    }
}

void CCourse::DrawCoordinateLabels(CGraphics* graphics, CShape::FaceMode face) const
{
    const auto textFace = static_cast<CTextLabel::Face>(face);
    for (const auto& label : m_coordinateLabels)
        label->GetTextLabel(textFace);
    for (const auto& label : m_coordinateLabels) {
        graphics->SetTransform(CTransform());
        graphics->Subshape(&label->GetArrow(), kAsDrawn, 0);
    }
    for (const auto& label : m_coordinateLabels)
        label->GetTextLabel().DrawInto(graphics, 1);
}

void CCourse::DrawHandles(CGraphics* graphics) const
{
    for (int32_t kind = 1; kind <= 3; ++kind)
        GetMarkerShape(kind);
    const auto editable = std::ranges::count_if(m_shapes, [](const CShape* shape) {
        return shape->IsSelected() && shape->GetEditLevel() != EditLevel::Fixed;
    });
    int index = 0;
    for (const CShape* shape : m_shapes) {
        if (shape->IsSelected())
            shape->DrawHandles(graphics, index, editable >= 2);
        ++index;
    }
}

void CCourse::BuildCoordinateLabels()
{
    m_coordinateLabels.clear();
    for (CPoint point : m_coordinateLabelPoints) {
        m_coordinateLabels.push_back(std::make_unique<CCoordinateLabel>(point, *this));
        m_coordinateLabels.back()->MoveTo(point, true);
    }
    if (!m_coordinateLabels.empty())
        PlaceCoordinateLabels();
}

void CCourse::PlaceCoordinateLabels()
{
    // The labels' size: the union of their texts, each centred on its position.
    CRect size;
    for (const auto& label : m_coordinateLabels) {
        const CBox box = label->GetTextLabel().GetBounds().Evaluate(0);
        CRect::Union(size, size, CRect(box));
    }
    if (size.IsEmpty())
        return;
    CFreeSpaceFinder finder;
    finder.Init(GetDrawingArea(), { size.x1 - size.x0, size.y1 - size.y0 });
    for (const CShape* shape : m_shapes) {
        const ShapeCategory category = shape->GetCategory();
        if (category != ShapeCategory::UnusableArea && category != ShapeCategory::Line && category != ShapeCategory::Path)
            finder.AddOccupied(shape->GetBounds(), false);
    }

    // Relaxation: each pass places the labels that moved most first, and they keep out of
    // each other's way from the second pass on; it stops once the total movement settles.
    // The pass limit only guards against totals that creep up forever.
    constexpr int kMaxPasses = 64;
    std::vector<CCoordinateLabel*> order;
    for (const auto& label : m_coordinateLabels)
        order.push_back(label.get());
    double previousTotal = 0;
    bool settled = false;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        std::ranges::stable_sort(order, [](const CCoordinateLabel* a, const CCoordinateLabel* b) {
            if (a->GetAverageMovement() != b->GetAverageMovement())
                return a->GetAverageMovement() > b->GetAverageMovement();
            return a->GetAnchor().y < b->GetAnchor().y;
        });
        double total = 0;
        for (CCoordinateLabel* label : order) {
            const bool hadMoved = label->HasMoved();
            label->MoveTo(finder.FindNearest(label->GetAnchor(), pass != 0), pass == 0);
            if (label->GetSquaredMovement() > 0 && !hadMoved)
                settled = false;
            total += label->GetSquaredMovement();
        }
        if (settled && total <= previousTotal + 0.1)
            break;
        finder.RemoveTemporary();
        if (!(total < previousTotal - 0.1))
            settled = true;
        previousTotal = total;
    }
}

void CCourse::LoadComparisonCourse(const CCourse& other, bool withNumbers, bool withLines)
{
    SetMotion(Motion::None);
    ClearComparisonShapes();
    for (CShape* shape : other.m_shapes) {
        const ShapeCategory category = shape->GetCategory();
        const bool wanted = IsObstacleCategory(category) || (withNumbers && category == ShapeCategory::ObstacleNumber)
                            || (withLines && category == ShapeCategory::Line);
        if (!wanted)
            continue;
        std::unique_ptr<CShape> copy = CopyForComparison(*this, *shape);
        if (!ZCHECK(copy))
            continue;
        CShape* added = copy.get();
        AddComparisonShape(std::move(copy));
        added->Rebuild();
    }
    RefreshDisplayStates();
    RebuildCoordinateLabels();
    SettingsChanged();
}

void CCourse::FilterComparisonCourse(bool obstacles, bool lines, bool numbers)
{
    SetMotion(Motion::None);
    bool previousKept = true;
    for (CShape* shape : ShapeSet(m_comparisonShapes)) {
        const ShapeCategory category = shape->GetCategory();
        bool keep = previousKept;
        if (IsObstacleCategory(category))
            keep = obstacles;
        else if (category == ShapeCategory::Line)
            keep = lines;
        else if (category == ShapeCategory::ObstacleNumber)
            keep = numbers;
        else
            ZFAIL();
        previousKept = keep;
        if (!keep) {
            m_comparisonShapes.erase(shape);
            delete shape;
        }
    }
    RefreshDisplayStates();
    RebuildCoordinateLabels();
    SettingsChanged();
}

DisplayState CCourse::ComparisonState(const CShape& shape, const CArchive* archive) const
{
    if (m_comparisonShapes.empty())
        return DisplayState::Normal;
    const uint32_t typeId = TypeIdOf(shape, archive);
    const std::string placement = PlacementBytes(shape);
    CShape* first = nullptr;
    for (CShape* other : m_comparisonShapes) {
        if (TypeIdOf(*other, archive) != typeId || PlacementBytes(*other) != placement)
            continue;
        if (other == &shape)
            return DisplayState::Comparison;
        if (!first)
            first = other;
    }
    if (!first)
        return DisplayState::Normal;
    // The record's kind data, which writing does not change.
    CShape& self = const_cast<CShape&>(shape);
    return KindDataBytes(*first) == KindDataBytes(self) ? DisplayState::MatchesComparison : DisplayState::Normal;
}

void CCourse::RefreshDisplayStates()
{
    for (CShape* shape : m_shapes)
        shape->Rebuild();
}

void CCourse::MakeSetUpCopy(const ReferencePoint& referencePoint)
{
    // Annotations go, coordinates show.
    SetMotion(Motion::None);
    m_settings.showObsCoords = true;
    m_coordinatePoints.clear();
    RemoveShapesWhere([](CShape& shape) { return shape.IsAnnotation(); });

    // Every obstacle is recorded at its coordinate points, readied, turned to angle 0 and
    // taken out.
    std::vector<std::unique_ptr<CShape>> takenOut;
    for (CShape* shape : ShapeSet(m_shapes)) {
        if (shape->GetCategory() != ShapeCategory::Obstacle)
            continue;
        const int count = shape->GetCoordinatePointCount();
        for (int i = 0; i < count; ++i)
            AddCoordinatePoint(RoundToWholeUnits(shape->GetPlacement().Apply2D(shape->GetCoordinatePoint(i))));
        shape->PrepareForSetUp();
        CTransform upright;
        upright.SetTranslation2D(shape->GetPlacement().GetTranslation2D());
        shape->SetPlacement(upright);
        RemoveFromShapeSet(shape);
        takenOut.emplace_back(shape);
    }

    // The labels of the recorded points.
    RebuildCoordinateLabels();

    // Larger obstacles find their places first; equal ones by kind, then as made.
    const auto diagonal = [](const CShape& shape) {
        const CRect bounds = shape.GetBounds();
        const float w = bounds.x1 - bounds.x0;
        const float h = bounds.y1 - bounds.y0;
        return w * w + h * h;
    };
    std::ranges::sort(takenOut, [&](const auto& a, const auto& b) {
        return std::tuple(-diagonal(*a), TypeIdOf(*a, nullptr), a->GetSerial())
               < std::tuple(-diagonal(*b), TypeIdOf(*b, nullptr), b->GetSerial());
    });
    const CRect ring { 0, 0, m_width, m_height };
    CFreeSpaceFinder finder;
    CSize finderSize { -1, -1 };
    for (std::unique_ptr<CShape>& owned : takenOut) {
        CShape* shape = owned.release();
        const CRect grown = Grown(shape->GetBounds(), kSetUpClearance);
        const CSize size { grown.x1 - grown.x0, grown.y1 - grown.y0 };
        if (size.width != finderSize.width || size.height != finderSize.height) {
            finderSize = size;
            finder.Init(ring, size);
            for (const CShape* placed : m_shapes)
                finder.AddOccupied(Grown(placed->GetBounds(), kSetUpClearance), false);
            for (const auto& label : m_coordinateLabels) {
                CRect text(label->GetTextLabel().GetBounds().Evaluate(0));
                const CPoint at = label->GetTextLabel().GetPosition();
                finder.AddOccupied({ text.x0 + at.x, text.y0 + at.y, text.x1 + at.x, text.y1 + at.y }, false);
            }
        }
        const CPoint centre = CentreOf(grown);
        const CPoint place = finder.FindNearest(referencePoint(centre, { m_width, m_height }), true);
        InsertIntoShapeSet(shape);
        CTransform moved = shape->GetPlacement();
        const CPoint position = moved.GetTranslation2D();
        moved.SetTranslation2D({ position.x + place.x - centre.x, position.y + place.y - centre.y });
        shape->SetPlacement(moved);
    }

    // The labels again, now that the obstacles stand where they go.
    RebuildCoordinateLabels();
}

COutsideCounts CCourse::CountShapesOutsideRing() const
{
    COutsideCounts counts;
    for (const CShape* shape : m_shapes) {
        const CPoint centre = CentreOf(shape->GetBounds());
        if (centre.y < 0)
            ++counts.above;
        else if (centre.y > m_height)
            ++counts.below;
        if (centre.x < 0)
            ++counts.left;
        else if (centre.x > m_width)
            ++counts.right;
    }
    return counts;
}

CEndLineCounts CCourse::CountEndLines() const
{
    CEndLineCounts counts;
    for (const CShape* shape : m_shapes) {
        const auto* line = dynamic_cast<const CEndLine*>(shape);
        if (!line)
            continue;
        switch (static_cast<CEndLine::LineKind>(line->GetLineKind())) {
        case CEndLine::LineKind::Start:
            ++counts.starts;
            break;
        case CEndLine::LineKind::Finish:
            ++counts.finishes;
            break;
        default:
            ++counts.startFinishes;
            break;
        }
    }
    return counts;
}

bool CCourse::HasObstacleWithoutPortals() const
{
    return std::ranges::any_of(m_shapes, [](const CShape* shape) {
        return shape->GetCategory() == ShapeCategory::Obstacle && shape->GetPortals().empty();
    });
}

const CPortal* CCourse::FindPortalNear(CPoint point, uint32_t kindMask, PortalDirection mode, CPoint& direction,
                                       float radius) const
{
    // The search area: the radius when there is one, else the drawing bounds (asked only then:
    // a line's end or a path's point asks many times a read).
    const bool limited = radius >= 0;
    CRect search = limited ? Around(point, std::max(radius, 1.0f))
                           : GetDrawingBounds({ .grow10 = true, .withFooter = true });
    // A portal's distance is rounded as a share of the point's coordinates, and from farther
    // out than the reaches are bounded it may not be a number: there every shape is looked at.
    const bool reachesTell = std::max(std::fabs(point.x), std::fabs(point.y)) <= CShape::kReachLimit;
    const float slack = 1 + std::max(std::fabs(point.x), std::fabs(point.y)) / 4096;

    const CPortal* best = nullptr;
    float bestDistance = 0;
    bool bestScored = false;
    float bestScore = 0;
    const auto takeBest = [&](const CPortal* portal, float distance) {
        best = portal;
        bestDistance = distance;
        bestScored = false;
        // Only portals as near as the best can compete from now on.
        search = Around(point, std::max(distance, 1.0f));
    };

    // Whether a portal could take the best's place: within the radius, and within a tie of the
    // best once there is one.
    const auto competes = [&](const CPortal* portal) {
        if ((portal->GetKindBits() & kindMask) == 0)
            return false;
        if (!limited && !best)
            return true;
        const float d = portal->DistanceFromOpening(point);
        if (limited && d > radius)
            return false;
        return !best || d <= bestDistance + kPortalTie;
    };
    // Whether the shape's portal bounds meet the search area; its model is measured only when
    // the map and the openings cannot tell and a portal of it could compete, else the answer
    // changes nothing.
    const auto inSearch = [&](const CShape& shape) {
        if (Meets(shape.GetKnownPortalBounds(), search))
            return true;
        if (reachesTell && (limited || best) && !Meets(Grown(shape.GetPortalReach(), kPortalTie + slack), search))
            return false;
        return std::ranges::any_of(shape.GetPortals(), competes) && Meets(shape.GetPortalBounds(), search);
    };

    // The portals of the kinds asked for, of shapes that reach into the search area.
    const std::vector<const CShape*> shapes = limited && reachesTell
        ? m_portalIndex.ShapesNear(Grown(search, slack))
        : std::vector<const CShape*>(m_portalIndex.GetShapes().begin(), m_portalIndex.GetShapes().end());
    for (const CShape* shape : shapes) {
        if (shape->GetPortals().empty() || !inSearch(*shape))
            continue;
        for (const CPortal* portal : shape->GetPortals()) {
            if ((portal->GetKindBits() & kindMask) == 0)
                continue;
            std::optional<float> distance;
            if (limited) {
                distance = portal->DistanceFromOpening(point);
                if (*distance > radius)
                    continue;
            }

            // The first becomes the best.
            if (!best) {
                takeBest(portal, distance.value_or(portal->DistanceFromOpening(point)));
                continue;
            }

            // The other direction of the best's gate: the one running better along the
            // direction wins.
            if (portal->GetOwner() == best->GetOwner() && SamePosition(portal->GetPosition(), best->GetPosition())) {
                if (mode != PortalDirection::Given) {
                    const CPoint toPoint = point - portal->GetWorldPosition();
                    direction = mode == PortalDirection::TowardPoint ? toPoint : CPoint { -toPoint.x, -toPoint.y };
                }
                if (!bestScored) {
                    bestScore = best->ComponentAlong(direction);
                    bestScored = true;
                }
                if (portal->ComponentAlong(direction) > bestScore)
                    takeBest(portal, distance.value_or(portal->DistanceFromOpening(point)));
                continue;
            }

            // Another gate: clearly nearer wins, clearly farther loses, and between the two
            // the nearer position, then a selected owner.
            const float d = distance.value_or(portal->DistanceFromOpening(point));
            if (d < bestDistance - kPortalTie) {
                takeBest(portal, d);
            } else if (d <= bestDistance + kPortalTie) {
                const float mine = Length2D(portal->GetWorldPosition() - point);
                const float theirs = Length2D(best->GetWorldPosition() - point);
                const bool ownerWins = portal->GetOwner()->IsSelected() && !best->GetOwner()->IsSelected();
                if (mine < theirs || (mine == theirs && ownerWins))
                    takeBest(portal, d);
            }
        }
    }

    // The best, or none.
    return best;
}

bool CCourse::HasLinksAsRead(const CStraightLine& line) const
{
    return line.HasLinksAsRead()
        && !m_portalIndex.ChangedNear(Around(line.WorldEnd(0), CStraightLine::kLinkRadius))
        && !m_portalIndex.ChangedNear(Around(line.WorldEnd(1), CStraightLine::kLinkRadius));
}

bool CCourse::SegmentCrossesPortal(CPoint point, CPoint direction, const CShape* a, const CShape* b, bool near) const
{
    for (const CShape* shape : m_portalIndex.GetShapes()) {
        if (shape == a || shape == b)
            continue;
        for (const CPortal* portal : shape->GetPortals()) {
            if ((portal->GetKindBits() & kCrossedPortalKinds) != 0
                && WithinSpacing(point, direction, portal->GetWorldPosition(), near))
                return true;
        }
    }
    return false;
}

CObsNumGroup& CCourse::FindOrAddObsNumGroup(const CNumberStyle* style, std::optional<bool> flag,
                                            const std::wstring* text)
{
    const std::optional<NumberClass> series = text ? std::optional(GetSeriesClass(*text)) : std::nullopt;
    CObsNumGroup* found = nullptr;
    for (const auto& group : m_obsNumGroups) {
        if (style && &group->GetStyle() != style)
            continue;
        if (flag && group->GetFlag() != *flag)
            continue;
        if (series && group->GetSeriesClass() != *series)
            continue;
        if (!found || group->GetLastUsed() > found->GetLastUsed())
            found = group.get();
    }
    if (found)
        return *found;
    return AddObsNumGroup(std::make_unique<CObsNumGroup>(this, style ? *style : GetNumberStyle(0), flag.value_or(false),
                                                         series.value_or(NumberClass::Digits)));
}

CShape* CCourse::AddTextShapeAt(CPoint point, const std::wstring& text)
{
    const CShapeType* type = FindShapeType(CTextShape::kTypeId);
    if (!ZCHECK(type))
        return nullptr;
    if (!HasRoomForShape()) {
        ShowShapeLimitMessage();
        return nullptr;
    }
    auto* shape = new CTextShape;
    InsertIntoShapeSet(shape);
    CTransform placement;
    placement.SetTranslation2D(point);
    shape->Init(this, type, placement, DisplayState::Normal);
    shape->SetText(text);
    return shape;
}
