#include "window/CourseScene.h"

#include "Check.h"
#include "Graphics.h"
#include "course/Course.h"
#include "obstacles/GrassShape.h"
#include "obstacles/RingFencePart.h"
#include "course/ViewCamera.h"

#include <algorithm>
#include <functional>

namespace {

constexpr float kPlanNear = -1200;
constexpr float kPlanFar = 120;
constexpr float kViewNear = 120;
constexpr float kViewFar = 120000;
// Where a map's eye stands above the ground outside a plan, in view units: inside the
// view's depth range.
constexpr float kMapEyeDistance = 1000;
constexpr CColor kWhite = 0xFFFFFFFF;
constexpr CColor kRingColour = 0xFF000000;
constexpr float kRingLineWidth = 20;

// The drawing area with its border and the UKC footer below it.
CRect PictureArea(const CCourse& course)
{
    return course.GetDrawingBounds({ .grow10 = true, .withFooter = true });
}

// A layer that draws whatever the course holds when it is rendered; its unique key keeps
// every renderer from reusing an earlier picture of it.
class CCourseLayer final : public CSubshape {
public:
    explicit CCourseLayer(std::function<void(CGraphics*)> draw) : m_draw(std::move(draw)) {}
    void Draw(CGraphics* graphics) const override { m_draw(graphics); }

private:
    std::function<void(CGraphics*)> m_draw;
};

// The ring's outline on the map.
void DrawRing(const CCourse& course, CGraphics* graphics)
{
    graphics->SetStrokeColor(kRingColour);
    graphics->SetLineWidth(kRingLineWidth);
    graphics->BeginPath(true, false, 1);
    graphics->AddRect({ 0, 0, course.GetWidth(), course.GetHeight() });
    graphics->EndPath();
}

// The view transform of a plan: the picture area fills a picture of that size, centred,
// with the origin (in picture pixels) at the top left; the eye stands `eyeDistance` view
// units above the ground.
CTransform PlanTransform(const CRect& area, CSize size, CPoint origin, float eyeDistance)
{
    const float width = area.x1 - area.x0;
    const float height = area.y1 - area.y0;
    const float scale = std::min(size.width / width, size.height / height);
    const CPoint pad { (size.width - width * scale) / 2, (size.height - height * scale) / 2 };
    CTransform view;
    view.Scale(1 / scale);
    view.SetTranslation(area.x0 + (origin.x - pad.x) / scale, -(area.y0 + (origin.y - pad.y) / scale),
                        eyeDistance / scale);
    return view;
}

bool HasArea(CSize size)
{
    return size.width > 0 && size.height > 0;
}

}

CCourseScene::CCourseScene(const CCourse& course, bool orthographic, int layerCount)
    : CScene(orthographic, layerCount), m_course(course)
{
    m_near = kPlanNear;
    m_far = kPlanFar;
    m_background = kWhite;
}

void CCourseScene::SetProjection(bool plan)
{
    m_near = plan ? kPlanNear : kViewNear;
    m_far = plan ? kPlanFar : kViewFar;
    if (plan == m_plan)
        return;
    m_plan = plan;
    BuildLayers();
}

CMapScene::CMapScene(const CCourse& course) : CCourseScene(course, true, 4)
{
    BuildLayers();
}

void CMapScene::BuildLayers()
{
    const CCourse& course = GetCourse();
    m_layerDrawables.clear();
    m_layerDrawables.push_back(std::make_unique<CCourseLayer>([&course](CGraphics* g) { DrawRing(course, g); }));
    m_layerDrawables.push_back(std::make_unique<CCourseLayer>(
        [&course](CGraphics* g) { course.DrawShapes(g, false, CShape::FaceMode::Map, true); }));
    m_layerDrawables.push_back(std::make_unique<CCourseLayer>(
        [&course](CGraphics* g) { course.DrawShapes(g, false, CShape::FaceMode::Map, false); }));
    m_layerDrawables.push_back(std::make_unique<CCourseLayer>(
        [&course](CGraphics* g) { course.DrawCoordinateLabels(g, CShape::FaceMode::Map); }));
    for (size_t i = 0; i < m_layerDrawables.size(); ++i) {
        m_layers[i] = m_layerDrawables[i].get();
        m_layer3D[i] = false;
    }
}

void CMapScene::FitToImage(CSize size, CPoint origin)
{
    if (!ZCHECK(HasArea(size)))
        return;
    m_viewTransform = PlanTransform(PictureArea(GetCourse()), size, origin, IsPlan() ? 0 : kMapEyeDistance);
}

CPerspectiveScene::CPerspectiveScene(const CCourse& course) : CCourseScene(course, false, 3)
{
    m_3D = true;
    CCourseScene::SetProjection(false);
    BuildLayers();
}

void CPerspectiveScene::SetProjection(bool plan)
{
    CCourseScene::SetProjection(plan);
    m_orthographic = plan;
}

void CPerspectiveScene::BuildLayers()
{
    const CCourse& course = GetCourse();
    m_layerDrawables.clear();
    if (!course.GetSettings().hideGrass)
        m_layerDrawables.push_back(std::make_unique<CCourseLayer>([](CGraphics* g) {
            g->Subshape(&GetGrassShape(), kAsDrawn, 0);
        }));
    // The fence round the ring, made afresh for each drawing from the course's settings.
    m_layerDrawables.push_back(std::make_unique<CCourseLayer>([&course](CGraphics* g) {
        if (course.GetSettings().background == 0)
            return;
        const CRingFencePart fence(course);
        g->Subshape(&fence, kAsDrawn, 0);
    }));
    m_layerDrawables.push_back(std::make_unique<CCourseLayer>(
        [&course](CGraphics* g) { course.DrawShapes(g, false, CShape::FaceMode::Scene3D, true); }));
    m_layerDrawables.push_back(std::make_unique<CCourseLayer>(
        [&course](CGraphics* g) { course.DrawShapes(g, false, CShape::FaceMode::Scene3D, false); }));
    m_layers.assign(m_layerDrawables.size(), nullptr);
    m_layer3D.assign(m_layerDrawables.size(), true);
    for (size_t i = 0; i < m_layerDrawables.size(); ++i)
        m_layers[i] = m_layerDrawables[i].get();
}

void CPerspectiveScene::FitToImage(CSize size, CPoint origin)
{
    if (!ZCHECK(HasArea(size)))
        return;
    const CRect area = PictureArea(GetCourse());
    if (IsPlan()) {
        m_viewTransform = PlanTransform(area, size, origin, 0);
        return;
    }
    // The course's 3D camera, fitted to the picture's aspect; a copy, so that the course's
    // own view stays as it was.
    CViewCamera camera = GetCourse().GetCamera3D();
    camera.SetViewportSize(size);
    camera.SetViewRect(area);
    m_viewTransform = camera.GetTransform();
}
