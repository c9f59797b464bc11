/*
 * Draws the tango mat as a plan symbol and as a 3D model, each with its own fixed sizes, so a
 * change to one does not carry over to the other. The plan centres its posts at 300, 250, the
 * model at 292.5, 210. The two handles sit at the ends of the mat, on the points the portal pairs
 * use.
 */
#include "obstacles/TangoMat.h"

#include "Graphics.h"
#include "obstacles/CylinderPart.h"

#include <array>

namespace {

constexpr std::array<CPoint, 2> kHandles { { { -360, 0 }, { 360, 0 } } };

constexpr int32_t kMatPart = 16;
constexpr int32_t kPostPart = 17;
constexpr int32_t kPostTopPart = 21;

constexpr float kMatZ = 4;

}

std::span<const CPoint> CTangoMat::GetHandles() const
{
    return kHandles;
}

void CTangoMat::Describe2D(CGraphics* graphics) const
{
    graphics->BeginPath(true, true, 0);
    graphics->AddRect(CRect(-360, -180, 360, 180));
    graphics->EndPath();
    // The posts, in the line colour.
    graphics->SetFillColor(GetForegroundColour());
    graphics->BeginPath(false, true, 0);
    for (CPoint post : { CPoint { -300, 250 }, CPoint { 300, 250 }, CPoint { -300, -250 }, CPoint { 300, -250 } })
        graphics->AddCircle(post, 40);
    graphics->EndPath();
}

void CTangoMat::Describe3D(CGraphics* graphics) const
{
    // The mat and the four tabs that hold the posts, flat on the ground.
    graphics->SetColor(GetPartColour(kMatPart));
    // Both z bounds are 4, so the box has no thickness.
    graphics->DrawBox(CBox(-360, 360, -180, 180, kMatZ, kMatZ), 0);
    for (const CBox& tab : { CBox(-300, -285, 180, 210, kMatZ, kMatZ), CBox(285, 300, 180, 210, kMatZ, kMatZ),
                             CBox(-300, -285, -210, -180, kMatZ, kMatZ), CBox(285, 300, -210, -180, kMatZ, kMatZ) })
        graphics->DrawBox(tab, 0);

    const CCylinderPart post(static_cast<uint32_t>(GetPartColourIndex(kPostPart)), nullptr, 392.5f, 15);
    // Wider than the post, 18 against 15, and drawn from the same origin, so it encloses the
    // post's lowest 30.
    const CCylinderPart sleeve(static_cast<uint32_t>(GetPartColourIndex(kPostTopPart)), nullptr, 30, 18);
    // Each post is centred on its tab's outer edge: 292.5 is midway between 285 and 300, and the
    // tab ends at y 210.
    for (CPoint corner : { CPoint { -292.5f, -210 }, CPoint { 292.5f, -210 }, CPoint { -292.5f, 210 },
                           CPoint { 292.5f, 210 } }) {
        graphics->PushState();
        graphics->GetTransform().TranslateLocal({ corner.x, corner.y, 0 });
        graphics->Subshape(&post, kAsDrawn, 0);
        graphics->Subshape(&sleeve, kAsDrawn, 0);
        graphics->PopState();
    }
}
