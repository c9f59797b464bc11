#pragma once
// A small scene pane beside a pose-edit pane that shows the same figure from another
// direction. A click makes it the pose-edit pane's active pane, whose direction the pose-edit
// pane takes; the active one is framed in blue.

#include "dialogs/ScenePane.h"

class CPoseEditPane;

class CDialogPreviewPane final : public CScenePane {
public:
    // Registers with the pose-edit pane, which must outlive it.
    CDialogPreviewPane(CPoseEditPane& poseEditPane, float width, float height);
    ~CDialogPreviewPane() override;

    static constexpr CColor kActiveFrameColour = 0xFFFF0000;

protected:
    void OnMouseDown(const CPanelEvent& event) override;
    // A frame two pixels wide just inside the border: blue on the active pane, else the
    // window's background colour.
    void DrawOverlay(CGraphics* graphics) const override;

private:
    CPoseEditPane& m_poseEditPane;
};
