/*
 * Builds solids and flat shapes from fans and strips of vertices. Round shapes divide a full turn
 * into a number of segments and draw a run of steps from a start, where a count of 0 means the
 * full extent. The normal is set before the vertices it lights, because a vertex takes its colour
 * when it is added. Cylinders add their caps as disks, and an annulus without a hole becomes a
 * disk.
 */
#include "Graphics.h"

#include "Check.h"

#include <cmath>
#include <numbers>

namespace {

// The angle of step i of a full turn in that many steps: the last step of a full ring
// repeats the first exactly, so that the vertex cache joins them.
float StepAngle(int i, int segments)
{
    // With 12 segments, step 3 is a quarter turn, and step 12 gives 0 rather than a rounded 2 pi,
    // whose sine would not be exactly 0.
    return static_cast<float>(i % segments) * 2 * std::numbers::pi_v<float> / static_cast<float>(segments);
}

// The steps drawn: all of them when count is 0.
int StepCount(int count, int segments)
{
    return count == 0 ? segments : count;
}

// One face of a box: four corners as a strip of two.
struct CBoxFace {
    // The face's flag in DrawBox's skipMask; a mask of 48 (16 + 32) leaves out both z faces.
    uint32_t bit;
    CVector3 normal;
    // Indices into {xmin, xmax}, {ymin, ymax}, {zmin, zmax} of the four corners.
    int corners[4][3];
};

// The corner order makes both triangles of a face run counterclockwise seen from outside, in
// agreement with the normal. Swapping two corners would turn the face over.
constexpr CBoxFace kBoxFaces[] = {
    { 1, { -1, 0, 0 }, { { 0, 1, 1 }, { 0, 0, 1 }, { 0, 1, 0 }, { 0, 0, 0 } } },
    { 2, { 1, 0, 0 }, { { 1, 0, 1 }, { 1, 1, 1 }, { 1, 0, 0 }, { 1, 1, 0 } } },
    { 4, { 0, -1, 0 }, { { 0, 0, 1 }, { 1, 0, 1 }, { 0, 0, 0 }, { 1, 0, 0 } } },
    { 8, { 0, 1, 0 }, { { 1, 1, 1 }, { 0, 1, 1 }, { 1, 1, 0 }, { 0, 1, 0 } } },
    { 16, { 0, 0, -1 }, { { 0, 0, 0 }, { 1, 0, 0 }, { 0, 1, 0 }, { 1, 1, 0 } } },
    { 32, { 0, 0, 1 }, { { 0, 1, 1 }, { 1, 1, 1 }, { 0, 0, 1 }, { 1, 0, 1 } } },
};

}

void CGraphics::DrawDisk(int segments, bool down, int start, int count, float radius, float z)
{
    if (!ZCHECK(segments > 0))
        return;
    SetNormal({ 0, 0, down ? -1.0f : 1.0f }, false);
    // Flipping along with the normal keeps the winding on the side the disk faces.
    BeginPrimitive(kFan, down, 0);
    AddVertex(0, 0, z);
    // The loops include this step, because count slices need count + 1 points on the rim: a count
    // of 3 visits four steps and makes three triangles.
    const int last = start + StepCount(count, segments);
    for (int i = start; i <= last; ++i) {
        const float a = StepAngle(i, segments);
        AddVertex(radius * std::cos(a), radius * std::sin(a), z);
    }
    EndPrimitive();
}

void CGraphics::DrawAnnulus(int segments, bool down, int start, int count, float inner, float outer, float z)
{
    // With no hole the inner vertices would all fall on the centre, which a fan needs just once.
    if (inner == 0) {
        DrawDisk(segments, down, start, count, outer, z);
        return;
    }
    if (!ZCHECK(segments > 0))
        return;
    SetNormal({ 0, 0, down ? -1.0f : 1.0f }, false);
    BeginPrimitive(kStrip, down, 2);
    const int last = start + StepCount(count, segments);
    for (int i = start; i <= last; ++i) {
        const float a = StepAngle(i, segments);
        AddVertex(outer * std::cos(a), outer * std::sin(a), z);
        AddVertex(inner * std::cos(a), inner * std::sin(a), z);
    }
    EndPrimitive();
}

void CGraphics::DrawBox(const CBox& box, uint32_t skipMask)
{
    const float values[3][2] = { { box.xmin, box.xmax }, { box.ymin, box.ymax }, { box.zmin, box.zmax } };
    const bool spans[3] = { box.xmax != box.xmin, box.ymax != box.ymin, box.zmax != box.zmin };
    for (const CBoxFace& face : kBoxFaces) {
        // A face spans the two axes its normal does not point along.
        const int axis = face.normal.x != 0 ? 0 : face.normal.y != 0 ? 1 : 2;
        // A box flat in z, with zmin equal to zmax, still gets its two z faces, while its four
        // sides would have no area and are skipped. A box flat along two axes draws nothing.
        if ((skipMask & face.bit) != 0 || !spans[(axis + 1) % 3] || !spans[(axis + 2) % 3])
            continue;
        SetNormal(face.normal, true);
        BeginPrimitive(kStrip, false, 2);
        for (const auto& corner : face.corners)
            AddVertex(values[0][corner[0]], values[1][corner[1]], values[2][corner[2]]);
        EndPrimitive();
    }
}

void CGraphics::DrawCylinder(int segments, bool bottom, bool top, bool flip, int start, int count, float radius,
                             float z0, float z1)
{
    if (!ZCHECK(segments > 0))
        return;
    // An inward-facing side needs both its normals and its winding reversed; the flip passed to
    // BeginPrimitive does the latter.
    const float side = flip ? -1.0f : 1.0f;
    BeginPrimitive(kStrip, flip, 2);
    const int last = start + StepCount(count, segments);
    for (int i = start; i <= last; ++i) {
        const float a = StepAngle(i, segments);
        const float c = std::cos(a);
        const float s = std::sin(a);
        SetNormal({ side * c, side * s, 0 }, true);
        AddVertex(radius * c, radius * s, z0);
        AddVertex(radius * c, radius * s, z1);
    }
    EndPrimitive();
    // The side's strip has to be ended first, since a disk begins a primitive of its own.
    if (bottom)
        DrawDisk(segments, true, start, count, radius, z0);
    if (top)
        DrawDisk(segments, false, start, count, radius, z1);
}

void CGraphics::DrawSphere(int segments, int latStart, int latCount, int lonStart, int lonCount, bool flip,
                           float radius)
{
    if (!ZCHECK(segments > 0))
        return;
    // Latitude is counted from the +z pole, so half a turn reaches the other one. With 24 segments
    // the defaults give 12 bands of 24 steps.
    if (latCount == 0)
        latCount = segments / 2;
    if (lonCount == 0)
        lonCount = segments;
    // A row holds both ends of its longitude range, hence one vertex more than steps. This length
    // has to match the inner loop, or the strip would join the wrong vertices.
    BeginPrimitive(kStrip, flip, lonCount + 1);
    for (int i = latStart; i <= latStart + latCount; ++i) {
        const float theta = StepAngle(i, segments);
        for (int j = lonStart; j <= lonStart + lonCount; ++j) {
            const float phi = StepAngle(j, segments);
            const CVector3 n { std::cos(phi) * std::sin(theta), std::sin(phi) * std::sin(theta), std::cos(theta) };
            SetNormal(n, true);
            AddVertex(radius * n.x, radius * n.y, radius * n.z);
        }
    }
    EndPrimitive();
}

void CGraphics::DrawTorus(int minorSegments, int majorSegments, int start, int count, float minorRadius,
                          float majorRadius)
{
    if (!ZCHECK(minorSegments > 0 && majorSegments > 0))
        return;
    // A row is one full ring around the tube, its first point repeated at the end; start and count
    // limit just the way around the z axis.
    BeginPrimitive(kStrip, false, minorSegments + 1);
    const int last = start + StepCount(count, majorSegments);
    for (int i = start; i <= last; ++i) {
        const float alpha = StepAngle(i, majorSegments);
        for (int k = 0; k <= minorSegments; ++k) {
            const float beta = StepAngle(k, minorSegments);
            SetNormal({ std::cos(alpha) * std::cos(beta), std::sin(alpha) * std::cos(beta), std::sin(beta) }, false);
            // The vertex's distance from the z axis: with radii 5 and 1 it runs from 6 on the
            // outside to 4 on the inside.
            const float rho = majorRadius + minorRadius * std::cos(beta);
            AddVertex(rho * std::cos(alpha), rho * std::sin(alpha), minorRadius * std::sin(beta));
        }
    }
    EndPrimitive();
}
