#pragma once
// The rubber band of a course view: the rectangle the user drags over empty ground to select
// the shapes inside it. It stands on the ground, so that in 3D it follows the course: the
// start corner is kept as a ground point, the current corner as a pixel of the view.

#include "Geometry.h"
#include "Subshape.h"
#include "Vector3.h"

class CPanel;

class CSelectionRect final : public CSubshape {
public:
    // Starts at the pixel of the view, which shows the scene this rubber band belongs to (not
    // owned; it outlives the band's run).
    void Start(CPoint pixel, const CPanel& view);
    // The far corner follows the pointer.
    void SetCurrentCorner(CPoint pixel) { m_current = pixel; }
    void Stop() { m_running = false; }
    bool IsRunning() const { return m_running; }
    CPoint GetStartCorner() const { return m_start; }
    CPoint GetCurrentCorner() const { return m_current; }
    const CVector3& GetStartPoint() const { return m_startPoint; }

    // A new key for the next drawing; while running, the start corner first moves to where
    // the view now shows the start point.
    void Rebuild();

    // With an accelerated graphics system the ground under the rectangle, filled in
    // translucent red; without, its outline in red.
    void Draw(CGraphics* graphics) const override;

    // The point at height 0 that the view shows at the pixel; without an accelerated system
    // where the ray through it meets the ground, with one where depth 0.5 lies.
    static CVector3 GroundPointAt(const CPanel& view, CPoint pixel);

private:
    const CPanel* m_view { nullptr };
    CVector3 m_startPoint;
    CPoint m_start;
    CPoint m_current;
    bool m_running { false };
};
