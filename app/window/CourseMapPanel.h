#pragma once
// The course window's view until the course view is built: the course's map, fitted to the
// panel, and the window's context menu on a right click.

#include "Menu.h"
#include "Panel.h"
#include "window/CourseScene.h"

class CCourseMapPanel final : public CPanel {
public:
    // Neither the course nor the menu is owned; both outlive the panel.
    CCourseMapPanel(const CCourse& course, CMenu& contextMenu);

    // Stretches both ways from a preferred size of a usual map.
    void ComputeSizes() override;
    // The map fills the new frame.
    void SetFrame(const CRect& frame) override;

    CMapScene& GetMapScene() { return m_scene; }

protected:
    void OnContextClick(const CPanelEvent& event) override;

private:
    CMapScene m_scene;
    CMenu& m_contextMenu;
};
