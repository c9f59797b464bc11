#include "obstacles/WeavePoles.h"

#include "Archive.h"
#include "Check.h"
#include "Graphics.h"
#include "shapes/ShapeCourse.h"
#include "dialogs/WeavePolesDlg.h"
#include "measure/AppTexts.h"
#include "measure/Length.h"
#include "obstacles/CylinderPart.h"
#include "obstacles/LegacyFields.h"
#include "obstacles/PlankSize.h"
#include "obstacles/TubeJointPart.h"
#include "paths/PartKey.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kBandPart = 21;
constexpr int32_t kBasePart = 2;
constexpr int32_t kPolePart = 17;
constexpr int32_t kWirePart = 4;

constexpr float kPoleRadius2D = 30;
constexpr float kBackgroundMargin = 30;
constexpr float kBackgroundHalfWidth = 60;
// A wire's curve bulges out by the spacing: its control points lie 4/3 of it off the row.
constexpr float kWireBulge = 4.0f / 3.0f;

// The 3D pole: 10 thick, in sections of 70 with bands of 30 up to 300, then 100 to its cap.
constexpr float kPoleDiameter = 10;
constexpr float kPoleHeight = 400;
constexpr float kSection = 70;
constexpr float kBand = 30;
constexpr float kTopSection = 100;
// The base rail and the feet, 2 high.
constexpr float kRailHalfWidth = 15;
constexpr float kBaseHeight = 2;
constexpr float kFootLength = 125;
// Box faces left out: the bottom, and a foot's end against the rail.
constexpr uint32_t kBottomFace = 16;
constexpr uint32_t kTowardsRail = 4;
// The wires hang at this share of the jump height, clipped to their poles by rings.
constexpr float kWireHeightShare = 0.8f;
constexpr float kClipRadius = 7.5f;
constexpr float kWireRadius = 1.25f;
constexpr float kWireHeight = 6;

// The distances of an old text line are whole inches.
constexpr float kUnitsPerInch = 10;

}

void CWeavePoles::SetPoleCount(int32_t count)
{
    m_poleCount = std::clamp(count, 1, kMaxPoleCount);
}

void CWeavePoles::SetSpacing(float spacing)
{
    m_spacing = ClampObstacleSize(spacing);
}

void CWeavePoles::SetChannel(float channel)
{
    m_channel = ClampObstacleSize(channel);
}

float CWeavePoles::GetHalfLength() const
{
    return static_cast<float>(m_poleCount - 1) * m_spacing / 2;
}

CPoint CWeavePoles::PolePosition(int i) const
{
    const float c = m_channel / 2;
    return { -GetHalfLength() + static_cast<float>(i) * m_spacing, i % 2 == 0 ? -c : c };
}

CPoint CWeavePoles::GetHandle(int handle) const
{
    return { static_cast<float>(2 * handle - 1) * GetHalfLength(), 0 };
}

std::wstring CWeavePoles::GetDetailText() const
{
    const LengthUnit unit = GetCourse()->IsMetric() ? LengthUnit::kCentimetres : LengthUnit::kInches;
    return GetString(UiText::SummaryPolesApart, std::to_wstring(m_poleCount), FormatLength(unit, true, m_spacing));
}

void CWeavePoles::ReadLegacyText(const std::string& /*fileName*/, std::istream& line)
{
    const long long count = ReadLegacyInteger(line, m_poleCount);
    const long long inches = ReadLegacyInteger(line, std::lround(m_spacing / kUnitsPerInch));
    SetPoleCount(static_cast<int32_t>(std::clamp<long long>(count, 1, kMaxPoleCount)));
    SetSpacing(static_cast<float>(std::clamp<long long>(inches, 0, 1'000'000)) * kUnitsPerInch);
    if (m_poleCount % 2 != 0)
        return;
    // The origin moves to the middle of the row, in whole units.
    const CPoint middle = GetPlacement().Apply2D({ m_spacing / 2, 0 });
    CTransform placement = GetPlacement();
    placement.SetTranslation2D({ std::floor(middle.x + 0.5f), std::floor(middle.y + 0.5f) });
    SetPlacement(placement);
}

void CWeavePoles::SerializeExtra(CArchive& archive)
{
    int32_t count = m_poleCount;
    float spacing = m_spacing;
    bool guideWires = m_guideWires;
    float channel = m_channel;
    archive.SerializeInt8(count);
    archive.SerializeFloat16(spacing);
    archive.Serialize(guideWires);
    const bool hasChannel = archive.GetVersionMajor() >= 4;
    if (hasChannel)
        archive.SerializeFloat16(channel);
    if (!archive.IsReading())
        return;
    SetPoleCount(count);
    SetSpacing(spacing);
    m_guideWires = guideWires;
    if (hasChannel)
        SetChannel(channel);
}

void CWeavePoles::AddDrawKey(CArchiveWriter& key) const
{
    KeyFloat16(key, GetCourse()->GetJumpHeight());
}

void CWeavePoles::PropertiesToDialog(CShapeDialog* dialog) const
{
    auto* weave = dynamic_cast<CWeavePolesDlg*>(dialog);
    if (!ZCHECK(weave))
        return;
    weave->SetPoleCount(m_poleCount);
    weave->SetSpacing(m_spacing);
    weave->SetChannel(m_channel);
    weave->SetExtraMarks(m_guideWires);
}

void CWeavePoles::PropertiesFromDialog(const CShapeDialog* dialog)
{
    const auto* weave = dynamic_cast<const CWeavePolesDlg*>(dialog);
    if (!ZCHECK(weave))
        return;
    // Mixed fields keep each shape's own value.
    if (weave->GetRawPoleCount() >= 1)
        SetPoleCount(weave->GetPoleCount());
    if (weave->GetRawSpacing() > 0)
        SetSpacing(weave->GetSpacing());
    if (weave->GetRawChannel() >= 0)
        SetChannel(weave->GetChannel());
    if (!weave->IsExtraMarksMixed())
        m_guideWires = weave->GetExtraMarks();
}

void CWeavePoles::RebuildDerived()
{
    // The middles of the first and of the last gap.
    const float a = static_cast<float>(m_poleCount - 2) * m_spacing / 2;
    for (CPortal* portal : { static_cast<CPortal*>(&m_portal1), static_cast<CPortal*>(&m_portal2),
                             static_cast<CPortal*>(&m_portal5) })
        portal->SetPosition({ -a, 0 });
    for (CPortal* portal : { static_cast<CPortal*>(&m_portal3), static_cast<CPortal*>(&m_portal4),
                             static_cast<CPortal*>(&m_portal6) })
        portal->SetPosition({ a, 0 });
    m_portal6.SetDirection({ -5000, 10000 });

    // The first pole stands on the -y side: an even row is entered and left on the same side,
    // an odd row on opposite sides; the wires close the side they run on.
    const bool even = m_poleCount % 2 == 0;
    AttachPortal(&m_portal1, !even && !m_guideWires);
    AttachPortal(&m_portal2, even);
    AttachPortal(&m_portal3, !even);
    AttachPortal(&m_portal4, even);
    AttachPortal(&m_portal5, true);
    AttachPortal(&m_portal6, even || !m_guideWires);
}

void CWeavePoles::AddWireOutline(CGraphics* graphics) const
{
    const int n = m_poleCount;
    const float s = m_spacing;
    const float h = GetHalfLength();
    const float c = m_channel / 2;
    const float bulge = kWireBulge * s;

    // Out along the -y side round the wires from the even poles, back along the +y side
    // round those from the odd poles.
    graphics->MoveTo({ -h, -c });
    float x = -h;
    for (int k = 0; k < n - 2; k += 2) {
        graphics->CurveTo({ x, -(bulge + c) }, { x + 2 * s, -(bulge + c) }, { x + 2 * s, -c });
        x += 2 * s;
    }
    x = h - static_cast<float>(n % 2) * s;
    graphics->LineTo({ x, c });
    for (int k = n % 2; k < n - 2; k += 2) {
        graphics->CurveTo({ x, bulge + c }, { x - 2 * s, bulge + c }, { x - 2 * s, c });
        x -= 2 * s;
    }
}

void CWeavePoles::Describe2D(CGraphics* graphics) const
{
    const int n = m_poleCount;
    const float h = GetHalfLength();
    const float c = m_channel / 2;

    // The background: round the wires, or a rectangle round the poles.
    graphics->SetFillZ(0);
    graphics->SetFillColor(GetBackgroundColour());
    graphics->BeginPath(false, true, 0);
    if (DrawsGuideWires())
        AddWireOutline(graphics);
    else
        graphics->AddRect(CRect(-(h + kBackgroundMargin), -(kBackgroundHalfWidth + c), h + kBackgroundMargin,
                                kBackgroundHalfWidth + c));
    graphics->EndPath();

    // The poles.
    graphics->SetFillZ(0.2f);
    graphics->SetFillColor(GetForegroundColour());
    graphics->BeginPath(false, true, 0);
    for (int i = 0; i < n; ++i)
        graphics->AddCircle(PolePosition(i), kPoleRadius2D);
    graphics->EndPath();

    // The guide wires, each from a pole to the next but one, bulging away from the row.
    if (!DrawsGuideWires())
        return;
    const float s = m_spacing;
    const float bulge = kWireBulge * s;
    graphics->BeginPolyline(0);
    for (int k = 0; k + 2 < n; ++k) {
        const CPoint start = PolePosition(k);
        const float out = k % 2 == 0 ? -bulge : bulge;
        graphics->MoveTo(start);
        graphics->CurveTo({ start.x, start.y + out }, { start.x + 2 * s, start.y + out }, { start.x + 2 * s, start.y });
    }
    graphics->EndPath();
}

void CWeavePoles::DrawPole(CGraphics* graphics) const
{
    const int32_t pole = GetPartColourIndex(kPolePart);
    const int32_t band = GetPartColourIndex(kBandPart);
    const CCylinderPart section(pole, nullptr, kSection, kPoleDiameter);
    const CCylinderPart bandPart(band, nullptr, kBand, kPoleDiameter);
    const CTubeJointPart cap(static_cast<uint32_t>(pole), kPoleDiameter);
    const CCylinderPart top(pole, &cap, kTopSection, kPoleDiameter);

    // Three sections with a band above each, the top section, then the cap upside down on it.
    float z = 0;
    auto stack = [graphics, &z](const CCylinderPart& part, float length) {
        graphics->PushState();
        graphics->GetTransform().TranslateLocal({ 0, 0, z });
        graphics->Subshape(&part, kAsDrawn, 0);
        graphics->PopState();
        z += length;
    };
    for (int i = 0; i < 3; ++i) {
        stack(section, kSection);
        stack(bandPart, kBand);
    }
    stack(top, kTopSection);
    graphics->GetTransform().TranslateLocal({ 0, 0, kPoleHeight });
    graphics->GetTransform().RotateX(180);
    graphics->Subshape(&cap, kAsDrawn, 0);
}

void CWeavePoles::DrawWire(CGraphics* graphics) const
{
    const float s = m_spacing;
    graphics->SetColor(GetPartColour(kWirePart));
    // The clips on the two poles the wire joins.
    for (float x : { -s, s }) {
        graphics->PushState();
        graphics->GetTransform().TranslateLocal({ x, 0, 0 });
        graphics->DrawCylinder(16, true, true, false, 0, 0, kClipRadius, 1, 11);
        graphics->PopState();
    }
    // Half a ring from one to the other.
    graphics->GetTransform().TranslateLocal({ 0, 0, kWireHeight });
    graphics->DrawTorus(8, 48, 0, 24, kWireRadius, s);
}

void CWeavePoles::Describe3D(CGraphics* graphics) const
{
    const int n = m_poleCount;
    const float h = GetHalfLength();
    const float s = m_spacing;

    // The base rail, and a foot for each pole to alternate sides.
    graphics->SetColor(GetPartColour(kBasePart));
    graphics->DrawBox(CBox(-(h + s / 2), h + s / 2, -kRailHalfWidth, kRailHalfWidth, 0, kBaseHeight), kBottomFace);
    for (int i = 0; i < n; ++i) {
        graphics->PushState();
        graphics->GetTransform().TranslateLocal({ PolePosition(i).x, 0, 0 });
        graphics->GetTransform().RotateZ(i % 2 == 0 ? 0.0f : 180.0f);
        graphics->DrawBox(CBox(-kRailHalfWidth, kRailHalfWidth, kRailHalfWidth, kFootLength, 0, kBaseHeight),
                          kBottomFace | kTowardsRail);
        graphics->PopState();
    }

    // The poles; the map's y runs the other way.
    CPart pole(this, &CWeavePoles::DrawPole);
    CArchiveWriter& poleKey = pole.SetTypeKey();
    KeyInt8(poleKey, kPolePart);
    KeyInt8(poleKey, GetPartColourIndex(kPolePart));
    KeyInt8(poleKey, GetPartColourIndex(kBandPart));
    for (int i = 0; i < n; ++i) {
        const CPoint at = PolePosition(i);
        graphics->PushState();
        graphics->GetTransform().TranslateLocal({ at.x, -at.y, 0 });
        graphics->Subshape(&pole, kAsDrawn, 0);
        graphics->PopState();
    }

    // The guide wires, each round a pole from its two neighbours, its clips above or below
    // the wire by turns.
    if (!m_guideWires)
        return;
    CPart wire(this, &CWeavePoles::DrawWire);
    CArchiveWriter& wireKey = wire.SetTypeKey();
    KeyInt8(wireKey, kWirePart);
    KeyInt8(wireKey, GetPartColourIndex(kWirePart));
    KeyFloat16(wireKey, s);
    const float z = kWireHeightShare * GetCourse()->GetJumpHeight();
    for (int k = 1; k + 1 < n; ++k) {
        const bool odd = k % 2 != 0;
        graphics->PushState();
        graphics->GetTransform().TranslateLocal({ PolePosition(k).x, -PolePosition(k + 1).y, z });
        graphics->GetTransform().RotateZ(odd ? 0.0f : 180.0f);
        if ((k / 2) % 2 != 0)
            graphics->GetTransform().RotateY(180);
        graphics->Subshape(&wire, kAsDrawn, 0);
        graphics->PopState();
    }
}
