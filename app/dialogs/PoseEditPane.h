#pragma once
// The large pane of a figure dialog in which the user poses the figure: it shows the figure's
// drag handles as markers where the figure offers them from the eye, and a drag of a handle
// moves it towards the pointer through the joint search of the figure's pose. It takes its
// direction from the active one of its preview panes.

#include "dialogs/ScenePane.h"

#include <functional>
#include <vector>

class CDialogPreviewPane;
class CJointTable;

class CPoseEditPane final : public CScenePane {
public:
    static constexpr float kPickTolerance = 0.6f;
    // The handles' marker: the blue diamond.
    static constexpr int32_t kMarkerKind = 3;

    CPoseEditPane(float width, float height);
    ~CPoseEditPane() override;

    // The pose (not owned) whose model the pane shows and whose handles it drags; `onDragEnd`
    // runs when a drag of a handle ends, after the previews were asked to redraw.
    void SetFigure(CJointTable* pose, std::function<void()> onDragEnd);
    // The pose; a failed check when none is set.
    CJointTable* GetFigure() const;

    // Redraws the previously active pane and the new one and takes the new one's direction.
    void SetActivePane(CDialogPreviewPane* pane);
    CDialogPreviewPane* GetActivePane() const { return m_activePane; }
    // Preview panes register when made and leave when they go.
    void AddPreviewPane(CDialogPreviewPane* pane);
    void RemovePreviewPane(CDialogPreviewPane* pane);
    const std::vector<CDialogPreviewPane*>& GetPreviewPanes() const { return m_previewPanes; }

    bool IsDragging() const { return m_dragging; }
    int GetDraggedHandle() const { return m_draggedHandle; }
    // The handle shown under the view point; -1 when none.
    int HandleAt(CPoint point) const;

protected:
    const CCursor* CursorAt(const CPanelEvent& event) override;
    void OnMouseDown(const CPanelEvent& event) override;
    void OnMouseMove(const CPanelEvent& event) override;
    void OnMouseUp(const CPanelEvent& event) override;
    // A marker on every handle the figure offers from the eye, picked by the handle's number.
    void DrawOverlay(CGraphics* graphics) const override;

private:
    CJointTable* m_pose { nullptr };
    std::function<void()> m_onDragEnd;
    CDialogPreviewPane* m_activePane { nullptr };
    std::vector<CDialogPreviewPane*> m_previewPanes;
    bool m_dragging { false };
    int m_draggedHandle { -1 };
};
