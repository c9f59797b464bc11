/*
 * Keeps a text as a row of paragraphs with a cursor on one of them, or past the last, and gathers
 * what must be repainted when paragraphs are added, removed or edited. Characters and heights are
 * summed apart for the paragraphs before and after the current one, whose own size is read live,
 * so it can be edited in place without upsetting the sums. SyncCurrent compares that paragraph
 * with the sizes cached on entry and turns the difference into changed area and maxima; the
 * methods that leave it or report changes call it first.
 */
#include "TextBlockList.h"

#include "Check.h"

#include <algorithm>

using FmtText::CBlock;

// Walks paragraph by paragraph, so it first picks the nearest start. With 100 characters before
// the current paragraph, index 30 is 70 back but only 30 from the front, so it jumps to the first.
void CTextBlockList::MoveTo(int32_t index)
{
    const int32_t total = GetCharCount();
    if (!ZCHECK(0 <= index && index <= total))
        index = std::clamp(index, 0, total);

    // From the nearer end when it is nearer than the current paragraph.
    if (m_charsBefore - index > index)
        JumpToFirst();
    else if (total - index < index - GetCurrentEnd())
        JumpPastLast();

    // Step to the paragraph that holds the index.
    while (m_charsBefore > index)
        MoveBack();
    // An index on a boundary belongs to the paragraph after it, and an index equal to the total
    // leaves the cursor past the last with offset 0.
    while (HasCurrent() && GetCurrentEnd() <= index)
        MoveForward();

    // The offset in it.
    m_cursorOffset = index - m_charsBefore;
}

void CTextBlockList::JumpToFirst()
{
    if (m_blocks.empty())
        return;
    SyncCurrent();
    const int32_t totalChars = GetCharCount();
    const double totalHeight = m_heightBefore + m_heightAfter + (HasCurrent() ? m_blocks[m_current]->GetHeight() : 0);
    m_current = 0;
    const CBlock& first = *m_blocks.front();
    m_charsBefore = 0;
    m_heightBefore = 0;
    m_charsAfter = totalChars - first.GetCharCount();
    m_heightAfter = totalHeight - first.GetHeight();
    m_cursorOffset = 0;
    CacheCurrent();
}

void CTextBlockList::JumpPastLast()
{
    SyncCurrent();
    // The before-sums must absorb the rest before the after-sums are zeroed and m_current moves,
    // because these expressions read all of them.
    m_charsBefore = GetCharCount();
    m_heightBefore = m_heightBefore + m_heightAfter + (HasCurrent() ? m_blocks[m_current]->GetHeight() : 0);
    m_charsAfter = 0;
    m_heightAfter = 0;
    m_current = m_blocks.size();
    m_cursorOffset = 0;
}

void CTextBlockList::MoveForward()
{
    if (!ZCHECK(HasCurrent()))
        return;
    SyncCurrent();
    const CBlock& left = *m_blocks[m_current];
    m_charsBefore += left.GetCharCount();
    m_heightBefore += left.GetHeight();
    ++m_current;
    // The after-sums exclude the current paragraph, so the entered one is taken out; past the last
    // there is nothing to take.
    if (HasCurrent()) {
        const CBlock& entered = *m_blocks[m_current];
        m_charsAfter -= entered.GetCharCount();
        m_heightAfter -= entered.GetHeight();
        CacheCurrent();
    }
    m_cursorOffset = 0;
}

void CTextBlockList::MoveBack()
{
    if (!ZCHECK(m_current > 0))
        return;
    if (HasCurrent()) {
        SyncCurrent();
        const CBlock& left = *m_blocks[m_current];
        m_charsAfter += left.GetCharCount();
        m_heightAfter += left.GetHeight();
    }
    --m_current;
    const CBlock& entered = *m_blocks[m_current];
    m_charsBefore -= entered.GetCharCount();
    m_heightBefore -= entered.GetHeight();
    CacheCurrent();
    m_cursorOffset = 0;
}

void CTextBlockList::MoveNext()
{
    MoveTo(GetPosition() + 1);
}

void CTextBlockList::MovePrev()
{
    MoveTo(GetPosition() - 1);
}

// Inserts in front of the whole current paragraph, wherever the cursor stands in it; past the last
// this appends.
void CTextBlockList::InsertBlock(std::unique_ptr<CBlock> block)
{
    if (!ZCHECK(block != nullptr))
        return;
    const int32_t oldPosition = GetPosition();

    // The current paragraph moves behind the new one.
    if (HasCurrent()) {
        SyncCurrent();
        const CBlock& pushed = *m_blocks[m_current];
        m_charsAfter += pushed.GetCharCount();
        m_heightAfter += pushed.GetHeight();
    }
    const int32_t count = block->GetCharCount();
    const float height = block->GetHeight();
    TakeIntoMaxima(block->GetMaxRight(), block->GetNaturalWidth());
    // CacheCurrent checks that the changed area is empty; the whole paragraph is reported below
    // anyway.
    block->ClearChangedRect();
    m_blocks.insert(m_blocks.begin() + static_cast<ptrdiff_t>(m_current), std::move(block));
    CacheCurrent();

    // The new paragraph where it now stands, and the ones after it moved down by its height.
    AddChanged(CRect(0, GetCurrentTop(), m_cachedRight, GetCurrentTop() + height));
    // With 40 above and a height of 10, the next paragraph now starts at 50 and the shift of -10
    // marks its old place at 40.
    InvalidateFrom(m_current + 1, m_heightBefore + height, -height);

    m_cursorOffset = 0;
    MoveTo(oldPosition + count);
}

// Hands the paragraph to the caller and leaves the cursor at the start of the one that followed,
// or past the last.
std::unique_ptr<CBlock> CTextBlockList::RemoveCurrent()
{
    if (!ZCHECK(HasCurrent()))
        return nullptr;
    SyncCurrent();
    std::unique_ptr<CBlock> removed = std::move(m_blocks[m_current]);
    m_blocks.erase(m_blocks.begin() + static_cast<ptrdiff_t>(m_current));

    // The paragraph where it stood, and the ones after it moved up by its height.
    const float height = removed->GetHeight();
    TakeIntoMaxima(removed->GetMaxRight(), removed->GetNaturalWidth());
    AddChanged(CRect(0, GetCurrentTop(), removed->GetMaxRight(), GetCurrentTop() + height));
    InvalidateFrom(m_current, m_heightBefore, height);

    if (HasCurrent()) {
        const CBlock& entered = *m_blocks[m_current];
        m_charsAfter -= entered.GetCharCount();
        m_heightAfter -= entered.GetHeight();
        CacheCurrent();
    }
    m_cursorOffset = 0;
    return removed;
}

// The caller may edit the paragraph through this pointer; the next SyncCurrent picks the change
// up.
CBlock* CTextBlockList::GetCurrent()
{
    return ZCHECK(HasCurrent()) ? m_blocks[m_current].get() : nullptr;
}

const CBlock* CTextBlockList::GetCurrent() const
{
    return ZCHECK(HasCurrent()) ? m_blocks[m_current].get() : nullptr;
}

int32_t CTextBlockList::GetCurrentEnd() const
{
    return m_charsBefore + (HasCurrent() ? m_blocks[m_current]->GetCharCount() : 0);
}

float CTextBlockList::GetCurrentBottom() const
{
    return static_cast<float>(m_heightBefore + (HasCurrent() ? m_blocks[m_current]->GetHeight() : 0));
}

int32_t CTextBlockList::GetLocalOffset(int32_t index) const
{
    if (!HasCurrent())
        return 0;
    return std::clamp(index - m_charsBefore, 0, m_blocks[m_current]->GetCharCount());
}

int32_t CTextBlockList::GetCharCount() const
{
    return GetCurrentEnd() + m_charsAfter;
}

float CTextBlockList::GetHeight() const
{
    return static_cast<float>(GetCurrentBottom() + m_heightAfter);
}

CRect CTextBlockList::GetChangedRect()
{
    SyncCurrent();
    return m_changedArea;
}

float CTextBlockList::GetMaxRight()
{
    SyncCurrent();
    return m_maxRight;
}

float CTextBlockList::GetMaxNaturalWidth()
{
    SyncCurrent();
    return m_maxNatural;
}

void CTextBlockList::ClearChangedRect()
{
    // Syncing first folds pending edits into the area being dropped, so that they do not turn up
    // in the next report.
    SyncCurrent();
    m_changedArea = CRect();
    m_maxRight = 0;
    m_maxNatural = 0;
}

void CTextBlockList::SyncCurrent()
{
    if (!HasCurrent())
        return;
    CBlock& block = *m_blocks[m_current];

    // The paragraph's own changes, moved to its place in the text.
    CRect changed = block.GetChangedRect();
    if (!changed.IsEmpty()) {
        block.ClearChangedRect();
        const float top = GetCurrentTop();
        AddChanged(CRect(changed.x0, changed.y0 + top, changed.x1, changed.y1 + top));
    }

    // A change of height moves every paragraph after it; the paragraph's own changed
    // area already holds what it uncovered or covered.
    const float height = block.GetHeight();
    // If the height grows from 20 to 30, the followers start 10 lower and the shift of -10 reaches
    // their old place.
    if (height != m_cachedHeight)
        InvalidateFrom(m_current + 1, m_heightBefore + height, m_cachedHeight - height);

    // Its widths, old and new, into the maxima.
    if (block.GetMaxRight() != m_cachedRight || block.GetNaturalWidth() != m_cachedNatural) {
        TakeIntoMaxima(m_cachedRight, m_cachedNatural);
        TakeIntoMaxima(block.GetMaxRight(), block.GetNaturalWidth());
    }
    CacheCurrent();
}

void CTextBlockList::CacheCurrent()
{
    if (!HasCurrent())
        return;
    CBlock& block = *m_blocks[m_current];
    ZCHECK(block.GetChangedRect().IsEmpty());
    m_cachedHeight = block.GetHeight();
    m_cachedRight = block.GetMaxRight();
    m_cachedNatural = block.GetNaturalWidth();
}

// Marks each paragraph from first on at its new top y and again at y + shift, its old one; the
// cost grows with the number of paragraphs behind.
void CTextBlockList::InvalidateFrom(size_t first, double y, double shift)
{
    for (size_t i = first; i < m_blocks.size(); ++i) {
        const CBlock& block = *m_blocks[i];
        const auto top = static_cast<float>(y);
        const float bottom = top + block.GetHeight();
        const auto moved = static_cast<float>(shift);
        AddChanged(CRect(0, top, block.GetMaxRight(), bottom));
        AddChanged(CRect(0, top + moved, block.GetMaxRight(), bottom + moved));
        y += block.GetHeight();
    }
}

void CTextBlockList::AddChanged(const CRect& rect)
{
    CRect::Union(m_changedArea, m_changedArea, rect);
}

// The maxima only grow until ClearChangedRect, so a paragraph that shrank or was removed still
// counts with its old width.
void CTextBlockList::TakeIntoMaxima(float rightEnd, float naturalWidth)
{
    m_maxRight = std::max(m_maxRight, rightEnd);
    m_maxNatural = std::max(m_maxNatural, naturalWidth);
}
