/*
 * Edits a tire jump's width and tire diameter, each as a choice between a standard size and a
 * typed one. The members m_width and m_tireDiameter hold the values, with 0 meaning that there is
 * no single value to show. They are filled from preferences or from the edited jumps, shown by
 * ShowValues, and replaced only when Validate accepts both.
 */
#include "dialogs/TirePanel.h"

#include "Check.h"
#include "LayoutItem.h"
#include "MessageBox.h"
#include "Preferences.h"
#include "StringTable.h"
#include "measure/AppTexts.h"
#include "measure/Length.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShapeType.h"

namespace {

constexpr CStringTable::Id kTireTooWide = UiText::MessageTireMustMore;
// The tire must leave more than 8 inches of the frame's width.
constexpr double kLeastMargin = 80;

std::wstring SizeText(bool metric, LengthUnit usUnit, float length)
{
    return FormatLength(metric ? LengthUnit::kCentimetres : usUnit, true, length);
}

// A size of 0 has no single value to give, so it fails the check and is returned as 0.
float ReadSize(float value)
{
    if (!ZCHECK(value > 0))
        return 0;
    return value;
}

}

CTirePanel::CTirePanel(const CShapeCourse* course)
    : CJumpDataPanel(course),
      m_widthGroup(GetString(UiText::TireStandardWidth, SizeText(IsMetric(), LengthUnit::kFeetInches, kStandardWidth)), GetString(UiText::TireOtherWidth), 24,
                   144, 2, 5, IsMetric()),
      m_diameterGroup(GetString(UiText::TireStandardTire, SizeText(IsMetric(), LengthUnit::kInches, kStandardDiameter)), GetString(UiText::TireOtherTireDiameter),
                      12, 48, 1, 5, IsMetric())
{
    for (CStandardSizeGroup* group : { &m_widthGroup, &m_diameterGroup })
        group->GetStandardRadio().SetWantsMnemonic(false);
    Append(&m_widthGroup);
    Append(&CSpacer::VGap16);
    Append(&m_diameterGroup);
    AppendSpacer();
}

// Before the panel is initialised, a width that differs from the one held turns it into 0. The
// field still takes the latest width, and ShowSize blanks it when it shows a 0.
void CTirePanel::SetWidth(float width)
{
    if (TakesValue(!HasWidth()))
        m_width = width;
    else if (!IsInitialised() && width != m_width)
        m_width = 0;
    m_widthGroup.GetField().SetValue(width);
}

void CTirePanel::SetTireDiameter(float diameter)
{
    if (TakesValue(!HasTireDiameter()))
        m_tireDiameter = diameter;
    else if (!IsInitialised() && diameter != m_tireDiameter)
        m_tireDiameter = 0;
    m_diameterGroup.GetField().SetValue(diameter);
}

float CTirePanel::GetWidth() const
{
    return ReadSize(m_width);
}

float CTirePanel::GetTireDiameter() const
{
    return ReadSize(m_tireDiameter);
}

// The keys come from the tire jump's own type, which is why loading and storing ignore the jump
// type they are given.
std::wstring CTirePanel::Key(const std::wstring& word) const
{
    return PrefPrefix(FindShapeType(Kind::TireJump.typeId)) + word;
}

void CTirePanel::LoadDefaults(const CJumpType*)
{
    m_width = m_widthGroup.GetField().GetRememberedLength(Key(L"Width"), kStandardWidth);
    m_tireDiameter = m_diameterGroup.GetField().GetRememberedLength(Key(L"TireDiam"), kStandardDiameter);
}

void CTirePanel::ShowSize(CStandardSizeGroup& group, float size, float standard)
{
    if (size > 0)
        group.GetField().SetValue(size);
    else
        group.GetField().SetText(L"");
    group.Show(size, standard);
}

void CTirePanel::ShowValues()
{
    ShowSize(m_widthGroup, m_width, kStandardWidth);
    ShowSize(m_diameterGroup, m_tireDiameter, kStandardDiameter);
}

void CTirePanel::StoreDefaults(const CJumpType*)
{
    // Without a single width the earlier preference is kept, and the diameter is treated alike.
    if (HasWidth())
        SetPrefWhole(Key(L"Width"), m_width);
    if (HasTireDiameter())
        SetPrefWhole(Key(L"TireDiam"), m_tireDiameter);
}

bool CTirePanel::Validate()
{
    // Both sizes are read into copies, so a refusal leaves the members as they were. If the width
    // cannot be read, the diameter is not tried.
    float width = m_width;
    float diameter = m_tireDiameter;
    if (!m_widthGroup.Read(width, kStandardWidth) || !m_diameterGroup.Read(diameter, kStandardDiameter))
        return false;
    // A diameter of 240 needs a width above 320: 320 itself is refused and 321 passes. The test is
    // skipped while either size is 0, as there is nothing to compare.
    if (width > 0 && diameter > 0 && static_cast<double>(diameter) + kLeastMargin >= width) {
        CMessageBox::Show(GetString(kTireTooWide), CMessageBox::kWarning, {});
        return false;
    }
    m_width = width;
    m_tireDiameter = diameter;
    return true;
}
