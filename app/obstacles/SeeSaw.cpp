/*
 * Derives the map symbol, the 3D model, the tilt and the gates from two stored values, the plank
 * length and the mode. Lengths from old texts and records are held to a narrower range than
 * lengths set directly. The gates take their places only in RebuildDerived, so a new length or
 * mode reaches them when that runs, while both drawing methods work from the current values at
 * each call.
 */
#include "obstacles/SeeSaw.h"

#include "Archive.h"
#include "Check.h"
#include "Graphics.h"
#include "shapes/ShapeCourse.h"
#include "dialogs/SeeSawDlg.h"
#include "obstacles/ApproachZone.h"
#include "obstacles/LegacyFields.h"
#include "obstacles/PlankSize.h"
#include "rules/SpecList.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kPlankPart = 16;
constexpr int32_t kFramePart = 2;
constexpr int32_t kContactPart = 6;

// The ends on the map: the plank's run when tilted, its length when flat.
constexpr float kTiltedReach = 0.4714f;
constexpr float kPlankHalfWidth = 60;
constexpr float kThickness = 15;
constexpr float kContactLength = 420;

// The fulcrum: legs leaning 30 degrees (sin a, cos k) from a base frame 10 high, a pivot tube
// whose top is 225 above the ground.
constexpr float kPivotTop = 225;
constexpr float kSin30 = 0.5f;
constexpr float kCos30 = 0.8660254f;
// The following sizes build on this one: the radius is 10 / 1.5 = 6.67, which puts the pivot at
// 218.33, the legs' feet 127.98 from the centre and their length at 244.4. Another lean needs
// kSin30, kCos30 and the RotateY(30) in Describe3D changed together.
constexpr float kTubeRadius = 10 / (kSin30 + 1);
constexpr float kPivotHeight = kPivotTop - kTubeRadius;
constexpr float kLegFoot = 10 / kCos30 + (kPivotHeight - (kTubeRadius + 10)) * kSin30 / kCos30;
constexpr float kLegLength = (kTubeRadius * kSin30 + kPivotHeight - 10) / kCos30;
constexpr float kFrameHalfDepth = 110;

constexpr long long kLegacyDefaultLength = 144;

CSeeSaw::Mode ModeOf(int32_t value)
{
    return value >= 0 && value <= 2 ? static_cast<CSeeSaw::Mode>(value) : CSeeSaw::Mode::Tilted;
}

}

void CSeeSaw::SetPlankLength(float plankLength)
{
    m_plankLength = ClampPlankLength(plankLength);
}

void CSeeSaw::SetPlankLengthAsRead(float plankLength)
{
    SetPlankLength(HoldWithin(plankLength, kShortestPlank, kLongestPlank));
}

float CSeeSaw::GetTilt() const
{
    if (m_mode != Mode::Tilted)
        return 0;
    // Tilted until the lower end touches the ground; a plank too short for the pivot's
    // height stands no steeper than upright.
    const double half = m_plankLength / 2.0;
    // The first angle takes the plank as resting on the tube's top. Once tilted it touches the
    // tube slightly lower, so the second step repeats the sum with that height: for L = 1440,
    // asin(225 / 720) = 0.3178 becomes asin(224.67 / 720) = 0.3173.
    float tilt = SafeAsin(kPivotTop / half);
    tilt = SafeAsin((kPivotTop - (1 - std::cos(tilt)) * kTubeRadius) / half);
    return tilt;
}

CPoint CSeeSaw::GetHandle(int handle) const
{
    // Handle 0 gives the factor -1 and handle 1 gives +1, so for L = 1440 they lie at -678.8 and
    // 678.8.
    return { static_cast<float>(2 * handle - 1) * kTiltedReach * m_plankLength, 0 };
}

void CSeeSaw::ReadLegacyText(const std::string& /*fileName*/, std::istream& line)
{
    const std::string word = ReadLegacyWord(line);
    long long v = ReadLegacyInteger(line, kLegacyDefaultLength);
    if (v < 1)
        v = kLegacyDefaultLength;
    // The cap keeps a huge number from overflowing when multiplied by 10. A small one such as 60
    // gives 600 and ends as 720.
    SetPlankLengthAsRead(static_cast<float>(std::min(v, 1'000'000LL) * 10));
    m_mode = word == "T" ? Mode::Tilted : Mode::Level;
}

void CSeeSaw::SerializeExtra(CArchive& archive)
{
    float plankLength = m_plankLength;
    int32_t mode = static_cast<int32_t>(m_mode);
    archive.SerializeFloat16(plankLength);
    archive.SerializeInt8(mode);
    if (!archive.IsReading())
        return;
    SetPlankLengthAsRead(plankLength);
    m_mode = ModeOf(mode);
}

void CSeeSaw::AddDrawKey(CArchiveWriter& key) const
{
    // The zone's sizes come from the course's spec list, not from the seesaw, so without them a
    // change of list would leave the key as it was.
    float distance = 0;
    float width = 0;
    GetCourse()->GetSpecList().GetSeeSawSafetyZone(distance, width);
    KeyApproachZone(key, distance, width);
}

void CSeeSaw::PropertiesToDialog(CShapeDialog* dialog) const
{
    auto* seeSaw = dynamic_cast<CSeeSawDlg*>(dialog);
    if (!ZCHECK(seeSaw))
        return;
    seeSaw->SetPlankLength(m_plankLength);
    seeSaw->SetFlat(m_mode == Mode::Flat);
}

void CSeeSaw::PropertiesFromDialog(const CShapeDialog* dialog)
{
    const auto* seeSaw = dynamic_cast<const CSeeSawDlg*>(dialog);
    if (!ZCHECK(seeSaw))
        return;
    // Mixed fields keep each seesaw's own value.
    if (seeSaw->GetRawPlankLength() > 0)
        SetPlankLength(seeSaw->GetPlankLength());
    if (!seeSaw->IsFlatMixed())
        m_mode = seeSaw->IsFlat() ? Mode::Flat : Mode::Tilted;
}

void CSeeSaw::RebuildDerived()
{
    const float e = kTiltedReach * m_plankLength;
    for (CPortal* portal : { static_cast<CPortal*>(&m_minusX), static_cast<CPortal*>(&m_minusXReverse) })
        portal->SetPosition({ -e, 0 });
    for (CPortal* portal : { static_cast<CPortal*>(&m_plusX), static_cast<CPortal*>(&m_plusXReverse) })
        portal->SetPosition({ e, 0 });
    // Tilted, the plank is crossed from -x to +x only.
    const bool bothWays = m_mode != Mode::Tilted;
    // These two gates lead towards -x. A tilted seesaw passes false instead of skipping the calls,
    // so that gates attached in an earlier mode come off again.
    AttachPortal(&m_minusX, bothWays);
    AttachPortal(&m_plusXReverse, bothWays);
}

void CSeeSaw::Describe2D(CGraphics* graphics) const
{
    const float s = m_mode == Mode::Flat ? m_plankLength / 2 : kTiltedReach * m_plankLength;
    const float p = kPlankHalfWidth;

    // The contact zones and, on its fulcrum, the fulcrum's marks.
    graphics->BeginPath(true, true, 0);
    graphics->AddRect(CRect(-s, -p, -s / 2, p));
    graphics->AddRect(CRect(s / 2, -p, s, p));
    if (m_mode != Mode::Flat) {
        graphics->AddRect(CRect(-60, 60, 60, 120));
        graphics->AddRect(CRect(-60, -120, 60, -60));
    }
    graphics->EndPath();

    // The middle of the plank, blank.
    const CColor fill = graphics->GetState().m_fillColor;
    graphics->SetFillColor(GetBackgroundColour());
    graphics->BeginPath(true, true, 0);
    graphics->AddRect(CRect(-s / 2, -p, s / 2, p));
    graphics->EndPath();
    // Without this the arrow head and the zone would start from the background colour.
    graphics->SetFillColor(fill);

    // The way it is crossed.
    if (m_mode == Mode::Tilted) {
        graphics->BeginPath(true, false, 0);
        graphics->MoveTo({ -200, 230 });
        graphics->LineTo({ 125, 230 });
        graphics->EndPath();
        graphics->DrawArrowHead({ 200, 230 }, { 1, 0 }, 150);
    }

    if (ShowApproachSafetyZone()) {
        float distance = 0;
        float width = 0;
        GetCourse()->GetSpecList().GetSeeSawSafetyZone(distance, width);
        DrawApproachZone(graphics, *this, -s, -1, distance, width);
    }
}

void CSeeSaw::Describe3D(CGraphics* graphics) const
{
    const bool onFulcrum = m_mode != Mode::Flat;
    if (onFulcrum) {
        graphics->SetColor(GetPartColour(kFramePart));
        const float f = kLegFoot;
        const float g = f - 10;
        const float d = kFrameHalfDepth;

        // The base frame on the ground.
        graphics->DrawBox(CBox(g, f, -d, d, 0, 10), 0);
        graphics->DrawBox(CBox(-f, -g, -d, d, 0, 10), 0);
        graphics->DrawBox(CBox(-g, g, d - 10, d, 0, 10), 0);
        graphics->DrawBox(CBox(-g, g, -d, 10 - d, 0, 10), 0);

        // The legs, leaning in to the pivot from both ends.
        for (const auto& [x, turn] : { std::pair { -f, 0.0f }, std::pair { f, 180.0f } }) {
            // The half turn lets the same two boxes serve both ends. The order counts: move to the
            // foot, turn to face the pivot, then lean. The pushed state keeps the second pair from
            // building on the first pair's transform.
            graphics->PushState();
            graphics->GetTransform().TranslateLocal({ x, 0, 10 });
            graphics->GetTransform().RotateZ(turn);
            graphics->GetTransform().RotateY(30);
            graphics->DrawBox(CBox(0, 10, d - 10, d, 0, kLegLength), 0);
            graphics->DrawBox(CBox(0, 10, -d, 10 - d, 0, kLegLength), 0);
            graphics->PopState();
        }

        // The pivot tube across.
        graphics->PushState();
        graphics->GetTransform().TranslateLocal({ 0, 0, kPivotHeight });
        graphics->GetTransform().RotateX(90);
        graphics->DrawCylinder(16, true, true, false, 0, 0, kTubeRadius, -d, d);
        graphics->PopState();
    }

    // The plank: tilted on the pivot, level at the pivot's top, or on the ground.
    graphics->PushState();
    switch (m_mode) {
    case Mode::Tilted: {
        const float tilt = GetTilt();
        const float top = kPivotTop - (1 - std::cos(tilt)) * kTubeRadius;
        // The origin moves to where the plank touches the tube, off its top towards -x: for L =
        // 1440 that is 2.08 sideways and 224.67 up, which brings the -x end, 720 along the plank,
        // down to the ground.
        graphics->GetTransform().TranslateLocal({ -kTubeRadius * std::sin(tilt), 0, top });
        graphics->GetTransform().RotateYRadians(-tilt);
        break;
    }
    case Mode::Level:
        graphics->GetTransform().TranslateLocal({ 0, 0, kPivotTop });
        break;
    case Mode::Flat:
        break;
    }
    const float half = m_plankLength / 2;
    // The limit keeps the zones from overlapping on a plank shorter than 840, where they meet at
    // the centre and leave no middle to draw. At 1440 they cover 300 to 720 on each side.
    const float zone = std::min(kContactLength, half);
    const float p = kPlankHalfWidth;
    graphics->SetColor(GetPartColour(kContactPart));
    graphics->DrawBox(CBox(-half, zone - half, -p, p, 0, kThickness), 0);
    graphics->DrawBox(CBox(half - zone, half, -p, p, 0, kThickness), 0);
    if (half > zone) {
        graphics->SetColor(GetPartColour(kPlankPart));
        graphics->DrawBox(CBox(zone - half, half - zone, -p, p, 0, kThickness), 0);
    }
    if (onFulcrum) {
        graphics->SetColor(GetPartColour(kFramePart));
        // Drawn before the state is popped, so this block tilts with the plank and hangs one tube
        // radius below its underside.
        graphics->DrawBox(CBox(-30, 30, -p, p, -kTubeRadius, 0), 0);
    }
    graphics->PopState();
}
