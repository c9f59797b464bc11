/*
 * Prepares the camera from the scene's projection and depth range, so the scene must be set first.
 */
#include "ViewRenderer.h"

#include "Check.h"
#include "Scene.h"

void CViewRenderer::SetCamera(CSize viewSize, CSize frustumSize, CPoint centre)
{
    if (ZCHECK(m_scene)) {
        m_camera.SetOrthographic(m_scene->m_orthographic);
        m_camera.SetDepthRange(m_scene->m_near, m_scene->m_far);
    }
    m_camera.SetView(viewSize, frustumSize, centre);
}
