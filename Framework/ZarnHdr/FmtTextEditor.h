#pragma once
// The editable formatted text: paragraphs in a block list, laid out on demand, with a
// selection and caret, a typing font, caret movement by character, word, line and paragraph,
// character and paragraph formatting, plain-text import and export, one level of undo and redo
// built on snapshots, and the text's own serialised form. It draws its paragraphs.
//
// Indices run from 0 to the character count. Every paragraph ends in its mark (10), so an
// empty text counts 1; the last index holds the final mark, which is never deleted. A
// selection (start, end) with end = count has the final mark selected.
//
// Misuse (an index out of range, an inverted selection, an unbalanced group) fails a check and
// leaves the call without effect unless its comment says otherwise.
//
// The serialised form, written with the archive writer (data bytes 0x1E and 0x1F escaped by a
// leading 0x1E, 16-bit values low byte first, characters as the archive's wide characters):
//
//   byte 0                      the version
//   tag 64, 16-bit              default tab width
//   tag 65, 16-bit              wrap width
//   tag 66, byte 0 or 1         shrink to fit
//   then per character of the range, in order:
//     tag 32, 16-bit            font size, before the first character and each change of size
//     tag 33, byte 0 or 1       bold, before the first character and each change
//     tag 48, byte              before a paragraph mark: its paragraph's alignment, at the first
//                               mark and each change from the previous mark's paragraph
//     tag 49, 16-bit ..., 0     before a paragraph mark: its paragraph's tab stops, likewise
//     16, 16                    the character 16 of the text
//     any other character       itself (10 the paragraph mark, 9 a tab)
//
// A tag is the wide character 16, a one-byte code and the value. A character above U+FFFF is
// written as its UTF-16 pair, each unit one wide character, and read back whole; a reader that
// does not know pairs keeps the two units. A surrogate on its own is no character: typed,
// inserted or read, it enters the text as U+FFFD (as does a code beyond U+10FFFF), so that
// every character reads back alone. The values the form holds in 16 bits (font size, tab
// width, wrap width, stops) are held to them by the setters, so that what a text shows is
// what it stores.

#include "Color.h"
#include "Font.h"
#include "Geometry.h"
#include "Subshape.h"
#include "TabStops.h"
#include "TextBlockList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CGraphics;

class CFmtTextEditor final : public CSubshape {
public:
    // A caret position: the index, and whether the caret shows at the end of the line above
    // (trailing) rather than at the start of its own.
    using CHit = FmtText::CHit;

    enum class UndoState : int32_t {
        Off = 0,
        // On, no snapshot yet.
        Empty = 1,
        // A snapshot from before the latest change: Undo can run.
        CanUndo = 2,
        // A snapshot from before the latest undo: Redo can run.
        CanRedo = 3,
    };

    // A font size or a default tab width below 1 fails a check and is taken as 1; above 32767
    // it is taken as 32767. One empty paragraph, regular text at the size, black on white, no
    // wrapping, undo off.
    CFmtTextEditor(int32_t fontSize, int32_t defaultTabWidth);
    ~CFmtTextEditor() override;
    CFmtTextEditor(const CFmtTextEditor&) = delete;
    CFmtTextEditor& operator=(const CFmtTextEditor&) = delete;

    // Selection. A failed check unless 0 <= start <= end <= count and start < count; an empty
    // selection at the start of a paragraph other than the first cannot trail (a failed check,
    // and the flag is cleared).
    void SetSelection(int32_t start, int32_t end, bool caretAtStart);
    // Without extend, or when the anchor is the index: the empty selection at the index with
    // the trailing flag (dropped at a paragraph's start). With extend: the range from the
    // anchor to the index.
    void MoveCaretTo(int32_t index, bool trailing, bool extend);
    void SelectAll();

    int32_t GetSelectionStart() const { return m_selectionStart; }
    int32_t GetSelectionEnd() const { return m_selectionEnd; }
    bool IsSelectionEmpty() const { return m_selectionStart == m_selectionEnd; }
    // For a non-empty selection: the caret is at its start. For an empty one: the trailing flag.
    bool IsCaretAtStart() const { return m_caretAtStart; }
    int32_t GetCaret() const { return m_caretAtStart ? m_selectionStart : m_selectionEnd; }
    int32_t GetAnchor() const { return m_caretAtStart ? m_selectionEnd : m_selectionStart; }
    int32_t GetCharCount() const;
    // The code at the index; 0 after a failed check unless 0 <= index < count.
    char32_t GetCharAt(int32_t index) const;

    // Caret geometry in text coordinates (y down from the top of the text): the caret's
    // rectangle has zero width at its x.
    CRect GetCaretRect() const;
    // The y is clamped into the text.
    CHit PositionAt(CPoint point) const;

    // Caret movement; each answers whether the caret moved. Extend keeps the anchor.
    bool MoveLineUp(bool extend);
    bool MoveLineDown(bool extend);
    bool MoveWordLeft(bool extend);
    // At the last word the caret stops before the final mark, unless extending.
    bool MoveWordRight(bool extend);
    bool MoveParagraphUp(bool extend);
    bool MoveParagraphDown(bool extend);

    // Editing. Each replaces the selection and leaves the caret after what it inserted.
    // Typing and deleting continue one undo step until the selection moves elsewhere.
    // 13 inserts nothing; 10 splits the paragraph at the caret.
    void InsertChar(char32_t code);
    // The final mark stays, taking the typing font when it was selected; the merged paragraph
    // keeps the format of the first of the paragraphs it joins.
    void DeleteSelection();
    // One undo step. CR, LF and CR LF each end a paragraph.
    void InsertPlainText(const std::wstring& text);
    // One undo step. The settings tags (64, 65, 66) apply only when the whole text is being
    // replaced. Values are held to what the text can show: size at least 1, tab width at least
    // 1, wrap width at least 0, alignment 0 to 2, stops kept only while positive and
    // ascending. False for data that is not the form: data that does not begin as it (empty,
    // another version) changes nothing; data that stops making sense later (an unknown tag, a
    // record end, a value cut off) goes in up to there. Bytes from outside never fail a check.
    bool InsertFormatted(const std::string& data);
    // Whether the data reads whole as the serialised form (what InsertFormatted answers).
    static bool IsSerializedForm(const std::string& data);

    // The range in the serialised form; a failed check and the empty text's form unless
    // 0 <= start <= end <= count.
    std::string Serialize(int32_t start, int32_t end) const;
    // The range as plain text, each paragraph mark the platform's line end; a failed check and
    // an empty string unless 0 <= start <= end <= count.
    std::wstring GetPlainText(int32_t start, int32_t end) const;

    // Character formatting of the selection; the typing font takes it too. One undo step each.
    // A size below 1 fails a check and changes nothing; one above 32767 is taken as 32767.
    void SetFontSize(int32_t size);
    void SetBold(bool bold);
    // Paragraph formatting of every paragraph the selection touches. One undo step each. Stops
    // outside 1 to 32767 are left out; stops out of order fail a check and are taken sorted
    // without repeats.
    void SetAlignment(TextAlignment alignment);
    void SetTabStops(const std::vector<int32_t>& stops);
    // Settings of the whole text, written into every paragraph. A tab width below 1, or a wrap
    // width below 0, fails a check and changes nothing; either above 32767 is taken as 32767.
    void SetDefaultTabWidth(int32_t width);
    void SetWrapWidth(int32_t width);
    // Whether a text of unwrapped paragraphs narrower than the wrap width takes the width of
    // its widest line.
    void SetShrinkToFit(bool shrink);
    // Given to every paragraph; not an undo step.
    void SetTextColor(CColor color);
    void SetBackgroundColor(CColor color);

    // The typing font.
    int32_t GetFontSize() const;
    bool IsBold() const { return m_typingFont.IsBold(); }
    const CFont& GetTypingFont() const { return m_typingFont; }
    // True when the selection holds at most one character or all selected characters agree.
    bool IsFontSizeUniform() const;
    bool IsBoldUniform() const;
    // Of the paragraph at the selection start; uniform when every paragraph that begins inside
    // the selection has it too.
    TextAlignment GetAlignment() const;
    bool IsAlignmentUniform() const;
    int32_t GetDefaultTabWidth() const { return m_defaultTabWidth; }
    int32_t GetWrapWidth() const { return m_wrapWidth; }
    bool IsShrinkToFit() const { return m_shrinkToFit; }
    CColor GetTextColor() const { return m_textColor; }
    CColor GetBackgroundColor() const { return m_backgroundColor; }

    // Layout, brought up to date before each answer.
    float GetHeight() const;
    // The width centred and right-aligned lines are placed in.
    float GetWidth() const;
    float GetMaxRight() const;
    // Everything whose picture changed since the last InvalidateBounds; a non-empty area gives
    // the editor a new key.
    CRect GetChangedRect();
    // As GetChangedRect, then the area is cleared.
    void InvalidateBounds();
    void UpdateLayout() const;

    // Undo. Off empties the snapshot; on starts without one.
    void SetUndoEnabled(bool enabled);
    bool IsUndoEnabled() const { return m_undoState != UndoState::Off; }
    UndoState GetUndoState() const { return m_undoState; }
    bool CanUndo() const;
    bool CanRedo() const { return m_undoState == UndoState::CanRedo; }
    // Undo with `redo` false, redo with it true; a failed check and nothing done when that is
    // not possible.
    void Undo(bool redo);

    // Lays out, then draws each paragraph below the one before.
    void Draw(CGraphics* graphics) const override;

    // The paragraphs, for the layout's readers; the editor owns the blocks.
    const CTextBlockList& GetBlocks() const { return m_blocks; }

private:
    enum class EditKind : int32_t {
        Typing = 0,
        // A typing or deleting group is open.
        TypingGroup = 1,
        NoTypingGroup = 2,
    };

    // Undo groups: the snapshot is the text before the first change of the outermost group.
    void BeginGroup();
    void EndGroup();
    // Ends a typing group left open.
    void EndTypingGroup();
    void TakeSnapshot();
    // What every formatting call does first.
    void BeginFormatting();

    std::unique_ptr<FmtText::CBlock> NewBlock(const CTabStops& format) const;
    // The paragraph that holds the index, current afterwards; the last one for the count.
    FmtText::CBlock& BlockAt(int32_t index) const;
    bool IsParagraphStart(int32_t index) const;
    static bool IsWordBoundary(char32_t left, char32_t right);
    void UpdateTypingFont();
    // Inserts characters without line ends at the caret, in the typing font.
    void InsertRun(const std::wstring& run);
    void SplitParagraphAtCaret();
    void InsertPending(std::wstring& pending);

    template <typename Apply>
    void ForEachSelectedChar(Apply apply);
    // The paragraph at the start, and each next one while the selection goes beyond it.
    template <typename Apply>
    void ForEachSelectedParagraph(Apply apply);
    template <typename Apply>
    void ForEveryParagraph(Apply apply) const;
    template <typename Key>
    bool IsSelectionUniform(Key key) const;
    template <typename Width>
    float WidestOf(Width width) const;

    // The cursor of the list moves on reads, and layout runs on first need.
    mutable CTextBlockList m_blocks;
    int32_t m_selectionStart { 0 };
    int32_t m_selectionEnd { 0 };
    bool m_caretAtStart { false };
    float m_goalX { 0 };
    bool m_goalValid { false };
    CFont m_typingFont;
    UndoState m_undoState { UndoState::Off };
    EditKind m_editKind { EditKind::NoTypingGroup };
    int32_t m_groupDepth { 0 };
    std::string m_snapshot;
    int32_t m_snapshotCaret { 0 };
    int32_t m_defaultTabWidth { 1 };
    CColor m_textColor { MakeColor(0, 0, 0) };
    CColor m_backgroundColor { MakeColor(255, 255, 255) };
    int32_t m_wrapWidth { 0 };
    bool m_shrinkToFit { false };
    mutable float m_widestRightEnd { 0 };
    mutable float m_widestNaturalWidth { 0 };
    mutable float m_layoutWidth { 0 };
    mutable CRect m_changedArea;
};
