/*
 * Implements a radio button that keeps a group down to one choice by clearing the other buttons
 * itself. Select, called from code or by a click through OnAction, marks this button and then
 * walks the group's grid to clear the rest. The selected and enabled states wait in members until
 * Create copies them to the native view; after that the setters update both.
 */
#include "RadioButton.h"

#include "Check.h"
#include "Grid.h"
#include "SystemFont.h"

namespace {
// The button and the gap before the label.
constexpr int32_t kButtonWidth = 21;
}

CRadioButton::CRadioButton(CGrid* group, const std::wstring& label, bool selected)
    : CLabelText(label), m_group(group), m_selected(selected)
{
}

void CRadioButton::Select()
{
    ZTRACE_VALUE(std::wstring, GetText());
    SetSelected(true);
    // A button without a group clears no others.
    if (m_group)
        DeselectOthersIn(*m_group);
}

void CRadioButton::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    if (CNativeRadioButton* native = GetNative())
        native->SetEnabled(enabled);
}

void CRadioButton::ComputeSizes()
{
    const int32_t width = CSystemFont::GetTextWidth(GetText()) + kButtonWidth;
    // Minimum and preferred width are equal: a label 80 wide gives 101 for both.
    m_horizontal = { width, width, 0, 0 };
    const int32_t height = CSystemFont::GetLineHeight();
    m_vertical = { height, height, 0, 0 };
}

void CRadioButton::CollectLabels(std::vector<CLabelText*>& labels)
{
    labels.push_back(this);
}

void CRadioButton::Create(CWindow* window)
{
    if (!ZCHECK(window))
        return;
    std::unique_ptr<CNativeRadioButton> native = CreateNativeRadioButton(*window, GetFrame());
    if (!ZCHECK(native))
        return;
    native->SetTitle(GetMarkedText());
    native->SetSelected(m_selected);
    native->SetEnabled(m_enabled);
    AdoptNativeView(std::move(native));
}

void CRadioButton::OnAction(CNativeView& sender)
{
    if (!ZCHECK(&sender == GetNativeView()))
        return;
    Select();
    // Fired for a click only; Select called from code changes the state without an event.
    m_changeEvent.Fire(this);
}

CNativeRadioButton* CRadioButton::GetNative() const
{
    return static_cast<CNativeRadioButton*>(GetNativeView());
}

void CRadioButton::SetSelected(bool selected)
{
    m_selected = selected;
    if (CNativeRadioButton* native = GetNative())
        native->SetSelected(selected);
}

// Nested grids belong to the same group and are searched recursively. A null cell fails both casts
// and is passed over, as is an item of another type.
void CRadioButton::DeselectOthersIn(const CGrid& grid)
{
    for (int32_t column = 0; column < grid.GetColumnCount(); ++column) {
        for (int32_t row = 0; row < grid.GetRowCount(); ++row) {
            CLayoutItem* item = grid.GetCell(column, row);
            if (auto* button = dynamic_cast<CRadioButton*>(item)) {
                if (button != this)
                    button->SetSelected(false);
            } else if (const auto* nested = dynamic_cast<const CGrid*>(item)) {
                DeselectOthersIn(*nested);
            }
        }
    }
}
