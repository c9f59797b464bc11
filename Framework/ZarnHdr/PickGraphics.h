#pragma once
// The 3D hit test of a view: draws a scene's layers from the top down into itself and keeps
// the nearest triangle under a screen point (in a 2D layer the last one drawn), stopping
// after the first layer that is hit. As the view does, a 3D layer leaves out the triangles
// that face away from the camera.

#include "Camera.h"
#include "Color.h"
#include "PolygonGraphics.h"
#include "Transform.h"
#include "Vector3.h"

#include <cstdint>
#include <vector>

class CScene;

class CPickGraphics : public CPolygonGraphics {
public:
    enum HitKind : uint32_t { kNoHit = 0, kTextHit = 1, kImageHit = 2, kGeometryHit = 3 };

    // Runs the whole pick at the pixel, the pick region grown by the tolerance on every side.
    CPickGraphics(const CScene& scene, const CCamera& camera, CPoint point, float tolerance);

    uint32_t GetHitKind() const { return m_hitKind; }
    // The pick tag in force where the hit was found.
    uint32_t GetHitTag() const { return m_hitTag; }
    // In scene coordinates; with no hit, the pick point at the far end of the depth range.
    const CVector3& GetHitPoint() const { return m_hitPoint; }
    // The scene's background until something is hit.
    CColor GetHitColor() const { return m_hitColor; }

    // The text box, as a filled rectangle in the text colour.
    void DrawText(const std::wstring& text, CPoint position) override;
    void SetShade(float) override {}
    void EndPrimitive() override;
    // Draws the drawable only when its bounds reach the pick region; a non-zero tag is
    // reported for hits inside it.
    void Subshape(const CSubshape* drawable, SubshapeTransform mode, int tag) override;

protected:
    bool SkipsDashes() const override { return true; }

private:
    // Tests `count` indices of the batch from `first`, culling and splitting large runs.
    void TestRun(size_t first, size_t count);
    bool IsRunOutside(size_t first, size_t count) const;
    void TestTriangle(size_t first);

    const CScene* m_scene { nullptr };
    uint32_t m_hitKind { kNoHit };
    uint32_t m_hitTag { 0 };
    CVector3 m_hitPoint;
    CColor m_hitColor { 0 };
    bool m_layer3D { false };
    CCamera m_camera;
    // From the current drawing's coordinates to the camera's frame.
    CTransform m_pickTransform;
    bool m_textMode { false };
    uint32_t m_currentTag { 0 };
    float m_bestDepth { 0 };
    std::vector<CVector3> m_clip;
};
