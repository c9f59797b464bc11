#include "obstacles/Barrel.h"

#include "Archive.h"
#include "Graphics.h"
#include "paths/NumberStyle.h"

#include <array>

namespace {

constexpr std::array<CPoint, 4> kHandles { { { -240, 0 }, { 240, 0 }, { 0, 240 }, { 0, -240 } } };

constexpr float kRadius = 120;
constexpr float kInnerRadius = 98.4f;
constexpr float kHeight = 335;
constexpr int32_t kBodyPart = 0;

// The oval, the style of an obstacle number.
constexpr int32_t kOvalStyleIndex = 0;

}

void CBarrel::SerializeExtra(CArchive& archive)
{
    if (archive.IsReading() || archive.GetVersionMajor() != 3)
        return;
    int32_t style = kOvalStyleIndex;
    SerializeNumberStyle(archive, style);
    bool hidden = false;
    archive.Serialize(hidden);
    std::wstring text;
    archive.Serialize(text);
}

std::span<const CPoint> CBarrel::GetHandles() const
{
    return kHandles;
}

void CBarrel::RebuildDerived()
{
    m_gates.Place(kPassingDistance);
}

void CBarrel::Describe2D(CGraphics* graphics) const
{
    // Two circles filled even-odd: a ring.
    graphics->SetLineWidth(15);
    graphics->BeginPath(true, true, 0);
    graphics->AddCircle({}, kRadius);
    graphics->AddCircle({}, kInnerRadius);
    graphics->EndPath();
}

void CBarrel::Describe3D(CGraphics* graphics) const
{
    graphics->SetColor(GetPartColour(kBodyPart));
    graphics->DrawCylinder(48, false, true, false, 0, 0, kRadius, 0, kHeight);
    for (float z : { 117.0f, 217.0f }) {
        graphics->PushState();
        graphics->GetTransform().TranslateLocal({ 0, 0, z });
        graphics->DrawTorus(16, 48, 0, 0, 5, kRadius);
        graphics->PopState();
    }
}
