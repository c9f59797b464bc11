#pragma once
// A device that paints nothing: it feeds the outlines of filled paths, and the triangles of
// primitives, to the GLU polygon tesselator and hands what comes out, as runs of points, to
// a subclass. Mesh mode (odd winding) gives separate triangles; outline mode (non-zero
// winding, boundary only) gives the closed outlines of the union.

#include "Graphics.h"

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

class GLUtesselator;

class CTessGraphics : public CGraphics {
public:
    explicit CTessGraphics(bool outlineMode);
    ~CTessGraphics() override;

    // Neither is supported: a failed check, and nothing is drawn.
    void DrawText(const std::wstring& text, CPoint position) override;
    void Subshape(const CSubshape* drawable, SubshapeTransform mode, int tag) override;
    // The triangles added since BeginPrimitive that face up become contours. In outline mode
    // the edges two of them share in opposite directions are left out first: they change the
    // winding of no point off them, so the union is the same with far fewer edges to sweep.
    void EndPrimitive() override;

    // Draws the drawable straight into this device, the drawing state kept around it.
    void DrawShape(const CSubshape* drawable);
    // Ends the polygon begun by the subclass: the tesselator's output arrives now.
    void EndPolygon();

protected:
    // Only filled paths are taken; their outlines become contours.
    void BeginPathImpl(bool stroke, bool fill) override;
    void MoveToImpl(CPoint p) override;
    void LineToImpl(CPoint p) override;
    void ClosePathImpl() override;
    bool SkipsDashes() const override { return true; }

    // The output: a new run starts at the point, or the current run goes on to it.
    virtual void EmitStart(CPoint p) = 0;
    virtual void EmitNext(CPoint p) = 0;

    // The tesselator's callbacks.
    virtual void Error(uint32_t code);
    virtual void Combine(const double coords[3], void* const vertexData[4], const float weights[4], void** outData);
    virtual void Begin(uint32_t type);
    virtual void Vertex(void* vertexData);
    virtual void End() {}

    void BeginPolygon();

    // The vertex data the tesselator carries: a point of its y-up plane.
    struct CTessVertex {
        float x { 0 };
        float y { 0 };
        float z { 0 };
    };

private:
    friend class CTessCallbacks;

    // Stores the vertex (in the tesselator's y-up plane) and hands it to the tesselator.
    void PassVertex(float x, float y);
    void PassTriangle(const CVertex& a, const CVertex& b, const CVertex& c);
    // The up-facing triangles of the batch, as the closed loops of their unshared edges.
    void PassBatchOutline();

    GLUtesselator* m_tess { nullptr };
    bool m_outlineMode { false };
    // Kept between batches, so that a batch allocates nothing once the largest has passed:
    // the batch's vertices by place, each one's place and the places; the up-facing
    // triangles' edges as segments between places, and the edges left unshared.
    struct CPlacedVertex {
        CPoint place;
        uint32_t vertex { 0 };
    };
    std::vector<CPlacedVertex> m_byPlace;
    std::vector<uint32_t> m_placeOf;
    std::vector<CPoint> m_places;
    std::vector<std::pair<uint64_t, bool>> m_edges;
    std::vector<uint64_t> m_unshared;
    std::vector<bool> m_used;
    std::vector<size_t> m_walk;
    // Every vertex handed to the tesselator or made by Combine lives here until the polygon
    // ends, so that the tesselator's vertex data stays valid.
    std::deque<CTessVertex> m_store;
    bool m_inPolygon { false };
    // A path that is not taken reaches the tesselator not at all.
    bool m_ignoringPath { false };
    uint32_t m_primitiveType { 0 };
    int32_t m_vertexCount { 0 };
    CPoint m_last;
    CPoint m_beforeLast;
};
