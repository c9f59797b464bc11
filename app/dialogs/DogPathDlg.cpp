/*
 * Runs one dialog for two uses, the template for a new path and the editing of selected paths,
 * told apart by a shape count of 0. The constructor finds the usable groups, names their entries
 * and starts the controls from the preferences; the setters then feed in one path after another,
 * and the getters read the outcome back from the controls. The connection logic rests on the
 * list's selection minus the group count, so the order of the entries and the offset constants
 * must change together. OnInitDialog and the change handlers keep the dependent boxes in step, and
 * OnDefault writes the preferences before it passes on to the base class.
 */
#include "dialogs/DogPathDlg.h"

#include "Check.h"
#include "LayoutItem.h"
#include "Preferences.h"
#include "shapes/ShapeCourse.h"
#include "dialogs/MixedValue.h"
#include "measure/AppTexts.h"
#include "measure/Length.h"
#include "paths/ObsNumGroup.h"
#include "paths/NumberedPathMode.h"

#include <vector>

namespace {

constexpr CStringTable::Id kHeading = UiText::DogPathRoute;
constexpr CStringTable::Id kFittedEntry = UiText::DogPathFittedThroughObstacles;
constexpr CStringTable::Id kFreeEntry = UiText::DogPathFree;
// A group's description with one, two or three parts.
constexpr CStringTable::Id kDescriptions[] = { UiText::DogPathFollowingNumbers, UiText::DogPathFollowingNumbers2,
                                               UiText::DogPathFollowingNumbers3 };
constexpr CStringTable::Id kFlagOff = UiText::DogPathNormal;
constexpr CStringTable::Id kFlagOn = UiText::DogPathInverted;
constexpr CStringTable::Id kDigitsSeries = UiText::DogPath123;
constexpr CStringTable::Id kCapitalsSeries = UiText::DogPathBC;
constexpr CStringTable::Id kSmallLettersSeries = UiText::DogPathBC2;
constexpr CStringTable::Id kFitNowLabel = UiText::DogPathFitPathThrough;
constexpr CStringTable::Id kArrowsLabel = UiText::DogPathArrows;
constexpr CStringTable::Id kArrowEntries[] = { UiText::DogPathEndOnly, UiText::DogPathEveryObstacle,
                                               UiText::DogPathEveryObstacleExcept };
constexpr CStringTable::Id kShowLengthLabel = UiText::DogPathShowLength;
constexpr CStringTable::Id kDiscrimLabel = UiText::DogPathMarkDiscriminationPoints;
constexpr CStringTable::Id kWholeLength = UiText::DogPathWholeLength;

constexpr int32_t kFreeMode = 0;
constexpr int32_t kFittedMode = 1;
constexpr int32_t kNumberedMode = 2;
// Offsets of the connection entries from the fitted entry.
constexpr int32_t kFittedOffset = 0;
constexpr int32_t kFreeOffset = 1;
// With 2 groups, entries 0 and 1 are the groups, 2 is fitted, 3 free and 4 the blank one. The
// group count plus 2 is thus also the number of real entries, and SetConnectionType passes it on
// as such.
constexpr int32_t kMixedOffset = 2;

constexpr int32_t kDefaultUnits = 4;
// The chooser's styles with yards: 2 to 5.
constexpr CPrefRange kUnitStyles { 2, 5 };
constexpr CPrefRange kModes { kFreeMode, kNumberedMode };
constexpr CPrefRange kArrowFrequencies { 0, CDogPathDlg::kArrowChoices - 1 };
// Heading, connection, fit-now box, arrows, length box and discrimination box with their gaps;
// on a US course a gap and the chooser after the length box; then a gap and the whole length.
constexpr int32_t kMetricCells = 15;
// Eleven cells come first in both layouts and four last; the US layout has two more between them,
// 11 + 2 + 4 = 17 against 15. The constructor fills the cells by a running index, so a new common
// item needs both counts raised.
constexpr int32_t kUsCells = 17;

// A class without a case here fails the check and is named like digits, so Describe still gets a
// text.
CStringTable::Id SeriesName(NumberClass series)
{
    switch (series) {
    case NumberClass::Digits:
        return kDigitsSeries;
    case NumberClass::Capitals:
        return kCapitalsSeries;
    case NumberClass::SmallLetters:
        return kSmallLettersSeries;
    default:
        ZFAIL();
        return kDigitsSeries;
    }
}

}

// m_metric is declared before m_panel and so is already set when it picks the number of cells. The
// keys and defaults read here recur in the setters and OnDefault, so a change to one must be made
// there too.
CDogPathDlg::CDogPathDlg(CShapeCourse* course)
    : CShapePropertiesDlg(course, kNameId), m_metric(IsMetricCourse(course)),
      m_panel(1, m_metric ? kMetricCells : kUsCells), m_heading(GetString(kHeading)),
      m_fitNowBox(GetString(kFitNowLabel), false, false), m_arrowsLabel(GetString(kArrowsLabel)),
      m_showLengthBox(GetString(kShowLengthLabel), GetPrefInt(GetPrefPrefix(false) + L"ShowLength", 1) != 0, false),
      m_units(GetPrefInt(GetPrefPrefix(false) + L"UsUnits", kDefaultUnits, kUnitStyles), true, true),
      m_discrimBox(GetString(kDiscrimLabel), GetPrefInt(GetPrefPrefix(true) + L"Discrim", 0) != 0, false),
      m_wholeLength(L"")
{
    // The paths show while their dialog is used.
    if (course && !course->GetSettings().showPaths)
        course->SetShowPaths(true);

    // Without a course m_groups stays empty, and the list has just the fitted entry at 0 and the
    // free one at 1.
    if (course) {
        for (const std::unique_ptr<CObsNumGroup>& group : course->GetObsNumGroups()) {
            if (CNumberedPathMode::IsGroupUsable(*course, group.get()))
                m_groups.push_back(group.get());
        }
    }
    // Comparing with the first group is enough: if two groups differ, at least one of them differs
    // from the first. Both flags must be settled before the loop that calls Describe, which reads
    // them.
    for (const CObsNumGroup* group : m_groups) {
        m_groupFlagsDiffer = m_groupFlagsDiffer || group->GetFlag() != m_groups.front()->GetFlag();
        m_groupStylesDiffer =
            m_groupStylesDiffer || group->GetStyle().GetIndex() != m_groups.front()->GetStyle().GetIndex();
    }

    m_connectionList.m_changeEvent = MakeMemberEvent<CPopupList*>(this, &CDogPathDlg::OnConnectionChanged);
    for (const CObsNumGroup* group : m_groups)
        m_connectionList.AddItem(Describe(*group));
    m_connectionList.AddItem(GetString(kFittedEntry));
    m_connectionList.AddItem(GetString(kFreeEntry));
    for (const CStringTable::Id entry : kArrowEntries)
        m_arrowList.AddItem(GetString(entry));
    m_showLengthBox.m_changeEvent = MakeMemberEvent<CCheckBox*>(this, &CDogPathDlg::OnShowLengthChanged);

    m_connectionRow.SetCellAt(0, &CSpacer::HGap14);
    m_connectionRow.SetCellAt(1, &m_connectionList);
    m_arrowRow.SetCellAt(0, &CSpacer::HGap14);
    m_arrowRow.SetCellAt(1, &m_arrowList);
    const std::vector<CLayoutItem*> cells = {
        &m_heading,       &CSpacer::VGap4,  &m_connectionRow, &CSpacer::VGap12, &m_fitNowBox,     &CSpacer::VGap16,
        &m_arrowsLabel,   &CSpacer::VGap4,  &m_arrowRow,      &CSpacer::VGap16, &m_showLengthBox,
    };
    int32_t cell = 0;
    for (CLayoutItem* item : cells)
        m_panel.SetCellAt(cell++, item);
    if (!m_metric) {
        m_panel.SetCellAt(cell++, &CSpacer::VGap12);
        m_panel.SetCellAt(cell++, &m_units);
    }
    m_panel.SetCellAt(cell++, &CSpacer::VGap16);
    m_panel.SetCellAt(cell++, &m_discrimBox);
    m_panel.SetCellAt(cell++, &CSpacer::VGap12);
    m_panel.SetCellAt(cell, &m_wholeLength);

    const int32_t remembered = GetPrefInt(GetPrefPrefix(false) + L"ConnectionType", kFittedMode, kModes);
    // The mode is remembered but not the group, so the first usable group stands in. Without a
    // group, entry 0 is the fitted one.
    if (remembered == kNumberedMode)
        m_connectionList.SetSelection(GroupCount() > 0 ? 0 : GroupCount() + kFittedOffset);
    else
        SetConnectionType(remembered, nullptr);
    SetArrowFreq(GetPrefInt(GetPrefPrefix(false) + L"ArrowFreq", 0, kArrowFrequencies));
    SetHelpKey(L"DogPath");
    Layout(&m_panel);
}

// Puts into the text only what tells the groups apart. Two groups of one style with different
// flags get two parts, the flag and the series; a lone group gets just its series.
std::wstring CDogPathDlg::Describe(const CObsNumGroup& group) const
{
    std::vector<std::wstring> parts;
    if (m_groupFlagsDiffer)
        parts.push_back(GetString(group.GetFlag() ? kFlagOn : kFlagOff));
    if (m_groupStylesDiffer)
        parts.push_back(GetString(group.GetStyle().GetNameId()));
    parts.push_back(GetString(SeriesName(group.GetSeriesClass())));
    // The series is always added, so there are one to three parts, and the default case is three.
    switch (parts.size()) {
    case 1:
        return GetString(kDescriptions[0], parts[0]);
    case 2:
        return GetString(kDescriptions[1], parts[0], parts[1]);
    default:
        return GetString(kDescriptions[2], parts[0], parts[1], parts[2]);
    }
}

// Turns a mode into a list position, the reverse of GetConnectionType. With 2 groups, free gives
// 3, fitted 2 and the second group 1. Groups are matched by address, so an unlisted pointer drops
// out of the loop into the failed check.
int32_t CDogPathDlg::ConnectionEntry(int32_t mode, const CObsNumGroup* group) const
{
    const int32_t fitted = GroupCount() + kFittedOffset;
    switch (mode) {
    case kFreeMode:
        return GroupCount() + kFreeOffset;
    case kFittedMode:
        return fitted;
    case kNumberedMode:
        for (int32_t i = 0; i < GroupCount(); ++i) {
            if (m_groups[static_cast<size_t>(i)] == group)
                return i;
        }
        ZFAIL();
        return fitted;
    default:
        ZFAIL();
        return fitted;
    }
}

void CDogPathDlg::SetConnectionType(int32_t mode, const CObsNumGroup* group)
{
    FeedChoice(m_connectionList, GroupCount() + kMixedOffset, ConnectionEntry(mode, group));
}

void CDogPathDlg::SetArrowFreq(int32_t frequency)
{
    if (!ZCHECK(frequency >= 0 && frequency < kArrowChoices))
        frequency = 0;
    FeedChoice(m_arrowList, kArrowChoices, frequency);
}

void CDogPathDlg::SetShowLength(bool show)
{
    FeedCheck(m_showLengthBox, show, GetPrefInt(GetPrefPrefix(false) + L"ShowLength", 1) != 0);
}

void CDogPathDlg::SetUnits(int32_t style)
{
    // Inches, centimetres or metres, which a stored path may carry: the blank entry, so that
    // OK keeps them.
    if (style < kUnitStyles.low || style > kUnitStyles.high)
        style = 0;
    // The chooser itself holds the value, so the comparison works on a local copy. A first path of
    // style 4 and a second of style 6 compare as 4 and 0, which leaves the chooser at 0. As 0 also
    // stands for a style not offered, IsUnitsMixed is true for a single such path too.
    int32_t units = m_units.GetUnits();
    m_units.SetUnits(FeedMixed(IsFirstShape(), units, style) ? 0 : units);
}

void CDogPathDlg::SetDiscrim(bool discrim)
{
    FeedCheck(m_discrimBox, discrim, GetPrefInt(GetPrefPrefix(true) + L"Discrim", 0) != 0);
}

// On a US course the style serves as the unit just as it comes, not limited to 2 to 5 as in
// SetUnits, so the length can show in a unit the chooser lacks.
void CDogPathDlg::SetWholeLength(float length, int32_t style)
{
    // The lengths of several paths are not one length.
    const LengthUnit unit = m_metric ? LengthUnit::kMetres : static_cast<LengthUnit>(style);
    const std::wstring text = GetShapeCount() == 1 ? GetString(kWholeLength, FormatLength(unit, true, length)) : L"";
    m_wholeLength.SetText(text);
}

int32_t CDogPathDlg::GetConnectionType(CObsNumGroup** group) const
{
    // Cleared first, so that each early return leaves null in the caller's pointer.
    if (group)
        *group = nullptr;
    const int32_t offset = ConnectionOffset();
    if (!ZCHECK(offset != kMixedOffset))
        return kFittedMode;
    if (offset == kFreeOffset)
        return kFreeMode;
    if (offset == kFittedOffset)
        return kFittedMode;
    // Only a negative offset gets this far, so the selection is itself the index into m_groups:
    // with 2 groups, selection 1 has offset -1 and gives the second.
    if (group)
        *group = m_groups[static_cast<size_t>(m_connectionList.GetSelection())];
    return kNumberedMode;
}

bool CDogPathDlg::IsConnectionMixed() const
{
    return ConnectionOffset() == kMixedOffset;
}

int32_t CDogPathDlg::GetUnits() const
{
    const int32_t units = m_units.GetUnits();
    ZCHECK(units != 0);
    return units;
}

bool CDogPathDlg::PlacesByClick() const
{
    return ConnectionOffset() >= 0;
}

// Sets the box anew from the connection, so a tick made by hand is lost when the connection
// changes. On the template a group gives a ticked, disabled box, fitted an enabled one with the
// remembered tick, and free a cleared, disabled one. For existing paths the box is cleared, and
// enabled unless the path is free.
void CDogPathDlg::UpdateFitNow()
{
    const int32_t offset = ConnectionOffset();
    bool ticked = false;
    bool enabled = true;
    if (offset == kMixedOffset) {
        // Cleared and enabled.
    } else if (GetShapeCount() == 0) {
        // The template: a numbered path is always fitted, a free one never.
        ticked = offset < 0 || (offset == kFittedOffset && GetPrefInt(GetPrefPrefix(false) + L"ManualFitNow", 1) != 0);
        enabled = offset == kFittedOffset;
    } else {
        enabled = offset != kFreeOffset;
    }
    m_fitNowBox.SetChecked(ticked);
    m_fitNowBox.SetEnabled(enabled);
}

void CDogPathDlg::UpdateDiscrim()
{
    // A free path passes no obstacle whose entries could be marked.
    const bool free = ConnectionOffset() == kFreeOffset;
    // The mixed state goes too, so the field counts as definite and false. Going back to another
    // connection enables the box again but does not bring the old tick back.
    if (free) {
        m_discrimBox.SetMixed(false);
        m_discrimBox.SetChecked(false);
    }
    m_discrimBox.SetEnabled(!free);
}

void CDogPathDlg::OnConnectionChanged(CPopupList* /*list*/)
{
    UpdateFitNow();
    UpdateDiscrim();
}

void CDogPathDlg::OnShowLengthChanged(CCheckBox* box)
{
    m_units.GetPopup().SetEnabled(box->IsChecked());
}

void CDogPathDlg::OnInitDialog()
{
    // A mixed box means that some of the paths show their lengths, so the units stay open to
    // change.
    m_units.GetPopup().SetEnabled(m_showLengthBox.IsChecked() || m_showLengthBox.IsMixed());
    UpdateFitNow();
    UpdateDiscrim();
    CShapePropertiesDlg::OnInitDialog();
}

void CDogPathDlg::OnDefault()
{
    const std::wstring prefix = GetPrefPrefix(false);
    // GetConnectionType fails a check when asked while mixed, so this test comes first.
    if (!IsConnectionMixed()) {
        const int32_t mode = GetConnectionType(nullptr);
        SetPrefInt(prefix + L"ConnectionType", mode);
        // For existing paths UpdateFitNow clears the box, so its state is no preference for new
        // ones; on the template, only the fitted entry leaves the tick to the user.
        if (GetShapeCount() == 0 && mode == kFittedMode)
            SetPrefInt(prefix + L"ManualFitNow", m_fitNowBox.IsChecked() ? 1 : 0);
    }
    if (!IsArrowFreqMixed())
        SetPrefInt(prefix + L"ArrowFreq", m_arrowList.GetSelection());
    if (!m_showLengthBox.IsMixed())
        SetPrefInt(prefix + L"ShowLength", m_showLengthBox.IsChecked() ? 1 : 0);
    // On a metric course the chooser is not laid out, so its value is no choice of the user's; 0
    // is the blank entry, not a unit.
    if (!m_metric && m_units.GetUnits() != 0)
        SetPrefInt(prefix + L"UsUnits", m_units.GetUnits());
    if (!m_discrimBox.IsMixed())
        SetPrefInt(GetPrefPrefix(true) + L"Discrim", m_discrimBox.IsChecked() ? 1 : 0);
    CShapePropertiesDlg::OnDefault();
}
