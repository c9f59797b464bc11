#include "dialogs/AscendingPanel.h"

#include "Check.h"
#include "LayoutItem.h"
#include "Preferences.h"
#include "StringTable.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "rules/SpecList.h"
#include "shapes/ShapeType.h"

namespace {

// The spread jumps share one remembered flag, kept under this kind's prefix.
constexpr uint32_t kRememberingTypeId = Kind::LongJump.typeId;

}

CAscendingPanel::CAscendingPanel(const CShapeCourse* course)
    : CJumpDataPanel(course), m_ascendingRadio(this, GetString(UiText::LongJumpAscendingJumpedOne), false), m_levelRadio(this, GetString(UiText::LongJumpHighestMiddleJumped), false)
{
    Append(&m_ascendingRadio);
    Append(&CSpacer::VGap6);
    Append(&m_levelRadio);
    AppendSpacer();
}

void CAscendingPanel::SetAscending(bool ascending)
{
    if (TakesValue(m_ascendingMixed)) {
        m_ascending = ascending;
        m_ascendingMixed = false;
    } else if (!IsInitialised() && ascending != m_ascending) {
        m_ascendingMixed = true;
    }
}

bool CAscendingPanel::GetAscending() const
{
    if (!ZCHECK(!m_ascendingMixed))
        return false;
    return m_ascending;
}

std::wstring CAscendingPanel::Key() const
{
    return PrefPrefix(FindShapeType(kRememberingTypeId)) + L"Ascending";
}

void CAscendingPanel::LoadDefaults(const CJumpType*)
{
    const bool fallback = GetSpecList() ? GetSpecList()->GetAscendingDefault() : true;
    m_ascending = GetPrefInt(Key(), fallback ? 1 : 0) != 0;
    m_ascendingMixed = false;
}

void CAscendingPanel::ShowValues()
{
    if (!m_ascendingMixed)
        (m_ascending ? m_ascendingRadio : m_levelRadio).Select();
}

void CAscendingPanel::StoreDefaults(const CJumpType*)
{
    if (!m_ascendingMixed)
        SetPrefInt(Key(), m_ascending ? 1 : 0);
}

bool CAscendingPanel::Validate()
{
    if (m_ascendingRadio.IsSelected() || m_levelRadio.IsSelected()) {
        m_ascending = m_ascendingRadio.IsSelected();
        m_ascendingMixed = false;
    }
    return true;
}
