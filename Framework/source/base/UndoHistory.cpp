#include "UndoHistory.h"

#include "Check.h"
#include "CompressedBlock.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

namespace {

// Labels are never removed, so entries may point at the set's copies.
const std::wstring* InternLabel(const std::wstring& label)
{
    static std::set<std::wstring> labels;
    return &*labels.insert(label).first;
}

const std::wstring kNoLabel;

// zlib looks back at most 32 KiB, so a dictionary larger than that helps only with its
// tail. A state that does not fit is deflated in pieces, each against the stretch of the
// neighbouring state around the same offset, so that a step stays a small delta whatever
// the state's size. A state and dictionary that both fit make one plain block.
constexpr size_t kWindow = 32000;
constexpr size_t kPiece = 24000;
constexpr size_t kLead = 4000; // how far content may have moved towards the end
constexpr char kPiecesMark = '\xFF'; // a plain block of a state that fits starts with 0

bool FitsOneWindow(size_t stateSize, size_t dictionarySize)
{
    return stateSize <= kWindow && dictionarySize <= kWindow;
}

// The stretch of the dictionary that a piece at `offset` is deflated against.
std::string_view DictionaryFor(std::string_view dictionary, size_t offset)
{
    const size_t start = std::min(dictionary.size(), offset > kLead ? offset - kLead : 0);
    return dictionary.substr(start, kWindow);
}

void AppendLength(std::string& out, size_t n)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((n >> shift) & 0xFF);
}

bool ReadLength(const std::string& in, size_t& at, size_t& n)
{
    if (in.size() - at < 4)
        return false;
    n = 0;
    for (int i = 0; i < 4; ++i)
        n = (n << 8) | static_cast<unsigned char>(in[at++]);
    return n <= in.size() - at;
}

bool CompressPieces(const std::string& state, std::string& data, const std::string& dictionary)
{
    // One limit for every step, pieces or not.
    if (state.size() > kMaxBlockInput)
        return false;
    std::string out(1, kPiecesMark);
    std::string block;
    const std::string_view pieces(state);
    for (size_t offset = 0; offset < state.size(); offset += kPiece) {
        if (!CompressBlock(pieces.substr(offset, kPiece), block, false, DictionaryFor(dictionary, offset)))
            return false;
        AppendLength(out, block.size());
        out += block;
    }
    data = std::move(out);
    return true;
}

bool DecompressPieces(const std::string& data, std::string& state, const std::string& dictionary)
{
    std::string out;
    std::string piece;
    size_t at = 1;
    while (at < data.size()) {
        size_t n = 0;
        if (!ReadLength(data, at, n)
            || !DecompressBlock(std::string_view(data).substr(at, n), piece, DictionaryFor(dictionary, out.size())))
            return false;
        at += n;
        out += piece;
    }
    state = std::move(out);
    return true;
}

}

void CUndoHistory::Reset(std::string state)
{
    m_steps.clear();
    m_position = 0;
    m_current = std::move(state);
}

void CUndoHistory::Push(std::string state, const std::wstring& label)
{
    ZTRACE();
    // A step from an empty state is still recorded.
    ZCHECK(!m_current.empty());
    if (m_stepLimit == 0) {
        Reset(std::move(state));
        return;
    }

    // The step holds the current state deflated against the new one. Without it the older
    // steps no longer lead back from the new state, so they go too.
    CEntry step { {}, InternLabel(label) };
    if (!StoreDelta(step.m_data, state)) {
        Reset(std::move(state));
        return;
    }

    // Drop the redo steps.
    m_steps.erase(m_steps.begin() + m_position, m_steps.end());

    // Make room by forgetting the oldest steps.
    while (m_steps.size() + 1 > m_stepLimit && !m_steps.empty()) {
        m_steps.pop_front();
        --m_position;
    }

    // Append the step; the new state becomes current.
    m_steps.push_back(std::move(step));
    ++m_position;
    m_current = std::move(state);
}

bool CUndoHistory::Undo(std::string& state)
{
    ZTRACE();
    if (!ZCHECK(CanUndo()))
        return false;
    CEntry& step = m_steps[m_position - 1];

    // The earlier state, inflated against the current one.
    std::string earlier;
    if (!LoadDelta(step.m_data, earlier))
        return false;

    // The step turns into a redo step: the current state deflated against the earlier one.
    if (!StoreDelta(step.m_data, earlier))
        return false;

    --m_position;
    m_current = std::move(earlier);
    state = m_current;
    return true;
}

bool CUndoHistory::Redo(std::string& state)
{
    ZTRACE();
    if (!ZCHECK(CanRedo()))
        return false;
    CEntry& step = m_steps[m_position];

    // The later state, inflated against the current one.
    std::string later;
    if (!LoadDelta(step.m_data, later))
        return false;

    // The step turns into an undo step: the current state deflated against the later one.
    if (!StoreDelta(step.m_data, later))
        return false;

    ++m_position;
    m_current = std::move(later);
    state = m_current;
    return true;
}

const std::wstring& CUndoHistory::GetUndoLabel() const
{
    return CanUndo() ? *m_steps[m_position - 1].m_label : kNoLabel;
}

const std::wstring& CUndoHistory::GetRedoLabel() const
{
    return CanRedo() ? *m_steps[m_position].m_label : kNoLabel;
}

size_t CUndoHistory::GetStepsSize() const
{
    size_t size = 0;
    for (const CEntry& step : m_steps)
        size += step.m_data.size();
    return size;
}

bool CUndoHistory::StoreDelta(std::string& data, const std::string& dictionary) const
{
    ZTRACE();
    if (FitsOneWindow(m_current.size(), dictionary.size()))
        return ZCHECK(CompressBlock(m_current, data, false, dictionary));
    return ZCHECK(CompressPieces(m_current, data, dictionary));
}

bool CUndoHistory::LoadDelta(const std::string& data, std::string& state) const
{
    ZTRACE();
    if (!data.empty() && data[0] == kPiecesMark)
        return ZCHECK(DecompressPieces(data, state, m_current));
    return ZCHECK(DecompressBlock(data, state, m_current));
}
