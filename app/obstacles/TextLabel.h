#pragma once
// A cached text drawable: one line of text at a position, in the course's text style or a
// shape's, optionally framed and on a box of the background colour. Coordinate labels and
// shapes that write a caption draw through it.

#include "Color.h"
#include "Font.h"
#include "Geometry.h"
#include "Subshape.h"

#include <cstdint>
#include <string>

class CCourse;
class CShape;

class CTextLabel final : public CSubshape {
public:
    // Which face the label draws on; the numbers are the shapes' face modes.
    enum class Face : int32_t { Map = 2, Scene3D = 3 };

    // With a box colour the text stands on a box of the palette's background colour;
    // without, the box is transparent.
    explicit CTextLabel(bool hasBoxColour) : m_hasBoxColour(hasBoxColour) { UpdateKey(); }

    const std::wstring& GetText() const { return m_text; }
    void SetText(std::wstring text);
    // The centre of the text box, in course coordinates.
    CPoint GetPosition() const { return m_position; }
    void SetPosition(CPoint position) { m_position = position; }
    Face GetFace() const { return m_face; }
    void SetFace(Face face);
    bool IsFramed() const { return m_framed; }
    void SetFramed(bool framed);

    // The course's text style: its regular face at 240 units, in palette colour
    // `textColourIndex`; the key follows. `framed` frames the box.
    void SetFromCourse(const CCourse& course, int32_t textColourIndex, bool framed);
    // The shape's text colour and its placement's translation as the position.
    void SetFromShape(const CShape& shape, bool framed);

    // Draws the label as a sub-shape of the device, centred on its position and scaled about
    // it; the device's transform is left as it was.
    void DrawInto(CGraphics* graphics, float scale) const;

    // Centred on the origin.
    void Draw(CGraphics* graphics) const override;

private:
    void UpdateKey();

    bool m_hasBoxColour { false };
    std::wstring m_text;
    CPoint m_position;
    Face m_face { Face::Map };
    bool m_framed { false };
    CFont m_font;
    CColor m_textColour { 0xFF000000 };
};
