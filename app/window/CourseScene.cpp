/*
 * Aims a course's layered scenes and fills their slots. RebuildAll takes the view when the scene
 * follows the course's record, then refills the slots through RebuildLayer, which asks the virtual
 * GetLayer what a slot should draw. The view transform comes from FitToImage or from
 * FollowViewRecord. The base constructor builds no layers, since the derived drawables do not
 * exist yet; the derived constructors do it once their members stand.
 */
#include "window/CourseScene.h"

#include "Camera.h"
#include "Check.h"
#include "GeometryMath.h"
#include "course/Course.h"
#include "shapes/ViewCamera.h"
#include "rules/SpecList.h"

#include <algorithm>

namespace {

constexpr float kFixedNear = -1200;
constexpr float kFixedFar = 120;
constexpr float kFollowingNear = 120;
constexpr float kFollowingFar = 120000;
// An orthographic view keeps the ground at least this many pixels deep in its depth range.
constexpr float kPlanGroundDepth = 1000;
constexpr CColor kWhite = 0xFFFFFFFF;
constexpr int32_t kUKCListIndex = 5;

bool HasArea(CSize size)
{
    return size.width > 0 && size.height > 0;
}

// The orthographic view of what a record looking straight down shows in a view of that size:
// the ground under the eye at the view's centre, turned by the heading, as many course units
// per pixel as the record's perspective gives there.
CTransform PlanOfTopView(const CViewCamera& record, CSize viewSize)
{
    // The camera only measures here. Half the view, turned and scaled, is the step from the view's
    // corner to its centre; taking it off the eye's place puts the centre under the eye. For 800
    // by 600 pixels, 2 units per pixel and no heading the step is (800, -600), so an eye at (1000,
    // -900) gives the translation (200, -300).
    const CVector3 eye = record.GetPosition();
    CCamera camera;
    camera.SetView(viewSize, viewSize, {});
    camera.SetDepthRange(1, 10);
    const float unitsPerPixel = camera.GetWorldPerPixel(eye.z);
    CTransform view;
    view.SetRotationZ(static_cast<float>(record.GetHeading()));
    view.Scale(unitsPerPixel);
    const CVector3 centre = view.ApplyToVector({ viewSize.width / 2, -viewSize.height / 2, 0 });
    view.SetTranslation(eye.x - centre.x, eye.y - centre.y, std::max(eye.z, kPlanGroundDepth * unitsPerPixel));
    return view;
}

}

CCourseScene::CCourseScene(CCourse& course, bool threeD)
    : CScene(true, kLayerCount), m_course(course), m_selectionLayer(course)
{
    m_3D = threeD;
    m_near = kFixedNear;
    m_far = kFixedFar;
    m_background = kWhite;
}

void CCourseScene::SetProjection(bool fixed)
{
    // Set ahead of the early return, so a call that leaves the flag as it is still puts the depth
    // range in place.
    m_near = fixed ? kFixedNear : kFollowingNear;
    m_far = fixed ? kFixedFar : kFollowingFar;
    if (fixed == m_fixed)
        return;
    m_fixed = fixed;
    if (fixed)
        m_orthographic = true;
    RebuildAll();
}

void CCourseScene::RebuildAll()
{
    if (!m_fixed)
        TakeViewRecord();
    for (int32_t i = 0; i < kLayerCount; ++i)
        RebuildLayer(i);
}

CSubshape* CCourseScene::GetLayer(int32_t index)
{
    switch (index) {
    case 4:
        return m_showSelection && m_course.HasSelection() ? &m_selectionLayer : nullptr;
    case 5:
        return m_rubberBand.IsRunning() ? &m_rubberBand : nullptr;
    default:
        return nullptr;
    }
}

void CCourseScene::RebuildLayer(int32_t index)
{
    if (!ZCHECK(index >= 0 && index < kLayerCount))
        return;
    CSubshape* drawable = GetLayer(index);
    // A null is stored too: that is what empties the slot.
    m_layers[static_cast<size_t>(index)] = drawable;
    if (drawable == &m_rubberBand)
        m_rubberBand.Rebuild();
    else if (drawable)
        NewUniqueKey(drawable);
}

void CCourseScene::ShowSelection(bool on)
{
    m_showSelection = on;
    RebuildLayer(4);
}

void CCourseScene::FitToImage(CSize pictureSize, CPoint origin)
{
    if (!ZCHECK(HasArea(pictureSize)))
        return;
    m_viewSize = pictureSize;
    if (!m_fixed) {
        // A copy, so the picture's size does not reach the course's own record.
        CViewCamera record = m_course.GetViewSettings();
        record.SetViewportSize(pictureSize);
        FollowViewRecord(record, pictureSize);
        return;
    }
    // The area fills the picture as far as its aspect allows, centred in it.
    const CRect area = m_course.GetDrawingBounds({ .grow10 = true, .withFooter = true });
    const CSize areaSize { area.x1 - area.x0, area.y1 - area.y0 };
    const CSize fitted = FitAspect(areaSize, pictureSize);
    // An area of 1000 by 500 in a picture of 800 by 600 is fitted to 800 by 400: the scale is 1.25
    // units per pixel and the pad (0, 100). At origin (0, 0) the view then starts 125 units above
    // the area's top, and at origin (800, 0) 1000 units further right.
    const float scale = areaSize.width / fitted.width;
    const CPoint pad { (pictureSize.width - fitted.width) / 2, (pictureSize.height - fitted.height) / 2 };
    CTransform view;
    view.Scale(scale);
    view.SetTranslation2D({ area.x0 + (origin.x - pad.x) * scale, area.y0 + (origin.y - pad.y) * scale });
    m_viewTransform = view;
    m_orthographic = true;
}

void CCourseScene::FollowViewRecord(const CViewCamera& record, CSize viewSize)
{
    // Without a size there is no centre to put under the eye, so even a record looking down keeps
    // its perspective then.
    if (record.GetPitch() > 0 || !HasArea(viewSize)) {
        m_viewTransform = record.GetTransform();
        m_orthographic = false;
        return;
    }
    m_viewTransform = PlanOfTopView(record, viewSize);
    m_orthographic = true;
}

void CCourseScene::SetViewSize(CSize size)
{
    if (size.width == m_viewSize.width && size.height == m_viewSize.height)
        return;
    m_viewSize = size;
    // Only the transform depends on the size, so the layers are left as they are.
    if (!m_fixed)
        TakeViewRecord();
}

void CCourseScene::TakeViewRecord()
{
    const CViewCamera& record = m_course.GetViewSettings();
    FollowViewRecord(record, HasArea(m_viewSize) ? m_viewSize : record.GetViewportSize());
}

CMapScene::CMapScene(CCourse& course)
    : CCourseScene(course, false), m_ringLayer(course), m_shapesLayer(course),
      m_labelLayer(course, CTextLabel::Face::Map)
{
    // The ring (and the unused slot) do not change with the shapes.
    m_keptLayers = 2;
    // The flag is already true from its initialiser, so this call returns before rebuilding and
    // the layers need the explicit RebuildAll.
    SetProjection(true);
    RebuildAll();
}

CSubshape* CMapScene::GetLayer(int32_t index)
{
    const CCourse& course = GetCourse();
    const CCourseSettings& settings = course.GetSettings();
    switch (index) {
    case 0: {
        // The footer needs the ring layer even when the background is 0.
        const bool footer = course.GetSpecList().GetIndex() == kUKCListIndex && settings.showUKCFooter;
        return settings.background != 0 || footer ? &m_ringLayer : nullptr;
    }
    case 2:
        return &m_shapesLayer;
    case 3:
        return settings.showObsCoords ? &m_labelLayer : nullptr;
    default:
        return CCourseScene::GetLayer(index);
    }
}

CPerspectiveScene::CPerspectiveScene(CCourse& course)
    : CCourseScene(course, true), m_ringLayer(course), m_shapesLayer(course),
      m_labelLayer(course, CTextLabel::Face::Scene3D)
{
    m_layer3D[2] = true;
    m_background = course.GetSettings().hideGrass ? kWhite : kSkyColour;
    // This changes the flag from its initial true and so runs RebuildAll. It must come last, as
    // the overrides called from there use the members built above.
    SetProjection(false);
}

void CPerspectiveScene::RebuildAll()
{
    // Read again at each rebuild, so a change of the grass setting shows after the next one.
    m_background = GetCourse().GetSettings().hideGrass ? kWhite : kSkyColour;
    CCourseScene::RebuildAll();
}

CSubshape* CPerspectiveScene::GetLayer(int32_t index)
{
    switch (index) {
    case 0:
        return &m_ringLayer;
    case 2:
        return &m_shapesLayer;
    case 3:
        return GetCourse().GetSettings().showObsCoords ? &m_labelLayer : nullptr;
    default:
        return CCourseScene::GetLayer(index);
    }
}
