#pragma once
// The view in the middle of a course window: it shows the window's current scene, the map or
// the 3D view, at the size of the course's view record, and the window's context menu on a
// right click. Its size and the record's viewport size follow each other both ways: a view
// given another size by its window resizes the record, and a record of another size (undo,
// the camera dialog) asks the window to fit the view again. The editing with the mouse and
// the keys comes with the palette and the camera bar.

#include "Geometry.h"
#include "Menu.h"
#include "Panel.h"

class CCourse;
class CCourseScene;
class CShapePalette;

class CCourseView final : public CPanel {
public:
    // None of these is owned; the window that owns them outlives the view.
    CCourseView(CCourseScene& scene, CMenu& contextMenu, CShapePalette& palette);

    // Shows another of the window's scenes, at the view's size.
    void ShowScene(CCourseScene& scene);
    CCourseScene& GetCourseScene() const { return *m_scene; }
    CCourse& GetCourse() const;
    // What the view last took as its size: from the view record, or from its frame.
    CSize GetPreferredSize() const { return m_preferredSize; }

    // CControl. The view record's viewport size, scaled down with its aspect kept (to whole
    // pixels) when it does not fit into the size offered, then up so that neither side is
    // below 10. Both axes: minimum 10, that size preferred, no maximum, no stretch. An offered
    // side not above 0 bounds nothing.
    bool IsSizeDependent() const override { return true; }
    void ComputeSizes() override { ComputeSizesFor({}); }
    void ComputeSizesFor(CSize offered) override;
    // A frame of another size than the preferred one becomes the preferred size and the view
    // record's viewport size (the course's viewport motion), and the course's state changes.
    void SetFrame(const CRect& frame) override;

protected:
    // The context menu, while no kind is chosen in the palette.
    void OnContextClick(const CPanelEvent& event) override;

private:
    CCourseScene* m_scene;
    CMenu& m_contextMenu;
    CShapePalette& m_palette;
    CSize m_preferredSize;
};
