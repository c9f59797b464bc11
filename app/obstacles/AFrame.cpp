#include "obstacles/AFrame.h"

#include "Archive.h"
#include "Check.h"
#include "GeometryMath.h"
#include "Graphics.h"
#include "shapes/ShapeCourse.h"
#include "dialogs/AFrameDlg.h"
#include "measure/AppTexts.h"
#include "obstacles/ApproachZone.h"
#include "obstacles/LegacyFields.h"
#include "obstacles/PlankSize.h"
#include "obstacles/StripePart.h"
#include "paths/PartKey.h"
#include "rules/SpecList.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kSurfacePart = 16;
constexpr int32_t kFramePart = 2;
constexpr int32_t kContactPart = 6;
constexpr int32_t kBracePart = 4;

constexpr float kNarrowPlankLength = 800;
constexpr float kNarrowWidth = 300;
constexpr float kWidth = 360;
// The map's contact zones reach from each foot to this share of the foot's distance.
constexpr float kMapContactShare = 0.566f;
// The 3D ramp: rails 15 deep under a surface 5 thick, its contact colour over the first 420.
constexpr float kApexDrop = 14.14f;
constexpr float kRail = 15;
constexpr float kSurfaceTop = 20;
constexpr float kContactLength = 420;
constexpr float kSlatSpacing = 120;
constexpr float kRailShade = 0.6f;

struct CLegacySize {
    float plankLength;
    float height;
};

CLegacySize LegacySize(const std::string& word, const std::string& fileName)
{
    if (word == "T" || fileName == "AFrameFCI")
        return { 1000, 710 };
    if (fileName == "AframeUKI")
        return { 1080, 710 };
    if (fileName == "AFrameAKC9Feet")
        return { 1080, 660 };
    if (fileName == "AFrameUSDAA")
        return { 1080, 750 };
    if (fileName == "AFrameUKC")
        return { 800, 500 };
    return { 960, 590 };
}

}

CAFrame::CAFrame() : CPlankObstacle(960, 590, UiText::SummaryPlanks, 180) {}

bool CAFrame::IsOwnDialog(const CShapeDialog* dialog) const
{
    return ZCHECK(dynamic_cast<const CAFrameDlg*>(dialog) != nullptr);
}

void CAFrame::SetSize(float plankLength, float height)
{
    m_plankLength = ClampPlankLength(plankLength);
    m_height = ClampPlankHeight(height, m_plankLength);
    m_width = m_plankLength == kNarrowPlankLength ? kNarrowWidth : kWidth;
}

void CAFrame::SetSizeAsRead(float plankLength, float height)
{
    const float length = HoldWithin(plankLength, kShortestPlank, kLongestPlank);
    // File sizes are whole units: the highest below the plank length is a unit less.
    SetSize(length, HoldWithin(height, kLowest, std::min(kHighest, length - 1)));
}

float CAFrame::GetHalfLength() const
{
    return ::LegLength(m_plankLength, m_height);
}

float CAFrame::GetSlope() const
{
    // An apex lower than the hinge lays the ramps flat.
    return SafeAsin(std::max((static_cast<double>(m_height) - kApexDrop) / m_plankLength, 0.0));
}

void CAFrame::ReadLegacyText(const std::string& fileName, std::istream& line)
{
    const CLegacySize size = LegacySize(ReadLegacyWord(line), fileName);
    SetSize(size.plankLength, size.height);
}

void CAFrame::AddDrawKey(CArchiveWriter& key) const
{
    float distance = 0;
    float width = 0;
    GetCourse()->GetSpecList().GetAFrameSafetyZone(distance, width);
    KeyApproachZone(key, distance, width);
}

void CAFrame::Describe2D(CGraphics* graphics) const
{
    const float e = GetHalfLength();
    const float c = kMapContactShare * e;
    const float w = m_width / 2;

    // The contact zones.
    graphics->BeginPath(true, true, 0);
    graphics->AddRect(CRect(-e, -w, -c, w));
    graphics->AddRect(CRect(c, -w, e, w));
    graphics->EndPath();

    // The ramps' upper parts, blank, and the apex.
    const CColor fill = graphics->GetState().m_fillColor;
    graphics->SetFillColor(GetBackgroundColour());
    graphics->BeginPath(true, true, 0);
    graphics->AddRect(CRect(-c, -w, c, w));
    graphics->EndPath();
    graphics->SetFillColor(fill);
    graphics->BeginPath(true, false, 0);
    graphics->MoveTo({ 0, -w });
    graphics->LineTo({ 0, w });
    graphics->EndPath();

    if (ShowApproachSafetyZone()) {
        float distance = 0;
        float width = 0;
        GetCourse()->GetSpecList().GetAFrameSafetyZone(distance, width);
        DrawApproachZone(graphics, *this, -e, -1, distance, width);
        DrawApproachZone(graphics, *this, e, 1, distance, width);
    }
}

void CAFrame::DrawRamp(CGraphics* graphics) const
{
    const float length = m_plankLength;
    const float w = m_width / 2;

    // The side rails and the centre rail, then the foot, middle and top cross rails.
    graphics->SetColor(GetPartColour(kFramePart));
    graphics->DrawBox(CBox(0, length, -w, kRail - w, 0, kRail), 0);
    graphics->DrawBox(CBox(0, length, -kRail / 2, kRail / 2, 0, kRail), 0);
    graphics->DrawBox(CBox(0, length, w - kRail, w, 0, kRail), 0);
    graphics->DrawBox(CBox(length - kRail, length, -w, w, 0, kRail), 0);
    graphics->SetShade(kRailShade);
    graphics->DrawBox(CBox(0, kRail, -w, w, 0, kRail), 0);
    graphics->DrawBox(CBox(length / 2 - kRail / 2, length / 2 + kRail / 2, -w, w, 0, kRail), 0);
    graphics->SetShade(1);

    // The surface: the contact zone from the foot, then the rest up to the apex.
    const float contactEnd = std::min(kContactLength, length);
    graphics->SetColor(GetPartColour(kContactPart));
    graphics->DrawBox(CBox(0, contactEnd, -w, w, kRail, kSurfaceTop), 0);
    if (length > kContactLength) {
        graphics->SetColor(GetPartColour(kSurfacePart));
        graphics->DrawBox(CBox(kContactLength, length, -w, w, kRail, kSurfaceTop), 0);
    }

    // The slats across the surface, every 120 from the foot.
    if (length <= 180)
        return;
    const CStripePart contactSlat(static_cast<int32_t>(m_width), GetPartColourIndex(kContactPart));
    const CStripePart surfaceSlat(static_cast<int32_t>(m_width), GetPartColourIndex(kSurfacePart));
    for (float x = kSlatSpacing; x + 60 < length; x += kSlatSpacing) {
        graphics->PushState();
        graphics->GetTransform().TranslateLocal({ x, 0, kSurfaceTop });
        graphics->Subshape(x < kContactLength ? &contactSlat : &surfaceSlat, kAsDrawn, 0);
        graphics->PopState();
    }
}

void CAFrame::Describe3D(CGraphics* graphics) const
{
    const float h = m_height - kApexDrop;
    const float alpha = GetSlope();
    const float run = m_plankLength * std::cos(alpha);
    const float w = m_width / 2;

    // The hinge across the apex.
    graphics->SetColor(GetPartColour(kFramePart));
    graphics->PushState();
    graphics->GetTransform().TranslateLocal({ 0, 0, h + 7.5f / std::cos(alpha) });
    graphics->GetTransform().RotateX(90);
    graphics->DrawCylinder(16, true, true, false, 0, 0, 7.5f * std::tan(alpha), -w, w);
    graphics->PopState();

    // The braces between the ramps, half way up.
    graphics->SetColor(GetPartColour(kBracePart));
    for (float y : { w - 18, 18 - w }) {
        graphics->PushState();
        graphics->GetTransform().TranslateLocal({ 0, y, h / 2 });
        graphics->GetTransform().RotateY(90);
        graphics->DrawCylinder(8, false, false, false, 0, 0, 3, -run / 2, run / 2);
        graphics->PopState();
    }

    // The two ramps, each from its foot up to the apex.
    CPart ramp(this, &CAFrame::DrawRamp);
    CArchiveWriter& key = ramp.SetTypeKey();
    for (int32_t part : { kContactPart, kSurfacePart, kFramePart })
        KeyInt8(key, GetPartColourIndex(part));
    KeyFloat16(key, m_plankLength);
    // The key's length is whole, and only planks of exactly 800 make the narrow ramp.
    KeyFloat16(key, m_width);
    for (const auto& [x, turn] : { std::pair { -run, 0.0f }, std::pair { run, 180.0f } }) {
        graphics->PushState();
        graphics->GetTransform().TranslateLocal({ x, 0, 0 });
        graphics->GetTransform().RotateZ(turn);
        graphics->GetTransform().RotateYRadians(-alpha);
        graphics->Subshape(&ramp, kAsDrawn, 0);
        graphics->PopState();
    }
}
