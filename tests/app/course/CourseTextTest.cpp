/*
 * Exercises the course text format from both ends: a course is written as an envelope of text
 * lines around Base64 data, the text is checked or altered, and it is read into a second course.
 * The tests near the top use a small course built in memory, while the later ones start from
 * stored fixture files and compare shapes by kind, place and angle. The line reader and the token
 * splitter beneath the format have table-driven tests of their own. Message boxes go to a recorder
 * whose list outlives a single test, so fixtures that look at messages install the recorder and
 * empty the list first.
 */
#include "ArchiveWriter.h"
#include "Base64.h"
#include "CompressedBlock.h"
#include "CourseSamples.h"
#include "CourseSnapshot.h"
#include "ExpectedCheck.h"
#include "GeometryPrint.h"
#include "MessageBox.h"
#include "Preferences.h"
#include "PrivateHome.h"
#include "StringTable.h"
#include "TestShape.h"
#include "UnreadableFiles.h"
#include "course/Course.h"
#include "course/CourseText.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "rules/SpecList.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <tuple>
#include <vector>

namespace {

// Shapes are initialised with the address of this object, so it is a function static: it stays in
// place while courses made by the tests come and go.
const CTestShapeType& TextShapeType()
{
    static const CTestShapeType type(981);
    return type;
}

// Returned by reference, because the presenter is a plain function without state and the tests
// must see what it stored. The list lasts as long as the process, so whoever checks it has to
// clear it beforehand.
std::vector<std::wstring>& ShownMessages()
{
    static std::vector<std::wstring> messages;
    return messages;
}

// Answers in the user's place without waiting: it stores the text, then returns the tag of the
// first button, or OK when the box comes without a button list.
CMessageBox::Button RecordMessage(const std::wstring& text, CMessageBox::Style,
                                  const std::vector<CMessageBox::CButtonSpec>& buttons)
{
    ShownMessages().push_back(text);
    return buttons.empty() ? CMessageBox::OK : buttons.front().tag;
}

// The lines of a text split at "\r\n", without the line ends.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // The search resumes two characters on, past both "\r" and "\n", so "a\r\n\r\nb" gives "a", ""
    // and "b". Empty lines are kept, which matters to tests that address lines by index.
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    // A rest without a line end still counts as a line, but a text that ends in "\r\n" gives no
    // empty line at the end. The last element is therefore the last line that was written.
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// Undoes Lines for a text that ends in "\r\n"; a text without that final line end gains one. The
// prefix goes before every line, blank ones included.
std::string Joined(const std::vector<std::string>& lines, const std::string& prefix = {})
{
    std::string text;
    for (const std::string& line : lines)
        text += prefix + line + "\r\n";
    return text;
}

// A shape whose record holds more bytes than a compressed block can.
class CBulkShape final : public CShape {
public:
    ShapeCategory GetCategory() const override { return ShapeCategory::Obstacle; }
    EditLevel GetEditLevel() const override { return EditLevel::MoveOnly; }
    int GetHandleCount() const override { return 0; }
    CPoint GetHandle(int) const override { return {}; }
    void Describe2D(CGraphics*) const override {}
    void SerializeExtra(CArchive& archive) override { archive.Serialize(m_bulk); }

private:
    // One byte over the limit is enough on its own: however little the rest of the course adds,
    // the body is too long for a block.
    std::string m_bulk = std::string(kMaxBlockInput + 1, 'b');
};

// Every test starts with a new 6000 by 4800 course holding two unselected shapes, and with no
// messages recorded. The counts and sizes the tests expect follow from this.
class CourseTextTest : public testing::Test {
protected:
    CourseTextTest()
    {
        CMessageBox::SetPresenter(RecordMessage);
        ShownMessages().clear();
        m_course.RestoreRingSize(6000, 4800);
        AddShape(m_course, { 1200, 2400 }, { 300, 40 });
        AddShape(m_course, { 3600, 600 }, { 120, 120 });
    }

    // Takes the course as an argument, so tests can also fill a second one. The shape is complete
    // before it is inserted, and release() gives up the local ownership at that moment, so it must
    // not be deleted here.
    static void AddShape(CCourse& course, CPoint position, CSize size)
    {
        auto shape = std::make_unique<CTestShape>();
        shape->m_size = size;
        CTransform placement;
        placement.SetTranslation2D(position);
        shape->Init(&course, &TextShapeType(), placement, DisplayState::Normal);
        course.InsertIntoShapeSet(shape.release());
    }

    // The course read back from the text, written again.
    static std::string ReadAndWriteAgain(const std::string& text, bool previous = false, bool* read = nullptr)
    {
        CCourse copy;
        std::istringstream in(text);
        // The outcome is handed out through the pointer and the copy is written even after a
        // failed read. A caller then sees both the result and how the text differs.
        const bool result = ReadCourseText(copy, in, { .showMessages = true });
        if (read)
            *read = result;
        return CourseText(copy, { .previousVersion = previous });
    }

    CCourse m_course;
};

TEST_F(CourseTextTest, EnvelopeLinesAreExact)
{
    // The address is set just for the one call that writes the text, because the viewer line takes
    // it from this preference.
    SetPrefString(kViewerAddressPreference, std::wstring(L"http://127.0.0.1/viewer"));
    const std::vector<std::string> lines = Lines(CourseText(m_course, {}));
    // Put back before the first assertion: a failing ASSERT leaves the test at once, and the
    // address would then show up in the texts of later tests.
    SetPrefString(kViewerAddressPreference, std::wstring());
    // Nine lines are five of head, one full data line, the last data line, the End line and the
    // blank line. With fewer, the loop below would have no full data line to check.
    ASSERT_GE(lines.size(), 9u);
    const std::vector<std::string> head(lines.begin(), lines.begin() + 5);
    EXPECT_EQ(head, (std::vector<std::string> { " ", " ", "Begin Trevalle ", "Version 4 ",
                                                "For a free viewer, go to http://127.0.0.1/viewer " }));
    EXPECT_EQ(lines[lines.size() - 2], "End Trevalle ");
    EXPECT_EQ(lines.back(), " ");
    // Full data lines of 64 characters; the last one, shorter or not, ends in a blank.
    for (size_t i = 5; i + 3 < lines.size(); ++i)
        EXPECT_EQ(lines[i].size(), 64u) << i;
    // The third line from the end is the last one with data. It holds at most 64 characters and
    // the closing blank, hence 65.
    const std::string& last = lines[lines.size() - 3];
    EXPECT_EQ(last.back(), ' ');
    EXPECT_LE(last.size(), 65u);
}

TEST_F(CourseTextTest, ViewerAddressIsEmptyByDefault)
{
    // The empty address stands between the blank before it and the blank that ends the line, so
    // two blanks remain.
    EXPECT_EQ(Lines(CourseText(m_course, {}))[4], "For a free viewer, go to  ");
}

TEST_F(CourseTextTest, DataIsThreeZerosTheLengthThenZlib)
{
    const std::vector<std::string> lines = Lines(CourseText(m_course, {}));
    std::string base64;
    // Takes the lines from index 5 up to the End line. The last one brings its closing blank
    // along, so the decoder is handed a character outside the Base64 alphabet.
    for (size_t i = 5; i + 2 < lines.size(); ++i)
        base64 += lines[i];
    const std::string data = CBase64::Decode(base64);
    // Guards the indexes below, which reach up to byte 7.
    ASSERT_GT(data.size(), 8u);
    EXPECT_EQ(data.substr(0, 3), std::string(3, '\0'));
    // The length is stored with its highest byte first: 0x00 0x01 0x2C means 1 * 256 + 44 = 300.
    // Without the casts, a byte of 0x80 or more could be negative where char is signed and would
    // spoil the higher bits.
    const size_t length = (static_cast<uint8_t>(data[3]) << 16) | (static_cast<uint8_t>(data[4]) << 8)
        | static_cast<uint8_t>(data[5]);
    // A zlib stream at the best level, without a preset dictionary.
    EXPECT_EQ(static_cast<uint8_t>(data[6]), 0x78);
    EXPECT_EQ(static_cast<uint8_t>(data[7]), 0xDA);
    std::string body;
    // The block begins at its length bytes, so just the three zeros are cut off before it is
    // unpacked.
    ASSERT_TRUE(DecompressBlock(data.substr(3), body, {}));
    EXPECT_EQ(body.size(), length);
    // The version-4 body starts with its header: format 4.34.
    EXPECT_EQ(body.substr(0, 2), std::string("\x04\x22", 2));
}

TEST_F(CourseTextTest, PreviousVersionHasNoLeadingZeros)
{
    const std::vector<std::string> lines = Lines(CourseText(m_course, { .previousVersion = true }));
    EXPECT_EQ(lines[3], "Version 3 ");
    std::string base64;
    for (size_t i = 5; i + 2 < lines.size(); ++i)
        base64 += lines[i];
    const std::string data = CBase64::Decode(base64);
    std::string body;
    // The decoded data goes in whole, unlike in the version 4 test: here the block starts at the
    // first byte.
    ASSERT_TRUE(DecompressBlock(data, body, {}));
    EXPECT_EQ(static_cast<uint8_t>(body[0]), 3);
}

TEST_F(CourseTextTest, WriteReadWriteGivesTheSameBytesInBothVersions)
{
    for (bool previous : { false, true }) {
        const std::string text = CourseText(m_course, { .previousVersion = previous });
        bool read = false;
        // The flag tells the second writer which version to produce; the reader gets the text
        // alone and has to find the version there. Comparing bytes also requires the writer to be
        // repeatable and to keep the order of the shapes.
        EXPECT_EQ(ReadAndWriteAgain(text, previous, &read), text) << previous;
        EXPECT_TRUE(read);
    }
    // Both reads ran with messages switched on, so an empty list means that neither had anything
    // to report.
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(CourseTextTest, SelectedOnlyWritesTheSelection)
{
    (*m_course.GetShapes().begin())->SetSelected(true);
    CCourse copy;
    std::istringstream in(CourseText(m_course, { .selectedOnly = true }));
    ASSERT_TRUE(ReadCourseText(copy, in, {}));
    // The course holds two shapes and one was selected, so a writer that ignored the option would
    // give 2 here.
    EXPECT_EQ(copy.GetShapes().size(), 1u);
}

TEST_F(CourseTextTest, MergingAddsTheShapesSelected)
{
    const std::string text = CourseText(m_course, {});
    CCourse target;
    target.RestoreRingSize(6000, 4800);
    AddShape(target, { 600, 600 }, { 50, 50 });
    std::istringstream in(text);
    ASSERT_TRUE(ReadCourseText(target, in, { .merge = true }));
    // One shape was there and two come from the text. A read that replaced the contents would
    // leave 2.
    ASSERT_EQ(target.GetShapes().size(), 3u);
    int selected = 0;
    for (const CShape* shape : target.GetShapes())
        selected += shape->IsSelected() ? 1 : 0;
    // Two of the three are selected, as many as the text brought in; the shape added beforehand
    // was not selected.
    EXPECT_EQ(selected, 2);
}

// Forms a course text takes on its way through mail and clipboards.
struct CMangling {
    // Becomes the end of the test's name, so it has to be unique within the list and made of
    // letters and digits.
    const char* name;
    // A plain function pointer, so the lambdas in the list can convert to it just as long as they
    // capture nothing.
    std::string (*mangle)(const std::string& text);
};

// CourseTextTest is already a testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second testing::Test base.
class CourseTextManglingTest : public CourseTextTest, public testing::WithParamInterface<CMangling> {};

TEST_P(CourseTextManglingTest, StillReads)
{
    const std::string text = CourseText(m_course, {});
    bool read = false;
    // Compared with the text before it was altered, so the reader has to undo the change
    // completely. An address in the viewer line makes no difference, since the writer takes it
    // from the preference.
    EXPECT_EQ(ReadAndWriteAgain(GetParam().mangle(text), false, &read), text);
    EXPECT_TRUE(read);
}

INSTANTIATE_TEST_SUITE_P(
    Mail, CourseTextManglingTest,
    testing::Values(
        CMangling { "QuotedTwice", [](const std::string& text) { return Joined(Lines(text), "> > "); } },
        CMangling { "DataLineSplitWithAStar",
                    [](const std::string& text) {
                        // Index 5 is the first data line. Its 64 characters become 20 and a "*",
                        // then a new line with the other 44, which the reader has to join again
                        // without the star.
                        std::vector<std::string> lines = Lines(text);
                        const std::string data = lines[5];
                        lines[5] = data.substr(0, 20) + "*";
                        lines.insert(lines.begin() + 6, data.substr(20));
                        return Joined(lines);
                    } },
        CMangling { "DoubleQuoted",
                    [](const std::string& text) {
                        std::vector<std::string> lines = Lines(text);
                        // The lines that hold a single blank are quoted as well, so the reader
                        // meets them as a blank between two quotes.
                        for (std::string& line : lines)
                            line = "\"" + line + "\"";
                        return Joined(lines);
                    } },
        CMangling { "VersionJoinedToTheViewerLine",
                    [](const std::string& text) {
                        // The version and viewer lines run together with nothing between them, so
                        // the number has to be taken from "4For". The old viewer line is then
                        // removed, which leaves the text one line shorter.
                        std::vector<std::string> lines = Lines(text);
                        lines[3] = "Version 4For a free viewer, go to http://127.0.0.1/viewer";
                        lines.erase(lines.begin() + 4);
                        return Joined(lines);
                    } },
        CMangling { "LineFeedsOnlyAndTextAround",
                    [](const std::string& text) {
                        // No carriage return is left, and there is ordinary text before the Begin
                        // line and after the End line that the reader has to pass over.
                        std::string out = "Here is the course you asked for.\n";
                        for (const std::string& line : Lines(text))
                            out += line + "\n";
                        return out + "Regards\n";
                    } }),
    [](const testing::TestParamInfo<CMangling>& info) { return info.param.name; });

TEST_F(CourseTextTest, WithoutEndNothingIsReadAndTheUserIsTold)
{
    std::vector<std::string> lines = Lines(CourseText(m_course, {}));
    // Removes the End line and the blank line after it; the data itself stays complete.
    lines.resize(lines.size() - 2);
    CCourse copy;
    // Differs from the 6000 of the written course, so the width check below would show a failed
    // read that had already taken over the ring size.
    copy.RestoreRingSize(2400, 2400);
    std::istringstream in(Joined(lines));
    EXPECT_FALSE(ReadCourseText(copy, in, { .showMessages = true }));
    EXPECT_TRUE(copy.GetShapes().empty());
    EXPECT_EQ(copy.GetWidth(), 2400);
    EXPECT_EQ(ShownMessages(), std::vector<std::wstring> { GetString(UiText::MessageCourseCouldRead) });
}

TEST_F(CourseTextTest, DamagedDataChangesNothing)
{
    std::vector<std::string> lines = Lines(CourseText(m_course, {}));
    // Both replacements are Base64 letters, so the line still decodes to the same length and the
    // damage lies in the bytes. Characters 10 and 11 carry the low half of byte 7 and all of byte
    // 8: byte 7 turns from 0xDA into 0xD0, and 0x78D0 is no longer a multiple of 31, as a zlib
    // header must be.
    lines[5][10] = lines[5][10] == 'A' ? 'B' : 'A';
    lines[5][11] = lines[5][11] == 'A' ? 'B' : 'A';
    CCourse copy;
    copy.RestoreRingSize(2400, 2400);
    std::istringstream in(Joined(lines));
    EXPECT_FALSE(ReadCourseText(copy, in, { .showMessages = true }));
    EXPECT_TRUE(copy.GetShapes().empty());
    EXPECT_EQ(copy.GetWidth(), 2400);
    EXPECT_EQ(ShownMessages(), std::vector<std::wstring> { GetString(UiText::MessageCourseCouldRead) });
}

TEST_F(CourseTextTest, TextWithoutBeginIsNoCourse)
{
    CCourse copy;
    // The other envelope lines are present, so it is the lack of a Begin line alone that makes
    // this no course. It has its own message, different from the one for a course that cannot be
    // read.
    std::istringstream in("Dimensions 100 80\r\nVersion 4\r\nEnd Trevalle\r\n");
    EXPECT_FALSE(ReadCourseText(copy, in, { .showMessages = true }));
    EXPECT_EQ(ShownMessages(), std::vector<std::wstring> { GetString(UiText::MessageNoCourseWas) });
    std::istringstream quiet("nothing at all");
    EXPECT_FALSE(ReadCourseText(copy, quiet, {}));
    // Still the one message of the first read: without showMessages the second failure stays
    // silent.
    EXPECT_EQ(ShownMessages().size(), 1u);
}

TEST_F(CourseTextTest, EmptyGivesAnEmptyCourse)
{
    CCourse copy;
    // The Empty line completes the course by itself; there is neither data nor an End line, and
    // the read still succeeds.
    std::istringstream in("Begin Trevalle\r\nVersion 4\r\nEmpty\r\n");
    EXPECT_TRUE(ReadCourseText(copy, in, { .showMessages = true }));
    EXPECT_TRUE(copy.GetShapes().empty());
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(CourseTextTest, DimensionsHandOverToTheOldFormat)
{
    CCourse copy;
    // A Dimensions line in place of the Version line selects the old format. Its numbers are feet,
    // at 120 units each: 100 becomes 12000 and 80 becomes 9600.
    std::istringstream in("Begin Trevalle\r\nDimensions 100 80\r\nEnd Trevalle\r\n");
    EXPECT_TRUE(ReadCourseText(copy, in, {}));
    EXPECT_EQ(copy.GetWidth(), 12000);
    EXPECT_EQ(copy.GetHeight(), 9600);
}

TEST_F(CourseTextTest, WritingClosesTheOpenMotion)
{
    m_course.SetMotion(Motion::MoveSelection);
    // Called for its effect on the course, and the text is dropped. The open move is finished
    // first and becomes a step that can be undone, as the label below shows.
    CourseText(m_course, {});
    EXPECT_EQ(m_course.GetMotion(), Motion::None);
    EXPECT_EQ(m_course.GetUndoLabel(), GetString(UiText::MotionMove));
}

// Opened as binary so that "\r\n" arrives unchanged. A file that cannot be opened gives an empty
// string, not an error, so callers that need content must check for it.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

TEST_F(CourseTextTest, SavingWritesTheText)
{
    const std::filesystem::path path = std::filesystem::path(TREVALLE_TEST_OUTPUT) / "course-saved.agl";
    ASSERT_TRUE(WriteCourseFile(m_course, path.wstring(), {}));
    EXPECT_EQ(ReadFile(path), CourseText(m_course, {}));
}

TEST_F(CourseTextTest, ABodyThatCannotBeCompressedWritesNothing)
{
    const std::filesystem::path path = std::filesystem::path(TREVALLE_TEST_OUTPUT) / "course-uncompressed.agl";
    // The temporary stream is closed at the end of this statement, so "old" is on disk before the
    // save is tried.
    std::ofstream(path, std::ios::binary) << "old";
    auto bulk = std::make_unique<CBulkShape>();
    bulk->Init(&m_course, &TextShapeType(), CTransform(), DisplayState::Normal);
    m_course.InsertIntoShapeSet(bulk.release());
    std::ostringstream out;
    CExpectedCheck expected("CourseText");
    EXPECT_FALSE(WriteCourseText(m_course, out, {}));
    // Not even the head lines may reach the stream, so the body has to be compressed before the
    // first line is written.
    EXPECT_TRUE(out.str().empty());
    EXPECT_FALSE(WriteCourseFile(m_course, path.wstring(), {}));
    EXPECT_EQ(ReadFile(path), "old");
}

// Room for a few bytes and no more, like a full disk.
class CFullBuffer final : public std::streambuf {
public:
    // The buffer has these 16 bytes and no overflow() of its own; the inherited one reports
    // failure, upon which the ostream sets badbit. Two blank lines take 3 bytes each, so the room
    // ends after 10 characters of the Begin line.
    CFullBuffer() { setp(m_room, m_room + sizeof(m_room)); }

private:
    char m_room[16] {};
};

TEST_F(CourseTextTest, AStreamThatFailsIsReported)
{
    CFullBuffer full;
    std::ostream fullStream(&full);
    EXPECT_FALSE(WriteCourseText(m_course, fullStream, {}));

    // Here the stream is bad before the first byte, so the writer has to look at the stream's
    // state and not just at its own steps.
    std::ostringstream failedBefore;
    failedBefore.setstate(std::ios::badbit);
    EXPECT_FALSE(WriteCourseText(m_course, failedBefore, {}));

    // The counterpart: the same course on a sound stream succeeds, so the failures above come from
    // the streams.
    std::ostringstream fine;
    EXPECT_TRUE(WriteCourseText(m_course, fine, {}));
}

TEST_F(CourseTextTest, AFailedSaveLeavesThePreviousFileWhole)
{
    const std::filesystem::path path = std::filesystem::path(TREVALLE_TEST_OUTPUT) / "course-kept.agl";
    std::ofstream(path, std::ios::binary) << "old";
    // Many shapes, so that the text is larger than the files the process may write.
    for (int i = 0; i < 200; ++i)
        AddShape(m_course, { 100.0f + i * 20, 100.0f + i * 7 }, { 100.0f + i, 40 });
    rlimit saved {};
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &saved));
    // Writing past the limit raises SIGXFSZ, which by default ends the process. While it is
    // ignored, the write fails with an error that the save can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Just the soft limit is lowered. A process without privileges may raise it again up to the
    // hard limit, which is what makes the restoring call below possible.
    small.rlim_cur = 1000;
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    // The result is kept and checked later, so that the limit and the handler are back in place
    // before gtest reports anything; its own output to a file would fall under the limit too.
    const bool written = WriteCourseFile(m_course, path.wstring(), {});
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    // The old content survives just if the save does not empty or overwrite the file before the
    // new text is completely written.
    EXPECT_EQ(ReadFile(path), "old");
}

struct CLineCase {
    const char* name;
    std::string input;
    std::vector<std::string> lines;
};

class TextLineTest : public testing::TestWithParam<CLineCase> {};

TEST_P(TextLineTest, ReadsLogicalLines)
{
    std::istringstream in(GetParam().input);
    std::vector<std::string> lines;
    std::string line;
    // Passing false lets the reader drop double quotes. The loop ends at the first false, so a
    // line that is skipped must not be reported as an end.
    while (ReadTextLine(in, line, false))
        lines.push_back(line);
    EXPECT_EQ(lines, GetParam().lines);
    // Asking again after the end must give false again, not the last line once more.
    EXPECT_FALSE(ReadTextLine(in, line, false));
}

// In "ab*", "> cd*", "ef" each star joins the next line after its quote marks are stripped, giving
// "abcdef". 0xC1 without its high bit is 0x41, "A". That literal is split so that "b" is not taken
// as another hex digit, and its length of 5 keeps the zero byte but ends after "\r".
INSTANTIATE_TEST_SUITE_P(
    Lines, TextLineTest,
    testing::Values(CLineCase { "EmptyLinesAndPairsSkipped", "a\r\n\r\n\n\rb", { "a", "b" } },
                    CLineCase { "QuotesAndBlanksStripped", "> >\t\"x y\" >\r\n", { "x y" } },
                    CLineCase { "StarContinues", "ab*\r\n> cd*\r\nef\r\ng", { "abcdef", "g" } },
                    CLineCase { "ContinuedToTheEnd", "ab*", { "ab" } },
                    CLineCase { "HighBitsAndZerosDropped", std::string("\xC1" "b\0c\r\n", 5), { "Abc" } },
                    CLineCase { "OnlyStrippedCharacters", "> > \r\n\t\r\n", {} }),
    [](const testing::TestParamInfo<CLineCase>& info) { return info.param.name; });

TEST(TextLineTest, KeepsQuotesWhenAsked)
{
    std::istringstream in("say \"hi\"\r\n");
    std::string line;
    // With true the double quotes stay, where the cases above lose them.
    ASSERT_TRUE(ReadTextLine(in, line, true));
    EXPECT_EQ(line, "say \"hi\"");
}

struct CTokenCase {
    const char* name;
    std::string line;
    std::vector<std::string> tokens;
};

class TokenTest : public testing::TestWithParam<CTokenCase> {};

TEST_P(TokenTest, SplitsAtBlanksTabsAndAfterEquals)
{
    std::vector<std::string> tokens;
    // NextToken moves this on with each call. It has to start at 0 and be passed back untouched
    // for the same line.
    size_t position = 0;
    std::string token;
    while (NextToken(GetParam().line, position, token))
        tokens.push_back(token);
    EXPECT_EQ(tokens, GetParam().tokens);
}

// An "=" ends a token and belongs to it, so "= x==" gives "=", "x=" and "=": the last one stands
// alone because nothing precedes it. A line of blanks and tabs gives no token.
INSTANTIATE_TEST_SUITE_P(Tokens, TokenTest,
                         testing::Values(CTokenCase { "Blanks", "  a  b\t c ", { "a", "b", "c" } },
                                         CTokenCase { "KeyAndValue", "Key=value", { "Key=", "value" } },
                                         CTokenCase { "LoneEquals", "= x==", { "=", "x=", "=" } },
                                         CTokenCase { "Nothing", " \t ", {} }),
                         [](const testing::TestParamInfo<CTokenCase>& info) { return info.param.name; });

}

namespace {

std::string ReadFixture(const std::string& name)
{
    return ReadFile(std::filesystem::path(TREVALLE_TEST_INPUTS) / "courses" / name);
}

struct CFixtureCase {
    const char* name;
    const char* file;
    // The expected result of the read. It can be true along with a message: an old-format file
    // with an unknown name keeps its other shapes and reports the lines it left out.
    bool read;
    size_t shapes;
    // The message shown, 0 for none.
    CStringTable::Id message;
};

class CourseFixtureTest : public testing::TestWithParam<CFixtureCase> {
protected:
    CourseFixtureTest()
    {
        CMessageBox::SetPresenter(RecordMessage);
        ShownMessages().clear();
    }
};

TEST_P(CourseFixtureTest, Reads)
{
    const CFixtureCase& fixture = GetParam();
    const std::string text = ReadFixture(fixture.file);
    // A missing fixture reads as an empty text, which could pass for a case that expects no
    // course. The test stops here instead.
    ASSERT_FALSE(text.empty()) << fixture.file;
    CCourse course;
    std::istringstream in(text);
    EXPECT_EQ(ReadCourseText(course, in, { .showMessages = true }), fixture.read);
    EXPECT_EQ(course.GetShapes().size(), fixture.shapes);
    const std::vector<std::wstring> expected = fixture.message ? std::vector { GetString(fixture.message) }
                                                               : std::vector<std::wstring> {};
    EXPECT_EQ(ShownMessages(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CourseFixtureTest,
    testing::Values(CFixtureCase { "Version4", "five-obstacles-v4.agl", true, 5, 0 },
                    // Version 3 stores the barrel, the gate and the tango mat as older kinds:
                    // the two tables, the barrel as the obstacle number and the gate as the
                    // unusable area they are stored as, and the tango mat as a pause box.
                    CFixtureCase { "Version3", "five-obstacles-v3.agl", true, 5, 0 },
                    CFixtureCase { "QuotedTwice", "quoted-twice.txt", true, 5, 0 },
                    CFixtureCase { "DataLineContinued", "data-line-continued.agl", true, 5, 0 },
                    CFixtureCase { "DoubleQuoted", "double-quoted.agl", true, 5, 0 },
                    CFixtureCase { "MissingEnd", "missing-end.agl", false, 0, UiText::MessageCourseCouldRead },
                    CFixtureCase { "DamagedData", "damaged-data.agl", false, 0, UiText::MessageCourseCouldRead },
                    CFixtureCase { "Empty", "empty-course.agl", true, 0, 0 },
                    CFixtureCase { "NoBegin", "no-begin.txt", false, 0, UiText::MessageNoCourseWas },
                    CFixtureCase { "OldFormat", "old-format-100x80.txt", true, 2, 0 },
                    CFixtureCase { "OldFormatUnknownName", "old-format-unknown-name.txt", true, 2, UiText::MessageSomeLinesCourse }),
    [](const testing::TestParamInfo<CFixtureCase>& info) { return info.param.name; });

std::string ReadAndWrite(const std::string& text)
{
    CCourse course;
    std::istringstream in(text);
    EXPECT_TRUE(ReadCourseText(course, in, {}));
    return CourseText(course, {});
}

TEST(CourseFixtureFileTest, WrittenAgainGivesTheSameBytes)
{
    const std::string current = ReadFixture("five-obstacles-v4.agl");
    // The expected bytes come from a stored file, so this also catches a change that the writer
    // and the reader make together, which a round trip in memory would not notice.
    EXPECT_EQ(ReadAndWrite(current), current);
}

// The kinds, places and angles of a course's shapes as the previous version stores them: a
// kind stored under an older id as that kind, when its shapes are built.
std::vector<CShapeFacts> KeptByThePreviousVersion(const CCourse& course)
{
    // Used just to ask for ids: GetTypeId looks at the archive's version, so a writer set to 3.84
    // yields the id a kind is stored under there.
    CArchiveWriter previous;
    previous.SetVersion(3, 84);
    std::vector<CShapeFacts> kept;
    for (CShape* shape : course.GetShapes()) {
        const uint32_t storedId = shape->GetType()->GetTypeId(&previous);
        const CShapeType* stored = FindShapeType(storedId);
        // Leaves out kinds whose stored id has no type, or has a type that builds no shape. The
        // lookup is tested first because it may give null.
        if (!stored || !stored->CreateShape())
            continue;
        CShapeFacts facts = FactsOf(*shape);
        // The stored id replaces the current one, and colours and data are emptied, so that
        // comparing two facts comes down to the remaining fields, such as place and angle.
        facts.typeId = storedId;
        facts.colours.clear();
        facts.data.clear();
        kept.push_back(facts);
    }
    return kept;
}

TEST(CourseFixtureFileTest, PreviousVersionPlacesShapesAsItsCurrentTwin)
{
    CCourse current;
    std::istringstream currentText(ReadFixture("five-obstacles-v4.agl"));
    ASSERT_TRUE(ReadCourseText(current, currentText, {}));
    CCourse previous;
    std::istringstream previousText(ReadFixture("five-obstacles-v3.agl"));
    ASSERT_TRUE(ReadCourseText(previous, previousText, {}));
    // The two tables, the barrel as an obstacle number, the gate as an unusable area and the
    // tango mat as a pause box, the last table after the gate's corner points.
    const std::vector<CShapeFacts> expected = KeptByThePreviousVersion(current);
    std::vector<uint32_t> ids;
    std::ranges::transform(expected, std::back_inserter(ids), &CShapeFacts::typeId);
    EXPECT_EQ(ids, (std::vector<uint32_t> { 300, 190, 350, 220, 300 }));
    EXPECT_EQ(expected[4].position, (CPoint { 8400, 4800 }));
    // The course's order puts areas first and numbers last: compared from left to right.
    std::vector<CShapeFacts> kept = KeptByThePreviousVersion(previous);
    // The previous course went through the same reduction, so both lists hold stored ids and can
    // be compared field by field.
    ASSERT_EQ(kept.size(), expected.size());
    // Compares x alone, and the sort does not keep the order of equal elements. The fixtures
    // therefore need shapes with different x values.
    const auto byX = [](const CShapeFacts& a, const CShapeFacts& b) { return a.position.x < b.position.x; };
    std::ranges::sort(kept, byX);
    std::vector<CShapeFacts> expectedByX = expected;
    std::ranges::sort(expectedByX, byX);
    EXPECT_EQ(kept, expectedByX);
    // The barrel comes back as an empty oval number.
    const auto barrel = std::ranges::find_if(previous.GetShapes(), [](const CShape* shape) {
        return shape->GetType()->GetTypeId(nullptr) == Kind::ObstacleNumber.typeId;
    });
    // Has to stop the test when nothing is found, since the next line dereferences the iterator.
    ASSERT_NE(barrel, previous.GetShapes().end());
    EXPECT_EQ(FactsOf(**barrel).data, std::string("\x00\x00\x1D", 3));
    EXPECT_EQ(previous.GetWidth(), current.GetWidth());
    EXPECT_EQ(previous.GetHeight(), current.GetHeight());
}

struct CMarkCase {
    const char* name;
    const char* file;
    // The course is marked as read from a file, as the window marks a course it opens.
    bool readFromFile;
    // Reads the text into the course as a paste does, in place of an ordinary read.
    bool merge;
    bool marked;
};

class PreviousVersionMarkTest : public testing::TestWithParam<CMarkCase> {};

TEST_P(PreviousVersionMarkTest, IsSetByAPreviousVersionFile)
{
    CCourse course;
    // Set before reading, because the read decides from this flag whether to mark the course.
    course.SetReadFromFile(GetParam().readFromFile);
    std::istringstream in(ReadFixture(GetParam().file));
    ASSERT_TRUE(ReadCourseText(course, in, { .merge = GetParam().merge }));
    EXPECT_EQ(course.ReadPreviousVersion(), GetParam().marked);
}

// The first case meets all the conditions for the mark: an older file, a course read from a file,
// and no merge. Each of the others changes one of them and loses the mark.
INSTANTIATE_TEST_SUITE_P(Files, PreviousVersionMarkTest,
                         testing::Values(CMarkCase { "PreviousVersionFile", "five-obstacles-v3.agl", true, false, true },
                                         CMarkCase { "CurrentVersionFile", "five-obstacles-v4.agl", true, false, false },
                                         CMarkCase { "PreviousVersionText", "five-obstacles-v3.agl", false, false, false },
                                         // A paste brings in shapes, not the file's version.
                                         CMarkCase { "PreviousVersionPasted", "five-obstacles-v3.agl", true, true, false }),
                         [](const testing::TestParamInfo<CMarkCase>& info) { return info.param.name; });

TEST(CourseFixtureFileTest, ReadingAFileMarksTheCourseAndASaveInTheCurrentFormatClearsTheMark)
{
    const std::filesystem::path inputs = std::filesystem::path(TREVALLE_TEST_INPUTS) / "courses";
    CCourse course;
    // No flag is set by hand here: ReadCourseFile itself marks the course as read from a file, and
    // that leads to the previous-version mark.
    ASSERT_TRUE(ReadCourseFile(course, (inputs / "five-obstacles-v3.agl").wstring(), {}));
    EXPECT_TRUE(course.IsReadFromFile());
    EXPECT_TRUE(course.ReadPreviousVersion());
    // The two tables, the tango mat as a pause box, the barrel as the empty obstacle number
    // and the gate as the unusable area they are stored as.
    EXPECT_EQ(course.GetShapes().size(), 5u);

    const std::filesystem::path saved = std::filesystem::path(TREVALLE_TEST_OUTPUT) / "course-previous-mark.agl";
    // Saving in the previous version keeps the mark. The second save to the same path, in the
    // current version, is the one that clears it.
    ASSERT_TRUE(WriteCourseFile(course, saved.wstring(), { .previousVersion = true }));
    EXPECT_TRUE(course.ReadPreviousVersion());
    ASSERT_TRUE(WriteCourseFile(course, saved.wstring(), {}));
    EXPECT_FALSE(course.ReadPreviousVersion());

    CCourse missing;
    EXPECT_FALSE(ReadCourseFile(missing, (inputs / "no-such-course.agl").wstring(), {}));
    EXPECT_TRUE(missing.GetShapes().empty());
}

class CourseFileUnreadableTest : public testing::TestWithParam<CUnreadableFile> {
protected:
    CourseFileUnreadableTest()
    {
        CMessageBox::SetPresenter(RecordMessage);
        ShownMessages().clear();
    }
    // Removes the folder together with the file a case made in it. The member is still valid here,
    // as members are destroyed after the destructor's body.
    ~CourseFileUnreadableTest() override { std::filesystem::remove_all(m_folder); }

    const std::filesystem::path m_folder = MakeTemporaryFolder("trevalle-unreadable");
};

// A file that holds nothing to read gives no course, at once, and with messages one box that
// names the file and the reason.
TEST_P(CourseFileUnreadableTest, ReadsNothingAndSaysWhy)
{
    // The case creates its own unreadable file in the folder and returns the path, which the
    // message is later expected to contain.
    const std::wstring path = GetParam().make(m_folder).wstring();
    CCourse course;
    EXPECT_FALSE(ReadCourseFile(course, path, {}));
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_FALSE(ReadCourseFile(course, path, { .showMessages = true }));
    // Comparing the whole list shows that there was exactly one box. It carries the path and the
    // error number as text.
    EXPECT_EQ(ShownMessages(), std::vector { GetString(UiText::MessageCouldOpenedError, path, std::to_wstring(GetParam().reason)) });
    EXPECT_TRUE(course.GetShapes().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, CourseFileUnreadableTest, testing::ValuesIn(UnreadableFiles()),
                         [](const testing::TestParamInfo<CUnreadableFile>& info) { return info.param.name; });

// The envelope of a bare body fixture (its first byte, "B" or "b", names the version).
std::string EnvelopeOfBody(const std::string& fixture)
{
    // Drops the version letter, which is not part of the body. For a missing or empty fixture,
    // substr(1) throws std::out_of_range, so the test fails here.
    const std::string body = ReadFile(std::filesystem::path(TREVALLE_TEST_INPUTS) / "course-bodies" / fixture).substr(1);
    std::string block;
    EXPECT_TRUE(CompressBlock(body, block, true, {}));
    // The same layout as in a version 4 text: three zeros, then the block with its length. The
    // reader needs neither the viewer line nor the blank lines, so they are left out.
    const std::string data = std::string(3, '\0') + block;
    return "Begin Trevalle\r\nVersion 4\r\n" + CBase64::Encode(data.data(), data.size(), 64) + "\r\nEnd Trevalle\r\n";
}

TEST(CourseFixtureFileTest, ANegativeOrganisationIndexReadsAsTheGenericList)
{
    CCourse course;
    // Starts from another index, so that the 0 at the end must come from the text and not from a
    // new course's initial value.
    course.RestoreSpecList(7);
    std::istringstream in(EnvelopeOfBody("negative-organisation.body"));
    EXPECT_TRUE(ReadCourseText(course, in, {}));
    EXPECT_EQ(course.GetSpecList().GetIndex(), 0);
}

// A table pasted into a course that holds a mini chute, which the previous version stores
// under the window jump's id, not built here: written in that version and read back, the mini
// chute is left out and the shapes after it keep their places.
TEST(CourseFixtureFileTest, ShapesAfterAMiniChuteReadBackFromThePreviousVersion)
{
    CCourse course;
    PlaceShape(course, *FindShapeType(Kind::MiniChute.typeId), { 3000, 3000 }, 45);
    PlaceShape(course, *FindShapeType(Kind::Tunnel.typeId), { 6000, 3000 }, 45);
    std::istringstream pasted(EnvelopeOfBody("table-at-ring-edge.body"));
    ASSERT_TRUE(ReadCourseText(course, pasted, { .merge = true }));

    CCourse read;
    std::istringstream written(CourseText(course, { .previousVersion = true }));
    ASSERT_TRUE(ReadCourseText(read, written, {}));
    // Kind, place and angle are compared together and in the order of the course, so a shape that
    // is missing, moved or out of order shows up.
    std::vector<std::tuple<uint32_t, CPoint, int32_t>> placed;
    for (CShape* shape : read.GetShapes()) {
        const CShapeFacts facts = FactsOf(*shape);
        placed.emplace_back(facts.typeId, facts.position, facts.degrees);
    }
    // The previous version stores the mini chute as a window jump, which it comes back as.
    EXPECT_EQ(placed, (std::vector<std::tuple<uint32_t, CPoint, int32_t>> { { 380, { 3000, 3000 }, 45 },
                                                                           { 340, { 6000, 3000 }, 45 },
                                                                           { 300, { 18, 0 }, 104 } }));
}

TEST(CourseFixtureFileTest, OldFormatPlacesShapesInFeetFromTheBottom)
{
    CCourse course;
    std::istringstream in(ReadFixture("old-format-100x80.txt"));
    ASSERT_TRUE(ReadCourseText(course, in, {}));
    EXPECT_EQ(course.GetWidth(), 12000);
    EXPECT_EQ(course.GetHeight(), 9600);
    std::vector<std::pair<float, float>> positions;
    for (const CShape* shape : course.GetShapes())
        positions.emplace_back(shape->GetPosition().x, shape->GetPosition().y);
    // Sorted by x so that the check does not depend on the order in the course. Stored y runs down
    // from the top: 3 inches are 30 units, so 9600 - 30 = 9570, and 40 feet are 4800, so 9600 -
    // 4800 = 4800.
    std::sort(positions.begin(), positions.end());
    // (10 ft + 6 in, 0 ft + 3 in) and (20 ft, 40 ft) up from the bottom of an 80 ft ring.
    EXPECT_EQ(positions, (std::vector<std::pair<float, float>> { { 1260, 9570 }, { 2400, 4800 } }));
}


// Numbers of any size, and junk after them, give shapes a body stores as they are shown: the
// position held after the ring height is taken off, the angle reduced exactly.
TEST(CourseFixtureFileTest, OldFormatNumbersOfAnySizeSaveAsTheyRead)
{
    CCourse course;
    std::istringstream in(ReadFixture("old-format-huge-values.txt"));
    ASSERT_TRUE(ReadCourseText(course, in, {}));
    // The defaulted comparison is exact for the floats as well: a saved value that differs by the
    // smallest step counts as a failure.
    struct CPlaced {
        float x;
        float y;
        float angle;
        bool operator==(const CPlaced&) const = default;
    };
    const auto placed = [](const CCourse& read) {
        std::vector<CPlaced> shapes;
        for (const CShape* shape : read.GetShapes()) {
            const CPoint position = shape->GetPosition();
            shapes.push_back({ position.x, position.y, shape->GetPlacement().GetRotation() });
        }
        return shapes;
    };
    // 32767 is the largest signed 16-bit number; the huge positions are held at it.
    const std::vector<CPlaced> expected { { 32767, 32767, -82 }, { 1080, 8520, 80 }, { 32767, 32767, -128 } };
    ASSERT_EQ(placed(course).size(), expected.size());
    EXPECT_TRUE(placed(course) == expected);
    CCourse again;
    std::istringstream saved(CourseText(course, {}));
    ASSERT_TRUE(ReadCourseText(again, saved, {}));
    // The second course is read from the saved text. Equality with the same list shows that saving
    // neither wraps nor rounds the values the first read settled on.
    EXPECT_TRUE(placed(again) == expected);
}

}
