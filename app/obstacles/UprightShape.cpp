#include "obstacles/UprightShape.h"

#include "Check.h"
#include "Graphics.h"
#include "colours/Palette.h"
#include "paths/PartKey.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

// Rails and slats are 30 across.
constexpr float kHalfRail = 15;
constexpr float kBaseRailHeight = 30;
// The top of an upright's line lies this far below the line's height of 260; the top rail
// runs 60 above the top of an upright.
constexpr float kTopHeight = 260;
constexpr float kLineDrop = 8.125f;
constexpr float kRailAbove = 60;

// The wing frame: its outer end rises from 140, its inner end stands 19 from the upright;
// slats about 60 apart.
constexpr float kWingOuterZ = 140;
constexpr float kWingInset = 11;
constexpr float kWingInnerY = -19;
constexpr float kSlatPitch = 60;
constexpr float kSlatMargin = 30;

// The own upright post, 14 by 4 and a little lower than the rail's end.
constexpr float kPostShare = 0.95f;
constexpr float kFootLength = 100;
constexpr float kFootHalfWidth = 5;
constexpr float kFootHeight = 2;
constexpr float kOwnUprightFootShift = -5;

constexpr int kRailSegments = 16;

struct CYZ {
    float y;
    float z;
};

// A flat convex polygon across the frame's thickness at x, its corners counter-clockwise
// seen from the side its normal points to.
void DrawFace(CGraphics* graphics, const CVector3& normal, std::initializer_list<CVector3> corners)
{
    graphics->SetNormal(normal, false);
    graphics->BeginPrimitive(CGraphics::kFan, false, 0);
    for (const CVector3& corner : corners)
        graphics->AddVertex(corner.x, corner.y, corner.z);
    graphics->EndPrimitive();
}

}

CUprightShape::CUprightShape(int32_t frameColour, int32_t slatColour, int32_t footColour, int32_t uprightColour,
                             bool ownUpright, float wingWidth)
    : m_frameColour(frameColour),
      m_slatColour(slatColour),
      m_footColour(footColour),
      m_uprightColour(uprightColour),
      m_ownMarks(uprightColour, 0, 1, 0),
      m_drawOwnUpright(ownUpright),
      m_footMinusX(true),
      m_footPlusX(true),
      m_thicknessFrom(-2),
      m_thicknessTo(2)
{
    // From the outer end up to 60 above the top of a plain upright.
    m_railStartY = kWingInset - wingWidth;
    m_railEndY = kWingInnerY;
    m_railStartZ = kWingOuterZ;
    m_railEndZ = kTopHeight - kLineDrop + kRailAbove;

    // Vertical slats spread evenly from the outer end to the inner one, at least two.
    const float span = wingWidth - kSlatMargin;
    const int count = std::max(static_cast<int>(std::floor(span / kSlatPitch)) + 1, 2);
    for (int k = 0; k < count; ++k)
        m_slats.push_back({ m_railStartY + static_cast<float>(k) * span / static_cast<float>(count - 1), 0, 1 });

    MakeKey();
}

CUprightShape::CUprightShape(int32_t frameColour, int32_t slatColour, float wingWidth)
    : CUprightShape(frameColour, slatColour, 0, kNoUprightColour, false, wingWidth)
{
    m_footMinusX = false;
    m_footPlusX = false;
    MakeKey();
}

CUprightShape::CUprightShape(int32_t frameColour, int32_t slatColour, int32_t footColour, bool winged)
    : m_frameColour(frameColour),
      m_slatColour(slatColour),
      m_footColour(footColour),
      m_ownMarks(kNoUprightColour, 0, 1, 0),
      m_footMinusX(!winged),
      m_footPlusX(true),
      m_thicknessFrom(-4),
      m_thicknessTo(0),
      m_finished(false)
{
}

void CUprightShape::AddUpright(const CHeightMarksPart& upright)
{
    m_uprights.push_back(&upright);
}

void CUprightShape::Finish()
{
    if (!ZCHECK(m_uprights.size() >= 2))
        return;

    // A slat along each upright, from below the ground to the top of its line.
    std::vector<CYZ> tops;
    for (const CHeightMarksPart* upright : m_uprights) {
        const float a = upright->GetSlope();
        const float b = upright->GetScale();
        const float c = upright->GetOffset();
        const CYZ bottom { 0, -c - kLineDrop };
        const CYZ top { kTopHeight * a, kTopHeight * b - c - kLineDrop };
        const float dy = top.y - bottom.y;
        const float dz = top.z - bottom.z;
        const float length = std::hypot(dy, dz);
        m_slats.push_back({ -bottom.z * top.y / dz, dy / length, dz / length });
        tops.push_back(top);
    }

    // The top rail from the upright that ends furthest back to the one furthest ahead.
    size_t start = 0;
    size_t end = 0;
    for (size_t i = 1; i < tops.size(); ++i) {
        if (tops[i].y < tops[start].y)
            start = i;
        if (tops[i].y > tops[end].y)
            end = i;
    }
    m_railStartY = tops[start].y;
    m_railStartZ = kRailAbove * m_uprights[start]->GetScale() + tops[start].z;
    m_railEndY = tops[end].y;
    m_railEndZ = kRailAbove * m_uprights[end]->GetScale() + tops[end].z;

    // A leaning upright at an end of the rail gets a vertical slat under that end.
    if (m_uprights[start]->GetSlope() != 0)
        m_slats.push_back({ m_railStartY, 0, 1 });
    if (m_uprights[end]->GetSlope() != 0)
        m_slats.push_back({ m_railEndY, 0, 1 });

    m_finished = true;
    MakeKey();
}

void CUprightShape::MakeKey()
{
    CArchiveWriter& key = SetTypeKey();
    KeyInt8(key, m_frameColour);
    KeyInt8(key, m_slatColour);
    KeyInt8(key, m_footColour);
    KeyInt16(key, m_uprightColour);
    KeyInt8(key, m_drawOwnUpright ? 1 : 0);
    KeyInt8(key, m_footMinusX ? 1 : 0);
    KeyInt8(key, m_footPlusX ? 1 : 0);
    KeyFloat16(key, -m_railStartY);
    for (const CHeightMarksPart* upright : m_uprights)
        upright->AppendFields(key);
}

void CUprightShape::Draw(CGraphics* graphics) const
{
    if (!m_finished)
        return;
    CTransform& transform = graphics->GetTransform();

    // The uprights: those of the jump, or the frame's own post with its marks.
    if (m_uprightColour == kNoUprightColour) {
        for (const CHeightMarksPart* upright : m_uprights)
            graphics->Subshape(upright, kAsDrawn, 0);
    } else if (m_drawOwnUpright) {
        transform.SetRotationZ(90);
        graphics->Subshape(&m_ownMarks, kAsDrawn, 0);
        graphics->SetColor(GetPalette().GetColor(m_uprightColour));
        graphics->DrawBox(CBox(-4, 0, -7, 7, 0, kPostShare * m_railEndZ), 0);
        transform.SetIdentity();
    }

    // The feet.
    if (m_footMinusX || m_footPlusX) {
        graphics->SetColor(GetPalette().GetColor(m_footColour));
        if (m_uprightColour != kNoUprightColour)
            transform.SetTranslation(0, kOwnUprightFootShift, 0);
        if (m_footPlusX)
            graphics->DrawBox(CBox(m_thicknessTo, m_thicknessTo + kFootLength, -kFootHalfWidth, kFootHalfWidth, 0,
                                   kFootHeight),
                              0);
        if (m_footMinusX)
            graphics->DrawBox(CBox(m_thicknessFrom - kFootLength, m_thicknessFrom, -kFootHalfWidth, kFootHalfWidth, 0,
                                   kFootHeight),
                              0);
        transform.ClearTranslation();
    }

    // The base rail.
    graphics->SetColor(GetPalette().GetColor(m_frameColour));
    graphics->DrawBox(CBox(m_thicknessFrom, m_thicknessTo, m_railStartY - kHalfRail, m_railEndY + kHalfRail, 0,
                           kBaseRailHeight),
                      0);

    // The top rail.
    DrawTopRail(graphics);

    // The slats.
    graphics->SetColor(GetPalette().GetColor(m_slatColour));
    for (const CSlat& slat : m_slats)
        DrawSlat(graphics, slat);
}

float CUprightShape::RailUnderside(float y) const
{
    const float dy = m_railEndY - m_railStartY;
    const float slope = dy != 0 ? (m_railEndZ - m_railStartZ) / dy : 0;
    return m_railStartZ + slope * (y - m_railStartY) - kHalfRail * std::sqrt(1 + slope * slope);
}

void CUprightShape::DrawTopRail(CGraphics* graphics) const
{
    CTransform& transform = graphics->GetTransform();
    const float dy = m_railEndY - m_railStartY;
    const float dz = m_railEndZ - m_railStartZ;
    const float angle = std::atan2(dz, dy);
    const float length = std::hypot(dy, dz);

    // The rail as a box along its own y with a rounded half at each end.
    transform.SetTranslation(0, m_railStartY, m_railStartZ);
    transform.SetRotationY(90);
    transform.RotateZRadians(angle);
    graphics->DrawBox(CBox(-kHalfRail, kHalfRail, 0, length, m_thicknessFrom, m_thicknessTo), 0);
    const int half = kRailSegments / 2;
    graphics->DrawCylinder(kRailSegments, true, true, false, half, half, kHalfRail, m_thicknessFrom, m_thicknessTo);
    transform.TranslateLocal({ 0, length, 0 });
    graphics->DrawCylinder(kRailSegments, true, true, false, 0, half, kHalfRail, m_thicknessFrom, m_thicknessTo);
    transform.SetIdentity();

    // The lower corners squared off down to where the rail's underside meets the faces above
    // the ends of the base rail.
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float x0 = m_thicknessFrom;
    const float x1 = m_thicknessTo;
    struct CCorner {
        float faceY;
        float centreZ;
        // The lower corner of the rail's box at that end.
        CYZ boxCorner;
        float normalY;
    };
    for (const CCorner& corner :
         { CCorner { m_railStartY - kHalfRail, m_railStartZ, { m_railStartY + kHalfRail * s, m_railStartZ - kHalfRail * c },
                     -1 },
           CCorner { m_railEndY + kHalfRail, m_railEndZ, { m_railEndY + kHalfRail * s, m_railEndZ - kHalfRail * c },
                     1 } }) {
        const float y = corner.faceY;
        const float bottom = RailUnderside(y);
        if (bottom >= corner.centreZ)
            continue;
        const float n = corner.normalY;
        // The face across the thickness, counter-clockwise seen from outside.
        if (n < 0)
            DrawFace(graphics, { 0, -1, 0 },
                     { { x0, y, bottom }, { x1, y, bottom }, { x1, y, corner.centreZ }, { x0, y, corner.centreZ } });
        else
            DrawFace(graphics, { 0, 1, 0 },
                     { { x1, y, bottom }, { x0, y, bottom }, { x0, y, corner.centreZ }, { x1, y, corner.centreZ } });
        // The triangles between that face and the rail's underside, on both sides.
        const CYZ top { y, corner.centreZ };
        const CYZ low { y, bottom };
        const CYZ box = corner.boxCorner;
        const bool ccwInYZ = (low.y - top.y) * (box.z - top.z) - (low.z - top.z) * (box.y - top.y) > 0;
        // Seen from +x, y runs to the right and z up: a counter-clockwise triangle in (y, z)
        // faces +x.
        const CYZ a = top;
        const CYZ b = ccwInYZ ? low : box;
        const CYZ d = ccwInYZ ? box : low;
        DrawFace(graphics, { 1, 0, 0 }, { { x1, a.y, a.z }, { x1, b.y, b.z }, { x1, d.y, d.z } });
        DrawFace(graphics, { -1, 0, 0 }, { { x0, a.y, a.z }, { x0, d.y, d.z }, { x0, b.y, b.z } });
    }
}

void CUprightShape::DrawSlat(CGraphics* graphics, const CSlat& slat) const
{
    if (slat.dz <= 0)
        return;
    const float lean = slat.dy / slat.dz;
    const float halfWidth = kHalfRail / slat.dz;
    // The two edges, from the top of the base rail to the rail's underside. A slat leaning
    // towards an end of the rail stops at the inner face of the vertical slat under that end.
    const float dyRail = m_railEndY - m_railStartY;
    const float railSlope = dyRail != 0 ? (m_railEndZ - m_railStartZ) / dyRail : 0;
    auto edge = [&](float offset) {
        const float y0 = slat.y0 + offset;
        const CYZ bottom { y0 + lean * kBaseRailHeight, kBaseRailHeight };
        // Where the edge y0 + lean z meets the underside z = z0 + k (y - ys) - h.
        const float z0 = RailUnderside(m_railStartY);
        const float denominator = 1 - railSlope * lean;
        float z = denominator != 0 ? (z0 + railSlope * (y0 - m_railStartY)) / denominator : z0;
        float y = y0 + lean * z;
        const float cut = lean < 0 ? m_railStartY + kHalfRail : m_railEndY - kHalfRail;
        if ((lean < 0 && y < cut) || (lean > 0 && y > cut)) {
            y = cut;
            z = (cut - y0) / lean;
        }
        return std::pair { bottom, CYZ { y, std::max(z, kBaseRailHeight) } };
    };
    const auto [leftBottom, leftTop] = edge(-halfWidth);
    const auto [rightBottom, rightTop] = edge(halfWidth);
    const float x0 = m_thicknessFrom;
    const float x1 = m_thicknessTo;

    // Seen from +x (y right, z up) the outline left bottom, right bottom, right top, left top
    // runs counter-clockwise.
    DrawFace(graphics, { 1, 0, 0 },
             { { x1, leftBottom.y, leftBottom.z }, { x1, rightBottom.y, rightBottom.z }, { x1, rightTop.y, rightTop.z },
               { x1, leftTop.y, leftTop.z } });
    DrawFace(graphics, { -1, 0, 0 },
             { { x0, leftBottom.y, leftBottom.z }, { x0, leftTop.y, leftTop.z }, { x0, rightTop.y, rightTop.z },
               { x0, rightBottom.y, rightBottom.z } });
    // The edges: the +y one faces (0, dz, -dy), the -y one the other way.
    DrawFace(graphics, { 0, slat.dz, -slat.dy },
             { { x0, rightBottom.y, rightBottom.z }, { x0, rightTop.y, rightTop.z }, { x1, rightTop.y, rightTop.z },
               { x1, rightBottom.y, rightBottom.z } });
    DrawFace(graphics, { 0, -slat.dz, slat.dy },
             { { x1, leftBottom.y, leftBottom.z }, { x1, leftTop.y, leftTop.z }, { x0, leftTop.y, leftTop.z },
               { x0, leftBottom.y, leftBottom.z } });
}
