#include "TessGraphics.h"

#include "Check.h"
#include "Subshape.h"

#include <GL/glu.h>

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

CTessGraphics::CTessGraphics(bool outlineMode) : m_tess(gluNewTess())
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
        // Each triangle that faces up (counter-clockwise seen from above) is one contour.
        ForEachBatchTriangle([this](const CVertex& a, const CVertex& b, const CVertex& c) {
            if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) <= 0)
                return;
            gluTessBeginContour(m_tess);
            PassVertex(a.x, a.y);
            PassVertex(b.x, b.y);
            PassVertex(c.x, c.y);
            gluTessEndContour(m_tess);
        });
    }
    ClearBatch();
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
