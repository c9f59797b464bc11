// A drag step in the 3D view repaints only the part of its frame where shapes changed, and the
// frame the surface keeps then shows what a whole repaint of the moved course would: a shape
// moved onto another and off it, turned by its handle, a line's end dragged, a shape dragged
// back under the line, and a number, whose label faces the view, dragged far off and near.
// What lies away from the part is not drawn again.

#include "ShellTestSupport.h"

#include "KeptFrame.h"
#include "PartRepaintDrags.h"

#include "FreshProcess.h"
#include "GraphicsSystems.h"
#include "OpenGL3Graphics.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "shapes/Shape.h"
#include "shapes/ViewCamera.h"
#include "window/CourseView.h"
#include "window/CourseWindow.h"

#include "QtGLView.h"

#include <QApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr CommandId kView3DCommand = UiText::ViewMenu3DView;

// How many pixels of the two frames differ.
int DifferingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return count;
}

class CourseView3DDragTest : public ShellTest {};

TEST_F(CourseView3DDragTest, AStepRepaintsItsPartAsAWholeFrameOfTheMovedCourseWould)
{
    if (!HasAcceleratedSystem())
        GTEST_SKIP() << "no accelerated system";
    // A process chooses its graphics once: the test's own keeps the accelerated one.
    EXPECT_IN_FRESH_PROCESS({
        CCourseWindow* window = OpenPartRepaintWindow();
        CCourse& course = *window->GetCourse();
        CCourseView& view = window->GetView();
        QWidget* widget = GetPanelWidget(view);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowWidget(*window)));
        std::vector<CPartRepaintDrag> drags = PlacePartRepaintDrags(course);
        // A label facing the view is sized by its depth in the view.
        CShape& number = PlaceShape(course, *FindShapeType(Kind::ObstacleNumber.typeId), { 2600, 1700 }, 0);
        drags.push_back({ "a number, far off and near", &number,
                          { { 2600, 1700 }, { 2600, 900 }, { 2700, 300 }, { 2500, 1800 } } });
        window->OnView3D(kView3DCommand);
        ASSERT_TRUE(course.GetSettings().show3D);
        CQtGLView* surface = WaitForSurface(widget);
        ASSERT_NE(surface, nullptr);
        const auto show = [&] {
            course.StateChanged();
            SettlePaints(widget);
            view.Invalidate();
            view.RedrawNow();
        };
        const auto pixelOf = [&view](CPoint point) {
            CPoint pixel;
            view.GetCamera().ProjectPoint(view.GetSceneView().InverseApply({ point.x, -point.y, 0 }), &pixel);
            return pixel;
        };
        show();
        // The eye raised since the shapes were measured: the labels facing it have grown.
        CViewCamera record = course.GetViewSettings();
        const float height = record.GetPosition().z;
        record.SetPosition({ record.GetPosition().x, record.GetPosition().y, height * 2.5f });
        course.SetViewSettings(record);
        ASSERT_GT(course.GetViewSettings().GetPosition().z, height * 2);
        show();

        // After each step the kept frame, then the frame a whole repaint gives.
        const auto expectAsWhole = [&] {
            const QImage kept = KeptFrame(*surface);
            view.Invalidate();
            view.RedrawNow();
            const QImage whole = KeptFrame(*surface);
            ASSERT_FALSE(whole.isNull());
            EXPECT_EQ(DifferingPixels(kept, whole), 0);
        };
        for (const CPartRepaintDrag& drag : drags) {
            SCOPED_TRACE(drag.name);
            course.DeselectAll();
            drag.shape->SetSelected(true);
            show();
            view.NativeMouseDown({ pixelOf(drag.way.front()), {} });
            ASSERT_NE(view.GetDragMode(), CCourseView::kNoDrag);
            for (size_t step = 1; step < drag.way.size(); ++step) {
                SCOPED_TRACE(step);
                view.NativeMouseMove({ pixelOf(drag.way[step]), {} });
                expectAsWhole();
            }
            view.NativeMouseUp({ pixelOf(drag.way.back()), {} });
            show();
        }

        // A step far from the corner leaves the corner's pixel as the frame held it.
        const QPoint corner(2, 2);
        view.NativeMouseDown({ pixelOf({ 1000, 1700 }), {} });
        ASSERT_EQ(view.GetDragMode(), CCourseView::kMoveDrag);
        QApplication::processEvents();
        MarkKeptFrame(*surface, corner);
        view.NativeMouseMove({ pixelOf({ 1050, 1700 }), {} });
        EXPECT_EQ(KeptPixel(*surface, corner), QColor(Qt::magenta));
        view.NativeMouseUp({ pixelOf({ 1050, 1700 }), {} });
    });
}

}
