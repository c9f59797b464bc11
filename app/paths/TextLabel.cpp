/*
 * Draws a text centred in a filled box and places it over the map. The setters store what the
 * label shows and remake its key; colours and view come from a shape or a course. DrawInto then
 * sets position and scale and passes the label to the graphics as a subshape, whose content is
 * what Draw paints. Only in the 3D face is the copied view used, to shrink labels near the eye.
 */
#include "paths/TextLabel.h"

#include "Graphics.h"
#include "colours/Palette.h"
#include "shapes/ShapeCourse.h"
#include "paths/PartKey.h"
#include "shapes/Shape.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kPad = 60;
// The label's style: fills under texts under strokes.
constexpr float kFillZ = 0.2f;
constexpr float kTextZ = 0.7f;
constexpr float kStrokeZ = 0.8f;
constexpr float kLineWidth = 30;
constexpr float kHatchScale = 10;
constexpr uint32_t kCentred = 1;
constexpr uint32_t kMiddle = 4;
constexpr uint32_t kBaseline = 5;
// A label stands a little above the map.
constexpr float kAnchorZ = 0.2f;
// In 3D a label nearer than this (or the view's fit height, when that is more) shrinks.
constexpr float kLeastFullSizeDistance = 12000;
constexpr int32_t kWhiteIndex = 255;
constexpr int32_t kBlackIndex = 0;

}

CTextLabel::CTextLabel(bool outlined, float fontSize) : m_outlined(outlined), m_fontSize(fontSize)
{
    MakeKey();
}

void CTextLabel::SetText(std::wstring text)
{
    m_text = std::move(text);
    MakeKey();
}

void CTextLabel::SetFace(Face face)
{
    // The key is not remade: the face affects the content only through the colours and hatching
    // SetFromShape works out, and otherwise just the placing in DrawInto.
    m_face = face;
}

void CTextLabel::SetFramed(bool framed)
{
    m_framed = framed;
    MakeKey();
}

void CTextLabel::SetFontSize(float size)
{
    m_fontSize = size;
    MakeKey();
}

void CTextLabel::SetFromShape(const CShape& shape, bool clearBox)
{
    m_fromShape = true;
    if (const CShapeCourse* course = shape.GetCourse())
        TakeView(*course);
    m_shapePosition = shape.GetPlacement().GetTranslation();
    // The colours the shape's face of the label's face mode would draw in.
    const CShape::FaceMode savedMode = shape.GetFaceMode();
    // Switched only to ask for the colours. Nothing may return before the saved mode is put back,
    // or the shape would keep the label's mode.
    shape.SetFaceMode(static_cast<CShape::FaceMode>(m_face));
    m_textColourIndex = shape.GetTextColourIndex();
    m_boxColourIndex = shape.GetBackgroundColourIndex();
    m_outlineColourIndex = shape.GetForegroundColourIndex();
    shape.SetFaceMode(savedMode);
    m_hatched = m_face == Face::Map && shape.GetDisplayState() == DisplayState::Comparison;
    m_clearBox = clearBox;
    MakeKey();
}

void CTextLabel::SetFromCourse(const CShapeCourse& course, int32_t textColourIndex, bool clearBox)
{
    TakeView(course);
    // Without a shape the label's offset is itself its place on the map, so DrawInto adds nothing
    // to it.
    m_fromShape = false;
    m_textColourIndex = textColourIndex;
    m_boxColourIndex = kWhiteIndex;
    m_outlineColourIndex = kBlackIndex;
    m_hatched = false;
    m_clearBox = clearBox;
    MakeKey();
}

void CTextLabel::TakeView(const CShapeCourse& course)
{
    m_view = course.GetViewRecord();
    m_viewRect = course.GetDrawingBounds({ .grow10 = true, .withFooter = true });
    // The fitting waits until FittedView is first called, so labels outside the 3D face never need
    // it.
    m_viewFitted = false;
}

CViewCamera& CTextLabel::FittedView() const
{
    // A label that was given no course still needs some view to measure depth by.
    if (!m_view)
        m_view.emplace(true);
    if (!m_viewFitted) {
        m_view->SetViewRect(m_viewRect);
        m_viewFitted = true;
    }
    return *m_view;
}

void CTextLabel::MakeKey()
{
    // Starts the key again from the fields as they are now, so a setter that changes one of them
    // has to end with this call.
    CArchiveWriter& key = SetTypeKey();
    std::wstring text = m_text;
    key.Serialize(text);
    KeyInt8(key, m_framed ? 1 : 0);
    KeyInt8(key, m_textColourIndex);
    KeyInt8(key, m_boxColourIndex);
    if (m_outlined)
        KeyInt8(key, m_outlineColourIndex);
    KeyInt8(key, m_hatched ? 1 : 0);
    KeyFloat16(key, m_fontSize);
    KeyInt8(key, m_clearBox ? 1 : 0);
    AppendKey(key);
}

void CTextLabel::ApplyStyle(CGraphics* graphics) const
{
    const CApplicationPalette& palette = GetPalette();
    graphics->SetFillZ(kFillZ);
    graphics->SetTextZ(kTextZ);
    graphics->SetStrokeZ(kStrokeZ);
    graphics->SetDashMode(0);
    graphics->SetStrokeColor(palette.GetColor(m_outlineColourIndex));
    graphics->SetLineWidth(kLineWidth);
    graphics->SetHatchScale(kHatchScale);
    graphics->SetBrushType(m_hatched ? kHatchBrush : kSolidBrush);
    // A clear box has the top byte of its colour zeroed and keeps the other three.
    CColor box = palette.GetColor(m_boxColourIndex);
    if (m_clearBox)
        box &= 0x00FFFFFF;
    graphics->SetFillColor(box);
    graphics->SetTextColor(palette.GetColor(m_textColourIndex));
    graphics->SetTextAlignment(kCentred, kMiddle);
    graphics->SetFont(CFont(false, m_fontSize));
}

CTextLabel::CBoxMetrics CTextLabel::MeasureBox() const
{
    const float pad = m_framed ? kPad : 0;
    const CFont font(false, m_fontSize);
    // The padding replaces a smaller descent or top inset and is not added to it. For ascent 100,
    // inset 20 and descent 30, a framed box has half-height (100 + 60 + 60) / 2 = 110 and its
    // baseline at 50; unframed these are 75 and 45.
    const float below = std::max(font.GetDescent(), pad);
    CBoxMetrics metrics;
    metrics.halfHeight = (font.GetGlyphAscent() + std::max(font.GetTopInset(), pad) + below) / 2;
    metrics.baseline = metrics.halfHeight - below;
    metrics.halfWidth = pad + font.GetTextWidth(m_text) / 2;
    return metrics;
}

void CTextLabel::Draw(CGraphics* graphics) const
{
    // The box, measured for this label's font and padding.
    ApplyStyle(graphics);
    const CBoxMetrics box = MeasureBox();
    graphics->BeginPath(false, true, 0);
    graphics->AddRect(CRect(-box.halfWidth, -box.halfHeight, box.halfWidth, box.halfHeight));
    graphics->EndPath();

    // Text in the box's own colour would not show.
    if (m_textColourIndex == m_boxColourIndex && !m_hatched)
        return;

    // The text on its baseline.
    graphics->SetTextAlignment(kCentred, kBaseline);
    graphics->DrawText(m_text, { 0, box.baseline });
}

float CTextLabel::DepthFactor(const CVector3& point) const
{
    CViewCamera& view = FittedView();
    const CTransform viewTransform = view.GetTransform();
    const float depth = viewTransform.InverseApply(point).z;
    // Points ahead of the eye have negative depth; one behind it keeps full size.
    if (depth > 0)
        return 1;
    // At depth -6000 and a fit height of 10000 the factor is 6000 / 12000 = 0.5; a fit height of
    // 24000 makes it 0.25. Farther labels stop at 1.
    return std::min(-depth / std::max(view.GetFitZoom(), kLeastFullSizeDistance), 1.0f);
}

void CTextLabel::DrawInto(CGraphics* graphics, float scale) const
{
    // The anchor, and the factor and frame of the face.
    const CVector3 anchor { m_offset.x, -m_offset.y, kAnchorZ };
    float factor = 1;
    SubshapeTransform mode = kUprightInScene;
    if (m_face == Face::Scene3D) {
        CVector3 point = anchor;
        if (m_fromShape) {
            point.x += m_shapePosition.x;
            point.y += m_shapePosition.y;
        }
        factor = DepthFactor(point);
        mode = kFacingViewLifted;
    }
    factor *= scale;

    // Drawn there, at that scale, and the device's transform as it was.
    const CTransform saved = graphics->GetTransform();
    // A reference, so the changes act on the graphics itself and the saved copy has to be
    // restored.
    CTransform& transform = graphics->GetTransform();
    transform.SetTranslation(anchor);
    // Dividing by the current scale cancels it: at scale 2 and factor 0.5 the step is 0.25, which
    // leaves 0.5.
    transform.Scale(factor / transform.GetScale());
    graphics->Subshape(this, mode, 0);
    graphics->SetTransform(saved);
}
