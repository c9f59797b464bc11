/*
 * Keeps the bounds of a drawing whose extent is partly fixed and partly measured in pixels.
 * AddBox, Union and Transform gather both parts, and Evaluate joins them once the size of a pixel
 * is known. While m_empty is set, the first contents replace the fixed box instead of merging with
 * it.
 */
#include "BoundingBox.h"

#include "Camera.h"
#include "Check.h"

#include <algorithm>
#include <cmath>

namespace {

// The transform's rotation alone: no translation, unit scale.
CTransform RotationOnly(const CTransform& transform)
{
    CTransform rotation(transform, false);
    rotation.ClearTranslation();
    // A transform of zero scale has no rotation to keep.
    if (transform.GetScale() > 0)
        rotation.Scale(1 / transform.GetScale());
    return rotation;
}

float LargestMagnitude(float a, float b)
{
    return std::max(std::fabs(a), std::fabs(b));
}

CBox Scaled(const CBox& box, float factor)
{
    return CBox(box.xmin * factor, box.xmax * factor, box.ymin * factor, box.ymax * factor, box.zmin * factor,
                box.zmax * factor);
}

}

void CBoundingBox::AddBox(const CBox& box)
{
    if (box.IsEmpty())
        return;
    if (m_empty)
        m_fixed = box;
    else
        CBox::Merge(m_fixed, m_fixed, box);
    m_empty = false;
}

void CBoundingBox::Union(const CBoundingBox& other)
{
    if (m_empty) {
        *this = other;
        return;
    }
    if (other.m_empty)
        return;
    CBox::Merge(m_fixed, m_fixed, other.m_fixed);
    CBox::Merge(m_perPixel, m_perPixel, other.m_perPixel);
}

// Adds the source's bounds, placed by the transform, to this box. Pixel extents take only the
// rotation, since their size comes from the pixel and not from the transform's scale.
void CBoundingBox::Transform(const CBoundingBox& source, const CTransform& transform, SubshapeTransform mode)
{
    const CTransform rotation = RotationOnly(transform);
    CBox fixed;
    CBox perPixel;
    switch (mode) {
    case kAsDrawn:
        fixed = transform.ApplyToBox(source.m_fixed);
        perPixel = rotation.ApplyToBox(source.m_perPixel);
        break;
    case kFacingViewPerPixel: {
        // Drawn at pixel size, the whole drawing grows with the pixel around its placement point.
        CBox sum = source.m_perPixel;
        sum.Offset(source.m_fixed);
        fixed = SphereBox(CBox(), transform);
        // The rotation has no translation, so this box is centred on the origin and the placement
        // point stays in the fixed part alone.
        perPixel = SphereBox(sum, rotation);
        break;
    }
    case kFacingViewLifted: {
        // Lifted by its depth, the drawing stands between the ground and twice its radius.
        fixed = SphereBox(source.m_fixed, transform);
        // The sphere's box is two radii deep, so half its depth gives the radius back. A radius of
        // 5 at height 3 ends up between 0 and 13.
        const float radius = (fixed.zmax - fixed.zmin) / 2;
        fixed.zmin = 0;
        fixed.zmax = transform.GetTranslation().z + 2 * radius;
        if (!source.m_perPixel.IsZero())
            ZFAIL();
        break;
    }
    default:
        // The sphere's box holds the drawing whichever way it is turned about its origin.
        fixed = SphereBox(source.m_fixed, transform);
        perPixel = SphereBox(source.m_perPixel, rotation);
        break;
    }

    if (m_empty)
        m_fixed = fixed;
    else
        CBox::Merge(m_fixed, m_fixed, fixed);
    CBox::Union(m_perPixel, m_perPixel, perPixel);
    m_empty = false;
}

CBox CBoundingBox::Evaluate(float pixelSize) const
{
    CBox result = m_fixed;
    // A per-pixel side of 4 at a pixel size of 0.5 contributes 2.
    result.Offset(Scaled(m_perPixel, pixelSize));
    return result;
}

CBox CBoundingBox::EvaluateAtDepth(const CCamera& camera, const CTransform& localToView) const
{
    const CBox placed = localToView.ApplyToBox(m_fixed);
    // In perspective a pixel covers more at a greater distance, so the farther face gives the
    // larger allowance. Dividing by the scale turns it into local units: 0.5 per pixel at scale 2
    // becomes 0.25.
    const float depth = LargestMagnitude(placed.zmin, placed.zmax);
    const float scale = localToView.GetScale();
    // A transform of zero scale shrinks the drawing to a point; its pixels count for nothing.
    const float pixelSize = scale > 0 ? camera.GetWorldPerPixel(depth) / scale : 0;
    return Evaluate(pixelSize);
}

CBox CBoundingBox::SphereBox(const CBox& box, const CTransform& transform)
{
    // The sphere is centred on the local origin, not on the box, and reaches its farthest possible
    // corner. With x from -3 to 1, y from 0 to 4 and z at 0 the radius is 5, or 10 at scale 2.
    const float radius = std::hypot(std::hypot(LargestMagnitude(box.xmin, box.xmax), LargestMagnitude(box.ymin, box.ymax)),
                                    LargestMagnitude(box.zmin, box.zmax))
        * transform.GetScale();
    const CVector3 t = transform.GetTranslation();
    return CBox(t.x - radius, t.x + radius, t.y - radius, t.y + radius, t.z - radius, t.z + radius);
}
