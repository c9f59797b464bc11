// The undo history over any states, checked against a plain list of them.
//
// The input is a script of operations: a byte naming each, then what it takes. A state is a
// short string repeated up to 256 times, so that states beyond zlib's window (which are kept
// in pieces) come up too. A document's state is never empty, so neither is a state here.

#include "FuzzSupport.h"
#include "UndoHistory.h"

#include <string>
#include <vector>

namespace {

enum class Operation : uint8_t { Push, Undo, Redo, SetStepLimit, Reset, Count };

std::string TakeState(CFuzzInput& input)
{
    const std::string piece = input.TakeShortString();
    const size_t repeat = 1 + static_cast<size_t>(input.TakeByte());
    std::string state;
    for (size_t i = 0; i < repeat; ++i)
        state += piece;
    return state.empty() ? std::string("state") : state;
}

// What the history must show: every state it can reach, oldest first, the current one, and
// the label of the step from each state to the next.
struct CModel {
    std::vector<std::string> states;
    std::vector<std::wstring> labels;
    size_t current { 0 };
    uint32_t limit { 1 };

    void Reset(const std::string& state)
    {
        states = { state };
        labels.clear();
        current = 0;
    }

    void Push(const std::string& state, const std::wstring& label)
    {
        if (limit == 0) {
            Reset(state);
            return;
        }
        states.resize(current + 1);
        labels.resize(current);
        states.push_back(state);
        labels.push_back(label);
        ++current;
        while (labels.size() > limit) {
            states.erase(states.begin());
            labels.erase(labels.begin());
            --current;
        }
    }
};

void RequireAgrees(const CUndoHistory& history, const CModel& model)
{
    FuzzRequire(history.CanUndo() == (model.current > 0), "undo is offered exactly when a step leads back");
    FuzzRequire(history.CanRedo() == (model.current < model.labels.size()),
                "redo is offered exactly when a step leads forward");
    FuzzRequire(history.GetUndoLabel() == (history.CanUndo() ? model.labels[model.current - 1] : std::wstring()),
                "the undo label is the step's");
    FuzzRequire(history.GetRedoLabel() == (history.CanRedo() ? model.labels[model.current] : std::wstring()),
                "the redo label is the step's");
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CFuzzInput input(data, size);
    CUndoHistory history;
    CModel model;
    const std::string first = TakeState(input);
    history.Reset(first);
    model.Reset(first);

    while (!input.AtEnd()) {
        const auto operation = static_cast<Operation>(input.TakeByte() % static_cast<uint8_t>(Operation::Count));
        std::string state;
        switch (operation) {
        case Operation::Push: {
            const std::wstring label = L"step " + std::to_wstring(input.TakeByte() % 4);
            state = TakeState(input);
            history.Push(state, label);
            model.Push(state, label);
            break;
        }
        case Operation::Undo:
            if (!model.current)
                break;
            FuzzRequire(history.Undo(state), "a step leads back");
            --model.current;
            FuzzRequire(state == model.states[model.current], "undo gives the earlier state");
            break;
        case Operation::Redo:
            if (model.current == model.labels.size())
                break;
            FuzzRequire(history.Redo(state), "a step leads forward");
            ++model.current;
            FuzzRequire(state == model.states[model.current], "redo gives the later state");
            break;
        case Operation::SetStepLimit:
            model.limit = input.TakeByte() % 8;
            history.SetStepLimit(model.limit);
            break;
        case Operation::Reset:
            state = TakeState(input);
            history.Reset(state);
            model.Reset(state);
            break;
        case Operation::Count:
            break;
        }
        RequireAgrees(history, model);
    }
    return 0;
}
