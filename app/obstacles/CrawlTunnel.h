#pragma once
// The crawl tunnel (type 60): a low cover on pipe frames under which the dog crawls, 720 long
// and 300 wide, passed either way; its cover stands at the course's jump height. It has no
// values of its own beyond its colours and writes nothing of its own; only organisation lists
// that include it offer it.

#include "MemberSubshape.h"
#include "obstacles/PortalPair.h"
#include "shapes/Shape.h"

class CCrawlTunnel final : public CShape {
public:
    static constexpr float kHalfLength = 360;
    static constexpr float kHalfWidth = 150;

    EditLevel GetEditLevel() const override { return EditLevel::MoveAndRotate; }
    ShapeCategory GetCategory() const override { return ShapeCategory::Obstacle; }
    int GetHandleCount() const override { return 2; }
    CPoint GetHandle(int handle) const override;
    // The course's jump height (16 bits): the cover's height.
    void AddDrawKey(CArchiveWriter& key) const override;
    void Describe2D(CGraphics* graphics) const override;
    // The cover at the jump height on four pipe frames.
    void Describe3D(CGraphics* graphics) const override;

private:
    using CPart = CMemberSubshape<const CCrawlTunnel, void (CCrawlTunnel::*)(CGraphics*) const>;

    // One frame in its own frame, x along the tunnel: a U of pipes across with a foot and a
    // ridge running along +x.
    void DrawFrame(CGraphics* graphics) const;

    CPortalPair m_start { this, { -kHalfLength, 0 }, { -10000, 0 }, 0 };
    CPortalPair m_end { this, { kHalfLength, 0 }, { 10000, 0 }, 0 };
};
