// The course's settings and view records. Each setter writes the preference that the course
// constructor reads for new courses, so that the next course starts from it.

#include "course/Course.h"

#include "Check.h"
#include "Preferences.h"
#include "rules/JumpHeightTable.h"
#include "shapes/Shape.h"
#include "rules/SpecList.h"
#include "measure/StorableRange.h"
#include "course/SettingRanges.h"
#include "shapes/ShellServices.h"

#include <cstdint>

namespace {

// The organisation list whose score sheet has a footer under the ring.
constexpr int32_t kUKCListIndex = 5;
// Added on each side, so a rectangle grown by it is 20 wider and 20 higher.
constexpr float kDrawingBorder = 10;

void SetPrefFlag(const std::wstring& key, bool flag)
{
    SetPrefInt(key, flag ? 1 : 0);
}

// How far a shape outside the old ring moves along one axis: with the far edge past two
// thirds of the old length, half the change in the middle third, not at all near the start.
float ShiftWithRing(float centre, float oldLength, float change)
{
    // With an old length of 90 and a change of -30, a centre at 95 moves by -30, one at 45 by -15,
    // and one at 30 or below zero stays. The comparisons are strict, so a centre exactly on a
    // third falls to the smaller shift.
    if (centre > oldLength * 2 / 3)
        return change;
    if (centre > oldLength / 3)
        return change / 2;
    return 0;
}

}

// For settings that the shapes themselves depend on. Comparison shapes are held in a set of their
// own and are not rebuilt here.
void CCourse::RebuildAllShapes()
{
    for (CShape* shape : m_shapes)
        shape->Rebuild();
}

// The choice goes by camera3D, not by show3D. The two records keep separate values, so switching
// the camera changes which one later view calls read and write.
CViewCamera& CCourse::CurrentViewRecord()
{
    return m_settings.camera3D ? m_camera3D : m_mapView;
}

const CViewCamera& CCourse::GetViewRecord() const
{
    return m_settings.camera3D ? m_camera3D : m_mapView;
}

// A size that is not positive in both directions is refused before anything changes, the current
// motion included.
void CCourse::SetRingSize(CSize size)
{
    if (!ZCHECK(size.width > 0 && size.height > 0))
        return;
    SetMotion(Motion::None);
    // Taken before the members are overwritten, because KeepShapesInRing needs the old size to
    // tell which shapes were outside and how far the edges moved.
    const CSize oldSize { m_width, m_height };
    m_width = size.width;
    m_height = size.height;
    FitToExtent();
    // The preferences are written from the members after the fit, not from the argument, so they
    // hold what the course ended up with.
    SetPrefWhole(L"CourseWidth", m_width);
    SetPrefWhole(L"CourseHeight", m_height);
    // Shapes beyond the old edges move along first, so that the deletion after it judges them
    // where they now stand. The labels come last because their placement keeps clear of the shapes
    // that remain.
    KeepShapesInRing(oldSize, false);
    DeleteShapesOutsideDrawingArea(false);
    RebuildCoordinateLabels();
    SettingsChanged();
}

// Needs m_width and m_height to hold the new size already. Shapes centred inside the old ring or
// exactly on its edge are left alone, even when the ring shrinks. The result tells on which sides
// of the old ring shapes were found, whether or not they had to move.
CRingSides CCourse::KeepShapesInRing(CSize oldSize, bool onlySelected)
{
    CRingSides sides;
    const float widthChange = m_width - oldSize.width;
    const float heightChange = m_height - oldSize.height;
    for (CShape* shape : m_shapes) {
        if (onlySelected && !shape->IsSelected())
            continue;
        const CRect bounds = shape->GetBounds();
        const CPoint centre { (bounds.x0 + bounds.x1) / 2, (bounds.y0 + bounds.y1) / 2 };
        const bool above = centre.y < 0;
        const bool below = centre.y > oldSize.height;
        const bool left = centre.x < 0;
        const bool right = centre.x > oldSize.width;
        if (!(above || below || left || right))
            continue;
        sides.top = sides.top || above;
        sides.bottom = sides.bottom || below;
        sides.left = sides.left || left;
        sides.right = sides.right || right;
        // The shift is worked out from the centre of the bounds but added to the placement's own
        // position, since the two need not coincide. Both axes shift, also when the shape is
        // outside on one only: if the ring grows from 60 by 40 to 80 by 60, a shape centred at
        // (65, 20) moves by 20 across and 10 down, so it stays 5 beyond the right edge and level
        // with the middle.
        CTransform placement = shape->GetPlacement();
        const CPoint position = placement.GetTranslation2D();
        placement.SetTranslation2D({ position.x + ShiftWithRing(centre.x, oldSize.width, widthChange),
                                     position.y + ShiftWithRing(centre.y, oldSize.height, heightChange) });
        shape->SetPlacement(placement);
    }
    return sides;
}

void CCourse::SetSpecList(int index)
{
    SetMotion(Motion::None);
    RestoreSpecList(index);
    // The index is asked of the list now in force rather than taken from the argument.
    SetPrefInt(L"SpecList", m_specList->GetIndex());

    // A height the new list knows stays, with its long jump.
    const CJumpHeightTable& heights = m_specList->GetJumpHeights();
    if (heights.HasHeight(m_jumpHeight)) {
        SettingsChanged();
        return;
    }

    // Otherwise the settings this organisation was last used with, or its defaults.
    const float defaultHeight = heights.GetDefaultHeight();
    float defaultLength = 0;
    int32_t defaultPlanks = 0;
    heights.Lookup(defaultHeight, defaultLength, defaultPlanks);
    // The three setters below write under this same prefix, so each organisation keeps its own
    // height, length and planks. The defaults pass through whole numbers, which cuts off any
    // fraction.
    const std::wstring prefix = m_specList->GetShortName();
    SetJumpHeight(
        static_cast<float>(GetPrefInt(prefix + L"JumpHeight", static_cast<int32_t>(defaultHeight), kJumpHeights)));
    SetLongJumpLength(static_cast<float>(
        GetPrefInt(prefix + L"LongJumpLength", static_cast<int32_t>(defaultLength), kLongJumpLengths)));
    SetLongJumpPlanks(GetPrefInt(prefix + L"LongJumpPlanks", defaultPlanks, kLongJumpPlanks));
    SettingsChanged();
}

// The preference gets the value as stored, so it agrees with the course. The new height must be in
// place before the shapes are asked, and those that answer true are removed before the labels are
// placed again.
void CCourse::SetJumpHeight(float height)
{
    SetMotion(Motion::None);
    m_jumpHeight = StorableLength(height);
    SetPrefWhole(m_specList->GetShortName() + L"JumpHeight", m_jumpHeight);
    RemoveShapesWhere([](CShape& shape) { return shape.AfterJumpSettingsChanged(); });
    RebuildCoordinateLabels();
    SettingsChanged();
}

void CCourse::SetLongJumpLength(float length)
{
    SetMotion(Motion::None);
    m_longJumpLength = StorableLength(length);
    SetPrefWhole(m_specList->GetShortName() + L"LongJumpLength", m_longJumpLength);
    RemoveShapesWhere([](CShape& shape) { return shape.AfterJumpSettingsChanged(); });
    RebuildCoordinateLabels();
    SettingsChanged();
}

// Goes by the stored count like the two setters above, but asks no shape and removes none.
void CCourse::SetLongJumpPlanks(int32_t planks)
{
    SetMotion(Motion::None);
    m_longJumpPlanks = StorablePlanks(planks);
    SetPrefInt(m_specList->GetShortName() + L"LongJumpPlanks", m_longJumpPlanks);
    RebuildCoordinateLabels();
    SettingsChanged();
}

void CCourse::SetUKCClass(int32_t ukcClass)
{
    SetMotion(Motion::None);
    SetPrefInt(L"UKCClass", ukcClass);
    m_settings.ukcClass = ukcClass;
    RebuildCoordinateLabels();
    SettingsChanged();
}

// The flag changes before the shapes are checked and the labels rebuilt, so both steps run with
// the new state. It adds to the drawing bounds only while the list with the footer is in force.
void CCourse::SetShowUKCFooter(bool show)
{
    SetMotion(Motion::None);
    SetPrefFlag(L"ShowUKCFooter", show);
    m_settings.showUKCFooter = show;
    DeleteShapesOutsideDrawingArea(false);
    RebuildCoordinateLabels();
    SettingsChanged();
}

void CCourse::SetShowObsCoords(bool show)
{
    SetMotion(Motion::None);
    SetPrefFlag(L"ShowObsCoords", show);
    m_settings.showObsCoords = show;
    RebuildCoordinateLabels();
    SettingsChanged();
}

// Changes the course's settings alone and writes no preference, as do the next two setters.
void CCourse::SetShowPaths(bool show)
{
    SetMotion(Motion::None);
    m_settings.showPaths = show;
    RebuildAllShapes();
    SettingsChanged();
}

void CCourse::SetShowNumbers(bool show)
{
    SetMotion(Motion::None);
    m_settings.showNumbers = show;
    RebuildAllShapes();
    SettingsChanged();
}

void CCourse::SetShowHidableText(bool show)
{
    SetMotion(Motion::None);
    m_settings.showHidableText = show;
    RebuildAllShapes();
    SettingsChanged();
}

// The preference and the member have opposite senses: showing grass stores 1 and clears hideGrass.
void CCourse::SetShowGrass(bool show)
{
    SetMotion(Motion::None);
    SetPrefFlag(L"ShowGrass", show);
    m_settings.hideGrass = !show;
    SettingsChanged();
}

void CCourse::Set3D(bool on)
{
    SetMotion(Motion::None);
    SetPrefFlag(L"3D", on);
    m_settings.show3D = on;
    SettingsChanged();
}

// Besides setting the flag, this switches the current view record, so a view change made
// afterwards goes to the other camera.
void CCourse::Set3DCamera(bool on)
{
    SetMotion(Motion::None);
    SetPrefFlag(L"3DCamera", on);
    m_settings.camera3D = on;
    SettingsChanged();
}

void CCourse::SetBackground(int32_t code)
{
    SetMotion(Motion::None);
    SetPrefInt(L"Background", code);
    m_settings.background = code;
    SettingsChanged();
}

// Kept apart from the US spacing, so switching between metric and US units loses neither value.
void CCourse::SetMetricGridSpacing(int32_t metres)
{
    SetMotion(Motion::None);
    SetPrefInt(L"MetricGridSpacing", metres);
    m_settings.metricGridSpacing = metres;
    SettingsChanged();
}

void CCourse::SetUsGridSpacing(int32_t feet)
{
    SetMotion(Motion::None);
    SetPrefInt(L"UsGridSpacing", feet);
    m_settings.usGridSpacing = feet;
    SettingsChanged();
}

void CCourse::SetDisplayOriginX(int32_t code)
{
    SetMotion(Motion::None);
    SetPrefInt(L"DisplayOriginX", code);
    m_settings.displayOriginX = code;
    RebuildCoordinateLabels();
    SettingsChanged();
}

void CCourse::SetDisplayOriginY(int32_t code)
{
    SetMotion(Motion::None);
    SetPrefInt(L"DisplayOriginY", code);
    m_settings.displayOriginY = code;
    RebuildCoordinateLabels();
    SettingsChanged();
}

// Shapes are rebuilt before the labels, because label placement reads the shapes' bounds.
void CCourse::SetMetric(bool metric)
{
    SetMotion(Motion::None);
    SetPrefFlag(L"Metric", metric);
    m_settings.metric = metric;
    RebuildAllShapes();
    RebuildCoordinateLabels();
    SettingsChanged();
}

void CCourse::SetBaselineCoordFirst(bool first)
{
    SetMotion(Motion::None);
    SetPrefFlag(L"BaselineCoordFirst", first);
    m_settings.baselineCoordFirst = first;
    RebuildCoordinateLabels();
    SettingsChanged();
}

void CCourse::SetUSCoordUnitsX(int32_t code)
{
    SetMotion(Motion::None);
    SetPrefInt(L"USCoordUnitsX", code);
    m_settings.usCoordUnitsX = code;
    RebuildCoordinateLabels();
    SettingsChanged();
}

void CCourse::SetUSCoordUnitsY(int32_t code)
{
    SetMotion(Motion::None);
    SetPrefInt(L"USCoordUnitsY", code);
    m_settings.usCoordUnitsY = code;
    RebuildCoordinateLabels();
    SettingsChanged();
}

void CCourse::SetNonNegativeLength(CourseLength field, float value)
{
    ZCHECK(value >= 0);
    SetMotion(Motion::None);
    switch (field) {
    case CourseLength::TopMargin:
        m_margins.top = value;
        break;
    case CourseLength::BottomMargin:
        m_margins.bottom = value;
        break;
    case CourseLength::LeftMargin:
        m_margins.left = value;
        break;
    case CourseLength::RightMargin:
        m_margins.right = value;
        break;
    }
    // The new margin must be set by now. Shapes left outside are dropped before the labels are
    // rebuilt, so no label makes way for a shape that is gone.
    FitToExtent();
    DeleteShapesOutsideDrawingArea(false);
    RebuildCoordinateLabels();
    SettingsChanged();
}

void CCourse::ClearCoordinatePoints()
{
    SetMotion(Motion::None);
    m_coordinatePoints.clear();
    RebuildCoordinateLabels();
}

// Ends with show3D and camera3D both off, in the settings and in the preferences, whatever they
// were before.
void CCourse::ShowPlanView()
{
    // The views rebuild what they cache for either record on the way.
    Set3D(false);
    Set3DCamera(true);
    // Announced while m_camera3D is the current record; the second call follows once m_mapView is
    // current again.
    StateChanged();
    Set3D(false);
    Set3DCamera(false);
    StateChanged();
}

CRect CCourse::GetDrawingBounds(const CDrawingBoundsOptions& options) const
{
    CRect bounds = GetDrawingArea();
    // The footer is added before the border, because its height is worked out from the width
    // without the border and the border has to run around it. For an area 60 wide the footer is
    // measured for 60, not 80.
    if (options.withFooter && m_specList->GetIndex() == kUKCListIndex && m_settings.showUKCFooter)
        bounds.y1 += UKCFooterHeight(bounds.x1 - bounds.x0);
    if (options.grow10)
        bounds = { bounds.x0 - kDrawingBorder, bounds.y0 - kDrawingBorder, bounds.x1 + kDrawingBorder,
                   bounds.y1 + kDrawingBorder };
    return bounds;
}

// Refreshes the view rectangle on each request, so it follows the present ring, margins and
// footer. The reference is to the course's own record: later changes show through it, but after a
// camera switch it still refers to the former one.
const CViewCamera& CCourse::GetViewSettings()
{
    CViewCamera& record = CurrentViewRecord();
    record.SetViewRect(GetDrawingBounds({ .grow10 = true, .withFooter = true }));
    return record;
}

// Replaces the whole current record, viewport size included. This setter and the next pass a
// motion of their own, where the setters above pass None.
void CCourse::SetViewSettings(const CViewCamera& record)
{
    SetMotion(Motion::ViewSettings);
    CurrentViewRecord() = record;
    SettingsChanged();
}

// Only the current record gets the size; the other keeps its own until it is current and set in
// turn.
void CCourse::SetViewportSize(CSize size)
{
    SetMotion(Motion::ViewportSize);
    CurrentViewRecord().SetViewportSize(size);
    SettingsChanged();
}
