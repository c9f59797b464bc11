#pragma once
// The side frame of a jump, drawn in its own y-z plane (y along the frame, z up, x across its
// thickness): a base rail on the ground, a top rail rising from one end to the other, the
// slats between them, and either an upright of its own with height marks (a wing frame) or
// the uprights of the jump listed on it (a multi-upright frame).

#include "Subshape.h"
#include "obstacles/HeightMarksPart.h"

#include <cstdint>
#include <vector>

class CUprightShape final : public CSubshape {
public:
    // A wing of width W from its outer end at y = 11 - W to the upright at y = -19, with feet
    // on both sides; with `ownUpright` it carries the jump's upright post and its marks.
    CUprightShape(int32_t frameColour, int32_t slatColour, int32_t footColour, int32_t uprightColour, bool ownUpright,
                  float wingWidth);
    // A wing without feet or upright.
    CUprightShape(int32_t frameColour, int32_t slatColour, float wingWidth);
    // A frame joining several uprights, given with AddUpright and closed with Finish. A winged
    // jump has its wing where the -x foot would stand.
    CUprightShape(int32_t frameColour, int32_t slatColour, int32_t footColour, bool winged);

    // The upright is not owned and must outlive the frame.
    void AddUpright(const CHeightMarksPart& upright);
    // The slats along the uprights and the top rail over their tops. Fewer than two uprights
    // fail a check, and the frame then draws nothing.
    void Finish();

    void Draw(CGraphics* graphics) const override;

    // A slat: where its centre line meets the ground, and the line's unit direction.
    struct CSlat {
        float y0 { 0 };
        float dy { 0 };
        float dz { 1 };
    };
    const std::vector<CSlat>& GetSlats() const { return m_slats; }
    float GetRailStartY() const { return m_railStartY; }
    float GetRailEndY() const { return m_railEndY; }
    float GetRailStartZ() const { return m_railStartZ; }
    float GetRailEndZ() const { return m_railEndZ; }

private:
    static constexpr int32_t kNoUprightColour = -1;

    void MakeKey();
    void DrawTopRail(CGraphics* graphics) const;
    void DrawSlat(CGraphics* graphics, const CSlat& slat) const;
    // The height of the top rail's lower edge over y.
    float RailUnderside(float y) const;

    int32_t m_frameColour { 0 };
    int32_t m_slatColour { 0 };
    int32_t m_footColour { 0 };
    int32_t m_uprightColour { kNoUprightColour };
    std::vector<const CHeightMarksPart*> m_uprights;
    CHeightMarksPart m_ownMarks;
    bool m_drawOwnUpright { false };
    bool m_footMinusX { false };
    bool m_footPlusX { false };
    float m_thicknessFrom { 0 };
    float m_thicknessTo { 0 };
    float m_railStartY { 0 };
    float m_railEndY { 0 };
    float m_railStartZ { 0 };
    float m_railEndZ { 0 };
    std::vector<CSlat> m_slats;
    bool m_finished { true };
};
