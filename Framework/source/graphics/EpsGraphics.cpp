/*
 * Writes a scene as an Encapsulated PostScript file, all of it from the constructor. A first pass
 * over the layers collects the characters that need a code; then come header, font encoding, short
 * procedures, background, layers and trailer, each relying on what the earlier parts defined.
 * While layers draw, the path and text methods turn calls into lines of those procedures. The last
 * colour, hatch scale, line width and font written are remembered, so they are repeated only on
 * change; these memories must match what the PostScript interpreter holds at that point of the
 * stream.
 */
#include "EpsGraphics.h"

#include "Check.h"
#include "GlyphNames.h"
#include "PathUtils.h"
#include "Scene.h"
#include "Subshape.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ostream>

namespace {

// Characters the re-encoded fonts show as themselves.
constexpr uint32_t kFirstPlainCode = 32;
constexpr uint32_t kLastPlainCode = 126;
// Codes 128 to 255 name the extra characters.
constexpr uint32_t kFirstExtraCode = 128;
// The 128 codes from 128 up end at 255, the last entry of a 256-name encoding.
constexpr size_t kMaxExtraCharacters = 128;

// The writing methods below emit these names with their operands in front, so a change to a
// procedure's operands must be matched there. The text procedures work together through the
// operand stack: tt leaves the old matrix on it, tb leaves the box's width and height, tm uses up
// the height, and tas or ts uses up the width and sets the old matrix back.
constexpr const char* kProcedures[] = {
    "/c { curveto } bind def",
    "/cp { closepath } bind def",
    "/f { eofill } bind def",
    "/gc { gsave concat } bind def",
    "/gr { grestore } bind def",
    "/g { 255 div setgray } bind def",
    "/hatchdict <<",
    "  /PatternType 1",
    "  /PaintType 1",
    "  /TilingType 1",
    "  /hatchCellSize 240",
    "  /BBox [0 0 240 240]",
    "  /XStep 240",
    "  /YStep 240",
    "  /sc { }",
    "  /PaintProc { begin 1 setgray 0 0 hatchCellSize hatchCellSize rectfill",
    "    sc hatchCellSize 12 div setlinewidth",
    "    newpath 0 0 moveto hatchCellSize hatchCellSize lineto",
    "    0 hatchCellSize moveto hatchCellSize 0 lineto stroke end }",
    ">> def",
    "/h { /Pattern setcolorspace",
    "  hatchdict begin",
    "  12 mul /hatchCellSize exch def",
    "  /BBox [ 0 0 hatchCellSize hatchCellSize ] def",
    "  /XStep hatchCellSize def",
    "  /YStep hatchCellSize def",
    "  /sc exch bind def",
    "  end hatchdict matrix makepattern setcolor } bind def",
    "/l { lineto } bind def",
    "/m { moveto } bind def",
    "/p { setlinewidth } bind def",
    "/rgb { 3 -1 roll 255 div 3 -1 roll 255 div 3 -1 roll 255 div setrgbcolor } bind def",
    "/s { stroke } bind def",
    "/sf { /Arial-MyEncoding exch selectfont } bind def",
    "/sfb { /Arial-Bold-MyEncoding exch selectfont } bind def",
    "/sfr { gsave fill grestore } bind def",
    "/tt { matrix currentmatrix 3 1 roll translate } bind def",
    "/tb { 2 copy 0 0 4 2 roll rectfill } bind def ",
    "/tm { exch 434 mul 2288 div 0 exch moveto } bind def",
    "/tas { dup stringwidth pop 3 -1 roll exch sub exch dup length 1 sub 3 -1 roll exch div",
    "  0 3 -1 roll ashow setmatrix } bind def",
    "/ts { show pop setmatrix} bind def",
};

// Halves go up, towards positive infinity: 2.5 becomes 3 and -2.5 becomes -2. NaN fails the
// comparison too, and so ends as 0.
long long Round(float v)
{
    const double rounded = std::floor(static_cast<double>(v) + 0.5);
    // A coordinate this far out (or not a number) comes from a broken drawing and has no
    // integer to become.
    if (!ZCHECK(std::fabs(rounded) < 1e15))
        return 0;
    return static_cast<long long>(rounded);
}

}

// A dry run of the drawing that ignores shapes and only registers the characters of each text. It
// is needed because the encoding is written ahead of the layers: a character first met while
// drawing would get a code that has no name in the file.
class CEpsGraphics::CBuildEncoding : public CGraphics {
public:
    explicit CBuildEncoding(CEpsGraphics* owner) : m_owner(owner) {}

    void DrawImage(const CBitmap*, const CRect&) override {}
    void DrawText(const std::wstring& text, CPoint) override
    {
        for (wchar_t c : text)
            m_owner->EncodeCharacter(static_cast<uint32_t>(c));
    }
    void BeginPrimitive(int, bool, int) override {}
    void AddVertex(float, float, float) override {}
    void EndPrimitive() override {}
    // Nested drawables draw into this same object, so their texts are reached at any depth.
    // Placement is skipped, as it has no bearing on which characters occur.
    void Subshape(const CSubshape* drawable, SubshapeTransform, int) override
    {
        if (drawable)
            drawable->Draw(this);
    }

protected:
    void MoveToImpl(CPoint) override {}
    void LineToImpl(CPoint) override {}
    void CurveToImpl(const CPoint[4]) override {}
    void ClosePathImpl() override {}

private:
    CEpsGraphics* m_owner { nullptr };
};

CEpsGraphics::CEpsGraphics(std::ostream& stream, const CScene& scene, CSize pageSize, CSize viewSize)
    : m_stream(stream), m_scene(scene)
{
    // Must come before WriteEncoding, which writes out the list this fills.
    CollectCharacters();

    // Sub-shapes that face the view are placed by an orthographic camera over the view.
    ZCHECK(scene.m_orthographic);
    m_camera.SetOrthographic(true);
    m_camera.SetDepthRange(scene.m_near, scene.m_far);
    m_camera.SetView(viewSize, CSize(), CPoint());

    WriteHeader(pageSize);
    WriteEncoding();
    WriteProcedures();
    WriteBackground(pageSize, viewSize);
    WriteLayers();
    WriteTrailer();
    m_stream.flush();
}

void CEpsGraphics::CollectCharacters()
{
    CBuildEncoding builder(this);
    for (const CSubshape* layer : m_scene.m_layers)
        if (layer)
            builder.Subshape(layer, kAsDrawn, 0);
}

void CEpsGraphics::WriteHeader(CSize pageSize)
{
    m_stream << "%!PS-Adobe-3.0 EPSF-3.0";
    EndLine();
    m_stream << "%%BoundingBox: 0 0 " << pageSize.width << ' ' << pageSize.height;
    EndLine();
    // The process colours are deferred to the trailer, since only the finished drawing tells
    // whether colour was used. The gsave and the dictionary opened here are closed by the
    // trailer's grestore and end.
    for (const char* line : { "%%LanguageLevel: 2", "%%DocumentNeededResources: font ArialMT Arial-BoldMT",
                              "%%DocumentProcessColors: (atend)", "%%EndComments", "%%BeginSetup",
                              "%%IncludeResource: font ArialMT", "%%IncludeResource: font Arial-BoldMT",
                              "%%EndSetup", "gsave", "0 setlinecap 0 setlinejoin 2 setmiterlimit",
                              "25 dict begin" }) {
        m_stream << line;
        EndLine();
    }
}

// Builds a list of numbers and names that a small PostScript loop then reads: a number sets the
// current code, a name is stored at that code and moves it on by one. So "39 /quotesingle" changes
// entry 39 alone, and three extra characters after 128 fill codes 128, 129 and 130.
void CEpsGraphics::WriteEncoding()
{
    // The names to store, each list starting at the code before it.
    for (const char* line : { "/myEncoding ISOLatin1Encoding 256 array copy def 0", "[", "  39 /quotesingle",
                              "  45 /hyphen", "  96 /grave" }) {
        m_stream << line;
        EndLine();
    }
    if (!m_extraCharacters.empty()) {
        m_stream << "  " << kFirstExtraCode << ' ';
        // The order must be that of m_extraCharacters, because EncodeCharacter derives a
        // character's code from its position there.
        for (uint32_t c : m_extraCharacters)
            m_stream << '/' << GetGlyphName(c);
        EndLine();
    }

    // Store them into myEncoding at consecutive codes, and derive the two fonts from it.
    for (const char* line : { "]", "{ dup type /nametype eq", "  { myEncoding 2 index 2 index put pop 1 add }",
                              "  { exch pop } ifelse", "} forall pop", "/deffont { findfont dup length dict begin",
                              "  {1 index /FID ne {def} {pop pop} ifelse} forall",
                              "  /Encoding myEncoding def currentdict end definefont pop} bind def",
                              "/Arial-MyEncoding /ArialMT deffont", "/Arial-Bold-MyEncoding /Arial-BoldMT deffont" }) {
        m_stream << line;
        EndLine();
    }
}

void CEpsGraphics::WriteProcedures()
{
    for (const char* line : kProcedures) {
        m_stream << line;
        EndLine();
    }
}

void CEpsGraphics::WriteBackground(CSize pageSize, CSize viewSize)
{
    // The whole page in the background colour, whatever its alpha.
    WriteColour(m_scene.m_background, false, 1);
    // Filled while the units are still the page's own; after the scale below, the same numbers
    // would cover another area.
    m_stream << "0 0 " << pageSize.width << ' ' << pageSize.height << " rectfill";
    EndLine();

    // The view's y-down units onto the page.
    m_stream << "0 " << pageSize.height << " translate";
    EndLine();
    // With a page 150 high and a view 300 high, view y 0 stays at page height 150, and view y 300,
    // written as -300, is scaled to -150 and lands on 0, the bottom edge.
    m_stream << pageSize.width << ' ' << viewSize.width << " div " << pageSize.height << ' ' << viewSize.height
             << " div scale ";
    EndLine();
}

void CEpsGraphics::WriteLayers()
{
    m_accumulated.Assign(m_scene.m_viewTransform, true);
    for (size_t i = 0; i < m_scene.m_layers.size(); ++i) {
        const CSubshape* layer = m_scene.m_layers[i];
        if (!layer)
            continue;
        // A 3D layer is written flat all the same.
        ZCHECK(i >= m_scene.m_layer3D.size() || !m_scene.m_layer3D[i]);
        // Each layer starts from the default state, so nothing an earlier layer set carries over
        // into it.
        ResetDrawingState(CVector3());
        Subshape(layer, kAsDrawn, 0);
    }
}

void CEpsGraphics::WriteTrailer()
{
    for (const char* line : { "grestore", "showpage", "/Arial-MyEncoding undefinefont",
                              "/Arial-Bold-MyEncoding undefinefont", "end", "%%Trailer" }) {
        m_stream << line;
        EndLine();
    }
    // WriteColour clears the flag at the first colour that isn't grey, so it is final only after
    // all layers are out.
    m_stream << "%%DocumentProcessColors: " << (m_greyOnly ? "Black" : "Cyan Magenta Yellow Black");
    EndLine();
    m_stream << "%%EOF";
    EndLine();
}

// Gives the same code for the same character every time, adding it to the list when it is new. The
// first extra character gets 128, the next 129; once 128 of them are held, a further new one is
// shown as a space. Entries must not be moved or removed, as codes already written depend on their
// positions.
uint32_t CEpsGraphics::EncodeCharacter(uint32_t c)
{
    if (c >= kFirstPlainCode && c <= kLastPlainCode)
        return c;
    auto found = std::ranges::find(m_extraCharacters, c);
    if (found == m_extraCharacters.end()) {
        // The encoding has no code left for it.
        if (m_extraCharacters.size() >= kMaxExtraCharacters)
            return kFirstPlainCode;
        m_extraCharacters.push_back(c);
        found = std::prev(m_extraCharacters.end());
    }
    return kFirstExtraCode + static_cast<uint32_t>(found - m_extraCharacters.begin());
}

// Writes the colour only if it differs from the last one written; the hatch scale matters to that
// test only for a hatch. Alpha is not written. A plain red comes out as "255 0 0 rgb", a hatched
// one as "{ 255 0 0 rgb } 2 h" at scale 2: the braces keep the colour as a procedure that the
// pattern runs when it paints its cell, here 2 * 12 = 24 units wide.
void CEpsGraphics::WriteColour(CColor colour, bool hatched, float hatchScale)
{
    const float scale = hatchScale * GetScale();
    if (m_colourWritten && colour == m_lastColour && hatched == m_lastColourHatched
        && (!hatched || scale == m_lastHatchScale))
        return;
    m_colourWritten = true;
    m_lastColour = colour;
    m_lastColourHatched = hatched;

    if (hatched) {
        m_lastHatchScale = scale;
        m_stream << "{ ";
    }
    const uint32_t r = ColorRed(colour);
    const uint32_t g = ColorGreen(colour);
    const uint32_t b = ColorBlue(colour);
    if (r == g && g == b) {
        m_stream << r << " g ";
    } else {
        m_stream << r << ' ' << g << ' ' << b << " rgb ";
        m_greyOnly = false;
    }
    if (hatched)
        m_stream << "} " << scale << " h ";
}

// Negates y because PostScript's axis points up while the drawing's points down: a mapped point
// (10.4, 20.6) is written as "10 -21".
void CEpsGraphics::WritePoint(CPoint p)
{
    const CPoint mapped = Map(p);
    m_stream << Round(mapped.x) << ' ' << Round(-mapped.y);
}

// Writes a PostScript string literal in the codes of the re-encoded fonts. Code 130 becomes the
// escape \202, which keeps the file's text within plain ASCII.
void CEpsGraphics::WriteString(const std::wstring& text)
{
    m_stream << '(';
    for (wchar_t c : text) {
        const uint32_t code = EncodeCharacter(static_cast<uint32_t>(c));
        if (code >= kFirstExtraCode) {
            // Three octal digits: the codes run from 0200 to 0377.
            m_stream << '\\' << static_cast<char>('0' + (code >> 6)) << static_cast<char>('0' + ((code >> 3) & 7))
                     << static_cast<char>('0' + (code & 7));
            continue;
        }
        // A bare parenthesis could end or nest the literal, and a bare backslash would start an
        // escape.
        if (code == '(' || code == ')' || code == '\\')
            m_stream << '\\';
        m_stream << static_cast<char>(code);
    }
    m_stream << ") ";
}

// Lengths that are written as plain numbers, such as line widths and font sizes, need this factor,
// since only points go through Map.
float CEpsGraphics::GetScale() const
{
    return GetState().m_transform.GetScale() * m_accumulated.GetScale();
}

// The drawable's own transform applies first, then the one accumulated from the drawables around
// it.
CPoint CEpsGraphics::Map(CPoint p) const
{
    return m_accumulated.Apply2D(GetState().m_transform.Apply2D(p));
}

void CEpsGraphics::EndLine()
{
    m_stream << "\r\n";
}

void CEpsGraphics::MoveToImpl(CPoint p)
{
    WritePoint(p);
    m_stream << " m";
    EndLine();
}

void CEpsGraphics::LineToImpl(CPoint p)
{
    WritePoint(p);
    m_stream << " l";
    EndLine();
}

void CEpsGraphics::CurveToImpl(const CPoint curve[4])
{
    // curve[0] is left out: the c procedure starts from the current point, so the path must
    // already stand there.
    WritePoint(curve[1]);
    m_stream << ' ';
    WritePoint(curve[2]);
    m_stream << ' ';
    WritePoint(curve[3]);
    m_stream << " c";
    EndLine();
}

void CEpsGraphics::ClosePathImpl()
{
    m_stream << "cp";
    EndLine();
}

void CEpsGraphics::EndPathImpl()
{
    const CDrawingState& state = GetState();
    if (IsFilling()) {
        // An unknown brush is written plain.
        const bool hatched = state.m_brushType == kHatchBrush;
        ZCHECK(hatched || state.m_brushType == kSolidBrush);
        // The fill comes before the stroke, so that the line lies on top of the area.
        WriteColour(state.m_fillColor, hatched, state.m_hatchScale);
        if (!IsStroking()) {
            m_stream << "f";
            EndLine();
            return;
        }
        // Keep the path for the stroke.
        m_stream << "sfr ";
    }
    if (IsStroking()) {
        const float width = state.m_lineWidth * GetScale();
        if (width != m_lastLineWidth) {
            m_stream << width << " p ";
            m_lastLineWidth = width;
        }
        WriteColour(state.m_strokeColor, false, 1);
        m_stream << "s";
        EndLine();
    }
}

void CEpsGraphics::DrawText(const std::wstring& text, CPoint position)
{
    const CDrawingState& state = GetState();
    const float scale = GetScale();

    // Select the font when it changed.
    CFont font = state.m_font;
    // The size is in written units, so the same font under another scale counts as a change and is
    // selected again.
    font.SetSize(font.GetSize() * scale);
    if (!font.Equals(m_lastFont)) {
        m_stream << font.GetSize() << (font.IsBold() ? " sfb" : " sf");
        EndLine();
        m_lastFont = font;
    }

    // Move the origin to the box's bottom-left corner and turn it along the box's bottom edge.
    CRect box;
    LayoutText(text, position, &box, nullptr);
    WritePoint({ box.x0, box.y1 });
    // The matrix that tt leaves on the operand stack stays there until tas or ts at the end, which
    // undoes the move and the rotation. Whatever is written in between must leave it in place.
    m_stream << " tt";
    const CPoint edge = m_accumulated.ApplyToVector2D(state.m_transform.ApplyToVector2D({ box.x1 - box.x0, 0 }));
    // A bottom edge that runs level to the right needs no rotation. An edge of (100, 50) in y-down
    // units gives "-50 100 atan rotate", which turns the text clockwise.
    if (edge.y > 0.1f || edge.y < -0.1f || edge.x < 0) {
        const long long rise = Round(-edge.y);
        const long long run = Round(edge.x);
        // "0 0 atan" is a PostScript error that would end the whole file.
        if (rise != 0 || run != 0)
            m_stream << ' ' << rise << ' ' << run << " atan rotate";
    }
    EndLine();

    // Fill the box unless the drawable asked for no background, then take the text colour.
    const bool background = ColorAlpha(state.m_fillColor) != 0;
    if (background)
        WriteColour(state.m_fillColor, false, 1);
    // Both lengths are written even without a background, because the text procedures take them
    // from the stack.
    m_stream << Round((box.x1 - box.x0) * scale) << ' ' << Round((box.y1 - box.y0) * scale)
             << (background ? " tb " : " ");
    WriteColour(state.m_textColor, false, 1);
    EndLine();

    // Show the string from the baseline, spread over the box's width.
    WriteString(text);
    // tas shares the spare width among the gaps between characters, dividing by their number less
    // one, so a single character must go through ts.
    m_stream << "tm " << (text.size() >= 2 ? "tas" : "ts");
    EndLine();
}

void CEpsGraphics::Subshape(const CSubshape* drawable, SubshapeTransform mode, int)
{
    if (!ZCHECK(drawable))
        return;

    // Place the drawable in its surroundings' frame.
    const CTransform saved = GetState().m_transform;
    ApplySubshapeTransform(mode, m_camera, m_accumulated, m_scene.m_viewTransform, drawable);
    PushState();
    // m_accumulated isn't part of the pushed state, so it is saved by hand. It takes in the
    // drawable's transform, and nested drawables build on the combined one.
    const CTransform outer = m_accumulated;
    m_accumulated = CTransform(outer, GetState().m_transform);

    // Draw it from the default state.
    ResetDrawingState(CVector3());
    drawable->Draw(this);

    // Goes back in the reverse order of the setup. The remembered colour, width and font are left
    // alone, as they follow the stream and not the drawing state.
    m_accumulated = outer;
    PopState();
    SetTransform(saved);
}

bool WriteEpsFile(const std::wstring& path, const CScene& scene, CSize pageSize, CSize viewSize)
{
    return WriteFileReplacing(path, [&](std::ostream& stream) {
        // Constructing the writer produces and flushes the whole file, so no further call is
        // needed.
        CEpsGraphics writer(stream, scene, pageSize, viewSize);
        return true;
    });
}
