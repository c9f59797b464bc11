/*
 * Shows a list of texts, one of them selected, in a framed scroll view that the user works by
 * keys, typed letters or clicks. The list owns the items and the selection, while the popup panel
 * draws them and maps rows to items through m_order. Input in the popup ends in SelectRow, which
 * goes through the list's SetSelection, so the row is scrolled into view and redrawn the same way
 * as for a selection made in code. The first ComputeSizesFor builds the row order and the document
 * size, and it does so only once.
 */
#include "DropDownList.h"

#include "Check.h"
#include "Graphics.h"
#include "SystemFont.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr CColor kStrokeColour = 0xFF808080;
constexpr CColor kSelectedRowColour = 0xFFFFEEDF;
constexpr CColor kWhite = 0xFFFFFFFF;
constexpr CColor kBlack = 0xFF000000;
// The left margin of the texts, and the room the content width leaves beside the widest.
constexpr float kTextInset = 2;
constexpr float kContentMargin = 4;

// Maps A to Z onto the small letters and leaves other characters alone, so accented letters match
// only in the same case.
char32_t FoldAsciiUpper(char32_t c)
{
    return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

}

const CFont& CDropDownList::GetListFont()
{
    static const CFont font = [] {
        const std::wstring sample = L"etaonirsh";
        const CFont builtIn(false, 2048);
        // Scales the built-in font until the sample is as wide as in the system font: if that
        // measures 50 and the built-in one 8192 at size 2048, the size becomes 12.5.
        const float size = static_cast<float>(CSystemFont::GetTextWidth(sample)) * 2048 / builtIn.GetTextWidth(sample);
        return CFont(false, size);
    }();
    return font;
}

float CDropDownList::GetRowHeight()
{
    static const float height = [] {
        const CFont& font = GetListFont();
        // Rounded up so that rows start at whole units, and at least two units taller than the
        // font's box.
        return std::ceil(std::max(font.GetLineHeight(), font.GetBoxHeight() + 2));
    }();
    return height;
}

CDropDownPopup::CDropDownPopup(CDropDownList& list, bool sorted) : CPanel(true, false), m_sorted(sorted), m_list(list)
{
    m_scene.m_layers[0] = this;
    SetScene(&m_scene);
    SetAcceptsFocus(true);
}

void CDropDownPopup::Build()
{
    const std::vector<std::wstring>& items = m_list.GetItems();
    const int32_t n = static_cast<int32_t>(items.size());
    m_order.resize(static_cast<size_t>(n));
    // Starts with row equal to item, which is the final order when the list is unsorted.
    for (int32_t i = 0; i < n; ++i)
        m_order[static_cast<size_t>(i)] = i;

    // Each row takes the smallest text of the rows from it on, by character codes.
    if (m_sorted) {
        // The condition adds to i instead of subtracting from the size, which is unsigned and
        // would wrap round for an empty list. Items b, a, c end as the order 1, 0, 2.
        for (size_t i = 0; i + 1 < m_order.size(); ++i) {
            for (size_t j = i + 1; j < m_order.size(); ++j) {
                if (items[static_cast<size_t>(m_order[i])] > items[static_cast<size_t>(m_order[j])])
                    std::swap(m_order[i], m_order[j]);
            }
        }
    }

    float widest = 0;
    for (const std::wstring& text : items)
        widest = std::max(widest, CDropDownList::GetListFont().GetTextWidth(text));
    m_contentWidth = std::ceil(widest + kContentMargin);
}

int32_t CDropDownPopup::RowOfItem(int32_t item) const
{
    const auto found = std::ranges::find(m_order, item);
    // Gives -1 for an item without a row, such as when nothing is selected; callers test for it.
    return found == m_order.end() ? -1 : static_cast<int32_t>(found - m_order.begin());
}

int32_t CDropDownPopup::SelectedRow() const
{
    return RowOfItem(m_list.GetSelection());
}

void CDropDownPopup::SelectRow(int32_t row)
{
    m_list.SetSelection(m_order[static_cast<size_t>(row)]);
}

void CDropDownPopup::Draw(CGraphics* g) const
{
    const float rowHeight = CDropDownList::GetRowHeight();
    // At least as wide as the widest text, so the selected row's colour reaches the end of the
    // content when the frame is narrower.
    const float width = std::max(GetFrame().x1 - GetFrame().x0, m_contentWidth);
    const int32_t selected = SelectedRow();
    const std::vector<std::wstring>& items = m_list.GetItems();

    g->SetLineWidth(1);
    g->SetStrokeColor(kStrokeColour);
    g->SetTextColor(kBlack);
    g->SetFont(CDropDownList::GetListFont());
    g->SetTextAlignment(0, 2);
    for (int32_t r = 0; r < GetRowCount(); ++r) {
        const float y = static_cast<float>(r) * rowHeight;
        const bool isSelected = r == selected;
        // The text box is painted in the fill colour: the row's own.
        g->SetFillColor(isSelected ? kSelectedRowColour : kWhite);
        if (isSelected) {
            g->BeginPath(false, true, 0);
            g->AddRect({ 0, y, width, y + rowHeight });
            g->EndPath();
        }
        g->DrawText(items[static_cast<size_t>(m_order[static_cast<size_t>(r)])], { kTextInset, y + rowHeight / 2 });
        if (isSelected && HasFocus()) {
            g->BeginPath(true, false, 0);
            // Drawn half a unit inside the row, so the line of width 1 stays within it and does
            // not touch the neighbouring rows.
            g->AddRect({ 0.5f, y + 0.5f, width - 0.5f, y + rowHeight - 0.5f });
            g->EndPath();
        }
    }
}

void CDropDownPopup::SetFrame(const CRect& frame)
{
    NewUniqueKey(this);
    CPanel::SetFrame(frame);
}

void CDropDownPopup::Redraw()
{
    NewUniqueKey(this);
    Invalidate();
}

// Must name the same keys as the switch in OnKeyDown.
bool CDropDownPopup::WantsKey(KeyCode code)
{
    switch (code) {
    case KeyCode::Up:
    case KeyCode::Down:
    case KeyCode::Left:
    case KeyCode::Right:
    case KeyCode::Home:
    case KeyCode::End:
    case KeyCode::PageUp:
    case KeyCode::PageDown:
        return true;
    default:
        return false;
    }
}

void CDropDownPopup::OnKeyDown(KeyCode code, bool option, bool shift)
{
    const int32_t n = GetRowCount();
    if (option || shift || n == 0)
        return;
    const int32_t r = SelectedRow();
    // Whole rows only: a height of 100 with rows of 18 gives a page of 5.
    const int32_t page = static_cast<int32_t>((GetFrame().y1 - GetFrame().y0) / CDropDownList::GetRowHeight());
    int32_t target = r;
    switch (code) {
    case KeyCode::Up:
    case KeyCode::Left:
        target = r - 1;
        break;
    case KeyCode::Down:
    case KeyCode::Right:
        target = r + 1;
        break;
    case KeyCode::Home:
        target = 0;
        break;
    case KeyCode::End:
        target = n - 1;
        break;
    case KeyCode::PageUp:
        target = r - page;
        break;
    case KeyCode::PageDown:
        target = r + page;
        break;
    default:
        return;
    }
    // Keeps the ends from wrapping round, and also covers the case without a selection: r is then
    // -1, so both Up and Down lead to row 0.
    target = std::clamp(target, 0, n - 1);
    if (target != r)
        SelectRow(target);
}

void CDropDownPopup::OnChar(char32_t c)
{
    const int32_t n = GetRowCount();
    const int32_t r = SelectedRow();
    const char32_t folded = FoldAsciiUpper(c);
    const std::vector<std::wstring>& items = m_list.GetItems();
    // From the row after the selected one round to the row before it; every row when none is.
    const int32_t tries = r < 0 ? n : n - 1;
    for (int32_t k = 1; k <= tries; ++k) {
        // Adding n keeps the value from going negative. With five rows and row 3 selected, the
        // rows tried are 4, 0, 1 and 2; with none selected they run from 0 to 4.
        const int32_t row = (r + k + n) % n;
        const std::wstring& text = items[static_cast<size_t>(m_order[static_cast<size_t>(row)])];
        if (!text.empty() && FoldAsciiUpper(static_cast<char32_t>(text.front())) == folded) {
            SelectRow(row);
            return;
        }
    }
}

void CDropDownPopup::OnMouseDown(const CPanelEvent& event)
{
    // The view's position counts the whole rows scrolled past its top.
    if (event.point.y < 0)
        return;
    // With three rows scrolled away and rows of 18, a click at y = 40 gives 3 + 2 = row 5.
    const int32_t rowsAbove = m_list.GetScrollView().GetScrollBar(Axis::Vertical).GetValue();
    const int32_t row = rowsAbove + static_cast<int32_t>(event.point.y / CDropDownList::GetRowHeight());
    // A click in the empty space below the last row leaves the selection as it is.
    if (row < GetRowCount())
        SelectRow(row);
}

void CDropDownPopup::OnFocusGained()
{
    m_list.m_focusEvent.Fire(&m_list);
    // Asked again because a handler of the event may have moved the focus elsewhere.
    if (HasFocus())
        Redraw();
}

void CDropDownPopup::OnFocusLost()
{
    Redraw();
}

CDropDownList::CDropDownList(bool sorted)
    : m_popup(*this, sorted), m_scrollView(m_popup, GetRowHeight()), m_frame(&m_scrollView)
{
    // A column of texts scrolls only up and down.
    m_scrollView.SetScrollBarAllowed(Axis::Horizontal, false);
}

// Returns the index that SetSelection takes, which is the order of adding and not the row. Items
// have to be added before the first ComputeSizesFor, since the rows are built only then.
int32_t CDropDownList::AddItem(const std::wstring& text)
{
    m_items.push_back(text);
    return static_cast<int32_t>(m_items.size()) - 1;
}

void CDropDownList::SetSelection(int32_t item)
{
    if (!ZCHECK(item >= 0 && item < static_cast<int32_t>(m_items.size())))
        return;
    m_selection = item;
    // Before the rows are built there is nothing to scroll to; SetFrame does it later.
    if (m_built)
        ScrollSelectionIntoView();
}

void CDropDownList::ScrollSelectionIntoView()
{
    const int32_t row = m_popup.RowOfItem(m_selection);
    if (row >= 0) {
        const float top = static_cast<float>(row) * GetRowHeight();
        // The row's left end only, so that the list never scrolls sideways for it.
        m_scrollView.ScrollToVisible({ 0, top, 1, top + GetRowHeight() });
    }
    m_popup.Redraw();
}

void CDropDownList::ComputeSizesFor(CSize offered)
{
    if (!m_built) {
        m_popup.Build();
        // An empty list keeps one empty row of document, which a scroll view needs.
        const float rows = static_cast<float>(std::max(1, m_popup.GetRowCount()));
        m_scrollView.SetDocumentRect({ 0, 0, m_popup.GetContentWidth(), rows * GetRowHeight() });
        m_scrollView.SetFills(Axis::Horizontal, true);
        m_scrollView.SetFills(Axis::Vertical, true);
        m_built = true;
    }
    // Offered no height, the view keeps room for its vertical bar beside the widest text:
    // the frame it gets is seldom as tall as all its rows, and the bar must not cover them.
    m_frame.ComputeSizesFor({ offered.width, 0 });
    // The list takes over its frame's ranges, so whoever lays it out sees the size with border and
    // scroll bar.
    m_horizontal = m_frame.GetHorizontalRange();
    m_vertical = m_frame.GetVerticalRange();
}

void CDropDownList::SetFrame(const CRect& frame)
{
    CControl::SetFrame(frame);
    m_frame.SetFrame(frame);
    // A new height changes which rows are in view, so the selected one is brought back.
    if (m_built)
        ScrollSelectionIntoView();
}

void CDropDownList::SetVisible(bool visible)
{
    CControl::SetVisible(visible);
    m_frame.SetVisible(visible);
}

void CDropDownList::CollectLabels(std::vector<CLabelText*>& labels)
{
    m_frame.CollectLabels(labels);
}

void CDropDownList::Create(CWindow* window)
{
    m_frame.Create(window);
}

void CDropDownList::Detach()
{
    // The inner controls are detached before the list marks itself detached.
    m_frame.Detach();
    CControl::Detach();
}
