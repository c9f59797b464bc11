#pragma once
// The sway bridge (type 280): a deck of slats hanging between two end frames, reached over a
// ramp at each end, crossed either way. It has a fixed size: its ends lie 834.97 from the
// centre, a ramp of 480 rising to 180 beyond a deck of 780.

#include "MemberSubshape.h"
#include "shapes/Shape.h"
#include "obstacles/PortalPair.h"

class CSwayBridge final : public CShape {
public:
    // How far the ends lie from the centre: the deck's half length and a ramp's run.
    static float GetHalfLength();
    // The hanging deck's slats in each half.
    static int GetSlatsPerHalf();

    EditLevel GetEditLevel() const override { return EditLevel::MoveAndRotate; }
    ShapeCategory GetCategory() const override { return ShapeCategory::Contact; }
    int GetHandleCount() const override { return 2; }
    // The two ends.
    CPoint GetHandle(int handle) const override;
    void Describe2D(CGraphics* graphics) const override;
    void Describe3D(CGraphics* graphics) const override;

private:
    using CPart = CMemberSubshape<const CSwayBridge, void (CSwayBridge::*)(CGraphics*) const>;

    // One half of the bridge along +x: its end frame, ramp and half of the deck.
    void DrawHalf(CGraphics* graphics) const;
    // One slat of the deck with its two bolts.
    void DrawSlat(CGraphics* graphics) const;

    CPortalPair m_entry { this, { -GetHalfLength(), 0 }, { -10000, 0 }, 0 };
    CPortalPair m_exit { this, { GetHalfLength(), 0 }, { 10000, 0 }, 0 };
};
