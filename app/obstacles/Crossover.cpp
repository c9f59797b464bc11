#include "obstacles/Crossover.h"

#include "Archive.h"
#include "Check.h"
#include "Graphics.h"
#include "dialogs/CrossoverDlg.h"
#include "obstacles/LegacyFields.h"
#include "obstacles/PlankSize.h"
#include "obstacles/RampPart.h"

#include <array>
#include <cmath>

namespace {

constexpr int32_t kPlankPart = 16;
constexpr int32_t kFramePart = 2;
constexpr int32_t kContactPart = 6;

constexpr float kPlankHalfWidth = 60;
// The map shows the contact zone over the last 360 along the slope.
constexpr float kMapContactLength = 360;
constexpr float kTopThickness = 10;
constexpr float kTubeSize = 10;

// Box faces left out of the frame: the legs' top and bottom, the rails' -x and +x ends.
constexpr uint32_t kLegSkipMask = 48;
constexpr uint32_t kRailSkipMask = 3;

CCrossover::Layout LayoutOf(long long value)
{
    return value >= 0 && value <= 3 ? static_cast<CCrossover::Layout>(value) : CCrossover::Layout::FourPlanks;
}

// The plank ends as the handles list them: -x, then +x, +y and -y where the layout has them.
struct CPlankEnds {
    std::array<CPoint, 4> points;
    int count { 0 };
};

CPlankEnds EndsOf(CCrossover::Layout layout, float reach)
{
    using Layout = CCrossover::Layout;
    CPlankEnds ends;
    ends.points[ends.count++] = { -reach, 0 };
    if (layout != Layout::TwoAtRightAngle)
        ends.points[ends.count++] = { reach, 0 };
    if (layout != Layout::TwoInLine)
        ends.points[ends.count++] = { 0, reach };
    if (layout == Layout::FourPlanks)
        ends.points[ends.count++] = { 0, -reach };
    return ends;
}

}

float CCrossover::GetRun() const
{
    const double p = m_plankLength;
    const double h = m_height;
    return SafeSqrt(p * p - h * h);
}

float CCrossover::GetReach() const
{
    return m_platformWidth / 2 + GetRun();
}

void CCrossover::SetSize(float platformWidth, float plankLength, float height)
{
    m_platformWidth = ClampObstacleSize(platformWidth);
    m_plankLength = ClampPlankLength(plankLength);
    m_height = ClampPlankHeight(height, m_plankLength);
}

// Pair 1 (-x) always; pair 2 (+x) unless the planks stand at a right angle; pair 3 (-y)
// only with four planks; pair 4 (+y) unless the planks lie in line.
bool CCrossover::HasPlank(int pair) const
{
    switch (pair) {
    case 2:
        return m_layout != Layout::TwoAtRightAngle;
    case 3:
        return m_layout == Layout::FourPlanks;
    case 4:
        return m_layout != Layout::TwoInLine;
    default:
        return true;
    }
}

int CCrossover::GetHandleCount() const
{
    return EndsOf(m_layout, 0).count;
}

CPoint CCrossover::GetHandle(int handle) const
{
    const CPlankEnds ends = EndsOf(m_layout, GetReach());
    if (!ZCHECK(handle >= 0 && handle < ends.count))
        return {};
    return ends.points[static_cast<size_t>(handle)];
}

CPoint CCrossover::GetCoordinatePoint(int i) const
{
    if (i == 0)
        return {};
    return GetHandle(i - 1);
}

void CCrossover::ReadLegacyText(const std::string& fileName, std::istream& line)
{
    const long long fallback = fileName == "Crossover3Planks" ? 1 : 0;
    m_layout = LayoutOf(ReadLegacyInteger(line, fallback));
}

void CCrossover::SerializeExtra(CArchive& archive)
{
    int32_t layout = static_cast<int32_t>(m_layout);
    archive.SerializeInt8(layout);
    float width = m_platformWidth;
    float plankLength = m_plankLength;
    float height = m_height;
    archive.SerializeFloat16(width);
    archive.SerializeFloat16(plankLength);
    archive.SerializeFloat16(height);
    if (!archive.IsReading())
        return;
    m_layout = LayoutOf(layout);
    // A height of 0 leaves the sizes as they were.
    if (height != 0)
        SetSize(width, plankLength, height);
}

void CCrossover::PropertiesToDialog(CShapeDialog* dialog) const
{
    auto* crossover = dynamic_cast<CCrossoverDlg*>(dialog);
    if (!ZCHECK(crossover))
        return;
    crossover->SetPlankLength(m_plankLength);
    crossover->SetHeight(m_height);
    crossover->SetPlatformWidth(m_platformWidth);
    crossover->SetWhichPlanks(static_cast<int32_t>(m_layout));
}

void CCrossover::PropertiesFromDialog(const CShapeDialog* dialog)
{
    const auto* crossover = dynamic_cast<const CCrossoverDlg*>(dialog);
    if (!ZCHECK(crossover))
        return;
    // A mixed field (0) keeps each crossover's own value.
    const float plankLength = crossover->GetRawPlankLength() > 0 ? crossover->GetPlankLength() : m_plankLength;
    const float height = crossover->GetRawHeight() > 0 ? crossover->GetHeight() : m_height;
    const float width = crossover->GetRawPlatformWidth() > 0 ? crossover->GetPlatformWidth() : m_platformWidth;
    SetSize(width, plankLength, height);
    if (!crossover->IsWhichPlanksMixed())
        m_layout = LayoutOf(crossover->GetWhichPlanks());
}

void CCrossover::RebuildDerived()
{
    const float r = GetReach();
    m_minusX.Place({ -r, 0 }, { -10000, 0 });
    m_plusX.Place({ r, 0 }, { 10000, 0 });
    m_minusY.Place({ 0, -r }, { 0, -10000 });
    m_plusY.Place({ 0, r }, { 0, 10000 });
    CPortalPair* pairs[] = { &m_minusX, &m_plusX, &m_minusY, &m_plusY };
    for (int pair = 1; pair <= 4; ++pair)
        pairs[pair - 1]->Attach(HasPlank(pair));
}

void CCrossover::Describe2D(CGraphics* graphics) const
{
    const float w = m_platformWidth / 2;
    const float run = GetRun();
    const float r = GetReach();
    // Where the contact zone begins, along the ground.
    const float q = r - kMapContactLength * run / m_plankLength;
    const float p = kPlankHalfWidth;

    // The table and the planks up to their contact zones, blank.
    graphics->SetFillColor(GetBackgroundColour());
    graphics->BeginPath(true, true, 0);
    graphics->AddRect(CRect(-w, -w, w, w));
    graphics->AddRect(CRect(-q, -p, -w, p));
    if (HasPlank(2))
        graphics->AddRect(CRect(w, -p, q, p));
    if (HasPlank(4))
        graphics->AddRect(CRect(-p, w, p, q));
    if (HasPlank(3))
        graphics->AddRect(CRect(-p, -q, p, -w));
    graphics->EndPath();

    // The contact zones.
    graphics->SetFillColor(GetFillColour());
    graphics->BeginPath(true, true, 0);
    graphics->AddRect(CRect(-r, -p, -q, p));
    if (HasPlank(2))
        graphics->AddRect(CRect(q, -p, r, p));
    if (HasPlank(4))
        graphics->AddRect(CRect(-p, q, p, r));
    if (HasPlank(3))
        graphics->AddRect(CRect(-p, -r, p, -q));
    graphics->EndPath();
}

void CCrossover::Describe3D(CGraphics* graphics) const
{
    const float w = m_platformWidth / 2;
    const float h = m_height;
    const CRampPart ramp(GetPartColourIndex(kContactPart), GetPartColourIndex(kPlankPart),
                         GetPartColourIndex(kFramePart), h, m_plankLength);

    // The table top.
    graphics->SetColor(GetPartColour(kPlankPart));
    graphics->DrawBox(CBox(-w, w, -w, w, h - kTopThickness, h), 0);

    // The frame: a leg at a corner and the rails along a side, turned to each side.
    graphics->SetColor(GetPartColour(kFramePart));
    const float inner = w - kTubeSize;
    for (float turn : { -90.0f, 0.0f, 90.0f, 180.0f }) {
        graphics->PushState();
        graphics->GetTransform().RotateZ(turn);
        graphics->DrawBox(CBox(inner, w, inner, w, 0, h - kTopThickness), kLegSkipMask);
        graphics->DrawBox(CBox(-inner, inner, inner, w, 0, kTubeSize), kRailSkipMask);
        graphics->DrawBox(CBox(-inner, inner, inner, w, h - 2 * kTubeSize, h - kTopThickness), kRailSkipMask);
        graphics->PopState();
    }

    // The planks, from the table's edges; the map's +y is the model's -y.
    struct CPlankPlace {
        int pair;
        CVector3 origin;
        float turn;
    };
    for (const CPlankPlace& plank : { CPlankPlace { 1, { -w, 0, 0 }, 180 }, CPlankPlace { 2, { w, 0, 0 }, 0 },
                                      CPlankPlace { 4, { 0, -w, 0 }, -90 }, CPlankPlace { 3, { 0, w, 0 }, 90 } }) {
        if (!HasPlank(plank.pair))
            continue;
        graphics->PushState();
        graphics->GetTransform().TranslateLocal(plank.origin);
        graphics->GetTransform().RotateZ(plank.turn);
        graphics->Subshape(&ramp, kAsDrawn, 0);
        graphics->PopState();
    }
}
