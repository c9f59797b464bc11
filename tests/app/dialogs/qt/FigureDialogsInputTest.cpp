// The figure dialogs with their panes, driven through their widgets as the user drives them:
// a preview clicked, a handle dragged in the pose-edit pane, a preset chosen, a scale typed;
// the figures checked after OK and undo. Each dialog's picture goes to the test output folder.

#include "ModalTestSupport.h"
#include "QtControl.h"
#include "QtPanelView.h"
#include "ToolkitTestSupport.h"

#include "Camera.h"
#include "GraphicsSystems.h"
#include "MessageBox.h"
#include "PopupList.h"
#include "SkinnedModel.h"
#include "SpinEdit.h"
#include "course/Course.h"
#include "obstacles/ShapeTypeLookup.h"
#include "shapes/ShellServices.h"
#include "dialogs/DogShapeDlg.h"
#include "dialogs/HumanShapeDlg.h"
#include "figures/FigureModels.h"
#include "measure/AppTexts.h"
#include "paths/DogPose.h"
#include "paths/DogShape.h"
#include "paths/HumanShape.h"
#include "shapes/ShapeType.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr CStringTable::Id kJumping = UiText::DogJumping;
constexpr int kTailLift = 22;
constexpr int kTailLiftHandle = 18;
constexpr size_t kLeftPreview = 3;
constexpr size_t kFrontPreview = 2;

std::vector<std::wstring> g_messages;

CMessageBox::Button Record(const std::wstring& text, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&)
{
    g_messages.push_back(text);
    return CMessageBox::OK;
}

template <typename NativeBase>
QWidget* WidgetOf(CControl& control)
{
    auto* view = dynamic_cast<CQtNativeView<NativeBase>*>(control.GetNativeView());
    return view ? view->GetWidget() : nullptr;
}

void Press(CButton& button)
{
    auto* widget = qobject_cast<QAbstractButton*>(WidgetOf<CNativeButton>(button));
    ASSERT_NE(widget, nullptr);
    widget->click();
}

void Choose(CPopupList& list, int index)
{
    auto* combo = qobject_cast<QComboBox*>(WidgetOf<CNativePopupList>(list));
    ASSERT_NE(combo, nullptr);
    const int shown = combo->findData(index);
    ASSERT_GE(shown, 0);
    combo->setCurrentIndex(shown);
    emit combo->activated(shown);
}

void Type(CSpinEdit& field, const QString& text)
{
    QWidget* widget = WidgetOf<CNativeSpinEdit>(field);
    QLineEdit* edit = widget ? widget->findChild<QLineEdit*>() : nullptr;
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void DragMouse(QWidget* widget, QPoint point)
{
    QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// Where a world point shows in the pane, in its widget's pixels.
QPoint PixelIn(CScenePane& pane, const CVector3& world)
{
    CPoint screen;
    pane.MakeCamera().ProjectPoint(pane.m_viewTransform.InverseApply(world), &screen);
    return { static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(screen.y)) };
}

bool IsBlue(QColor colour)
{
    return colour.blue() > 200 && colour.red() < 60 && colour.green() < 60;
}

// The share of black pixels the screen shows over the widget: a window whose OpenGL
// composition fails is black on the screen, while QWidget::grab, which draws it anew, sees
// nothing wrong.
double ShareShownBlack(QWidget* widget)
{
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    const QImage shown = widget->screen()
                             ->grabWindow(0, origin.x(), origin.y(), widget->width(), widget->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    qint64 black = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            black += shown.pixel(x, y) == qRgb(0, 0, 0);
    }
    return shown.isNull() ? 1 : static_cast<double>(black) / (static_cast<double>(shown.width()) * shown.height());
}

class FigureDialogsInputTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        ASSERT_TRUE(HasAcceleratedSystem());
        g_messages.clear();
        CMessageBox::SetPresenter(Record);
        GetHintCounts().clear();
        GetShownHints().clear();
        m_course.RestoreRingSize(14400, 12000);
    }

    // Windows of the tests running beside this one may lie over the dialog for a while: the
    // least share of a few looks, the dialog raised before each.
    static double LeastShownBlack(QWidget* window, QWidget* widget)
    {
        double least = 1;
        for (int look = 0; look < 5 && least > 0.01; ++look) {
            window->raise();
            Settle(100);
            least = std::min(least, ShareShownBlack(widget));
        }
        return least;
    }

    template <typename Shape>
    Shape& Add(uint32_t typeId)
    {
        CTransform placement;
        placement.SetTranslation2D({ 1000 + 900 * static_cast<float>(m_course.GetShapes().size()), 3000 });
        auto* shape = dynamic_cast<Shape*>(CreateShapeAt(*FindShapeType(typeId), &m_course, placement, nullptr).release());
        EXPECT_NE(shape, nullptr);
        shape->SetSelected(true);
        shape->Rebuild();
        m_course.InsertIntoShapeSet(shape);
        return *shape;
    }

    // The selection's dialog as the Properties command runs it; the look acts once it shows,
    // after its picture is taken when named, and a dialog still open then is cancelled.
    template <typename Dialog>
    bool EditSelection(const std::function<void(Dialog&, QWidget*)>& look, const QString& shot = {})
    {
        const CShape* first = nullptr;
        for (const CShape* shape : m_course.GetShapes()) {
            if (shape->IsSelected() && !first)
                first = shape;
        }
        if (!first)
            return false;
        std::unique_ptr<CShapeDialog> dialog = first->GetType()->CreatePropertiesDialog(&m_course, CShapeType::kUnsetNameId);
        for (const CShape* shape : m_course.GetShapes()) {
            if (shape->IsSelected())
                shape->AddToPropertiesDialog(dialog.get());
        }
        auto* typed = dynamic_cast<Dialog*>(dialog.get());
        EXPECT_NE(typed, nullptr);
        if (!typed)
            return false;
        WhenModalShows([this, typed, look, shot](QWidget* window) {
            SettlePaints(window);
            if (!shot.isEmpty()) {
                const QImage image = window->grab().toImage();
                EXPECT_TRUE(image.save(ShotPath(shot, image)));
            }
            if (look)
                look(*typed, window);
            if (!typed->IsEnded())
                Press(typed->GetCancelButton());
        });
        if (!dialog->DoModal())
            return false;
        m_course.ApplyPropertiesDialog(std::move(dialog));
        return true;
    }

    template <typename Shape>
    Shape& OnlyShape()
    {
        EXPECT_EQ(m_course.GetShapes().size(), 1U);
        return dynamic_cast<Shape&>(**m_course.GetShapes().begin());
    }

    CCourse m_course;
};

TEST_F(FigureDialogsInputTest, EachFigureDialogShowsItsPanes)
{
    CDogShape& dog = Add<CDogShape>(CDogShape::kTypeId);
    bool dogPanes = false;
    double shownBlack = 1;
    EditSelection<CDogShapeDlg>([&](CDogShapeDlg& dialog, QWidget* window) {
        QWidget* pane = GetPanelWidget(dialog.GetPoseEditPane());
        dogPanes = dialog.ShowsPanes() && pane->isVisible();
        shownBlack = LeastShownBlack(window, pane);
    }, QStringLiteral("figure-dialog-dog"));
    EXPECT_TRUE(dogPanes);
    // The screen shows the pane's sky and grass.
    EXPECT_LT(shownBlack, 0.05);

    dog.SetSelected(false);
    Add<CHumanShape>(CHumanShape::kTypeId);
    bool humanPanes = false;
    EditSelection<CHumanShapeDlg>([&](CHumanShapeDlg& dialog, QWidget*) {
        humanPanes = dialog.ShowsPanes() && GetPanelWidget(dialog.GetPreviewPane(0))->isVisible();
    }, QStringLiteral("figure-dialog-human"));
    EXPECT_TRUE(humanPanes);
}

// The dog in the jumping pose but for its tail, lifted one step less: dragging the tail's
// handle to where the jumping pose puts it, seen from the left preview, gives that pose and
// selects its preset; OK poses the dog and undo takes it back.
TEST_F(FigureDialogsInputTest, DraggingAHandleOntoAPresetSelectsItAndOkPosesTheDog)
{
    CDogShape& dog = Add<CDogShape>(CDogShape::kTypeId);
    CDogPose& pose = dog.GetPose();
    pose.CopyValues(pose.GetPresetPose(kJumping));
    pose.SetValue(kTailLift, pose.GetValue(kTailLift) - 10);
    pose.ApplyPose();
    const std::vector<int32_t> before = pose.GetValues();
    m_course.ResetModified(true);

    const std::unique_ptr<CSkinnedModel> model = MakeDogModel();
    CDogPose jumping(model.get());
    jumping.CopyValues(jumping.GetPresetPose(kJumping));

    int32_t entryBefore = -1;
    int32_t entryAfter = -1;
    bool frameMoved = false;
    bool pointingOverHandle = false;
    bool closedWhileDragging = false;
    EXPECT_TRUE(EditSelection<CDogShapeDlg>([&](CDogShapeDlg& dialog, QWidget* window) {
        entryBefore = dialog.GetPoseList().GetSelection();
        CPoseEditPane& editPane = dialog.GetPoseEditPane();
        QWidget* left = GetPanelWidget(dialog.GetPreviewPane(kLeftPreview));
        QTest::mouseClick(left, Qt::LeftButton, {}, QPoint(40, 40));
        ASSERT_EQ(editPane.GetActivePane(), &dialog.GetPreviewPane(kLeftPreview));
        EXPECT_TRUE(editPane.m_viewTransform == dialog.GetPreviewPane(kLeftPreview).m_viewTransform);

        // The blue frame went with the click.
        SettlePaints(window);
        const QImage shot = window->grab().toImage();
        EXPECT_TRUE(shot.save(ShotPath(QStringLiteral("figure-dialog-dog-left-view"), shot)));
        const auto frameAt = [&](size_t preview) {
            QWidget* widget = GetPanelWidget(dialog.GetPreviewPane(preview));
            return ShownAt(shot, widget->mapTo(window, QPoint(0, widget->height() / 2)));
        };
        frameMoved = IsBlue(frameAt(kLeftPreview)) && !IsBlue(frameAt(kFrontPreview));

        QWidget* pane = GetPanelWidget(editPane);
        const QPoint from = PixelIn(editPane, dialog.GetPose().GetHandlePosition(kTailLiftHandle));
        const QPoint to = PixelIn(editPane, jumping.GetHandlePosition(kTailLiftHandle));
        EXPECT_NE(from, to);
        // Qt drops a move to where the pointer already is, and an event of the display's own
        // pointer may come between a synthetic move and the cursor it sets: the pointer comes
        // again from the pixel beside until the cursor shows the hover.
        pointingOverHandle = QTest::qWaitFor([&] {
            MoveMouse(pane, from + QPoint(1, 1));
            MoveMouse(pane, from);
            return pane->cursor().shape() == Qt::PointingHandCursor;
        }, 2000);
        QTest::mousePress(pane, Qt::LeftButton, {}, from);
        EXPECT_TRUE(editPane.IsDragging());
        closedWhileDragging = pane->cursor().shape() == Qt::ClosedHandCursor;
        for (int step = 1; step <= 4; ++step)
            DragMouse(pane, from + (to - from) * step / 4);
        QTest::mouseRelease(pane, Qt::LeftButton, {}, to);
        EXPECT_FALSE(editPane.IsDragging());
        entryAfter = dialog.GetPoseList().GetSelection();
        Press(dialog.GetDefaultButton());
    }));
    EXPECT_EQ(entryBefore, 0);
    EXPECT_TRUE(frameMoved);
    EXPECT_TRUE(pointingOverHandle);
    EXPECT_TRUE(closedWhileDragging);
    EXPECT_EQ(entryAfter, static_cast<int32_t>(kJumping - CDogPose::kFirstPresetId) + 1);
    EXPECT_TRUE(OnlyShape<CDogShape>().GetPose().EqualValues(jumping));
    m_course.Undo();
    EXPECT_EQ(OnlyShape<CDogShape>().GetPose().GetValues(), before);
}

TEST_F(FigureDialogsInputTest, ATypedScaleOutsideItsRangeRefusesOkAndTheNextIsTaken)
{
    CHumanShape& human = Add<CHumanShape>(CHumanShape::kTypeId);
    m_course.ResetModified(true);
    bool refused = false;
    EXPECT_TRUE(EditSelection<CHumanShapeDlg>([&](CHumanShapeDlg& dialog, QWidget*) {
        Choose(dialog.GetPoseList(), 2);
        Type(dialog.GetScaleField(), QStringLiteral("20"));
        Press(dialog.GetDefaultButton());
        refused = !dialog.IsEnded() && g_messages.size() == 1;
        Type(dialog.GetScaleField(), QStringLiteral("150"));
        Press(dialog.GetDefaultButton());
    }));
    EXPECT_TRUE(refused);
    CHumanShape& edited = OnlyShape<CHumanShape>();
    EXPECT_EQ(&edited, &human);
    EXPECT_EQ(edited.GetScale(), 150);
    EXPECT_TRUE(edited.GetPose().EqualValues(edited.GetPose().GetPresetPose(CHumanPose::kFirstPresetId + 1)));
    m_course.Undo();
    EXPECT_EQ(OnlyShape<CHumanShape>().GetScale(), 100);
}

}
