/*
 * Draws small scenes through the EPS writer and compares the PostScript text that comes out. Most
 * tests wrap a drawing function in a CDrawnShape, hang it in a CScene as a layer, write the scene
 * to a string and cut out the lines between two known markers. The table of cases checks the
 * encoding array, the body and the process colours of one drawing each. The EpsFileTest fixture
 * writes to disk instead, and checks the result, the bytes and what is left in the folder, also
 * when writing fails.
 */
#include "EpsGraphics.h"

#include "Bitmap.h"
#include "ErrorLog.h"
#include "DrawnShape.h"
#include "ExpectedCheck.h"
#include "SampleScene.h"
#include "Scene.h"
#include "Subshape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using DrawFunction = std::function<void(CGraphics&)>;

constexpr CColor kRed = MakeColor(255, 0, 0);
constexpr CColor kGreen = MakeColor(0, 128, 0);
// Equal channels are written as one number, 64 g, where kRed needs 255 0 0 rgb.
constexpr CColor kDarkGrey = MakeColor(64, 64, 64);

// The string is taken while the writer is still alive, so the constructor has to write the whole
// document, trailer included. BodyLines and EpsFileTest::Write depend on the default sizes given
// here.
std::string WriteEps(const CScene& scene, CSize pageSize = { 200, 100 }, CSize viewSize = { 400, 200 })
{
    std::ostringstream stream;
    CEpsGraphics writer(stream, scene, pageSize, viewSize);
    return stream.str();
}

// The scene holds only the address of the layer, so both stay in this function until the text has
// been written.
std::string WriteEps(const DrawFunction& draw)
{
    const CDrawnShape layer(draw);
    CScene scene(true, 1);
    scene.m_layers[0] = &layer;
    return WriteEps(scene);
}

// Splits at CR LF only, so a bare LF stays inside its line and shows up in a comparison. For
// "a\r\nb\r\n" start moves from 0 to 3 to 6, the size of the text; anything after the last CR LF
// is not returned but fails the check below.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(text.size(), start) << "the last line has no CR LF";
    return lines;
}

// The lines between the first line equal to `after` and the next equal to `before`.
std::vector<std::string> LinesBetween(const std::string& text, const std::string& after, const std::string& before)
{
    const std::vector<std::string> lines = SplitLines(text);
    const auto first = std::ranges::find(lines, after);
    if (first == lines.end())
        return { "no line " + after };
    // Without a closing line the result runs to the end of the text, so a missing marker shows as
    // surplus lines.
    const auto last = std::find(first + 1, lines.end(), before);
    return { first + 1, last };
}

// The marker is the page transform for WriteEps's default sizes, 200 by 100 shown as 400 by 200,
// with its trailing space. A scene written at other sizes gives the "no line" message instead of a
// body.
std::vector<std::string> BodyLines(const std::string& text)
{
    return LinesBetween(text, "200 400 div 100 200 div scale ", "grestore");
}

// Gives "missing" unless the colours comment is the single line between the trailer and the end
// mark, so an extra trailer line fails the test too.
std::string ProcessColours(const std::string& text)
{
    const std::vector<std::string> lines = LinesBetween(text, "%%Trailer", "%%EOF");
    const std::string prefix = "%%DocumentProcessColors: ";
    return lines.size() == 1 && lines[0].starts_with(prefix) ? lines[0].substr(prefix.size()) : "missing";
}

std::string ReadFile(const std::filesystem::path& path)
{
    // Binary mode keeps CR LF as it is. A file that cannot be opened reads as an empty string,
    // which is why the golden test first asserts that its text is not empty.
    std::ifstream stream(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>() };
}

// A fresh folder of the running test's own, since tests run in parallel.
std::filesystem::path OutputFolder()
{
    // Needs a running test. The folder takes the test's name without its suite, so tests that use
    // it need names that differ across suites.
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::filesystem::path folder = std::filesystem::path(TREVALLE_TEST_OUTPUT) / "eps" / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void StrokeLine(CGraphics& g, CPoint from, CPoint to)
{
    g.BeginPolyline(1);
    g.MoveTo(from);
    g.LineTo(to);
    g.EndPath();
}

// Three points and no closing call: the writer adds the closing cp itself. Y is negated on output,
// so (0, 1) becomes "0 -1 l".
void FillTriangle(CGraphics& g, CColor colour)
{
    g.SetFillColor(colour);
    g.BeginPath(false, true, 1);
    g.MoveTo({ 0, 0 });
    g.LineTo({ 1, 0 });
    g.LineTo({ 0, 1 });
    g.EndPath();
}

// Text, a red stroke with a curve, and a hatched and stroked rectangle.
void DrawTextStrokeHatch(CGraphics& g)
{
    g.SetFont(CFont(false, 16));
    // The fill colour in force when text is drawn fills the box behind it; the letters do not take
    // it.
    g.SetFillColor(MakeColor(255, 255, 255));
    g.DrawText(L"Caf\u00e9", { 20, 30 });

    g.SetStrokeColor(kRed);
    g.SetLineWidth(2);
    g.BeginPolyline(1);
    g.MoveTo({ 100, 20 });
    g.LineTo({ 180, 60 });
    g.CurveTo({ 200, 20 }, { 240, 100 }, { 260, 60 });
    g.EndPath();

    g.SetBrushType(kHatchBrush);
    g.SetFillColor(kGreen);
    g.SetHatchScale(1.5f);
    g.BeginPath(true, true, 1);
    g.AddRect(CRect(40, 100, 140, 180));
    g.EndPath();
}

TEST(EpsGraphicsTest, MatchesTheGoldenFileByteForByte)
{
    const std::string golden = ReadFile(std::filesystem::path(TREVALLE_TEST_INPUTS) / "golden/text-stroke-hatch.eps");
    ASSERT_FALSE(golden.empty());

    const std::string written = WriteEps(DrawTextStrokeHatch);

    // Comparing line by line first makes a failure name the lines that differ; the comparison of
    // the whole strings then settles the exact bytes.
    EXPECT_EQ(SplitLines(golden), SplitLines(written));
    EXPECT_EQ(golden, written);
    EXPECT_FALSE(CErrorLog::HasReported());
}

// One drawing's encoding array, body and process colours.
struct CEpsCase {
    const char* name;
    DrawFunction draw;
    std::string extraCharacters;
    std::vector<std::string> body;
    const char* processColours;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CEpsCase. Without it a failing case would be printed as a dump of its bytes.
void PrintTo(const CEpsCase& row, std::ostream* os)
{
    *os << row.name;
}

class EpsGraphicsCaseTest : public testing::TestWithParam<CEpsCase> {};

TEST_P(EpsGraphicsCaseTest, WritesTheExpectedLines)
{
    const CEpsCase& row = GetParam();
    const std::string written = WriteEps(row.draw);

    // These three entries are expected in every document. Characters that need re-encoding add one
    // more line, which starts at code 128 and lists their names in order of first use.
    std::vector<std::string> array { "  39 /quotesingle", "  45 /hyphen", "  96 /grave" };
    if (!row.extraCharacters.empty())
        array.push_back("  128 " + row.extraCharacters);
    EXPECT_EQ(array, LinesBetween(written, "[", "]"));
    EXPECT_EQ(row.body, BodyLines(written));
    EXPECT_EQ(row.processColours, ProcessColours(written));
    EXPECT_FALSE(CErrorLog::HasReported());
}

// With the text at (0, 0) the lower left corner of its box is at y = 17.875, which is written
// rounded and negated as "0 -18 tt". Fill colour and transform are the caller's, and must be set
// before the call.
void DrawText16(CGraphics& g, const std::wstring& text)
{
    g.SetFont(CFont(false, 16));
    g.DrawText(text, { 0, 0 });
}

// Text boxes at size 16: the box is 17.875 high; "Cafe" is 33.797 wide, "A" 10.672, "AB" 21.344.
const CEpsCase kCases[] = {
    { "AsciiTextNeedsNoExtraCharacters", [](CGraphics& g) { DrawText16(g, L"Cafe"); }, "",
      { "16 sf", "0 -18 tt", "128 g 34 18 tb 0 g ", "(Cafe) tm tas" }, "Black" },
    { "AccentedCharacterIsReencoded", [](CGraphics& g) { DrawText16(g, L"Caf\u00e9"); }, "/eacute",
      { "16 sf", "0 -18 tt", "128 g 34 18 tb 0 g ", "(Caf\\200) tm tas" }, "Black" },
    { "ExtraCharactersShareOneLineInOrderOfUse",
      [](CGraphics& g) { DrawText16(g, L"\u00e9\u20ac\u00a0\u00e9"); }, "/eacute/Euro/nbspace",
      { "16 sf", "0 -18 tt", "128 g 31 18 tb 0 g ", "(\\200\\201\\202\\200) tm tas" }, "Black" },
    { "ParenthesesAndBackslashAreEscaped", [](CGraphics& g) { DrawText16(g, L"(a\\)"); }, "",
      { "16 sf", "0 -18 tt", "128 g 24 18 tb 0 g ", "(\\(a\\\\\\)) tm tas" }, "Black" },
    { "OneCharacterIsShownUnspread", [](CGraphics& g) { DrawText16(g, L"A"); }, "",
      { "16 sf", "0 -18 tt", "128 g 11 18 tb 0 g ", "(A) tm ts" }, "Black" },
    { "FontIsSelectedOnlyWhenItChanges",
      [](CGraphics& g) {
          g.SetFont(CFont(false, 16));
          g.DrawText(L"A", { 0, 0 });
          // The box bottom is at 20 + 17.875 = 37.875, hence "0 -38 tt". The font is unchanged, so
          // no sf line comes before it.
          g.DrawText(L"A", { 0, 20 });
          g.SetFont(CFont(true, 16));
          g.DrawText(L"A", { 0, 40 });
      },
      "",
      { "16 sf", "0 -18 tt", "128 g 11 18 tb 0 g ", "(A) tm ts", "0 -38 tt", "128 g 11 18 tb 0 g ", "(A) tm ts",
        "16 sfb", "0 -58 tt", "128 g 12 18 tb 0 g ", "(A) tm ts" },
      "Black" },
    { "TransparentBackgroundIsNotFilled",
      [](CGraphics& g) {
          // The top byte is the alpha. At 0 the box is still measured, 34 by 18, but the grey
          // level and tb that would fill it are left out.
          g.SetFillColor(0x00FFFFFF);
          DrawText16(g, L"Cafe");
      },
      "", { "16 sf", "0 -18 tt", "34 18 0 g ", "(Cafe) tm tas" }, "Black" },
    { "QuarterTurnedTextIsRotated",
      [](CGraphics& g) {
          // The turned bottom edge gives the angle: AB is 21.344 wide, so the edge becomes (0, 21)
          // and "21 0 atan" is 90 degrees. The start corner moves from (0, -18) to (18, 0).
          g.GetTransform().RotateZ(90);
          DrawText16(g, L"AB");
      },
      "", { "16 sf", "18 0 tt 21 0 atan rotate", "128 g 21 18 tb 0 g ", "(AB) tm tas" }, "Black" },
    { "HalfTurnedTextIsRotated",
      [](CGraphics& g) {
          // The bottom edge now points left, as (-21, 0), and "0 -21 atan" is 180 degrees.
          g.GetTransform().RotateZ(180);
          DrawText16(g, L"AB");
      },
      "", { "16 sf", "0 18 tt 0 -21 atan rotate", "128 g 21 18 tb 0 g ", "(AB) tm tas" }, "Black" },
    // Its bottom edge rounds to (0, 0), which has no angle.
    { "TinyTurnedTextIsNotTurnedByZeroOverZero",
      [](CGraphics& g) {
          g.GetTransform().RotateZ(90);
          // Size 0.25 is 1/64 of 16, so the box is about 0.33 by 0.28 and both sides round to 0.
          // PostScript's atan raises an error when both operands are 0, so no rotation may be
          // written.
          g.SetFont(CFont(false, 0.25f));
          g.DrawText(L"AB", { 0, 0 });
      },
      "", { "0.25 sf", "0 0 tt", "128 g 0 0 tb 0 g ", "(AB) tm tas" }, "Black" },
    { "TwoStrokesWriteWidthAndColourOnce",
      [](CGraphics& g) {
          g.SetStrokeColor(kRed);
          g.SetLineWidth(2);
          StrokeLine(g, { 0, 0 }, { 10, 0 });
          // Width and colour still hold from the first stroke, so this one ends in a bare "s".
          StrokeLine(g, { 0, 5 }, { 10, 5 });
      },
      "", { "0 0 m", "10 0 l", "2 p 255 0 0 rgb s", "0 -5 m", "10 -5 l", "s" }, "Cyan Magenta Yellow Black" },
    { "GreyFillKeepsTheProcessColoursBlack",
      [](CGraphics& g) {
          g.SetFillColor(kDarkGrey);
          g.BeginPath(false, true, 1);
          g.AddRect(CRect(0, 0, 10, 10));
          g.EndPath();
      },
      "", { "0 0 m", "0 -10 l", "10 -10 l", "10 0 l", "cp", "64 g f" }, "Black" },
    { "HatchIsRewrittenOnlyWhenItsScaleOrFlagChanges",
      [](CGraphics& g) {
          // The hatch scale is multiplied by that of the transform: 1.5 * 2 is written as "3 h",
          // and 1 * 2 as "2 h".
          g.GetTransform().Scale(2);
          g.SetBrushType(kHatchBrush);
          g.SetHatchScale(1.5f);
          FillTriangle(g, kGreen);
          FillTriangle(g, kGreen);
          g.SetHatchScale(1);
          FillTriangle(g, kGreen);
          // The colour stays green, but it was last written as part of a hatch, so the plain fill
          // has to write it again.
          g.SetBrushType(kSolidBrush);
          FillTriangle(g, kGreen);
      },
      "",
      { "0 0 m", "2 0 l", "0 -2 l", "cp", "{ 0 128 0 rgb } 3 h f", "0 0 m", "2 0 l", "0 -2 l", "cp", "f", "0 0 m",
        "2 0 l", "0 -2 l", "cp", "{ 0 128 0 rgb } 2 h f", "0 0 m", "2 0 l", "0 -2 l", "cp", "0 128 0 rgb f" },
      "Cyan Magenta Yellow Black" },
    // The sub-shape draws through its parent's transform from the default state; the parent's
    // own state comes back after it.
    { "SubshapeDrawsInItsParentsFrame",
      [](CGraphics& g) {
          static const CDrawnShape inner([](CGraphics& h) { StrokeLine(h, { 0, 0 }, { 10, 0 }); });
          g.SetStrokeColor(kRed);
          g.GetTransform().SetTranslation2D({ 100, 0 });
          // The scale applies to points before the translation: x = 10 in the sub-shape lands at
          // 100 + 2 * 10 = 120. The line width scales as well, so the default 1 is written as "2
          // p".
          g.GetTransform().Scale(2);
          g.Subshape(&inner, kAsDrawn, 0);
          // Red is back after the sub-shape's black and has to be written again; the width is
          // still 2 and is not.
          StrokeLine(g, { 0, 0 }, { 1, 0 });
      },
      "", { "100 0 m", "120 0 l", "2 p 0 g s", "100 0 m", "102 0 l", "255 0 0 rgb s" },
      "Cyan Magenta Yellow Black" },
    { "TrianglesAreFilledInTheirFirstVertexColour",
      [](CGraphics& g) {
          g.BeginPrimitive(CGraphics::kTriangles, false, 0);
          g.SetColor(kRed);
          g.AddVertex(0, 0, 0);
          // Blue reaches the second and third vertices only, so it does not appear in the output.
          g.SetColor(MakeColor(0, 0, 255));
          g.AddVertex(10, 0, 0);
          g.AddVertex(0, 10, 0);
          g.EndPrimitive();
      },
      "", { "0 0 m", "10 0 l", "0 10 l", "cp", "255 0 0 rgb f" }, "Cyan Magenta Yellow Black" },
    { "ImageIsAWhiteRectangle",
      [](CGraphics& g) {
          const CBitmap bitmap(CSize { 2, 2 });
          // Leaves 64 as the current grey, so the image has to write its own 255. The image comes
          // out as two triangles that share a diagonal, and the second reuses the white.
          FillTriangle(g, kDarkGrey);
          g.DrawImage(&bitmap, CRect(0, 0, 10, 10));
      },
      "",
      { "0 0 m", "1 0 l", "0 -1 l", "cp", "64 g f", "10 0 m", "0 0 l", "0 -10 l", "cp", "255 g f", "10 0 m",
        "0 -10 l", "10 -10 l", "cp", "f" },
      "Black" },
};

// The case name becomes part of the test name, so each must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Drawings, EpsGraphicsCaseTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CEpsCase>& info) { return std::string(info.param.name); });

TEST(EpsGraphicsTest, PageSizesAndBackgroundAreWrittenAsGiven)
{
    CScene scene(true, 0);
    // Red is the lowest byte: 0x99, 0x66, 0x33 are written as 153 102 51. The background is filled
    // although the top byte is 0.
    scene.m_background = 0x00336699;

    const std::vector<std::string> lines = SplitLines(WriteEps(scene, { 595.276f, 841.89f }, { 1000, 1400 }));

    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ("%%BoundingBox: 0 0 595.276 841.89", lines[1]);
    // The origin moves to the top of the page while PostScript's y still points up, which is why y
    // coordinates in the bodies are negative.
    const std::vector<std::string> page { "153 102 51 rgb 0 0 595.276 841.89 rectfill", "0 841.89 translate",
                                          "595.276 1000 div 841.89 1400 div scale " };
    const auto found = std::ranges::search(lines, page);
    ASSERT_FALSE(found.empty()) << "no background and page transform";
    // The scene has no layers, so the line after the page transform already closes the body.
    EXPECT_EQ("grestore", *found.end());
    EXPECT_EQ("%%EOF", lines.back());
}

TEST(EpsGraphicsTest, ViewTransformIsUndoneAndEveryLayerDrawn)
{
    const CDrawnShape first([](CGraphics& g) { StrokeLine(g, { 50, 10 }, { 60, 10 }); });
    const CDrawnShape second([](CGraphics& g) { StrokeLine(g, { 50, 20 }, { 60, 20 }); });
    CScene scene(true, 3);
    scene.m_layers[0] = &first;
    scene.m_layers[2] = &second;
    // The writer takes the view's translation off again: (50, 10) lands on (0, 0), and y = 20 on
    // -10. Layer 1 is never assigned and adds no lines. The pen state carries over between layers,
    // so the second stroke is a bare "s".
    scene.m_viewTransform.SetTranslation2D({ 50, 10 });

    const std::vector<std::string> expected { "0 0 m", "10 0 l", "1 p 0 g s", "0 -10 m", "10 -10 l", "s" };
    EXPECT_EQ(expected, BodyLines(WriteEps(scene)));
}

TEST(EpsGraphicsTest, CharactersBeyondTheEncodingAreSpaces)
{
    std::wstring text;
    // Codes 128 to 255 leave room for 128 extra characters, so 130 different ones are two too
    // many.
    for (wchar_t c = 0x100; c < 0x100 + 130; ++c)
        text += c;
    const CDrawnShape layer([&](CGraphics& g) { DrawText16(g, text); });
    CScene scene(true, 1);
    scene.m_layers[0] = &layer;

    const std::string written = WriteEps(scene);

    const std::vector<std::string> array = LinesBetween(written, "[", "]");
    ASSERT_EQ(4u, array.size());
    EXPECT_TRUE(array[3].starts_with("  128 /Amacron/amacron/"));
    EXPECT_EQ(128, std::ranges::count(array[3], '/'));
    // Octal 376 and 377 are 254 and 255, the last two codes; the two characters after them come
    // out as spaces.
    EXPECT_NE(std::string::npos, written.find("\\376\\377  ) tm tas\r\n"));
}

TEST(EpsGraphicsTest, UnknownBrushFailsACheckAndFillsPlain)
{
    CExpectedCheck expected("EpsGraphics");
    const std::string written = WriteEps([](CGraphics& g) {
        g.SetBrushType(static_cast<BrushType>(7));
        FillTriangle(g, kGreen);
    });

    EXPECT_TRUE(CErrorLog::HasReported());
    // The line break in front matters: a hatched fill has the same colour inside braces and would
    // not match.
    EXPECT_NE(std::string::npos, written.find("\r\n0 128 0 rgb f\r\n"));
}

TEST(EpsGraphicsTest, PerspectiveSceneFailsACheckAndIsWrittenAllTheSame)
{
    CExpectedCheck expected("EpsGraphics");
    const CDrawnShape layer([](CGraphics& g) { StrokeLine(g, { 0, 0 }, { 10, 0 }); });
    // The first argument is false here and true in the other scenes; apart from the failed check,
    // the lines are those of an ordinary scene.
    CScene scene(false, 1);
    scene.m_layers[0] = &layer;

    const std::string written = WriteEps(scene);

    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_EQ((std::vector<std::string> { "0 0 m", "10 0 l", "1 p 0 g s" }), BodyLines(written));
}

TEST(EpsGraphicsTest, LayerIn3DFailsACheckAndIsWrittenFlat)
{
    CExpectedCheck expected("EpsGraphics");
    const CDrawnShape layer([](CGraphics& g) { StrokeLine(g, { 0, 0 }, { 10, 0 }); });
    CScene scene(true, 1);
    scene.m_layers[0] = &layer;
    scene.m_layer3D[0] = true;

    const std::string written = WriteEps(scene);

    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_EQ((std::vector<std::string> { "0 0 m", "10 0 l", "1 p 0 g s" }), BodyLines(written));
}

// The scene points at m_layer in the same object. m_layer is declared first, so it is built before
// the scene and outlives it.
class EpsFileTest : public testing::Test {
protected:
    EpsFileTest() { m_scene.m_layers[0] = &m_layer; }

    std::string Expected() const { return WriteEps(m_scene); }
    bool Write(const std::filesystem::path& path) const
    {
        // These sizes must equal the defaults of WriteEps, or Expected() would describe another
        // document.
        return WriteEpsFile(path.wstring(), m_scene, { 200, 100 }, { 400, 200 });
    }

    const CDrawnShape m_layer { DrawTextStrokeHatch };
    CScene m_scene { true, 1 };
    const std::filesystem::path m_folder { OutputFolder() };
};

TEST_F(EpsFileTest, WritesTheWholeFileAndReplacesAnOldOne)
{
    const std::filesystem::path path = m_folder / "scene.eps";
    // The temporary stream is closed at the end of this statement, so the old text is on disk
    // before Write starts.
    std::ofstream(path) << "old";

    EXPECT_TRUE(Write(path));

    EXPECT_EQ(Expected(), ReadFile(path));
    // A single entry means that no temporary file stays behind.
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(m_folder), {}));
}

TEST_F(EpsFileTest, FolderThatDoesNotExistFails)
{
    EXPECT_FALSE(Write(m_folder / "missing" / "scene.eps"));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "missing"));
}

// The file system refuses the bytes half way (as when the disk is full).
TEST_F(EpsFileTest, FailedWriteLeavesTheExistingFileAsItWas)
{
    const std::filesystem::path path = m_folder / "scene.eps";
    std::ofstream(path) << "old";

    rlimit saved {};
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &saved));
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with an
    // error that WriteEpsFile can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so the process may raise it again afterwards. The drawing's
    // EPS has to be longer than 1000 bytes for the write to fail.
    small.rlim_cur = 1000;
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    const bool written = Write(path);
    // The limit holds for every file the process writes, so it is lifted before any expectation
    // can report something.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ("old", ReadFile(path));
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(m_folder), {}));
}

// The picture to compare by eye with the painter's rendering of the same scene.
TEST(EpsGraphicsTest, WritesTheSampleScene)
{
    const CSampleScene sample;
    const std::filesystem::path path = std::filesystem::path(TREVALLE_TEST_OUTPUT) / "map-scene.eps";

    // Page and view have the same size, so one view unit is one point. The file stays in the
    // output folder after the test.
    ASSERT_TRUE(WriteEpsFile(path.wstring(), sample.m_scene, CSampleScene::kSize, CSampleScene::kSize));

    const std::string written = ReadFile(path);
    EXPECT_TRUE(written.starts_with("%!PS-Adobe-3.0 EPSF-3.0\r\n%%BoundingBox: 0 0 400 300\r\n"));
    // The line ends right after the name, so é is the only character in the scene that needs
    // re-encoding.
    EXPECT_NE(std::string::npos, written.find("\r\n  128 /eacute\r\n"));
    EXPECT_EQ("Cyan Magenta Yellow Black", ProcessColours(written));
}

}
