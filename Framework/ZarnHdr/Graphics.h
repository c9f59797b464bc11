#pragma once
// The abstract drawing device through which every drawable draws itself, whatever the
// output. The base owns all that does not depend on the output: the 2D path interface with
// dashing and curve flattening, the 3D primitive interface with lighting and vertex sharing,
// the ready-made solids, text layout with the built-in metrics, and the drawing state. Back
// ends receive only the final segments, the indexed triangle lists and the texts.

#include "Bezier.h"
#include "Color.h"
#include "Font.h"
#include "Geometry.h"
#include "SubshapeTransform.h"
#include "Transform.h"
#include "Vector3.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class CBitmap;
class CCamera;
class CSubshape;

enum BrushType : uint32_t { kSolidBrush = 0, kHatchBrush = 1 };

// A vertex of the current batch: already transformed, with its lit colour.
struct CVertex {
    float x { 0 };
    float y { 0 };
    float z { 0 };
    CColor color { 0xFF000000 };
    float u { 0 };
    float v { 0 };

    bool operator==(const CVertex&) const = default;
};

// The current drawing values, pushed and reset around every sub-shape so that a drawable
// starts from the defaults with the identity transform.
struct CDrawingState {
    uint32_t m_dashMode { 0 };
    float m_lineWidth { 1 };
    CColor m_strokeColor { 0xFF000000 };
    BrushType m_brushType { kSolidBrush };
    CColor m_fillColor { 0xFF808080 };
    float m_hatchScale { 1 };
    CColor m_textColor { 0xFF000000 };
    uint32_t m_horizontalAlign { 0 };
    uint32_t m_verticalAlign { 0 };
    CFont m_font;
    float m_strokeZ { 0 };
    float m_fillZ { 0 };
    float m_textZ { 0 };
    CTransform m_transform;
    const CBitmap* m_image { nullptr };
    CColor m_color { 0xFF000000 };
    float m_shade { 1 };
    CVector3 m_normal { 0, 0, 1 };
    CVector3 m_light;
    CVector3 m_position;
    CColor m_litColor { 0xFF000000 };
    float m_u { 0 };
    float m_v { 0 };
    bool m_lighting { false };
    int32_t m_intensity { 10000 };
};

class CGraphics {
public:
    enum PrimitiveKind : int { kTriangles = 0, kFan = 1, kStrip = 2 };

    CGraphics();
    virtual ~CGraphics() = default;
    CGraphics(const CGraphics&) = delete;
    CGraphics& operator=(const CGraphics&) = delete;

    // Back-end operations.
    virtual void DrawImage(const CBitmap* bitmap, const CRect& rect);
    virtual void DrawText(const std::wstring& text, CPoint position) = 0;
    // Only while lighting is on; a shade outside [0, 1] fails a check and is used.
    virtual void SetShade(float shade);
    // n is the row length of a strip, at least 1; flip reverses the winding of the triangles.
    virtual void BeginPrimitive(int kind, bool flip, int n);
    // Placed by the current transform, in the lit colour; shares the index of an equal vertex
    // still in its cache slot.
    virtual void AddVertex(float x, float y, float z);
    virtual void EndPrimitive() {}
    virtual void Subshape(const CSubshape* drawable, SubshapeTransform mode, int tag) = 0;
    // Whether what draws inside the bounds (in the current drawable's coordinates, before the
    // current transform) and up to `margin` pixels round them misses the part of the view
    // being painted, so that it may be left out. False unless a back end paints in part.
    virtual bool MissesPaintedPart(const CRect& /*bounds*/, float /*margin*/) const { return false; }

    // Path interface: the segment and shape calls only between BeginPath or BeginPolyline
    // and EndPath.
    void BeginPath(bool stroke, bool fill, uint32_t flag);
    void BeginPolyline(uint32_t flag);
    void MoveTo(CPoint p);
    void LineTo(CPoint p);
    void CurveTo(CPoint c1, CPoint c2, CPoint end);
    void AddBezier(const CPoint curve[4]);
    void AddRect(const CRect& rect);
    void AddCircle(CPoint centre, float radius);
    void EndPath();
    void DrawArrowHead(CPoint tip, CPoint direction, float length);

    // Solids, a primitive each (the cylinder's end disks one more each); a count of 0 means
    // all segments, and a full ring repeats its first column at the end.
    void DrawDisk(int segments, bool down, int start, int count, float radius, float z);
    void DrawAnnulus(int segments, bool down, int start, int count, float inner, float outer, float z);
    void DrawBox(const CBox& box, uint32_t skipMask);
    void DrawCylinder(int segments, bool bottom, bool top, bool flip, int start, int count, float radius, float z0,
                      float z1);
    void DrawSphere(int segments, int latStart, int latCount, int lonStart, int lonCount, bool flip, float radius);
    void DrawTorus(int minorSegments, int majorSegments, int start, int count, float minorRadius, float majorRadius);

    // Lays the text out with the state's font and alignment: the baseline origin of the first
    // glyph; fills the text box and, when asked, every character's advance.
    CPoint LayoutText(const std::wstring& text, CPoint position, CRect* box, std::deque<float>* advances) const;

    // State.
    void ResetDrawingState(const CVector3& light);
    void PushState();
    void PopState();
    CDrawingState& GetState() { return m_state; }
    const CDrawingState& GetState() const { return m_state; }

    void SetDashMode(uint32_t mode);
    void SetBrushType(BrushType brush);
    // The colour of the next vertices, scaled by the intensity.
    void SetColor(CColor color);
    // Only while lighting is on: turned by the current transform, and the intensity follows.
    void SetNormal(const CVector3& normal, bool alreadyUnit);
    void SetTextureCoords(float u, float v);

    // Accessors to the drawing state that drawables set directly.
    void SetLineWidth(float width) { m_state.m_lineWidth = width; }
    void SetStrokeColor(CColor color) { m_state.m_strokeColor = color; }
    void SetFillColor(CColor color) { m_state.m_fillColor = color; }
    void SetHatchScale(float scale) { m_state.m_hatchScale = scale; }
    void SetTextColor(CColor color) { m_state.m_textColor = color; }
    void SetTextAlignment(uint32_t horizontal, uint32_t vertical);
    void SetFont(const CFont& font) { m_state.m_font = font; }
    void SetStrokeZ(float z) { m_state.m_strokeZ = z; }
    void SetFillZ(float z) { m_state.m_fillZ = z; }
    void SetTextZ(float z) { m_state.m_textZ = z; }
    void SetImage(const CBitmap* image) { m_state.m_image = image; }
    CTransform& GetTransform() { return m_state.m_transform; }
    void SetTransform(const CTransform& transform) { m_state.m_transform = transform; }

    // The frame of a back end's Subshape: may replace the current transform so that the
    // drawable faces the view or keeps a size per pixel. V is the back end's accumulated
    // outer transform, F the scene's view transform.
    void ApplySubshapeTransform(SubshapeTransform mode, const CCamera& camera, const CTransform& v,
                                const CTransform& f, const CSubshape* drawable);

    // The batch a back end consumes: vertices in order of first use, three indices each triangle.
    const std::deque<CVertex>& GetVertices() const { return m_vertices; }
    const std::deque<uint32_t>& GetIndices() const { return m_indices; }
    // Calls `each` with the three vertices of every triangle of the batch, in order.
    template <class Each>
    void ForEachBatchTriangle(Each&& each) const
    {
        for (size_t i = 0; i + 2 < m_indices.size(); i += 3)
            each(m_vertices[m_indices[i]], m_vertices[m_indices[i + 1]], m_vertices[m_indices[i + 2]]);
    }
    void ClearBatch();

    uint32_t GetPathFlag() const { return m_pathFlag; }
    bool IsInPath() const { return m_inPath; }
    bool IsStroking() const { return m_stroke; }
    bool IsFilling() const { return m_fill; }

protected:
    virtual void BeginPathImpl(bool /*stroke*/, bool /*fill*/) {}
    virtual void MoveToImpl(CPoint p) = 0;
    virtual void LineToImpl(CPoint p) = 0;
    // Flattens the curve into LineToImpl calls.
    virtual void CurveToImpl(const CPoint curve[4]);
    virtual void ClosePathImpl() = 0;
    virtual void EndPathImpl() {}
    // True for back ends that paint nothing (pick, measure, tesselate).
    virtual bool SkipsDashes() const { return false; }

    // Curve flattening: `base` is the curve the piece belongs to, `len` the length to dash
    // over (negative for none), t0 and t1 the piece's range on the base.
    void FlattenBezier(const CBezier& curve, const CBezier* base, int depth, float len, float t0, float t1);

private:
    void OpenPath(bool stroke, bool fill, uint32_t flag, bool autoClose);
    void CloseSubpath();
    bool IsDashing() const { return m_stroke && m_state.m_dashMode != 0 && !SkipsDashes(); }
    void AddSegment(CPoint p, float len);
    // The pieces of a dashed straight segment of that length from the current point to p.
    void AddDashedSegment(CPoint p, float len);
    void EmitLineTo(CPoint p);
    void UpdateIntensity();
    // Takes a normal already in drawing coordinates, as a saved state holds it.
    void RestoreNormal(const CVector3& normal);
    void AddToPrimitive(uint32_t index);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // The ring never holds fewer than the three entries a triangle needs, so it never wraps
    // onto an entry still in use.
    uint32_t& Ring(int32_t i) { return m_indexRing[static_cast<size_t>(i) % m_indexRing.size()]; }

    bool m_inPath { false };
    bool m_stroke { false };
    bool m_fill { false };
    uint32_t m_pathFlag { 1 };
    bool m_subpathHasSegments { false };
    bool m_autoClose { false };
    uint32_t m_primitiveKind { kTriangles };
    bool m_flip { false };
    int32_t m_stripLength { 0 };
    CDrawingState m_state;
    std::deque<CDrawingState> m_stateStack;
    CPoint m_currentPoint;
    CPoint m_subpathStart;
    uint32_t m_subpathState { 0 };
    float m_dashPhase { 0 };
    std::deque<CVertex> m_vertices;
    std::deque<uint32_t> m_indices;
    std::vector<int32_t> m_vertexCache = std::vector<int32_t>(1024, -1);
    int32_t m_primitiveVertexCount { 0 };
    uint32_t m_fanCentre { 0 };
    std::deque<uint32_t> m_indexRing = std::deque<uint32_t>(kMinimumRingLength, 0);

    static constexpr size_t kMinimumRingLength = 3;
};
