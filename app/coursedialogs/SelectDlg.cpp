#include "coursedialogs/SelectDlg.h"

#include "Check.h"
#include "LayoutItem.h"
#include "StringTable.h"
#include "TextCompare.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "shapes/ShapeType.h"

#include <algorithm>

namespace {

constexpr CStringTable::Id kTitle = UiText::SelectSelectKind;
constexpr CStringTable::Id kRootName = UiText::SelectAllShapes;
// Boxes of larger counts take their mnemonics first.
constexpr int32_t kMnemonicPriorityBase = -1000;

std::wstring LabelOf(const std::wstring& name, int32_t count)
{
    if (count == 1)
        return name;
    return name + L" (" + std::to_wstring(count) + L" )";
}

bool OrdersBefore(const std::wstring& name, uint32_t typeId, const CSelectDlg::CEntry& entry)
{
    const int order = CompareTextNoCase(name, entry.GetName());
    return order < 0 || (order == 0 && typeId < entry.GetTypeId());
}

}

CSelectDlg::CEntry::CEntry(CEntry* parent, std::wstring name, uint32_t typeId)
    : m_parent(parent), m_name(std::move(name)), m_typeId(typeId)
{
    m_box.m_changeEvent = MakeMemberEvent<CCheckBox*>(this, &CEntry::OnCheckChanged);
}

CSelectDlg::CEntry* CSelectDlg::CEntry::FindOrAddKind(const std::wstring& name, uint32_t typeId)
{
    if (!ZCHECK(m_typeId == 0))
        return nullptr;
    for (const std::unique_ptr<CEntry>& child : m_children) {
        if (child->m_typeId == typeId)
            return child.get();
    }
    const auto place = std::ranges::find_if(m_children, [&](const std::unique_ptr<CEntry>& child) {
        return OrdersBefore(name, typeId, *child);
    });
    return m_children.insert(place, std::make_unique<CEntry>(this, name, typeId))->get();
}

void CSelectDlg::CEntry::CountShape()
{
    for (CEntry* entry = this; entry; entry = entry->m_parent)
        ++entry->m_count;
}

void CSelectDlg::CEntry::BuildControls()
{
    m_box.SetText(LabelOf(m_name, m_count));
    m_box.SetPriority(m_count + kMnemonicPriorityBase);
    if (m_typeId != 0)
        return;
    m_grid.SetCellAt(0, &m_box);
    if (m_children.empty())
        return;
    m_childGrid.Init(2, static_cast<int32_t>(2 * m_children.size()));
    m_childGrid.SetCell(0, 0, &CSpacer::HGap14);
    for (size_t i = 0; i < m_children.size(); ++i) {
        const auto row = static_cast<int32_t>(2 * i);
        m_children[i]->BuildControls();
        m_childGrid.SetCell(1, row, &CSpacer::VGap12Shrinkable);
        m_childGrid.SetCell(1, row + 1, m_children[i]->GetControl());
    }
    m_grid.SetCellAt(1, &m_childGrid);
}

CControl* CSelectDlg::CEntry::GetControl()
{
    if (m_typeId != 0)
        return &m_box;
    return &m_grid;
}

void CSelectDlg::CEntry::SelectChecked(CCourse& course) const
{
    if (m_typeId != 0) {
        if (m_box.IsChecked())
            course.SelectAllOfKind(m_typeId);
        return;
    }
    for (const std::unique_ptr<CEntry>& child : m_children)
        child->SelectChecked(course);
}

void CSelectDlg::CEntry::OnCheckChanged(CCheckBox*)
{
    if (!m_box.IsMixed())
        SetSubtreeChecked(m_box.IsChecked());
    for (CEntry* above = m_parent; above; above = above->m_parent)
        above->ShowChildrenState();
}

void CSelectDlg::CEntry::SetSubtreeChecked(bool checked)
{
    for (const std::unique_ptr<CEntry>& child : m_children) {
        child->m_box.SetMixed(false);
        child->m_box.SetChecked(checked);
        child->SetSubtreeChecked(checked);
    }
}

void CSelectDlg::CEntry::ShowChildrenState()
{
    const bool first = m_children.front()->m_box.IsChecked();
    const bool same = std::ranges::all_of(m_children, [first](const std::unique_ptr<CEntry>& child) {
        return !child->m_box.IsMixed() && child->m_box.IsChecked() == first;
    });
    m_box.SetChecked(same ? first : true);
    m_box.SetMixed(!same);
}

CSelectDlg::CSelectDlg(CCourse* course) : CDialog(kTitle), m_course(course), m_root(nullptr, GetString(kRootName), 0)
{
    SetHelpKey(L"Select");
    for (const CShapeType* type : course->CollectKindsInUse())
        AddShape(type);
    m_root.BuildControls();
    SetContent(m_root.GetControl());
}

void CSelectDlg::AddShape(const CShapeType* type)
{
    if (!ZCHECK(type))
        return;
    if (CEntry* entry = m_root.FindOrAddKind(type->GetDisplayName(*m_course), type->GetTypeId(nullptr)))
        entry->CountShape();
}

void CSelectDlg::OnDefault()
{
    m_course->DeselectAll();
    m_root.SelectChecked(*m_course);
    m_course->StateChanged();
    CDialog::OnDefault();
}
