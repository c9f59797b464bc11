/*
 * Lets one dialog serve all jump types by swapping the data panel that belongs to the chosen type.
 * Before the dialog shows, SetJumpData is called for the jumps fed in and narrows type and panel
 * to what they share; OnInitDialog then ends this phase by setting m_initialised. From there on
 * the same method replaces the type and panel with the user's choice. A null m_jumpType stands for
 * jumps of differing types.
 */
#include "dialogs/JumpDlg.h"

#include "Check.h"
#include "LayoutItem.h"
#include "shapes/ShapeCourse.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "shapes/ShellServices.h"
#include "obstacles/JumpType.h"
#include "rules/ShapeKinds.h"
#include "rules/SpecList.h"
#include "shapes/ShapeType.h"

#include <algorithm>
#include <array>

namespace {

constexpr CStringTable::Id kJumpNameId = UiText::FamilyJump;
constexpr CStringTable::Id kTypeLabel = UiText::JumpType;
constexpr CStringTable::Id kJumpHint = UiText::TipJumpHeightSame;
constexpr CStringTable::Id kLongJumpHint = UiText::TipLongJumpLength;
constexpr int32_t kHintDelayMs = 100;
// The type bound while laying out, so that the edit-on-create box has its place.
constexpr uint32_t kLayoutTypeId = Kind::SingleBarJump.typeId;

// The jump types offered, in the pop-up's order.
constexpr std::array<uint32_t, 17> kOfferedTypeIds {
    Kind::OneBarJump.typeId, Kind::SingleBarJump.typeId, Kind::LevelDoubleJump.typeId,
    Kind::AscendingDoubleJump.typeId, Kind::TripleJump.typeId, Kind::BarrelJump.typeId,
    Kind::BrushJump.typeId, Kind::LogJump.typeId, Kind::LongJump.typeId,
    Kind::PanelJump.typeId, Kind::PicketFenceJump.typeId, Kind::TireJump.typeId,
    Kind::Viaduct.typeId, Kind::WallJump.typeId, Kind::WaterJump.typeId,
    Kind::WindowJump.typeId, Kind::WishingWell.typeId,
};

}

CJumpDlg::CJumpDlg(CShapeCourse* course)
    : CShapePropertiesDlg(course, kJumpNameId), m_typeLabel(GetString(kTypeLabel)), m_wingPanel(course),
      m_ascendingPanel(course), m_tirePanel(course), m_noDataPanel(course)
{
    m_currentPanel = &m_noDataPanel;
    for (CJumpDataPanel* panel :
         std::initializer_list<CJumpDataPanel*> { &m_wingPanel, &m_ascendingPanel, &m_tirePanel, &m_noDataPanel })
        m_cards.AddChild(panel);
    m_cards.SetCurrent(m_currentPanel);
    // Types that the course's specification list does not allow are left out here; SetJumpData can
    // still add one for a jump that already has it.
    for (uint32_t typeId : kOfferedTypeIds)
        AddJumpType(typeId, false);
    m_typePopup.m_changeEvent = MakeMemberEvent<CPopupList*>(this, &CJumpDlg::OnTypeChosen);
    m_hintTimer.m_interval = kHintDelayMs;
    m_hintTimer.m_repeating = false;
    m_hintTimer.m_handler = MakeMemberEvent<CTimer*>(this, &CJumpDlg::OnHintTimer);

    m_typeRow.SetCell(0, 0, &m_typeLabel);
    m_typeRow.SetCell(1, 0, &CSpacer::HGap8);
    m_typeRow.SetCell(2, 0, &m_typePopup);
    m_panel.SetCellAt(0, &m_typeRow);
    m_panel.SetCellAt(1, &CSpacer::VGap16);
    m_panel.SetCellAt(2, &m_cards);
    // The type is bound only for the layout and released afterwards; the real one comes with
    // SetJumpData.
    SetShapeType(FindShapeType(kLayoutTypeId), false);
    Layout(&m_panel);
    SetShapeType(nullptr);
}

void CJumpDlg::AddJumpType(uint32_t typeId, bool force)
{
    if (!force && GetCourse() && !IsTypeAllowed(GetCourse()->GetSpecList(), typeId))
        return;
    const auto* type = dynamic_cast<const CJumpType*>(FindShapeType(typeId));
    if (!ZCHECK(type))
        return;
    // The type and its pop-up entry are added together, so that one index serves both. SetJumpData
    // and OnTypeChosen convert between them by position alone.
    m_jumpTypes.push_back(type);
    const std::wstring name = GetCourse() ? type->GetDisplayName(*GetCourse()) : GetString(type->GetDisplayNameId());
    m_typePopup.AddItem(name);
    SetEditOnCreateName(name);
}

const CJumpType* CJumpDlg::GetJumpType() const
{
    ZCHECK(m_jumpType);
    return m_jumpType;
}

CJumpDataPanel* CJumpDlg::PanelOf(CJumpData::Kind kind)
{
    switch (kind) {
    case CJumpData::Kind::Wing:
        return &m_wingPanel;
    case CJumpData::Kind::Ascending:
        return &m_ascendingPanel;
    case CJumpData::Kind::Tire:
        return &m_tirePanel;
    case CJumpData::Kind::None:
        return &m_noDataPanel;
    }
    // Reached only by a value outside the enumeration; the empty panel keeps the result from being
    // null.
    ZFAIL();
    return &m_noDataPanel;
}

void CJumpDlg::SetJumpData(const CJumpType* type)
{
    if (!ZCHECK(type))
        return;
    // While feeding, a second type of the same data kind keeps the panel but clears m_jumpType;
    // one of another kind also switches to the empty panel. Neither comes back: a third jump of
    // the first type differs from the null m_jumpType, and its kind differs from the empty
    // panel's.
    if (!m_initialised && GetShapeCount() > 1) {
        // Jumps of different data kinds share no panel.
        if (type != m_jumpType && type->GetJumpDataKind() != m_currentPanel->GetDataKind())
            m_currentPanel = &m_noDataPanel;
        if (type != m_jumpType)
            m_jumpType = nullptr;
    } else {
        m_jumpType = type;
        m_currentPanel = PanelOf(type->GetJumpDataKind());
    }
    m_cards.SetCurrent(m_currentPanel);
    // Only fed jumps count. Values set on the panel after this call are judged by its TakesValue
    // against the raised count.
    if (!m_initialised)
        m_currentPanel->CountShape();

    const uint32_t typeId = type->GetTypeId(nullptr);
    auto offered = std::ranges::find_if(
        m_jumpTypes, [typeId](const CJumpType* entry) { return entry->GetTypeId(nullptr) == typeId; });
    if (offered == m_jumpTypes.end()) {
        AddJumpType(typeId, true);
        // Adding to the vector can move its elements, so the iterator is taken afresh.
        offered = m_jumpTypes.end() - 1;
    }
    m_typePopup.SetSelection(static_cast<int32_t>(offered - m_jumpTypes.begin()));

    // Defaults are loaded for the panel's first jump or for a type the user chose. Loading them
    // for a second jump would overwrite the values already fed, with which its own are to be
    // compared.
    if (m_currentPanel->GetCount() < 2 || m_initialised)
        m_currentPanel->LoadDefaults(type);
    SetShapeType(m_jumpType, m_initialised || GetShapeCount() == 0);
}

void CJumpDlg::OnTypeChosen(CPopupList* list)
{
    // No selection (-1) becomes a huge number in the cast, so this one test catches it along with
    // the blank entry behind the types.
    const auto choice = static_cast<size_t>(list->GetSelection());
    if (choice >= m_jumpTypes.size()) {
        m_jumpType = nullptr;
        return;
    }
    SetJumpData(m_jumpTypes[choice]);
    // SetJumpData only loads the defaults into the panel; its controls still have to be filled.
    m_currentPanel->ShowValues();
}

void CJumpDlg::OnInitDialog()
{
    const auto offered = static_cast<int32_t>(m_jumpTypes.size());
    if (!m_jumpType) {
        // More entries than types means that the blank one exists already. Otherwise it is
        // appended, with 17 types at index 17, where OnTypeChosen reads it as no type.
        const int32_t blank = static_cast<int32_t>(m_typePopup.GetItems().size()) > offered ? offered
                                                                                             : m_typePopup.AddItem(L"");
        m_typePopup.SetSelection(blank);
    }
    m_currentPanel->ShowValues();
    // All four panels are told, not just the current one, since the user may switch to another and
    // its values must then replace those shown.
    m_initialised = true;
    for (CJumpDataPanel* panel :
         std::initializer_list<CJumpDataPanel*> { &m_wingPanel, &m_ascendingPanel, &m_tirePanel, &m_noDataPanel })
        panel->SetInitialised();
    CShapePropertiesDlg::OnInitDialog();
}

bool CJumpDlg::OnShown()
{
    m_hintTimer.Start(true);
    return CShapePropertiesDlg::OnShown();
}

void CJumpDlg::OnHintTimer(CTimer* timer)
{
    timer->Stop();
    ShowHint(m_currentPanel == &m_ascendingPanel ? kLongJumpHint : kJumpHint, L"", 1);
}

void CJumpDlg::OnDefault()
{
    // A refused field ends OK here, before any default is stored and before the base class acts on
    // it.
    if (!m_currentPanel->Validate())
        return;
    // Defaults are kept under a type's key, so jumps of differing types store none.
    if (m_jumpType)
        m_currentPanel->StoreDefaults(m_jumpType);
    CShapePropertiesDlg::OnDefault();
}
