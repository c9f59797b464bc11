/*
 * Sets up a scene's layers and compares scene settings. A negative layer count gives no layers.
 */
#include "Scene.h"

#include <algorithm>

CScene::CScene(bool orthographic, int layerCount)
    : m_layers(static_cast<size_t>(std::max(layerCount, 0)), nullptr),
      m_layer3D(static_cast<size_t>(std::max(layerCount, 0)), false), m_orthographic(orthographic)
{
}

bool CScene::Has3DLayers() const
{
    return m_3D || std::ranges::any_of(m_layer3D, [](bool is3D) { return is3D; });
}

bool CScene::Equals(const CScene& other) const
{
    // Only the number of layers is compared, not their nodes, so scenes with different contents
    // can be equal.
    return m_layers.size() == other.m_layers.size() && m_orthographic == other.m_orthographic && m_3D == other.m_3D
        && m_viewTransform == other.m_viewTransform && m_near == other.m_near && m_far == other.m_far
        && m_background == other.m_background && m_layer3D == other.m_layer3D;
}
