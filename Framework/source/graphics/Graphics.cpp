/*
 * Keeps the current drawing state and derives from it what vertices and text need. A colour is
 * stored as set and also scaled by an intensity, which comes from the shade and the dot product of
 * normal and light. A change of normal or shade therefore recomputes the intensity first and then
 * sets the stored colour again. The whole state can be pushed and popped, text layout reads its
 * font and alignment, and a subshape's rotation can be taken out through its transform.
 */
#include "Graphics.h"

#include "BoundingBox.h"
#include "Camera.h"
#include "Check.h"
#include "MeasureGraphics.h"
#include "Subshape.h"

#include <algorithm>

namespace {

// Intensities are fixed-point: 10000 leaves a colour as it was set.
constexpr int32_t kFullIntensity = 10000;

uint32_t ScaledChannel(uint32_t channel, int32_t intensity)
{
    // Signed 64-bit arithmetic keeps a negative intensity negative, so that the clamp turns it
    // into 0. A channel of 200 at intensity 6000 gives 120.
    const int64_t scaled = static_cast<int64_t>(channel) * intensity / kFullIntensity;
    // A light longer than one could push a channel out of its byte.
    return static_cast<uint32_t>(std::clamp<int64_t>(scaled, 0, 255));
}

float Dot(const CVector3& a, const CVector3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

}

CGraphics::CGraphics()
{
    ResetDrawingState(CVector3 {});
}

void CGraphics::ResetDrawingState(const CVector3& light)
{
    m_state = CDrawingState {};
    m_state.m_light = light;
    // A zero light vector means no lighting: the normal and shade setters then return at once, and
    // colours keep the state's default intensity.
    m_state.m_lighting = light.x != 0 || light.y != 0 || light.z != 0;
    if (m_state.m_lighting)
        UpdateIntensity();
}

void CGraphics::PushState()
{
    // Intensity and lit colour travel with the state, so popping needs no recomputation. The
    // progress of a path or primitive lies outside it.
    m_stateStack.push_back(m_state);
}

void CGraphics::PopState()
{
    if (!ZCHECK(!m_stateStack.empty()))
        return;
    m_state = m_stateStack.back();
    m_stateStack.pop_back();
}

void CGraphics::SetDashMode(uint32_t mode)
{
    // Segments read the dash mode as they are added, so it has to stay fixed while a path is open.
    ZCHECK(!m_inPath);
    m_state.m_dashMode = mode;
}

void CGraphics::SetBrushType(BrushType brush)
{
    ZCHECK(!m_inPath);
    m_state.m_brushType = brush;
}

void CGraphics::SetTextAlignment(uint32_t horizontal, uint32_t vertical)
{
    m_state.m_horizontalAlign = horizontal;
    m_state.m_verticalAlign = vertical;
}

void CGraphics::UpdateIntensity()
{
    const float facing = Dot(m_state.m_normal, m_state.m_light);
    // With a unit normal and light, facing runs from -1 to 1 and the factor from 0.2 to 1. At
    // shade 1, a surface edge-on to the light gets 6000 and one facing it 10000. The added 0.5
    // rounds, since the cast truncates.
    m_state.m_intensity = static_cast<int32_t>(m_state.m_shade * 10000.0f * (0.6 + 0.4f * facing) + 0.5);
}

void CGraphics::SetColor(CColor color)
{
    m_state.m_color = color;
    const int32_t intensity = m_state.m_intensity;
    if (intensity == kFullIntensity) {
        m_state.m_litColor = color;
        return;
    }
    m_state.m_litColor = MakeColor(ScaledChannel(ColorRed(color), intensity),
                                   ScaledChannel(ColorGreen(color), intensity),
                                   ScaledChannel(ColorBlue(color), intensity), ColorAlpha(color));
}

void CGraphics::SetNormal(const CVector3& normal, bool alreadyUnit)
{
    if (!m_state.m_lighting)
        return;
    m_state.m_normal = m_state.m_transform.ApplyToVector(normal);
    if (!alreadyUnit)
        m_state.m_normal.Normalize();
    UpdateIntensity();
    SetColor(m_state.m_color);
}

// Takes a normal as the state holds it, already transformed; SetNormal would apply the transform a
// second time.
void CGraphics::RestoreNormal(const CVector3& normal)
{
    if (!m_state.m_lighting)
        return;
    m_state.m_normal = normal;
    UpdateIntensity();
    SetColor(m_state.m_color);
}

void CGraphics::SetShade(float shade)
{
    ZCHECK(shade >= 0 && shade <= 1);
    if (!m_state.m_lighting)
        return;
    m_state.m_shade = shade;
    UpdateIntensity();
    SetColor(m_state.m_color);
}

void CGraphics::SetTextureCoords(float u, float v)
{
    m_state.m_u = u;
    m_state.m_v = v;
}

// Returns the left end of the baseline, not the corner of the box. For a point at y 50, an ascent
// of 8 and a box height of 10, vertical alignment 6 puts the top at 40 and the baseline at 48.
CPoint CGraphics::LayoutText(const std::wstring& text, CPoint position, CRect* box, std::deque<float>* advances) const
{
    const CFont& font = m_state.m_font;
    ZCHECK(font.GetSize() > 0);
    if (advances)
        advances->clear();

    // The advances and their sum.
    float width = 0;
    for (wchar_t c : text) {
        const float advance = font.GetCharAdvance(c);
        width += advance;
        if (advances)
            advances->push_back(advance);
    }

    // The left edge by the horizontal alignment.
    float x = position.x;
    switch (m_state.m_horizontalAlign) {
    case 0: break;
    case 1: x -= width / 2; break;
    case 2: x -= width; break;
    default: ZFAIL(); break;
    }

    // The top of the box by the vertical alignment: which line of the box the point marks.
    float y = position.y;
    switch (m_state.m_verticalAlign) {
    case 0: break;
    case 1: y -= font.GetTopInset(); break;
    case 2: y -= (font.GetTopInset() + font.GetAscent()) / 2; break;
    case 3: y -= (font.GetTopInset() + font.GetBoxHeight()) / 2; break;
    case 4: y -= font.GetBoxHeight() / 2; break;
    case 5: y -= font.GetAscent(); break;
    case 6: y -= font.GetBoxHeight(); break;
    default: ZFAIL(); break;
    }

    if (box)
        *box = CRect(x, y, x + width, y + font.GetBoxHeight());
    return { x, y + font.GetAscent() };
}

void CGraphics::ApplySubshapeTransform(SubshapeTransform mode, const CCamera& camera, const CTransform& v,
                                       const CTransform& f, const CSubshape* drawable)
{
    if (mode == kAsDrawn)
        return;
    if (!ZCHECK(mode == kFacingViewPerPixel || mode == kFacingViewLifted || mode == kUprightInScene))
        return;

    // The drawable's place in the outer frame and the frame it is to face.
    const CTransform m = mode == kUprightInScene ? CTransform(f, v) : v;
    const CTransform w(m, m_state.m_transform);
    const CVector3 t = w.GetTranslation();

    // Its new frame: only the place of its origin kept, at a size per pixel or the outer scale.
    CTransform s;
    const float scale = mode == kFacingViewPerPixel ? camera.GetWorldPerPixel(t.z) : w.GetScale();
    // A return here or below leaves the state's transform as it was.
    if (!ZCHECK(scale > 0))
        return;
    s.Scale(scale);
    s.SetTranslation(t);

    // Lifted so that its lowest point, as it will be drawn, stands on its origin's level.
    if (mode == kFacingViewLifted) {
        if (!ZCHECK(drawable))
            return;
        CMeasureGraphics::GetObject().MeasureSubshape(drawable);
        const CBox bounds = drawable->GetBounds().Evaluate(0);
        const CTransform p(CTransform(w, true), s);
        const CBox placed = p.ApplyToBox(bounds);
        s.TranslateLocal(p.InverseApplyToVector({ 0, 0, -placed.zmin }));
    }

    // The inverse of m goes first, to cancel the placement m that the drawable itself brings, so
    // that just s remains.
    m_state.m_transform = CTransform(CTransform(m, true), s);
}
