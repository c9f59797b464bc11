/*
 * Keeps a line of text with its style and draws it through a keyed sub-shape. The setters that
 * change what is drawn end in UpdateKey, so the key matches the fields by the time DrawInto hands
 * the label to the device. Draw works round the origin, and DrawInto alone applies the position.
 */
#include "obstacles/TextLabel.h"

#include "Graphics.h"
#include "course/Course.h"
#include "colours/Palette.h"
#include "shapes/Shape.h"

#include <utility>

namespace {

// The course's text style.
constexpr float kCourseTextSize = 240;
// Centred on the position both ways.
constexpr uint32_t kCentred = 1;
constexpr uint32_t kMiddle = 4;
constexpr float kFrameWidth = 10;
constexpr float kFrameMargin = 20;
constexpr int32_t kBackgroundColourIndex = 255;

}

void CTextLabel::SetText(std::wstring text)
{
    m_text = std::move(text);
    UpdateKey();
}

void CTextLabel::SetFace(Face face)
{
    m_face = face;
    UpdateKey();
}

void CTextLabel::SetFramed(bool framed)
{
    m_framed = framed;
    UpdateKey();
}

void CTextLabel::SetFromCourse(const CCourse& /*course*/, int32_t textColourIndex, bool framed)
{
    m_font = CFont(false, kCourseTextSize);
    m_textColour = GetPalette().GetColor(textColourIndex);
    m_framed = framed;
    UpdateKey();
}

void CTextLabel::SetFromShape(const CShape& shape, bool framed)
{
    m_font = CFont(false, kCourseTextSize);
    m_textColour = shape.GetTextColour();
    m_position = shape.GetPlacement().GetTranslation2D();
    m_framed = framed;
    UpdateKey();
}

// The position is left out because Draw does not use it: moving a label keeps its key. Of the font
// only the size goes in, which is enough while both style setters pass the same first argument to
// CFont. Any new field that Draw reads must be added here.
void CTextLabel::UpdateKey()
{
    CArchiveWriter& key = SetTypeKey();
    key.Serialize(m_text);
    key.Serialize(m_hasBoxColour);
    key.Serialize(m_framed);
    int32_t face = static_cast<int32_t>(m_face);
    key.SerializeInt8(face);
    float size = m_font.GetSize();
    key.SerializeFloat24(size);
    int32_t colour = static_cast<int32_t>(m_textColour);
    key.SerializeInt32(colour);
}

void CTextLabel::DrawInto(CGraphics* graphics, float scale) const
{
    const CTransform saved = graphics->GetTransform();
    CTransform& transform = graphics->GetTransform();
    // Drops the caller's transform, since the position is in course coordinates: a label drawn by
    // a turned shape stays level.
    transform.SetIdentity();
    transform.Scale(scale);
    // Set after the scale, so the position itself is not scaled.
    transform.SetTranslation2D(m_position);
    graphics->Subshape(this, kAsDrawn, 0);
    graphics->SetTransform(saved);
}

void CTextLabel::Draw(CGraphics* graphics) const
{
    graphics->SetFont(m_font);
    graphics->SetTextAlignment(kCentred, kMiddle);
    graphics->SetTextColor(m_textColour);
    const CColor box = GetPalette().GetColor(kBackgroundColourIndex);
    graphics->SetFillColor(m_hasBoxColour ? box : 0x00000000);

    // A framed label gets the background box even when m_hasBoxColour is false. A text box from
    // -100 to 100 in x gives a frame from -120 to 120.
    if (m_framed) {
        CRect textBox;
        graphics->LayoutText(m_text, {}, &textBox, nullptr);
        graphics->SetLineWidth(kFrameWidth);
        graphics->SetStrokeColor(m_textColour);
        graphics->SetFillColor(box);
        graphics->BeginPath(true, true, 1);
        graphics->AddRect({ textBox.x0 - kFrameMargin, textBox.y0 - kFrameMargin, textBox.x1 + kFrameMargin,
                            textBox.y1 + kFrameMargin });
        graphics->EndPath();
        // The box is already painted, so the text is drawn with a transparent fill.
        graphics->SetFillColor(0x00000000);
    }
    graphics->DrawText(m_text, {});
}
