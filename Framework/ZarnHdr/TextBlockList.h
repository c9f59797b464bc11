#pragma once
// The paragraphs of a whole formatted text in order, with a cursor on one of them (or past
// the last). Running totals of the characters and heights before and after the current
// paragraph make the cursor's position and top cheap, and moving it by small steps costs one
// paragraph a step; a target nearer to either end of the text is reached from that end.
//
// Only the current paragraph may change: it is reached through GetCurrent, and its changes
// (its changed area, height and widths) are folded into the list's own before the cursor
// moves and before any list-wide metric is read. The other paragraphs are laid out and
// read-only. Text coordinates: y grows downwards from 0 at the top of the first paragraph.
//
// Every failed check leaves the list as it was (or gives nullptr or 0).

#include "FmtBlock.h"
#include "Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

class CTextBlockList {
public:
    // The cursor on the paragraph that holds the character, at its offset in it; the total
    // count puts the cursor past the last paragraph, at offset 0. An index outside 0 to the
    // count fails a check and the nearer end is taken.
    void MoveTo(int32_t index);
    // Moving back from the first paragraph, or forward from past the last, fails a check.
    // Both leave the cursor at offset 0.
    void MoveForward();
    void MoveBack();
    // MoveTo the cursor's position + 1 or - 1.
    void MoveNext();
    void MovePrev();

    // Inserts the paragraph before the current one and moves the cursor on by its character
    // count, to where it stood in the text; the list owns the paragraph until it is removed.
    void InsertBlock(std::unique_ptr<FmtText::CBlock> block);
    // Unlinks the current paragraph and gives it back; the next one becomes current, at
    // offset 0. Past the last paragraph: a failed check and nullptr.
    std::unique_ptr<FmtText::CBlock> RemoveCurrent();

    bool HasCurrent() const { return m_current < m_blocks.size(); }
    // Past the last paragraph: a failed check and nullptr.
    FmtText::CBlock* GetCurrent();
    const FmtText::CBlock* GetCurrent() const;

    // The cursor: its position in the text, the current paragraph's first index and top y,
    // and the offset in it.
    int32_t GetPosition() const { return m_charsBefore + m_cursorOffset; }
    int32_t GetCurrentStart() const { return m_charsBefore; }
    float GetCurrentTop() const { return static_cast<float>(m_heightBefore); }
    int32_t GetCursorOffset() const { return m_cursorOffset; }
    // The index after, and the bottom y of, the current paragraph (its start and top when
    // the cursor is past the last).
    int32_t GetCurrentEnd() const;
    float GetCurrentBottom() const;
    // The index made local to the current paragraph, clamped to 0 to its count.
    int32_t GetLocalOffset(int32_t index) const;

    // Every paragraph counts its mark.
    int32_t GetCharCount() const;
    float GetHeight() const;

    // For reading and drawing; 0 <= index < the block count.
    size_t GetBlockCount() const { return m_blocks.size(); }
    const FmtText::CBlock& GetBlockAt(size_t index) const { return *m_blocks[index]; }

    // What changed since the last clear: the area in text coordinates, and the largest right
    // end and natural width of every paragraph that changed (old and new values both),
    // was inserted or was removed. Each folds in the current paragraph's changes first;
    // ClearChangedRect clears the area and both maxima together.
    CRect GetChangedRect();
    float GetMaxRight();
    float GetMaxNaturalWidth();
    void ClearChangedRect();

private:
    // Folds the current paragraph's changed area, height change and width change into the
    // list's, and records its metrics afresh.
    void SyncCurrent();
    void CacheCurrent();
    // Marks every paragraph from `first` on at its place from y down and at that place moved
    // by `shift`.
    void InvalidateFrom(size_t first, double y, double shift);
    void AddChanged(const CRect& rect);
    void TakeIntoMaxima(float rightEnd, float naturalWidth);
    void JumpToFirst();
    void JumpPastLast();

    std::vector<std::unique_ptr<FmtText::CBlock>> m_blocks;
    // The current paragraph's index; the block count when past the last.
    size_t m_current { 0 };
    int32_t m_charsAfter { 0 };
    // The heights are summed in double, so that many steps of the cursor leave no drift.
    double m_heightAfter { 0 };
    float m_cachedHeight { 0 };
    float m_cachedRight { 0 };
    float m_cachedNatural { 0 };
    int32_t m_charsBefore { 0 };
    int32_t m_cursorOffset { 0 };
    double m_heightBefore { 0 };
    CRect m_changedArea;
    float m_maxRight { 0 };
    float m_maxNatural { 0 };
};
