/*
 * Checks what a message box asks of its presenter and how the answer travels back. The fixture
 * installs Record, which copies the request into g_seen and returns the answer stored there, so
 * nothing appears on screen. One table maps each kind number to its style and buttons; a separate
 * test follows an answer through to the result event.
 */
#include "MessageBox.h"
#include "StringTable.h"

#include <gtest/gtest.h>

namespace {

struct Seen {
    std::wstring text;
    CMessageBox::Style style { CMessageBox::Informational };
    std::vector<CMessageBox::CButtonSpec> buttons;
    int depth { 0 };
    CMessageBox::Button answer { CMessageBox::OK };
};
// Holds only the latest box and is not reset between tests, so a test that depends on the answer
// must set it before Show.
Seen g_seen;

CMessageBox::Button Record(const std::wstring& text, CMessageBox::Style style,
                           const std::vector<CMessageBox::CButtonSpec>& buttons)
{
    g_seen.text = text;
    g_seen.style = style;
    g_seen.buttons = buttons;
    // Has to be read while the box is up, as the depth is back at 0 once Show returns.
    g_seen.depth = g_modalDepth;
    return g_seen.answer;
}

struct ResultSink {
    int calls { 0 };
    CMessageBox::Button last { CMessageBox::OK };
    void OnResult(CMessageBox::Button b)
    {
        // Counted, so that an event fired twice is noticed.
        ++calls;
        last = b;
    }
};

class MessageBoxTest : public testing::Test {
protected:
    void SetUp() override { CMessageBox::SetPresenter(Record); }
};

}

struct KindRow {
    int kind;
    CMessageBox::Style style;
    std::vector<std::pair<int, CMessageBox::Button>> buttons;
};

class MessageBoxKinds : public MessageBoxTest, public testing::WithParamInterface<KindRow> {};

TEST_P(MessageBoxKinds, StyleAndButtons)
{
    const KindRow& row = GetParam();
    CMessageBox::Show(L"text", row.kind, CEvent<CMessageBox::Button>());
    EXPECT_EQ(g_seen.style, row.style);
    // Stops the test here on a mismatch, as the loop indexes both lists by the same number.
    ASSERT_EQ(g_seen.buttons.size(), row.buttons.size());
    for (size_t i = 0; i < row.buttons.size(); ++i) {
        EXPECT_EQ(g_seen.buttons[i].label, GetString(row.buttons[i].first));
        EXPECT_EQ(g_seen.buttons[i].tag, row.buttons[i].second);
        EXPECT_EQ(g_seen.buttons[i].isDefault, i == 0);
        // The first button is the default. Cancel answers Escape unless it comes first: with kind
        // 4, Save is the default and Cancel, third, is the escape button.
        EXPECT_EQ(g_seen.buttons[i].isEscape, row.buttons[i].second == CMessageBox::Cancel && i != 0);
    }
}

// Kinds 0 and 9 give the same box as kind 1, so numbers outside the known ones fall back to a
// critical box with OK.
INSTANTIATE_TEST_SUITE_P(Kinds, MessageBoxKinds,
    testing::Values(
        KindRow { 0, CMessageBox::Critical, { { UiText::AlertOK, CMessageBox::OK } } },
        KindRow { 1, CMessageBox::Critical, { { UiText::AlertOK, CMessageBox::OK } } },
        KindRow { 2, CMessageBox::Informational, { { UiText::AlertOK, CMessageBox::OK } } },
        KindRow { 3, CMessageBox::Warning, { { UiText::AlertOK, CMessageBox::OK } } },
        KindRow { 4, CMessageBox::Warning,
                  { { UiText::AlertSave, CMessageBox::FirstChoice }, { UiText::AlertDontSave, CMessageBox::SecondChoice }, { UiText::AlertCancel, CMessageBox::Cancel } } },
        KindRow { 9, CMessageBox::Critical, { { UiText::AlertOK, CMessageBox::OK } } }),
    [](const testing::TestParamInfo<KindRow>& info) { return "Kind" + std::to_string(info.param.kind); });

TEST_F(MessageBoxTest, ResultEventGetsTheAnswerAndDepthIsRestored)
{
    ResultSink sink;
    // Differs from the OK that both the sink and g_seen start with, so an event that never fired
    // cannot pass.
    g_seen.answer = CMessageBox::SecondChoice;
    CMessageBox::Show(L"Save changes?", 4, MakeMemberEvent<CMessageBox::Button>(&sink, &ResultSink::OnResult));
    EXPECT_EQ(g_seen.text, L"Save changes?");
    EXPECT_EQ(g_seen.depth, 1);
    EXPECT_EQ(g_modalDepth, 0);
    EXPECT_EQ(sink.calls, 1);
    EXPECT_EQ(sink.last, CMessageBox::SecondChoice);
}
