#include "obstacles/MiniChute.h"

#include "Graphics.h"
#include "ImageFileType.h"

#include <cmath>

namespace {

constexpr int32_t kClothPart = 8;

// The arch: half a circle of 180 whose centre stands 180 up, on vertical sides.
constexpr float kArchRadius = 180;
constexpr float kArchStep = 2 * kArchRadius / CMiniChute::kArchSegments;
// The cloth's rows take the texture along one line across it.
constexpr float kTextureLeft = 0.45f;
constexpr float kTextureRight = 1.2f;
constexpr float kTextureRow = 0.7f;

}

CPoint CMiniChute::GetHandle(int handle) const
{
    return { static_cast<float>(2 * handle - 1) * 180, 0 };
}

void CMiniChute::Describe2D(CGraphics* graphics) const
{
    // The barrel.
    graphics->BeginPath(true, true, 0);
    graphics->AddRect({ -kHalfLength, -180, -80, 160 });
    graphics->EndPath();

    // The cloth.
    graphics->SetFillColor(GetForegroundColour());
    graphics->BeginPath(true, true, 0);
    graphics->MoveTo({ -180, -192 });
    graphics->CurveTo({ 100, -192 }, { 100, 192 }, { -192, 180 });
    graphics->CurveTo({ 260, 192 }, { 260, -192 }, { -180, -192 });
    graphics->EndPath();
}

void CMiniChute::Describe3D(CGraphics* graphics) const
{
    // The base.
    graphics->SetColor(GetPartColour(kClothPart));
    graphics->DrawBox({ -kHalfLength, kHalfLength, -180, 180, 1, 16 }, 0);

    // The cloth, inside then outside.
    graphics->SetImage(GetNamedImage(L"MiniChuteCloth.png"));
    DrawCloth(graphics, true);
    DrawCloth(graphics, false);
    graphics->SetImage(nullptr);
}

void CMiniChute::DrawCloth(CGraphics* graphics, bool inside) const
{
    const auto row = [&](float left, float right, float y, float z) {
        graphics->SetTextureCoords(kTextureLeft, kTextureRow);
        graphics->AddVertex(left, y, z);
        graphics->SetTextureCoords(kTextureRight, kTextureRow);
        graphics->AddVertex(right, y, z);
    };
    const float side = inside ? -1.0f : 1.0f;
    // The rows run up one side and down the other: the outside is the turned strip.
    graphics->BeginPrimitive(CGraphics::kStrip, !inside, 2);
    // The foot rows face sideways; the arch's rows face away from its centre.
    graphics->SetNormal({ 0, -side, 0 }, true);
    row(-kHalfLength, kHalfLength, -kArchRadius, 0);
    for (int k = 1; k < kArchSegments; ++k) {
        const float u = kArchRadius - kArchStep * static_cast<float>(k);
        const float rise = std::sqrt(kArchRadius * kArchRadius - u * u);
        graphics->SetNormal({ 0, -side * u, side * rise }, false);
        row(-kHalfLength, kHalfLength, -u, kArchRadius + rise);
    }
    graphics->SetNormal({ 0, side, 0 }, true);
    row(-kHalfLength - 1, kHalfLength - 1, kArchRadius, 0);
    graphics->EndPrimitive();
}
