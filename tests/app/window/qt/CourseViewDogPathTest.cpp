// The dog path as a user makes it in the course window: chosen in the palette, its template
// answered, drawn with the mouse through a jump, a tunnel, weave poles and a jump, a jump
// dragged aside with the path following, the drag undone with the window's shortcut, saved
// and opened again. Pictures of the fitted path on the map and in 3D go to the test output
// folder.

#include "ModalTestSupport.h"
#include "ShellTestSupport.h"

#include "CourseSamples.h"
#include "CourseSnapshot.h"
#include "GeometryMath.h"
#include "PrivateHome.h"
#include "TunnelFixtures.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "shapes/ViewCamera.h"
#include "paths/DogPath.h"
#include "paths/FittedPathMode.h"
#include "shapes/Portal.h"
#include "window/CourseView.h"
#include "window/ShapePalette.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr CStringTable::Id kDogPathButton = UiText::KindDogPath;
constexpr CStringTable::Id kOkLabel = UiText::AlertOK;
constexpr uint32_t kJumpTypeId = Kind::SingleBarJump.typeId;
constexpr uint32_t kWeavePolesTypeId = Kind::WeavePoles.typeId;
constexpr float kLine = 2500;

QPoint Pixel(CPoint point)
{
    return { static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y)) };
}

class CourseViewDogPathTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        auto made = std::make_unique<CCourse>();
        made->RestoreRingSize(11000, 5000);
        made->SetMargins({ 300, 300, 300, 300 });
        CCourse& course = *made;
        // The jumps turned across the line, so that the dog runs over their bars.
        m_firstJump = &PlaceShape(course, *FindShapeType(kJumpTypeId), { 1500, kLine }, 90);
        CTransform placement;
        placement.SetTranslation2D({ 2700, kLine });
        m_tunnel = MakePipeTunnel(course, { TunnelBodyKind::Arc, 1800, 0 }, placement).release();
        course.InsertIntoShapeSet(m_tunnel);
        m_tunnel->Rebuild();
        // Weave poles are entered at their end of +x: turned, from the left.
        m_weaves = &PlaceShape(course, *FindShapeType(kWeavePolesTypeId), { 6300, kLine }, 180);
        m_lastJump = &PlaceShape(course, *FindShapeType(kJumpTypeId), { 9300, kLine }, 90);
        m_window = CCourseWindow::Open(std::move(made));
        m_course = m_window->GetCourse();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowWidget(*m_window)));
        SettlePaints(View());
    }

    QWidget* View() { return GetPanelWidget(m_window->GetView()); }

    // Where the view shows the course point on the ground.
    QPoint PixelOf(CPoint point)
    {
        CPoint pixel;
        CCourseView& view = m_window->GetView();
        view.GetCamera().ProjectPoint(view.GetSceneView().InverseApply({ point.x, -point.y, 0 }), &pixel);
        return Pixel(pixel);
    }

    // A press, moves a few pixels apart with the button held, and a release.
    void Drag(const std::vector<CPoint>& through)
    {
        QWidget* view = View();
        MoveMouse(view, PixelOf(through.front()));
        QTest::mousePress(view, Qt::LeftButton, {}, PixelOf(through.front()));
        for (size_t i = 1; i < through.size(); ++i) {
            const QPoint from = PixelOf(through[i - 1]);
            const QPoint to = PixelOf(through[i]);
            const int steps = std::max(1, static_cast<int>(std::hypot(to.x() - from.x(), to.y() - from.y()) / 4));
            for (int k = 1; k <= steps; ++k) {
                const QPoint at = from + (to - from) * k / steps;
                QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(view, &move);
            }
        }
        QTest::mouseRelease(view, Qt::LeftButton, {}, PixelOf(through.back()));
    }

    // The menus' shortcuts answer only in the active window.
    void Shortcut(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QApplication::setActiveWindow(WindowWidget(*m_window));
        QTest::keyClick(View(), key, modifiers);
    }

    std::vector<CDogPath*> Paths() const
    {
        std::vector<CDogPath*> paths;
        for (CShape* shape : m_course->GetShapes()) {
            if (auto* path = dynamic_cast<CDogPath*>(shape))
                paths.push_back(path);
        }
        return paths;
    }

    // The linked point of the path on the shape's portals nearest the shape's placement.
    static const CDogPathPoint* LinkOn(const CDogPath& path, const CShape& shape)
    {
        for (const CDogPathPoint& point : path.GetPoints()) {
            if (point.portal && point.portal->GetOwner() == &shape)
                return &point;
        }
        return nullptr;
    }

    void Picture(const char* name)
    {
        SettlePaints(View());
        const QImage shot = WindowWidget(*m_window)->grab().toImage();
        EXPECT_TRUE(shot.save(QString::fromStdString(std::string(TREVALLE_TEST_OUTPUT "/") + name)));
    }

    CCourseWindow* m_window { nullptr };
    CCourse* m_course { nullptr };
    CShape* m_firstJump { nullptr };
    CShape* m_tunnel { nullptr };
    CShape* m_weaves { nullptr };
    CShape* m_lastJump { nullptr };
};

TEST_F(CourseViewDogPathTest, DrivenAsAUserWouldTheFittedPathFollowsAJumpAndIsSaved)
{
    // The kind from the palette; its template's OK keeps the fitted connection.
    const CRect button = m_window->GetPalette().FindButton(kDogPathButton)->GetRect();
    const QPoint centre(static_cast<int>((button.x0 + button.x1) / 2), static_cast<int>((button.y0 + button.y1) / 2));
    QWidget* palette = GetPanelWidget(m_window->GetPalette());
    bool answered = false;
    WhenModalShows([&](QWidget* dialog) {
        for (QAbstractButton* ok : dialog->findChildren<QAbstractButton*>()) {
            if (ok->text().remove('&') == QString::fromStdWString(GetString(kOkLabel))) {
                answered = true;
                QTest::mouseClick(ok, Qt::LeftButton);
                return;
            }
        }
    });
    MoveMouse(palette, centre);
    QTest::mouseClick(palette, Qt::LeftButton, {}, centre);
    ASSERT_TRUE(answered);
    ASSERT_EQ(m_window->GetPalette().GetTool(), kDogPathButton);

    // A stroke along the line of the obstacles, wavering a little as a hand does.
    std::vector<CPoint> stroke;
    for (float x = 400; x <= 10600; x += 400)
        stroke.push_back({ x, kLine + (static_cast<int>(x / 400) % 2 == 0 ? 40.0f : -40.0f) });
    Drag(stroke);
    const std::vector<CDogPath*> paths = Paths();
    ASSERT_EQ(paths.size(), 1u);
    const CDogPath& path = *paths.front();
    EXPECT_EQ(path.GetMode().GetIndex(), CFittedPathMode::kIndex);
    std::set<const CShape*> owners;
    for (const CDogPathPoint& point : path.GetPoints()) {
        if (point.portal)
            owners.insert(point.portal->GetOwner());
    }
    EXPECT_EQ(owners, (std::set<const CShape*> { m_firstJump, m_tunnel, m_weaves, m_lastJump }));
    ASSERT_NE(LinkOn(path, *m_lastJump), nullptr);
    const CPoint linkedBefore = LinkOn(path, *m_lastJump)->position;
    Picture("dog-path-fitted-map.png");
    const std::vector<CShapeFacts> drawn = SnapshotOf(*m_course).shapes;

    // The last jump dragged 600 down by its bar, off the path; the path follows.
    const CPoint grip { 9300, kLine + 200 };
    Drag({ grip, grip + CPoint { 0, 600 } });
    EXPECT_NEAR(m_lastJump->GetPlacement().GetTranslation2D().y, kLine + 600, 60);
    const CDogPathPoint* followed = LinkOn(*Paths().front(), *m_lastJump);
    ASSERT_NE(followed, nullptr);
    EXPECT_NEAR(followed->position.y - linkedBefore.y, 600, 60);

    Shortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(SnapshotOf(*m_course).shapes, drawn);

    CCourseSettings settings = m_course->GetSettings();
    settings.show3D = true;
    settings.camera3D = true;
    m_course->SetSettings(settings);
    m_course->SettingsChanged();
    Picture("dog-path-fitted-3d.png");
    settings.show3D = false;
    settings.camera3D = false;
    m_course->SetSettings(settings);
    m_course->SettingsChanged();

    const std::string folder = MakeTemporaryFolder("trevalle-dog-path");
    const std::wstring file = std::filesystem::path(folder + "/DogPath.agl").wstring();
    m_course->SetTitleAndPath(L"DogPath.agl", file);
    Shortcut(Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(m_course->IsModified());
    CloseCourseWindows();
    ASSERT_TRUE(OpenCourseFile(file, nullptr));
    const std::vector<CCourseWindow*> windows = CourseWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(SnapshotOf(*windows.front()->GetCourse()).shapes, drawn);
}

}
