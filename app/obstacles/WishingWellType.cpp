#include "obstacles/WishingWellType.h"

#include "Graphics.h"
#include "ImageFileType.h"
#include "shapes/ShapeCourse.h"
#include "obstacles/BandedPart.h"
#include "obstacles/CylinderPart.h"
#include "obstacles/Facets.h"
#include "obstacles/HeightMark.h"
#include "obstacles/Jump.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int32_t kPostPart = 17;
constexpr int32_t kBandPart = 21;
constexpr int32_t kBrickPart = 1;

constexpr float kHalfWidth = 180;
constexpr float kHandleX = 180;
constexpr int kSamples = 48;
constexpr float kRim = 7.0f / 9;
constexpr float kTopBand = 5;
constexpr float kBrickRepeat = 80;
constexpr float kBarLength = 305;
constexpr float kPostX = 160;
constexpr float kCupX = 152.5f;
// The map's roof and the well's outline.
constexpr float kRoofHalfWidth = 120;
constexpr float kRoofHalfDepth = 60;
constexpr float kWellControl = 140;
// The roof's tiles: about 1440 / (sqrt 2 times the slope's run) a quarter across.
constexpr float kRoofTiles = 1440;
constexpr float kSqrt2 = std::numbers::sqrt2_v<float>;

}

CPoint CWishingWellType::GetHandle(int index, const CJump& /*jump*/) const
{
    return { static_cast<float>(2 * index - 1) * kHandleX, 0 };
}

void CWishingWellType::Describe2D(CGraphics* graphics, const CJump& jump) const
{
    // The well.
    graphics->SetStrokeZ(0.1f);
    graphics->SetFillZ(0);
    graphics->SetFillColor(jump.GetBackgroundColour());
    graphics->BeginPath(true, true, 0);
    graphics->MoveTo({ kHalfWidth, 0 });
    graphics->CurveTo({ kHalfWidth, -kWellControl }, { -kHalfWidth, -kWellControl }, { -kHalfWidth, 0 });
    graphics->CurveTo({ -kHalfWidth, kWellControl }, { kHalfWidth, kWellControl }, { kHalfWidth, 0 });
    graphics->EndPath();
    // The roof over it.
    graphics->SetStrokeZ(0.8f);
    graphics->SetFillZ(0.2f);
    graphics->SetFillColor(jump.GetFillColour());
    graphics->BeginPath(true, true, 0);
    graphics->AddRect(CRect(-kRoofHalfWidth, -kRoofHalfDepth, kRoofHalfWidth, kRoofHalfDepth));
    graphics->EndPath();
    // The ridge.
    graphics->BeginPolyline(0);
    graphics->MoveTo({ -kRoofHalfWidth, 0 });
    graphics->LineTo({ kRoofHalfWidth, 0 });
    graphics->EndPath();
}

void CWishingWellType::Describe3D(CGraphics* graphics, const CJump& jump) const
{
    const float h = jump.GetCourse()->GetJumpHeight();
    graphics->SetColor(jump.GetPartColour(kBrickPart));
    DrawWall(graphics, h);
    DrawRoof(graphics, h);

    // The bar at the jump height, the posts from the wall's top to the eaves, and the cups.
    const int32_t post = jump.GetPartColourIndex(kPostPart);
    const CBandedPart bar(post, jump.GetPartColourIndex(kBandPart), kBarLength, 15);
    CTransform& transform = graphics->GetTransform();
    transform.SetTranslation(0, 0, h);
    graphics->Subshape(&bar, kAsDrawn, 0);
    const float wallTop = 2 * h / 3;
    if (h > 0) {
        const CCylinderPart postPart(post, nullptr, 4 * h / 3, 15);
        for (const float x : { -kPostX, kPostX }) {
            transform.SetTranslation(x, 0, wallTop);
            graphics->Subshape(&postPart, kAsDrawn, 0);
        }
    }
    const CHeightMark cup(post);
    transform.SetTranslation(-kCupX, 0, h);
    graphics->Subshape(&cup, kAsDrawn, 0);
    transform.SetTranslation(kCupX, 0, h);
    transform.SetRotationZ(180);
    graphics->Subshape(&cup, kAsDrawn, 0);
}

void CWishingWellType::DrawWall(CGraphics* graphics, float h) const
{
    const float top = 2 * h / 3;
    const float a = kHalfWidth;
    const float b = h / 2;
    // The ellipse's samples and the length along it at each.
    std::vector<CVector3> points;
    std::vector<CVector3> normals;
    for (int k = 0; k <= kSamples; ++k) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(k % kSamples) / kSamples;
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        points.push_back({ a * c, b * s, 0 });
        // Outward, so the far side of the ring is lit as the side it is and not all as if it
        // faced +x; a well of no depth faces along y.
        normals.push_back(b > 0 ? CVector3 { b * c, a * s, 0 } : CVector3 { 0, s < 0 ? -1.0f : 1.0f, 0 });
    }
    std::vector<float> along { 0 };
    for (int k = 1; k <= kSamples; ++k) {
        const float step = std::hypot(points[k].x - points[k - 1].x, points[k].y - points[k - 1].y);
        along.push_back(along.back() + step);
    }
    // The bricks repeat a whole number of times round the wall.
    const float perimeter = along.back();
    const float r = std::floor((perimeter + kBrickRepeat / 2) / kBrickRepeat) / perimeter;

    graphics->SetImage(GetNamedImage(L"Brick.png"));
    graphics->BeginPrimitive(CGraphics::kStrip, false, 5);
    for (int k = 0; k <= kSamples; ++k) {
        const CVector3& p = points[k];
        const float u = along[k] * r;
        graphics->SetNormal(normals[k], false);
        graphics->SetTextureCoords(u, top * r);
        graphics->AddVertex(p.x, p.y, 0);
        graphics->SetTextureCoords(u, kTopBand * r);
        graphics->AddVertex(p.x, p.y, top - kTopBand);
        graphics->SetNormal({ 0, 0, 1 }, true);
        graphics->SetTextureCoords(u, 0);
        graphics->AddVertex(p.x, p.y, top);
        graphics->SetTextureCoords(u, 0.4375f);
        graphics->AddVertex(kRim * p.x, kRim * p.y, top);
        graphics->SetTextureCoords(u, 0.49375f);
        graphics->AddVertex(0, 0, top);
    }
    graphics->EndPrimitive();
    graphics->SetImage(nullptr);
}

void CWishingWellType::DrawRoof(CGraphics* graphics, float h) const
{
    const float eaves = 2 * h;
    const float ridge = 2.5f * h;
    const float b = h / 2;
    const float a = kHalfWidth;
    // A roof of no height has no slope to tile.
    if (h <= 0)
        return;
    const float across = std::trunc(kRoofTiles / (kSqrt2 * std::max(b, 1.0f))) / 4;
    graphics->SetImage(GetNamedImage(L"RoofTile.png"));
    // Each slope and gable faces away from the well: a face drawn with a normal that points
    // into the roof would show from inside and be culled from outside.
    for (const float side : { -1.0f, 1.0f })
        DrawTexturedFacet(graphics, { 0, side * 0.7071f, 0.7071f },
                          { { { -a, side * b, eaves }, 0, 0 }, { { a, side * b, eaves }, across, 0 },
                            { { a, 0, ridge }, across, 1 }, { { -a, 0, ridge }, 0, 1 } });
    graphics->SetImage(nullptr);
    DrawFacet(graphics, { 0, 0, -1 }, { { -a, -b, eaves }, { a, -b, eaves }, { a, b, eaves }, { -a, b, eaves } });
    for (const float x : { -a, a })
        DrawFacet(graphics, { x < 0 ? -1.0f : 1.0f, 0, 0 }, { { x, 0, ridge }, { x, -b, eaves }, { x, b, eaves } });
}
