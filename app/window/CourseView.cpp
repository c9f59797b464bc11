/*
 * Turns mouse, wheel and key input on the course window into changes of the course and repaints
 * what they touch. A press picks what lies under the pointer and sets m_dragMode or starts the
 * rubber band or a new shape; moves go through DragTo, which works from m_lastPoint to the present
 * point, and the release ends what the press began. Points are taken on a plane at the height that
 * was grabbed, so the shape stays under the pointer in perspective too. Course points have y down
 * and scene points y up, which is why y changes sign between them. Changes are announced with the
 * course's StateChanged after they are made.
 */
#include "window/CourseView.h"

#include "Check.h"
#include "Cursor.h"
#include "MessageBox.h"
#include "PickGraphics.h"
#include "course/Course.h"
#include "shapes/ShellServices.h"
#include "shapes/ViewCamera.h"
#include "coursedialogs/HouseModeDlg.h"
#include "coursedialogs/TroubleshootDlg.h"
#include "measure/AppTexts.h"
#include "rules/SpecList.h"
#include "shapes/Shape.h"
#include "window/CameraBar.h"
#include "window/CourseScene.h"
#include "window/CourseScroller.h"
#include "window/ShapePalette.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

constexpr float kMinimumSide = 10;
constexpr float kPickTolerance = 0.6f;
// A drag plane never comes nearer the eye than this.
constexpr float kEyeClearance = 110;
constexpr int32_t kRubberBandLayer = 5;
constexpr CStringTable::Id kRepeatedPlacingHint = UiText::TipPlaceSeveralShapes;
constexpr CStringTable::Id kDeleteCommand = UiText::EditMenuDelete;
// A notch of the wheel zooms as far as a click on the zoom button, which holds it about a
// tenth of a second.
constexpr float kZoomMsPerNotch = 100;
// Pixels round a shape's bounds that its strokes, and round the handles of a selected one
// their marks, may cover.
constexpr float kStrokeMargin = 4;
constexpr float kHandleMargin = 16;

float Radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}

float Degrees(float radians)
{
    return radians * 180 / std::numbers::pi_v<float>;
}

CSize FrameSize(const CRect& frame)
{
    return { frame.x1 - frame.x0, frame.y1 - frame.y0 };
}

// The size scaled to fit the room (where the room bounds it), then up to the smallest side.
CSize FittedSize(CSize size, CSize room)
{
    if (size.width <= 0 || size.height <= 0)
        return { kMinimumSide, kMinimumSide };
    // A room side of 0 sets no bound. A size of 800 by 600 in a room 400 wide and 600 high gives
    // the factors 0.5 and 1; the smaller one serves both sides, so the result is 400 by 300.
    const float across = room.width > 0 ? room.width / size.width : 1;
    const float down = room.height > 0 ? room.height / size.height : 1;
    if (across < 1 || down < 1) {
        const float scale = std::min(across, down);
        size = { std::round(size.width * scale), std::round(size.height * scale) };
    }
    const float smaller = std::min(size.width, size.height);
    if (smaller < kMinimumSide) {
        // The smallest side goes before the room: 1000 by 4 becomes 2500 by 10. The lower bound of
        // 1 keeps the division sound when rounding above has made a side 0.
        const float scale = kMinimumSide / std::max(smaller, 1.0f);
        size = size.width < size.height ? CSize { kMinimumSide, std::round(size.height * scale) }
                                        : CSize { std::round(size.width * scale), kMinimumSide };
    }
    return size;
}

// What the pointer shows: where its ray meets the ground, else the ray's far end.
CVector3 PointUnderPointer(const CPanelEvent& event)
{
    const CVector3& n = event.nearPoint;
    const CVector3& f = event.farPoint;
    // Ends on the same side of the ground mean that the ray does not cross it between them.
    if (n.z * f.z >= 0 || n.z == f.z)
        return f;
    return { event.groundPoint.x, -event.groundPoint.y, 0 };
}

// How much of the move, 0 to 1, the eye may make without leaving the bounds: a move cut
// short by them keeps to its ray, where clamping the eye would not.
float ShareInside(const CVector3& eye, const CVector3& move, const CBox& bounds)
{
    // Each axis may lower the share. An eye at height 1000 moving up by 400 under a bound of 1200
    // gets 0.5, and the whole move is halved. An eye at a bound and moving outwards gets 0.
    float share = 1;
    const auto limit = [&share](float from, float by, float low, float high) {
        if (by != 0)
            share = std::min(share, std::max(0.0f, ((by > 0 ? high : low) - from) / by));
    };
    limit(eye.x, move.x, bounds.xmin, bounds.xmax);
    limit(eye.y, move.y, bounds.ymin, bounds.ymax);
    limit(eye.z, move.z, bounds.zmin, bounds.zmax);
    return share;
}

CSizeRange RangeOf(float preferred)
{
    const auto pref = static_cast<int32_t>(preferred);
    return { static_cast<int32_t>(kMinimumSide), pref, 0, pref == 0 ? 1 : 0 };
}

}

CCourseView::CCourseView(CCourseScene& scene, CMenu& contextMenu, CShapePalette& palette, CCameraBar& cameraBar)
    : CPanel(false, false), m_scene(&scene), m_contextMenu(contextMenu), m_palette(palette), m_cameraBar(cameraBar)
{
    // The panel's scene and m_scene must be the same one; ShowScene changes them together as well.
    SetScene(&scene);
    SetAcceptsFocus(true);
}

CCourse& CCourseView::GetCourse() const
{
    return m_scene->GetCourse();
}

void CCourseView::ShowScene(CCourseScene& scene)
{
    m_scene = &scene;
    // The scene learns the size before it is shown, so a following scene already has the right
    // transform.
    scene.SetViewSize(FrameSize(GetFrame()));
    SetScene(&scene);
}

void CCourseView::ComputeSizesFor(CSize offered)
{
    CCourse& course = GetCourse();
    const CSize viewport = course.GetViewSettings().GetViewportSize();
    m_takenViewport = viewport;
    m_preferredSize = FittedSize(viewport, offered);
    m_horizontal = RangeOf(m_preferredSize.width);
    m_vertical = RangeOf(m_preferredSize.height);
    ZTRACE_VALUE(CSize, offered);
    ZTRACE_VALUE(CSize, viewport);
    ZTRACE_VALUE(bool, course.GetSettings().show3D);
    ZTRACE_VALUE(bool, course.GetSettings().camera3D);
    ZTRACE_VALUE(CSize, m_preferredSize);
}

void CCourseView::SetFrame(const CRect& frame)
{
    const CSize size = FrameSize(frame);
    // A frame of the size ComputeSizesFor chose is no resize. Only a real one is written to the
    // course, so layout alone does not change its view record.
    const bool resized = size.width != m_preferredSize.width || size.height != m_preferredSize.height;
    if (resized) {
        m_preferredSize = size;
        m_takenViewport = size;
        m_horizontal = RangeOf(size.width);
        m_vertical = RangeOf(size.height);
    }
    m_scene->SetViewSize(size);
    // Done for every call, since a frame can move without changing size.
    CPanel::SetFrame(frame);
    if (!resized)
        return;
    CCourse& course = GetCourse();
    course.SetViewportSize(size);
    course.StateChanged();
}

const CCursor& CCourseView::RotateCursor()
{
    // Made on the first call and never freed, so the reference stays good until the program ends.
    static const CCursor& cursor = *CCursor::FromArt(kRotatePicture, 8, 8).release();
    return cursor;
}

CCourseView::CPick CCourseView::PickAt(const CPanelEvent& event)
{
    // Picking changes the course: PickFromCode sets its current shape and handle, which are read
    // back below and which SetCurrentShapeSelected then works on. A miss passes the code 0.
    const CPickGraphics graphics(*m_scene, GetCamera(), event.point, kPickTolerance);
    const uint32_t code = graphics.GetHitKind() == CPickGraphics::kNoHit ? 0 : graphics.GetHitTag();
    CPick pick;
    pick.point = graphics.GetHitPoint();
    GetCourse().PickFromCode(code, pick.selected, pick.info);
    pick.hit = GetCourse().GetCurrentShape() != nullptr;
    pick.handle = pick.hit && GetCourse().GetCurrentHandle() >= 0;
    return pick;
}

void CCourseView::SetDragHeight(CVector3 hit, CPoint pixel)
{
    m_verticalFactor = 1;
    // With the eye at 1000 the ceiling is 890, so a hit at 950 is dragged on the plane at 890.
    const float ceiling = GetCourse().GetViewSettings().GetPosition().z - kEyeClearance;
    if (hit.z <= ceiling) {
        m_dragHeight = hit.z;
        return;
    }
    m_dragHeight = ceiling;
    hit.z = ceiling;
    CPoint projected;
    GetCamera().ProjectPoint(GetSceneView().InverseApply(hit), &projected);
    const float bottom = GetFrame().y1 - GetFrame().y0;
    const float lowered = bottom - projected.y;
    const float pointer = bottom - pixel.y;
    // The lowered point appears nearer the bottom than the pointer does. If it is 300 pixels above
    // the bottom and the pointer 400, the factor is 0.75, and PointAtDragHeight scales later
    // pointers the same way, so the drag starts without a jump. A factor is taken only when it
    // lies between 0 and 1.
    if (lowered > 0 && pointer > 0 && lowered < pointer)
        m_verticalFactor = lowered / pointer;
}

CPoint CCourseView::PointAtDragHeight(const CPanelEvent& event) const
{
    CVector3 nearPoint = event.nearPoint;
    CVector3 farPoint = event.farPoint;
    if (m_verticalFactor != 1) {
        const float bottom = GetFrame().y1 - GetFrame().y0;
        const CPoint pixel { event.point.x, bottom - (bottom - event.point.y) * m_verticalFactor };
        const CTransform view = GetSceneView();
        nearPoint = view.Apply(GetCamera().UnprojectPoint(0, pixel));
        farPoint = view.Apply(GetCamera().UnprojectPoint(1, pixel));
    }
    constexpr float kFarthest = 0.9f;
    float t = kFarthest;
    // The share of the way from the near to the far point at which the ray has the drag height:
    // from 1000 to -1000 with height 0 it is 0.5. A ray that runs level, or reaches the height too
    // far off, stops at 0.9, which keeps points near the horizon finite.
    if (farPoint.z != nearPoint.z)
        t = std::clamp((m_dragHeight - nearPoint.z) / (farPoint.z - nearPoint.z), 0.0f, kFarthest);
    const float x = nearPoint.x + (farPoint.x - nearPoint.x) * t;
    const float y = nearPoint.y + (farPoint.y - nearPoint.y) * t;
    return { x, -y };
}

// Whole units, as the course keeps positions: a press on the edge itself is inside however the
// pixel came back through the camera.
bool CCourseView::InsideDrawingArea(CPoint point) const
{
    const CRect area = GetCourse().GetDrawingBounds({ .grow10 = true, .withFooter = true });
    const CPoint unit { std::round(point.x), std::round(point.y) };
    return unit.x >= area.x0 && unit.x <= area.x1 && unit.y >= area.y0 && unit.y <= area.y1;
}

bool CCourseView::CanEditSelectionFromKeys() const
{
    // Keys leave the selection alone while the mouse is dragging it, placing a shape or drawing
    // the rubber band.
    CCourse& course = GetCourse();
    return course.CountSelectedEditable() > 0 && m_dragMode == kNoDrag && m_palette.GetTool() == CShapePalette::kNoTool
        && !course.GetShapeBeingPlaced() && !m_scene->GetRubberBand().IsRunning();
}

void CCourseView::OnMouseDown(const CPanelEvent& event)
{
    CCourse& course = GetCourse();
    const bool modifier = event.command || event.shift;
    if (m_palette.GetTool() != CShapePalette::kNoTool) {
        // New shapes are placed on the ground, so whatever height an earlier drag left is cleared
        // first.
        m_dragHeight = 0;
        m_verticalFactor = 1;
        const CPoint point = PointAtDragHeight(event);
        if (InsideDrawingArea(point))
            course.PlaceNewShape(point);
        course.StateChanged();
        return;
    }

    const CPick pick = PickAt(event);
    // The order matters: the pick gives the height, and PointAtDragHeight needs the height to give
    // the point the first step is measured from.
    SetDragHeight(pick.point, event.point);
    m_lastPoint = PointAtDragHeight(event);
    if (!pick.hit) {
        // A modifier keeps the selection. It is saved after this, so the rubber band starts from
        // the old selection with a modifier and from an empty one without.
        if (!modifier)
            course.DeselectAll();
        course.SaveSelectionState();
        m_scene->GetRubberBand().Start(event.point, *this);
        m_scene->RebuildLayer(kRubberBandLayer);
        course.StateChanged();
        return;
    }
    const bool reshapeHandle = pick.handle && pick.info == kHandleDrag;
    if (modifier && !reshapeHandle) {
        // pick.selected is the state from before the toggle. A shape just switched on can be
        // dragged at once; one just switched off starts no drag.
        course.SetCurrentShapeSelected(!pick.selected);
        if (!pick.selected && pick.info > 0)
            m_dragMode = kMoveDrag;
    } else if (pick.handle) {
        // A modifier turns a reshaping handle into a rotating one. Otherwise the pick's info is
        // itself the drag mode, held to 0 to 3 before the cast.
        m_dragMode = reshapeHandle && modifier ? kRotateDrag : static_cast<DragMode>(std::clamp(pick.info, 0, 3));
    } else {
        // Pressing a shape that is already selected keeps the others selected, so the whole
        // selection can be dragged.
        if (!pick.selected) {
            course.DeselectAll();
            course.SetCurrentShapeSelected(true);
        }
        if (pick.info > 0)
            m_dragMode = kMoveDrag;
    }
    // Each start here has its end in OnMouseUp: EndHandleDrag, SnapRotation or EndDragSelection.
    // The mode must not change in between.
    if (m_dragMode == kHandleDrag)
        course.BeginHandleDrag();
    else if (m_dragMode == kRotateDrag)
        course.SetUpRotationSnap();
    else if (m_dragMode == kMoveDrag)
        course.BeginDragSelection();
    course.StateChanged();
}

void CCourseView::OnMouseMove(const CPanelEvent& event)
{
    if (!event.buttonHeld)
        return;
    DragTo(event);
}

void CCourseView::DragTo(const CPanelEvent& event)
{
    CCourse& course = GetCourse();
    const CPoint point = PointAtDragHeight(event);
    // No movement on the drag plane means no step and no StateChanged.
    if (point.x == m_lastPoint.x && point.y == m_lastPoint.y)
        return;
    if (m_dragMode == kNoDrag) {
        if (m_scene->GetRubberBand().IsRunning())
            UpdateRubberBand(event);
        else if (course.GetShapeBeingPlaced())
            course.DragNewShape(point);
    } else if (StepsInPart()) {
        StepDragInPart(point);
    } else {
        StepDrag(point);
    }
    // Moved on only after the step, because StepDrag measures its distance from the old value.
    m_lastPoint = point;
    course.StateChanged();
}

bool CCourseView::RepaintsParts() const
{
    // The coordinate labels stand beside their shapes, and a perspective is not flat.
    const CCourseSettings& settings = GetCourse().GetSettings();
    return !settings.show3D && !settings.showObsCoords && m_scene->m_orthographic;
}

bool CCourseView::StepsInPart() const
{
    const CCourseSettings& settings = GetCourse().GetSettings();
    // Single drag steps can be repainted in part in 3D as well, as StepPixelsOf can measure a
    // shape there. The noted shapes below use the stricter RepaintsParts.
    return RepaintsParts() || (settings.show3D && !settings.showObsCoords);
}

CRect CCourseView::StepPixelsOf(const CShape& shape) const
{
    return GetCourse().GetSettings().show3D ? PixelsOf3D(shape) : PixelsOf(shape);
}

CRect CCourseView::PixelsOf3D(const CShape& shape) const
{
    const CCamera& camera = GetCamera();
    // Takes the shape's own coordinates to the view's, where the view looks along negative z; the
    // farthest corner is therefore the one with the smallest z.
    const CTransform localToView(CTransform(GetSceneView(), true), shape.GetPlacement());
    const CBoundingBox& bounds = shape.GetBounds3D();
    // A part of the bounds grows with the pixel size, which is largest at the farthest corner.
    const CBox fixed = bounds.Evaluate(0);
    float farthest = 0;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the corner: 5 has bits 1 and 4 set, which gives xmax, ymin and
        // zmax.
        const CVector3 corner = localToView.Apply({ i & 1 ? fixed.xmax : fixed.xmin, i & 2 ? fixed.ymax : fixed.ymin,
                                                    i & 4 ? fixed.zmax : fixed.zmin });
        farthest = std::min(farthest, corner.z);
    }
    CRect pixels;
    camera.TestBox(bounds.Evaluate(camera.GetWorldPerPixel(farthest)), localToView, &pixels);
    pixels = { pixels.x0 - kStrokeMargin, pixels.y0 - kStrokeMargin, pixels.x1 + kStrokeMargin,
               pixels.y1 + kStrokeMargin };
    // The marks of a selected shape's handles face the view at their ground points.
    if (shape.IsSelected()) {
        const CTransform& view = GetSceneView();
        for (int handle = 0; handle < shape.GetHandleCount(); ++handle) {
            const CPoint point = shape.GetPlacement().Apply2D(shape.GetHandle(handle));
            CPoint pixel;
            camera.ProjectPoint(view.InverseApply({ point.x, -point.y, 0 }), &pixel);
            CRect::Union(pixels, pixels,
                         { pixel.x - kHandleMargin, pixel.y - kHandleMargin, pixel.x + kHandleMargin,
                           pixel.y + kHandleMargin });
        }
    }
    pixels.RoundOut();
    return pixels;
}

CRect CCourseView::PixelsOf(const CShape& shape) const
{
    // An unselected shape depends on its map bounds alone. StepDragInPart relies on this when it
    // works out old pixels from noted bounds, so this must stay the same formula.
    if (!shape.IsSelected())
        return PixelsOfMapBounds(shape.GetMapBounds());
    const CTransform view = GetSceneView();
    CRect pixels = CornerPixelsOf(view, shape.GetMapBounds());
    // The handles of a selected shape may stand out of its bounds; their marks round them.
    for (int handle = 0; handle < shape.GetHandleCount(); ++handle)
        pixels.Include(PixelOf(view, shape.GetPlacement().Apply2D(shape.GetHandle(handle))));
    return GrownToWholePixels(pixels, kHandleMargin);
}

CRect CCourseView::PixelsOfMapBounds(const CRect& bounds) const
{
    return GrownToWholePixels(CornerPixelsOf(GetSceneView(), bounds), kStrokeMargin);
}

CPoint CCourseView::PixelOf(const CTransform& view, CPoint point) const
{
    CPoint pixel;
    GetCamera().ProjectPoint(view.InverseApply({ point.x, -point.y, 0 }), &pixel);
    return pixel;
}

// Undo asks this of every shape twice: no allocation for a shape's points.
CRect CCourseView::CornerPixelsOf(const CTransform& view, const CRect& bounds) const
{
    // All four corners are projected, since in a turned view two opposite ones would not span the
    // rectangle.
    const CPoint first = PixelOf(view, { bounds.x0, bounds.y0 });
    CRect pixels { first.x, first.y, first.x, first.y };
    for (const CPoint corner : { CPoint { bounds.x1, bounds.y0 }, CPoint { bounds.x0, bounds.y1 },
                                 CPoint { bounds.x1, bounds.y1 } })
        pixels.Include(PixelOf(view, corner));
    return pixels;
}

CRect CCourseView::GrownToWholePixels(const CRect& pixels, float margin)
{
    // The margin goes on before the rounding: with a margin of 4, a side from 10.3 to 20.6 becomes
    // 6.3 to 24.6 and then 6 to 25.
    CRect grown { pixels.x0 - margin, pixels.y0 - margin, pixels.x1 + margin, pixels.y1 + margin };
    grown.RoundOut();
    return grown;
}

void CCourseView::StepDragInPart(CPoint point)
{
    // A step may move other shapes than the dragged ones (lines joined to them): every shape
    // whose place on the view changed is repainted where it was and where it is, and so is
    // every selected one, whose look may change inside its bounds. On the map, with the view
    // kept through the step, an unselected shape's pixels follow from its map bounds: only the
    // shapes that are selected or whose bounds changed are projected, not every shape twice.
    const bool onMap = !GetCourse().GetSettings().show3D;
    struct CNoted {
        const CShape* shape;
        // Of an unselected shape on the map; else its pixels.
        CRect boundsOrPixels;
        // Tells which of the two boundsOrPixels holds: true for pixels.
        bool measured;
    };
    const std::vector<CShape*>& shapes = GetCourse().GetShapeList();
    std::vector<CNoted> before;
    before.reserve(shapes.size());
    for (const CShape* shape : shapes) {
        // Pixels must be measured before the step, while the selected shape still has its old
        // handles and place.
        const bool measured = !onMap || shape->IsSelected();
        before.push_back({ shape, measured ? StepPixelsOf(*shape) : shape->GetMapBounds(), measured });
    }
    m_steppingInPart = true;
    StepDrag(point);
    m_steppingInPart = false;
    const std::vector<CShape*>& after = GetCourse().GetShapeList();
    // The lists are compared place by place, so a change of length or order leaves nothing to pair
    // and the whole view is repainted.
    if (after.size() != before.size()) {
        Invalidate();
        return;
    }
    auto was = before.begin();
    for (const CShape* shape : after) {
        const CNoted noted = *was++;
        // The noted pointer is only compared, never followed, as the step may have removed its
        // shape.
        if (shape != noted.shape) {
            Invalidate();
            return;
        }
        // Skipped without any projection: unselected before and after, and with the same bounds.
        if (!noted.measured && !shape->IsSelected() && shape->GetMapBounds() == noted.boundsOrPixels)
            continue;
        const CRect then = noted.measured ? noted.boundsOrPixels : PixelsOfMapBounds(noted.boundsOrPixels);
        const CRect now = StepPixelsOf(*shape);
        // The old place is repainted to clear the shape and the new one to draw it.
        if (now != then || shape->IsSelected()) {
            InvalidateRect(then);
            InvalidateRect(now);
        }
    }
}

void CCourseView::NoteShownShapes()
{
    // Notes the pixels before a change; InvalidateChangedShapes compares them afterwards. Where
    // parts cannot be repainted nothing is noted.
    if (!RepaintsParts())
        return;
    m_shownShapes.Note(GetCourse().GetShapes(), [this](const CShape& shape) { return PixelsOf(shape); });
}

void CCourseView::InvalidateChangedShapes()
{
    if (!RepaintsParts() || !m_shownShapes.IsNoted()) {
        // A note that cannot be used now is dropped, so that a later change is not compared with
        // an outdated picture.
        m_shownShapes.Forget();
        Invalidate();
        return;
    }
    const auto pixelsOf = [this](const CShape& shape) { return PixelsOf(shape); };
    for (const CRect& part : m_shownShapes.TakeChangedParts(GetCourse().GetShapes(), pixelsOf))
        InvalidateRect(part);
}

void CCourseView::StepDrag(CPoint point)
{
    CCourse& course = GetCourse();
    switch (m_dragMode) {
    case kHandleDrag:
        course.DragHandleBy(point - m_lastPoint);
        break;
    case kRotateDrag: {
        // The centre is asked for at every step, so both angles are measured about where the
        // selection is now.
        const CPoint centre = course.GetSelectionCentre();
        const CPoint from = m_lastPoint - centre;
        const CPoint to = point - centre;
        // The turn is the difference of two directions from the centre: from (100, 0) to (0, 100)
        // is 90 degrees. Crossing from 179 to -179 gives -358, which is the same turn as 2.
        course.RotateSelectionBy(Degrees(std::atan2(to.y, to.x) - std::atan2(from.y, from.x)));
        break;
    }
    case kMoveDrag:
        course.MoveSelectionBy(point - m_lastPoint);
        break;
    case kNoDrag:
        break;
    }
}

bool CCourseView::OnScrollWheel(const CPanelEvent& event, const CWheelDelta& delta)
{
    // Returning false leaves the wheel untaken. There is no scroller once it has been destroyed,
    // and a wheel turn during a drag would move the view under the drag plane.
    if (GetCourse().GetSettings().show3D || IsButtonHeld() || !m_scroller)
        return false;
    if (!event.command)
        return m_scroller->ScrollWheel(delta);
    if (delta.notches.y == 0)
        return false;
    ZoomAbout(event, delta.notches.y);
    return true;
}

void CCourseView::ZoomAbout(const CPanelEvent& event, float notches)
{
    CCourse& course = GetCourse();
    CViewCamera record = course.GetViewSettings();
    const CVector3 eye = record.GetPosition();
    // Any eye on the ray through the pointer sees the course point there at the pointer.
    const CVector3 seen = PointUnderPointer(event);
    CVector3 ray { seen.x - eye.x, seen.y - eye.y, seen.z - eye.z };
    // A ray without length has no direction to move along.
    if (ray.Length() == 0)
        return;
    ray.Normalize();
    // The distance depends on the eye's height, and a negative notch count moves the eye back
    // along the same ray.
    const float distance = notches * CCameraBar::MoveDistance(kZoomMsPerNotch, eye.z);
    const CVector3 move { ray.x * distance, ray.y * distance, ray.z * distance };
    const float share = ShareInside(eye, move, CViewCamera::s_positionBounds);
    // At the bounds already: nothing is stored or announced.
    if (share == 0)
        return;
    record.SetPosition({ eye.x + move.x * share, eye.y + move.y * share, eye.z + move.z * share });
    course.SetViewSettings(record);
    course.StateChanged();
}

void CCourseView::UpdateRubberBand(const CPanelEvent& event)
{
    CSelectionRect& band = m_scene->GetRubberBand();
    band.SetCurrentCorner(event.point);
    m_scene->RebuildLayer(kRubberBandLayer);
    Invalidate();
    const CPoint a = band.GetStartCorner();
    const CPoint b = band.GetCurrentCorner();
    // The band may be drawn in any direction, so the corners are sorted: from (300, 200) to (100,
    // 250) gives 100, 200, 300, 250.
    const CRect rect { std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y) };
    // A copy takes the band as its viewport, so the view's own camera keeps the whole frame.
    CCamera camera = GetCamera();
    camera.SetViewportRect(0, &rect);
    GetCourse().SelectInRegion(camera, GetSceneView(), event.command || event.shift);
}

void CCourseView::FinishPlacing(const CPanelEvent& event)
{
    CCourse& course = GetCourse();
    const bool modifier = event.command || event.shift;
    // Read first, because the tool may be cleared further down.
    const CStringTable::Id kind = m_palette.GetTool();
    course.FinishNewShape(PointAtDragHeight(event));
    const std::wstring labelBefore = course.GetUndoLabel();
    course.CheckpointUndo(GetObstacleName(course.GetSpecList(), kind));
    const bool keepsKind = modifier || m_palette.IsMultiple();
    // The label is read before and after the checkpoint. If it is the same, the same kind was
    // placed twice running, one choice of the tool at a time, and the hint on repeated placing is
    // due. Any other outcome starts the count again.
    if (!keepsKind && labelBefore == course.GetUndoLabel())
        ShowHint(kRepeatedPlacingHint, L"CreateShapes", 4);
    else
        GetHintCounts()[kRepeatedPlacingHint] = 0;
    if (!keepsKind)
        m_palette.ClearTool();
    course.StateChanged();
}

void CCourseView::OnMouseUp(const CPanelEvent& event)
{
    CCourse& course = GetCourse();
    // Placing has its own ending; m_dragMode was never set for it.
    if (course.GetShapeBeingPlaced()) {
        FinishPlacing(event);
        return;
    }
    // Covers the way from the last move to the release, so the shape ends where the button was let
    // go. It must run before the drag is closed.
    DragTo(event);
    switch (m_dragMode) {
    case kHandleDrag:
        course.EndHandleDrag();
        break;
    case kRotateDrag:
        course.SnapRotation();
        break;
    case kMoveDrag:
        course.EndDragSelection();
        break;
    case kNoDrag:
        // Stopping the band makes GetLayer return null for its slot, so the rebuild removes it
        // from the scene.
        if (m_scene->GetRubberBand().IsRunning()) {
            m_scene->GetRubberBand().Stop();
            m_scene->RebuildLayer(kRubberBandLayer);
            Invalidate();
        }
        break;
    }
    m_dragMode = kNoDrag;
    course.StateChanged();
}

void CCourseView::OnContextClick(const CPanelEvent& event)
{
    if (m_palette.GetTool() != CShapePalette::kNoTool)
        return;
    CCourse& course = GetCourse();
    const CPick pick = PickAt(event);
    // Selects as a plain press does, before the menu opens, so the menu meets the shape under the
    // pointer or no selection. A shape already selected keeps the rest of the selection.
    if (!pick.hit) {
        course.DeselectAll();
    } else if (!pick.selected) {
        course.DeselectAll();
        course.SetCurrentShapeSelected(true);
    }
    ShowContextMenu(m_contextMenu);
    course.StateChanged();
}

const CCursor* CCourseView::CursorAt(const CPanelEvent& event)
{
    // A running drag keeps its cursor whatever lies under the pointer, and needs no pick.
    switch (m_dragMode) {
    case kHandleDrag:
        return &CCursor::ClosedHand();
    case kRotateDrag:
        return &RotateCursor();
    case kMoveDrag:
        return &CCursor::SizeAll();
    case kNoDrag:
        break;
    }
    CCourse& course = GetCourse();
    if (m_scene->GetRubberBand().IsRunning() || event.buttonHeld)
        return &CCursor::Arrow();
    if (course.GetShapeBeingPlaced())
        return &CCursor::Crosshair();
    if (m_palette.GetTool() != CShapePalette::kNoTool) {
        // The ground point serves here because new shapes are placed at height 0.
        const CPoint point = event.groundPoint;
        return InsideDrawingArea(point) ? &CCursor::Crosshair() : &CCursor::Arrow();
    }
    const CPick pick = PickAt(event);
    const bool modifier = event.command || event.shift;
    if (!pick.hit)
        return &CCursor::Arrow();
    // From here on the cases follow OnMouseDown, so the cursor promises what a press would do; a
    // change to one needs the same change in the other.
    if (modifier && !(pick.handle && pick.info == kHandleDrag))
        return pick.selected || pick.info <= 0 ? &CCursor::Arrow() : &CCursor::SizeAll();
    if (pick.handle) {
        switch (pick.info) {
        case kMoveDrag:
            return &CCursor::SizeAll();
        case kRotateDrag:
            return &RotateCursor();
        case kHandleDrag:
            return modifier ? &RotateCursor() : &CCursor::PointingHand();
        default:
            return &CCursor::Arrow();
        }
    }
    return pick.info > 0 ? &CCursor::SizeAll() : &CCursor::Arrow();
}

bool CCourseView::WantsKey(KeyCode code)
{
    const auto value = static_cast<int32_t>(code);
    // These are the numeric values of KeyCode, so renumbering it would change which keys the view
    // takes.
    return (value >= 0 && value <= 5) || value == 8 || value == 9 || (value >= 12 && value <= 15);
}

void CCourseView::NudgeSelection(KeyCode code, bool option)
{
    CCourse& course = GetCourse();
    // Option makes the finer step: 4 instead of 40 on a metric course, 10 instead of 120
    // otherwise.
    const float step = course.IsMetric() ? (option ? 4.0f : 40.0f) : (option ? 10.0f : 120.0f);
    CPoint delta;
    switch (code) {
    case KeyCode::Up:
        delta = { 0, -step };
        break;
    case KeyCode::Down:
        delta = { 0, step };
        break;
    case KeyCode::Left:
        delta = { -step, 0 };
        break;
    default:
        delta = { step, 0 };
        break;
    }
    // The arrows follow the screen, which the camera's heading turns.
    const float heading = Radians(static_cast<float>(course.GetViewSettings().GetHeading()));
    const float c = std::cos(heading);
    const float s = std::sin(heading);
    // With a heading of 90 degrees the cosine is 0 and the sine 1, so a step of (40, 0) to the
    // right becomes (0, -40) on the course. Rounding keeps the move in whole units.
    course.MoveSelectionBy({ std::round(delta.x * c + delta.y * s), std::round(delta.y * c - delta.x * s) });
}

void CCourseView::OnKeyDown(KeyCode code, bool option, bool shift)
{
    // A key during a drag would change the selection or the view the drag is working on.
    if (IsButtonHeld())
        return;
    CCourse& course = GetCourse();
    if (code == KeyCode::Delete || code == KeyCode::ForwardDelete) {
        if (course.HasSelection()) {
            course.DeleteSelected(false);
            // The checkpoint follows the deletion and gives it its undo label.
            course.CheckpointUndoById(kDeleteCommand);
            course.StateChanged();
        }
    } else if (shift && (code == KeyCode::Up || code == KeyCode::Down || code == KeyCode::Left || code == KeyCode::Right)) {
        if (CanEditSelectionFromKeys())
            NudgeSelection(code, option);
    }
    // The camera bar also gets the keys that were used above.
    m_cameraBar.OnKey(code, true, option, shift);
    course.StateChanged();
}

void CCourseView::OnKeyUp(KeyCode code, bool command, bool shift)
{
    const bool modifierKey = code == KeyCode::Command || code == KeyCode::Shift;
    // FinishPlacing keeps the tool while a modifier is held; letting go of the last one ends the
    // repeated placing, unless the palette is set to multiple.
    if (modifierKey && !command && !shift && !m_palette.IsMultiple()) {
        m_palette.ClearTool();
        GetCourse().StateChanged();
    }
    if (!IsButtonHeld())
        m_cameraBar.OnKey(code, false, command, shift);
}

void CCourseView::OnChar(char32_t c)
{
    CCourse& course = GetCourse();
    switch (c) {
    case U' ':
        course.EditSelectionProperties(true);
        break;
    case U'[':
    case U']':
    case U'{':
    case U'}':
        if (CanEditSelectionFromKeys()) {
            // Square brackets turn by 15 degrees and braces by 1; the opening ones turn the
            // negative way.
            const float step = c == U'[' || c == U']' ? 15.0f : 1.0f;
            course.RotateSelectionBy(c == U'[' || c == U'{' ? -step : step);
        }
        break;
    case U'3':
    case U'4':
        // Takes effect only as the second character of a pair, directly after an s; 3 chooses the
        // previous format and 4 the current one.
        if (m_previousChar == U's') {
            course.SetWritePreviousVersion(c == U'3');
            CMessageBox::Show(c == U'3' ? L"This file will be saved in QFVK3 format" : L"This file will be saved in QFVK4 format", CMessageBox::kInformational, {});
        }
        break;
    case U'r':
        if (m_previousChar == U't')
            (new CTroubleshootDlg)->DoModal();
        else if (m_previousChar == U'c')
            (new CHouseModeDlg)->DoModal();
        break;
    default:
        break;
    }
    // Stored after the switch, so the cases above still see the character before this one. Any
    // other character in between breaks a pair.
    m_previousChar = c;
    course.StateChanged();
}
