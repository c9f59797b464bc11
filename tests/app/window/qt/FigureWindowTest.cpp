// The figures' dialogs as a course window opens them: choosing a figure in the palette shows
// its creation template, whose pose the next figure placed takes; the window's Properties
// button opens the placed figure's own dialog, and undo takes its edit back.

#include "ShellTestSupport.h"

#include "ModalTestSupport.h"
#include "QtControl.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "shapes/ShellServices.h"
#include "paths/DogPose.h"
#include "paths/DogShape.h"
#include "paths/HumanPose.h"
#include "paths/HumanShape.h"
#include "shapes/Shape.h"
#include "window/CourseView.h"
#include "window/ShapePalette.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

void Press(CButton& button)
{
    auto* view = dynamic_cast<CQtNativeView<CNativeButton>*>(button.GetNativeView());
    auto* widget = view ? qobject_cast<QAbstractButton*>(view->GetWidget()) : nullptr;
    ASSERT_NE(widget, nullptr);
    widget->click();
}

// The pose list of the dialog shown: the pop-up that offers the figure's first preset.
QComboBox* PoseListIn(QWidget* window, CStringTable::Id firstPreset)
{
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        if (combo->findText(QString::fromStdWString(GetString(firstPreset))) >= 0)
            return combo;
    }
    return nullptr;
}

// Once the dialog shows: the pose list's entry is noted, the entry given chosen and OK
// pressed.
void ChooseAndAccept(CStringTable::Id firstPreset, int entry, int* shown)
{
    WhenModalShows([firstPreset, entry, shown](QWidget* window) {
        QComboBox* combo = PoseListIn(window, firstPreset);
        ASSERT_NE(combo, nullptr);
        *shown = combo->currentData().toInt();
        const int index = combo->findData(entry);
        ASSERT_GE(index, 0);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->isDefault())
                button->click();
        }
    });
}

class FigureWindowTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        CMessageBox::SetPresenter(AnswerAsPlanned);
        GetHintCounts().clear();
        GetShownHints().clear();
        auto made = std::make_unique<CCourse>();
        made->RestoreRingSize(3000, 2000);
        m_window = CCourseWindow::Open(std::move(made));
        m_course = m_window->GetCourse();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowWidget(*m_window)));
        SettlePaints(GetPanelWidget(m_window->GetView()));
    }

    void TearDown() override
    {
        CMessageBox::SetPresenter(nullptr);
        ShellTest::TearDown();
    }

    void Place(CPoint coursePoint)
    {
        CCourseView& view = m_window->GetView();
        CPoint pixel;
        view.GetCamera().ProjectPoint(view.GetSceneView().InverseApply({ coursePoint.x, -coursePoint.y, 0 }), &pixel);
        view.NativeMouseDown({ pixel, {} });
        view.NativeMouseUp({ pixel, {} });
    }

    const CShape& OnlyShape() const
    {
        EXPECT_EQ(m_course->GetShapes().size(), 1U);
        return **m_course->GetShapes().begin();
    }

    struct CKind {
        CStringTable::Id nameId;
        CStringTable::Id firstPreset;
    };

    // The template, chosen in the palette, takes the second preset, and the figure placed
    // takes it; the figure's dialog shows that preset and takes the third, and undo takes
    // that back.
    template <typename Shape>
    void PlaceAndEdit(const CKind& kind)
    {
        const auto values = [this] { return dynamic_cast<const Shape&>(OnlyShape()).GetPose().GetValues(); };
        int templateEntry = -1;
        ChooseAndAccept(kind.firstPreset, 2, &templateEntry);
        m_window->GetPalette().FindButton(kind.nameId)->DoCommand();
        EXPECT_EQ(templateEntry, 1);
        Place({ 1500, 1000 });
        const std::vector<int32_t> placed = values();
        const Shape& figure = dynamic_cast<const Shape&>(OnlyShape());
        EXPECT_TRUE(figure.GetPose().EqualValues(figure.GetPose().GetPresetPose(kind.firstPreset + 1)));
        m_course->ResetModified(true);

        m_window->GetPalette().ClearTool();
        int shownEntry = -1;
        ChooseAndAccept(kind.firstPreset, 3, &shownEntry);
        Press(m_window->GetPropertiesButton());
        EXPECT_EQ(shownEntry, 2);
        const Shape& edited = dynamic_cast<const Shape&>(OnlyShape());
        EXPECT_TRUE(edited.GetPose().EqualValues(edited.GetPose().GetPresetPose(kind.firstPreset + 2)));
        m_course->Undo();
        EXPECT_EQ(values(), placed);
    }

    CCourseWindow* m_window { nullptr };
    CCourse* m_course { nullptr };
};

TEST_F(FigureWindowTest, APaletteDogTakesItsTemplatesPoseAndItsPropertiesEditIt)
{
    PlaceAndEdit<CDogShape>({ UiText::KindDogFigure, CDogPose::kFirstPresetId });
}

TEST_F(FigureWindowTest, APalettePersonTakesItsTemplatesPoseAndItsPropertiesEditIt)
{
    PlaceAndEdit<CHumanShape>({ UiText::KindHumanFigure, CHumanPose::kFirstPresetId });
}

}
