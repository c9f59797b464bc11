/*
 * Merges the values of several shapes into one set of controls and writes back what the shapes
 * agree on. The shape count steers the merging: AddShape raises it and the Feed helpers ask
 * IsFirstShape, so a shape has to be added before its values are fed. Two colour sets exist side
 * by side, and the kind's set is used while it has a reference kind; SetShapeType can load it and
 * AddShape resets it.
 */
#include "dialogs/ShapePropertiesDlg.h"

#include "Check.h"
#include "GraphicsSystems.h"
#include "LayoutItem.h"
#include "PopupList.h"
#include "dialogs/ColorDlg.h"
#include "dialogs/MixedValue.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/SpecList.h"
#include "shapes/ShapeCourse.h"
#include "shapes/ShapeType.h"

namespace {

constexpr CStringTable::Id kTitle = UiText::PropertyProperties;
constexpr CStringTable::Id kEditOnCreateLabel = UiText::PropertyShowDialogWhen;
constexpr CStringTable::Id kColorsLabel = UiText::PropertyColors;
constexpr int32_t kCommonRowsPriority = 5;

std::wstring TitleFor(const CShapeCourse* course, CStringTable::Id nameId)
{
    // The title is built ahead of the course check in the constructor's body, so a null course has
    // to work here.
    const std::wstring name = course ? GetObstacleName(course->GetSpecList(), nameId) : GetString(nameId);
    return GetString(kTitle, name);
}

}

CShapePropertiesDlg::CShapePropertiesDlg(CShapeCourse* course, CStringTable::Id nameId)
    : CShapeDialog(TitleFor(course, nameId)), m_course(course), m_shapeColours(HasAcceleratedSystem()),
      m_kindColours(HasAcceleratedSystem()), m_colorsButton(GetString(kColorsLabel), false),
      m_editOnCreateBox(L"", false, false)
{
    // Construction goes on after a failed check, which is why GetPrefPrefix and SetShapeType test
    // m_course again.
    ZCHECK(m_course);
    // The course keeps the dialog, as the creation template or until it has applied it.
    SetSelfDeleting(false);
    SetHelpKey(L"Edit");
    m_colorsButton.SetPriority(kCommonRowsPriority);
    m_colorsButton.m_clickEvent = MakeMemberEvent<CButton*>(this, &CShapePropertiesDlg::OnColorsButton);
    m_editOnCreateBox.SetPriority(kCommonRowsPriority);
    SetShapeType(FindShapeTypeByNameId(nameId), true);
}

CShapePropertiesDlg::~CShapePropertiesDlg() = default;

bool CShapePropertiesDlg::DoModal()
{
    // A second run finds the flag set and keeps the content, as Layout may run only once.
    if (!m_laidOut)
        Layout(nullptr);
    return CDialog::DoModal();
}

void CShapePropertiesDlg::AddShape(const CShapeType* type, int32_t variant, const CPartColours& colours)
{
    ++m_shapeCount;
    // A null type adds no colours but has been counted, so the shape after it no longer passes as
    // the first.
    if (type)
        m_shapeColours.Add(type, variant, colours);
    m_kindColours.Reset();
}

void CShapePropertiesDlg::OnColorsButton(CButton*)
{
    // The choices reach the shapes only through GetColorSet when this dialog's OK applies it.
    (new CColorDlg(m_course, GetColourSetInUse(), false))->DoModal();
}

CShapeCourse* CShapePropertiesDlg::GetCourse() const
{
    ZCHECK(m_course);
    return m_course;
}

std::wstring CShapePropertiesDlg::GetPrefPrefix(bool withOrganisation) const
{
    // Without a course the list is null, and the key comes out as the one without an organisation.
    return GetPrefPrefix(m_shapeType, withOrganisation && m_course ? &m_course->GetSpecList() : nullptr);
}

std::wstring CShapePropertiesDlg::GetPrefPrefix(const CShapeType* type, const CSpecList* list)
{
    if (!ZCHECK(type && type->HasTypeId()))
        return {};
    // A type prefix of 12 and a short name of X give 12X, to which a dialog adds its own key, as
    // in 12XFlat.
    return type->GetPrefPrefix() + (list ? list->GetShortName() : std::wstring());
}

bool CShapePropertiesDlg::ShowsEditOnCreateBox() const
{
    return m_shapeType && m_shapeType->HasEditOnCreateChoice();
}

void CShapePropertiesDlg::Layout(CControl* panel)
{
    // Another pass would append the same member controls to the grid again.
    if (!ZCHECK(!m_laidOut))
        return;
    m_laidOut = true;
    m_commonRow.SetCell(0, 0, &m_colorsButton);
    if (panel) {
        m_mainGrid.Append(panel);
        m_mainGrid.Append(&CSpacer::VGap16);
    }
    m_mainGrid.Append(&m_commonRow);
    if (ShowsEditOnCreateBox()) {
        m_mainGrid.Append(&CSpacer::VGap16);
        m_mainGrid.Append(&m_editOnCreateBox);
    }
    m_mainGrid.AppendSpacer();
    SetContent(&m_mainGrid);
}

void CShapePropertiesDlg::SetShapeType(const CShapeType* type, bool loadKindColours)
{
    m_shapeType = type;
    // Reset ahead of the null test, so that the early return too drops the former kind's
    // remembered colours.
    m_kindColours.Reset();
    m_shapeColours.SetVariantOverride(-1);
    if (!type) {
        SetEditOnCreateName(L"");
        m_editOnCreateBox.SetChecked(false);
        m_editOnCreateBox.SetEnabled(false);
        m_editOnCreateBox.SetMixed(true);
        return;
    }
    // The preferences are keyed by type id, so a kind without one loads nothing and the shapes'
    // colour set stays in use.
    if (loadKindColours && type->HasTypeId()) {
        CPartColours remembered = type->GetPartColours();
        remembered.LoadFromPrefs(type->GetPrefPrefix());
        m_kindColours.Add(type, 0, remembered);
    }
    SetEditOnCreateName(m_course ? type->GetDisplayName(*m_course) : GetString(type->GetDisplayNameId()));
    const bool hasChoice = type->HasEditOnCreateChoice();
    m_editOnCreateBox.SetChecked(hasChoice && type->GetEditOnCreate());
    m_editOnCreateBox.SetEnabled(hasChoice);
    m_editOnCreateBox.SetMixed(false);
}

void CShapePropertiesDlg::SetEditOnCreateName(const std::wstring& name)
{
    const std::wstring label = GetString(kEditOnCreateLabel, name);
    m_editOnCreateBox.FitText(label);
    m_editOnCreateBox.SetText(label);
}

void CShapePropertiesDlg::SetColourVariant(int32_t variant)
{
    // Both sets get the variant, because feeding a shape or binding a kind can change which one is
    // in use.
    m_shapeColours.SetVariantOverride(variant);
    m_kindColours.SetVariantOverride(variant);
}

void CShapePropertiesDlg::OnDefault()
{
    // ShowsEditOnCreateBox is true only with a kind, so m_shapeType is not null in the call below.
    if (ShowsEditOnCreateBox() && !m_editOnCreateBox.IsMixed())
        m_shapeType->SetEditOnCreate(m_editOnCreateBox.IsChecked());
    CDialog::OnDefault();
}

void CShapePropertiesDlg::FeedChoice(CPopupList& list, int32_t choices, int32_t choice) const
{
    // FeedMixed works on a copy of the selection; the list itself changes only through
    // SetSelection below. With 3 choices fed 1, 2, 1, entry 1 is selected first, then a blank
    // entry 3 is added and selected, and the last value finds the list mixed and changes nothing.
    int32_t shown = list.GetSelection();
    if (!FeedMixed(IsFirstShape(), shown, choice) || IsChoiceMixed(list, choices)) {
        if (IsFirstShape())
            list.SetSelection(choice);
        return;
    }
    // A list longer than its choices already has the blank entry, which is reused at index
    // `choices` even if the selection has moved off it since.
    const int32_t blank = static_cast<int32_t>(list.GetItems().size()) == choices ? list.AddItem(L"") : choices;
    list.SetSelection(blank);
}

bool CShapePropertiesDlg::IsChoiceMixed(const CPopupList& list, int32_t choices)
{
    // The fixed entries take the indices 0 to choices - 1, so the blank one is the first index
    // past them.
    return list.GetSelection() >= choices;
}

int32_t CShapePropertiesDlg::GetChoice(const CPopupList& list, int32_t choices)
{
    if (!ZCHECK(!IsChoiceMixed(list, choices)))
        return 0;
    return list.GetSelection();
}

void CShapePropertiesDlg::FeedCheck(CCheckBox& box, bool value, bool mixedValue) const
{
    bool shown = box.IsChecked();
    // Fed true and then false, the box turns mixed over `mixedValue`. A third value enters neither
    // branch, so the mixed state stays whatever that value is.
    if (FeedMixed(IsFirstShape(), shown, value) && !box.IsMixed()) {
        box.SetChecked(mixedValue);
        box.SetMixed(true);
    } else if (IsFirstShape()) {
        box.SetChecked(value);
        box.SetMixed(false);
    }
}

bool CShapePropertiesDlg::GetCheck(const CCheckBox& box)
{
    if (!ZCHECK(!box.IsMixed()))
        return false;
    return box.IsChecked();
}

bool CShapePropertiesDlg::IsMetricCourse(const CShapeCourse* course)
{
    return course && course->IsMetric();
}

std::wstring CShapePropertiesDlg::LengthText(const CShapeCourse* course, LengthUnit usUnit, float length)
{
    return FormatLength(IsMetricCourse(course) ? LengthUnit::kCentimetres : usUnit, true, length);
}

void CShapePropertiesDlg::FeedNumber(float& number, float value, float mixed) const
{
    // A first value is stored through the reference. Fed 1440, 1440, 1200, the number stays 1440
    // and then becomes `mixed`, which must be a value no shape can have, or the two could not be
    // told apart.
    if (FeedMixed(IsFirstShape(), number, value))
        number = mixed;
}
