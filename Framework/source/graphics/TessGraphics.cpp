#include "TessGraphics.h"

#include "Check.h"
#include "Subshape.h"

#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

bool Before(CPoint a, CPoint b)
{
    return a.x < b.x || (a.x == b.x && a.y < b.y);
}

bool Same(CPoint a, CPoint b)
{
    return a.x == b.x && a.y == b.y;
}

bool IsFinite(const CVertex& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}

bool FacesUp(const CVertex& a, const CVertex& b, const CVertex& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0;
}

}

// The tesselator's C callbacks: the polygon data is the device, and each forwards to the
// device's own operation.
class CTessCallbacks {
public:
    static void Install(GLUtesselator* tess)
    {
        gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<_GLUfuncptr>(&Begin));
        gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&Vertex));
        gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<_GLUfuncptr>(&End));
        gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(&Combine));
        gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<_GLUfuncptr>(&Error));
    }

    // With an edge-flag callback the tesselator gives separate triangles only, never fans or
    // strips, so that each of its triangles reaches a mesh target as a fan of its own.
    static void InstallTrianglesOnly(GLUtesselator* tess)
    {
        gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<_GLUfuncptr>(&EdgeFlag));
    }

private:
    static CTessGraphics& Device(void* polygonData) { return *static_cast<CTessGraphics*>(polygonData); }

    static void GLAPIENTRY Begin(GLenum type, void* polygonData) { Device(polygonData).Begin(type); }
    static void GLAPIENTRY Vertex(void* vertexData, void* polygonData) { Device(polygonData).Vertex(vertexData); }
    static void GLAPIENTRY End(void* polygonData) { Device(polygonData).End(); }
    static void GLAPIENTRY Combine(GLdouble coords[3], void* vertexData[4], GLfloat weights[4], void** outData,
                                   void* polygonData)
    {
        Device(polygonData).Combine(coords, vertexData, weights, outData);
    }
    static void GLAPIENTRY Error(GLenum code, void* polygonData) { Device(polygonData).Error(code); }
    static void GLAPIENTRY EdgeFlag(GLboolean, void*) {}
};

CTessGraphics::CTessGraphics(bool outlineMode) : m_tess(gluNewTess()), m_outlineMode(outlineMode)
{
    CTessCallbacks::Install(m_tess);
    if (!outlineMode)
        CTessCallbacks::InstallTrianglesOnly(m_tess);
    gluTessNormal(m_tess, 0, 0, 1);
    gluTessProperty(m_tess, GLU_TESS_TOLERANCE, 1e-4);
    gluTessProperty(m_tess, GLU_TESS_WINDING_RULE, outlineMode ? GLU_TESS_WINDING_NONZERO : GLU_TESS_WINDING_ODD);
    gluTessProperty(m_tess, GLU_TESS_BOUNDARY_ONLY, outlineMode ? GL_TRUE : GL_FALSE);
}

CTessGraphics::~CTessGraphics()
{
    gluDeleteTess(m_tess);
}

void CTessGraphics::DrawText(const std::wstring&, CPoint)
{
    ZFAIL();
}

void CTessGraphics::Subshape(const CSubshape*, SubshapeTransform, int)
{
    ZFAIL();
}

void CTessGraphics::DrawShape(const CSubshape* drawable)
{
    PushState();
    drawable->Draw(this);
    PopState();
}

void CTessGraphics::BeginPolygon()
{
    gluTessBeginPolygon(m_tess, this);
    m_inPolygon = true;
}

void CTessGraphics::EndPolygon()
{
    if (!ZCHECK(m_inPolygon))
        return;
    gluTessEndPolygon(m_tess);
    m_inPolygon = false;
    m_store.clear();
}

void CTessGraphics::PassVertex(float x, float y)
{
    m_store.push_back({ x, y, 0 });
    double coords[3] = { x, y, 0 };
    gluTessVertex(m_tess, coords, &m_store.back());
}

void CTessGraphics::EndPrimitive()
{
    // Outside a polygon the tesselator would call back without its device.
    if (ZCHECK(m_inPolygon)) {
        const bool finite = std::ranges::all_of(GetVertices(), IsFinite);
        // Points that do not compare cannot be matched up: each triangle goes alone.
        if (m_outlineMode && finite)
            PassBatchOutline();
        else
            ForEachBatchTriangle([this](const CVertex& a, const CVertex& b, const CVertex& c) { PassTriangle(a, b, c); });
    }
    ClearBatch();
}

void CTessGraphics::PassTriangle(const CVertex& a, const CVertex& b, const CVertex& c)
{
    // Each triangle that faces up (counter-clockwise seen from above) is one contour.
    if (!FacesUp(a, b, c))
        return;
    gluTessBeginContour(m_tess);
    PassVertex(a.x, a.y);
    PassVertex(b.x, b.y);
    PassVertex(c.x, c.y);
    gluTessEndContour(m_tess);
}

void CTessGraphics::PassBatchOutline()
{
    const std::deque<CVertex>& vertices = GetVertices();
    const std::deque<uint32_t>& indices = GetIndices();
    // A number for each place a vertex stands: vertices of one place, whatever their colours
    // or texture coordinates, share their edges.
    m_byPlace.clear();
    uint32_t vertex = 0;
    for (const CVertex& v : vertices)
        m_byPlace.push_back({ { v.x, v.y }, vertex++ });
    std::sort(m_byPlace.begin(), m_byPlace.end(),
              [](const CPlacedVertex& a, const CPlacedVertex& b) { return Before(a.place, b.place); });
    m_placeOf.resize(vertices.size());
    m_places.clear();
    for (const CPlacedVertex& placed : m_byPlace) {
        if (m_places.empty() || !Same(m_places.back(), placed.place))
            m_places.push_back(placed.place);
        m_placeOf[placed.vertex] = static_cast<uint32_t>(m_places.size() - 1);
    }

    // Each edge of a triangle facing up as the segment from its lower place to its higher,
    // and whether it runs the other way.
    const auto segment = [](uint32_t from, uint32_t to) { return uint64_t { from } << 32 | to; };
    m_edges.clear();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (!FacesUp(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]))
            continue;
        const std::array<uint32_t, 3> corners { m_placeOf[indices[i]], m_placeOf[indices[i + 1]],
                                                m_placeOf[indices[i + 2]] };
        for (size_t k = 0; k < 3; ++k) {
            const uint32_t from = corners[k];
            const uint32_t to = corners[(k + 1) % 3];
            m_edges.emplace_back(from < to ? segment(from, to) : segment(to, from), from > to);
        }
    }
    // Of each segment only what one direction has more than the other is kept.
    std::sort(m_edges.begin(), m_edges.end());
    m_unshared.clear();
    for (size_t first = 0; first < m_edges.size();) {
        const uint64_t low = m_edges[first].first >> 32;
        const uint64_t high = m_edges[first].first & 0xFFFFFFFF;
        int net = 0;
        size_t end = first;
        for (; end < m_edges.size() && m_edges[end].first == m_edges[first].first; ++end)
            net += m_edges[end].second ? -1 : 1;
        for (int k = 0; k < std::abs(net); ++k)
            m_unshared.push_back(net > 0 ? low << 32 | high : high << 32 | low);
        first = end;
    }

    // Every place has as many kept edges leaving it as reaching it, so a walk along unused
    // edges can only stop where it started. Where a walk comes back to a place it passed,
    // the loop since then becomes a contour of its own: the tesselator outlines a contour
    // that passes a place twice otherwise than the triangles it stands for (a triangle
    // drawn twice came back traced twice).
    std::sort(m_unshared.begin(), m_unshared.end());
    m_used.assign(m_unshared.size(), false);
    const auto fromOf = [this](size_t e) { return static_cast<uint32_t>(m_unshared[e] >> 32); };
    const auto toOf = [this](size_t e) { return static_cast<uint32_t>(m_unshared[e] & 0xFFFFFFFF); };
    const auto unusedFrom = [&](uint32_t place) {
        size_t at = static_cast<size_t>(std::lower_bound(m_unshared.begin(), m_unshared.end(), segment(place, 0))
                                        - m_unshared.begin());
        for (; at < m_unshared.size() && fromOf(at) == place; ++at)
            if (!m_used[at])
                return at;
        return m_unshared.size();
    };
    for (size_t start = 0; start < m_unshared.size(); ++start) {
        m_walk.clear();
        for (size_t at = start; at < m_unshared.size() && !m_used[at]; at = unusedFrom(toOf(at))) {
            m_used[at] = true;
            m_walk.push_back(at);
            const uint32_t reached = toOf(at);
            const auto loop = std::find_if(m_walk.begin(), m_walk.end(), [&](size_t e) { return fromOf(e) == reached; });
            if (loop == m_walk.end())
                continue;
            gluTessBeginContour(m_tess);
            for (auto e = loop; e != m_walk.end(); ++e)
                PassVertex(m_places[fromOf(*e)].x, m_places[fromOf(*e)].y);
            gluTessEndContour(m_tess);
            m_walk.erase(loop, m_walk.end());
        }
    }
}

void CTessGraphics::BeginPathImpl(bool, bool fill)
{
    const bool taken = ZCHECK(fill) && ZCHECK(m_inPolygon);
    m_ignoringPath = !taken;
}

void CTessGraphics::MoveToImpl(CPoint p)
{
    if (m_ignoringPath)
        return;
    gluTessBeginContour(m_tess);
    PassVertex(p.x, -p.y);
}

void CTessGraphics::LineToImpl(CPoint p)
{
    if (!m_ignoringPath)
        PassVertex(p.x, -p.y);
}

void CTessGraphics::ClosePathImpl()
{
    if (!m_ignoringPath)
        gluTessEndContour(m_tess);
}

void CTessGraphics::Error(uint32_t code)
{
    ZCHECK_SYSCALL(code == 0, code);
}

void CTessGraphics::Combine(const double*, void* const vertexData[4], const float weights[4], void** outData)
{
    // The weighted sum of the vertices that take part.
    CTessVertex combined;
    for (int i = 0; i < 4; ++i) {
        if (weights[i] <= 0)
            continue;
        const auto* v = static_cast<const CTessVertex*>(vertexData[i]);
        combined.x += weights[i] * v->x;
        combined.y += weights[i] * v->y;
        combined.z += weights[i] * v->z;
    }
    m_store.push_back(combined);
    *outData = &m_store.back();
}

void CTessGraphics::Begin(uint32_t type)
{
    m_primitiveType = type;
    m_vertexCount = 0;
}

void CTessGraphics::Vertex(void* vertexData)
{
    // Back to the map, undoing the flip made on input.
    const auto* record = static_cast<const CTessVertex*>(vertexData);
    const CPoint p { record->x, -record->y };

    // Runs: outlines and fans as they come; every triangle as a run of its own, strips keeping
    // the orientation of each triangle.
    switch (m_primitiveType) {
    case GL_LINE_LOOP:
    case GL_TRIANGLE_FAN:
        if (m_vertexCount == 0)
            EmitStart(p);
        else
            EmitNext(p);
        break;
    case GL_TRIANGLES:
        if (m_vertexCount % 3 == 2) {
            EmitStart(m_beforeLast);
            EmitNext(m_last);
            EmitNext(p);
        }
        break;
    case GL_TRIANGLE_STRIP:
        if (m_vertexCount >= 2) {
            const bool odd = m_vertexCount % 2 == 1;
            EmitStart(odd ? m_last : m_beforeLast);
            EmitNext(odd ? m_beforeLast : m_last);
            EmitNext(p);
        }
        break;
    default:
        ZFAIL();
        break;
    }

    m_beforeLast = m_last;
    m_last = p;
    ++m_vertexCount;
}
