/*
 * Builds a panel that serves as its own scene: the constructor fills the layer slots and the depth
 * range, then hands the scene to the panel. Content and overlay are drawn through two member
 * drawables that call back into the pane. A change shows by giving the affected drawable a new key
 * and invalidating the panel.
 */
#include "dialogs/ScenePane.h"

#include "Camera.h"
#include "Graphics.h"
#include "obstacles/GrassShape.h"

#include <cmath>

namespace {

enum Layer : size_t { kGrassLayer = 0, kContentLayer = 1, kOverlayLayer = 2, kLayerCount = 3 };

CSizeRange FixedOrStretching(float size)
{
    // The rounded value decides: 0.4 becomes 0 and stretches, 0.5 becomes 1 and stays fixed.
    const auto pixels = static_cast<int32_t>(std::lround(size));
    return { pixels, pixels, pixels, pixels == 0 ? 1 : 0 };
}

}

CScenePane::CScenePane(CSize size, Overlay overlay, bool panelFlag)
    : CPanel(false, panelFlag), CScene(false, kLayerCount), m_size(size)
{
    m_3D = true;
    m_near = kNear;
    m_far = kFar;
    m_background = kSkyColour;
    m_layers[kGrassLayer] = &GetGrassShape();
    m_layers[kContentLayer] = &m_contentDrawable;
    m_layers[kOverlayLayer] = &m_overlayDrawable;
    m_layer3D[kGrassLayer] = true;
    m_layer3D[kContentLayer] = true;
    m_layer3D[kOverlayLayer] = overlay == Overlay::InDepth;
    SetScene(this);
}

CScenePane::~CScenePane() = default;

void CScenePane::Refresh()
{
    NewUniqueKey(&m_contentDrawable);
    NewUniqueKey(&m_overlayDrawable);
    Invalidate();
}

void CScenePane::SetViewTransform(const CTransform& transform)
{
    m_viewTransform = transform;
    // The content keeps its key because DrawContent does not read the view transform.
    NewUniqueKey(&m_overlayDrawable);
    Invalidate();
}

CCamera CScenePane::MakeCamera() const
{
    CCamera camera;
    camera.SetOrthographic(m_orthographic);
    camera.SetDepthRange(m_near, m_far);
    const CRect& frame = GetFrame();
    const CSize frameSize { frame.x1 - frame.x0, frame.y1 - frame.y0 };
    // One empty axis rejects the whole frame: 300 by 0 falls back to m_size on both axes.
    const CSize viewSize = frameSize.width > 0 && frameSize.height > 0 ? frameSize : m_size;
    camera.SetView(viewSize, viewSize, {});
    return camera;
}

void CScenePane::ComputeSizes()
{
    m_horizontal = FixedOrStretching(m_size.width);
    m_vertical = FixedOrStretching(m_size.height);
}

void CScenePane::DrawContent(CGraphics* graphics) const
{
    if (m_content)
        graphics->Subshape(m_content, kAsDrawn, 0);
}
