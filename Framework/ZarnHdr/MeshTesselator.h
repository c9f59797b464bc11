#pragma once
// The process-wide mesh tesselator: turns a possibly concave or self-intersecting outline
// (odd winding) into triangle fans for a polygon device.

#include "TessGraphics.h"

#include <deque>

class CPolygonGraphics;

class CMeshTesselator : public CTessGraphics {
public:
    CMeshTesselator() : CTessGraphics(false) {}

    // Fills the closed outline into the target at depth z, as fans in the target's state.
    void TesselatePolygon(const std::deque<CPoint>& points, CPolygonGraphics& target, float z);

protected:
    void EmitStart(CPoint p) override;
    void EmitNext(CPoint p) override;

private:
    void FlushRun();

    CPolygonGraphics* m_target { nullptr };
    float m_z { 0 };
    std::deque<CPoint> m_run;
};

CMeshTesselator& GetMeshTesselator();
