#pragma once
// The interface through which a panel, a print view or an off-screen snapshot draws a scene.

#include "Camera.h"

class CGraphicsSystem;
class CScene;
class CViewHost;

class CViewRenderer {
public:
    virtual ~CViewRenderer() = default;

    virtual void SetScene(CScene* scene) { m_scene = scene; }
    virtual void Render() = 0;
    virtual CGraphicsSystem* GetGraphicsSystem() = 0;
    // Draw into that view from now on; null detaches.
    virtual void AttachToView(CViewHost* view) = 0;

    // The camera takes the scene's projection kind and depth range, then the view; a zero
    // frustum size means the view size.
    void SetCamera(CSize viewSize, CSize frustumSize, CPoint centre);

    CScene* GetScene() const { return m_scene; }
    CCamera& GetCamera() { return m_camera; }
    const CCamera& GetCamera() const { return m_camera; }

protected:
    CScene* m_scene { nullptr };
    CCamera m_camera;
};
