/*
 * Turns text into glyph runs at the caller's positions, choosing a face for each character.
 * MakeRuns asks FindGlyph, which tries the Arial face of the wanted weight and then, through
 * FindSubstitute and AddFace, the face Qt falls back on; GetSized supplies the chosen face at the
 * drawing size. Faces, glyph choices and sized copies are kept in one shared object for later
 * calls.
 */
#include "QtGlyphFaces.h"

#include <QFont>
#include <QString>
#include <QTextLayout>

namespace {

QFont MakeArial(bool bold, int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(bold);
    font.setPixelSize(pixelSize);
    return font;
}

constexpr char32_t kLastCharacter = 0x10FFFF;

// Half a surrogate pair, or beyond the last code point: no character.
bool IsCharacter(char32_t c)
{
    return c <= kLastCharacter && !(c >= 0xD800 && c <= 0xDFFF);
}

// A character beyond 16 bits is a surrogate pair in a QString.
QString CharacterString(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

quint32 GlyphIndex(const QRawFont& face, char32_t c)
{
    const QList<quint32> indexes = face.glyphIndexesForString(CharacterString(c));
    // Index 0 is the missing glyph.
    return indexes.isEmpty() ? 0 : indexes.front();
}

}

CGlyphFaces& CGlyphFaces::GetObject()
{
    static CGlyphFaces faces;
    return faces;
}

CGlyphFaces::CGlyphFaces()
{
    // The order matters: kRegular and kBold index these two entries.
    m_faces.push_back(QRawFont::fromFont(MakeArial(false, kReferenceSize)));
    m_faces.push_back(QRawFont::fromFont(MakeArial(true, kReferenceSize)));
}

QRawFont CGlyphFaces::GetFace(bool bold, float pixelSize)
{
    return GetSized(bold ? kBold : kRegular, pixelSize);
}

std::vector<QGlyphRun> CGlyphFaces::MakeRuns(const std::wstring& text, bool bold, float pixelSize,
                                             const std::vector<QPointF>& positions)
{
    std::vector<QGlyphRun> runs;
    if (pixelSize <= 0)
        return runs;
    QList<quint32> indexes;
    QList<QPointF> points;
    int runFace = kNoFace;
    // Adds the gathered glyphs as one run. The first call comes while runFace is still kNoFace and
    // adds nothing, as does a text without drawable glyphs.
    const auto endRun = [&] {
        if (runFace == kNoFace)
            return;
        QGlyphRun& run = runs.emplace_back();
        run.setRawFont(GetSized(runFace, pixelSize));
        run.setGlyphIndexes(indexes);
        run.setPositions(points);
        indexes.clear();
        points.clear();
    };
    // A skipped character still uses up its position, so the glyphs after it stay in place.
    for (size_t i = 0; i < text.size() && i < positions.size(); ++i) {
        const CGlyph glyph = FindGlyph(bold, static_cast<char32_t>(text[i]));
        if (glyph.face == kNoFace)
            continue;
        // Faces 0, 0, 2, 0 give three runs, since only neighbours are joined.
        if (glyph.face != runFace) {
            endRun();
            runFace = glyph.face;
        }
        indexes.append(glyph.index);
        points.append(positions[i]);
    }
    endRun();
    return runs;
}

CGlyphFaces::CGlyph CGlyphFaces::FindGlyph(bool bold, char32_t c)
{
    // The bold bit lies above all 32 bits of the character, so regular A is 0x41 and bold A
    // 0x100000041.
    const uint64_t key = (bold ? kBoldKeyBit : 0) | c;
    const auto found = m_glyphs.find(key);
    if (found != m_glyphs.end())
        return found->second;

    // What is no character has nothing to draw.
    const int primary = bold ? kBold : kRegular;
    CGlyph glyph;
    if (IsCharacter(c))
        glyph = m_faces[primary].supportsCharacter(static_cast<uint>(c))
            ? CGlyph { primary, GlyphIndex(m_faces[primary], c) }
            : FindSubstitute(bold, c);
    // Failures are kept too, which spares a new text layout each time the character returns.
    m_glyphs.emplace(key, glyph);
    return glyph;
}

CGlyphFaces::CGlyph CGlyphFaces::FindSubstitute(bool bold, char32_t c)
{
    // The face Qt's fallback lays the character out in.
    QTextLayout layout(CharacterString(c), MakeArial(bold, kReferenceSize));
    // The layout has glyph runs only once a line has been created.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty() || runs.front().glyphIndexes().isEmpty())
        return {};
    const quint32 index = runs.front().glyphIndexes().front();
    if (index == 0 || !runs.front().rawFont().isValid())
        return {};
    return { AddFace(runs.front().rawFont()), index };
}

int CGlyphFaces::AddFace(const QRawFont& face)
{
    // Size is left out of the comparison, so a face already held is found again whatever size Qt
    // returns.
    for (size_t i = 0; i < m_faces.size(); ++i)
        if (m_faces[i].familyName() == face.familyName() && m_faces[i].styleName() == face.styleName())
            return static_cast<int>(i);
    QRawFont reference = face;
    reference.setPixelSize(kReferenceSize);
    // Faces are only ever appended, which keeps the indexes stored in m_glyphs valid.
    m_faces.push_back(reference);
    return static_cast<int>(m_faces.size() - 1);
}

const QRawFont& CGlyphFaces::GetSized(int face, float pixelSize)
{
    const std::pair<int, float> key { face, pixelSize };
    const auto found = m_sized.find(key);
    if (found != m_sized.end())
        return found->second;
    // This ends every reference returned before, so a caller must copy the face before asking for
    // another.
    if (m_sized.size() >= kMaxSizedFaces)
        m_sized.clear();
    QRawFont sized = m_faces[static_cast<size_t>(face)];
    sized.setPixelSize(pixelSize);
    return m_sized.emplace(key, sized).first->second;
}
