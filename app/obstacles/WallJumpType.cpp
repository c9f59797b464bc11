/*
 * Draws a brick wall, with or without arches, as a plan from above and as textured 3D blocks, both
 * centred on x = 0. Either view takes the post and wing widths from the jump's wing data and draws
 * nothing without it; the 3D view also needs the course's jump height. ArchesFor turns width and
 * height into a layout, by which DrawWall3D cuts the long faces into columns and lines the
 * openings. The plan uses arches of a fixed width instead and shares with ArchesFor just the post
 * width at which a second one appears.
 */
#include "obstacles/WallJumpType.h"

#include "Check.h"
#include "Graphics.h"
#include "ImageFileType.h"
#include "shapes/ShapeCourse.h"
#include "obstacles/ApproachZone.h"
#include "obstacles/Facets.h"
#include "obstacles/Jump.h"
#include "obstacles/WingData.h"
#include "rules/SpecList.h"
#include "rules/ShapeKinds.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int32_t kBrickPart = 1;

constexpr float kWingHeight = 360;
constexpr float kWingHalfDepth = 60;
constexpr float kPlanHalfDepth = 40;
// Less than kWingHalfDepth, so the wings stand out 30 beyond each face and hide the wall's ends up
// to the wing height. DrawWall3D relies on this when it leaves the ends out.
constexpr float kBodyHalfDepth = 30;
constexpr float kArchRadius = 80;
constexpr float kBrickTile = 80;
constexpr int kArchSegments = 32;

// The map's arches: 130 wide, their crown this far across the wall.
constexpr float kPlanArchWidth = 130;
// The curve's control points lie another 15 out, at y = -61.67. A cubic with both controls at one
// y goes three quarters of the way to them: from its ends at y = 25 it reaches 25 - 0.75 * 86.67 =
// -40, the wall's far face.
constexpr float kPlanArchCrown = -46.6667f;
constexpr float kPlanBorder = 15;
constexpr float kPlanArchOverlap = 20;
// Two arches from this post width.
constexpr float kTwoArchWidth = 540;
// Arches that would leave less than this between them and the ends are made smaller.
constexpr float kLeastGap = 10;
constexpr float kZoneDepth = 120;

// The texture of the soffits: one band of the image.
constexpr float kSoffitV = 0.7f;
constexpr float kSoffitFrontU = 0.5f;
constexpr float kSoffitBackU = 1.45f;

// Texture repeats per length: half a repeat per 40 up, one per 80 along.
float RepeatsUp(float height)
{
    // Rounds to the nearest 40, so the image ends on a half repeat: a height of 100 gives 1.5, 360
    // gives 4.5. Below 20 the result is 0 and a single row of the image is stretched over the
    // height.
    return std::floor((height + 20) / 40) * 0.5f;
}

}

CWallJumpType::CWallJumpType(const CShapeKindRow& row)
    : CBarJumpType(row), m_viaduct(row.typeId == Kind::Viaduct.typeId)
{
    ZCHECK(row.typeId == Kind::Viaduct.typeId || row.typeId == Kind::WallJump.typeId);
}

void CWallJumpType::ReadLegacyText(CJump& /*jump*/, const std::string& /*fileName*/, std::istream& /*line*/) const
{
    // No old release wrote a wall; a line that names one is read as a wall of the defaults.
}

CWallJumpType::CArches CWallJumpType::ArchesFor(float postWidth, float jumpHeight)
{
    CArches arches;
    // The crown stands at two thirds of the height: on straight sides above 120.
    const float crown = 2 * jumpHeight / 3;
    if (crown <= 0)
        return arches;
    arches.count = postWidth >= kTwoArchWidth ? 2 : 1;
    const float n = static_cast<float>(arches.count);
    // Up to 120 the arch is a plain half circle: height 90 gives crown and radius 60. Above that
    // the radius stays 80 and the sides grow: height 150 gives crown 100 and sides of 20.
    float radius = jumpHeight <= 120 ? crown : kArchRadius;
    // Arches too wide for the wall shrink until the gaps are left.
    radius = std::min(radius, (postWidth - (n + 1) * kLeastGap) / (2 * n));
    // Reached by a single arch at a post width of 20 or less. The count is already set by now and
    // has to go back to 0, because the drawing loops run on it alone.
    if (radius <= 0) {
        arches.count = 0;
        return arches;
    }
    const float half = postWidth / 2;
    // Equal gaps at the ends and between the arches. Width 600 with two arches of radius 80 gives
    // (600 - 320) / 3 = 93.3, and starts at -206.7 and 46.7.
    const float gap = (postWidth - 2 * n * radius) / (n + 1);
    arches.radius = radius;
    // Not negative, since the radius is at most the crown. A narrow wall keeps its crown height:
    // width 120 at height 120 shrinks the radius from 80 to 50 and gets sides of 30.
    arches.jamb = crown - radius;
    arches.starts[0] = -half + gap;
    // The middle gap is centred on x = 0, so the second arch starts half a gap to the right. With
    // one arch this entry is set but means nothing.
    arches.starts[1] = gap / 2;
    return arches;
}

void CWallJumpType::Describe2D(CGraphics* graphics, const CJump& jump) const
{
    const CWingData* wings = WingDataOf(jump);
    if (!wings)
        return;
    const float hp = wings->GetPostWidth() / 2;
    const float w = wings->GetWingWidth();
    const float margin = GetHandleMargin();

    // The wings.
    if (w != 0) {
        graphics->SetFillColor(jump.GetFillColour());
        graphics->BeginPath(true, true, 0);
        graphics->AddRect(CRect(-(w + hp + margin), -kWingHalfDepth, -(hp + margin), kWingHalfDepth));
        graphics->AddRect(CRect(hp + margin, -kWingHalfDepth, w + hp + margin, kWingHalfDepth));
        graphics->EndPath();
    }

    // The wall with its border.
    graphics->SetFillColor(jump.GetForegroundColour());
    graphics->BeginPath(false, true, 0);
    graphics->AddRect(CRect(-(hp + kPlanBorder), -(kPlanHalfDepth + kPlanBorder), hp + kPlanBorder,
                            kPlanHalfDepth + kPlanBorder));
    graphics->EndPath();

    // The viaduct's arches, seen from above as their openings.
    if (m_viaduct) {
        const float postWidth = wings->GetPostWidth();
        std::vector<float> starts;
        if (postWidth >= kTwoArchWidth) {
            const float s = (postWidth - 2 * kPlanArchWidth) / 3;
            starts = { s - hp, s / 2 };
        } else {
            starts = { -kPlanArchWidth / 2 };
        }
        graphics->SetFillColor(jump.GetBackgroundColour());
        for (const float x0 : starts) {
            const float x1 = x0 + kPlanArchWidth;
            const float hd = kPlanHalfDepth;
            graphics->BeginPath(false, true, 0);
            // Starts at y = 60, past the border's edge at 55, so the opening breaks through the
            // border on this side. The arch is painted over the wall and must come after it.
            graphics->MoveTo({ x0, hd + kPlanArchOverlap });
            graphics->LineTo({ x0, hd - kPlanBorder });
            graphics->CurveTo({ x0, kPlanArchCrown - kPlanBorder }, { x1, kPlanArchCrown - kPlanBorder },
                              { x1, hd - kPlanBorder });
            graphics->LineTo({ x1, hd + kPlanArchOverlap });
            graphics->EndPath();
        }
    }

    // The approach zones, their outer edges the zone's distance beyond the wall's face.
    if (ShowApproachSafetyZone()) {
        float d = 0;
        float width = 0;
        jump.GetCourse()->GetSpecList().GetWallSafetyZone(d, width);
        // The distance counts from the face at 40, and each zone is the last 120 before the outer
        // edge: a distance of 300 gives a band from 220 to 340 on either side.
        const float outer = d + kPlanHalfDepth;
        const float half = width / 2;
        DrawApproachZones(graphics, jump,
                          { CRect(-half, -outer, half, -(outer - kZoneDepth)), CRect(-half, outer - kZoneDepth, half, outer) });
    }
}

void CWallJumpType::Describe3D(CGraphics* graphics, const CJump& jump) const
{
    const CWingData* wings = WingDataOf(jump);
    if (!wings)
        return;
    graphics->SetColor(jump.GetPartColour(kBrickPart));
    graphics->SetImage(GetNamedImage(L"Brick.png"));
    const float hp = wings->GetPostWidth() / 2;
    if (wings->GetWingWidth() != 0)
        DrawWings3D(graphics, hp, wings->GetWingWidth());
    DrawWall3D(graphics, hp, jump.GetCourse()->GetJumpHeight(), wings->GetWingWidth() != 0);
    // The image stays set on the graphics through both calls above; without this, whatever is
    // drawn next could come out in brick.
    graphics->SetImage(nullptr);
}

void CWallJumpType::DrawWings3D(CGraphics* graphics, float hp, float w) const
{
    const float y = kWingHalfDepth;
    const float z = kWingHeight;
    const float v = RepeatsUp(kWingHeight);
    const float across = std::floor((w + 20) / 40) * 0.5f - 0.25f;
    const float along = 1.4f;
    for (const float side : { -1.0f, 1.0f }) {
        const float inner = side * hp;
        const float outer = side * (hp + w);
        // On the -x side the inner edge is the greater one. Sorting them keeps x0 on the left,
        // which the end normals below depend on.
        const float x0 = std::min(inner, outer);
        const float x1 = std::max(inner, outer);
        // The faces across the way of travel.
        for (const float fy : { -y, y })
            DrawTexturedFacet(graphics, { 0, fy, 0 },
                              { { { x0, fy, 0 }, 0, v }, { { x1, fy, 0 }, across, v }, { { x1, fy, z }, across, 0 },
                                { { x0, fy, z }, 0, 0 } });
        // The ends.
        for (const float fx : { x0, x1 })
            DrawTexturedFacet(graphics, { fx == x0 ? -1.0f : 1.0f, 0, 0 },
                              { { { fx, -y, 0 }, 0, v }, { { fx, y, 0 }, along, v }, { { fx, y, z }, along, 0 },
                                { { fx, -y, z }, 0, 0 } });
        // The top.
        DrawTexturedFacet(graphics, { 0, 0, 1 },
                          { { { x0, -y, z }, 0.1f, 0.3f }, { { x1, -y, z }, 0.3f, 0.3f }, { { x1, y, z }, 0.3f, 0.1f },
                            { { x0, y, z }, 0.1f, 0.1f } });
    }
}

void CWallJumpType::DrawWall3D(CGraphics* graphics, float hp, float height, bool winged) const
{
    // Also keeps v below from dividing by zero.
    if (height <= 0)
        return;
    const float y = kBodyHalfDepth;
    const float uFrom = -0.03f;
    // Makes the span from uFrom a whole number of repeats: width 420 gives floor(5.25) = 5, so the
    // bricks are stretched slightly to fit.
    const float uTo = std::floor(2 * hp / kBrickTile) - 0.03f;
    const float vTo = RepeatsUp(height);
    // Texture coordinates come from the position alone, so neighbouring columns agree on their
    // shared edge and the bricks run on across it.
    auto u = [&](float x) { return uFrom + (uTo - uFrom) * (x + hp) / (2 * hp); };
    auto v = [&](float z) { return vTo * (1 - z / height); };

    // The openings of the arches: their tops over x.
    const CArches arches = m_viaduct ? ArchesFor(2 * hp, height) : CArches {};
    const float r = arches.radius;
    // Gives the jamb height at the arch's two edges and the crown in its middle. The clamp at 0 is
    // for rounding at the edges, where d can slightly exceed r and the root would be NaN.
    auto archTop = [&](float x, float centre) {
        const float d = x - centre;
        return arches.jamb + std::sqrt(std::max(r * r - d * d, 0.0f));
    };

    // Columns of the long faces: the breaks of the arches' curves, and the ends.
    struct CColumn {
        float x;
        float bottom;
    };
    // Each pair is the left and right edge of one piece, running from its bottom to the wall's
    // top. The pieces go from -hp to hp in order, so the arch starts must ascend; with no arches a
    // single piece spans the wall.
    std::vector<std::pair<CColumn, CColumn>> columns;
    float x = -hp;
    for (int i = 0; i < arches.count; ++i) {
        const float start = arches.starts[i];
        columns.push_back({ { x, 0 }, { start, 0 } });
        for (int k = 0; k < kArchSegments; ++k) {
            const float xa = start + static_cast<float>(k) * 2 * r / kArchSegments;
            const float xb = start + static_cast<float>(k + 1) * 2 * r / kArchSegments;
            columns.push_back({ { xa, archTop(xa, start + r) }, { xb, archTop(xb, start + r) } });
        }
        x = start + 2 * r;
    }
    columns.push_back({ { x, 0 }, { hp, 0 } });

    // The long faces at y = -30 and y = 30.
    for (const float fy : { -y, y })
        for (const auto& [a, b] : columns) {
            // Drops pieces without width before u is called, which would divide by zero at hp = 0.
            if (b.x <= a.x)
                continue;
            DrawTexturedFacet(graphics, { 0, fy, 0 },
                              { { { a.x, fy, a.bottom }, u(a.x), v(a.bottom) },
                                { { b.x, fy, b.bottom }, u(b.x), v(b.bottom) },
                                { { b.x, fy, height }, u(b.x), 0 },
                                { { a.x, fy, height }, u(a.x), 0 } });
        }

    // The arches' sides and soffits, facing into the openings.
    for (int i = 0; i < arches.count; ++i) {
        const float start = arches.starts[i];
        const float centre = start + r;
        for (const float side : { start, start + 2 * r })
            if (arches.jamb > 0)
                DrawTexturedFacet(graphics, { side == start ? 1.0f : -1.0f, 0, 0 },
                                  { { { side, -y, 0 }, kSoffitFrontU, kSoffitV },
                                    { { side, y, 0 }, kSoffitBackU, kSoffitV },
                                    { { side, y, arches.jamb }, kSoffitBackU, kSoffitV },
                                    { { side, -y, arches.jamb }, kSoffitFrontU, kSoffitV } });
        for (int k = 0; k < kArchSegments; ++k) {
            // The same expressions as for the columns, so that the soffit's edges meet the long
            // faces exactly; change both together.
            const float xa = start + static_cast<float>(k) * 2 * r / kArchSegments;
            const float xb = start + static_cast<float>(k + 1) * 2 * r / kArchSegments;
            const float za = archTop(xa, centre);
            const float zb = archTop(xb, centre);
            const float xm = (xa + xb) / 2;
            // Points from the middle of the segment to the centre of the arch's circle, at the
            // height of the jamb: downwards at the crown, sideways near the springing. It isn't
            // scaled to unit length.
            const CVector3 inward { centre - xm, 0, arches.jamb - (za + zb) / 2 };
            DrawTexturedFacet(graphics, inward,
                              { { { xa, -y, za }, kSoffitFrontU, kSoffitV },
                                { { xb, -y, zb }, kSoffitFrontU, kSoffitV },
                                { { xb, y, zb }, kSoffitBackU, kSoffitV },
                                { { xa, y, za }, kSoffitBackU, kSoffitV } });
        }
    }

    // The ends, which the wings cover when there are any.
    if (!winged)
        for (const float fx : { -hp, hp })
            DrawTexturedFacet(graphics, { fx < 0 ? -1.0f : 1.0f, 0, 0 },
                              { { { fx, -y, 0 }, 0.1f, vTo }, { { fx, y, 0 }, 0.8f, vTo }, { { fx, y, height }, 0.8f, 0 },
                                { { fx, -y, height }, 0.1f, 0 } });

    // The top.
    DrawTexturedFacet(graphics, { 0, 0, 1 },
                      { { { -hp, -y, height }, uFrom, 0.4f }, { { hp, -y, height }, uTo, 0.4f },
                        { { hp, y, height }, uTo, 0 }, { { -hp, y, height }, uFrom, 0 } });
}
