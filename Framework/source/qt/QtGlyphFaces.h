#pragma once
// The platform faces that draw the glyphs of the built-in fonts: "ArialMT" and "Arial-BoldMT"
// are the family Arial, which fontconfig resolves to a metric-compatible face (Liberation
// Sans on Debian); a character that face lacks is drawn from the substitute that Qt's font
// fallback picks for it. Only the glyphs come from these faces: positions are the caller's.

#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRawFont>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class CGlyphFaces {
public:
    static CGlyphFaces& GetObject();

    // The face of the built-in regular or bold font at a pixel size.
    QRawFont GetFace(bool bold, float pixelSize);
    // Runs that draw each character of the text at its position, one run per stretch of
    // characters from one face. A character that no face has a glyph for, half a surrogate
    // pair, or a value beyond the last code point is left out.
    std::vector<QGlyphRun> MakeRuns(const std::wstring& text, bool bold, float pixelSize,
                                    const std::vector<QPointF>& positions);

private:
    // A character's glyph: the index of its face in m_faces, or kNoFace.
    struct CGlyph {
        int face { kNoFace };
        quint32 index { 0 };
    };

    static constexpr int kNoFace = -1;
    static constexpr int kRegular = 0;
    static constexpr int kBold = 1;
    // The size at which faces are found and kept; drawing uses copies at the needed size.
    static constexpr int kReferenceSize = 64;
    // Zooming makes ever new sizes: the sized copies are dropped past this many.
    static constexpr size_t kMaxSizedFaces = 64;

    CGlyphFaces();
    CGlyph FindGlyph(bool bold, char32_t c);
    CGlyph FindSubstitute(bool bold, char32_t c);
    int AddFace(const QRawFont& face);
    const QRawFont& GetSized(int face, float pixelSize);

    // Regular, bold, then the substitutes in order of first use.
    std::vector<QRawFont> m_faces;
    // By face (bold in kBoldKeyBit) and character.
    static constexpr uint64_t kBoldKeyBit = uint64_t { 1 } << 32;
    std::unordered_map<uint64_t, CGlyph> m_glyphs;
    std::map<std::pair<int, float>, QRawFont> m_sized;
};
