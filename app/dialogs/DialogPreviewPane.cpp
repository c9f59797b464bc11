#include "dialogs/DialogPreviewPane.h"

#include "Camera.h"
#include "Graphics.h"
#include "Window.h"
#include "dialogs/PoseEditPane.h"

CDialogPreviewPane::CDialogPreviewPane(CPoseEditPane& poseEditPane, float width, float height)
    : CScenePane({ width, height }, Overlay::Flat, true), m_poseEditPane(poseEditPane)
{
    m_poseEditPane.AddPreviewPane(this);
}

CDialogPreviewPane::~CDialogPreviewPane()
{
    m_poseEditPane.RemovePreviewPane(this);
}

void CDialogPreviewPane::OnMouseDown(const CPanelEvent&)
{
    m_poseEditPane.SetActivePane(this);
}

void CDialogPreviewPane::DrawOverlay(CGraphics* graphics) const
{
    // Blue on the active pane, else the dialog's own background, which hides the frame.
    const bool active = m_poseEditPane.GetActivePane() == this;
    graphics->SetStrokeColor(active ? kActiveFrameColour : GetWindowBackgroundColor());

    // The view point one pixel in from the top left corner, half way into the depth range.
    const CCamera camera = MakeCamera();
    const CVector3 corner = camera.UnprojectPoint(0.5f, { 1, 1 });

    // A plane facing the eye at that depth, where a world length of two pixels is the width.
    graphics->SetTransform(m_viewTransform);
    graphics->GetTransform().TranslateLocal({ 0, 0, corner.z });
    graphics->SetLineWidth(2 * camera.GetWorldPerPixel(corner.z));

    // The rectangle through that point and its mirror image about the view's centre.
    graphics->BeginPath(true, false, 0);
    graphics->AddRect({ corner.x, -corner.y, -corner.x, corner.y });
    graphics->EndPath();
}
