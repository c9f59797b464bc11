#pragma once
// The A-frame (type 10): two ramps of length L leaning against each other, their apex at
// height H, crossed from -x to +x or back. The feet lie e = sqrt(L^2 - H^2) from the centre;
// the ramps are 360 wide, 300 for planks of exactly 800.

#include "MemberSubshape.h"
#include "obstacles/PlankObstacle.h"

class CAFrame final : public CPlankObstacle {
public:
    // The dialog's ranges, to which a file's sizes are held.
    static constexpr float kShortestPlank = 480;
    static constexpr float kLongestPlank = 1440;
    static constexpr float kLowest = 240;
    static constexpr float kHighest = 960;

    // Planks of 960 at 590, the dialog's own size.
    CAFrame();

    // One word, then the size from the word or the kind's name: "T" or "AFrameFCI" 1000 at
    // 710, "AFrameAKC9Feet" 1080 at 660, "AFrameUSDAA" 1080 at 750, "AFrameUKC" 800 at 500,
    // any other 960 at 590.
    void ReadLegacyText(const std::string& fileName, std::istream& line) override;
    // The approach zones' preference and sizes.
    void AddDrawKey(CArchiveWriter& key) const override;
    void Describe2D(CGraphics* graphics) const override;
    void Describe3D(CGraphics* graphics) const override;

    float GetWidth() const { return m_width; }
    // Each kept within what the shape can draw: L from 1 unit, H from 1 unit to L; the width
    // follows L.
    void SetSize(float plankLength, float height) override;
    // Within the dialog's ranges, and below the plank length, as its rule asks: an apex as
    // high as the planks are long stands the feet together.
    void SetSizeAsRead(float plankLength, float height) override;
    // How far the feet lie from the centre, e.
    float GetHalfLength() const override;
    // The ramps' slope in 3D, in radians.
    float GetSlope() const;

protected:
    bool IsOwnDialog(const CShapeDialog* dialog) const override;

private:
    using CPart = CMemberSubshape<const CAFrame, void (CAFrame::*)(CGraphics*) const>;

    // One ramp from its foot at the origin up along +x to the apex.
    void DrawRamp(CGraphics* graphics) const;

    float m_width { 360 };
};
