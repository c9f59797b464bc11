/*
 * Shows a posed figure with draggable handles and lets the mouse change the pose. DrawOverlay
 * draws each offered handle with a pick tag, HandleAt turns the tag under the mouse back into a
 * handle index, and the mouse methods use that index from press to release. The pose belongs to
 * the caller and is changed directly during the drag; the preview panes are refreshed and the
 * callback runs only on release.
 */
#include "dialogs/PoseEditPane.h"

#include "Check.h"
#include "Cursor.h"
#include "Graphics.h"
#include "PickGraphics.h"
#include "SkinnedModel.h"
#include "dialogs/DialogPreviewPane.h"
#include "paths/JointTable.h"
#include "shapes/MarkerShape.h"

#include <algorithm>

namespace {

// Pick tags start at 1: a hit on a part without a tag (the figure, the grass) reports 0.
int PickTagOfHandle(int handle)
{
    return handle + 1;
}

}

CPoseEditPane::CPoseEditPane(float width, float height) : CScenePane({ width, height }, Overlay::InDepth, false) {}

CPoseEditPane::~CPoseEditPane() = default;

// The pose is kept as a plain pointer and must stay alive while it is set. Null empties the pane,
// and DrawOverlay then draws no handles.
void CPoseEditPane::SetFigure(CJointTable* pose, std::function<void()> onDragEnd)
{
    m_pose = pose;
    m_onDragEnd = std::move(onDragEnd);
    SetContent(pose ? pose->GetModel() : nullptr);
}

CJointTable* CPoseEditPane::GetFigure() const
{
    ZCHECK(m_pose);
    return m_pose;
}

void CPoseEditPane::SetActivePane(CDialogPreviewPane* pane)
{
    CDialogPreviewPane* previous = m_activePane;
    // The member changes before either pane is refreshed, so a pane that asks which one is active
    // finds the new one. With null this pane keeps its current view.
    m_activePane = pane;
    if (previous)
        previous->Refresh();
    if (pane) {
        pane->Refresh();
        SetViewTransform(pane->m_viewTransform);
    }
}

void CPoseEditPane::AddPreviewPane(CDialogPreviewPane* pane)
{
    m_previewPanes.push_back(pane);
}

// Call this before a preview pane is destroyed: OnMouseUp and SetActivePane use the stored
// pointers without a further check.
void CPoseEditPane::RemovePreviewPane(CDialogPreviewPane* pane)
{
    std::erase(m_previewPanes, pane);
    if (m_activePane == pane)
        m_activePane = nullptr;
}

int CPoseEditPane::HandleAt(CPoint point) const
{
    const CPickGraphics pick(*this, MakeCamera(), point, kPickTolerance);
    if (pick.GetHitKind() == CPickGraphics::kNoHit)
        return -1;
    // Handle 0 carries tag 1 and comes back as 0. A hit on an untagged part has tag 0 and gives
    // -1, the same as no hit.
    return static_cast<int>(pick.GetHitTag()) - 1;
}

const CCursor* CPoseEditPane::CursorAt(const CPanelEvent& event)
{
    // During a drag the closed hand stays even when the mouse is no longer over the handle.
    if (m_dragging)
        return &CCursor::ClosedHand();
    return HandleAt(event.point) >= 0 ? &CCursor::PointingHand() : &CCursor::Arrow();
}

void CPoseEditPane::OnMouseDown(const CPanelEvent& event)
{
    const int handle = HandleAt(event.point);
    if (handle < 0)
        return;
    m_dragging = true;
    m_draggedHandle = handle;
    RefreshCursor();
}

void CPoseEditPane::OnMouseMove(const CPanelEvent& event)
{
    if (!m_dragging)
        return;
    CJointTable* pose = GetFigure();
    // The handle index is the one stored at the press, so a fast move that leaves the handle
    // behind, or passes over another, still drags the same one.
    pose->DragHandleTo(m_draggedHandle, event.point, MakeCamera(), m_viewTransform);
    NewUniqueKey(pose->GetModel());
    Refresh();
}

void CPoseEditPane::OnMouseUp(const CPanelEvent&)
{
    if (!m_dragging)
        return;
    // The drag state is cleared before the callback, which therefore finds the pane idle. A press
    // and release on a handle without a move also calls it; a release after a press elsewhere does
    // not.
    m_dragging = false;
    m_draggedHandle = -1;
    RefreshCursor();
    for (CDialogPreviewPane* pane : m_previewPanes)
        pane->Refresh();
    if (m_onDragEnd)
        m_onDragEnd();
}

void CPoseEditPane::DrawOverlay(CGraphics* graphics) const
{
    if (!m_pose)
        return;
    // The marker, and the eye from which the figure decides which handles it offers.
    const CSubshape& marker = GetMarkerShape(kMarkerKind);
    const CVector3 eye = m_viewTransform.GetTranslation();

    // Each offered handle where it lies on the posed figure.
    for (int i = 0; i < m_pose->GetHandleCount(); ++i) {
        if (!m_pose->IsHandleShown(i, eye))
            continue;
        graphics->SetTransform({});
        graphics->GetTransform().SetTranslation(m_pose->GetHandlePosition(i));
        // The tag follows the handle's index, not its place among those shown: if handles 0 and 2
        // are offered they carry tags 1 and 3, so HandleAt needs no knowledge of the skipped one.
        graphics->Subshape(&marker, kFacingViewPerPixel, PickTagOfHandle(i));
    }
}
