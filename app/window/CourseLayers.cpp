/*
 * Draws the layers of the map and of the 3D view from the course's settings at the time of
 * drawing. The two ring layers first have RingPartsOf decide which parts are wanted, then place
 * each one through DrawAt; the order of the calls is the order of drawing. The shapes, labels and
 * handles are drawn by the course itself, which these layers only call with the face to use.
 */
#include "window/CourseLayers.h"

#include "Font.h"
#include "Graphics.h"
#include "Preferences.h"
#include "Transform.h"
#include "course/Course.h"
#include "obstacles/GrassShape.h"
#include "obstacles/RingFencePart.h"
#include "rules/SpecList.h"
#include "window/GridLabels.h"
#include "window/GridLinesPart.h"
#include "window/GridOutline.h"
#include "window/HelpCommands.h"
#include "window/RingBorder.h"
#include "window/UKCFooter.h"

#include <string>

namespace {

constexpr int32_t kUKCListIndex = 5;
constexpr int32_t kOpaque = 255;
// About a quarter of kOpaque; the 3D ring layer passes it where the map passes 255.
constexpr int32_t kFaint = 64;
constexpr CColor kCreditColour = 0xFF919191;
constexpr CColor kWhite = 0xFFFFFFFF;
constexpr float kCreditLineWidth = 100;
constexpr float kCreditFontSize = 125;
// Right aligned, on the baseline.
constexpr uint32_t kAlignRight = 2;
constexpr uint32_t kAlignBaseline = 5;

// What the ring layers draw of the ring, from the course's settings.
struct CRingParts {
    CSize ring;
    // The ring grown by its margins.
    CRect area;
    int32_t background { 0 };
    bool border { false };
    bool footer { false };
};

CRingParts RingPartsOf(const CCourse& course)
{
    CRingParts parts;
    parts.ring = { course.GetWidth(), course.GetHeight() };
    parts.area = course.GetDrawingBounds({});
    parts.background = course.GetSettings().background;
    const CRect& a = parts.area;
    // One side off the ring is enough: for a ring of 10000 by 8000, an area from 0, 0 to 10000,
    // 8000 has no margins, while x0 at -500 gives it a border, provided the background is not 0.
    const bool hasMargins = a.x0 != 0 || a.y0 != 0 || a.x1 != parts.ring.width || a.y1 != parts.ring.height;
    parts.border = parts.background != 0 && hasMargins;
    // The setting alone brings no footer; the course must also use the list at this index.
    parts.footer = course.GetSpecList().GetIndex() == kUKCListIndex && course.GetSettings().showUKCFooter;
    return parts;
}

// Leaves the identity transform behind, not the one it found, so each part's translation counts
// from the origin and a caller's own transform would be lost.
void DrawAt(CGraphics* graphics, const CSubshape& drawable, const CVector3& translation)
{
    CTransform place;
    place.SetTranslation(translation);
    graphics->SetTransform(place);
    graphics->Subshape(&drawable, kAsDrawn, 0);
    graphics->SetTransform(CTransform());
}

void DrawFooter(CGraphics* graphics, const CCourse& course, const CRingParts& parts)
{
    const CUKCFooter footer(course.GetSettings().ukcClass, parts.area.x1 - parts.area.x0);
    // The translation takes y negated: an area with x0 -500 and y1 8500 puts the footer at -500,
    // -8500, and its width is that of the area, margins included.
    DrawAt(graphics, footer, { parts.area.x0, -parts.area.y1, 0 });
}

// The program's web address, then its version.
std::wstring CreditLine()
{
    const std::wstring address = GetPrefString(kWebSitePreference, std::wstring());
    const std::wstring version = L"(VK v" + GetVersionText() + L")";
    // Without an address the version stands alone, with no leading space.
    return address.empty() ? version : address + L" " + version;
}

}

void CMapRingLayer::Draw(CGraphics* graphics) const
{
    const CRingParts parts = RingPartsOf(m_course);

    // The credit line under the ring's right corner.
    graphics->SetStrokeColor(kCreditColour);
    graphics->SetTextColor(kCreditColour);
    graphics->SetFillColor(kWhite);
    graphics->SetLineWidth(kCreditLineWidth);
    graphics->SetTextAlignment(kAlignRight, kAlignBaseline);
    graphics->SetFont(CFont(false, kCreditFontSize));
    // Unlike the translations, the text position takes y as it is: a ring 10000 wide with y1 8500
    // gives 9950, 8620, where the right-aligned line ends.
    graphics->DrawText(CreditLine(), { parts.ring.width - 50, parts.area.y1 + 120 });

    // The ring's parts, on the comparison shapes' faces made ready.
    m_course.DrawShapes(graphics, true, CShape::FaceMode::Map, true);
    if (parts.border)
        DrawAt(graphics, CRingBorder(parts.ring, parts.area, kOpaque), {});
    if (parts.background != 0)
        DrawAt(graphics, CGridOutline(parts.ring, kOpaque), {});
    if (parts.background >= 2)
        DrawAt(graphics, CGridLabels(m_course, kOpaque), {});
    if (parts.background == 3)
        DrawAt(graphics, CGridLinesPart(m_course, CTextLabel::Face::Map), {});
    if (parts.footer)
        DrawFooter(graphics, m_course, parts);

    m_course.DrawShapes(graphics, false, CShape::FaceMode::Map, true);
}

void CRingLayer3D::Draw(CGraphics* graphics) const
{
    const CRingParts parts = RingPartsOf(m_course);
    // A ring of 10000 by 8000 puts the grass at its middle, 5000, -4000; z -1 keeps it off the
    // plane z 0 on which the border, grid and footer are placed.
    if (!m_course.GetSettings().hideGrass)
        DrawAt(graphics, GetGrassShape(), { parts.ring.width / 2, -parts.ring.height / 2, -1 });
    if (parts.border)
        DrawAt(graphics, CRingBorder(parts.ring, parts.area, kFaint), {});
    // Background kind 1 gets no grid here, though the map draws its outline from kind 1 on.
    if (parts.background >= 2) {
        DrawAt(graphics, CGridLabels(m_course, kFaint), {});
        DrawAt(graphics, CGridOutline(parts.ring, kFaint), {});
    }
    if (parts.footer)
        DrawFooter(graphics, m_course, parts);
}

void CShapesLayer3D::Draw(CGraphics* graphics) const
{
    m_course.DrawShapes(graphics, true, CShape::FaceMode::Scene3D, true);
    m_course.DrawShapes(graphics, true, CShape::FaceMode::Scene3D, false);
    // The fence round the ring, made afresh for each drawing from the course's settings.
    if (m_course.GetSettings().background != 0)
        DrawAt(graphics, CRingFencePart(m_course), {});
    if (m_course.GetSettings().background == 3)
        DrawAt(graphics, CGridLinesPart(m_course, CTextLabel::Face::Scene3D), {});
    m_course.DrawShapes(graphics, false, CShape::FaceMode::Scene3D, true);
    m_course.DrawShapes(graphics, false, CShape::FaceMode::Scene3D, false);
}

void CCoordinateLabelLayer::Draw(CGraphics* graphics) const
{
    // The cast goes by number, so the enumerators of CTextLabel::Face and CShape::FaceMode have to
    // keep matching values.
    m_course.DrawCoordinateLabels(graphics, static_cast<CShape::FaceMode>(m_face));
}

void CSelectionLayer::Draw(CGraphics* graphics) const
{
    m_course.DrawHandles(graphics);
}
