#pragma once
// The dog walk (type 100): three planks of length L, an up ramp, a level top plank at height
// H and a down ramp, crossed from -x to +x or back. Each ramp's run on the ground is
// sqrt(L^2 - H^2); the ends lie e = L/2 + that run from the centre.

#include "MemberSubshape.h"
#include "obstacles/PlankObstacle.h"

class CDogWalk final : public CPlankObstacle {
public:
    // The dialog's ranges, to which a file's sizes are held.
    static constexpr float kShortestPlank = 480;
    static constexpr float kLongestPlank = 1920;
    static constexpr float kLowest = 120;
    static constexpr float kHighest = 720;

    // Planks of 1440 at 480, the dialog's own size.
    CDogWalk();

    // One number v: L = (48v + 480) / 14.2 and H = (12v + 1824) / 14.2, in whole units, held
    // to the dialog's sizes. A line without one stands for v = 416 (274 for "DogWalk24Feet").
    void ReadLegacyText(const std::string& fileName, std::istream& line) override;
    // The approach zones' preference and sizes.
    void AddDrawKey(CArchiveWriter& key) const override;
    void Describe2D(CGraphics* graphics) const override;
    void Describe3D(CGraphics* graphics) const override;

    // Each kept within what the shape can draw: L from 1 unit, H from 1 unit to L.
    void SetSize(float plankLength, float height) override;
    // Within the dialog's ranges, and no higher than its rule lets the plank stand: the leg
    // frames' feet, 0.577 H out from 40 inside the top plank's ends, meet short of its middle.
    void SetSizeAsRead(float plankLength, float height) override;
    // Half the obstacle's length, e.
    float GetHalfLength() const override;

protected:
    bool IsOwnDialog(const CShapeDialog* dialog) const override;

private:
    using CPart = CMemberSubshape<const CDogWalk, void (CDogWalk::*)(CGraphics*) const>;

    // One leg frame at the top plank's end, its foot on the ground below the ramp.
    void DrawLegFrame(CGraphics* graphics) const;
};
