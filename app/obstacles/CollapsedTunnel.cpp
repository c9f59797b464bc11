#include "obstacles/CollapsedTunnel.h"

#include "Archive.h"
#include "Check.h"
#include "Graphics.h"
#include "shapes/ShapeCourse.h"
#include "dialogs/TunnelDlg.h"
#include "measure/AppTexts.h"
#include "measure/Length.h"
#include "obstacles/TunnelBody.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Colour parts: the barrel and the stand's upper band; the chute and the barrel's inner end;
// the stand and the rim at the chute's end; the rim at the mouth.
constexpr int32_t kBarrelPart = 30;
constexpr int32_t kChutePart = 31;
constexpr int32_t kStandPart = 2;
constexpr int32_t kMouthPart = 7;

// The old plain-text format's length, in tens of units beyond the barrel.
constexpr long long kDefaultLegacyLength = 96;
constexpr long long kMinLegacyLength = 60;
constexpr long long kMaxLegacyLength = 180;

constexpr int kSegments = 48;
// The chute: 21 rings across its length, each of 48 sides and a closing vertex.
constexpr int kChuteRings = 21;
constexpr int kChuteRow = kSegments + 1;
constexpr float kChuteStep = 0.1308997f;
// The chute widens to 4/pi of the barrel's width at its end, lying flat from 2.5 diameters.
constexpr float kChuteWidening = 0.2732395f;
constexpr float kFlatWidening = 0.5707964f;
constexpr float kRoundLength = 2.5f;
// The barrel stands this far off the ground.
constexpr float kClearance = 4;

CTransform At(float x, float y, float z)
{
    CTransform transform;
    transform.SetTranslation(x, y, z);
    return transform;
}

// A band round the z axis from z0 to z1, over `count` of the 48 segments (0 for all), with its
// edges closed by rings.
void DrawBand(CGraphics* graphics, int count, float inner, float outer, float z0, float z1)
{
    graphics->DrawCylinder(kSegments, false, false, false, 0, count, outer, z0, z1);
    graphics->DrawAnnulus(kSegments, true, 0, count, inner, outer, z0);
    graphics->DrawAnnulus(kSegments, false, 0, count, inner, outer, z1);
}

}

CCollapsedTunnel::CCollapsedTunnel()
{
    m_entry.SetDirection({ 10000, 0 });
}

float CCollapsedTunnel::StoredLength(float length)
{
    return std::clamp(std::floor(length + 0.5f), kMinStoredLength, CTunnelBody::kMaxLength);
}

CPoint CCollapsedTunnel::GetHandle(int handle) const
{
    return { static_cast<float>(2 * handle - 1) * m_length / 2, 0 };
}

std::wstring CCollapsedTunnel::GetDetailText() const
{
    const bool metric = GetCourse()->IsMetric();
    return GetString(UiText::SummaryLong,
                     FormatLength(metric ? LengthUnit::kCentimetres : LengthUnit::kFeetInches, true, m_length));
}

void CCollapsedTunnel::ReadLegacyText(const std::string& /*fileName*/, std::istream& line)
{
    long long n = kDefaultLegacyLength;
    if (!(line >> n))
        n = kDefaultLegacyLength;
    m_length = StoredLength(static_cast<float>(std::clamp(n, kMinLegacyLength, kMaxLegacyLength) * 10) + kBarrelLength);
}

void CCollapsedTunnel::SerializeExtra(CArchive& archive)
{
    archive.SerializeFloat16(m_length);
    if (archive.GetVersionMajor() >= 4)
        archive.SerializeFloat16(m_diameter);
    if (archive.IsReading()) {
        m_length = StoredLength(m_length);
        m_diameter = CTunnelBody::ClampDiameter(m_diameter);
    }
}

void CCollapsedTunnel::PropertiesToDialog(CShapeDialog* dialog) const
{
    auto* tunnelDialog = dynamic_cast<CTunnelDlg*>(dialog);
    if (!ZCHECK(tunnelDialog))
        return;
    tunnelDialog->SetLength(m_length);
    tunnelDialog->SetDiameter(m_diameter);
}

void CCollapsedTunnel::PropertiesFromDialog(const CShapeDialog* dialog)
{
    const auto* tunnelDialog = dynamic_cast<const CTunnelDlg*>(dialog);
    if (!ZCHECK(tunnelDialog))
        return;
    if (tunnelDialog->GetRawLength() > 0)
        m_length = StoredLength(tunnelDialog->GetLength());
    if (tunnelDialog->GetRawDiameter() != 0)
        m_diameter = tunnelDialog->GetDiameter();
}

void CCollapsedTunnel::RebuildDerived()
{
    m_exit.SetPosition({ m_length / 2, 0 });
    m_exit.SetDirection({ 10000, 0 });
    m_entry.SetPosition({ -m_length / 2, 0 });
    m_entry.SetDirection({ 10000, 0 });
}

void CCollapsedTunnel::Describe2D(CGraphics* graphics) const
{
    // The barrel, and the chute widening from the barrel's width to twice it.
    const float chute = m_length - kBarrelLength;
    const float h = (kBarrelLength - chute) / 2;
    const float d = m_diameter;
    const float r = d / 2;
    const float mouth = h - kBarrelLength;
    graphics->BeginPath(true, true, 0);
    graphics->AddRect({ mouth, -r, h, r });
    graphics->MoveTo({ h, r });
    graphics->LineTo({ h + chute, d });
    graphics->LineTo({ h + chute, -d });
    graphics->LineTo({ h, -r });
    graphics->EndPath();

    // The mouth as an oval.
    graphics->SetFillColor(GetForegroundColour());
    graphics->BeginPath(true, true, 0);
    graphics->MoveTo({ mouth, r });
    graphics->CurveTo({ mouth + d / 6, r }, { mouth + d / 6, -r }, { mouth, -r });
    graphics->CurveTo({ mouth - d / 6, -r }, { mouth - d / 6, r }, { mouth, r });
    graphics->EndPath();
}

void CCollapsedTunnel::Describe3D(CGraphics* graphics) const
{
    // The stand under the barrel's middle, from both sides.
    CPart stand(this, &CCollapsedTunnel::DrawStand);
    CArchiveWriter& key = stand.SetTypeKey();
    for (int32_t part : { kBarrelPart, kStandPart }) {
        int32_t index = GetPartColourIndex(part);
        key.SerializeInt8(index);
    }
    float diameter = m_diameter;
    key.SerializeFloat16(diameter);
    const float middle = -(m_length - kBarrelLength) / 2;
    graphics->SetTransform(At(middle, 0, 0));
    graphics->Subshape(&stand, kAsDrawn, 0);
    CTransform turned = At(middle, 0, 0);
    turned.RotateZ(180);
    graphics->SetTransform(turned);
    graphics->Subshape(&stand, kAsDrawn, 0);

    // 2 to 4.
    DrawChute(graphics);
    DrawBarrel(graphics);
}

void CCollapsedTunnel::DrawStand(CGraphics* graphics) const
{
    const float s = m_diameter / 240;
    const float r = m_diameter / 2;
    const float a = r / std::numbers::sqrt2_v<float>;
    const CTransform origin = graphics->GetTransform();

    // The floor plates, then the two posts.
    graphics->SetColor(GetPartColour(kStandPart));
    graphics->SetShade(0.85f);
    graphics->DrawBox({ -50, 50, 50 * s, 80 * s, 0, 2 }, 0);
    graphics->DrawBox({ 50, 100, -160 * s, 160 * s, 0, 2 }, 0);
    graphics->SetShade(1);
    graphics->DrawBox({ 62.5f, 87.5f, a, a + 2, 2, r + kClearance - a }, 0);
    graphics->DrawBox({ 62.5f, 87.5f, -a - 2, -a, 2, r + kClearance - a }, 0);

    // The cradle under the barrel: half a band with a lip at each end.
    CTransform band = origin;
    band.TranslateLocal({ 62.5f, 0, r + kClearance });
    band.RotateY(90);
    band.RotateZ(-90);
    graphics->SetTransform(band);
    DrawBand(graphics, kSegments / 2, r, r + 2, 0, 25);
    graphics->DrawBox({ r, r + 2, -4, 0, 0, 25 }, 0);
    graphics->DrawBox({ -r - 2, -r, -4, 0, 0, 25 }, 0);

    // The band round the barrel above it.
    graphics->SetColor(GetPartColour(kBarrelPart));
    DrawBand(graphics, 0, r, r + 2, -12.5f, -2.0833333f);
    graphics->SetTransform(origin);
}

void CCollapsedTunnel::DrawChute(CGraphics* graphics) const
{
    // Round where it leaves the barrel, at the barrel's height; flat on the ground from 2.5
    // diameters on, widening towards its end.
    const float chute = m_length - kBarrelLength;
    const float r = m_diameter / 2;
    const float round = kRoundLength * m_diameter;
    graphics->SetTransform(At(kBarrelLength - m_length / 2, 0, 0));
    graphics->SetColor(GetPartColour(kChutePart));
    // The rings run along +x: their strip is turned to face outwards.
    graphics->BeginPrimitive(CGraphics::kStrip, true, kChuteRow);
    for (int i = 0; i < kChuteRings; ++i) {
        const float share = static_cast<float>(i) / (kChuteRings - 1);
        const float x = share * chute;
        const float q = x < round ? (1 - x / round) * (1 - x / round) : 0;
        const float w = 1 + share * kChuteWidening;
        const float a = ((1 - q) * kFlatWidening + 1) * w;
        const float b = w * q;
        const float z0 = (kClearance + r) * w * q;
        for (int j = 0; j < kChuteRow; ++j) {
            const float phi = static_cast<float>(j % kSegments) * kChuteStep;
            const float c = std::cos(phi);
            const float sn = std::sin(phi);
            graphics->SetNormal(b > 0 ? CVector3 { 0, c * b, sn * a } : CVector3 { 0, 0, 1 }, false);
            graphics->AddVertex(x, r * c * a, r * sn * b + z0);
        }
    }
    graphics->EndPrimitive();
}

void CCollapsedTunnel::DrawBarrel(CGraphics* graphics) const
{
    const float r = m_diameter / 2;
    CTransform axis = At(-m_length / 2, 0, kClearance + r);
    axis.RotateY(90);

    // The barrel, its inside darker towards the chute.
    graphics->SetTransform(axis);
    graphics->SetColor(GetPartColour(kBarrelPart));
    graphics->DrawCylinder(kSegments, false, false, false, 0, 0, r, 5, 295);
    graphics->BeginPrimitive(CGraphics::kStrip, false, 2);
    for (int j = 0; j <= kSegments; ++j) {
        const float phi = static_cast<float>(j % kSegments) * 2 * std::numbers::pi_v<float> / kSegments;
        const float c = std::cos(phi);
        const float s = std::sin(phi);
        graphics->SetNormal({ -c, -s, 0 }, true);
        graphics->SetShade(0.125f);
        graphics->AddVertex(r * c, r * s, 295);
        graphics->SetShade(0.5f);
        graphics->AddVertex(r * c, r * s, 5);
    }
    graphics->EndPrimitive();
    graphics->SetShade(1);

    // The rims, and the dark inner end.
    CTransform rim = axis;
    rim.TranslateLocal({ 0, 0, 5 });
    graphics->SetTransform(rim);
    graphics->SetColor(GetPartColour(kMouthPart));
    graphics->DrawTorus(8, kSegments, 0, 0, 5, r);
    rim = axis;
    rim.TranslateLocal({ 0, 0, 295 });
    graphics->SetTransform(rim);
    graphics->SetColor(GetPartColour(kStandPart));
    graphics->DrawTorus(8, kSegments, 0, 0, 5, r);
    graphics->SetTransform(axis);
    graphics->SetColor(GetPartColour(kChutePart));
    graphics->SetShade(0.125f);
    graphics->DrawDisk(kSegments, true, 0, 0, r, 290);
    graphics->SetShade(1);
}
