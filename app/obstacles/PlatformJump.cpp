/*
 * Draws a bar between two fixed platforms and tells the path which of their gates belong together.
 * Twelve portals, a line and a reverse for each of six gates, are found by address in two arrays
 * with matching indices, where even indices mean the -x platform. The course supplies the jump
 * height, which raises the bar in 3D, and the safety zone's sizes, which place the bands on the
 * map. The draw key has to follow those course values, as they can change without the shape
 * changing.
 */
#include "obstacles/PlatformJump.h"

#include "ArchiveWriter.h"
#include "Check.h"
#include "Graphics.h"
#include "shapes/ShapeCourse.h"
#include "obstacles/ApproachZone.h"
#include "obstacles/BandedPart.h"
#include "obstacles/HeightMarksPart.h"
#include "obstacles/JumpStandPart.h"
#include "paths/PartKey.h"
#include "rules/SpecList.h"

namespace {

// Colour parts: the platforms' tops and bodies, the stands and the bar's bands.
constexpr int32_t kTopPart = 6;
constexpr int32_t kBodyPart = 16;
constexpr int32_t kStandPart = 17;
constexpr int32_t kBandPart = 21;

// The platforms: 480 long, 360 wide in 3D (240 on the map), 40 high with a top of 5.
constexpr float kHalfPlatform3D = 180;
constexpr float kHalfPlatform2D = 120;
constexpr float kPlatformHeight = 40;
constexpr float kTopThickness = 5;
constexpr uint32_t kTopSkip = 16;
constexpr uint32_t kBodySkip = 48;
// The bar across the way, 360 long, between stands 187.5 out.
constexpr float kBarLength = 360;
constexpr float kStandY = 187.5f;
// Half the bar's length, which puts the marks at the bar's ends, 7.5 inside the stands.
constexpr float kMarksY = 180;
// The map's jump: 160 by 420, its bar between two stands 80 wide.
constexpr float kHalfJump = 80;
constexpr float kHalfBar = 210;
constexpr float kHalfStand = 40;
constexpr float kZoneDepth = 120;

}

// The member initialisers set up the portals in order of declaration, so each line portal must
// stay declared before the reverse made from it.
CPlatformJump::CPlatformJump() = default;

int CPlatformJump::IndexOfLine(const CPortal* portal) const
{
    for (int i = 0; i < 6; ++i)
        if (portal == m_lines[i])
            return i;
    return -1;
}

int CPlatformJump::IndexOfReverse(const CPortal* portal) const
{
    for (int i = 0; i < 6; ++i)
        if (portal == m_reverses[i])
            return i;
    return -1;
}

bool CPlatformJump::PortalsDiffer(const CPortal* a, const CPortal* b) const
{
    if (!ZCHECK(a && b && HasPortal(a) && HasPortal(b)))
        return false;
    // A portal of the other sort gets index -1 and counts as not of the -x platform. With a =
    // m_reverse1 (index 0), b = m_line2 (index 1) gives true, while b = m_line3 (index 2) gives
    // false, being on the same platform.
    const int reverse = IndexOfReverse(a);
    const int line = IndexOfLine(b);
    const bool aLeavesMinusX = reverse >= 0 && IsOfMinusXPlatform(reverse);
    const bool bEntersMinusX = line >= 0 && IsOfMinusXPlatform(line);
    return aLeavesMinusX != bEntersMinusX;
}

CPoint CPlatformJump::GetHandle(int handle) const
{
    // Handle 0 gives x = -560 and handle 1 gives 560.
    return { static_cast<float>(2 * handle - 1) * kOuterEnd, 0 };
}

void CPlatformJump::AddDrawKey(CArchiveWriter& key) const
{
    KeyFloat16(key, GetCourse()->GetJumpHeight());
    AddApproachZoneKey(key);
    // The zone's sizes enter the key only while it shows, since the drawing does not use them
    // otherwise.
    if (ShowApproachSafetyZone()) {
        float d = 0;
        float w = 0;
        GetCourse()->GetSpecList().GetSpreadJumpSafetyZone(d, w);
        KeyFloat16(key, d);
        KeyFloat16(key, w);
    }
}

void CPlatformJump::Describe2D(CGraphics* graphics) const
{
    // The jump's background.
    graphics->SetFillZ(0);
    graphics->SetFillColor(GetBackgroundColour());
    graphics->BeginPath(false, true, 0);
    graphics->AddRect(CRect(-kHalfJump, -kHalfBar, kHalfJump, kHalfBar));
    graphics->EndPath();

    // The bar with its two stands.
    graphics->SetFillZ(0.2f);
    graphics->BeginPolyline(0);
    graphics->MoveTo({ -kHalfStand, kHalfBar });
    graphics->LineTo({ kHalfStand, kHalfBar });
    graphics->MoveTo({ 0, kHalfBar });
    graphics->LineTo({ 0, -kHalfBar });
    graphics->MoveTo({ -kHalfStand, -kHalfBar });
    graphics->LineTo({ kHalfStand, -kHalfBar });
    graphics->EndPath();

    // The platforms.
    graphics->SetFillColor(GetFillColour());
    graphics->BeginPath(true, true, 0);
    graphics->AddRect(CRect(-kOuterEnd, -kHalfPlatform2D, -kInnerEnd, kHalfPlatform2D));
    graphics->AddRect(CRect(kInnerEnd, -kHalfPlatform2D, kOuterEnd, kHalfPlatform2D));
    graphics->EndPath();

    // A band before each platform's end, at the zone's distance from it.
    if (ShowApproachSafetyZone()) {
        float d = 0;
        float w = 0;
        GetCourse()->GetSpecList().GetSpreadJumpSafetyZone(d, w);
        // The distance d counts from the platform's outer end: with d = 400 the bands reach from
        // 840 to 960 on each side.
        const float outer = d + kOuterEnd;
        DrawApproachZones(graphics, *this,
                          { CRect(-outer, -w / 2, -(outer - kZoneDepth), w / 2), CRect(outer - kZoneDepth, -w / 2, outer, w / 2) });
    }
}

void CPlatformJump::Describe3D(CGraphics* graphics) const
{
    const float height = GetCourse()->GetJumpHeight();
    const int32_t standColour = GetPartColourIndex(kStandPart);
    const CJumpStandPart stand(CJumpStandPart::Foot::ShortLeg, standColour, standColour);
    const CBandedPart bar(standColour, GetPartColourIndex(kBandPart), kBarLength, 15);
    const CHeightMarksPart marks(standColour, 0, 1, 0);
    CTransform& transform = graphics->GetTransform();

    // Each platform with the stand and marks on its side of the bar.
    for (int k = 0; k < 2; ++k) {
        // The first pass has s = 1: platform at +x, stand at y = -187.5 turned by 90. The second
        // has s = -1: platform turned by 180 to -x, stand at y = 187.5 turned by -90.
        const float s = 1 - 2 * static_cast<float>(k);
        // The pass before leaves the translation at its marks; without this the second platform
        // would be drawn off its place.
        transform.ClearTranslation();
        transform.SetRotationZ(180 * static_cast<float>(k));
        graphics->SetColor(GetPartColour(kTopPart));
        // The top fills heights 35 to 40 and the body 0 to 35, so the two meet without
        // overlapping.
        graphics->DrawBox(CBox(kInnerEnd, kOuterEnd, -kHalfPlatform3D, kHalfPlatform3D, kPlatformHeight - kTopThickness,
                               kPlatformHeight),
                          kTopSkip);
        graphics->SetColor(GetPartColour(kBodyPart));
        graphics->DrawBox(CBox(kInnerEnd, kOuterEnd, -kHalfPlatform3D, kHalfPlatform3D, 0,
                               kPlatformHeight - kTopThickness),
                          kBodySkip);
        transform.SetTranslation(0, -s * kStandY, 0);
        transform.SetRotationZ(s * 90);
        graphics->Subshape(&stand, kAsDrawn, 0);
        // Only the translation is replaced, so the marks keep the stand's turn.
        transform.SetTranslation(0, -s * kMarksY, 0);
        graphics->Subshape(&marks, kAsDrawn, 0);
    }

    // The bar across the way, the jump height above the platforms.
    transform.SetTranslation(0, 0, height + kPlatformHeight);
    transform.SetRotationZ(90);
    graphics->Subshape(&bar, kAsDrawn, 0);
}
