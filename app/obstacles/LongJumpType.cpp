#include "obstacles/LongJumpType.h"

#include "Check.h"
#include "GeometryMath.h"
#include "Graphics.h"
#include "colours/Palette.h"
#include "shapes/ShapeCourse.h"
#include "obstacles/ApproachZone.h"
#include "obstacles/Facets.h"
#include "obstacles/Jump.h"
#include "obstacles/StandPairPart.h"
#include "paths/PartKey.h"
#include "obstacles/AscendingJumpData.h"
#include "rules/SpecList.h"

#include <algorithm>
#include <cmath>

namespace {

// Colour parts: the stands' two colours, the planks and their feet, the planks' bands.
constexpr int32_t kStandPart = 17;
constexpr int32_t kStandBandPart = 22;
constexpr int32_t kPlankPart = 18;
constexpr int32_t kPlankBandPart = 21;

// Lengths are in tenths of an inch. The portal reaches 60 per unit on each side of the
// centre line, so a unit per foot (120) covers the jump's length, about L/2 each way; a
// unit per 12 would reach five times the jump's length each way, over the obstacles around it.
constexpr int32_t kUnitsPerFoot = 120;
constexpr float kPlankDepth3D = 60;
constexpr float kPostRadius = 30;
constexpr float kPostX = 300;
constexpr float kPostBeyond = 60;
constexpr float kArrowX = 410;
constexpr float kZoneDepth = 120;
constexpr float kFootWidth = 10;
constexpr uint32_t kFootSkip = 48;

// The course's long jump, which every long jump of it draws: its length and plank count.
struct CLongJumpSetting {
    float length;
    int planks;
};

CLongJumpSetting SettingOf(const CJump& jump)
{
    const CShapeCourse& course = *jump.GetCourse();
    return { course.GetLongJumpLength(), course.GetLongJumpPlanks() };
}

}

// One plank, 480 long and 60 deep along y from its origin: a board 10 thick, or rising 30
// over its depth on solid end blocks when sloped.
class CLongJumpType::CPlank final : public CSubshape {
public:
    CPlank(int32_t colourA, int32_t colourB, bool sloped) : m_colourA(colourA), m_colourB(colourB), m_sloped(sloped)
    {
        CArchiveWriter& key = SetTypeKey();
        KeyInt8(key, m_colourA);
        KeyInt8(key, m_colourB);
        KeyBool(key, m_sloped);
    }

    void Draw(CGraphics* graphics) const override
    {
        struct CSection {
            float from;
            float to;
            bool bandColour;
            bool raised;
        };
        const CSection sections[] = {
            { -240, -230, false, false }, { -170, 170, false, m_sloped }, { 230, 240, false, false },
            { -230, -170, true, m_sloped }, { 170, 230, true, m_sloped },
        };
        const CApplicationPalette& palette = GetPalette();
        for (const CSection& section : sections) {
            graphics->SetColor(palette.GetColor(section.bandColour ? m_colourB : m_colourA));
            DrawSection(graphics, section.from, section.to, section.raised);
        }
    }

private:
    // A prism along x over its cross-section in (y, height).
    void DrawSection(CGraphics* graphics, float x0, float x1, bool raised) const
    {
        const float d = kPlankDepth3D;
        const float t = m_sloped ? 30.0f : 0.0f;
        const float b = raised ? 20.0f : -10.0f;
        const float r = raised ? 30.0f : 0.0f;
        DrawFacet(graphics, { 0, r, -d }, { { x0, 0, -10 }, { x1, 0, -10 }, { x1, d, b }, { x0, d, b } });
        DrawFacet(graphics, { 0, 1, 0 }, { { x0, d, b }, { x1, d, b }, { x1, d, t }, { x0, d, t } });
        DrawFacet(graphics, { 0, -t, d }, { { x0, 0, 0 }, { x1, 0, 0 }, { x1, d, t }, { x0, d, t } });
        DrawFacet(graphics, { 0, -1, 0 }, { { x0, 0, -10 }, { x1, 0, -10 }, { x1, 0, 0 }, { x0, 0, 0 } });
        // An end where the plank ends or where a raised section meets a solid block.
        const bool differs = raised != m_sloped;
        for (const float x : { x0, x1 })
            if (std::abs(x) == 240 || differs)
                DrawFacet(graphics, { x == x0 ? -1.0f : 1.0f, 0, 0 },
                          { { x, 0, -10 }, { x, d, b }, { x, d, t }, { x, 0, 0 } });
    }

    int32_t m_colourA { 0 };
    int32_t m_colourB { 0 };
    bool m_sloped { false };
};

const CAscendingJumpData* CLongJumpType::AscendingDataOf(const CJump& jump)
{
    const auto* data = dynamic_cast<const CAscendingJumpData*>(jump.GetJumpData());
    ZCHECK(data);
    return data;
}

void CLongJumpType::ReadLegacyText(CJump& jump, const std::string& /*fileName*/, std::istream& line) const
{
    auto* data = dynamic_cast<CAscendingJumpData*>(jump.GetJumpData());
    if (!ZCHECK(data))
        return;
    std::string word;
    line >> word;
    data->SetAscending(word == "T");
}

CPoint CLongJumpType::GetHandle(int index, const CJump& /*jump*/) const
{
    return { kHalfWidth * static_cast<float>(2 * index - 1), 0 };
}

int CLongJumpType::GetPortalDepthUnits(const CJump& jump) const
{
    const float length = jump.GetCourse()->GetLongJumpLength();
    const float clamped = std::clamp(length, 0.0f, 1e6f);
    return std::max(1, DivRound(static_cast<int32_t>(clamped), kUnitsPerFoot));
}

bool CLongJumpType::HasExitPortal(const CJump& jump) const
{
    const CAscendingJumpData* data = AscendingDataOf(jump);
    return !data || !data->IsAscending();
}

float CLongJumpType::PlankStart(int i, int count, float length, float lineWidth)
{
    return 3 * (length + lineWidth) * static_cast<float>(i) / static_cast<float>(3 * count - 1) - length / 2;
}

float CLongJumpType::PlankDepth(int count, float length, float lineWidth)
{
    return (2 * length - static_cast<float>(3 * count - 3) * lineWidth) / static_cast<float>(3 * count - 1);
}

void CLongJumpType::Describe2D(CGraphics* graphics, const CJump& jump) const
{
    const CAscendingJumpData* data = AscendingDataOf(jump);
    if (!data)
        return;
    const auto [length, planks] = SettingOf(jump);
    const float lineWidth = graphics->GetState().m_lineWidth;
    const float half = length / 2;

    // The background.
    graphics->SetFillZ(0);
    graphics->SetFillColor(jump.GetBackgroundColour());
    graphics->BeginPath(false, true, 0);
    graphics->AddRect(CRect(-kHalfWidth, -half, kHalfWidth, half));
    graphics->EndPath();
    graphics->SetFillZ(0.2f);

    // The planks; so many in so short a jump that they would have no depth show none.
    if (planks > 0 && PlankDepth(planks, length, lineWidth) > 0) {
        const float depth = PlankDepth(planks, length, lineWidth);
        graphics->SetFillColor(jump.GetFillColour());
        graphics->BeginPath(true, true, 0);
        for (int i = 0; i < planks; ++i) {
            const float y = PlankStart(i, planks, length, lineWidth);
            graphics->AddRect(CRect(-kHalfWidth, y, kHalfWidth, y + depth));
        }
        graphics->EndPath();
    }

    // The way an ascending jump is jumped.
    if (data->IsAscending()) {
        graphics->BeginPolyline(0);
        graphics->MoveTo({ kArrowX, 200 });
        graphics->LineTo({ kArrowX, -125 });
        graphics->EndPath();
        graphics->DrawArrowHead({ kArrowX, -200 }, { 0, -10000 }, 150);
    }

    // The corner posts.
    const float y = half + kPostBeyond;
    graphics->SetFillColor(jump.GetForegroundColour());
    graphics->BeginPath(false, true, 0);
    for (const CPoint centre : { CPoint { -kPostX, y }, CPoint { kPostX, y }, CPoint { -kPostX, -y }, CPoint { kPostX, -y } })
        graphics->AddCircle(centre, kPostRadius);
    graphics->EndPath();

    // The approach zones.
    if (ShowApproachSafetyZone()) {
        float d = 0;
        float w = 0;
        jump.GetCourse()->GetSpecList().GetLongJumpSafetyZone(d, w);
        const float outer = half + d;
        DrawApproachZones(graphics, jump,
                          { CRect(-w / 2, -outer, w / 2, -(outer - kZoneDepth)), CRect(-w / 2, outer - kZoneDepth, w / 2, outer) });
    }
}

void CLongJumpType::Describe3D(CGraphics* graphics, const CJump& jump) const
{
    const CAscendingJumpData* data = AscendingDataOf(jump);
    if (!data)
        return;
    const auto [length, planks] = SettingOf(jump);
    const bool ascending = data->IsAscending();

    const CStandPairPart stands(jump.GetPartColourIndex(kStandPart), jump.GetPartColourIndex(kStandBandPart), length);
    graphics->Subshape(&stands, kAsDrawn, 0);
    const CPlank plank(jump.GetPartColourIndex(kPlankPart), jump.GetPartColourIndex(kPlankBandPart), ascending);

    // The spacing and the heights.
    const float spacing = planks >= 2 ? (length - kPlankDepth3D) / static_cast<float>(planks - 1) : 0;
    const float base = ascending ? 30.0f : 40.0f;
    const float rise = ascending ? 15.0f : 20.0f;

    // Each plank on its two feet; a flat jump is highest in the middle.
    CTransform& transform = graphics->GetTransform();
    const CColor feet = jump.GetPartColour(kPlankPart);
    for (int i = 0; i < planks; ++i) {
        const int step = ascending ? i : std::min(i, planks - 1 - i);
        const float z = base + static_cast<float>(step) * rise;
        transform.SetTranslation(0, static_cast<float>(i) * spacing - length / 2, z);
        graphics->Subshape(&plank, kAsDrawn, 0);
        graphics->SetColor(feet);
        graphics->DrawBox(CBox(-kHalfWidth, -kHalfWidth + kFootWidth, 0, kPlankDepth3D, -z, 0), kFootSkip);
        graphics->DrawBox(CBox(kHalfWidth - kFootWidth, kHalfWidth, 0, kPlankDepth3D, -z, 0), kFootSkip);
    }
}
