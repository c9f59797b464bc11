#pragma once
// What a view shows: ordered layer drawables, each 2D or 3D, a view transform, a depth range,
// the projection kind and the background colour. The scene owns none of its layers.

#include "Color.h"
#include "Transform.h"

#include <cstddef>
#include <vector>

class CSubshape;

class CScene {
public:
    CScene(bool orthographic, int layerCount);
    virtual ~CScene() = default;

    virtual void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }

    bool Has3DLayers() const;
    // Compares everything but the layer drawables themselves.
    bool Equals(const CScene& other) const;

    std::vector<const CSubshape*> m_layers;
    std::vector<bool> m_layer3D;
    bool m_3D { false };
    bool m_orthographic { false };
    CTransform m_viewTransform;
    float m_near { -10000 };
    float m_far { 10000 };
    CColor m_background { 0xFFFFFFFF };
    // The layers below this index do not change with what a view repaints in part: a back
    // end may keep them, as their keys stand, as a picture under the others.
    size_t m_keptLayers { 0 };
};
