/*
 * Checks an undo history that hands out whole states as strings and keeps the steps between them
 * in compressed form. A test gives the first state with Reset, adds later ones with Push and
 * crosses steps with Undo and Redo, comparing the state returned, the labels and what can still be
 * undone or redone. Failures are provoked by crossing a step that is not there and by a state too
 * large to compress. A random run against a plain list and a run with large states complete the
 * picture.
 */
#include "ExpectedCheck.h"
#include "UndoHistory.h"

#include "CompressedBlock.h"
#include "ErrorLog.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Course-like states: a long common body with a small part that differs.
std::string State(const std::string& name)
{
    std::string state;
    for (int i = 0; i < 200; ++i)
        state += "shape " + std::to_string(i) + " at " + std::to_string(i * 37 % 1000) + ";";
    return state + name;
}

class UndoHistoryTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The limit lies far above the number of steps pushed here, so steps are dropped only in
        // tests that set a lower one.
        m_history.SetStepLimit(5000);
        m_history.Reset(m_a);
    }

    std::string Undo()
    {
        // The marker text shows in a failed comparison when the history returned without writing a
        // state.
        std::string state = "untouched";
        EXPECT_TRUE(m_history.Undo(state));
        return state;
    }
    std::string Redo()
    {
        std::string state = "untouched";
        EXPECT_TRUE(m_history.Redo(state));
        return state;
    }

    const std::string m_a = State("A");
    const std::string m_b = State("B");
    const std::string m_c = State("C");
    const std::string m_d = State("D");
    CUndoHistory m_history;
};

TEST_F(UndoHistoryTest, UndoesAndRedoesTwoSteps)
{
    m_history.Push(m_b, L"Move");
    m_history.Push(m_c, L"Rotate");
    // A label belongs to the step, not to a state: the same "Rotate" is the undo label while C is
    // current and the redo label once B is.
    EXPECT_EQ(m_history.GetUndoLabel(), L"Rotate");
    EXPECT_EQ(m_history.GetRedoLabel(), L"");
    EXPECT_EQ(Undo(), m_b);
    EXPECT_EQ(m_history.GetUndoLabel(), L"Move");
    EXPECT_EQ(m_history.GetRedoLabel(), L"Rotate");
    EXPECT_EQ(Undo(), m_a);
    EXPECT_FALSE(m_history.CanUndo());
    EXPECT_TRUE(m_history.CanRedo());
    EXPECT_EQ(m_history.GetUndoLabel(), L"");
    EXPECT_EQ(m_history.GetRedoLabel(), L"Move");
    EXPECT_EQ(Redo(), m_b);
    EXPECT_EQ(Redo(), m_c);
    EXPECT_FALSE(m_history.CanRedo());
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST_F(UndoHistoryTest, APushAfterUndoDropsTheRedoSteps)
{
    m_history.Push(m_b, L"Move");
    m_history.Push(m_c, L"Rotate");
    Undo();
    // The push happens while B is current, so the step to C is lost and the new step leads from B
    // to D.
    m_history.Push(m_d, L"Flip");
    EXPECT_FALSE(m_history.CanRedo());
    EXPECT_EQ(m_history.GetUndoLabel(), L"Flip");
    EXPECT_EQ(Undo(), m_b);
    EXPECT_EQ(Undo(), m_a);
}

TEST_F(UndoHistoryTest, AtTheLimitTheOldestStepGoes)
{
    m_history.SetStepLimit(2);
    m_history.Push(m_b, L"Move");
    m_history.Push(m_c, L"Rotate");
    // The third push drops the step from A to B. B stays reachable as the start of the second
    // step, but A is gone.
    m_history.Push(m_d, L"Flip");
    EXPECT_EQ(Undo(), m_c);
    EXPECT_EQ(Undo(), m_b);
    EXPECT_FALSE(m_history.CanUndo());
    EXPECT_EQ(Redo(), m_c);
    EXPECT_EQ(Redo(), m_d);
}

TEST_F(UndoHistoryTest, LimitZeroOnlyReplacesTheCurrentState)
{
    m_history.Push(m_b, L"Move");
    m_history.SetStepLimit(0);
    // With no steps allowed, the push also clears the step recorded earlier, yet C becomes the
    // current state. The next push under a limit of 1 therefore records the step from C to D.
    m_history.Push(m_c, L"Rotate");
    EXPECT_FALSE(m_history.CanUndo());
    EXPECT_FALSE(m_history.CanRedo());

    m_history.SetStepLimit(1);
    m_history.Push(m_d, L"Flip");
    EXPECT_EQ(Undo(), m_c);
}

TEST_F(UndoHistoryTest, EqualLabelsAreStoredOnce)
{
    CUndoHistory other;
    other.Reset(m_c);
    // The label is put together at run time, so its characters come from a different buffer than
    // the literal used below.
    other.Push(m_d, std::wstring(L"Mo") + L"ve");
    m_history.Push(m_b, L"Move");
    // The addresses are compared, not the texts: two separate histories must return the very same
    // string object.
    EXPECT_EQ(&m_history.GetUndoLabel(), &other.GetUndoLabel());
}

TEST(UndoHistory, APushOntoAnEmptyStateFailsACheckAndRecordsTheStep)
{
    CExpectedCheck expected("UndoHistory");
    CUndoHistory history;
    // Without a Reset the current state is the empty string. The check reports that, but the step
    // is still recorded, and undoing it gives the empty state back.
    history.Push("first", L"Add");
    EXPECT_TRUE(CErrorLog::HasReported());
    std::string state = "untouched";
    EXPECT_TRUE(history.Undo(state));
    EXPECT_EQ(state, "");
}

struct Crossing {
    const char* name;
    bool undo;
};

void PrintTo(const Crossing& c, std::ostream* out) { *out << c.name; }

class UndoHistoryWithoutAStep : public testing::TestWithParam<Crossing> {};

TEST_P(UndoHistoryWithoutAStep, FailsACheckAndChangesNothing)
{
    CExpectedCheck expected("UndoHistory");
    CUndoHistory history;
    history.Reset("A");
    history.Push("B", L"Move");
    std::string state = "untouched";
    // The undo case first uses up the only step and then tries once more; the redo case has
    // nothing to redo from the start.
    if (GetParam().undo) {
        ASSERT_TRUE(history.Undo(state));
        EXPECT_FALSE(CErrorLog::HasReported());
        // The successful undo has overwritten the marker, so it is set again before the call that
        // must leave it alone.
        state = "untouched";
        EXPECT_FALSE(history.Undo(state));
    } else {
        EXPECT_FALSE(history.Redo(state));
    }
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_EQ(state, "untouched");
    EXPECT_EQ(history.GetUndoLabel(), GetParam().undo ? L"" : L"Move");
    EXPECT_EQ(history.GetRedoLabel(), GetParam().undo ? L"Move" : L"");
    // After the refused call the one step can still be crossed in the other direction.
    EXPECT_TRUE(GetParam().undo ? history.Redo(state) : history.Undo(state));
    EXPECT_EQ(state, GetParam().undo ? "B" : "A");
}

INSTANTIATE_TEST_SUITE_P(Cases, UndoHistoryWithoutAStep,
                         testing::Values(Crossing { "Undo", true }, Crossing { "Redo", false }),
                         [](const testing::TestParamInfo<Crossing>& info) { return std::string(info.param.name); });

// A state too large for a compressed block makes every step that holds it fail.
const std::string& Oversized()
{
    // One byte over the limit is enough. The string is built on first use and shared by the tests.
    static const std::string state(kMaxBlockInput + 1, 'o');
    return state;
}

TEST_F(UndoHistoryTest, APushThatCannotBeCompressedStartsAfreshFromTheNewState)
{
    CExpectedCheck expected("UndoHistory");
    m_history.Push(m_b, L"Move");
    // This push succeeds, because the large state is only the current one so far. The next push
    // has to store it in a step, and that is what fails.
    m_history.Push(Oversized(), L"Import");
    EXPECT_FALSE(CErrorLog::HasReported());

    m_history.Push(m_c, L"Rotate");
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_FALSE(m_history.CanUndo());
    EXPECT_FALSE(m_history.CanRedo());

    m_history.Push(m_d, L"Flip");
    // The failed push left C as the only state, so the step to D is the first of a new history.
    EXPECT_EQ(Undo(), m_c);
}

TEST_F(UndoHistoryTest, AStepThatCannotBeCrossedLeavesTheHistoryAsItWas)
{
    CExpectedCheck expected("UndoHistory");
    m_history.Push(m_b, L"Move");
    m_history.Push(Oversized(), L"Import");
    std::string state = "untouched";
    // Going back would have to keep the large state for a later redo. As that fails, the output,
    // the step and its label all stay as they were.
    EXPECT_FALSE(m_history.Undo(state));
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_EQ(state, "untouched");
    EXPECT_TRUE(m_history.CanUndo());
    EXPECT_FALSE(m_history.CanRedo());
    EXPECT_EQ(m_history.GetUndoLabel(), L"Import");
}

// Random pushes, undos and redos against a plain list of every state.
TEST(UndoHistory, FollowsAModelOfAllStates)
{
    // The fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937 random(7);
    constexpr size_t limit = 4;
    CUndoHistory history;
    history.SetStepLimit(limit);
    std::vector<std::string> states { State("0") };
    size_t position = 0;
    history.Reset(states[0]);
    for (int i = 1; i < 300; ++i) {
        // An undo or redo that the model has no step for falls through to a push, so the history
        // never sees a call that must fail.
        const unsigned action = random() % 3;
        std::string state;
        if (action == 0 && position > 0) {
            ASSERT_TRUE(history.Undo(state));
            // The model moves its position first and is then compared at the new place.
            ASSERT_EQ(state, states[--position]) << i;
        } else if (action == 1 && position + 1 < states.size()) {
            ASSERT_TRUE(history.Redo(state));
            ASSERT_EQ(state, states[++position]) << i;
        } else {
            // A push drops the states after the current one, as the history does with its redo
            // steps.
            states.resize(position + 1);
            std::string next = states.back();
            next[random() % next.size()] = static_cast<char>('a' + i % 26);
            states.push_back(next);
            history.Push(next, L"Edit " + std::to_wstring(i % 3));
            // A limit of 4 steps means 5 states, since a step lies between two of them. The oldest
            // goes first, and the position is set afterwards because erasing shifts the indexes.
            if (states.size() > limit + 1)
                states.erase(states.begin());
            position = states.size() - 1;
        }
        ASSERT_EQ(history.CanUndo(), position > 0);
        ASSERT_EQ(history.CanRedo(), position + 1 < states.size());
    }
    EXPECT_FALSE(CErrorLog::HasReported());
}

}

// States beyond zlib's window are stored in pieces; the round trip must be exact also when
// content moves (an insertion near the start) and when the sizes straddle the window.
TEST(UndoHistoryLarge, StatesBeyondTheWindowRoundTrip)
{
    std::mt19937 random(7);
    std::string a(120000, '\0');
    // Random bytes hardly compress, so the state stays far larger than the window of 32768 bytes
    // in its stored form too.
    for (char& c : a)
        c = static_cast<char>(random());
    std::string b = a;
    // XOR with a nonzero value changes each of the four bytes for certain, which writing random
    // values would not.
    for (size_t i = 60000; i < 60004; ++i)
        b[i] = static_cast<char>(b[i] ^ 0x5A);
    std::string c = b;
    // The insertion moves everything behind it by 300 bytes, so equal content no longer lies at
    // equal offsets.
    c.insert(1000, std::string(300, 'x'));
    // With 20000 bytes this state fits into the window, so the steps to and from it join a small
    // and a large state.
    const std::string small = a.substr(0, 20000);

    CUndoHistory history;
    history.SetStepLimit(10);
    history.Reset(a);
    history.Push(b, L"Move");
    history.Push(c, L"Insert");
    history.Push(small, L"Delete");
    history.Push(c, L"Paste");

    std::string state;
    for (const std::string* expected : std::vector<const std::string*> { &small, &c, &b, &a }) {
        ASSERT_TRUE(history.Undo(state));
        // Comparing inside EXPECT_TRUE keeps a failure from printing states of over 100000 bytes.
        EXPECT_TRUE(state == *expected);
    }
    for (const std::string* expected : std::vector<const std::string*> { &b, &c, &small, &c }) {
        ASSERT_TRUE(history.Redo(state));
        EXPECT_TRUE(state == *expected);
    }
    EXPECT_FALSE(CErrorLog::HasReported());
}
