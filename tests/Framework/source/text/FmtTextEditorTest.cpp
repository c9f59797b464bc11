/*
 * Exercises CFmtTextEditor through its public calls: typing, selecting, caret moves, undo, layout,
 * and the byte form that Serialize writes and InsertFormatted reads. Most form tests follow one
 * path: build a text in one editor, serialise it, insert the bytes into a second editor and
 * compare text, formats or settings there. That second editor is usually given SelectAll first,
 * because the tab width, wrap width and shrink setting of a form are taken over when it replaces
 * the whole text, not when it is pasted into the middle. Positions are character indices from 0,
 * ranges exclude their end, and the final paragraph mark counts as a character. Malformed or
 * out-of-range input has its own tables of cases, and two tests read their input from binary
 * files.
 */
#include "FmtTextEditor.h"

#include "ByteText.h"
#include "ExpectedCheck.h"
#include "Font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The byte helpers below spell this value out by hand: 240 is 0x00F0, written low byte first as F0
// 00. Changing it here without changing Regular240 breaks the byte comparisons.
constexpr int32_t kSize = 240;
// 360 is 0x0168, which Header writes as 68 01. The two must change together.
constexpr int32_t kTabWidth = 360;

// The range runs to the character count, so the result includes the final mark. That is why the
// expected texts end in one more line end than was typed.
std::wstring Text(const CFmtTextEditor& editor)
{
    return editor.GetPlainText(0, editor.GetCharCount());
}

// The font of one character, as the typing font of a selection of it.
CFont FontAt(CFmtTextEditor& editor, int32_t index)
{
    // Reading a font this way moves the selection and so replaces the typing font. A test that
    // still needs its own selection or typing font has to use them before it calls this.
    editor.SetSelection(index, index + 1, false);
    return editor.GetTypingFont();
}

// The paragraph is counted from 0 and must exist, so tests whose paragraph count is in question
// assert it first. A reference comes back, not a copy; callers read it in the same expression,
// before another edit.
const CTabStops& FormatOf(const CFmtTextEditor& editor, size_t paragraph)
{
    return editor.GetBlocks().GetBlockAt(paragraph).GetFormat();
}

// The editor with the text typed in, the caret at its end.
struct TypedText {
    // Undo has not been switched on when the text goes in, so the typing leaves no step to undo. A
    // text of two letters gives three characters, with the caret at 2 in front of the final mark.
    explicit TypedText(const std::wstring& text, int32_t tabWidth = kTabWidth) : editor(kSize, tabWidth)
    {
        editor.InsertPlainText(text);
    }
    CFmtTextEditor editor;
};

// The header every form begins with: version, tab width 360, no wrapping, no shrinking.
std::string Header()
{
    // The values follow their tags low byte first: 10 40 takes 68 01 (360), 10 41 takes 00 00 (a
    // wrap width of 0 means no wrapping), and 10 42 takes the single byte 00.
    return Bytes({ 0x00, 0x10, 0x40, 0x68, 0x01, 0x10, 0x41, 0x00, 0x00, 0x10, 0x42, 0x00 });
}

// Size 240, regular: the first character's font tags.
std::string Regular240()
{
    // The size tag 10 20 takes two bytes, the bold tag 10 21 only one.
    return Bytes({ 0x10, 0x20, 0xF0, 0x00, 0x10, 0x21, 0x00 });
}

// A left-aligned paragraph without stops: the first mark's attributes.
std::string LeftNoStops()
{
    // The list of stops after 10 31 is closed by a 16-bit zero, so a list without stops is the
    // bare 00 00, and 0 itself can never be a stop.
    return Bytes({ 0x10, 0x30, 0x00, 0x10, 0x31, 0x00, 0x00 });
}

// There is no text with zero characters: even a new editor holds one mark, and indices elsewhere
// in these tests count on it.
TEST(FmtTextEditorTest, AnEmptyTextIsTheFinalMark)
{
    CFmtTextEditor editor(kSize, kTabWidth);
    EXPECT_EQ(editor.GetCharCount(), 1);
    EXPECT_EQ(editor.GetCharAt(0), U'\n');
    EXPECT_EQ(Text(editor), L"\n");
    EXPECT_EQ(editor.GetFontSize(), kSize);
    EXPECT_FALSE(editor.IsBold());
}

// The serialised form, byte by byte from the form's definition.

struct FormCase {
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores; the name function at the end of the table takes out the plus sign.
    const char* name;
    // Runs on a fresh editor with the standard size and tab width, so it holds just what makes the
    // case differ.
    std::function<void(CFmtTextEditor&)> build;
    int32_t start;
    int32_t end;
    // The complete output, header included; even an empty range writes the header.
    std::string bytes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be printed as the raw bytes of the object.
void PrintTo(const FormCase& c, std::ostream* out) { *out << c.name; }

class FmtTextSerialize : public testing::TestWithParam<FormCase> {};

TEST_P(FmtTextSerialize, GivesTheFormsBytes)
{
    CFmtTextEditor editor(kSize, kTabWidth);
    GetParam().build(editor);
    // Both sides pass through Hex because the forms contain zeros and control bytes that would be
    // hard to read in a failure message.
    EXPECT_EQ(Hex(editor.Serialize(GetParam().start, GetParam().end)), Hex(GetParam().bytes));
}

// The expected bytes follow the order of the form: header, font tags before the first character,
// the characters, and paragraph attributes directly before the mark they belong to. A range that
// stops before the mark, such as 0 to 1, therefore carries no paragraph attributes. Since 0x10
// opens a tag, a real character 16 is written twice.
INSTANTIATE_TEST_SUITE_P(
    Cases, FmtTextSerialize,
    testing::Values(
        FormCase { "TwoLettersAndTheMark", [](CFmtTextEditor& e) { e.InsertPlainText(L"ab"); }, 0, 3,
                   Header() + Regular240() + "ab" + LeftNoStops() + "\n" },
        FormCase { "AnEmptyRangeIsTheHeader", [](CFmtTextEditor& e) { e.InsertPlainText(L"ab"); }, 1, 1, Header() },
        // Tab width 31 is the record-end byte, escaped.
        FormCase { "EscapedByte", [](CFmtTextEditor& e) { e.SetDefaultTabWidth(31); }, 0, 0,
                   Bytes({ 0x00, 0x10, 0x40, 0x1E, 0x1F, 0x00, 0x10, 0x41, 0x00, 0x00, 0x10, 0x42, 0x00 }) },
        FormCase { "CharacterSixteenIsDoubled", [](CFmtTextEditor& e) { e.InsertPlainText(L"\x10"); }, 0, 1,
                   Header() + Regular240() + Bytes({ 0x10, 0x10 }) },
        // U+1F415 as the pair D83D DC15, each unit a three-byte wide character.
        FormCase { "AboveU+FFFFAsAPair", [](CFmtTextEditor& e) { e.InsertPlainText(L"\U0001F415"); }, 0, 1,
                   Header() + Regular240() + Bytes({ 0xFD, 0xA0, 0xBD, 0xFD, 0xB0, 0x95 }) },
        FormCase { "FontChangesOnlyWhereTheyChange",
                   [](CFmtTextEditor& e) {
                       e.InsertPlainText(L"aab");
                       // Only the b at index 2 is selected, so the two letters a share the first
                       // set of font tags and a second set stands before the b.
                       e.SetSelection(2, 3, false);
                       e.SetBold(true);
                       // 300 is 0x012C, written 2C 01. The size tag comes before the bold tag in
                       // the bytes although bold is set first here: the order belongs to the form,
                       // not to the calls.
                       e.SetFontSize(300);
                   },
                   0, 3, Header() + Regular240() + "aa" + Bytes({ 0x10, 0x20, 0x2C, 0x01, 0x10, 0x21, 0x01 }) + "b" },
        FormCase { "ParagraphAttributesOnlyWhereTheyChange",
                   [](CFmtTextEditor& e) {
                       e.InsertPlainText(L"a\nb\nc");
                       e.SelectAll();
                       // All three paragraphs get the same stops, so they are written once, at the
                       // first mark: 64 00, C8 00 and the closing 00 00.
                       e.SetTabStops({ 100, 200 });
                       e.SetSelection(0, 1, false);
                       // Only the first paragraph is centred. Its mark carries alignment 1, the
                       // second mark has to set it back to 0, and the third writes nothing because
                       // nothing changed.
                       e.SetAlignment(TextAlignment::kCentred);
                   },
                   0, 6,
                   Header() + Regular240() + "a" + Bytes({ 0x10, 0x30, 0x01, 0x10, 0x31, 0x64, 0x00, 0xC8, 0x00, 0x00, 0x00 }) +
                       "\nb" + Bytes({ 0x10, 0x30, 0x00 }) + "\nc\n" },
        FormCase { "SettingsInTheHeader",
                   [](CFmtTextEditor& e) {
                       // 3000 is 0x0BB8, so the header holds B8 0B. The range of this case is
                       // empty, which shows that the settings do not depend on any character being
                       // written.
                       e.SetWrapWidth(3000);
                       e.SetShrinkToFit(true);
                   },
                   0, 0, Bytes({ 0x00, 0x10, 0x40, 0x68, 0x01, 0x10, 0x41, 0xB8, 0x0B, 0x10, 0x42, 0x01 }) }),
    [](const testing::TestParamInfo<FormCase>& info) {
        std::string name = info.param.name;
        // Turns "AboveU+FFFFAsAPair" into "AboveUFFFFAsAPair", a name GoogleTest accepts.
        std::erase(name, '+');
        return name;
    });

// Texts that go through the form and come back as they were built.

struct RoundTripCase {
    const char* name;
    // Without the final mark; the test adds it to the expected text.
    std::wstring text;
};

void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << c.name; }

class FmtTextRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(FmtTextRoundTrip, ComesBackUnchanged)
{
    TypedText source(GetParam().text);
    // Size and tab width differ on purpose from those of the source, so the tab width of 360
    // checked below can only have come from the form.
    CFmtTextEditor copy(100, 50);
    copy.SelectAll();
    ASSERT_TRUE(copy.InsertFormatted(source.editor.Serialize(0, source.editor.GetCharCount())));
    EXPECT_EQ(Text(copy), GetParam().text + L"\n");
    EXPECT_EQ(copy.GetCharCount(), source.editor.GetCharCount());
    EXPECT_EQ(copy.GetDefaultTabWidth(), kTabWidth);
}

// In CharacterSixteen the last character stands right before the tags of its paragraph, so the
// bytes run 10 10 10 30. A reader has to take them in pairs from the left, or it would see a tag
// one byte too early.
INSTANTIATE_TEST_SUITE_P(Cases, FmtTextRoundTrip,
                         testing::Values(RoundTripCase { "Plain", L"Jump 1" },
                                         RoundTripCase { "CharacterSixteen", L"x\x10y\x10" },
                                         RoundTripCase { "AboveFFFF", L"dog \U0001F415 and \U00010000" },
                                         RoundTripCase { "EscapedBytes", L"\x1E\x1F\x1C\x1D" },
                                         RoundTripCase { "TabsAndParagraphs", L"a\tb\n\n\tc" },
                                         RoundTripCase { "BeyondOnePiece", std::wstring(2500, L'w') + L"\nend" }),
                         [](const testing::TestParamInfo<RoundTripCase>& info) { return info.param.name; });

// The letters sit at 0 to 3, 5 to 11 and 13 to 17, the marks at 4, 12 and 18. A selection of one
// character is enough to align its whole paragraph, while font changes reach only the selected
// characters.
TEST(FmtTextEditorTest, FormatsComeBackThroughTheForm)
{
    TypedText source(L"Left\nCentred\nRight");
    CFmtTextEditor& s = source.editor;
    s.SetSelection(5, 6, false);
    s.SetAlignment(TextAlignment::kCentred);
    s.SetTabStops({ 120, 480 });
    s.SetSelection(13, 14, false);
    s.SetAlignment(TextAlignment::kRight);
    s.SetSelection(0, 4, false);
    s.SetBold(true);
    // Covers the seven letters of the second line but not their mark at 12, which is why the
    // checks below expect 400 at index 11 and the old size at 12.
    s.SetSelection(5, 12, false);
    s.SetFontSize(400);
    s.SetWrapWidth(2000);

    CFmtTextEditor copy(kSize, kTabWidth);
    copy.SelectAll();
    ASSERT_TRUE(copy.InsertFormatted(s.Serialize(0, s.GetCharCount())));
    ASSERT_EQ(Text(copy), L"Left\nCentred\nRight\n");
    EXPECT_EQ(copy.GetWrapWidth(), 2000);
    EXPECT_EQ(FormatOf(copy, 0).GetAlignment(), TextAlignment::kLeft);
    EXPECT_EQ(FormatOf(copy, 1).GetAlignment(), TextAlignment::kCentred);
    // The braces need the extra parentheses: the preprocessor would otherwise split the macro's
    // argument at the comma between 120 and 480.
    EXPECT_EQ(FormatOf(copy, 1).GetStops(), (std::vector<int32_t> { 120, 480 }));
    EXPECT_EQ(FormatOf(copy, 2).GetAlignment(), TextAlignment::kRight);
    EXPECT_TRUE(FontAt(copy, 0).IsBold());
    EXPECT_TRUE(FontAt(copy, 3).IsBold());
    EXPECT_FALSE(FontAt(copy, 4).IsBold());
    EXPECT_EQ(FontAt(copy, 5).GetSize(), 400);
    EXPECT_EQ(FontAt(copy, 11).GetSize(), 400);
    EXPECT_EQ(FontAt(copy, 12).GetSize(), kSize);
}

// A surrogate on its own is no character: read from what older writers wrote, it becomes
// U+FFFD.
TEST(FmtTextEditorTest, ALoneSurrogateReadBecomesTheReplacementCharacter)
{
    CFmtTextEditor editor(kSize, kTabWidth);
    // The version byte alone is enough of a header; settings that are not written are no error. FD
    // A0 BD is the unit D83D, followed by a letter instead of its second half.
    ASSERT_TRUE(editor.InsertFormatted(Bytes({ 0x00, 0xFD, 0xA0, 0xBD, 'a' })));
    EXPECT_EQ(editor.GetCharAt(0), char32_t { 0xFFFD });
    EXPECT_EQ(editor.GetCharAt(1), U'a');
}

// Two lone surrogates side by side, in either order, typed or pasted as plain text, enter as
// two replacement characters, and the form brings back two characters, not one joined pair.
struct LoneSurrogatesCase {
    const char* name;
    // Held as char32_t so that a value above the last code point, 0x10FFFF, can be a case as well;
    // 0x110000 is no character either and is replaced in the same way.
    char32_t first;
    char32_t second;
};

void PrintTo(const LoneSurrogatesCase& c, std::ostream* out) { *out << c.name; }

class FmtTextLoneSurrogates : public testing::TestWithParam<LoneSurrogatesCase> {};

TEST_P(FmtTextLoneSurrogates, EachStaysOneCharacter)
{
    const LoneSurrogatesCase& lone = GetParam();
    CFmtTextEditor typed(kSize, kTabWidth);
    typed.InsertChar(lone.first);
    typed.InsertChar(lone.second);
    CFmtTextEditor pasted(kSize, kTabWidth);
    pasted.InsertPlainText({ static_cast<wchar_t>(lone.first), static_cast<wchar_t>(lone.second) });
    for (CFmtTextEditor* editor : { &typed, &pasted }) {
        // Two replacement characters and the final mark. A joined pair would give 2. The assertion
        // stops the test here because the next lines read index 1.
        ASSERT_EQ(editor->GetCharCount(), 3);
        EXPECT_EQ(editor->GetCharAt(0), char32_t { 0xFFFD });
        EXPECT_EQ(editor->GetCharAt(1), char32_t { 0xFFFD });
        CFmtTextEditor copy(kSize, kTabWidth);
        copy.SelectAll();
        ASSERT_TRUE(copy.InsertFormatted(editor->Serialize(0, editor->GetCharCount())));
        EXPECT_EQ(Text(copy), Text(*editor));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FmtTextLoneSurrogates,
                         testing::Values(LoneSurrogatesCase { "HighThenLow", 0xD800, 0xDC00 },
                                         LoneSurrogatesCase { "LowThenHigh", 0xDC00, 0xD800 },
                                         LoneSurrogatesCase { "BeyondUnicode", 0x110000, 0xD800 }),
                         [](const testing::TestParamInfo<LoneSurrogatesCase>& info) { return info.param.name; });

// Stored values are held to what a text can show, so that a tab never divides by zero and no
// line has no height.
struct ClampCase {
    const char* name;
    // Placed directly after the version byte, in front of the text, so a case writes only the one
    // tag it is about.
    std::string tags;
    std::function<void(CFmtTextEditor&)> check;
};

void PrintTo(const ClampCase& c, std::ostream* out) { *out << c.name; }

class FmtTextClampsOnRead : public testing::TestWithParam<ClampCase> {};

TEST_P(FmtTextClampsOnRead, TakesTheNearestSoundValue)
{
    CFmtTextEditor editor(kSize, kTabWidth);
    // Needed for the cases on tab width and wrap width, which are settings of the whole text and
    // are read only when the form replaces all of it.
    editor.SelectAll();
    // The text becomes x at 0, a tab at 1 and the mark at 2. An out-of-range value is not an
    // error: the call still returns true.
    EXPECT_TRUE(editor.InsertFormatted(Bytes({ 0x00 }) + GetParam().tags + "x\t\n"));
    GetParam().check(editor);
    // The text lays out and hits as any other.
    EXPECT_GT(editor.GetHeight(), 0);
    // A point far to the right still answers with the mark at 2, so the tab in the line got a
    // finite width.
    EXPECT_EQ(editor.PositionAt({ 1e6f, 0 }).index, 2);
}

// Values are read as signed 16-bit numbers: 00 80 is -32768 and FB FF is -5. Sizes and tab widths
// rise to 1, but a wrap width goes to 0, which is valid and means no wrapping. The alignment is
// one signed byte, so FF is -1 and becomes left, while 7 becomes right. Of the stops 200, 100,
// 200, 300 only those greater than the last one kept remain: 200 and 300.
INSTANTIATE_TEST_SUITE_P(
    Cases, FmtTextClampsOnRead,
    testing::Values(
        ClampCase { "TabWidthZero", Bytes({ 0x10, 0x40, 0x00, 0x00 }),
                    [](CFmtTextEditor& e) {
                        // The tab width is held by the editor and again by the format of each
                        // paragraph, so both places are checked.
                        EXPECT_EQ(e.GetDefaultTabWidth(), 1);
                        EXPECT_EQ(FormatOf(e, 0).GetDefaultTabWidth(), 1);
                    } },
        ClampCase { "TabWidthNegative", Bytes({ 0x10, 0x40, 0x00, 0x80 }),
                    [](CFmtTextEditor& e) { EXPECT_EQ(e.GetDefaultTabWidth(), 1); } },
        ClampCase { "SizeZero", Bytes({ 0x10, 0x20, 0x00, 0x00 }),
                    [](CFmtTextEditor& e) { EXPECT_EQ(FontAt(e, 0).GetSize(), 1); } },
        ClampCase { "SizeNegative", Bytes({ 0x10, 0x20, 0xFB, 0xFF }),
                    [](CFmtTextEditor& e) { EXPECT_EQ(FontAt(e, 0).GetSize(), 1); } },
        ClampCase { "WrapNegative", Bytes({ 0x10, 0x41, 0xFB, 0xFF }),
                    [](CFmtTextEditor& e) { EXPECT_EQ(e.GetWrapWidth(), 0); } },
        ClampCase { "AlignmentTooLarge", Bytes({ 0x10, 0x30, 0x07 }),
                    [](CFmtTextEditor& e) { EXPECT_EQ(FormatOf(e, 0).GetAlignment(), TextAlignment::kRight); } },
        ClampCase { "AlignmentNegative", Bytes({ 0x10, 0x30, 0xFF }),
                    [](CFmtTextEditor& e) { EXPECT_EQ(FormatOf(e, 0).GetAlignment(), TextAlignment::kLeft); } },
        ClampCase { "StopsOutOfOrder", Bytes({ 0x10, 0x31, 0xC8, 0x00, 0x64, 0x00, 0xC8, 0x00, 0x2C, 0x01, 0x00, 0x00 }),
                    [](CFmtTextEditor& e) { EXPECT_EQ(FormatOf(e, 0).GetStops(), (std::vector<int32_t> { 200, 300 })); } }),
    [](const testing::TestParamInfo<ClampCase>& info) { return info.param.name; });

// Data that is not the form: what came before the point where it stops making sense goes in,
// nothing after; data that does not even begin as the form changes nothing.
struct MalformedCase {
    const char* name;
    std::string data;
    // What the editor holds afterwards. The caret stands in the middle of "kept", so anything read
    // before the break shows up between the e and the p.
    std::wstring text;
};

void PrintTo(const MalformedCase& c, std::ostream* out) { *out << c.name; }

class FmtTextMalformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(FmtTextMalformed, ReadsUpToWhereItBreaks)
{
    TypedText typed(L"kept");
    typed.editor.SetSelection(2, 2, false);
    // The check covers the data to its end: it is false even for cases whose first bytes are well
    // formed.
    EXPECT_FALSE(CFmtTextEditor::IsSerializedForm(GetParam().data));
    // A false result does not mean that the text is untouched. In the UnknownTag case the a has
    // gone in and the b after the tag has not, which leaves "keapt".
    EXPECT_FALSE(typed.editor.InsertFormatted(GetParam().data));
    EXPECT_EQ(Text(typed.editor), GetParam().text);
}

// The last four cases break at different points: a tag that does not exist, a record-end byte
// without its escape, a tag without its second byte, and a list of stops without the closing zero.
// The first two never get past the version byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, FmtTextMalformed,
    testing::Values(MalformedCase { "Empty", "", L"kept\n" },
                    MalformedCase { "AnotherVersion", Bytes({ 0x01, 'a' }), L"kept\n" },
                    MalformedCase { "UnknownTag", Bytes({ 0x00, 'a', 0x10, 0x7F, 'b' }), L"keapt\n" },
                    MalformedCase { "RecordEnd", Bytes({ 0x00, 'a', 0x1F, 'b' }), L"keapt\n" },
                    MalformedCase { "TagCutOff", Bytes({ 0x00, 'a', 0x10 }), L"keapt\n" },
                    MalformedCase { "StopsCutOff", Bytes({ 0x00, 'a', 0x10, 0x31, 0x64, 0x00 }), L"keapt\n" }),
    [](const testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

TEST(FmtTextEditorTest, PastingTheFormInTheMiddleKeepsTheSettings)
{
    // Tab width, wrap width and shrinking all differ from those of the target, so a setting that
    // slipped through would show in one of the checks below.
    CFmtTextEditor source(kSize, 500);
    source.SetWrapWidth(3000);
    source.SetShrinkToFit(true);
    source.InsertPlainText(L"in");

    TypedText target(L"xy");
    target.editor.SetSelection(1, 1, false);
    // The range 0 to 2 leaves out the source's mark, so the paste does not split the paragraph.
    // The two characters move the caret from 1 to 3.
    ASSERT_TRUE(target.editor.InsertFormatted(source.Serialize(0, 2)));
    EXPECT_EQ(Text(target.editor), L"xiny\n");
    EXPECT_EQ(target.editor.GetDefaultTabWidth(), kTabWidth);
    EXPECT_EQ(target.editor.GetWrapWidth(), 0);
    EXPECT_FALSE(target.editor.IsShrinkToFit());
    EXPECT_EQ(target.editor.GetCaret(), 3);
}

// A whole text put over a selected final mark leaves no empty paragraph behind.
TEST(FmtTextEditorTest, ReplacingTheWholeTextAddsNoParagraph)
{
    TypedText source(L"one\ntwo");
    TypedText target(L"old");
    target.editor.SelectAll();
    // The form ends with a mark of its own while the target's final mark cannot be removed. Were
    // both kept, the text would end in an extra empty paragraph.
    ASSERT_TRUE(target.editor.InsertFormatted(source.editor.Serialize(0, source.editor.GetCharCount())));
    EXPECT_EQ(Text(target.editor), L"one\ntwo\n");
}

// Editing.

TEST(FmtTextEditorTest, SelectingAllAndTypingLeavesOneParagraph)
{
    TypedText typed(L"one\ntwo\nthree");
    // The selection takes in the final mark too: 14 characters become 2, the typed letter and the
    // one mark that stays.
    typed.editor.SelectAll();
    typed.editor.InsertChar(U'x');
    EXPECT_EQ(Text(typed.editor), L"x\n");
    EXPECT_EQ(typed.editor.GetCharCount(), 2);
    EXPECT_EQ(typed.editor.GetBlocks().GetBlockCount(), 1u);
    EXPECT_EQ(typed.editor.GetCaret(), 1);
}

// The form writes a paragraph's attributes at its closing mark, yet the joined paragraph does not
// take them from the surviving second mark: the paragraph where the deleted range starts decides.
TEST(FmtTextEditorTest, ADeleteAcrossParagraphsKeepsTheFirstParagraphsFormat)
{
    // f i r s t ¶ s e c o n d ¶
    TypedText typed(L"first\nsecond");
    CFmtTextEditor& e = typed.editor;
    e.SetSelection(0, 1, false);
    e.SetAlignment(TextAlignment::kCentred);
    e.SetTabStops({ 100 });
    e.SetSelection(7, 8, false);
    e.SetAlignment(TextAlignment::kRight);
    e.SetTabStops({ 500 });

    // Removes the six characters "rst", the mark at 5 and "se", which leaves "fi" joined to
    // "cond".
    e.SetSelection(2, 8, false);
    e.DeleteSelection();
    EXPECT_EQ(Text(e), L"ficond\n");
    ASSERT_EQ(e.GetBlocks().GetBlockCount(), 1u);
    EXPECT_EQ(FormatOf(e, 0).GetAlignment(), TextAlignment::kCentred);
    EXPECT_EQ(FormatOf(e, 0).GetStops(), (std::vector<int32_t> { 100 }));
    EXPECT_EQ(e.GetSelectionStart(), 2);
    EXPECT_EQ(e.GetSelectionEnd(), 2);
}

TEST(FmtTextEditorTest, TheFinalMarkIsNeverDeleted)
{
    TypedText typed(L"ab");
    // The range covers the b and the mark, but only the b goes. The second deletion below selects
    // nothing except the mark and changes nothing.
    typed.editor.SetSelection(1, 3, false);
    typed.editor.DeleteSelection();
    EXPECT_EQ(Text(typed.editor), L"a\n");
    typed.editor.SetSelection(1, 2, false);
    typed.editor.DeleteSelection();
    EXPECT_EQ(Text(typed.editor), L"a\n");
}

TEST(FmtTextEditorTest, EachKindOfLineEndMakesOneParagraph)
{
    CFmtTextEditor editor(kSize, kTabWidth);
    // The pair of carriage return and line feed counts as one line end, giving three marks besides
    // the final one. The caret ends at 6, in the empty last paragraph, because the text went in
    // before the final mark.
    editor.InsertPlainText(L"x\r\ny\rz\n");
    EXPECT_EQ(Text(editor), L"x\ny\nz\n\n");
    EXPECT_EQ(editor.GetBlocks().GetBlockCount(), 4u);
    EXPECT_EQ(editor.GetCaret(), 6);
}

TEST(FmtTextEditorTest, PlainTextOverTheFinalMarkDropsItsLastLineEnd)
{
    TypedText typed(L"old");
    typed.editor.SelectAll();
    // Here the final mark is part of the selection, so the closing line end of the new text stands
    // for it. With a mere caret, as in the test above, it would add an empty paragraph.
    typed.editor.InsertPlainText(L"new\r\n");
    EXPECT_EQ(Text(typed.editor), L"new\n");
}

TEST(FmtTextEditorTest, PlainTextOfARange)
{
    TypedText typed(L"ab\ncd");
    EXPECT_EQ(typed.editor.GetPlainText(1, 4), L"b\nc");
    EXPECT_EQ(typed.editor.GetPlainText(2, 3), L"\n");
    // An empty range at the very end is valid: 6 is the character count.
    EXPECT_EQ(typed.editor.GetPlainText(6, 6), L"");
    {
        // An end of 7 lies one past the 6 characters. The expectation is scoped to this single
        // call, which reports a failed check and still returns an empty text.
        CExpectedCheck expected("FmtTextEditor");
        EXPECT_EQ(typed.editor.GetPlainText(2, 7), L"");
    }
}

TEST(FmtTextEditorTest, TheTypingFontGoesToWhatIsTyped)
{
    CFmtTextEditor editor(kSize, kTabWidth);
    editor.InsertChar(U'a');
    // With nothing selected, the setters change no character; they prepare the font for the next
    // one typed.
    editor.SetBold(true);
    editor.SetFontSize(300);
    editor.InsertChar(U'b');
    EXPECT_FALSE(FontAt(editor, 0).IsBold());
    EXPECT_TRUE(FontAt(editor, 1).IsBold());
    EXPECT_EQ(FontAt(editor, 1).GetSize(), 300);
    // A caret after a character takes its font; at a paragraph's start, the font there.
    editor.SetSelection(2, 2, false);
    EXPECT_TRUE(editor.IsBold());
    editor.SetSelection(0, 0, false);
    EXPECT_FALSE(editor.IsBold());
}

TEST(FmtTextEditorTest, UniformityOfTheSelection)
{
    TypedText typed(L"ab\ncd");
    CFmtTextEditor& e = typed.editor;
    // Makes the b bold, and below only the second paragraph is set to the right, so each range
    // that follows mixes one property at a time.
    e.SetSelection(1, 2, false);
    e.SetBold(true);
    e.SetSelection(3, 4, false);
    e.SetAlignment(TextAlignment::kRight);

    e.SetSelection(0, 2, false);
    EXPECT_FALSE(e.IsBoldUniform());
    EXPECT_TRUE(e.IsFontSizeUniform());
    e.SetSelection(1, 2, false);
    EXPECT_TRUE(e.IsBoldUniform());
    e.SetSelection(0, 4, false);
    EXPECT_FALSE(e.IsAlignmentUniform());
    // For a mixed selection the value reported is that of its first paragraph. A caller has to ask
    // for uniformity to know whether it holds for the rest.
    EXPECT_EQ(e.GetAlignment(), TextAlignment::kLeft);
    e.SetSelection(3, 5, false);
    EXPECT_TRUE(e.IsAlignmentUniform());
    EXPECT_EQ(e.GetAlignment(), TextAlignment::kRight);
}

// Caret movement by words and paragraphs.

struct WordCase {
    const char* name;
    std::wstring text;
    int32_t from;
    bool right;
    int32_t to;
};

void PrintTo(const WordCase& c, std::ostream* out) { *out << c.name; }

class FmtTextWordMove : public testing::TestWithParam<WordCase> {};

TEST_P(FmtTextWordMove, StopsAtTheBoundary)
{
    TypedText typed(GetParam().text);
    typed.editor.MoveCaretTo(GetParam().from, false, false);
    // The argument false moves the caret without extending the selection.
    const bool moved = GetParam().right ? typed.editor.MoveWordRight(false) : typed.editor.MoveWordLeft(false);
    EXPECT_TRUE(moved);
    EXPECT_EQ(typed.editor.GetCaret(), GetParam().to);
}

// To the right, a move passes the word and the blanks after it; to the left, it passes blanks
// first and then the word. Letters and digits form one word, so "12ab 3" goes from 0 to 5. A tab
// is a stop of its own, but neighbouring tabs are crossed together, from 1 to 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, FmtTextWordMove,
    testing::Values(WordCase { "OverTheWordAndItsBlanks", L"ab  cd", 0, true, 4 },
                    WordCase { "BeforePunctuation", L"ab,cd", 0, true, 2 },
                    WordCase { "AfterPunctuation", L"ab,cd", 2, true, 3 },
                    WordCase { "BeforeATab", L"a\tb", 0, true, 1 },
                    WordCase { "AfterATab", L"a\tb", 1, true, 2 },
                    WordCase { "TabsTogether", L"a\t\tb", 1, true, 3 },
                    WordCase { "AfterAParagraphMark", L"ab\ncd", 2, true, 3 },
                    // Letters beyond ASCII are letters whatever the locale.
                    WordCase { "AccentedLetters", L"\u00E9t\u00E9 x", 0, true, 4 },
                    WordCase { "Digits", L"12ab 3", 0, true, 5 },
                    WordCase { "LeftToTheWordStart", L"ab  cd", 5, false, 4 },
                    WordCase { "LeftOverBlanks", L"ab  cd", 4, false, 0 },
                    WordCase { "LeftToTheStart", L"abc", 2, false, 0 }),
    [](const testing::TestParamInfo<WordCase>& info) { return info.param.name; });

TEST(FmtTextEditorTest, TheLastWordStopsBeforeTheFinalMark)
{
    TypedText typed(L"one two");
    typed.editor.MoveCaretTo(4, false, false);
    EXPECT_TRUE(typed.editor.MoveWordRight(false));
    EXPECT_EQ(typed.editor.GetCaret(), 7);
    // The caret already stands before the final mark at 7, and a plain move cannot pass it. Only
    // the extending move below can, which lets a selection include the mark.
    EXPECT_FALSE(typed.editor.MoveWordRight(false));
    EXPECT_EQ(typed.editor.GetCaret(), 7);
    EXPECT_TRUE(typed.editor.MoveWordRight(true));
    EXPECT_EQ(typed.editor.GetSelectionStart(), 7);
    EXPECT_EQ(typed.editor.GetSelectionEnd(), 8);
}

TEST(FmtTextEditorTest, ParagraphMoves)
{
    // a b ¶ c d ¶
    TypedText typed(L"ab\ncd");
    CFmtTextEditor& e = typed.editor;
    // From the end at 5, the first move goes to the start of the current paragraph at 3, and only
    // the next one to the paragraph before it.
    EXPECT_TRUE(e.MoveParagraphUp(false));
    EXPECT_EQ(e.GetCaret(), 3);
    EXPECT_TRUE(e.MoveParagraphUp(false));
    EXPECT_EQ(e.GetCaret(), 0);
    EXPECT_FALSE(e.MoveParagraphUp(false));
    EXPECT_TRUE(e.MoveParagraphDown(false));
    EXPECT_EQ(e.GetCaret(), 3);
    // There is no next paragraph to go to, so the move ends before the final mark at 5.
    EXPECT_TRUE(e.MoveParagraphDown(false));
    EXPECT_EQ(e.GetCaret(), 5);
    EXPECT_FALSE(e.MoveParagraphDown(false));
    EXPECT_TRUE(e.MoveParagraphDown(true));
    EXPECT_EQ(e.GetSelectionEnd(), 6);
}

TEST(FmtTextEditorTest, ExtendingKeepsTheAnchor)
{
    TypedText typed(L"abcdef");
    CFmtTextEditor& e = typed.editor;
    e.MoveCaretTo(3, false, false);
    e.MoveCaretTo(5, false, true);
    EXPECT_EQ(e.GetSelectionStart(), 3);
    EXPECT_EQ(e.GetSelectionEnd(), 5);
    // The anchor stays at 3 while the caret crosses it, so the selection turns from 3 to 5 into 1
    // to 3, with the caret now at its start.
    e.MoveCaretTo(1, false, true);
    EXPECT_EQ(e.GetSelectionStart(), 1);
    EXPECT_EQ(e.GetSelectionEnd(), 3);
    EXPECT_TRUE(e.IsCaretAtStart());
    e.MoveCaretTo(3, false, true);
    EXPECT_TRUE(e.IsSelectionEmpty());
    EXPECT_EQ(e.GetCaret(), 3);
}

// Undo and redo.

TEST(FmtTextEditorTest, UndoRestoresTheTextBeforeTheChange)
{
    CFmtTextEditor editor(kSize, kTabWidth);
    editor.SetUndoEnabled(true);
    // A loop over a string literal also visits its closing zero, which the condition keeps from
    // being typed.
    for (char32_t c : U"abc")
        if (c)
            editor.InsertChar(c);
    editor.SelectAll();
    editor.InsertChar(U'x');
    ASSERT_EQ(Text(editor), L"x\n");
    ASSERT_TRUE(editor.CanUndo());
    // The argument chooses the direction: false undoes, true redoes.
    editor.Undo(false);
    EXPECT_EQ(Text(editor), L"abc\n");
    EXPECT_EQ(editor.GetCaret(), 3);
    // The three letters were typed with undo on, yet nothing is left to undo: one step back is
    // kept, not a whole history.
    EXPECT_FALSE(editor.CanUndo());
    ASSERT_TRUE(editor.CanRedo());
    editor.Undo(true);
    EXPECT_EQ(Text(editor), L"x\n");
    EXPECT_TRUE(editor.CanUndo());
    EXPECT_FALSE(editor.CanRedo());
}

TEST(FmtTextEditorTest, TypingAfterAnUndoEndsTheRedo)
{
    CFmtTextEditor editor(kSize, kTabWidth);
    editor.SetUndoEnabled(true);
    editor.InsertChar(U'a');
    editor.InsertChar(U'b');
    editor.Undo(false);
    // The two letters typed in a row form one step, so a single undo removes both.
    EXPECT_EQ(Text(editor), L"\n");
    EXPECT_TRUE(editor.CanRedo());
    editor.InsertChar(U'c');
    EXPECT_TRUE(editor.CanUndo());
    EXPECT_FALSE(editor.CanRedo());
    editor.Undo(false);
    EXPECT_EQ(Text(editor), L"\n");
}

TEST(FmtTextEditorTest, EachFormattingCallIsOneStep)
{
    TypedText typed(L"ab");
    CFmtTextEditor& e = typed.editor;
    // Switched on only after the text is in, so the first step comes from the formatting calls.
    e.SetUndoEnabled(true);
    e.SetSelection(0, 1, false);
    e.SetBold(true);
    e.SetAlignment(TextAlignment::kRight);
    // Takes back the alignment alone. Had the two calls shared a step, the bold set before it
    // would be gone as well.
    e.Undo(false);
    EXPECT_EQ(FormatOf(e, 0).GetAlignment(), TextAlignment::kLeft);
    EXPECT_TRUE(FontAt(e, 0).IsBold());
}

TEST(FmtTextEditorTest, UndoOffOrWithoutASnapshotDoesNothing)
{
    TypedText typed(L"ab");
    EXPECT_FALSE(typed.editor.CanUndo());
    {
        CExpectedCheck expected("FmtTextEditor");
        // Undoing without a snapshot reports a failed check and leaves the text as it was.
        typed.editor.Undo(false);
    }
    EXPECT_EQ(Text(typed.editor), L"ab\n");
    typed.editor.SetUndoEnabled(true);
    // Switching undo on takes no snapshot by itself; the first change has to do that.
    EXPECT_FALSE(typed.editor.CanUndo());
}

// Layout as the editor reads it.

TEST(FmtTextEditorTest, HeightIsTheSumOfTheParagraphs)
{
    TypedText typed(L"a\n\nb");
    const CFont font(false, kSize);
    // The empty middle paragraph counts with a full line height, taken from the font of its mark.
    EXPECT_FLOAT_EQ(typed.editor.GetHeight(), 3 * font.GetLineHeight());
}

TEST(FmtTextEditorTest, AHitPastTheLineLandsBeforeTheMark)
{
    TypedText typed(L"ab\ncd");
    const CFont font(false, kSize);
    // Half a line height lies inside the first line, and 5000 is far beyond its two letters. The
    // answer is the mark at 2 and not the place after it, which would belong to the next line.
    const CFmtTextEditor::CHit hit = typed.editor.PositionAt({ 5000, font.GetLineHeight() / 2 });
    EXPECT_EQ(hit.index, 2);
    EXPECT_FALSE(hit.trailing);
    // Below the text: the last line answers.
    EXPECT_EQ(typed.editor.PositionAt({ 5000, 1e6f }).index, 5);
}

TEST(FmtTextEditorTest, TheCaretRectangle)
{
    TypedText typed(L"ab\ncd");
    const CFont font(false, kSize);
    typed.editor.MoveCaretTo(4, false, false);
    const CRect caret = typed.editor.GetCaretRect();
    // The caret at 4 stands between the c and the d of the second line, so its x is the advance of
    // the c alone. The rectangle has no width and is one line high.
    EXPECT_FLOAT_EQ(caret.x0, font.GetCharAdvance(L'c'));
    EXPECT_FLOAT_EQ(caret.x1, caret.x0);
    EXPECT_FLOAT_EQ(caret.y0, font.GetLineHeight());
    EXPECT_FLOAT_EQ(caret.y1, 2 * font.GetLineHeight());
}

TEST(FmtTextEditorTest, LinesUpAndDownKeepTheirColumn)
{
    // Three lines of one paragraph each; the middle one is short.
    TypedText typed(L"abcdef\na\nabcdef");
    CFmtTextEditor& e = typed.editor;
    // The lines start at 0, 7 and 9. The short line can only offer its end at 8, but the wanted
    // column is remembered, so the next move lands at 9 + 5 = 14 and not at 10.
    e.MoveCaretTo(5, false, false);
    EXPECT_TRUE(e.MoveLineDown(false));
    EXPECT_EQ(e.GetCaret(), 8);
    EXPECT_TRUE(e.MoveLineDown(false));
    EXPECT_EQ(e.GetCaret(), 14);
    EXPECT_FALSE(e.MoveLineDown(false));
    EXPECT_TRUE(e.MoveLineUp(true));
    EXPECT_EQ(e.GetSelectionStart(), 8);
    EXPECT_EQ(e.GetSelectionEnd(), 14);
}

TEST(FmtTextEditorTest, ShrinkToFitTakesTheWidestLine)
{
    TypedText typed(L"a\nabc");
    const CFont font(false, kSize);
    typed.editor.SetWrapWidth(10000);
    // Without shrinking, the width reported is the wrap width, however short the lines are.
    EXPECT_FLOAT_EQ(typed.editor.GetWidth(), 10000);
    typed.editor.SetShrinkToFit(true);
    EXPECT_FLOAT_EQ(typed.editor.GetWidth(), font.GetTextWidth(L"abc"));
}

TEST(FmtTextEditorTest, AChangeGivesANewKeyOnce)
{
    TypedText typed(L"ab");
    typed.editor.InvalidateBounds();
    const std::string key = typed.editor.GetKey();
    // After the key has been read nothing counts as changed, and asking for the key again gives
    // the same one. Only the letter typed below brings a changed rectangle and a new key.
    EXPECT_TRUE(typed.editor.GetChangedRect().IsEmpty());
    EXPECT_EQ(typed.editor.GetKey(), key);
    typed.editor.InsertChar(U'c');
    EXPECT_FALSE(typed.editor.GetChangedRect().IsEmpty());
    EXPECT_NE(typed.editor.GetKey(), key);
}

}

namespace {

// Opened as binary so that no byte is translated on the way in. A file that cannot be opened gives
// an empty string and no error, so callers assert that the data is not empty before using it.
std::string ReadInput(const char* name)
{
    std::ifstream file(std::filesystem::path(TREVALLE_TEST_INPUTS) / "fuzz" / name, std::ios::binary);
    return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
}

// A form whose two lone surrogates a tag keeps apart: read, they must not come back joined
// once the text writes its own form, where nothing parts them.
TEST(FmtTextEditorTest, LoneSurrogatesKeptApartByATagStayApart)
{
    const std::string data = ReadInput("fmt-text-lone-surrogates-apart.bin");
    ASSERT_FALSE(data.empty());
    CFmtTextEditor editor(kSize, kTabWidth);
    // The form replaces the final mark too, so the text is expected to end in exactly one.
    editor.SelectAll();
    ASSERT_TRUE(editor.InsertFormatted(data));
    const std::wstring text = Text(editor);
    EXPECT_EQ(text, L"\xFFFD\xFFFD\n");
    CFmtTextEditor copy(kSize, kTabWidth);
    copy.SelectAll();
    ASSERT_TRUE(copy.InsertFormatted(editor.Serialize(0, editor.GetCharCount())));
    EXPECT_EQ(Text(copy), text);
}

// The setters hold what the form stores in 16 bits, so that a copy through the form shows
// what the text showed.
struct StoredValueCase {
    const char* name;
    std::function<void(CFmtTextEditor&)> set;
    // Takes the editor by non-const reference because reading a font goes through FontAt, which
    // moves the selection.
    std::function<int32_t(CFmtTextEditor&)> get;
    // The value that both the editor and its copy must show; for the tab stops it is their number.
    int32_t held;
};

void PrintTo(const StoredValueCase& c, std::ostream* out) { *out << c.name; }

class FmtTextSettersHoldTheForm : public testing::TestWithParam<StoredValueCase> {};

TEST_P(FmtTextSettersHoldTheForm, ACopyShowsWhatTheTextShowed)
{
    const StoredValueCase& value = GetParam();
    CFmtTextEditor editor(kSize, kTabWidth);
    editor.InsertPlainText(L"a\tb");
    // The font size and the tab stops go to the selection, so everything is selected before the
    // setter runs.
    editor.SelectAll();
    value.set(editor);
    // The limit has to apply when the value is set. If it were applied only on writing, the
    // original would show one value and its copy another.
    EXPECT_EQ(value.get(editor), value.held);
    CFmtTextEditor copy(kSize, kTabWidth);
    copy.SelectAll();
    ASSERT_TRUE(copy.InsertFormatted(editor.Serialize(0, editor.GetCharCount())));
    EXPECT_EQ(value.get(copy), value.held);
}

// 32767 is the largest signed 16-bit value. Cut to 16 bits, 70000 would turn into 4464, and 40000
// would read back as -25536. Sizes and widths are lowered to the limit, whereas stops beyond it
// are dropped: of 100, 32767, 40000 and 70000 two remain.
INSTANTIATE_TEST_SUITE_P(
    Cases, FmtTextSettersHoldTheForm,
    testing::Values(
        StoredValueCase { "FontSize", [](CFmtTextEditor& e) { e.SetFontSize(40000); },
                          [](CFmtTextEditor& e) { return static_cast<int32_t>(FontAt(e, 0).GetSize()); }, 32767 },
        StoredValueCase { "WrapWidth", [](CFmtTextEditor& e) { e.SetWrapWidth(70000); },
                          [](CFmtTextEditor& e) { return e.GetWrapWidth(); }, 32767 },
        StoredValueCase { "TabWidth", [](CFmtTextEditor& e) { e.SetDefaultTabWidth(1 << 20); },
                          [](CFmtTextEditor& e) { return e.GetDefaultTabWidth(); }, 32767 },
        StoredValueCase { "TabStops", [](CFmtTextEditor& e) { e.SetTabStops({ 100, 32767, 40000, 70000 }); },
                          [](CFmtTextEditor& e) { return static_cast<int32_t>(FormatOf(e, 0).GetStops().size()); },
                          2 }),
    [](const testing::TestParamInfo<StoredValueCase>& info) { return info.param.name; });

// The constructor has to keep the same limit as the setters, since its values reach the form
// without passing through them.
TEST(FmtTextEditorTest, AMadeTextHoldsWhatTheFormStores)
{
    CFmtTextEditor editor(99999, 99999);
    EXPECT_EQ(editor.GetFontSize(), 32767);
    EXPECT_EQ(editor.GetDefaultTabWidth(), 32767);
}

// Stops that no form can hold (here negative ones) are dropped on the way in, so that the form
// a text writes reads back to the same bytes.
TEST(FmtTextEditorTest, StopsThatCannotBeStoredAreDropped)
{
    const std::string data = ReadInput("fmt-text-stops-that-cannot-be-stored.bin");
    ASSERT_FALSE(data.empty());
    CFmtTextEditor editor(kSize, kTabWidth);
    editor.SelectAll();
    editor.InsertFormatted(data);
    // Taken from the editor and not from the file: the input loses its unusable stops on reading,
    // so only forms written after that can be compared byte for byte.
    const std::string form = editor.Serialize(0, editor.GetCharCount());
    for (size_t i = 0; i < editor.GetBlocks().GetBlockCount(); ++i) {
        // Zero is excluded along with negative values because in the form it closes the list, and
        // any stops after it would be lost.
        for (int32_t stop : FormatOf(editor, i).GetStops())
            EXPECT_GT(stop, 0);
    }

    CFmtTextEditor copy(kSize, kTabWidth);
    copy.SelectAll();
    ASSERT_TRUE(copy.InsertFormatted(form));
    EXPECT_EQ(Hex(copy.Serialize(0, copy.GetCharCount())), Hex(form));
}

}
