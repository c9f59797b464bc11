#pragma once
// Writes one scene as an Encapsulated PostScript file (EPSF-3.0, Language Level 2). Paths
// become PostScript path operators, triangles filled paths, and texts are set in ArialMT and
// Arial-BoldMT re-encoded to cover every character the scene uses. The constructor does the
// whole job; the stream is flushed when it returns.

#include "Camera.h"
#include "Color.h"
#include "Font.h"
#include "Geometry.h"
#include "Transform.h"
#include "VectorGraphics.h"

#include <cstdint>
#include <deque>
#include <iosfwd>
#include <string>

class CScene;

class CEpsGraphics : public CVectorGraphics {
public:
    // pageSize is the bounding box in points, viewSize the size of the scene's view in its
    // own units.
    CEpsGraphics(std::ostream& stream, const CScene& scene, CSize pageSize, CSize viewSize);

    void DrawText(const std::wstring& text, CPoint position) override;
    void Subshape(const CSubshape* drawable, SubshapeTransform mode, int tag) override;

protected:
    void MoveToImpl(CPoint p) override;
    void LineToImpl(CPoint p) override;
    void CurveToImpl(const CPoint curve[4]) override;
    void ClosePathImpl() override;
    void EndPathImpl() override;

private:
    // The first pass: draws the scene only to collect the characters of its texts.
    class CBuildEncoding;

    // The file's parts, in their order.
    void CollectCharacters();
    void WriteHeader(CSize pageSize);
    void WriteEncoding();
    void WriteProcedures();
    void WriteBackground(CSize pageSize, CSize viewSize);
    void WriteLayers();
    void WriteTrailer();

    // The code of the character in the re-encoded fonts; a character outside 32 to 126 joins
    // the extra characters while there is room.
    uint32_t EncodeCharacter(uint32_t c);
    // Nothing when the colour is the one last written.
    void WriteColour(CColor colour, bool hatched, float hatchScale);
    // Through the current and the accumulated transform, rounded, y negated.
    void WritePoint(CPoint p);
    void WriteString(const std::wstring& text);
    // Both transforms' scales: lengths are multiplied by it.
    float GetScale() const;
    CPoint Map(CPoint p) const;
    void EndLine();

    float m_lastLineWidth { 0 };
    CFont m_lastFont;
    float m_lastHatchScale { 0 };
    bool m_colourWritten { false };
    CColor m_lastColour { 0xFFFFFFFF };
    bool m_lastColourHatched { false };
    std::ostream& m_stream;
    const CScene& m_scene;
    bool m_greyOnly { true };
    CTransform m_accumulated;
    CCamera m_camera;
    std::deque<uint32_t> m_extraCharacters;
};

// Writes the scene as an EPS file at the path. The file is written beside the target and
// moved into place only when complete, so a failed write leaves an existing file as it was.
// False when the file could not be written.
bool WriteEpsFile(const std::wstring& path, const CScene& scene, CSize pageSize, CSize viewSize);
