#pragma once
// A cached text drawable: one line of text on a filled box in the course's text font, placed
// at an offset from the frame it is drawn in (a shape's, or the course's), upright on the
// screen in the map and scaled with its distance in the 3D view. Length labels, the texts of
// obstacles and the coordinate labels draw through it, and labels of their own (numbers,
// end circles, tilted text) derive from it.
//
// The key holds everything the picture depends on: the text, the frame, the colour indices,
// the hatching, the font size and the clear box; a derived label appends its own data.

#include "Font.h"
#include "Geometry.h"
#include "Subshape.h"
#include "Vector3.h"
#include "shapes/ViewCamera.h"

#include <cstdint>
#include <optional>
#include <string>

class CShapeCourse;
class CShape;

class CTextLabel : public CSubshape {
public:
    // Which face the label draws on; the numbers are the shapes' face modes.
    enum class Face : int32_t { Map = 2, Scene3D = 3 };

    static constexpr float kDefaultFontSize = 240;

    // An outlined label strokes an outline in its outline colour, which its key then holds.
    explicit CTextLabel(bool outlined, float fontSize = kDefaultFontSize);

    const std::wstring& GetText() const { return m_text; }
    void SetText(std::wstring text);
    // Where the label stands relative to the origin of the frame it is drawn in, in map
    // orientation (y down); (0, 0) at first.
    CPoint GetPosition() const { return m_offset; }
    void SetPosition(CPoint offset) { m_offset = offset; }
    Face GetFace() const { return m_face; }
    void SetFace(Face face);
    // A framed label (the default) pads its box by 60 on every side.
    bool IsFramed() const { return m_framed; }
    void SetFramed(bool framed);
    float GetFontSize() const { return m_fontSize; }
    void SetFontSize(float size);

    // Fills the label from a shape: its course's view, its placement's translation and its
    // text, background and foreground colour indices as its face of the label's face mode
    // gives them; a comparison shape's map label is hatched. With `clearBox` the box is
    // transparent, so that only the text shows.
    void SetFromShape(const CShape& shape, bool clearBox);
    // Fills the label for a drawing of the course itself: its view, text in that palette
    // colour on white, a black outline, not hatched.
    void SetFromCourse(const CShapeCourse& course, int32_t textColourIndex, bool clearBox);

    // Draws the label as a sub-shape of the device's current frame at its offset: upright
    // on the screen in the map, at full size in 3D unless nearer to the eye than the view's
    // fit height (at least 12000), then smaller in proportion; either times `scale`. The
    // device's transform is left as it was.
    void DrawInto(CGraphics* graphics, float scale) const;

    // The box in the label's own frame, centred on the origin, and the text on it.
    void Draw(CGraphics* graphics) const override;

    // The device's style for drawing the label, which derived labels draw in as well.
    void ApplyStyle(CGraphics* graphics) const;
    // Rebuilds the key from the label's fields and AppendKey.
    void MakeKey();

    int32_t GetTextColourIndex() const { return m_textColourIndex; }
    int32_t GetBoxColourIndex() const { return m_boxColourIndex; }
    int32_t GetOutlineColourIndex() const { return m_outlineColourIndex; }
    bool IsHatched() const { return m_hatched; }
    bool IsClearBox() const { return m_clearBox; }

protected:
    // A derived label's own data, after the base's fields.
    virtual void AppendKey(CArchiveWriter& /*key*/) const {}

private:
    // The upper half-height of the box and the baseline's offset below its centre, from the
    // font of the label's size and its padding.
    struct CBoxMetrics {
        float halfHeight { 0 };
        float baseline { 0 };
        float halfWidth { 0 };
    };
    CBoxMetrics MeasureBox() const;
    // The course's view record in use and the area it fits, as CCourse::GetViewSettings
    // fits it; only 3D labels need the fit, so it is made on first use. A shape whose 3D face
    // draws such labels says so (CShape::DrawsViewFacingLabels), and its face's key then holds
    // what this takes.
    void TakeView(const CShapeCourse& course);
    CViewCamera& FittedView() const;
    // The factor by which the 3D view draws a label at that point of the course.
    float DepthFactor(const CVector3& point) const;

    bool m_outlined { false };
    std::wstring m_text;
    Face m_face { Face::Map };
    bool m_framed { true };
    CPoint m_offset;
    // Copied from the course when the label is filled and fitted to m_viewRect on first use;
    // it keeps the fit height it computes. A label of no course takes the top view, made only
    // when a 3D drawing asks for it.
    mutable std::optional<CViewCamera> m_view;
    CRect m_viewRect;
    mutable bool m_viewFitted { true };
    int32_t m_textColourIndex { 4 };
    int32_t m_boxColourIndex { 4 };
    int32_t m_outlineColourIndex { 4 };
    float m_fontSize;
    bool m_hatched { false };
    bool m_fromShape { true };
    CVector3 m_shapePosition;
    bool m_clearBox { false };
};
