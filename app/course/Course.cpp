#include "course/Course.h"

#include "Check.h"
#include "GeometryMath.h"
#include "MessageBox.h"
#include "Preferences.h"
#include "course/SettingRanges.h"
#include "measure/AppTexts.h"
#include "shapes/ShapeDialog.h"
#include "shapes/ShellServices.h"
#include "measure/HouseMode.h"
#include "measure/RegionSettings.h"
#include "measure/StorableRange.h"
#include "obstacles/CoordinateLabel.h"
#include "rules/JumpHeightTable.h"
#include "rules/SpecList.h"
#include "shapes/Shape.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

constexpr float kMetricRingSide = 11811;
constexpr float kUSRingWidth = 14400;
constexpr float kUSRingHeight = 12000;

// One counter for the process: the first untitled course is number 1.
int32_t NextUntitledNumber()
{
    static int32_t count = 0;
    return ++count;
}

bool PrefFlag(const wchar_t* key, bool fallback)
{
    return GetPrefInt(key, fallback ? 1 : 0) != 0;
}

// The largest plank count an 8-bit field holds.
constexpr int32_t kMaxPlanks = 127;

// Coordinates are written in feet and inches, feet, or decimal feet (styles 2, 3 and 5).
int32_t PrefCoordinateUnits(const wchar_t* key)
{
    const int32_t units = GetPrefInt(key, 3);
    return units == 2 || units == 3 || units == 5 ? units : 3;
}

// One axis of the extent: the ring first, then the near margin, then the far one. A margin
// that is not a number is none; a negative one (a failed check where it was set) stays.
void FitAxis(float& ring, float& nearMargin, float& farMargin)
{
    ring = std::min(ring, CCourse::kMaxExtent);
    for (float* margin : { &nearMargin, &farMargin }) {
        if (std::isnan(*margin))
            *margin = 0;
    }
    nearMargin = std::min(nearMargin, CCourse::kMaxExtent - ring);
    farMargin = std::min(farMargin, CCourse::kMaxExtent - ring - std::max(nearMargin, 0.0f));
}

}

CCourse::CCourse(const std::wstring& title, const std::wstring& path)
{
    // The settings that come first from the preferences.
    m_settings.ukcClass = GetPrefInt(L"UKCClass", 1, kUKCClasses);
    m_settings.showUKCFooter = PrefFlag(L"ShowUKCFooter", true);
    m_settings.showObsCoords = PrefFlag(L"ShowObsCoords", false);
    m_settings.metricGridSpacing = GetPrefInt(L"MetricGridSpacing", 3, kMetricGridSpacings);
    m_settings.usGridSpacing = GetPrefInt(L"UsGridSpacing", 10, kUsGridSpacings);
    m_settings.metric = PrefFlag(L"Metric", GetRegionSettings().m_metric);
    m_settings.baselineCoordFirst = PrefFlag(L"BaselineCoordFirst", true);
    m_settings.show3D = Is3DAvailable() && PrefFlag(L"3D", false);
    m_settings.camera3D = Is3DAvailable() && PrefFlag(L"3DCamera", false);
    m_mapView.Init(true);

    // The ring, the organisation and its jump settings, the display origin.
    m_settings.hideGrass = !PrefFlag(L"ShowGrass", true);
    m_settings.background = GetPrefInt(L"Background", 3, kBackgrounds);
    m_width = static_cast<float>(GetPrefInt(
        L"CourseWidth", static_cast<int32_t>(m_settings.metric ? kMetricRingSide : kUSRingWidth), kRingSides));
    m_height = static_cast<float>(GetPrefInt(
        L"CourseHeight", static_cast<int32_t>(m_settings.metric ? kMetricRingSide : kUSRingHeight), kRingSides));
    FitToExtent();
    RestoreSpecList(GetPrefInt(L"SpecList", DefaultSpecListIndex(), { 0, CSpecList::kCount - 1 }));
    const CJumpHeightTable& heights = m_specList->GetJumpHeights();
    float defaultLength = 0;
    int32_t defaultPlanks = 0;
    heights.Lookup(heights.GetDefaultHeight(), defaultLength, defaultPlanks);
    const std::wstring prefix = m_specList->GetShortName();
    SetJumpSettings(
        static_cast<float>(
            GetPrefInt(prefix + L"JumpHeight", static_cast<int32_t>(heights.GetDefaultHeight()), kJumpHeights)),
        static_cast<float>(
            GetPrefInt(prefix + L"LongJumpLength", static_cast<int32_t>(defaultLength), kLongJumpLengths)),
        GetPrefInt(prefix + L"LongJumpPlanks", defaultPlanks, kLongJumpPlanks));
    m_settings.displayOriginX = GetPrefInt(L"DisplayOriginX", 1, kDisplayOrigins);
    m_settings.displayOriginY = GetPrefInt(L"DisplayOriginY", 2, kDisplayOrigins);

    // House mode overrides some of them.
    ApplyHouseModeDefaults();

    // The US coordinate units.
    m_settings.usCoordUnitsX = PrefCoordinateUnits(L"USCoordUnitsX");
    m_settings.usCoordUnitsY = PrefCoordinateUnits(L"USCoordUnitsY");

    // Title and labels.
    SetTitleAndPath(title, path);
    RebuildCoordinateLabels();

    // The history starts from the course as made.
    StartHistory();
}

CCourse::~CCourse()
{
    m_listeners.clear();
    Clear();
}

void CCourse::SetTitleAndPath(const std::wstring& title, const std::wstring& path)
{
    m_title = title.empty() ? GetString(UiText::Untitled, NextUntitledNumber()) : title;
    m_path = path;
}

void CCourse::RestoreRingSize(float width, float height)
{
    if (!ZCHECK(width > 0 && height > 0))
        return;
    m_width = width;
    m_height = height;
    FitToExtent();
}

void CCourse::FitToExtent()
{
    FitAxis(m_width, m_margins.left, m_margins.right);
    FitAxis(m_height, m_margins.top, m_margins.bottom);
}

void CCourse::SetMargins(const CMargins& margins)
{
    ZCHECK(margins.top >= 0 && margins.bottom >= 0 && margins.left >= 0 && margins.right >= 0);
    SetMotion(Motion::None);
    m_margins = margins;
    FitToExtent();
    RebuildCoordinateLabels();
    SettingsChanged();
}

void CCourse::RestoreSpecList(int index)
{
    // Files and preferences may hold any index.
    m_specList = &::GetSpecList(index >= 0 && index < CSpecList::kCount ? index : 0);
}

void CCourse::SetJumpSettings(float jumpHeight, float longJumpLength, int32_t longJumpPlanks)
{
    m_jumpHeight = StorableLength(jumpHeight);
    m_longJumpLength = StorableLength(longJumpLength);
    m_longJumpPlanks = StorablePlanks(longJumpPlanks);
}

int32_t CCourse::StorablePlanks(int32_t planks)
{
    return std::clamp(planks, 0, kMaxPlanks);
}

void CCourse::AddCoordinatePoint(CPoint point)
{
    m_coordinatePoints.push_back(StorablePoint(point));
}

void CCourse::ApplyHouseModeDefaults()
{
    if (!IsHouseMode())
        return;
    m_settings.displayOriginX = 0;
    m_settings.displayOriginY = 2;
    m_settings.metric = false;
    m_settings.usGridSpacing = 10;
    m_settings.baselineCoordFirst = false;
    m_settings.background = 3;
    SetPrefInt(L"Metric", 0);
    SetPrefInt(L"UsGridSpacing", 10);
    SetPrefInt(L"BaselineCoordFirst", 0);
    SetPrefInt(L"Background", 3);
}

void CCourse::Broadcast(const std::function<void(CCourseListener&)>& call)
{
    const bool wasBroadcasting = std::exchange(m_broadcasting, true);
    for (CCourseListener* listener : m_listeners)
        call(*listener);
    m_broadcasting = wasBroadcasting;
}

void CCourse::Invalidate2D(uint32_t layer)
{
    Broadcast([layer](CCourseListener& listener) { listener.Invalidate2D(layer); });
}

void CCourse::Invalidate3D(uint32_t layer)
{
    Broadcast([layer](CCourseListener& listener) { listener.Invalidate3D(layer); });
}

void CCourse::SettingsChanged()
{
    Broadcast([](CCourseListener& listener) { listener.SettingsChanged(); });
}

void CCourse::StateChanged()
{
    for (CCourseListener* listener : m_listeners)
        listener->StateChanged();
}

void CCourse::InsertIntoShapeSet(CShape* shape)
{
    ZCHECK(HasRoomForShape());
    // Shapes mostly come in the set's order, as a body holds them, so the end is tried first.
    const size_t before = m_shapes.size();
    ZCHECK(shape && (m_shapes.insert(m_shapes.end(), shape), m_shapes.size() > before));
    if (m_shapes.size() > before) {
        if (!m_shapeListStale && *m_shapes.rbegin() == shape)
            m_shapeList.push_back(shape);
        else
            m_shapeListStale = true;
    }
    if (shape && !shape->GetPortals().empty())
        m_portalIndex.Add(shape);
}

const std::vector<CShape*>& CCourse::GetShapeList() const
{
    if (std::exchange(m_shapeListStale, false))
        m_shapeList.assign(m_shapes.begin(), m_shapes.end());
    ZCHECK(m_shapeList.size() == m_shapes.size());
    return m_shapeList;
}

void CCourse::ReserveForShapes(size_t count)
{
    m_portalIndex.Reserve(m_shapes.size() + std::min(count, kMaxShapes));
    m_shapeList.reserve(m_shapes.size() + std::min(count, kMaxShapes));
}

void CCourse::ShowShapeLimitMessage()
{
    CMessageBox::Show(GetString(UiText::MessageCourseHoldsMost, static_cast<int>(kMaxShapes)), CMessageBox::kWarning,
                      {});
}

void CCourse::RemoveFromShapeSet(CShape* shape)
{
    ++m_shapeRemovals;
    ZCHECK(shape && m_shapes.erase(shape) == 1);
    m_shapeListStale = true;
    m_portalIndex.Remove(shape);
}

std::vector<CShape*> CCourse::TakeFromShapeSet(const std::function<bool(const CShape&)>& take)
{
    std::vector<CShape*> taken;
    ShapeSet left;
    for (CShape* shape : m_shapes) {
        if (take(*shape))
            taken.push_back(shape);
        else
            left.insert(left.end(), shape);
    }
    if (taken.empty())
        return taken;
    ++m_shapeRemovals;
    m_shapes = std::move(left);
    m_shapeListStale = true;
    m_portalIndex.KeepOnly({ m_shapes.begin(), m_shapes.end() });
    return taken;
}

void CCourse::NotePortalAttached(CShape* shape)
{
    // A shape read into the course is after the whole set until it is added: no need to look
    // it up down the set.
    if (m_shapes.empty() || CShapeOrder {}(*m_shapes.rbegin(), shape))
        return;
    // A shape of another course's set may share a place in the order with one of this one.
    const auto found = m_shapes.find(shape);
    if (found != m_shapes.end() && *found == shape)
        m_portalIndex.Add(shape);
}

void CCourse::NoteShapeMoved(CShape* shape)
{
    m_portalIndex.NoteMoved(shape);
}

void CCourse::AddComparisonShape(std::unique_ptr<CShape> shape)
{
    if (ZCHECK(shape && m_comparisonShapes.insert(shape.get()).second))
        shape.release();
}

void CCourse::ClearComparisonShapes()
{
    for (CShape* shape : std::exchange(m_comparisonShapes, {}))
        delete shape;
}

void CCourse::Clear()
{
    m_currentShape = nullptr;
    m_shapeBeingPlaced = nullptr;
    ++m_shapeRemovals;
    m_portalIndex.Clear();
    // The numbers leave their groups first, so that no deletion closes up the numbers after it.
    for (const std::unique_ptr<CObsNumGroup>& group : m_obsNumGroups)
        group->ReleaseNumbers();
    m_shapeList.clear();
    m_shapeListStale = false;
    for (CShape* shape : std::exchange(m_shapes, {}))
        delete shape;
    ClearComparisonShapes();
    // The groups go with the numbers and paths: kept, they would keep how earlier numbers
    // left their numbering.
    m_obsNumGroups.clear();
    m_coordinatePoints.clear();
}

void CCourse::RemoveShapesWhere(const std::function<bool(CShape&)>& remove)
{
    // A hook may delete other shapes through the course, so the set is walked from a copy.
    // Once a shape has left the set, the shapes still to come are looked up by address among
    // those left: the set's own order would read the deleted shape.
    const std::vector<CShape*> shapes = GetShapeList();
    std::unordered_set<const CShape*> left;
    bool lookUp = false;
    // The removals that the copy, or `left`, takes into account.
    uint64_t known = m_shapeRemovals;
    for (size_t i = 0; i < shapes.size(); ++i) {
        CShape* shape = shapes[i];
        CShape::PrefetchAhead(shapes, i);
        if (m_shapeRemovals != known) {
            left = { m_shapes.begin(), m_shapes.end() };
            lookUp = true;
            known = m_shapeRemovals;
        }
        if (lookUp && !left.contains(shape))
            continue;
        if (!remove(*shape))
            continue;
        // Its own removal leaves what is known up to date, unless its hook took others out.
        if (m_shapeRemovals == known) {
            left.erase(shape);
            ++known;
        }
        ++m_shapeRemovals;
        m_shapes.erase(shape);
        m_shapeListStale = true;
        m_portalIndex.Remove(shape);
        if (m_currentShape == shape)
            m_currentShape = nullptr;
        if (m_shapeBeingPlaced == shape)
            m_shapeBeingPlaced = nullptr;
        delete shape;
    }
}

void CCourse::AfterLoad(bool keepSelection)
{
    if (!keepSelection)
        DeselectAll({ .noTidy = true });
    RemoveShapesWhere([](CShape& shape) { return shape.AfterShapeAdded(); });
    RebuildCoordinateLabels();
    SettingsChanged();
}

void CCourse::RebuildCoordinateLabels()
{
    // Hidden coordinates with no label to remove: nothing changes.
    if (!m_settings.showObsCoords && m_coordinateLabelPoints.empty())
        return;

    // A label for each coordinate point of the shapes that draw normally, then one
    // for each of the course's own points.
    std::vector<CPoint> points;
    if (m_settings.showObsCoords) {
        const bool contactsOnly = !m_coordinatePoints.empty();
        for (const CShape* shape : m_shapes) {
            if (shape->GetDisplayState() != DisplayState::Normal)
                continue;
            if (contactsOnly && shape->GetCategory() != ShapeCategory::Contact)
                continue;
            const int count = shape->GetCoordinatePointCount();
            for (int i = 0; i < count; ++i)
                points.push_back(RoundToWholeUnits(shape->GetPlacement().Apply2D(shape->GetCoordinatePoint(i))));
        }
        points.insert(points.end(), m_coordinatePoints.begin(), m_coordinatePoints.end());
    }

    // The new labels replace the old ones.
    Invalidate2D(kCoordinateLabelLayer);
    Invalidate3D(kCoordinateLabelLayer);
    m_coordinateLabelPoints = std::move(points);
    BuildCoordinateLabels();
}

void CCourse::RefreshViewCaches()
{
    for (CShape* shape : m_shapes)
        shape->Rebuild();
    for (CShape* shape : m_comparisonShapes)
        shape->Rebuild();
    for (uint32_t layer = 0; layer < kLayerCount; ++layer) {
        Invalidate2D(layer);
        Invalidate3D(layer);
    }
}

CObsNumGroup& CCourse::AddObsNumGroup(std::unique_ptr<CObsNumGroup> group)
{
    const auto place = std::upper_bound(m_obsNumGroups.begin(), m_obsNumGroups.end(), group,
                                        [](const auto& a, const auto& b) { return CompareGroups(*a, *b); });
    return **m_obsNumGroups.insert(place, std::move(group));
}

void CCourse::RemoveEmptyObsNumGroup(const CObsNumGroup* group)
{
    const auto found = std::ranges::find_if(m_obsNumGroups, [group](const auto& held) { return held.get() == group; });
    if (found != m_obsNumGroups.end() && (*found)->GetNumbers().empty())
        m_obsNumGroups.erase(found);
}

void CCourse::NoteBodySize(size_t size)
{
    m_bodySizeHint = std::max(m_bodySizeHint, size);
}
