#pragma once
// The bounds of a drawable: a fixed 3D box plus a part that grows with the size of a pixel.
// At a pixel size p the bounds are fixed + p x per-pixel, value by value.

#include "Geometry.h"
#include "SubshapeTransform.h"
#include "Transform.h"

class CCamera;

class CBoundingBox {
public:
    CBoundingBox() = default;
    // Empty when the box is empty.
    explicit CBoundingBox(const CBox& box) { AddBox(box); }

    bool IsEmpty() const { return m_empty; }
    const CBox& GetFixed() const { return m_fixed; }
    const CBox& GetPerPixel() const { return m_perPixel; }

    // An empty box is ignored.
    void AddBox(const CBox& box);
    void Union(const CBoundingBox& other);
    // Extends these bounds by the source placed by the transform as a drawable of that mode
    // is placed. A source of mode 2 has no per-pixel part; one that has fails a check.
    void Transform(const CBoundingBox& source, const CTransform& transform, SubshapeTransform mode);

    CBox Evaluate(float pixelSize) const;
    // At the pixel size of the camera at the depth where the transform places these bounds.
    CBox EvaluateAtDepth(const CCamera& camera, const CTransform& localToView) const;

    // The cube around the transform's translation that holds the box turned any way about
    // its origin and scaled by the transform.
    static CBox SphereBox(const CBox& box, const CTransform& transform);

private:
    CBox m_fixed;
    CBox m_perPixel;
    bool m_empty { true };
};
