/*
 * Lets the user set a tunnel's style, bend angle or section count, length and diameter. The
 * constructor loads remembered values, the setters then overwrite them with those of the shapes
 * being edited, and OnInitDialog shows the result, leaving mixed values blank. While the dialog is
 * open, the style buttons decide which of the angle and section fields is enabled, and an untyped
 * section count follows them. OnDefault reads every field into local copies first, and only when
 * all are accepted does it store them, remember them as preferences and pass control to the base
 * class.
 */
#include "dialogs/PipeTunnelDlg.h"

#include "Check.h"
#include "LayoutItem.h"
#include "Preferences.h"
#include "shapes/ShapeCourse.h"
#include "shapes/ShellServices.h"
#include "dialogs/MixedValue.h"
#include "measure/AppTexts.h"
#include "measure/Length.h"
#include "rules/SpecList.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr CStringTable::Id kBendHint = UiText::TipBendTunnelDrag;
// The bend style's sections are dragged on the map from this count on.
constexpr int32_t kHintedSections = 3;

// Lengths are in tenths of an inch, so the 1800 used without a course is 180 inches, or 15 feet.
float StandardLength(const CShapeCourse* course)
{
    return course ? course->GetSpecList().GetTunnelLength() : 1800;
}

// Without a course 240 tenths of an inch are used, a diameter of 24 inches.
float StandardDiameter(const CShapeCourse* course)
{
    return course ? course->GetSpecList().GetTunnelDiameter() : 240;
}

// The stepper's start with an empty text.
template <typename Field, typename Value>
void SetStartValue(Field& field, Value value)
{
    // The value goes in before the text is cleared, so the field looks empty while its stepper
    // already has a number to count from. OnInitDialog fills in the text of the values that are
    // not mixed.
    field.SetValue(value);
    field.SetText(L"");
}

}

// The standard length and diameter are declared before the two size groups in the class, so they
// are already set when the groups' button texts are built from them. Keep that order when moving
// members.
CPipeTunnelDlg::CPipeTunnelDlg(CShapeCourse* course)
    : CShapePropertiesDlg(course, kNameId), m_standardLength(StandardLength(course)),
      m_standardDiameter(StandardDiameter(course)), m_styleHeading(GetString(UiText::TunnelShape)),
      m_arcRadio(&m_styleColumn, GetString(UiText::TunnelCurvedBendAngle), false), m_sectionsStyleRadio(&m_styleColumn, GetString(UiText::TunnelSmoothCurveThrough), false),
      m_bendRadio(&m_styleColumn, GetString(UiText::TunnelBendableSections), false), m_angleEdit(0, 270, 15), m_sectionsLabel(GetString(UiText::TunnelSections)),
      m_sectionsEdit(1, 8, 1), m_lengthHeading(GetString(UiText::TunnelLength)),
      m_lengthGroup(GetString(UiText::TunnelStandard, LengthText(course, LengthUnit::kFeetInches, m_standardLength)), GetString(UiText::TunnelCustom),
                    36, 360, 12, 10, IsMetricCourse(course)),
      m_diameterHeading(GetString(UiText::TunnelDiameter)),
      m_diameterGroup(GetString(UiText::TunnelStandard2, LengthText(course, LengthUnit::kInches, m_standardDiameter)), GetString(UiText::TunnelCustom2), 12,
                      36, 1, 5, IsMetricCourse(course))
{
    const std::wstring prefix = GetPrefPrefix(true);
    // The style has to be read before the section count, because both the count's key and its
    // default depend on it.
    m_style = GetPrefInt(prefix + L"Style", kSectionStyle, { kBendStyle, kSectionStyle });
    m_angle = GetPrefInt(prefix + L"Angle", 0, { m_angleEdit.GetMin(), m_angleEdit.GetMax() });
    m_sections = GetPrefInt(SectionsKey(m_style), GetDefaultSections(m_style),
                            { m_sectionsEdit.GetMin(), m_sectionsEdit.GetMax() });
    m_length = GetLengthField().GetRememberedLength(prefix + L"Len", m_standardLength);
    m_diameter = GetDiameterField().GetRememberedLength(prefix + L"Diam", m_standardDiameter);

    GetStandardLengthRadio().SetPriority(-1);
    GetStandardDiameterRadio().SetPriority(-1);
    for (CStaticText* heading : { &m_styleHeading, &m_lengthHeading, &m_diameterHeading })
        heading->SetWantsMnemonic(false);
    for (CRadioButton* radio : { &m_arcRadio, &m_sectionsStyleRadio, &m_bendRadio })
        radio->m_changeEvent = MakeMemberEvent<CRadioButton*>(this, &CPipeTunnelDlg::OnRadioClicked);
    for (CStandardSizeGroup* group : { &m_lengthGroup, &m_diameterGroup })
        group->m_changeEvent = MakeMemberEvent<CStandardSizeGroup*>(this, &CPipeTunnelDlg::OnSizeClicked);
    // Typing and stepping share one handler, so m_sections follows the field either way.
    m_sectionsEdit.m_textChangedEvent = MakeMemberEvent<CSpinEdit*>(this, &CPipeTunnelDlg::OnSectionsChanged);
    m_sectionsEdit.m_steppedEvent = m_sectionsEdit.m_textChangedEvent;
    SetStartValue(m_angleEdit, m_angle);
    SetStartValue(m_sectionsEdit, m_sections);
    SetStartValue(GetLengthField(), std::round(m_length));
    SetStartValue(GetDiameterField(), std::round(m_diameter));

    m_arcRow.Append(&m_arcRadio);
    m_arcRow.Append(&CSpacer::HGap8);
    m_arcRow.Append(&m_angleEdit);
    m_arcRow.AppendSpacer();
    m_styleColumn.Append(&m_arcRow);
    m_styleColumn.Append(&CSpacer::VGap6);
    m_styleColumn.Append(&m_sectionsStyleRadio);
    m_styleColumn.Append(&CSpacer::VGap6);
    m_styleColumn.Append(&m_bendRadio);
    m_styleIndent.Append(&CSpacer::HGap14);
    m_styleIndent.Append(&m_styleColumn);
    m_styleIndent.AppendSpacer();
    m_sectionsRow.SetCell(0, 0, &m_sectionsLabel);
    m_sectionsRow.SetCell(1, 0, &CSpacer::HGap8);
    m_sectionsRow.SetCell(2, 0, &m_sectionsEdit);

    m_lengthIndent.SetCell(0, 0, &CSpacer::HGap14);
    m_lengthIndent.SetCell(1, 0, &m_lengthGroup);
    m_diameterIndent.SetCell(0, 0, &CSpacer::HGap14);
    m_diameterIndent.SetCell(1, 0, &m_diameterGroup);

    for (CLayoutItem* item : std::initializer_list<CLayoutItem*> {
             &m_styleHeading, &CSpacer::VGap12, &m_styleIndent, &CSpacer::VGap16, &m_sectionsRow, &CSpacer::VGap16,
             &m_lengthHeading, &CSpacer::VGap12, &m_lengthIndent, &CSpacer::VGap16, &m_diameterHeading,
             &CSpacer::VGap12, &m_diameterIndent })
        m_column.Append(item);
    m_column.AppendSpacer();
    SetHelpKey(L"OpenTunnel");
    Layout(&m_column);
}

// Used in two ways: as the count when none is remembered for a style, and in OnDefault as the
// highest count that is remembered.
int32_t CPipeTunnelDlg::GetDefaultSections(int32_t style)
{
    switch (style) {
    case kBendStyle:
        return 2;
    case kArcStyle:
        return 1;
    case kSectionStyle:
        return 4;
    default:
        ZFAIL();
        return 2;
    }
}

// Each style has its own key, so a count chosen for one does not replace another's: the section
// style, 2, uses the prefix followed by "Sections2".
std::wstring CPipeTunnelDlg::SectionsKey(int32_t style) const
{
    return GetPrefPrefix(true) + L"Sections" + std::to_wstring(style);
}

// When the styles differ m_style still holds a valid style, so code that depends on it must look
// at m_styleMixed first.
void CPipeTunnelDlg::SetStyle(int32_t style)
{
    if (FeedMixed(IsFirstShape(), m_style, style))
        m_styleMixed = true;
}

// Mixed is -1 here because 0 is a valid angle. The flag of its own is needed because the first arc
// tunnel need not be the first shape: after a bend tunnel, IsFirstShape would no longer mark the
// angle that has to replace the remembered one.
void CPipeTunnelDlg::SetAngle(int32_t angle)
{
    if (FeedMixed(!m_angleSeen, m_angle, angle))
        m_angle = -1;
    m_angleSeen = true;
}

// 0 can stand for mixed because the field's range starts at 1. As with the angle, the first count
// may come from a later shape.
void CPipeTunnelDlg::SetSections(int32_t sections)
{
    if (FeedMixed(!m_sectionsSeen, m_sections, sections))
        m_sections = 0;
    m_sectionsSeen = true;
}

void CPipeTunnelDlg::SetLength(float length)
{
    FeedNumber(m_length, length);
}

void CPipeTunnelDlg::SetDiameter(float diameter)
{
    FeedNumber(m_diameter, diameter);
}

int32_t CPipeTunnelDlg::GetSections() const
{
    ZCHECK(m_sections != 0);
    return m_sections;
}

float CPipeTunnelDlg::GetLength() const
{
    ZCHECK(m_length != 0);
    return m_length;
}

float CPipeTunnelDlg::GetDiameter() const
{
    ZCHECK(m_diameter != 0);
    return m_diameter;
}

// With one style exactly one of the two fields is enabled. With mixed styles both are, since the
// tunnels may need either.
void CPipeTunnelDlg::EnableFields()
{
    m_angleEdit.SetEnabled(m_styleMixed || m_style == kArcStyle);
    m_sectionsEdit.SetEnabled(m_styleMixed || m_style != kArcStyle);
}

void CPipeTunnelDlg::OnRadioClicked(CRadioButton* radio)
{
    // OnSizeClicked passes null, which matches no button and gives -1, so the style and its mixed
    // flag stay as they are and only the steps below run.
    const int32_t style = radio == &m_arcRadio ? kArcStyle
                          : radio == &m_sectionsStyleRadio ? kSectionStyle
                          : radio == &m_bendRadio ? kBendStyle
                                                  : -1;
    if (style >= 0) {
        m_style = style;
        m_styleMixed = false;
    }
    // A count the user has not typed follows the style.
    if (m_sections != 0 && !m_sectionsEdit.IsModified()) {
        m_sections = GetPrefInt(SectionsKey(m_style), GetDefaultSections(m_style),
                                { m_sectionsEdit.GetMin(), m_sectionsEdit.GetMax() });
        m_sectionsEdit.SetValue(m_sections);
    }
    EnableFields();
}

void CPipeTunnelDlg::OnSizeClicked(CStandardSizeGroup*)
{
    OnRadioClicked(nullptr);
}

void CPipeTunnelDlg::OnSectionsChanged(CSpinEdit*)
{
    // Only the user's own changes count; a number placed in the field by the dialog leaves
    // m_sections alone.
    if (!m_sectionsEdit.IsModified())
        return;
    int32_t sections = 0;
    if (!m_sectionsEdit.GetValue(sections, false))
        return;
    m_sections = sections;
    // With the bend style a count of 3 brings up the hint and 2 does not. Mixed styles show none,
    // as m_style then speaks for only some of the tunnels.
    if (!m_styleMixed && m_style == kBendStyle && sections >= kHintedSections)
        ShowHint(kBendHint, L"OpenTunnel", 1);
}

void CPipeTunnelDlg::OnInitDialog()
{
    // With mixed styles no button is selected, and unless the user picks one OnDefault leaves the
    // style mixed.
    if (!m_styleMixed) {
        switch (m_style) {
        case kBendStyle:
            m_bendRadio.Select();
            break;
        case kArcStyle:
            m_arcRadio.Select();
            break;
        case kSectionStyle:
            m_sectionsStyleRadio.Select();
            break;
        default:
            ZFAIL();
        }
    }
    // A mixed angle or count is skipped, so its field keeps the empty text from the constructor.
    if (m_angle >= 0)
        m_angleEdit.SetValue(m_angle);
    if (m_sections != 0)
        m_sectionsEdit.SetValue(m_sections);
    m_lengthGroup.Show(m_length, m_standardLength);
    m_diameterGroup.Show(m_diameter, m_standardDiameter);
    EnableFields();
    CShapePropertiesDlg::OnInitDialog();
}

void CPipeTunnelDlg::OnDefault()
{
    // The fields are read into copies, so a refused entry returns with the members and the
    // preferences unchanged, even if earlier fields were accepted.
    int32_t angle = m_angle;
    int32_t sections = m_sections;
    float length = m_length;
    float diameter = m_diameter;
    // The angle is read only if it was edited and its field applies to the style, so text left in
    // a disabled field cannot block OK.
    if (m_angleEdit.IsModified() && (m_styleMixed || m_style == kArcStyle) && !m_angleEdit.GetValue(angle, true))
        return;
    const bool sectionsTyped = m_sectionsEdit.IsModified() && (m_styleMixed || m_style != kArcStyle);
    if (sectionsTyped && !m_sectionsEdit.GetValue(sections, true))
        return;
    if (!m_lengthGroup.Read(length, m_standardLength))
        return;
    // A short custom tunnel gets at most 2 sections, whether the count was typed or not: with 4
    // sections a length of 600 gives 2, while 610 keeps 4. A mixed count, 0, stays mixed.
    if (GetCustomLengthRadio().IsSelected() && length <= kShortTunnel && sections >= 3)
        sections = 2;
    if (!m_diameterGroup.Read(diameter, m_standardDiameter))
        return;
    m_angle = angle;
    m_sections = sections;
    m_length = length;
    m_diameter = diameter;

    const std::wstring prefix = GetPrefPrefix(true);
    // Mixed values are not remembered: neither -1 nor 0 may become the start value of a later
    // dialog.
    if (!m_styleMixed)
        SetPrefInt(prefix + L"Style", m_style);
    if (m_angle >= 0)
        SetPrefInt(prefix + L"Angle", m_angle);
    // Only a typed count is remembered, and no more than the style's default: for the section
    // style 6 is stored as 4 and 3 as 3, while the tunnel itself still gets the 6.
    if (m_sections != 0 && sectionsTyped && !m_styleMixed)
        SetPrefInt(SectionsKey(m_style), std::min(m_sections, GetDefaultSections(m_style)));
    if (m_length != 0)
        SetPrefWhole(prefix + L"Len", m_length);
    if (m_diameter != 0)
        SetPrefWhole(prefix + L"Diam", m_diameter);
    CShapePropertiesDlg::OnDefault();
}
