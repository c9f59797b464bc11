/*
 * Edits the style, flag and text of obstacle numbers and tracks the course's number group they
 * belong to. Shapes feed their values through the setters: the first is shown, and a later one
 * that differs makes the style mixed or blanks the number. With fewer than two shapes, a change of
 * style or text goes to UpdateGroup, which finds or adds a matching group. Groups added on the way
 * are recorded; OnDefault gives up all but the chosen one, and the destructor whatever is still
 * recorded.
 */
#include "dialogs/ObstacleNumberDlg.h"

#include "Check.h"
#include "LayoutItem.h"
#include "dialogs/MixedValue.h"
#include "measure/AppTexts.h"
#include "paths/NumberStyle.h"
#include "paths/ObsNumGroup.h"
#include "shapes/ShapeCourse.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr CStringTable::Id kStyleLabel = UiText::NumberStyle;
constexpr CStringTable::Id kNumberLabel = UiText::NumberNumber;
constexpr CStringTable::Id kAutoNumberLabel = UiText::NumberNumberAutomatically;
constexpr int32_t kOval = 0;
constexpr int32_t kBox = 1;

}

CObstacleNumberDlg::CObstacleNumberDlg(CShapeCourse* course)
    : CShapePropertiesDlg(course, kNameId), m_styleLabel(GetString(kStyleLabel)),
      m_numberLabel(GetString(kNumberLabel)), m_autoNumberBox(GetString(kAutoNumberLabel), false, false)
{
    // The group a new number joins: the one used last, or the course's first.
    if (course)
        m_group = &FindOrAddGroup(*course, nullptr, std::nullopt, nullptr);
    ShowGroupAutoNumber();
    if (course && !course->GetSettings().showNumbers)
        course->SetShowNumbers(true);

    // The oval and the box are always listed, then the group's style and flag show.
    SetNumberStyle(::GetNumberStyle(kOval));
    SetNumberStyle(::GetNumberStyle(kBox));
    if (m_group) {
        SetNumberStyle(m_group->GetStyle());
        SetStyleFlag(m_group->GetFlag());
        m_numberField.SetText(m_group->GetNextNumber());
    }

    // The controls and their rows.
    m_styleList.m_changeEvent = MakeMemberEvent<CPopupList*>(this, &CObstacleNumberDlg::OnStyleChanged);
    // Connected after the fill above, so that filling cannot mark the number as edited.
    m_numberField.m_changeEvent = MakeMemberEvent<CTextField*>(this, &CObstacleNumberDlg::OnTextChanged);
    m_styleRow.SetCell(0, 0, &m_styleLabel);
    m_styleRow.SetCell(1, 0, &CSpacer::HGap8);
    m_styleRow.SetCell(2, 0, &m_styleList);
    m_numberRow.SetCell(0, 0, &m_numberLabel);
    m_numberRow.SetCell(1, 0, &CSpacer::HGap8);
    m_numberRow.SetCell(2, 0, &m_numberField);
    m_panel.SetCellAt(0, &m_styleRow);
    m_panel.SetCellAt(1, &CSpacer::VGap12);
    m_panel.SetCellAt(2, &m_numberRow);
    m_panel.SetCellAt(3, &CSpacer::VGap16);
    m_panel.SetCellAt(4, &m_autoNumberBox);
    SetHelpKey(L"ObsNum");
    Layout(&m_panel);
}

CObstacleNumberDlg::~CObstacleNumberDlg()
{
    RemoveAddedGroups(nullptr);
}

CObsNumGroup& CObstacleNumberDlg::FindOrAddGroup(CShapeCourse& course, const CNumberStyle* style, std::optional<bool> flag,
                                                 const std::wstring* text)
{
    // A longer list is the sign that the course made a new group. The list holds its groups by
    // unique_ptr, so the pointer recorded stays valid as the list grows.
    const size_t before = course.GetObsNumGroups().size();
    CObsNumGroup& group = course.FindOrAddObsNumGroup(style, flag, text);
    if (course.GetObsNumGroups().size() > before)
        m_addedGroups.push_back(&group);
    return group;
}

void CObstacleNumberDlg::RemoveAddedGroups(const CObsNumGroup* kept)
{
    // Only a dialog with a course has added groups.
    if (m_addedGroups.empty())
        return;
    CShapeCourse* course = GetCourse();
    // The record is emptied first, so after an OK the destructor finds nothing to remove and the
    // kept group survives.
    for (const CObsNumGroup* group : std::exchange(m_addedGroups, {})) {
        if (group != kept)
            course->RemoveEmptyObsNumGroup(group);
    }
}

// An index in the pop-up must mean the same entry in m_entries, so both grow together. A style
// with a second text gets two entries, flag false and then true; otherwise only the false one.
void CObstacleNumberDlg::ListStyle(const CNumberStyle& style)
{
    if (std::ranges::any_of(m_entries, [&](const CStyleEntry& entry) { return entry.style == &style; }))
        return;
    m_entries.push_back({ &style, false });
    m_styleList.AddItem(GetString(style.GetTextId()));
    if (style.GetAltTextId() == style.GetTextId())
        return;
    m_entries.push_back({ &style, true });
    m_styleList.AddItem(GetString(style.GetAltTextId()));
}

// Takes the style's first entry, then a later one whose flag matches: with entries 2 (false) and 3
// (true), a true flag ends on 3. If only entry 2 exists, it is selected and m_unshownFlag keeps
// the flag it cannot show.
void CObstacleNumberDlg::SelectEntry(const CNumberStyle& style, bool flag)
{
    int32_t found = -1;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].style != &style)
            continue;
        if (found < 0 || m_entries[i].flag == flag)
            found = static_cast<int32_t>(i);
    }
    if (!ZCHECK(found >= 0))
        return;
    m_styleList.SetSelection(found);
    m_unshownFlag = flag && !m_entries[static_cast<size_t>(found)].flag;
}

const CObstacleNumberDlg::CStyleEntry& CObstacleNumberDlg::SelectedEntry() const
{
    // front() below needs at least one entry; the constructor lists the oval and the box before
    // anything else.
    const auto selection = static_cast<size_t>(std::max(m_styleList.GetSelection(), 0));
    // The blank entry of a mixed style stands for no style: the first is given.
    return selection < m_entries.size() ? m_entries[selection] : m_entries.front();
}

// A style that makes the value mixed is listed too, so the user can pick it. Styles are compared
// by address, so equal styles must be the same object.
void CObstacleNumberDlg::SetNumberStyle(const CNumberStyle& style)
{
    ListStyle(style);
    if (GetShapeCount() < 2)
        SelectEntry(style, ShownFlag());
    else if (!m_styleMixed && &style != &ShownStyle())
        m_styleMixed = true;
}

void CObstacleNumberDlg::SetStyleFlag(bool flag)
{
    if (GetShapeCount() < 2)
        SelectEntry(ShownStyle(), flag);
    else if (!m_styleMixed && flag != ShownFlag())
        m_styleMixed = true;
    UpdateColourVariant();
}

void CObstacleNumberDlg::SetText(const std::wstring& text)
{
    // FeedMixed gets a copy, and the field is written only for the first shape or to blank it.
    // Numbers 5, 5, 7 leave 5 and then a blank; another 7 differs from the blank, so it stays.
    std::wstring shown = m_numberField.GetText();
    if (FeedMixed(IsFirstShape(), shown, text))
        m_numberField.SetText(L"");
    else if (IsFirstShape())
        m_numberField.SetText(text);
}

const CNumberStyle& CObstacleNumberDlg::GetNumberStyle() const
{
    if (!ZCHECK(!m_styleMixed))
        return ::GetNumberStyle(kOval);
    return ShownStyle();
}

bool CObstacleNumberDlg::GetStyleFlag() const
{
    if (!ZCHECK(!m_styleMixed))
        return false;
    return ShownFlag();
}

// Asking has a side effect when several shapes are edited: groups that number automatically are
// switched off and recorded for AfterShapesApplied. A second call finds them off already, so none
// is recorded twice.
bool CObstacleNumberDlg::CanApplyText() const
{
    if (GetShapeCount() < 2)
        return true;
    if (const CShapeCourse* course = GetCourse()) {
        for (const std::unique_ptr<CObsNumGroup>& group : course->GetObsNumGroups()) {
            if (!group->IsAutoNumber())
                continue;
            group->SetAutoNumber(false);
            m_switchedOff.push_back(group.get());
        }
    }
    return m_textEdited;
}

std::wstring CObstacleNumberDlg::GetText() const
{
    if (GetShapeCount() >= 2) {
        ZCHECK(m_textEdited);
        return m_numberField.GetText();
    }
    return m_group ? m_group->GetNextNumber() : m_numberField.GetText();
}

// Automatic numbering returns only to recorded groups that are still consecutive. The pointers are
// raw, so the groups must live until this runs.
void CObstacleNumberDlg::AfterShapesApplied()
{
    for (CObsNumGroup* group : m_switchedOff) {
        if (group->IsConsecutive(false))
            group->SetAutoNumber(true);
    }
    m_switchedOff.clear();
}

void CObstacleNumberDlg::UpdateColourVariant()
{
    if (m_styleMixed)
        ClearColourVariant();
    else
        SetColourVariant(ShownFlag() ? 1 : 0);
}

void CObstacleNumberDlg::ShowGroupAutoNumber()
{
    m_autoNumberBox.SetMixed(false);
    m_autoNumberBox.SetChecked(m_group && m_group->IsAutoNumber());
    m_autoNumberBox.SetEnabled(m_group && m_group->GetSeriesClass() != NumberClass::None);
}

void CObstacleNumberDlg::UpdateGroup(bool fromStyle)
{
    CShapeCourse* course = GetCourse();
    if (GetShapeCount() >= 2 || !course)
        return;
    const CNumberStyle& style = ShownStyle();
    const bool flag = ShownFlag();
    CObsNumGroup* group = nullptr;
    if (fromStyle) {
        group = &FindOrAddGroup(*course, &style, flag, nullptr);
        // Returning to the group shown at opening restores its text: opened at 7, a switch to
        // another style's group and back shows 7 again, not the group's next number.
        m_numberField.SetText(group == m_shownGroup ? m_shownText : group->GetNextNumber());
    } else {
        group = &FindOrAddGroup(*course, &style, flag, &m_numberField.GetText());
    }
    // For an unchanged group the check box keeps what the user set.
    if (group == m_group)
        return;
    m_group = group;
    ShowGroupAutoNumber();
}

void CObstacleNumberDlg::OnStyleChanged(CPopupList* list)
{
    m_styleMixed = list->GetSelection() >= static_cast<int32_t>(m_entries.size());
    // A style the user picks says its flag too.
    m_unshownFlag = false;
    UpdateGroup(true);
    UpdateColourVariant();
}

void CObstacleNumberDlg::OnTextChanged(CTextField*)
{
    m_textEdited = true;
    UpdateGroup(false);
}

void CObstacleNumberDlg::OnInitDialog()
{
    UpdateGroup(false);
    if (GetShapeCount() >= 2) {
        // Once: a template shown again has its blank entry.
        if (m_styleMixed && m_styleList.GetItems().size() == m_entries.size())
            m_styleList.AddItem(L"");
        if (m_styleMixed)
            m_styleList.SetSelection(static_cast<int32_t>(m_entries.size()));
        // Several shapes need not share a group, so none is chosen, and the check box is cleared
        // and disabled.
        m_group = nullptr;
        ShowGroupAutoNumber();
    }
    // Recorded after UpdateGroup, which may have changed the group; later style changes compare
    // with these.
    m_shownGroup = m_group;
    m_shownText = m_numberField.GetText();
    CShapePropertiesDlg::OnInitDialog();
}

void CObstacleNumberDlg::OnDefault()
{
    // Only the group chosen stays of those tried.
    RemoveAddedGroups(m_group);
    if (GetShapeCount() < 2 && m_group) {
        m_group->SetAutoNumber(m_autoNumberBox.IsChecked());
        // Must precede the base call if that reads the number, because GetText takes a single
        // shape's number from the group, not from the field.
        m_group->SetNextNumber(m_numberField.GetText());
    }
    CShapePropertiesDlg::OnDefault();
}
