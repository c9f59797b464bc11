/*
 * Draws the bridge from fixed measures, as a flat symbol on the map and as a solid in 3D. The 3D
 * view makes one half and shows it twice, the second time turned by 180 degrees; that half in turn
 * places one slat repeatedly along a circular arc. Both levels are subshapes whose keys hold the
 * part colours they draw with, and the arc's radius and slat count are worked out once and shared.
 */
#include "obstacles/SwayBridge.h"

#include "GeometryMath.h"
#include "Graphics.h"
#include "paths/PartKey.h"

#include <cmath>

namespace {

constexpr int32_t kSlatPart = 16;
constexpr int32_t kFramePart = 2;
constexpr int32_t kRampPart = 6;
constexpr int32_t kBoltPart = 4;

constexpr float kDeckHalfLength = 390;
constexpr float kHalfWidth = 120;
constexpr float kRampLength = 480;
constexpr float kFrameHeight = 180;
constexpr float kMapSlatSpacing = 60;
// The ramp falls from the frame's top, asin(170 / 480).
constexpr float kRampSlope = 0.36202282f;
// The deck hangs on an arc from 180 at x = +-378 down to 120 in the middle.
constexpr double kDeckArc = 0.31483376;
constexpr double kDeckHalfSpan = 378;
constexpr float kDeckLow = 120;
constexpr double kSlatPitch = 18;

// The arc's radius and the slats on it, computed once.
struct CDeck {
    double radius;
    int slats;
};

// 378 / sin(0.3148) gives a radius of about 1220.7; the arc of 384.3 divided by 18 is 21.35, cut
// down to 21 slats in each half.
const CDeck& Deck()
{
    static const CDeck deck = [] {
        const double radius = kDeckHalfSpan / std::sin(kDeckArc);
        return CDeck { radius, static_cast<int>(radius * kDeckArc / kSlatPitch) };
    }();
    return deck;
}

}

float CSwayBridge::GetHalfLength()
{
    // The ramp's run is the other leg under a slope of 480 rising 180: sqrt(480 * 480 - 180 * 180)
    // = 444.97, and 390 more makes 834.97.
    static const float half = ::LegLength(kRampLength, kFrameHeight) + kDeckHalfLength;
    return half;
}

int CSwayBridge::GetSlatsPerHalf()
{
    return Deck().slats;
}

CPoint CSwayBridge::GetHandle(int handle) const
{
    return { static_cast<float>(2 * handle - 1) * GetHalfLength(), 0 };
}

void CSwayBridge::Describe2D(CGraphics* graphics) const
{
    const float e = GetHalfLength();
    const float d = kDeckHalfLength;
    const float w = kHalfWidth;

    // The deck, blank.
    const CColor fill = graphics->GetState().m_fillColor;
    // The fill colour in force was read before this change, because the ramps are filled with it
    // afterwards.
    graphics->SetFillColor(GetBackgroundColour());
    graphics->BeginPath(true, true, 0);
    graphics->AddRect(CRect(-d, -w, d, w));
    graphics->EndPath();

    // The ramps.
    graphics->SetFillColor(fill);
    graphics->BeginPath(true, true, 0);
    graphics->AddRect(CRect(-e, -w, -d, w));
    graphics->AddRect(CRect(d, -w, e, w));
    graphics->EndPath();

    // The slats across the deck.
    graphics->BeginPath(true, false, 0);
    // Both edges get a line: -390 to 390 in steps of 60 makes 14.
    for (float x = -d; x <= d; x += kMapSlatSpacing) {
        graphics->MoveTo({ x, w });
        graphics->LineTo({ x, -w });
    }
    graphics->EndPath();
}

void CSwayBridge::DrawSlat(CGraphics* graphics) const
{
    graphics->SetColor(GetPartColour(kSlatPart));
    graphics->DrawBox(CBox(-7.5f, 7.5f, -kHalfWidth, kHalfWidth, -15, 0), 0);
    graphics->SetColor(GetPartColour(kBoltPart));
    for (float y : { -100.0f, 100.0f }) {
        graphics->PushState();
        // Along the deck, through to the next slat.
        graphics->GetTransform().TranslateLocal({ 11, y, -7.5f });
        graphics->GetTransform().RotateY(90);
        graphics->DrawCylinder(8, true, true, false, 0, 0, 3, -11, 11);
        graphics->PopState();
    }
}

void CSwayBridge::DrawHalf(CGraphics* graphics) const
{
    const float d = kDeckHalfLength;
    const float w = kHalfWidth;

    // The end frame: the deck's side rail, the posts, the cross bars and the braces.
    graphics->SetColor(GetPartColour(kFramePart));
    // Only one rail is drawn, but over the whole deck; the other half's turn puts its own rail on
    // the opposite side.
    graphics->DrawBox(CBox(-d, d, -w, 10 - w, 0, 10), 0);
    graphics->DrawBox(CBox(d - 10, d, -w, 10 - w, 10, kFrameHeight), 0);
    graphics->DrawBox(CBox(d - 10, d, w - 10, w, 10, kFrameHeight), 0);
    graphics->DrawBox(CBox(d - 10, d, 10 - w, w - 10, 0, 10), 0);
    graphics->DrawBox(CBox(d - 10, d, 10 - w, w - 10, kFrameHeight - 10, kFrameHeight), 0);
    graphics->PushState();
    // The braces start 160 * cos 45 = 113.137 inwards, so that their upper ends meet the posts'
    // inner face at x = 380.
    graphics->GetTransform().TranslateLocal({ d - 10 - 113.137f, 0, 10 });
    graphics->GetTransform().RotateY(-45);
    graphics->DrawBox(CBox(0, 160, -w, 10 - w, -10, 0), 0);
    graphics->DrawBox(CBox(0, 160, w - 10, w, -10, 0), 0);
    graphics->PopState();

    // The ramp down from the frame's top.
    graphics->PushState();
    graphics->SetColor(GetPartColour(kRampPart));
    // The underside starts at 170 and drops 480 * 170 / 480 = 170, so it reaches the ground at the
    // ramp's end.
    graphics->GetTransform().TranslateLocal({ d, 0, kFrameHeight - 10 });
    graphics->GetTransform().RotateYRadians(kRampSlope);
    graphics->DrawBox(CBox(0, kRampLength, -w, w, 0, 10), 0);
    graphics->PopState();

    // Half of the hanging deck, slat by slat along the arc.
    CPart slat(this, &CSwayBridge::DrawSlat);
    CArchiveWriter& key = slat.SetTypeKey();
    KeyInt8(key, GetPartColourIndex(kSlatPart));
    KeyInt8(key, GetPartColourIndex(kBoltPart));
    const CDeck& deck = Deck();
    const double radius = deck.radius;
    for (int k = 0; k < deck.slats; ++k) {
        // Half a step of offset keeps the two halves from both putting a slat in the middle: the
        // first sits at x = 9.15 and its turned twin at -9.15, 18.3 apart like the rest along the
        // arc.
        const double phi = (k + 0.5) * kDeckArc / deck.slats;
        graphics->PushState();
        graphics->GetTransform().TranslateLocal({ static_cast<float>(radius * std::sin(phi)), 0,
                                                   static_cast<float>(radius + kDeckLow - radius * std::cos(phi)) });
        graphics->GetTransform().RotateYRadians(static_cast<float>(-phi));
        graphics->Subshape(&slat, kAsDrawn, 0);
        graphics->PopState();
    }
}

void CSwayBridge::Describe3D(CGraphics* graphics) const
{
    CPart half(this, &CSwayBridge::DrawHalf);
    CArchiveWriter& key = half.SetTypeKey();
    // All four colours belong in this key, since the half contains the slats and their bolts as
    // well as its own frame and ramp.
    for (int32_t part : { kRampPart, kSlatPart, kFramePart, kBoltPart })
        KeyInt8(key, GetPartColourIndex(part));
    for (float turn : { 0.0f, 180.0f }) {
        graphics->PushState();
        graphics->GetTransform().RotateZ(turn);
        graphics->Subshape(&half, kAsDrawn, 0);
        graphics->PopState();
    }
}
