/*
 * Draws the gate in plan and as a model, and writes its record for the version 3 format. The model
 * is a tube frame of shared parts, each built once and placed by transforms, with two crossing
 * sets of slats filling the opening. The plan is drawn from the panel's half sizes, the model from
 * the tube positions, so a change of size has to be made in both.
 */
#include "obstacles/Gate.h"

#include "Archive.h"
#include "Graphics.h"
#include "obstacles/CylinderPart.h"
#include "obstacles/TubeJointPart.h"

#include <array>

namespace {

constexpr std::array<CPoint, 2> kHandles { { { -360, 0 }, { 360, 0 } } };

constexpr float kHalfLength = 240;
constexpr float kHalfDepth = 60;

constexpr int32_t kFramePart = 17;
constexpr int32_t kSlatPart = 14;

constexpr float kTubeSize = 15;
constexpr float kUprightX = 232.5f;
constexpr float kFootZ = 7.5f;
constexpr float kRailZ = 382.5f;

// The lattice: 18 slats at 45 degrees, each a thin box of its diagonal run.
constexpr int kSlats = 18;
// This is 45 / sqrt(2): along the frame's edges the slats' centre lines meet it every 45 units.
constexpr float kSlatSpacing = 31.819805f;
constexpr float kSlatHalfWidth = 5.303301f;

void DrawSlats(CGraphics* graphics)
{
    for (int i = 0; i < kSlats; ++i) {
        const float c = (static_cast<float>(i) + 0.5f) * kSlatSpacing;
        // The opening is 450 wide and 360 high, and c is a slat's distance from its lower corner
        // across the slats. Slats 0 to 7 start at the upright, the later ones at the top:
        // 509.11688 is 360 times sqrt(2). For i = 8, c is 270.47 and x0 is -238.65.
        const float x0 = i <= 7 ? -c : c - 509.11688f;
        // Slats 0 to 9 end at the bottom, the later ones at the opposite upright, 636.3961 being
        // 450 times sqrt(2). Changing the opening or the spacing shifts both the limits 7 and 9
        // and these two lengths.
        const float x1 = i <= 9 ? c : 636.3961f - c;
        graphics->DrawBox(CBox(x0, x1, -1, 1, c - kSlatHalfWidth, c + kSlatHalfWidth), 0);
    }
}

}

void CGate::SerializeExtra(CArchive& archive)
{
    // Reading takes nothing from the archive, whatever its version; only writing version 3 goes
    // on.
    if (archive.IsReading() || archive.GetVersionMajor() != 3)
        return;
    for (CPoint corner : { CPoint { -kHalfLength, -kHalfDepth }, CPoint { kHalfLength, -kHalfDepth },
                           CPoint { kHalfLength, kHalfDepth }, CPoint { -kHalfLength, kHalfDepth } })
        archive.SerializePoint(corner);
    int32_t end = 0;
    archive.SerializeInt8(end);
}

std::span<const CPoint> CGate::GetHandles() const
{
    return kHandles;
}

void CGate::Describe2D(CGraphics* graphics) const
{
    const CRect panel(-kHalfLength, -kHalfDepth, kHalfLength, kHalfDepth);
    // The panel, blanked, then outlined.
    const CColor fill = graphics->GetState().m_fillColor;
    // The fill colour is changed for the blank panel alone and put back before anything else is
    // drawn.
    graphics->SetFillColor(GetBackgroundColour());
    graphics->BeginPath(false, true, 0);
    graphics->AddRect(panel);
    graphics->EndPath();
    graphics->SetFillColor(fill);
    graphics->BeginPath(true, false, 0);
    graphics->AddRect(panel);
    graphics->EndPath();

    // The bracket of its feet.
    const float bracketWidth = graphics->GetState().m_lineWidth * 0.75f;
    graphics->SetLineWidth(bracketWidth);
    graphics->BeginPolyline(0);
    graphics->MoveTo({ -kHalfLength, 160 });
    graphics->LineTo({ -kHalfLength, 100 });
    graphics->LineTo({ kHalfLength, 100 });
    graphics->LineTo({ kHalfLength, 160 });
    graphics->EndPath();

    // Four crossed cells filling the panel.
    const float w = bracketWidth * 0.5f;
    // The crosses are inset by their own line width from the panel's edge. With a line width of 8
    // on entry the bracket gets 6 and w is 3, so a is 237, b is 57 and the four cells, each 118.5
    // wide, run from -237 to 237.
    const float a = kHalfLength - w;
    const float b = kHalfDepth - w;
    const float s = a / 2;
    graphics->SetLineWidth(w);
    float x = -a;
    for (int cell = 0; cell < 4; ++cell) {
        graphics->BeginPolyline(0);
        graphics->MoveTo({ x, -b });
        graphics->LineTo({ x + s, b });
        graphics->EndPath();
        graphics->BeginPolyline(0);
        graphics->MoveTo({ x, b });
        graphics->LineTo({ x + s, -b });
        graphics->EndPath();
        x += s;
    }
}

void CGate::Describe3D(CGraphics* graphics) const
{
    const uint32_t colour = static_cast<uint32_t>(GetPartColourIndex(kFramePart));
    const CTubeJointPart end(colour, kTubeSize);
    const CTubeJointPart foot(colour, true, true, kTubeSize);
    const CTubeJointPart corner(colour, false, false, kTubeSize);
    const CCylinderPart rail(colour, nullptr, 2 * kUprightX, kTubeSize);
    // The end joint is passed only to be measured, which shortens the upright's body; it has to be
    // drawn separately below.
    const CCylinderPart upright(colour, &end, kRailZ - kFootZ, kTubeSize);
    const CCylinderPart footTube(colour, nullptr, 120, kTubeSize);

    // Each upright rises from a foot tube along y to an elbow under the top rail.
    for (float side : { -1.0f, 1.0f }) {
        graphics->PushState();
        graphics->GetTransform().TranslateLocal({ side * kUprightX, 0, kFootZ });
        graphics->Subshape(&upright, kAsDrawn, 0);
        // The upright's cap reaches down into it from the rail's height.
        graphics->PushState();
        graphics->GetTransform().TranslateLocal({ 0, 0, kRailZ - kFootZ });
        graphics->GetTransform().RotateX(180);
        graphics->Subshape(&end, kAsDrawn, 0);
        graphics->PopState();
        graphics->PushState();
        graphics->GetTransform().RotateX(90);
        // After the quarter turn the tube's own axis lies along y, so moving back 60 centres its
        // 120 units on the upright.
        graphics->GetTransform().TranslateLocal({ 0, 0, -60 });
        graphics->Subshape(&footTube, kAsDrawn, 0);
        graphics->PopState();
        graphics->Subshape(&foot, kAsDrawn, 0);
        graphics->PopState();
    }
    graphics->PushState();
    graphics->GetTransform().TranslateLocal({ -kUprightX, 0, kRailZ });
    graphics->Subshape(&corner, kAsDrawn, 0);
    // The turn lays the rail's axis along x, and its 465 units reach from one upright to the
    // other.
    graphics->GetTransform().RotateY(90);
    graphics->Subshape(&rail, kAsDrawn, 0);
    graphics->PopState();

    // DrawSlats sets no colour itself, so both sets of slats take this one.
    graphics->SetColor(GetPartColour(kSlatPart));
    graphics->PushState();
    graphics->GetTransform().TranslateLocal({ -225, 0, 15 });
    graphics->GetTransform().RotateY(45);
    DrawSlats(graphics);
    graphics->PopState();
    graphics->PushState();
    graphics->GetTransform().TranslateLocal({ 225, 0, 15 });
    // The half turn about z starts the second set from the other lower corner, so its slats lean
    // the opposite way and cross the first.
    graphics->GetTransform().RotateZ(180);
    graphics->GetTransform().RotateY(45);
    DrawSlats(graphics);
    graphics->PopState();
}
