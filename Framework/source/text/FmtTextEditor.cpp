/*
 * Holds a formatted text as a list of paragraph blocks and edits it through a selection, a typing
 * font and one level of undo. Edits and formatting calls first let TakeSnapshot serialise the
 * whole text; Undo inserts that snapshot again over everything, through the same reader that
 * serves pasted data. The block list has a single cursor that even const methods move, so a
 * position or block taken from it holds only until the next call that moves it. Layout is brought
 * up to date on demand, when a size, a caret position or a drawing is asked for. The text keeps a
 * final paragraph mark, so it is never empty.
 */
#include "FmtTextEditor.h"

#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "CharClass.h"
#include "Check.h"
#include "Graphics.h"
#include "Pasteboard.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>

using FmtText::CBlock;
using FmtText::CChar;
using FmtText::CCharString;

namespace {

constexpr char32_t kTab = FmtText::kTab;
constexpr char32_t kMark = FmtText::kParagraphMark;
constexpr char32_t kReturn = FmtText::kCarriageReturn;
constexpr char32_t kSpace = FmtText::kSpace;

// The serialised form: its version, the character that introduces a tag, and the tag codes.
constexpr int32_t kFormVersion = 0;
// A character with this code in the text itself is written twice, so that the reader can tell it
// from the start of a tag.
constexpr char32_t kTagIntro = 16;
// Code 16 must stay free here, because an introducer followed by 16 reads back as the literal
// character. The width of each value is fixed per tag: what PutTag8 or PutTag16 writes must match
// the byte count ReadTag asks for.
enum class Tag : int32_t {
    FontSize = 32,
    Bold = 33,
    Alignment = 48,
    TabStops = 49,
    DefaultTabWidth = 64,
    WrapWidth = 65,
    ShrinkToFit = 66,
};

// Plain text from the serialised form goes in pieces of about this many characters.
constexpr size_t kPendingPiece = 1000;

// A font size as the text stores it: its integer part.
int32_t WholeSize(const CFont& font)
{
    // The fraction is cut off, not rounded: 12.9 gives 12, so sizes 12.2 and 12.9 count as the
    // same size wherever this is compared.
    return static_cast<int32_t>(font.GetSize());
}

// Stored values are 16-bit.
int32_t ToInt16Range(int32_t value)
{
    return std::clamp<int32_t>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
}

bool IsHighSurrogate(uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

constexpr char32_t kReplacementChar = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// What the text holds of a code: a surrogate on its own, or a code beyond Unicode, is no
// character and becomes U+FFFD. The form writes a character beyond U+FFFF as a pair of
// surrogates, so two lone ones side by side would read back joined as one character.
char32_t AsCharacter(char32_t code)
{
    return IsHighSurrogate(code) || IsLowSurrogate(code) || code > kLastCodePoint ? kReplacementChar : code;
}

// The 16-bit values of the form: a size, tab width or wrap width beyond them is held at them,
// so that what a text shows is what it stores.
constexpr int32_t kMaxStoredValue = std::numeric_limits<int16_t>::max();

// Writes the serialised form.
class CFormWriter {
public:
    // The version goes in before anything else, since ReadVersion takes the first byte of the
    // data.
    CFormWriter()
    {
        int32_t version = kFormVersion;
        m_archive.SerializeInt8(version);
    }

    // A value out of range is held at the limit instead of wrapping: 40000 is stored as 32767, not
    // as a negative number.
    void PutTag16(Tag tag, int32_t value)
    {
        PutTagCode(tag);
        value = ToInt16Range(value);
        m_archive.SerializeInt16(value);
    }
    // Nothing is clamped here, so callers must pass values that fit one byte: flags as 0 or 1, or
    // an alignment.
    void PutTag8(Tag tag, int32_t value)
    {
        PutTagCode(tag);
        m_archive.SerializeInt8(value);
    }
    // The stops as StorableStops gives them, then the 0 that ends the list.
    void PutStops(std::vector<int32_t> stops)
    {
        // An empty list still writes the tag and the closing 0, which on reading clears the stops
        // that the previous tag had set.
        PutTagCode(Tag::TabStops);
        for (int32_t& stop : stops)
            m_archive.SerializeInt16(stop);
        int32_t end = 0;
        m_archive.SerializeInt16(end);
    }
    void PutChar(int32_t code)
    {
        if (code == static_cast<int32_t>(kTagIntro)) {
            PutUnit(kTagIntro);
            PutUnit(kTagIntro);
            return;
        }
        // Beyond 16 bits the character goes as its UTF-16 pair; what is no character at all
        // goes as the replacement character.
        if (code < 0 || code > 0x10FFFF) {
            PutUnit(0xFFFD);
        } else if (code > 0xFFFF) {
            // For U+1F600 the offset is 0xF600; its upper ten bits 0x3D give 0xD83D, its lower ten
            // bits 0x200 give 0xDE00. CFormReader::Next undoes this sum.
            const uint32_t offset = static_cast<uint32_t>(code) - 0x10000;
            PutUnit(0xD800 + (offset >> 10));
            PutUnit(0xDC00 + (offset & 0x3FF));
        } else {
            PutUnit(static_cast<uint32_t>(code));
        }
    }

    const std::string& GetData() const { return m_archive.GetData(); }

private:
    void PutUnit(uint32_t unit)
    {
        wchar_t c = static_cast<wchar_t>(unit);
        m_archive.Serialize(c);
    }
    void PutTagCode(Tag tag)
    {
        PutUnit(kTagIntro);
        int32_t code = static_cast<int32_t>(tag);
        m_archive.SerializeInt8(code);
    }

    CArchiveWriter m_archive;
};

// One item of the serialised form.
struct CFormItem {
    enum class Kind {
        Char,
        Tag,
        // The data ends here.
        End,
        // The data stops making sense here: an unknown tag, a record end, a value cut off.
        Broken,
    };
    Kind kind { Kind::End };
    // The character, or the tag's value (its first one for the stop list).
    int32_t value { 0 };
    // Means something only when the kind is Tag; stops is filled only for Tag::TabStops.
    Tag tag { Tag::FontSize };
    std::vector<int32_t> stops;
    // A character that is the last item of the data.
    bool last { false };
};

// Reads the serialised form item by item. Reading never goes past the data: every read at its
// end gives zeros, and a record end (which the writer never leaves unescaped) stops it.
class CFormReader {
public:
    explicit CFormReader(const std::string& data) : m_archive(data) {}

    // Whether the data begins with the version this reader knows.
    bool ReadVersion()
    {
        // A read at the end gives 0, and 0 is the known version, so without this test empty data
        // would pass as a valid form.
        if (m_archive.AtRecordEnd())
            return false;
        int32_t version = -1;
        m_archive.SerializeInt8(version);
        return version == kFormVersion;
    }

    // ReadVersion has to come first, or the version byte would be taken for part of the text. Each
    // call consumes at least one unit unless it reports End or Broken, so a loop that stops at
    // those two comes to an end.
    CFormItem Next()
    {
        CFormItem item;
        // A peeked unit has already left the archive. The archive may then stand at its end while
        // that unit still has to be delivered, so the end counts only when nothing is peeked.
        if (!m_peeked && m_archive.AtRecordEnd()) {
            // A record end with data still behind it is not the end of the form but a character
            // the writer would not have left there.
            item.kind = m_archive.AtEnd() ? CFormItem::Kind::End : CFormItem::Kind::Broken;
            return item;
        }
        const uint32_t unit = ReadUnit();
        if (unit == kTagIntro)
            return ReadTag();
        item.kind = CFormItem::Kind::Char;
        item.value = static_cast<int32_t>(unit);
        // A UTF-16 pair is one character.
        if (IsHighSurrogate(unit) && !m_archive.AtRecordEnd()) {
            // The unit after a high surrogate is only looked at. If it is no low surrogate it
            // stays in m_peeked for the next call, and the lone high one goes out as it is;
            // InsertRun later turns it into U+FFFD.
            const uint32_t low = PeekUnit();
            if (IsLowSurrogate(low)) {
                m_peeked.reset();
                // The reverse of PutChar: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200, which
                // is 0x1F600.
                item.value = static_cast<int32_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
            }
        }
        // A unit still waiting in m_peeked is a further item, so this character is not the last
        // one even if the archive is used up.
        item.last = !m_peeked && m_archive.AtEnd();
        return item;
    }

private:
    uint32_t ReadUnit()
    {
        if (m_peeked) {
            const uint32_t unit = *m_peeked;
            m_peeked.reset();
            return unit;
        }
        wchar_t c = 0;
        m_archive.Serialize(c);
        return static_cast<uint32_t>(c);
    }
    uint32_t PeekUnit()
    {
        if (!m_peeked)
            m_peeked = ReadUnit();
        return *m_peeked;
    }

    // Reads straight from the archive. That is right even when the introducer came out of
    // m_peeked, because ReadUnit empties it and the archive then stands just behind the
    // introducer.
    CFormItem ReadTag()
    {
        CFormItem item;
        item.kind = CFormItem::Kind::Broken;
        if (m_archive.AtRecordEnd())
            return item;
        int32_t code = 0;
        m_archive.SerializeInt8(code);
        // Brings the code into 0 to 255, whatever sign the byte was read with, before it is
        // compared.
        code &= 0xFF;
        if (code == static_cast<int32_t>(kTagIntro)) {
            item.kind = CFormItem::Kind::Char;
            item.value = static_cast<int32_t>(kTagIntro);
            item.last = m_archive.AtEnd();
            return item;
        }
        const Tag tag = static_cast<Tag>(code);
        // Without a default branch an unknown code falls out of the switch and returns the item
        // still marked Broken. Its value has no known width, so reading could not go on behind it.
        switch (tag) {
        case Tag::FontSize:
        case Tag::DefaultTabWidth:
        case Tag::WrapWidth:
            return ReadValue(tag, 2);
        case Tag::Bold:
        case Tag::Alignment:
        case Tag::ShrinkToFit:
            return ReadValue(tag, 1);
        case Tag::TabStops:
            return ReadStops();
        }
        return item;
    }

    CFormItem ReadValue(Tag tag, int byteCount)
    {
        CFormItem item;
        item.kind = CFormItem::Kind::Broken;
        if (m_archive.AtRecordEnd())
            return item;
        item.tag = tag;
        if (byteCount == 2)
            m_archive.SerializeInt16(item.value);
        else
            m_archive.SerializeInt8(item.value);
        item.kind = CFormItem::Kind::Tag;
        return item;
    }

    CFormItem ReadStops()
    {
        CFormItem item;
        item.kind = CFormItem::Kind::Tag;
        item.tag = Tag::TabStops;
        for (;;) {
            // This has to be tested before every stop: a read at the end gives 0, which would pass
            // for the terminator and make a cut-off list look complete.
            if (m_archive.AtRecordEnd()) {
                item.kind = CFormItem::Kind::Broken;
                return item;
            }
            int32_t stop = 0;
            m_archive.SerializeInt16(stop);
            if (stop == 0)
                return item;
            item.stops.push_back(stop);
        }
    }

    CArchiveReader m_archive;
    // Holds at most one unit that has been read ahead. ReadUnit hands it out before it touches the
    // archive again.
    std::optional<uint32_t> m_peeked;
};

// Only positions 1 to 32767 can be stored: the list ends in 0, values are 16-bit, and a stop
// at 0 or before is never reached by a tab.
bool IsStorableStop(int32_t stop)
{
    return stop > 0 && stop <= std::numeric_limits<int16_t>::max();
}

// Drops what cannot be stored but keeps the order and any duplicates. It is used both when stops
// are set and when they are written, so that the two agree.
std::vector<int32_t> StorableStops(const std::vector<int32_t>& stops)
{
    std::vector<int32_t> kept;
    std::copy_if(stops.begin(), stops.end(), std::back_inserter(kept), IsStorableStop);
    return kept;
}

// Stops read from the form as a paragraph can hold them: storable, and each beyond the one
// before.
std::vector<int32_t> AscendingStops(const std::vector<int32_t>& stops)
{
    // A stop that does not lie beyond the last one kept is dropped, not sorted in: 100, 50, 100,
    // 200 becomes 100, 200.
    std::vector<int32_t> kept;
    for (int32_t stop : stops) {
        if (IsStorableStop(stop) && (kept.empty() || stop > kept.back()))
            kept.push_back(stop);
    }
    return kept;
}

}

// The values are clamped in the initialisers, before the checks in the body run, so a failed check
// still leaves a usable size and tab width. The first paragraph is made in the body because
// NewBlock reads the typing font and the colours. Without that paragraph BlockAt would have
// nothing to return.
CFmtTextEditor::CFmtTextEditor(int32_t fontSize, int32_t defaultTabWidth)
    : m_typingFont(false, static_cast<float>(std::clamp(fontSize, 1, kMaxStoredValue))),
      m_defaultTabWidth(std::clamp(defaultTabWidth, 1, kMaxStoredValue))
{
    ZCHECK(fontSize >= 1);
    ZCHECK(defaultTabWidth >= 1);
    m_blocks.InsertBlock(NewBlock(CTabStops(m_defaultTabWidth)));
    m_blocks.MoveTo(0);
}

CFmtTextEditor::~CFmtTextEditor() = default;

// Font and colours come from the editor's current state and only the format from the caller; a new
// paragraph therefore matches the colours that SetTextColor and SetBackgroundColor gave the
// existing ones.
std::unique_ptr<CBlock> CFmtTextEditor::NewBlock(const CTabStops& format) const
{
    return std::make_unique<CBlock>(format, m_typingFont, m_textColor, m_backgroundColor);
}

// Paragraph marks count as characters, the final one included. A caret can stand at 0 to count -
// 1; only the end of a selection can reach count.
int32_t CFmtTextEditor::GetCharCount() const
{
    return m_blocks.GetCharCount();
}

// Makes the paragraph current as well as returning it. Callers turn a text position into a local
// one by subtracting GetCurrentStart, so nothing that moves the cursor may come between the two.
CBlock& CFmtTextEditor::BlockAt(int32_t index) const
{
    m_blocks.MoveTo(index);
    // Past the end the last paragraph stands in, after the failed check of the caller.
    if (!m_blocks.HasCurrent())
        m_blocks.MoveBack();
    return *m_blocks.GetCurrent();
}

char32_t CFmtTextEditor::GetCharAt(int32_t index) const
{
    if (!ZCHECK(index >= 0 && index < GetCharCount()))
        return 0;
    const CBlock& block = BlockAt(index);
    return static_cast<char32_t>(block.GetCharCode(index - m_blocks.GetCurrentStart()));
}

bool CFmtTextEditor::IsParagraphStart(int32_t index) const
{
    // Position 0 is answered first, because there is no character before it to ask for.
    return index == 0 || GetCharAt(index - 1) == kMark;
}

// Selection

void CFmtTextEditor::SetSelection(int32_t start, int32_t end, bool caretAtStart)
{
    // The end may lie behind the final mark but the start may not: with 5 characters, 2 to 5 is a
    // valid selection and a caret at 5 is not.
    const int32_t count = GetCharCount();
    if (!ZCHECK(start >= 0 && end >= start && end <= count && start < count))
        return;
    // A caret at the start of a paragraph has no line above to trail.
    if (start == end && caretAtStart && !ZCHECK(!IsParagraphStart(start) || start == 0))
        caretAtStart = false;

    // A typing group goes on only while the anchor stays.
    if (m_editKind != EditKind::NoTypingGroup) {
        // The anchor is the end of the selection that does not move. After typing up to 5,
        // selecting 4 to 5 with the caret at the start keeps the anchor at 5, so deleting that
        // character still belongs to the same undo step.
        const int32_t anchor = caretAtStart ? end : start;
        if (m_editKind != EditKind::TypingGroup || anchor != GetAnchor())
            EndTypingGroup();
    }
    if (start == m_selectionStart && end == m_selectionEnd && caretAtStart == m_caretAtStart)
        return;
    // The paragraphs between the old and the new ends take their part of the selection.
    const int32_t low = start != m_selectionStart ? std::min(start, m_selectionStart) : std::min(end, m_selectionEnd);
    // Only the stretch that changes is visited. Going from 2–8 to 2–12 leaves the start alone, so
    // low is 8 and high is 12, and paragraphs before 8 keep what they have.
    const int32_t high = end != m_selectionEnd ? std::max(end, m_selectionEnd) : std::max(start, m_selectionStart);
    for (m_blocks.MoveTo(low); m_blocks.HasCurrent() && high > m_blocks.GetCurrentStart(); m_blocks.MoveForward()) {
        // For a paragraph the new selection does not reach, both local offsets come out equal, and
        // whatever it had selected before is cleared.
        const int32_t localStart = m_blocks.GetLocalOffset(start);
        const int32_t localEnd = m_blocks.GetLocalOffset(end);
        if (localStart < localEnd)
            m_blocks.GetCurrent()->SetSelection(localStart, localEnd);
        else
            m_blocks.GetCurrent()->SetSelection(0, 0);
    }
    m_selectionStart = start;
    m_selectionEnd = end;
    m_caretAtStart = caretAtStart;
    // Needs the new selection fields, so it comes after them.
    UpdateTypingFont();
    // Any real move of the selection drops the remembered x. MoveLineUp and MoveLineDown put it
    // back after they have moved the caret.
    m_goalValid = false;
}

void CFmtTextEditor::UpdateTypingFont()
{
    // A caret inside a paragraph takes the font of the character before it, so typing goes on in
    // the same look. At a paragraph start that would be the previous paragraph's mark, so the
    // character behind the caret counts instead. A selection gives the font of its first
    // character.
    int32_t from = m_selectionStart;
    if (m_selectionStart == m_selectionEnd && !IsParagraphStart(m_selectionStart))
        from = m_selectionStart - 1;
    const CBlock& block = BlockAt(from);
    m_typingFont = block.GetCharFont(from - m_blocks.GetCurrentStart());
}

void CFmtTextEditor::MoveCaretTo(int32_t index, bool trailing, bool extend)
{
    // An extension that comes back to the anchor itself matches neither of the first two branches
    // and collapses to a plain caret in the third.
    const int32_t anchor = GetAnchor();
    if (extend && anchor > index)
        SetSelection(index, anchor, true);
    else if (extend && anchor < index)
        SetSelection(anchor, index, false);
    else if (index >= 0 && index < GetCharCount())
        SetSelection(index, index, trailing && !IsParagraphStart(index));
    else
        ZFAIL();
}

void CFmtTextEditor::SelectAll()
{
    SetSelection(0, GetCharCount(), false);
}

// Caret geometry

CRect CFmtTextEditor::GetCaretRect() const
{
    // Has to run before BlockAt, since a layout update can walk the cursor through all paragraphs.
    UpdateLayout();
    const int32_t count = GetCharCount();
    int32_t reference = m_selectionEnd;
    bool rightEdge = false;
    // If a line wraps behind character 9, a caret at 10 normally stands left of character 10, on
    // the lower line. With m_caretAtStart set it stands at the right edge of character 9, at the
    // end of the upper line.
    if (m_caretAtStart) {
        reference = std::max(m_selectionStart - 1, 0);
        rightEdge = m_selectionStart > 0;
    } else if (m_selectionEnd == count) {
        reference = count - 1;
        rightEdge = true;
    }
    const CBlock& block = BlockAt(reference);
    CRect rect = block.GetCharRect(reference - m_blocks.GetCurrentStart());
    // The block gives its rectangle relative to its own top, so the top of the paragraph is added
    // to both edges.
    const float top = m_blocks.GetCurrentTop();
    rect.y0 += top;
    rect.y1 += top;
    rect.x0 = rect.x1 = rightEdge ? rect.x1 : rect.x0;
    return rect;
}

CFmtTextEditor::CHit CFmtTextEditor::PositionAt(CPoint point) const
{
    UpdateLayout();
    // A point above the text counts as on the first line and one below as on the last. The upper
    // bound is the height less 1, because the height itself already lies outside the last
    // paragraph.
    const float y = std::clamp(point.y, 0.0f, std::max(m_blocks.GetHeight() - 1, 0.0f));
    // From the paragraph at the caret, the nearest way to the one under y.
    m_blocks.MoveTo(std::min(GetCaret(), GetCharCount() - 1));
    // The two walks end at the paragraph with top <= y < bottom. The tests on start and end keep
    // the cursor from leaving the list.
    while (m_blocks.GetCurrentTop() > y && m_blocks.GetCurrentStart() > 0)
        m_blocks.MoveBack();
    while (m_blocks.GetCurrentBottom() <= y && m_blocks.GetCurrentEnd() < GetCharCount())
        m_blocks.MoveForward();
    if (!ZCHECK(m_blocks.HasCurrent()))
        return {};
    CHit hit = m_blocks.GetCurrent()->HitTest({ point.x, y - m_blocks.GetCurrentTop() });
    hit.index += m_blocks.GetCurrentStart();
    return hit;
}

// Caret movement

bool CFmtTextEditor::MoveLineUp(bool extend)
{
    const CRect caret = GetCaretRect();
    if (caret.y0 <= 0)
        return false;
    if (!m_goalValid)
        m_goalX = caret.x0;
    // Kept in a local because MoveCaretTo goes through SetSelection, which invalidates the stored
    // goal. Restoring it lets a caret at x 80 pass through a line that ends at 30 and come out at
    // 80 again.
    const float goal = m_goalX;
    // One unit above the top of the caret falls into the line above, whether that belongs to this
    // paragraph or the previous one.
    const CHit hit = PositionAt({ goal, caret.y0 - 1 });
    MoveCaretTo(hit.index, hit.trailing, extend);
    m_goalX = goal;
    m_goalValid = true;
    return true;
}

bool CFmtTextEditor::MoveLineDown(bool extend)
{
    const CRect caret = GetCaretRect();
    // On the last line the caret's bottom reaches the height of the text, and there is nowhere to
    // go.
    if (GetHeight() <= caret.y1)
        return false;
    if (!m_goalValid)
        m_goalX = caret.x0;
    const float goal = m_goalX;
    const CHit hit = PositionAt({ goal, caret.y1 + 1 });
    MoveCaretTo(hit.index, hit.trailing, extend);
    m_goalX = goal;
    m_goalValid = true;
    return true;
}

bool CFmtTextEditor::IsWordBoundary(char32_t left, char32_t right)
{
    // Tells whether a word begins between the two characters, and the order of the tests matters.
    // The start of a paragraph counts even before a space; otherwise spaces belong to what
    // precedes them. In "ab, cd" the boundaries are at 2, before the comma, and at 4, before the
    // c.
    if (left == kMark)
        return true;
    if (right == kSpace)
        return false;
    if (left == kTab)
        return right != kTab;
    if (IsLetterOrDigit(left))
        return !IsLetterOrDigit(right);
    // A run of punctuation stays together: between two dots this is false.
    return right == kTab || right == kMark || IsLetterOrDigit(right);
}

bool CFmtTextEditor::MoveWordLeft(bool extend)
{
    const int32_t caret = GetCaret();
    if (caret <= 0)
        return false;
    // Begins one position to the left, so a caret that already stands on a boundary moves on to
    // the one before.
    int32_t target = caret - 1;
    while (target > 0 && !IsWordBoundary(GetCharAt(target - 1), GetCharAt(target)))
        --target;
    MoveCaretTo(target, false, extend);
    return true;
}

bool CFmtTextEditor::MoveWordRight(bool extend)
{
    const int32_t caret = GetCaret();
    const int32_t count = GetCharCount();
    if (caret >= count)
        return false;
    int32_t target = caret + 1;
    while (target < count && !IsWordBoundary(GetCharAt(target - 1), GetCharAt(target)))
        ++target;
    // Past the final mark only a selection goes.
    if (target == count && !extend)
        return false;
    MoveCaretTo(target, false, extend);
    return true;
}

bool CFmtTextEditor::MoveParagraphUp(bool extend)
{
    const int32_t caret = GetCaret();
    if (caret <= 0)
        return false;
    // The start of the paragraph before the caret: its own, or the previous one at a start.
    BlockAt(caret - 1);
    // With paragraphs at 0–5 and 5–9, a caret at 7 goes to 5, and from 5 BlockAt(4) finds the
    // first paragraph, so the caret goes to 0.
    MoveCaretTo(m_blocks.GetCurrentStart(), false, extend);
    return true;
}

bool CFmtTextEditor::MoveParagraphDown(bool extend)
{
    const int32_t caret = GetCaret();
    const int32_t count = GetCharCount();
    if (caret >= count)
        return false;
    BlockAt(caret);
    // The end of a paragraph is the start of the next one. In the last paragraph it would lie
    // behind the final mark, where only an extended selection may go, so a plain caret stops in
    // front of the mark.
    int32_t target = m_blocks.GetCurrentEnd();
    if (target == count)
        target = extend ? count : count - 1;
    if (target == caret)
        return false;
    MoveCaretTo(target, false, extend);
    return true;
}

// Editing

void CFmtTextEditor::InsertChar(char32_t code)
{
    // The group stays open after the call, so a run of typed characters shares the snapshot taken
    // at the first one and is undone in one step. EndTypingGroup closes it.
    if (m_editKind == EditKind::NoTypingGroup)
        BeginGroup();
    // Must be set before DeleteSelection, which would otherwise open a second group for the same
    // character.
    m_editKind = EditKind::Typing;
    TakeSnapshot();
    DeleteSelection();
    if (code == kReturn)
        return;
    code = AsCharacter(code);
    // Read only now, because DeleteSelection moves the caret.
    const int32_t caret = m_selectionStart;
    if (code == kMark) {
        SplitParagraphAtCaret();
    } else {
        CBlock& block = BlockAt(caret);
        block.InsertChar(static_cast<int32_t>(code), m_typingFont, caret - m_blocks.GetCurrentStart());
    }
    // Set directly: SetSelection would see the anchor move, end the typing group and reload the
    // typing font, which after a mark would come from the character that follows.
    m_selectionStart = m_selectionEnd = caret + 1;
}

void CFmtTextEditor::SplitParagraphAtCaret()
{
    const int32_t caret = m_selectionStart;
    CBlock& current = BlockAt(caret);
    const int32_t start = m_blocks.GetCurrentStart();
    const int32_t before = caret - start;
    // Both halves get the same format. The new block brings its own mark, and the current one
    // keeps the old mark: "abcd" split after b becomes "ab" in the new block and "cd" in the
    // current one.
    std::unique_ptr<CBlock> block = NewBlock(current.GetFormat());
    if (before > 0) {
        // Copied out before the characters are deleted from the current paragraph, with their
        // fonts.
        const CCharString moved = current.GetChars(0, before);
        current.SetSelection(0, before);
        current.DeleteSelection();
        block->InsertChars(moved, 0);
    }
    // The new paragraph goes in front of the rest of the current one.
    m_blocks.MoveTo(start);
    m_blocks.InsertBlock(std::move(block));
}

void CFmtTextEditor::DeleteSelection()
{
    if (m_editKind == EditKind::NoTypingGroup)
        BeginGroup();
    m_editKind = EditKind::TypingGroup;
    TakeSnapshot();
    if (IsSelectionEmpty())
        return;

    // The final mark stays, in the typing font.
    int32_t start = m_selectionStart;
    int32_t end = m_selectionEnd;
    const int32_t count = GetCharCount();
    // Selecting all of "ab" plus its mark gives 0 to 3; the end drops to 2 and the mark survives.
    // This also guarantees that the loop below meets a paragraph that reaches beyond the end and
    // stops there.
    if (end == count) {
        CBlock& last = BlockAt(count - 1);
        last.SetCharFont(m_typingFont, count - 1 - m_blocks.GetCurrentStart());
        --end;
    }

    // Whole paragraphs go; the part of the first one before the start is set aside with its
    // format, and the last one loses its own part.
    CCharString setAside;
    std::optional<CTabStops> setAsideFormat;
    // Take two paragraphs "abc" and "def" with their marks, and a selection from 2 to 6. "ab" is
    // set aside and the first paragraph removed, which leaves start 0 and end 2. The second then
    // loses "de" and takes "ab" in front, so "abf" remains with the caret at 2.
    m_blocks.MoveTo(start);
    while (m_blocks.HasCurrent()) {
        CBlock& block = *m_blocks.GetCurrent();
        const int32_t blockStart = m_blocks.GetCurrentStart();
        const int32_t blockEnd = m_blocks.GetCurrentEnd();
        if (end < blockEnd) {
            // The surviving paragraph may still have characters marked as selected, even when
            // nothing in it is to be deleted.
            block.SetSelection(0, 0);
            if (start < end) {
                block.SetSelection(start - blockStart, end - blockStart);
                block.DeleteSelection();
            }
            break;
        }
        if (start > blockStart) {
            // Happens only when the selection starts inside the paragraph. If it starts at the
            // paragraph's beginning, the whole paragraph goes with its format, and the paragraph
            // that survives keeps its own.
            setAside = block.GetChars(0, start - blockStart);
            setAsideFormat = block.GetFormat();
            start = blockStart;
        }
        // Removing the paragraph moves everything behind it forward by its length. The loop then
        // relies on the following paragraph being current.
        end -= blockEnd - blockStart;
        m_blocks.RemoveCurrent();
    }

    // The set-aside part joins the paragraph that now holds the start, in its format.
    BlockAt(start);
    CBlock& joined = *m_blocks.GetCurrent();
    if (!setAside.empty())
        joined.InsertChars(setAside, 0);
    if (setAsideFormat)
        joined.SetFormat(*setAsideFormat);
    m_selectionStart = m_selectionEnd = start + static_cast<int32_t>(setAside.size());
    m_caretAtStart = false;
    m_blocks.MoveTo(m_selectionStart);
    ZCHECK(m_blocks.GetPosition() == m_selectionStart);
}

void CFmtTextEditor::InsertRun(const std::wstring& run)
{
    if (run.empty())
        return;
    // The run must hold no line ends; InsertPlainText splits at them first. Replacement is one for
    // one, so the caret can advance by the length of the run.
    const int32_t caret = m_selectionStart;
    std::wstring characters(run);
    for (wchar_t& c : characters)
        c = static_cast<wchar_t>(AsCharacter(static_cast<char32_t>(static_cast<uint32_t>(c))));
    CBlock& block = BlockAt(caret);
    block.InsertText(characters, m_typingFont, caret - m_blocks.GetCurrentStart());
    m_selectionStart = m_selectionEnd = caret + static_cast<int32_t>(run.size());
}

void CFmtTextEditor::InsertPlainText(const std::wstring& text)
{
    // The whole insertion gets one group of its own and so one snapshot. DeleteSelection opens a
    // typing group inside it, which is why both EndGroup and EndTypingGroup follow at the end.
    // Called from InsertFormatted, the outer group stays open throughout.
    EndTypingGroup();
    BeginGroup();
    TakeSnapshot();
    // A final line end would add a paragraph after the final mark the text keeps.
    std::wstring_view rest = text;
    // Has to be decided before DeleteSelection empties the selection. Pasting "a" and a line end
    // over a selection that includes the final mark gives one paragraph "a", not a second empty
    // one.
    if (!IsSelectionEmpty() && m_selectionEnd == GetCharCount()) {
        // CR LF is tested first; removing only the LF would leave a CR that still ends a
        // paragraph.
        if (rest.ends_with(L"\r\n"))
            rest.remove_suffix(2);
        else if (rest.ends_with(L'\n') || rest.ends_with(L'\r'))
            rest.remove_suffix(1);
    }
    // Runs between line ends; CR, LF and CR LF each end a paragraph.
    DeleteSelection();
    std::wstring run;
    for (size_t i = 0; i < rest.size(); ++i) {
        const wchar_t c = rest[i];
        if (c != static_cast<wchar_t>(kReturn) && c != static_cast<wchar_t>(kMark)) {
            run.push_back(c);
            continue;
        }
        InsertRun(run);
        run.clear();
        InsertChar(kMark);
        if (c == static_cast<wchar_t>(kReturn) && i + 1 < rest.size() && rest[i + 1] == static_cast<wchar_t>(kMark))
            ++i;
    }
    InsertRun(run);
    EndGroup();
    EndTypingGroup();
}

// Walks through the data without touching any text, so a caller can turn broken data down before
// InsertFormatted has replaced the selection.
bool CFmtTextEditor::IsSerializedForm(const std::string& data)
{
    CFormReader reader(data);
    if (!reader.ReadVersion())
        return false;
    for (;;) {
        const CFormItem item = reader.Next();
        if (item.kind == CFormItem::Kind::End)
            return true;
        if (item.kind == CFormItem::Kind::Broken)
            return false;
    }
}

bool CFmtTextEditor::InsertFormatted(const std::string& data)
{
    // Data that does not begin as the form changes nothing.
    CFormReader reader(data);
    if (!reader.ReadVersion())
        return false;
    EndTypingGroup();
    BeginGroup();
    TakeSnapshot();
    const int32_t count = GetCharCount();
    // Settings of the whole text are taken over only when the data replaces all of it, with or
    // without the final mark. An empty text has count 1 and the caret at 0, so 0 >= 0 holds and a
    // paste there takes them too.
    const bool wholeText = m_selectionStart == 0 && m_selectionEnd >= count - 1;
    const bool finalMarkSelected = !IsSelectionEmpty() && m_selectionEnd == count;
    DeleteSelection();

    std::wstring pending;
    // Stays false when the data breaks off. What was read up to then remains in the text, and the
    // caller learns of it from the result.
    bool readWhole = false;
    for (;;) {
        const CFormItem item = reader.Next();
        if (item.kind == CFormItem::Kind::End || item.kind == CFormItem::Kind::Broken) {
            readWhole = item.kind == CFormItem::Kind::End;
            break;
        }
        if (item.kind == CFormItem::Kind::Char) {
            // The final mark stays; the data's own would make a paragraph after it.
            if (item.value == static_cast<int32_t>(kMark) && item.last && finalMarkSelected)
                continue;
            // Flushed before the character is added, so a piece never grows beyond the limit.
            if (pending.size() >= kPendingPiece)
                InsertPending(pending);
            pending.push_back(static_cast<wchar_t>(item.value));
            continue;
        }
        // With the selection empty, the values set what follows: the typing font, and the
        // format of the paragraph being filled, which its mark hands on when it arrives.
        InsertPending(pending);
        switch (item.tag) {
        case Tag::FontSize:
            // The setter refuses anything below 1, so a smaller stored value is raised to it.
            SetFontSize(std::max(item.value, 1));
            break;
        case Tag::Bold:
            SetBold(item.value != 0);
            break;
        case Tag::Alignment:
            SetAlignment(ClampTextAlignment(item.value));
            break;
        case Tag::TabStops:
            SetTabStops(AscendingStops(item.stops));
            break;
        case Tag::DefaultTabWidth:
            if (wholeText)
                SetDefaultTabWidth(std::max(item.value, 1));
            break;
        case Tag::WrapWidth:
            if (wholeText)
                SetWrapWidth(std::max(item.value, 0));
            break;
        case Tag::ShrinkToFit:
            if (wholeText)
                SetShrinkToFit(item.value != 0);
            break;
        }
    }
    InsertPending(pending);
    // The data's last mark was skipped, but its font tags have already set the typing font; giving
    // that font to the kept mark makes up for it.
    if (finalMarkSelected) {
        CBlock& last = BlockAt(m_selectionStart);
        last.SetCharFont(m_typingFont, m_selectionStart - m_blocks.GetCurrentStart());
    }
    EndGroup();
    EndTypingGroup();
    return readWhole;
}

void CFmtTextEditor::InsertPending(std::wstring& pending)
{
    if (pending.empty())
        return;
    // The selection is empty by now, so InsertPlainText does not trim a line end at the end of a
    // piece.
    InsertPlainText(pending);
    pending.clear();
}

std::string CFmtTextEditor::Serialize(int32_t start, int32_t end) const
{
    CFormWriter writer;
    // Written before the range is checked, so even a failed call returns data that begins as the
    // form and can be read.
    writer.PutTag16(Tag::DefaultTabWidth, m_defaultTabWidth);
    writer.PutTag16(Tag::WrapWidth, m_wrapWidth);
    writer.PutTag8(Tag::ShrinkToFit, m_shrinkToFit ? 1 : 0);
    if (!ZCHECK(start >= 0 && start <= end && end <= GetCharCount()))
        return writer.GetData();

    // Empty at first, so the first character writes its size and weight and the first mark its
    // alignment and stops. After that a tag appears only where a value changes.
    std::optional<int32_t> size;
    std::optional<bool> bold;
    std::optional<TextAlignment> alignment;
    std::optional<std::vector<int32_t>> stops;
    for (m_blocks.MoveTo(start); m_blocks.HasCurrent() && m_blocks.GetCurrentStart() < end; m_blocks.MoveForward()) {
        const CBlock& block = *m_blocks.GetCurrent();
        const CCharString chars = block.GetChars(m_blocks.GetLocalOffset(start), m_blocks.GetLocalOffset(end));
        for (const CChar& c : chars) {
            const CFont font = c.GetFont();
            if (size != WholeSize(font)) {
                size = WholeSize(font);
                writer.PutTag16(Tag::FontSize, *size);
            }
            if (bold != font.IsBold()) {
                bold = font.IsBold();
                writer.PutTag8(Tag::Bold, *bold ? 1 : 0);
            }
            // A paragraph's attributes travel with its mark.
            if (c.m_code == static_cast<int32_t>(kMark)) {
                const CTabStops& format = block.GetFormat();
                if (alignment != format.GetAlignment()) {
                    alignment = format.GetAlignment();
                    writer.PutTag8(Tag::Alignment, static_cast<int32_t>(*alignment));
                }
                if (stops != StorableStops(format.GetStops())) {
                    stops = StorableStops(format.GetStops());
                    writer.PutStops(*stops);
                }
            }
            writer.PutChar(c.m_code);
        }
    }
    return writer.GetData();
}

std::wstring CFmtTextEditor::GetPlainText(int32_t start, int32_t end) const
{
    if (!ZCHECK(start >= 0 && start <= end && end <= GetCharCount()))
        return {};
    const std::wstring lineEnd = UsesCrLfLineEnds() ? L"\r\n" : L"\n";
    std::wstring text;
    for (m_blocks.MoveTo(start); m_blocks.HasCurrent() && m_blocks.GetCurrentStart() < end; m_blocks.MoveForward()) {
        const CBlock& block = *m_blocks.GetCurrent();
        const int32_t localEnd = m_blocks.GetLocalOffset(end);
        // The range reaches the end of this paragraph, so its mark is left out of the text and the
        // line end written in its place. The final mark yields a line end as well.
        const bool withMark = localEnd == block.GetCharCount();
        text += block.GetText(m_blocks.GetLocalOffset(start), withMark ? localEnd - 1 : localEnd);
        if (withMark)
            text += lineEnd;
    }
    return text;
}

// Formatting

template <typename Apply>
void CFmtTextEditor::ForEachSelectedChar(Apply apply)
{
    // With an empty selection the local start and end are equal and apply is not called. The end
    // is read once per paragraph, so apply must not add or remove characters.
    for (m_blocks.MoveTo(m_selectionStart); m_blocks.HasCurrent() && m_blocks.GetCurrentStart() < m_selectionEnd;
         m_blocks.MoveForward()) {
        CBlock& block = *m_blocks.GetCurrent();
        const int32_t localEnd = m_blocks.GetLocalOffset(m_selectionEnd);
        for (int32_t i = m_blocks.GetLocalOffset(m_selectionStart); i < localEnd; ++i)
            apply(block, i);
    }
}

template <typename Apply>
void CFmtTextEditor::ForEachSelectedParagraph(Apply apply)
{
    // Unlike the walk over characters, this covers the caret's paragraph when nothing is selected.
    for (BlockAt(m_selectionStart); m_blocks.HasCurrent(); m_blocks.MoveForward()) {
        CBlock& block = *m_blocks.GetCurrent();
        CTabStops format = block.GetFormat();
        apply(format);
        // A paragraph whose format comes out the same is left untouched.
        if (!(format == block.GetFormat()))
            block.SetFormat(format);
        // A selection that ends exactly where a paragraph ends does not include the next: with
        // paragraphs at 0–4 and 4–8, a selection of 0 to 4 changes only the first.
        if (m_selectionEnd <= m_blocks.GetCurrentEnd())
            break;
    }
}

// Leaves the cursor behind the last paragraph, so callers have to position it again before they
// use the current one.
template <typename Apply>
void CFmtTextEditor::ForEveryParagraph(Apply apply) const
{
    for (m_blocks.MoveTo(0); m_blocks.HasCurrent(); m_blocks.MoveForward())
        apply(*m_blocks.GetCurrent());
}

void CFmtTextEditor::BeginFormatting()
{
    // Formatting becomes an undo step separate from the typing before it. Inside an open outer
    // group, as in InsertFormatted, the snapshot already taken there stays.
    EndTypingGroup();
    TakeSnapshot();
}

void CFmtTextEditor::SetFontSize(int32_t size)
{
    if (!ZCHECK(size >= 1))
        return;
    size = std::min(size, kMaxStoredValue);
    BeginFormatting();
    ForEachSelectedChar([size](CBlock& block, int32_t i) {
        CFont font = block.GetCharFont(i);
        if (WholeSize(font) != size) {
            font.SetSize(static_cast<float>(size));
            block.SetCharFont(font, i);
        }
    });
    // Set whether or not characters are selected. InsertFormatted relies on this: with an empty
    // selection a size tag affects only what is inserted next.
    m_typingFont.SetSize(static_cast<float>(size));
}

void CFmtTextEditor::SetBold(bool bold)
{
    BeginFormatting();
    ForEachSelectedChar([bold](CBlock& block, int32_t i) {
        CFont font = block.GetCharFont(i);
        if (font.IsBold() != bold) {
            font.SetBold(bold);
            block.SetCharFont(font, i);
        }
    });
    m_typingFont.SetBold(bold);
}

void CFmtTextEditor::SetAlignment(TextAlignment alignment)
{
    BeginFormatting();
    // Only aligned paragraphs keep the layout width (UpdateLayout).
    const float width = m_layoutWidth;
    // The width must be handed over here. UpdateLayout passes it on only when it changes, so a
    // paragraph that was left-aligned until now would otherwise keep an old one.
    ForEachSelectedParagraph([alignment, width](CTabStops& format) {
        format.SetAlignment(alignment);
        format.SetAlignWidth(width);
    });
}

void CFmtTextEditor::SetTabStops(const std::vector<int32_t>& stops)
{
    BeginFormatting();
    const std::vector<int32_t> storable = StorableStops(stops);
    ForEachSelectedParagraph([&storable](CTabStops& format) { format.SetStops(storable); });
}

void CFmtTextEditor::SetDefaultTabWidth(int32_t width)
{
    if (!ZCHECK(width >= 1))
        return;
    width = std::min(width, kMaxStoredValue);
    BeginFormatting();
    if (width == m_defaultTabWidth)
        return;
    // The member and the format of each paragraph must hold the same width: Serialize writes the
    // member, while the paragraphs are laid out with their own.
    m_defaultTabWidth = width;
    ForEveryParagraph([width](CBlock& block) {
        CTabStops format = block.GetFormat();
        format.SetDefaultTabWidth(width);
        block.SetFormat(format);
    });
}

void CFmtTextEditor::SetWrapWidth(int32_t width)
{
    // 0 is allowed and means no wrapping; the layout is then as wide as the widest paragraph.
    if (!ZCHECK(width >= 0))
        return;
    width = std::min(width, kMaxStoredValue);
    BeginFormatting();
    if (width == m_wrapWidth)
        return;
    m_wrapWidth = width;
    ForEveryParagraph([width](CBlock& block) {
        CTabStops format = block.GetFormat();
        format.SetWrapWidth(width);
        block.SetFormat(format);
    });
}

void CFmtTextEditor::SetShrinkToFit(bool shrink)
{
    BeginFormatting();
    // No paragraph needs to change, because only UpdateLayout reads the flag, when it picks the
    // layout width.
    m_shrinkToFit = shrink;
}

void CFmtTextEditor::SetTextColor(CColor color)
{
    // Colours are not part of the serialised form, so no snapshot is taken and an undo leaves them
    // as they are.
    if (color == m_textColor)
        return;
    m_textColor = color;
    ForEveryParagraph([color](CBlock& block) { block.SetTextColor(color); });
}

void CFmtTextEditor::SetBackgroundColor(CColor color)
{
    if (color == m_backgroundColor)
        return;
    m_backgroundColor = color;
    ForEveryParagraph([color](CBlock& block) { block.SetBackgroundColor(color); });
}

int32_t CFmtTextEditor::GetFontSize() const
{
    return WholeSize(m_typingFont);
}

template <typename Key>
bool CFmtTextEditor::IsSelectionUniform(Key key) const
{
    if (m_selectionEnd - m_selectionStart <= 1)
        return true;
    // The object expression is evaluated before the arguments, so BlockAt has already made the
    // paragraph current when GetCurrentStart is read.
    const auto first = key(BlockAt(m_selectionStart).GetCharFont(m_selectionStart - m_blocks.GetCurrentStart()));
    for (m_blocks.MoveTo(m_selectionStart); m_blocks.HasCurrent() && m_blocks.GetCurrentStart() < m_selectionEnd;
         m_blocks.MoveForward()) {
        const CBlock& block = *m_blocks.GetCurrent();
        const int32_t localEnd = m_blocks.GetLocalOffset(m_selectionEnd);
        for (int32_t i = m_blocks.GetLocalOffset(m_selectionStart); i < localEnd; ++i) {
            if (key(block.GetCharFont(i)) != first)
                return false;
        }
    }
    return true;
}

bool CFmtTextEditor::IsFontSizeUniform() const
{
    return IsSelectionUniform([](const CFont& font) { return WholeSize(font); });
}

bool CFmtTextEditor::IsBoldUniform() const
{
    return IsSelectionUniform([](const CFont& font) { return font.IsBold(); });
}

TextAlignment CFmtTextEditor::GetAlignment() const
{
    return BlockAt(m_selectionStart).GetFormat().GetAlignment();
}

bool CFmtTextEditor::IsAlignmentUniform() const
{
    if (m_selectionEnd - m_selectionStart <= 1)
        return true;
    const TextAlignment first = GetAlignment();
    for (BlockAt(m_selectionStart); m_blocks.HasCurrent() && m_blocks.GetCurrentStart() < m_selectionEnd;
         m_blocks.MoveForward()) {
        if (m_blocks.GetCurrent()->GetFormat().GetAlignment() != first)
            return false;
    }
    return true;
}

// Layout

void CFmtTextEditor::UpdateLayout() const
{
    // A paragraph that was the widest may have narrowed.
    if (m_blocks.GetMaxNaturalWidth() >= m_widestNaturalWidth)
        m_widestNaturalWidth = WidestOf([](const CBlock& block) { return block.GetNaturalWidth(); });
    // With a wrap width of 300 and shrinking on, a widest paragraph of 120 gives 120, while one of
    // 400 gives 300. With a wrap width of 0 the widest paragraph decides.
    float width = m_wrapWidth > 0 ? static_cast<float>(m_wrapWidth) : m_widestNaturalWidth;
    if (m_shrinkToFit && static_cast<float>(m_wrapWidth) > m_widestNaturalWidth)
        width = m_widestNaturalWidth;
    // Left-aligned lines never read the width they are placed in.
    if (width != m_layoutWidth) {
        m_layoutWidth = width;
        ForEveryParagraph([width](CBlock& block) {
            CTabStops format = block.GetFormat();
            // A skipped left-aligned paragraph may hold an old width; SetAlignment supplies the
            // current one when its alignment changes.
            if (format.GetAlignment() == TextAlignment::kLeft || format.GetAlignWidth() == width)
                return;
            format.SetAlignWidth(width);
            block.SetFormat(format);
        });
    }
    if (m_blocks.GetMaxRight() >= m_widestRightEnd)
        m_widestRightEnd = WidestOf([](const CBlock& block) { return block.GetMaxRight(); });
    // Changes are gathered here from the blocks and then cleared there, so they add up over
    // several updates until InvalidateBounds empties the area.
    CRect::Union(m_changedArea, m_changedArea, m_blocks.GetChangedRect());
    m_blocks.ClearChangedRect();
}

template <typename Width>
float CFmtTextEditor::WidestOf(Width width) const
{
    // Goes by index and leaves the cursor where it is.
    float widest = 0;
    for (size_t i = 0; i < m_blocks.GetBlockCount(); ++i)
        widest = std::max(widest, width(m_blocks.GetBlockAt(i)));
    return widest;
}

float CFmtTextEditor::GetHeight() const
{
    UpdateLayout();
    return m_blocks.GetHeight();
}

float CFmtTextEditor::GetWidth() const
{
    UpdateLayout();
    return m_layoutWidth;
}

float CFmtTextEditor::GetMaxRight() const
{
    UpdateLayout();
    return m_widestRightEnd;
}

CRect CFmtTextEditor::GetChangedRect()
{
    UpdateLayout();
    if (!m_changedArea.IsEmpty())
        NewUniqueKey(this);
    return m_changedArea;
}

void CFmtTextEditor::InvalidateBounds()
{
    // Called for its effect: it brings pending changes into m_changedArea first, so that they are
    // cleared too and do not turn up again at the next update.
    GetChangedRect();
    m_changedArea = {};
}

void CFmtTextEditor::Draw(CGraphics* graphics) const
{
    UpdateLayout();
    CTransform& transform = graphics->GetState().m_transform;
    // The transform belongs to the graphics state and is moved in place, so it is put back after
    // the last paragraph. The text runs towards negative y: after heights of 20 and 15 the third
    // paragraph is drawn at -35.
    const CTransform entry = transform;
    for (size_t i = 0; i < m_blocks.GetBlockCount(); ++i) {
        const CBlock& block = m_blocks.GetBlockAt(i);
        graphics->Subshape(&block, kAsDrawn, 0);
        transform.TranslateLocal({ 0, -block.GetHeight(), 0 });
    }
    transform = entry;
}

// Undo

void CFmtTextEditor::BeginGroup()
{
    // Only the outermost group discards the old snapshot, which makes the next TakeSnapshot take a
    // fresh one. The depth is counted even with undo off, so that EndGroup still finds its match.
    if (m_groupDepth == 0 && IsUndoEnabled()) {
        m_undoState = UndoState::Empty;
        m_snapshot.clear();
    }
    ++m_groupDepth;
}

void CFmtTextEditor::EndGroup()
{
    if (!ZCHECK(m_groupDepth >= 1))
        return;
    --m_groupDepth;
}

void CFmtTextEditor::EndTypingGroup()
{
    if (m_editKind == EditKind::NoTypingGroup)
        return;
    EndGroup();
    m_editKind = EditKind::NoTypingGroup;
}

void CFmtTextEditor::TakeSnapshot()
{
    // Within a group only the first snapshot counts, since it shows the text before the whole
    // step. Outside a group each call replaces the previous one.
    if (!IsUndoEnabled() || (m_undoState == UndoState::CanUndo && m_groupDepth > 0))
        return;
    m_snapshot = Serialize(0, GetCharCount());
    m_snapshotCaret = GetCaret();
    m_undoState = UndoState::CanUndo;
}

void CFmtTextEditor::SetUndoEnabled(bool enabled)
{
    if (!enabled) {
        m_undoState = UndoState::Off;
        m_snapshot.clear();
        return;
    }
    // Enabling undo when it is already on keeps the present snapshot.
    if (m_undoState == UndoState::Off) {
        ZCHECK(m_snapshot.empty());
        m_undoState = UndoState::Empty;
    }
}

bool CFmtTextEditor::CanUndo() const
{
    // An open typing group does not stand in the way, because Undo closes it first; a group of any
    // other kind is still in progress.
    return m_undoState == UndoState::CanUndo &&
           (m_groupDepth == 0 || (m_groupDepth == 1 && m_editKind != EditKind::NoTypingGroup));
}

void CFmtTextEditor::Undo(bool redo)
{
    if (!ZCHECK(m_undoState == (redo ? UndoState::CanRedo : UndoState::CanUndo)))
        return;
    EndTypingGroup();
    const std::string current = Serialize(0, GetCharCount());
    const int32_t currentCaret = GetCaret();
    // The snapshot is copied out first: nothing that runs while it goes in may empty it.
    const std::string snapshot = m_snapshot;
    const int32_t snapshotCaret = m_snapshotCaret;
    // Keeps the edits below from taking snapshots of their own or resetting the state.
    m_undoState = UndoState::Off;
    // Selecting the final mark as well makes InsertFormatted restore the settings of the whole
    // text and skip the snapshot's last mark, so no paragraph is added.
    SelectAll();
    InsertFormatted(snapshot);
    // The saved caret may lie behind the final mark, if everything was selected, and a plain caret
    // cannot stand there.
    MoveCaretTo(std::clamp(snapshotCaret, 0, GetCharCount() - 1), false, false);
    // The text as it was before this call becomes the new snapshot, so undo and redo are the same
    // exchange in opposite directions.
    m_snapshot = current;
    m_snapshotCaret = currentCaret;
    m_undoState = redo ? UndoState::CanUndo : UndoState::CanRedo;
}
