#include "FmtBlock.h"

#include "Check.h"
#include "Graphics.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace FmtText {

CBlock::CLineIterator::CLineIterator(const CBlock& block) : m_block(block) {}

void CBlock::CLineIterator::Next()
{
    m_first = GetEnd();
    m_top = GetBottom();
    ++m_index;
}

CBlock::CBlock(const CTabStops& format, const CFont& font, CColor textColor, CColor backgroundColor)
    : m_textColor(textColor), m_backgroundColor(backgroundColor), m_format(format)
{
    m_lines.push_back(std::make_unique<CLine>(textColor, backgroundColor, font));
}

const CLine* CBlock::FindLine(int32_t& index) const
{
    if (!ZCHECK(IsIndexInBlock(index)))
        return nullptr;
    for (CLineIterator line(*this); !line.IsDone(); line.Next()) {
        if (line.GetEnd() > index) {
            index -= line.GetFirst();
            return &line.GetLine();
        }
    }
    // The lengths of the lines add up to the count.
    ZFAIL();
    return nullptr;
}

CLine* CBlock::FindLine(int32_t& index)
{
    return const_cast<CLine*>(std::as_const(*this).FindLine(index));
}

bool CBlock::InsertChar(int32_t code, const CFont& font, int32_t index)
{
    CLine* line = FindLine(index);
    if (!line || !line->InsertChar(code, font, index))
        return false;
    ++m_charCount;
    m_dirty = true;
    return true;
}

bool CBlock::InsertText(const std::wstring& text, const CFont& font, int32_t index)
{
    CLine* line = FindLine(index);
    if (!line || !line->InsertText(text, font, index))
        return false;
    m_charCount += static_cast<int32_t>(text.size());
    m_dirty = true;
    return true;
}

bool CBlock::InsertChars(const CCharString& chars, int32_t index)
{
    CLine* line = FindLine(index);
    if (!line || !line->InsertChars(chars, index))
        return false;
    m_charCount += static_cast<int32_t>(chars.size());
    m_dirty = true;
    return true;
}

int32_t CBlock::GetCharCode(int32_t index) const
{
    const CLine* line = FindLine(index);
    return line ? line->GetCharCode(index) : 0;
}

CFont CBlock::GetCharFont(int32_t index) const
{
    const CLine* line = FindLine(index);
    return line ? line->GetCharFont(index) : CFont();
}

void CBlock::SetCharFont(const CFont& font, int32_t index)
{
    CLine* line = FindLine(index);
    if (!line)
        return;
    line->SetCharFont(font, index);
    m_dirty = true;
}

std::wstring CBlock::GetText(int32_t start, int32_t end) const
{
    if (!ZCHECK(0 <= start && start <= end && end <= m_charCount))
        return {};
    std::wstring text;
    for (CLineIterator line(*this); !line.IsDone() && line.GetFirst() < end; line.Next()) {
        const int32_t from = std::max(start, line.GetFirst()) - line.GetFirst();
        const int32_t to = std::min(end, line.GetEnd()) - line.GetFirst();
        if (from < to)
            text += line.GetLine().GetText(from, to);
    }
    return text;
}

CCharString CBlock::GetChars(int32_t start, int32_t end) const
{
    if (!ZCHECK(0 <= start && start <= end && end <= m_charCount))
        return {};
    CCharString chars;
    chars.reserve(static_cast<size_t>(end - start));
    for (CLineIterator line(*this); !line.IsDone() && line.GetFirst() < end; line.Next()) {
        const int32_t from = std::max(start, line.GetFirst()) - line.GetFirst();
        const int32_t to = std::min(end, line.GetEnd()) - line.GetFirst();
        if (from < to) {
            const CCharString& lineChars = line.GetLine().GetChars();
            chars.insert(chars.end(), lineChars.begin() + from, lineChars.begin() + to);
        }
    }
    return chars;
}

void CBlock::SetSelection(int32_t start, int32_t end)
{
    if (!ZCHECK(0 <= start && start <= end && end <= m_charCount))
        return;
    for (CLineIterator it(*this); !it.IsDone(); it.Next()) {
        CLine& line = *m_lines[it.GetLineIndex()];
        int32_t from = std::clamp(start - it.GetFirst(), 0, line.GetLength());
        int32_t to = std::clamp(end - it.GetFirst(), 0, line.GetLength());
        if (from >= to)
            from = to = 0;
        if (from == line.GetSelectionStart() && to == line.GetSelectionEnd())
            continue;
        line.SetSelection(from, to);
        AddChanged(CRect(0, it.GetTop(), line.GetRightEnd(), it.GetBottom()));
    }
    m_selStart = start;
    m_selEnd = end;
}

void CBlock::DeleteSelection()
{
    if (!ZCHECK(0 <= m_selStart && m_selStart <= m_selEnd && m_selEnd < m_charCount))
        return;
    if (m_selStart == m_selEnd)
        return;
    for (auto& line : m_lines)
        line->DeleteSelection();
    m_charCount -= m_selEnd - m_selStart;
    m_dirty = true;
    m_selStart = m_selEnd = 0;
}

void CBlock::SetFormat(const CTabStops& format)
{
    m_format = format;
    m_relayoutAll = true;
}

void CBlock::SetTextColor(CColor color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    for (auto& line : m_lines)
        line->SetTextColor(color);
    m_relayoutAll = true;
}

void CBlock::SetBackgroundColor(CColor color)
{
    if (color == m_backgroundColor)
        return;
    m_backgroundColor = color;
    for (auto& line : m_lines)
        line->SetBackgroundColor(color);
    m_relayoutAll = true;
}

void CBlock::AddChanged(const CRect& rect) const
{
    CRect::Union(m_changedArea, m_changedArea, rect);
}

// The lines after the one being laid out, in order: those that the layout made and has not
// reached yet, then the rest of the list as it stood. Lines come off the front and go onto it
// at no cost to the lines behind, so that a paragraph that grows or shrinks by many lines
// costs each line once.
class CBlock::CLinesAhead {
public:
    explicit CLinesAhead(std::vector<std::unique_ptr<CLine>>& list) : m_list(list) {}

    bool IsEmpty() const { return m_made.empty() && m_next == m_list.size(); }
    CLine& GetFront() const { return m_made.empty() ? *m_list[m_next] : *m_made.back(); }

    // The front line, and its index in the list as it stood unless the layout made it.
    std::unique_ptr<CLine> TakeFront(std::optional<size_t>& listIndex)
    {
        if (m_made.empty()) {
            listIndex = m_next;
            return std::move(m_list[m_next++]);
        }
        listIndex.reset();
        std::unique_ptr<CLine> line = std::move(m_made.back());
        m_made.pop_back();
        return line;
    }
    void DropFront()
    {
        std::optional<size_t> listIndex;
        TakeFront(listIndex);
    }
    void PutInFront(std::unique_ptr<CLine> line) { m_made.push_back(std::move(line)); }

private:
    std::vector<std::unique_ptr<CLine>>& m_list;
    size_t m_next { 0 };
    // The front is the last.
    std::vector<std::unique_ptr<CLine>> m_made;
};

void CBlock::Layout() const
{
    if (!NeedsLayout())
        return;

    // The old places: of the whole block when all of it is laid out again, else of the
    // dirty lines. Every line's old place is kept, so that a line that moves, or goes, is
    // marked where it was.
    std::vector<CRect> oldPlaces;
    oldPlaces.reserve(m_lines.size());
    for (CLineIterator it(*this); !it.IsDone(); it.Next()) {
        const CRect rect(0, it.GetTop(), it.GetLine().GetRightEnd(), it.GetBottom());
        oldPlaces.push_back(rect);
        if (!m_relayoutAll && it.GetLine().IsDirty())
            AddChanged(rect);
    }
    if (m_relayoutAll)
        AddChanged(CRect(0, 0, m_rightEnd, m_height));

    // Re-break the dirty lines and the clean ones in front of them, from the top,
    // taking each line into the laid-out list in turn.
    std::vector<std::unique_ptr<CLine>> laidOut;
    laidOut.reserve(m_lines.size());
    CLinesAhead ahead(m_lines);
    size_t nextOld = 0;
    bool handedOn = false;
    float y = 0;
    m_height = 0;
    m_rightEnd = 0;
    while (!ahead.IsEmpty()) {
        std::optional<size_t> oldIndex;
        laidOut.push_back(ahead.TakeFront(oldIndex));
        CLine& line = *laidOut.back();
        // Lines that went since the last layout lie between the last old one and this one.
        const CRect* oldRect = nullptr;
        if (oldIndex) {
            for (size_t gone = nextOld; gone < *oldIndex; ++gone)
                AddChanged(oldPlaces[gone]);
            oldRect = &oldPlaces[*oldIndex];
            nextOld = *oldIndex + 1;
        }

        const bool nextDirty = !ahead.IsEmpty() && ahead.GetFront().IsDirty();
        const bool rewrap = m_relayoutAll || line.IsDirty() || nextDirty;
        handedOn = rewrap && Rewrap(line, ahead, handedOn);
        const CRect newRect(0, y, line.GetRightEnd(), y + line.GetLineHeight());
        if (rewrap || !oldRect || oldRect->y0 != y) {
            AddChanged(newRect);
            if (oldRect)
                AddChanged(*oldRect);
        }

        y += line.GetLineHeight();
        m_height = y;
        m_rightEnd = std::max(m_rightEnd, line.GetRightEnd());
        m_naturalWidth = line.GetVisibleWidth();
    }
    for (size_t gone = nextOld; gone < oldPlaces.size(); ++gone)
        AddChanged(oldPlaces[gone]);
    m_lines = std::move(laidOut);

    // A paragraph of several lines is as wide as it wraps.
    ZCHECK(!m_lines.empty());
    if (m_lines.size() > 1)
        m_naturalWidth = static_cast<float>(m_format.GetWrapWidth());

    // Laid out.
    m_dirty = false;
    m_relayoutAll = false;
}

bool CBlock::Rewrap(CLine& line, CLinesAhead& ahead, bool handedOn) const
{
    // Handed many lines' worth, as the rest of a long word read or pasted is, the line gives
    // them lines of their own at once; each is re-broken as the walk of the layout reaches it.
    if (handedOn) {
        std::vector<std::unique_ptr<CLine>> cut = line.CutOffLines(m_format);
        for (auto piece = cut.rbegin(); piece != cut.rend(); ++piece)
            ahead.PutInFront(std::move(*piece));
    }
    while (!ahead.IsEmpty()) {
        CLine& next = ahead.GetFront();
        const int32_t nextLength = next.GetLength();
        line.Reflow(m_format, next);
        if (next.GetLength() > 0)
            return next.GetLength() > nextLength;
        ahead.DropFront();
    }
    // The end of the paragraph: what does not fit goes on a new last line.
    auto added = std::make_unique<CLine>(m_textColor, m_backgroundColor);
    line.Reflow(m_format, *added);
    if (added->GetLength() == 0)
        return false;
    ahead.PutInFront(std::move(added));
    return true;
}

float CBlock::GetHeight() const
{
    Layout();
    return m_height;
}

float CBlock::GetMaxRight() const
{
    Layout();
    return m_rightEnd;
}

float CBlock::GetNaturalWidth() const
{
    Layout();
    return m_naturalWidth;
}

CRect CBlock::GetCharRect(int32_t index) const
{
    Layout();
    if (!ZCHECK(IsIndexInBlock(index)))
        return {};
    for (CLineIterator line(*this); !line.IsDone(); line.Next()) {
        if (line.GetEnd() > index) {
            const CExtent extent = line.GetLine().GetCharExtent(index - line.GetFirst());
            return CRect(extent.left, line.GetTop(), extent.right, line.GetBottom());
        }
    }
    ZFAIL();
    return {};
}

CHit CBlock::HitTest(CPoint point) const
{
    Layout();
    ZCHECK(0 <= point.y && point.y < m_height);
    CLineIterator line(*this);
    while (line.GetBottom() <= point.y && line.GetLineIndex() + 1 < m_lines.size())
        line.Next();
    CHit hit = line.GetLine().HitTest(point.x);
    hit.index += line.GetFirst();
    return hit;
}

CRect CBlock::GetChangedRect()
{
    Layout();
    if (!m_changedArea.IsEmpty())
        NewUniqueKey(this);
    return m_changedArea;
}

void CBlock::ClearChangedRect()
{
    GetChangedRect();
    m_changedArea = CRect();
}

void CBlock::Draw(CGraphics* graphics) const
{
    Layout();
    const CTransform entry = graphics->GetTransform();
    for (CLineIterator line(*this); !line.IsDone(); line.Next()) {
        // Down the map is down the negated y of the transform.
        CTransform place = entry;
        place.TranslateLocal(CVector3 { 0, -line.GetTop(), 0 });
        graphics->SetTransform(place);
        graphics->Subshape(&line.GetLine(), kAsDrawn, 0);
    }
    graphics->SetTransform(entry);
}

}
