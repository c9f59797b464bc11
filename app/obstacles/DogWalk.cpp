#include "obstacles/DogWalk.h"

#include "Archive.h"
#include "Check.h"
#include "GeometryMath.h"
#include "Graphics.h"
#include "shapes/ShapeCourse.h"
#include "dialogs/DogWalkDlg.h"
#include "measure/AppTexts.h"
#include "obstacles/ApproachZone.h"
#include "obstacles/LegacyFields.h"
#include "obstacles/PlankSize.h"
#include "obstacles/RampPart.h"
#include "paths/PartKey.h"
#include "rules/SpecList.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kPlankPart = 16;
constexpr int32_t kFramePart = 2;
constexpr int32_t kContactPart = 6;
constexpr int32_t kBracePart = 4;

constexpr float kPlankHalfWidth = 60;
constexpr float kThickness = 15;
// The map's contact zones: the last 370 of each ramp's run.
constexpr float kMapContactLength = 370;
// The leg frames stand this far in from the top plank's ends, their feet spread by this
// share of the height.
constexpr float kLegInset = 40;
constexpr float kLegSpread = 0.577f;

// What an old text line without a number stands for: planks of 1440 at 480, or of 960 at
// 360 for the 24-foot walk.
constexpr long long kLegacyDefault = 416;
constexpr long long kLegacyDefault24Feet = 274;

}

CDogWalk::CDogWalk() : CPlankObstacle(1440, 480, UiText::SummaryPlanks2, 0) {}

bool CDogWalk::IsOwnDialog(const CShapeDialog* dialog) const
{
    return ZCHECK(dynamic_cast<const CDogWalkDlg*>(dialog) != nullptr);
}

void CDogWalk::SetSize(float plankLength, float height)
{
    m_plankLength = ClampPlankLength(plankLength);
    m_height = ClampPlankHeight(height, m_plankLength);
}

void CDogWalk::SetSizeAsRead(float plankLength, float height)
{
    const float length = HoldWithin(plankLength, kShortestPlank, kLongestPlank);
    // The highest whole height whose leg frames' feet stop short of the middle.
    const float buildable = std::ceil((length / 2 - kLegInset) / kLegSpread) - 1;
    SetSize(length, HoldWithin(height, kLowest, std::min(kHighest, buildable)));
}

float CDogWalk::GetHalfLength() const
{
    return m_plankLength / 2 + ::LegLength(m_plankLength, m_height);
}

void CDogWalk::ReadLegacyText(const std::string& fileName, std::istream& line)
{
    const long long fallback = fileName == "DogWalk24Feet" ? kLegacyDefault24Feet : kLegacyDefault;
    // In whole numbers, as the old format computed them, wide enough for any number read.
    const long long v = std::clamp(ReadLegacyInteger(line, fallback), -10'000'000LL, 10'000'000LL);
    SetSizeAsRead(static_cast<float>((48 * v + 480) * 10 / 142), static_cast<float>((12 * v + 1824) * 10 / 142));
}

void CDogWalk::AddDrawKey(CArchiveWriter& key) const
{
    float distance = 0;
    float width = 0;
    GetCourse()->GetSpecList().GetDogWalkSafetyZone(distance, width);
    KeyApproachZone(key, distance, width);
}

void CDogWalk::Describe2D(CGraphics* graphics) const
{
    const float a = GetHalfLength();
    const float b = a - kMapContactLength;
    const float p = kPlankHalfWidth;
    const float half = m_plankLength / 2;
    const float c = half - 140;
    const float d = half - 100;

    // The contact zones and the marks of the four legs.
    graphics->BeginPath(true, true, 0);
    graphics->AddRect(CRect(-a, -p, -b, p));
    graphics->AddRect(CRect(b, -p, a, p));
    graphics->AddRect(CRect(c, -120, d, -60));
    graphics->AddRect(CRect(c, 60, d, 120));
    graphics->AddRect(CRect(-d, -120, -c, -60));
    graphics->AddRect(CRect(-d, 60, -c, 120));
    graphics->EndPath();

    // The walking surface between the zones, blank, and the ends of the top plank.
    const CColor fill = graphics->GetState().m_fillColor;
    graphics->SetFillColor(GetBackgroundColour());
    graphics->BeginPath(true, true, 0);
    graphics->AddRect(CRect(-b, -p, b, p));
    graphics->EndPath();
    graphics->SetFillColor(fill);
    graphics->BeginPath(true, false, 0);
    for (float x : { half, -half }) {
        graphics->MoveTo({ x, p });
        graphics->LineTo({ x, -p });
    }
    graphics->EndPath();

    if (ShowApproachSafetyZone()) {
        float distance = 0;
        float width = 0;
        GetCourse()->GetSpecList().GetDogWalkSafetyZone(distance, width);
        DrawApproachZone(graphics, *this, -a, -1, distance, width);
        DrawApproachZone(graphics, *this, a, 1, distance, width);
    }
}

void CDogWalk::DrawLegFrame(CGraphics* graphics) const
{
    const float h = m_height;
    const float rise = std::max(h - 12.5f, 0.0f);
    const float spread = kLegSpread * h;
    const float lean = std::atan2(spread, rise);
    const float length = rise / std::cos(lean);

    graphics->SetColor(GetPartColour(kFramePart));
    graphics->GetTransform().TranslateLocal({ spread, 0, 5 });
    graphics->GetTransform().RotateYRadians(-lean);
    graphics->DrawBox(CBox(-5, 5, 49, 59, 0, length), 0);
    graphics->DrawBox(CBox(-5, 5, -59, -49, 0, length), 0);
    graphics->DrawBox(CBox(-5, 5, -49, 49, length / 2 - 10, length / 2), 0);
    // The cross tube under the top plank.
    graphics->GetTransform().TranslateLocal({ 0, 0, length });
    graphics->GetTransform().RotateX(90);
    graphics->DrawCylinder(16, true, true, false, 0, 0, 5, -180, 180);
}

void CDogWalk::Describe3D(CGraphics* graphics) const
{
    const float half = m_plankLength / 2;
    const float h = m_height;

    // The top plank.
    graphics->SetColor(GetPartColour(kPlankPart));
    graphics->DrawBox(CBox(-half, half, -kPlankHalfWidth, kPlankHalfWidth, h - kThickness, h), 0);

    // The two ramps down from the top plank's ends.
    const CRampPart ramp(GetPartColourIndex(kContactPart), GetPartColourIndex(kPlankPart),
                         GetPartColourIndex(kFramePart), h, m_plankLength);
    for (const auto& [x, turn] : { std::pair { half, 0.0f }, std::pair { -half, 180.0f } }) {
        graphics->PushState();
        graphics->GetTransform().TranslateLocal({ x, 0, 0 });
        graphics->GetTransform().RotateZ(turn);
        graphics->Subshape(&ramp, kAsDrawn, 0);
        graphics->PopState();
    }

    // Two leg frames leaning apart at each end, their feet joined on the ground.
    CPart legs(this, &CDogWalk::DrawLegFrame);
    CArchiveWriter& key = legs.SetTypeKey();
    KeyInt8(key, GetPartColourIndex(kFramePart));
    KeyFloat16(key, h);
    const float spread = kLegSpread * h;
    for (float x : { half - kLegInset, -(half - kLegInset) }) {
        for (float turn : { 0.0f, 180.0f }) {
            graphics->PushState();
            graphics->GetTransform().TranslateLocal({ x, 0, 0 });
            graphics->GetTransform().RotateZ(turn);
            graphics->Subshape(&legs, kAsDrawn, 0);
            graphics->PopState();
        }
        graphics->SetColor(GetPartColour(kBracePart));
        for (float y : { -54.0f, 54.0f }) {
            graphics->PushState();
            graphics->GetTransform().TranslateLocal({ x, y, 5 });
            graphics->GetTransform().RotateY(90);
            graphics->DrawCylinder(8, false, false, false, 0, 0, 3, -spread, spread);
            graphics->PopState();
        }
    }
}
