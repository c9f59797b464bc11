/*
 * Checks how labels shown together share out mnemonic characters, and how one label stores, places
 * and scores its own. The table-driven cases build a group of labels, run AssignMnemonics over it
 * and compare characters and positions label by label. The later tests set a mnemonic by hand and
 * follow it through new text, switching off and the marked text with its ampersands. A missing
 * mnemonic reads as character 0 at index -1 throughout.
 */
#include "LabelText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct CLabelSpec {
    std::wstring text;
    int32_t priority { 0 };
};

// Labels shown together, with the mnemonic each one gets and where it lands.
struct CMnemonicCase {
    const char* name;
    std::vector<CLabelSpec> labels;
    // One character for each label, in the order of the labels and not in the order they choose; 0
    // stands for a label that gets none and goes with index -1.
    std::u32string mnemonics;
    std::vector<int32_t> indices;
};

void PrintTo(const CMnemonicCase& c, std::ostream* out) { *out << c.name; }

class AssignMnemonicsTest : public testing::TestWithParam<CMnemonicCase> {};

TEST_P(AssignMnemonicsTest, EachLabelGetsItsCharacter)
{
    const CMnemonicCase& c = GetParam();
    std::vector<std::unique_ptr<CLabelText>> labels;
    // AssignMnemonics takes plain pointers, while the vector above keeps ownership. Each label has
    // its own allocation, so its address stays good when that vector grows.
    std::vector<CLabelText*> list;
    for (const CLabelSpec& spec : c.labels) {
        labels.push_back(std::make_unique<CLabelText>(spec.text));
        labels.back()->SetPriority(spec.priority);
        list.push_back(labels.back().get());
    }
    AssignMnemonics(list);
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i]->GetMnemonic(), c.mnemonics[i]) << "label " << i;
        EXPECT_EQ(labels[i]->GetMnemonicIndex(), c.indices[i]) << "label " << i;
    }
}

// Expected strings that contain a 0 are written as character lists, because building a
// std::u32string from a literal stops at the first zero. In DigitsFirst the digits serve the first
// two labels, which leaves C free for "Columns".
INSTANTIATE_TEST_SUITE_P(
    Menus, AssignMnemonicsTest,
    testing::Values(
        CMnemonicCase { "OpenOpenRecentClose", { { L"Open" }, { L"Open Recent" }, { L"Close" } }, U"ORC", { 0, 5, 0 } },
        // "As" differs from "a Copy" from position 5 on, so its own word is where it scores.
        CMnemonicCase { "SaveSaveAsSaveACopy", { { L"Save" }, { L"Save As" }, { L"Save a Copy" } }, U"SAC", { 0, 5, 7 } },
        CMnemonicCase { "DigitsFirst", { { L"1 Column" }, { L"2 Columns" }, { L"Columns" } }, U"12C", { 0, 0, 0 } },
        // The folded letter of É counts as E, which Edit takes first.
        CMnemonicCase { "FoldedLetters", { { L"Edit" }, { L"\u00c9dition" } }, U"ED", { 0, 1 } },
        // The help button's priority lets it take H before the label before it.
        CMnemonicCase { "PriorityChoosesFirst", { { L"Hide" }, { L"Help", 10 } }, U"IH", { 1, 0 } },
        CMnemonicCase { "NoLetterLeft", { { L"A" }, { L"B" }, { L"AB" } }, std::u32string { U'A', U'B', 0 }, { 0, 0, -1 } },
        CMnemonicCase { "NoLettersAtAll", { { L"..." }, { L"42" } }, std::u32string { 0, U'4' }, { -1, 0 } }),
    [](const testing::TestParamInfo<CMnemonicCase>& info) { return std::string(info.param.name); });

// P is taken before the call, so "Print" has to go on to its second letter, R.
TEST(AssignMnemonics, KeepsMnemonicsAlreadySetAndSkipsLabelsThatWantNone)
{
    CLabelText open(L"Open");
    open.SetMnemonic(U'P');
    CLabelText print(L"Print");
    CLabelText heading(L"Options");
    heading.SetWantsMnemonic(false);
    AssignMnemonics({ &open, &print, &heading });
    EXPECT_EQ(open.GetMnemonic(), U'P');
    EXPECT_EQ(print.GetMnemonic(), U'R');
    EXPECT_EQ(heading.GetMnemonic(), 0u);
}

// Doubling applies to ampersands of the text itself, with or without a mnemonic; the single one
// marks the character after it.
TEST(CLabelText, MarkedTextShowsTheMnemonicAndDoublesLiteralAmpersands)
{
    CLabelText label(L"Fish & Chips");
    label.SetMnemonic(U'C');
    EXPECT_EQ(label.GetMarkedText(), L"Fish && &Chips");

    CLabelText plain(L"R&D");
    EXPECT_EQ(plain.GetMarkedText(), L"R&&D");
}

// A kept mnemonic is searched for afresh in each new text: A moves from index 1 to 5, and "Close",
// which has no A, loses it.
TEST(CLabelText, NewTextPlacesTheMnemonicAgainOrDropsIt)
{
    CLabelText label(L"Save");
    label.SetMnemonic(U'A');
    EXPECT_EQ(label.GetMnemonicIndex(), 1);

    label.SetText(L"Save As");
    EXPECT_EQ(label.GetMnemonic(), U'A');
    // The word start scores higher than the letter inside "Save".
    EXPECT_EQ(label.GetMnemonicIndex(), 5);

    label.SetText(L"Close");
    EXPECT_EQ(label.GetMnemonic(), 0u);
    EXPECT_EQ(label.GetMnemonicIndex(), -1);
}

TEST(CLabelText, TurningMnemonicsOffClearsIt)
{
    CLabelText label(L"Open");
    label.SetMnemonic(U'O');
    label.SetWantsMnemonic(false);
    EXPECT_EQ(label.GetMnemonic(), 0u);
    EXPECT_EQ(label.GetMarkedText(), L"Open");
}

TEST(CLabelText, PositionScores)
{
    CLabelText label(L"Save as");
    label.ComputeScores(5);
    // Before the distinctive start: weight 1, times 10 for an upper-case word start.
    EXPECT_FLOAT_EQ(label.ScorePosition(0), 10.0f);
    // One letter after the point the count starts from, the weight is multiplied by 3/4.
    EXPECT_FLOAT_EQ(label.ScorePosition(1), 3.0f / 4);
    // From it: weight 25, counted from the start, times 4 for a lower-case word start.
    EXPECT_FLOAT_EQ(label.ScorePosition(5), 100.0f);
    EXPECT_FLOAT_EQ(label.ScorePosition(6), 25.0f * 3 / 4);
    // A letter scores as its best position: A has 0.75 at 1 and 100 at 5, S has 10 at 0 and 18.75
    // at 6.
    EXPECT_FLOAT_EQ(label.GetLetterScore(U'A'), 100.0f);
    EXPECT_FLOAT_EQ(label.GetLetterScore(U'S'), 25.0f * 3 / 4);
}

// A result of 0 means no base letter. Digits give 0 here too, though "42" above still gets 4, so
// digits are accepted apart from this folding.
TEST(FoldMnemonicChar, LettersFoldToTheirBase)
{
    const std::vector<std::pair<char32_t, char32_t>> cases {
        { U'a', U'A' }, { U'Z', U'Z' }, { 0xC0, U'A' }, { 0xE5, U'A' }, { 0xE7, U'C' }, { 0xC9, U'E' },
        { 0xEF, U'I' }, { 0xF1, U'N' }, { 0xD6, U'O' }, { 0xFC, U'U' }, { 0xDD, U'Y' }, { 0xFF, U'Y' },
        { 0xC6, 0 }, { 0xD0, 0 }, { 0xD7, 0 }, { 0xF7, 0 }, { 0xD8, 0 }, { 0xDE, 0 }, { 0xDF, 0 }, { U'7', 0 },
        { U'&', 0 }, { 0x100, 0 },
    };
    // The cast prints the code as a number; C++20 deletes the stream operator for char32_t on
    // narrow streams.
    for (const auto& [c, folded] : cases)
        EXPECT_EQ(FoldMnemonicChar(c), folded) << std::hex << static_cast<uint32_t>(c);
}

}
