#pragma once
// The view in the middle of a course window: it shows the window's current scene, the map or
// the 3D view, at the size of the course's view record, and the window's context menu on a
// right click. Its size and the record's viewport size follow each other both ways: a view
// given another size by its window resizes the record, and a record of another size (undo,
// the camera dialog) asks the window to fit the view again. The mouse and the keys edit the
// course: a click places a shape of the palette's kind, others select, drag, rotate and
// reshape; Shift-arrows nudge and brackets turn the selection; every key also goes to the
// camera bar. Over the map the wheel pans through the scroller's bars, and Command (Ctrl)
// with the wheel zooms about the pointer. A drag step, undo and redo on the flat map repaint
// only where shapes changed, and so does a drag step in the 3D view.

#include "Geometry.h"
#include "Menu.h"
#include "Panel.h"

#include "Vector3.h"
#include "window/ShownShapes.h"

#include <string_view>

class CCameraBar;
class CCourse;
class CCourseScene;
class CCourseScroller;
class CCursor;
class CShape;
class CShapePalette;

class CCourseView final : public CPanel {
public:
    // None of these is owned; the window that owns them outlives the view.
    CCourseView(CCourseScene& scene, CMenu& contextMenu, CShapePalette& palette, CCameraBar& cameraBar);

    // What a press starts: 0 placing or the rubber band, else moving, rotating or a handle.
    enum DragMode : int32_t { kNoDrag = 0, kMoveDrag = 1, kRotateDrag = 2, kHandleDrag = 3 };
    DragMode GetDragMode() const { return m_dragMode; }
    float GetDragHeight() const { return m_dragHeight; }

    // The rotate cursor's picture, rows of 16 from the top; its hot spot is (8, 8).
    static constexpr std::string_view kRotatePicture
        = "  ~   ~~~~       ~#~ ~####~~     ~##~#~~~~##~    ~###~    ~~#~   ~####~     ~#~   ~~~~  "
          "    ~#~              ~#~ ~           ~#~~#~           ~ ~#~              ~#~      ~~~~   "
          "~#~     ~####~   ~#~~    ~###~    ~##~~~~#~##~     ~~####~ ~#~       ~~~~   ~  ";
    static const CCursor& RotateCursor();

    // Shows another of the window's scenes, at the view's size.
    void ShowScene(CCourseScene& scene);
    CCourseScene& GetCourseScene() const { return *m_scene; }
    CCourse& GetCourse() const;
    // The view record's viewport size the view last took its size from, or the frame's size it
    // last gave the record: a record of any other size needs the window fitted again.
    CSize GetTakenViewportSize() const { return m_takenViewport; }
    // Inside a drag step on the map or in 3D: the step repaints the part of the view where the
    // course's shapes changed, before and after it, so that a notice of its shapes or handles
    // asks for no whole repaint.
    bool RepaintsOwnStep() const { return m_steppingInPart; }
    // Undo and redo on the map: where the shapes show before the course replaces them, then
    // the parts of the view where shapes came, went or changed repainted; all of it when the
    // map does not repaint parts or nothing was noted.
    void NoteShownShapes();
    void InvalidateChangedShapes();
    void ForgetShownShapes() { m_shownShapes.Forget(); }
    // The scroller around the view (not owned), which the wheel over the map scrolls; it sets
    // itself when made and clears itself when it goes.
    void SetScroller(CCourseScroller* scroller) { m_scroller = scroller; }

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
    const CCursor* CursorAt(const CPanelEvent& event) override;
    bool WantsKey(KeyCode code) override;
    void OnKeyDown(KeyCode code, bool option, bool shift) override;
    void OnKeyUp(KeyCode code, bool command, bool shift) override;
    void OnChar(char32_t c) override;
    void OnMouseDown(const CPanelEvent& event) override;
    void OnMouseUp(const CPanelEvent& event) override;
    // The context menu, while no kind is chosen in the palette.
    void OnContextClick(const CPanelEvent& event) override;
    // Drags only: a move without a button changes nothing here.
    void OnMouseMove(const CPanelEvent& event) override;
    // Over the map and with no button held: with Command the turn up zooms in and the turn
    // down out, the course point under the pointer staying there; without, the scroller
    // pans. The 3D view leaves the wheel alone.
    bool OnScrollWheel(const CPanelEvent& event, const CWheelDelta& delta) override;

private:
    struct CPick {
        bool hit { false };
        bool handle { false };
        bool selected { false };
        int32_t info { 0 };
        CVector3 point;
    };
    CPick PickAt(const CPanelEvent& event);
    // The plane of a drag through the hit, kept 110 below the eye.
    void SetDragHeight(CVector3 hit, CPoint pixel);
    CPoint PointAtDragHeight(const CPanelEvent& event) const;
    bool InsideDrawingArea(CPoint point) const;
    // Nudging and turning from the keys: an editable selection and nothing else running.
    bool CanEditSelectionFromKeys() const;
    void NudgeSelection(KeyCode code, bool option);
    void FinishPlacing(const CPanelEvent& event);
    void DragTo(const CPanelEvent& event);
    // The step of a drag: the course's shapes moved, turned or reshaped; in part, with only
    // the parts of the view that changed repainted.
    void StepDrag(CPoint point);
    void StepDragInPart(CPoint point);
    // Whether undo may repaint parts: the flat map without coordinate labels.
    bool RepaintsParts() const;
    // Whether a drag step may: also the 3D view without coordinate labels.
    bool StepsInPart() const;
    // Where the shape, and a selected one's handles, show in the view, in whole pixels: on the
    // map, and through the 3D view's perspective.
    CRect PixelsOf(const CShape& shape) const;
    // On the map, an unselected shape's pixels, from its map bounds alone.
    CRect PixelsOfMapBounds(const CRect& bounds) const;
    // Where the view shows the course point on the ground.
    CPoint PixelOf(const CTransform& view, CPoint point) const;
    // The pixels of the bounds' corners, unrounded.
    CRect CornerPixelsOf(const CTransform& view, const CRect& bounds) const;
    static CRect GrownToWholePixels(const CRect& pixels, float margin);
    CRect PixelsOf3D(const CShape& shape) const;
    CRect StepPixelsOf(const CShape& shape) const;
    void UpdateRubberBand(const CPanelEvent& event);
    // The eye moves along the pointer's ray as the camera bar's zoom moves it, as far as the
    // eye's bounds let it, and the course records the view motion.
    void ZoomAbout(const CPanelEvent& event, float notches);

    CCourseScene* m_scene;
    CMenu& m_contextMenu;
    CShapePalette& m_palette;
    CCameraBar& m_cameraBar;
    CCourseScroller* m_scroller { nullptr };
    DragMode m_dragMode { kNoDrag };
    bool m_steppingInPart { false };
    CPoint m_lastPoint;
    float m_dragHeight { 0 };
    float m_verticalFactor { 1 };
    char32_t m_previousChar { 0 };
    CSize m_preferredSize;
    CSize m_takenViewport;
    CShownShapes m_shownShapes;
};
