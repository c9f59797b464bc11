#pragma once
// The process-wide outline tesselator: the union of the filled shapes drawn into it
// (non-zero winding, boundary only), recorded as closed outlines.

#include "TessGraphics.h"

class CRecordedPath;

class COutlineTesselator : public CTessGraphics {
public:
    COutlineTesselator() : CTessGraphics(true) {}

    static COutlineTesselator& GetObject();

    // Begins a polygon whose outline the recorder receives; the caller draws its shapes
    // (DrawShape) and then calls EndPolygon.
    void SetTarget(CRecordedPath* recorder);

protected:
    void EmitStart(CPoint p) override;
    void EmitNext(CPoint p) override;

private:
    CRecordedPath* m_target { nullptr };
};
