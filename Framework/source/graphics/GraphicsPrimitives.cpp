/*
 * Turns a stream of vertices into an indexed triangle batch. BeginPrimitive picks how the stream
 * is read, AddVertex transforms a position and finds or creates its index, and AddToPrimitive
 * joins that index with earlier ones kept in a ring. A vertex copies the lit colour and texture
 * coordinates current at that moment, so these have to be set before it is added.
 */
#include "Graphics.h"

#include "Check.h"

#include <algorithm>
#include <bit>

namespace {

constexpr uint32_t kHashFactor = 1664525;
constexpr uint32_t kHashOffset = 0x955E06E9;

uint32_t VertexSlot(const CVertex& vertex)
{
    const uint32_t x = std::bit_cast<uint32_t>(vertex.x);
    const uint32_t y = std::bit_cast<uint32_t>(vertex.y);
    const uint32_t z = std::bit_cast<uint32_t>(vertex.z);
    // The low ten bits select one of 1024 slots. Only the position is hashed, so vertices at one
    // place with different colours compete for the same slot.
    return (((x * kHashFactor + y) * kHashFactor + z) * kHashFactor + kHashOffset) & 1023;
}

}

void CGraphics::BeginPrimitive(int kind, bool flip, int n)
{
    ZCHECK(kind == kTriangles || kind == kFan || kind == kStrip);
    // Rows of a strip need at least one vertex: the row position is taken modulo n.
    if (kind == kStrip && !ZCHECK(n >= 1))
        n = 1;
    m_primitiveKind = static_cast<uint32_t>(kind);
    m_flip = flip;
    m_stripLength = n;
    m_primitiveVertexCount = 0;
    const size_t ringLength = std::max(static_cast<size_t>(std::max(n, 0)), kMinimumRingLength);
    if (m_indexRing.size() < ringLength)
        m_indexRing.resize(ringLength, 0);
}

void CGraphics::AddVertex(float x, float y, float z)
{
    m_state.m_position = m_state.m_transform.Apply({ x, y, z });
    const CVector3& p = m_state.m_position;
    const CVertex vertex { p.x, p.y, p.z, m_state.m_litColor, m_state.m_u, m_state.m_v };

    // A vertex equal in every field to the one last seen in its slot shares its index.
    int32_t& slot = m_vertexCache[VertexSlot(vertex)];
    uint32_t index = 0;
    // ClearBatch leaves the cache alone, so a slot may still hold an index from an earlier batch.
    // The range test and the full comparison reject it unless it happens to fit.
    if (slot >= 0 && static_cast<size_t>(slot) < m_vertices.size() && m_vertices[static_cast<size_t>(slot)] == vertex) {
        index = static_cast<uint32_t>(slot);
    } else {
        index = static_cast<uint32_t>(m_vertices.size());
        m_vertices.push_back(vertex);
        slot = static_cast<int32_t>(index);
    }
    AddToPrimitive(index);
}

void CGraphics::AddToPrimitive(uint32_t index)
{
    const int32_t c = m_primitiveVertexCount;
    switch (m_primitiveKind) {
    case kTriangles:
        if (c % 3 == 2)
            AddTriangle(Ring(c - 2), Ring(c - 1), index);
        break;
    case kFan:
        if (c == 0)
            m_fanCentre = index;
        else if (c >= 2)
            AddTriangle(m_fanCentre, Ring(c - 1), index);
        break;
    case kStrip: {
        // Each vertex after the first row joins its row to the one before.
        const int32_t n = m_stripLength;
        if (c < n)
            break;
        // The column within the row: the first has no left neighbour and the last no right one, so
        // each makes one triangle fewer. With n = 2, vertices 0 to 3 give (1, 0, 2) and (1, 2, 3).
        const int32_t r = c % n;
        if (r > 0)
            AddTriangle(Ring(c - n), Ring(c - 1), index);
        if (r < n - 1)
            AddTriangle(Ring(c - n + 1), Ring(c - n), index);
        break;
    }
    default:
        break;
    }
    // Stored last, because in a ring of exactly n entries this overwrites Ring(c - n), which a
    // strip has just read.
    Ring(c) = index;
    ++m_primitiveVertexCount;
}

void CGraphics::AddTriangle(uint32_t a, uint32_t b, uint32_t c)
{
    // Corners that coincide can share an index, and such a triangle has no area.
    if (a == b || b == c || a == c)
        return;
    m_indices.push_back(a);
    m_indices.push_back(m_flip ? c : b);
    m_indices.push_back(m_flip ? b : c);
}

void CGraphics::ClearBatch()
{
    m_vertices.clear();
    m_indices.clear();
}

void CGraphics::DrawImage(const CBitmap* bitmap, const CRect& rect)
{
    const CBitmap* savedImage = m_state.m_image;
    const CColor savedColor = m_state.m_color;
    const CVector3 savedNormal = m_state.m_normal;
    m_state.m_image = bitmap;
    SetColor(0xFFFFFFFF);
    SetNormal({ 0, 0, 1 }, true);

    // The rectangle's corners on the map are (x, -y) in 3D.
    const float z = m_state.m_fillZ;
    BeginPrimitive(kStrip, false, 2);
    SetTextureCoords(0, 0);
    AddVertex(rect.x0, -rect.y0, z);
    SetTextureCoords(1, 0);
    AddVertex(rect.x1, -rect.y0, z);
    SetTextureCoords(0, 1);
    AddVertex(rect.x0, -rect.y1, z);
    SetTextureCoords(1, 1);
    AddVertex(rect.x1, -rect.y1, z);
    EndPrimitive();

    m_state.m_image = savedImage;
    // The colour is set separately because RestoreNormal does nothing without lighting. With
    // lighting, RestoreNormal then recomputes the lit colour from it.
    SetColor(savedColor);
    RestoreNormal(savedNormal);
}
