#pragma once
// The undo and redo steps of one document as whole states (byte strings). Only the current
// state is held in full; every step holds the state on its far side of the current position,
// deflated with the state on its near side as zlib's preset dictionary. Neighbouring states
// differ little, so a step costs little more than what changed. Each step carries an
// interned label for the menu titles. Main thread only.

#include <cstdint>
#include <deque>
#include <string>

class CUndoHistory {
public:
    struct CEntry {
        // The compressed block of the state on the far side of the step.
        std::string m_data;
        // The interned label; equal labels of many steps share one string.
        const std::wstring* m_label { nullptr };
    };

    // Drops every step; `state` becomes the current state.
    void Reset(std::string state);
    // Records one step from the current state to `state`, which becomes current. The
    // redo steps go, and at the step limit the oldest step. When the step cannot be
    // compressed a check fails and the history starts afresh from `state`.
    void Push(std::string state, const std::wstring& label);
    // Cross one step back or forward; `state` receives the state that is current then.
    // Without a step to cross, or when it cannot be crossed, a check fails and the
    // history and `state` stay as they were: false.
    bool Undo(std::string& state);
    bool Redo(std::string& state);

    bool CanUndo() const { return m_position > 0; }
    bool CanRedo() const { return m_position < static_cast<int32_t>(m_steps.size()); }
    // The empty text when there is no such step.
    const std::wstring& GetUndoLabel() const;
    const std::wstring& GetRedoLabel() const;

    // At most this many steps are kept (1 at construction); 0 keeps none.
    void SetStepLimit(uint32_t limit) { m_stepLimit = limit; }
    uint32_t GetStepLimit() const { return m_stepLimit; }

    // The bytes the steps hold, the current state not counted.
    size_t GetStepsSize() const;

private:
    // `data` becomes the current state deflated against `dictionary`; unchanged on failure.
    bool StoreDelta(std::string& data, const std::string& dictionary) const;
    // `state` becomes the state inflated from `data` against the current state.
    bool LoadDelta(const std::string& data, std::string& state) const;

    std::string m_current;
    // The number of steps that can be undone: steps before it undo, steps from it on redo.
    int32_t m_position { 0 };
    std::deque<CEntry> m_steps;
    uint32_t m_stepLimit { 1 };
};
