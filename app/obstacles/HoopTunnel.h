#pragma once
// The hoop tunnel (type 120): eight hoops on a frame, 1200 long, passed either way through its
// ends. It has no values of its own and no data in its record; only organisation lists that
// include it offer it.

#include "MemberSubshape.h"
#include "paths/LinePortal.h"
#include "paths/ReversePortal.h"
#include "shapes/Shape.h"

class CHoopTunnel final : public CShape {
public:
    static constexpr float kHalfLength = 525;

    EditLevel GetEditLevel() const override { return EditLevel::MoveAndRotate; }
    ShapeCategory GetCategory() const override { return ShapeCategory::Obstacle; }
    int GetHandleCount() const override { return 2; }
    CPoint GetHandle(int handle) const override;
    // The frame's outline, and the hoops seen from above as pairs of slanted leaves.
    void Describe2D(CGraphics* graphics) const override;
    void Describe3D(CGraphics* graphics) const override;

private:
    using CPart = CMemberSubshape<const CHoopTunnel, void (CHoopTunnel::*)(CGraphics*) const>;

    void DrawHoop(CGraphics* graphics) const;
    // One side of the frame: `posts` posts from x0 on, at y across.
    void DrawSide(CGraphics* graphics, float y, float x0, int posts) const;
    void DrawSupports(CGraphics* graphics) const;

    CLinePortal m_startLine { this, { -kHalfLength, 0 }, { -10000, 0 }, 0 };
    CLinePortal m_endLine { this, { kHalfLength, 0 }, { 10000, 0 }, 0 };
    CReversePortal m_startReverse { m_startLine };
    CReversePortal m_endReverse { m_endLine };
};
