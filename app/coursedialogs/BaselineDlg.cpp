/*
 * Shows a course's coordinate, background and grid settings in a dialog and writes them back when
 * it is confirmed. The constructor copies the settings into the controls, and from then on the
 * controls hold the edits while the course stays as it was. Each change event leads to
 * UpdateEnabling, which works out from the current selections what can be edited. OnDefault
 * applies the spacing first, as it may be refused, then the rest, and ends with one undo
 * checkpoint.
 */
#include "coursedialogs/BaselineDlg.h"

#include "GeometryMath.h"
#include "LayoutItem.h"
#include "MessageBox.h"
#include "StringTable.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "measure/HouseMode.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr CStringTable::Id kCommand = UiText::ViewMenuCoordinatesGrid;
constexpr CStringTable::Id kTitle = UiText::GridCoordinatesGrid;
constexpr CStringTable::Id kFirstOriginX = UiText::GridLeft;
constexpr CStringTable::Id kFirstOriginY = UiText::GridTop;
constexpr CStringTable::Id kFirstCoordPoints = UiText::GridSetUpCoordinates;
constexpr CStringTable::Id kFirstBackground = UiText::GridRingNumberedGrid;
constexpr CStringTable::Id kShowLabel = UiText::GridShow;
constexpr CStringTable::Id kNotWholeFeet = UiText::MessageGridSpacingMustWholeNumberFeet;
constexpr CStringTable::Id kNotWholeMetres = UiText::MessageGridSpacingMustWholeNumberMeters;
constexpr int32_t kOrigins = 3;
// The list runs opposite to the stored value: entry = 3 - background, so a stored 3 is the first
// entry and a stored 0 the last.
constexpr int32_t kBackgrounds = 4;
// The middle of the width as x origin, and of the length as y origin.
constexpr int32_t kCentreOrigin = 1;
// The coordinate-points entries: keep the points, clear them, or clear them and show no
// coordinates.
constexpr int32_t kKeepPoints = 0;
constexpr int32_t kNoCoordinates = 2;
constexpr int32_t kCoordPointEntries = 3;
// Grids of 3 to 200 feet, stepped by 5 feet or a metre.
constexpr int32_t kMinSpacingInches = 36;
constexpr int32_t kMaxSpacingInches = 2400;
// The two steps differ in unit: 60 inches are 5 feet, 100 centimetres a metre.
constexpr int32_t kUsSpacingStep = 60;
constexpr int32_t kMetricSpacingStep = 100;
constexpr int32_t kUnitsPerFoot = 120;
// A unit is a tenth of an inch, or 0.254 cm, so a metre is about 393.7 units.
constexpr float kUnitsPerMetre = 100 / 0.254f;
constexpr int32_t kCentimetresPerMetre = 100;

// Entry i takes the string with id first + i, so the strings of a list must have consecutive ids
// in the order of its entries.
void AddItems(CPopupList& list, CStringTable::Id first, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        list.AddItem(GetString(first + i));
}

// The course keeps a whole number of metres and one of feet side by side; the one in use is turned
// into units for the spacing field. 10 feet give 1200, 5 metres about 1968.5.
float SpacingLength(const CCourse& course)
{
    const CCourseSettings& settings = course.GetSettings();
    if (course.IsMetric())
        return static_cast<float>(settings.metricGridSpacing) * kUnitsPerMetre;
    return static_cast<float>(settings.usGridSpacing * kUnitsPerFoot);
}

}

// The course must not be null, as the initialisers already read its settings.
CBaselineDlg::CBaselineDlg(CCourse* course)
    : CDialog(kTitle), m_course(course), m_originLabel(GetString(UiText::GridMeasure)), m_coordinatesHeading(GetString(UiText::GridObstacleCoordinates)),
      m_showCoords(GetString(UiText::GridShowObstacleCoordinates), course->GetSettings().showObsCoords, false), m_coordPointsLabel(GetString(kShowLabel)),
      m_baselineFirst(GetString(UiText::GridWriteBaselineCoordinate), course->GetSettings().baselineCoordFirst, false),
      m_unitsXLabel(GetString(UiText::GridXUnits)), m_unitsYLabel(GetString(UiText::GridYUnits)),
      m_unitsX(course->GetSettings().usCoordUnitsX, false, false),
      m_unitsY(course->GetSettings().usCoordUnitsY, false, false), m_backgroundHeading(GetString(UiText::GridMapBackground)),
      m_backgroundLabel(GetString(kShowLabel)), m_spacingLabel(GetString(UiText::GridGridSpacing)),
      m_spacing(kMinSpacingInches, kMaxSpacingInches, kUsSpacingStep, kMetricSpacingStep, course->IsMetric())
{
    SetHelpKey(L"Baseline");
    m_coordinatesHeading.SetWantsMnemonic(false);
    m_backgroundHeading.SetWantsMnemonic(false);
    const CCourseSettings& settings = course->GetSettings();
    AddItems(m_originY, kFirstOriginY, kOrigins);
    AddItems(m_originX, kFirstOriginX, kOrigins);
    // An origin outside 0 to 2 shows as the nearest entry, and confirming the dialog then stores
    // that entry.
    m_originY.SetSelection(std::clamp(settings.displayOriginY, 0, kOrigins - 1));
    m_originX.SetSelection(std::clamp(settings.displayOriginX, 0, kOrigins - 1));
    AddItems(m_coordPoints, kFirstCoordPoints, kCoordPointEntries);
    m_coordPoints.SetSelection(kKeepPoints);
    AddItems(m_background, kFirstBackground, kBackgrounds);
    // A course file may hold a background outside the list.
    m_background.SetSelection(std::clamp(kBackgrounds - 1 - settings.background, 0, kBackgrounds - 1));
    m_spacing.SetValue(SpacingLength(*course));
    // UpdateEnabling leaves the two origin lists alone, so they stay disabled for as long as the
    // dialog is open.
    if (IsHouseMode()) {
        m_originY.SetEnabled(false);
        m_originX.SetEnabled(false);
    }

    // Connected only after the starting selections are made, so that filling the lists cannot call
    // a handler on a half-built dialog.
    const auto listChanged = MakeMemberEvent<CPopupList*>(this, &CBaselineDlg::OnListChanged);
    for (CPopupList* list : { &m_originY, &m_originX, &m_coordPoints, &m_background })
        list->m_changeEvent = listChanged;
    m_showCoords.m_changeEvent = MakeMemberEvent<CCheckBox*>(this, &CBaselineDlg::OnShowCoordsChanged);

    m_originRow.SetCellAt(0, &m_originLabel);
    m_originRow.SetCellAt(1, &CSpacer::HGap8);
    m_originRow.SetCellAt(2, &m_originY);
    m_originRow.SetCellAt(3, &CSpacer::HGap12);
    m_originRow.SetCellAt(4, &m_originX);
    LayOutCoordinates();
    m_backgroundRow.SetCellAt(0, &CSpacer::HGap14);
    m_backgroundRow.SetCellAt(1, &m_backgroundLabel);
    m_backgroundRow.SetCellAt(2, &CSpacer::HGap8);
    m_backgroundRow.SetCellAt(3, &m_background);
    m_spacingRow.SetCellAt(0, &CSpacer::HGap14);
    m_spacingRow.SetCellAt(1, &m_spacingLabel);
    m_spacingRow.SetCellAt(2, &CSpacer::HGap8);
    m_spacingRow.SetCellAt(3, &m_spacing);
    m_content.SetCellAt(0, &m_originRow);
    m_content.SetCellAt(1, &CSpacer::VGap16);
    m_content.SetCellAt(2, &m_coordinatesHeading);
    m_content.SetCellAt(3, &CSpacer::VGap12);
    m_content.SetCellAt(4, &m_coordinates);
    m_content.SetCellAt(5, &CSpacer::VGap16);
    m_content.SetCellAt(6, &m_backgroundHeading);
    m_content.SetCellAt(7, &CSpacer::VGap12);
    m_content.SetCellAt(8, &m_backgroundRow);
    m_content.SetCellAt(9, &CSpacer::VGap12);
    m_content.SetCellAt(10, &m_spacingRow);
    SetContent(&m_content);
    // The handlers answer later changes only; the starting state is worked out here.
    UpdateEnabling();
}

// Column 0 holds just a gap, which indents the controls stacked in column 1.
void CBaselineDlg::LayOutCoordinates()
{
    m_coordinates.SetCell(0, 0, &CSpacer::HGap14);
    // Either the list or the check box is laid out, never both. Code that reads the choice must
    // therefore ask HasCoordinatePoints first, as the other control still holds its starting
    // value.
    if (HasCoordinatePoints()) {
        m_coordPointsRow.SetCellAt(0, &m_coordPointsLabel);
        m_coordPointsRow.SetCellAt(1, &CSpacer::HGap8);
        m_coordPointsRow.SetCellAt(2, &m_coordPoints);
        m_coordinates.SetCell(1, 1, &m_coordPointsRow);
    } else {
        m_coordinates.SetCell(1, 1, &m_showCoords);
    }
    m_coordinates.SetCell(1, 2, &CSpacer::VGap12);
    m_coordinates.SetCell(1, 3, &m_baselineFirst);
    // A metric course gets no row for the coordinate units, and OnDefault leaves those settings
    // untouched to match.
    if (m_course->IsMetric())
        return;
    m_unitsRow.SetCellAt(0, &m_unitsXLabel);
    m_unitsRow.SetCellAt(1, &CSpacer::HGap8);
    m_unitsRow.SetCellAt(2, &m_unitsX);
    m_unitsRow.SetCellAt(3, &CSpacer::HGap12);
    m_unitsRow.SetCellAt(4, &m_unitsYLabel);
    m_unitsRow.SetCellAt(5, &m_unitsY);
    m_coordinates.SetCell(1, 4, &CSpacer::VGap12);
    m_coordinates.SetCell(1, 5, &m_unitsRow);
}

bool CBaselineDlg::HasCoordinatePoints() const
{
    return !m_course->GetCoordinatePoints().empty();
}

bool CBaselineDlg::AreCoordinatesShown() const
{
    // Clearing the points still counts as showing coordinates; only the last entry hides them.
    if (HasCoordinatePoints())
        return m_coordPoints.GetSelection() != kNoCoordinates;
    return m_showCoords.IsChecked();
}

bool CBaselineDlg::HasGrid() const
{
    // Entries 0 and 1 have a grid; they stand for the stored backgrounds 3 and 2.
    return m_background.GetSelection() <= 1;
}

void CBaselineDlg::OnShowCoordsChanged(CCheckBox*)
{
    UpdateEnabling();
}

void CBaselineDlg::OnListChanged(CPopupList*)
{
    // Which list changed does not matter, since every state is worked out anew.
    UpdateEnabling();
}

void CBaselineDlg::UpdateEnabling()
{
    const bool shown = AreCoordinatesShown();
    // The baseline choice applies only with the x origin in the middle and the y origin at an
    // edge: x 1 with y 2 enables it, x 1 with y 1 does not. OnDefault saves the check box even
    // while it is disabled.
    m_baselineFirst.SetEnabled(shown && m_originX.GetSelection() == kCentreOrigin
                               && m_originY.GetSelection() != kCentreOrigin);
    m_unitsX.GetPopup().SetEnabled(shown);
    m_unitsY.GetPopup().SetEnabled(shown);
    m_spacing.SetEnabled(HasGrid());
}

// Gives false when the spacing is refused, before the course is changed.
bool CBaselineDlg::ApplySpacing()
{
    float length = 0;
    if (!m_spacing.GetEditedValue(length, true))
        return false;
    const auto units = static_cast<int32_t>(std::trunc(length));
    if (m_course->IsMetric()) {
        // Truncating loses less than one unit, under 0.254 cm, and rounding to centimetres makes
        // up for it: 2 metres are 787.4 units, cut to 787, which is 199.898 cm and rounds to 200.
        const int32_t centimetres = DivRound(units * 254, 1000);
        // 250 cm leaves 50 and is refused, since the course stores whole metres only.
        if (centimetres % kCentimetresPerMetre != 0) {
            CMessageBox::Show(GetString(kNotWholeMetres), CMessageBox::kCritical, {});
            m_spacing.Focus();
            return false;
        }
        m_course->SetMetricGridSpacing(centimetres / kCentimetresPerMetre);
        return true;
    }
    // 1200 units are 10 feet and pass; 1260, ten and a half feet, leave 60 and are refused.
    if (units % kUnitsPerFoot != 0) {
        CMessageBox::Show(GetString(kNotWholeFeet), CMessageBox::kCritical, {});
        m_spacing.Focus();
        return false;
    }
    m_course->SetUsGridSpacing(units / kUnitsPerFoot);
    return true;
}

void CBaselineDlg::ApplyCoordinates()
{
    if (!HasCoordinatePoints()) {
        m_course->SetShowObsCoords(m_showCoords.IsChecked());
        return;
    }
    const int32_t entry = m_coordPoints.GetSelection();
    // Keeping the points also leaves the show setting as it was.
    if (entry == kKeepPoints)
        return;
    m_course->ClearCoordinatePoints();
    // The middle entry clears the points without touching the show setting.
    if (entry == kNoCoordinates)
        m_course->SetShowObsCoords(false);
}

void CBaselineDlg::OnDefault()
{
    // The spacing is the one value that can be refused, so it is checked before anything
    // changes.
    if (HasGrid() && !ApplySpacing())
        return;
    m_course->SetDisplayOriginX(m_originX.GetSelection());
    m_course->SetDisplayOriginY(m_originY.GetSelection());
    // Turns the list entry back into the stored value, the reverse of the constructor's mapping.
    m_course->SetBackground(kBackgrounds - 1 - m_background.GetSelection());
    ApplyCoordinates();
    m_course->SetBaselineCoordFirst(m_baselineFirst.IsChecked());
    if (!m_course->IsMetric()) {
        m_course->SetUSCoordUnitsX(m_unitsX.GetUnits());
        m_course->SetUSCoordUnitsY(m_unitsY.GetUnits());
    }
    // Taken after all the setters, so that the dialog's changes are recorded together under one
    // command.
    m_course->CheckpointUndoById(kCommand);
    m_course->StateChanged();
    // Reached only when nothing was refused; the early return above skips the base class's
    // handling, so the user can correct the spacing.
    CDialog::OnDefault();
}
