#pragma once
// The mini chute (type 400): a short rigid barrel with a cloth, 384 long, passed either way
// through its ends. It has no values of its own and writes nothing of its own; the previous
// format has no mini chute and stores it as a window jump (type 380). Only organisation lists
// that include it offer it.

#include "obstacles/PortalPair.h"
#include "shapes/Shape.h"

class CMiniChute final : public CShape {
public:
    static constexpr float kHalfLength = 192;
    // The cloth's arch in this many steps.
    static constexpr int kArchSegments = 64;

    EditLevel GetEditLevel() const override { return EditLevel::MoveAndRotate; }
    ShapeCategory GetCategory() const override { return ShapeCategory::Obstacle; }
    int GetHandleCount() const override { return 2; }
    CPoint GetHandle(int handle) const override;
    void Describe2D(CGraphics* graphics) const override;
    // The base and the cloth over its arch, inside and outside, in the cloth texture.
    void Describe3D(CGraphics* graphics) const override;

private:
    void DrawCloth(CGraphics* graphics, bool inside) const;

    CPortalPair m_start { this, { -kHalfLength, 0 }, { -10000, 0 }, 0 };
    CPortalPair m_end { this, { kHalfLength, 0 }, { 10000, 0 }, 0 };
};
