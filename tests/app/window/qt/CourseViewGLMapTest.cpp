// The map on a GL surface repaints only the part of its frame where shapes changed, and the
// frame it keeps then shows what a whole repaint would: a shape moved onto another and off
// it, turned by its handle, a line's end dragged, a shape dragged back under the line, and the
// last drag undone and redone. The rest of the kept frame is not drawn again, nor what misses
// the part.

#include "ShellTestSupport.h"

#include "KeptFrame.h"
#include "PartRepaintDrags.h"

#include "CourseSamples.h"
#include "FreshProcess.h"
#include "GraphicsSystems.h"
#include "OpenGL3Graphics.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "shapes/Shape.h"
#include "window/CourseView.h"
#include "window/CourseWindow.h"

#include "QtGLView.h"

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr CommandId kUndoCommand = UiText::EditMenuUndo;
constexpr CommandId kRedoCommand = UiText::EditMenuRedo;

class CourseViewGLMapTest : public ShellTest {};

TEST_F(CourseViewGLMapTest, AStepRepaintsItsPartAsAWholeRepaintWould)
{
    if (!HasAcceleratedSystem())
        GTEST_SKIP() << "no accelerated system";
    // A process chooses its graphics once: the test's own keeps the GL map.
    EXPECT_IN_FRESH_PROCESS({
        CCourseWindow* window = OpenPartRepaintWindow();
        CCourse& course = *window->GetCourse();
        CCourseView& view = window->GetView();
        QWidget* widget = GetPanelWidget(view);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowWidget(*window)));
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
        const std::vector<CPartRepaintDrag> drags = PlacePartRepaintDrags(course);
        show();

        // After each step the kept frame, then the frame a whole repaint gives.
        const auto expectAsWhole = [&] {
            const QImage kept = KeptFrame(*surface);
            view.Invalidate();
            view.RedrawNow();
            const QImage whole = KeptFrame(*surface);
            ASSERT_FALSE(whole.isNull());
            EXPECT_TRUE(kept == whole);
        };
        for (const CPartRepaintDrag& drag : drags) {
            SCOPED_TRACE(drag.name);
            course.DeselectAll();
            drag.shape->SetSelected(true);
            show();
            const CRect followerBounds = drag.follower ? drag.follower->GetMapBounds() : CRect {};
            view.NativeMouseDown({ pixelOf(drag.way.front()), {} });
            ASSERT_NE(view.GetDragMode(), CCourseView::kNoDrag);
            for (size_t step = 1; step < drag.way.size(); ++step) {
                SCOPED_TRACE(step);
                view.NativeMouseMove({ pixelOf(drag.way[step]), {} });
                expectAsWhole();
            }
            view.NativeMouseUp({ pixelOf(drag.way.back()), {} });
            show();
            if (drag.follower) {
                EXPECT_NE(drag.follower->GetMapBounds(), followerBounds);
            }
        }
        const std::vector<std::pair<const char*, std::function<void()>>> edits {
            { "undone", [&] { window->OnUndo(kUndoCommand); } },
            { "redone", [&] { window->OnRedo(kRedoCommand); } },
        };
        for (const auto& [name, edit] : edits) {
            SCOPED_TRACE(name);
            edit();
            expectAsWhole();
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

// An undo or redo of one moved shape among many draws only what reaches the part it repaints:
// its frames make far fewer OpenGL calls than a whole repaint of the course. Qt paints the
// panel beneath its surface when it shows the surface's new frame; that paint draws no whole
// frame while the surface redraws a part onto the frame it keeps.
TEST_F(CourseViewGLMapTest, AnUndoOrRedoOfOneShapeDrawsOnlyWhatReachesItsPart)
{
    if (!HasAcceleratedSystem())
        GTEST_SKIP() << "no accelerated system";
    EXPECT_IN_FRESH_PROCESS({
        CCourseWindow* window = OpenPartRepaintWindow();
        CCourse& course = *window->GetCourse();
        CCourseView& view = window->GetView();
        QWidget* widget = GetPanelWidget(view);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowWidget(*window)));
        ASSERT_NE(WaitForSurface(widget), nullptr);
        CShape* moved = nullptr;
        for (int row = 0; row < 10; ++row) {
            for (int column = 0; column < 16; ++column)
                moved = &PlaceShape(course, *FindShapeType(Kind::TireJump.typeId),
                                    { 200.0f + 175 * column, 200.0f + 175 * row }, 0);
        }
        course.ResetModified(true);
        CTransform placement = moved->GetPlacement();
        placement.SetTranslation2D(placement.GetTranslation2D() + CPoint { 100, 0 });
        moved->SetPlacement(placement);
        course.CheckpointUndo(L"Move");
        course.StateChanged();
        SettlePaints(widget);
        // The OpenGL calls of an action run in a turn of an event loop, as a key press runs,
        // and of the events it leaves due.
        const auto callsOf = [&](const std::function<void()>& action) {
            const uint64_t before = COpenGL3Graphics::GetCallCount();
            QEventLoop loop;
            QTimer::singleShot(0, &loop, [&] {
                action();
                loop.quit();
            });
            loop.exec();
            QApplication::processEvents();
            return COpenGL3Graphics::GetCallCount() - before;
        };
        const uint64_t whole = callsOf([&] {
            view.Invalidate();
            view.RedrawNow();
        });
        // Each direction more than once: the paint beneath the surface does not come every time.
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(round);
            for (const bool undo : { true, false }) {
                SCOPED_TRACE(undo ? "undo" : "redo");
                const uint64_t step = callsOf([&] {
                    if (undo)
                        window->OnUndo(kUndoCommand);
                    else
                        window->OnRedo(kRedoCommand);
                });
                EXPECT_GT(step, 0u);
                EXPECT_LT(step * 3, whole);
            }
        }
    });
}

}
