// The dialogs of the obstacle numbers, the start and finish lines and the handler paths as the
// user sees them, shown modally for a shape of the course; the number's field is typed into as
// the user types. The pictures are only written to the test output folder to look at: what
// the dialogs show is checked on their controls.

#include "ModalTestSupport.h"
#include "ToolkitTestSupport.h"

#include "StringTable.h"
#include "course/Course.h"
#include "dialogs/HumanPathDlg.h"
#include "dialogs/ObstacleNumberDlg.h"
#include "dialogs/StartFinishDlg.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/EndLine.h"
#include "paths/HumanPath.h"
#include "paths/ObstacleNumber.h"
#include "shapes/ShapeType.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr CStringTable::Id kOkLabel = UiText::AlertOK;

class AnnotationDialogScreenshotTest : public ToolkitTest {
protected:
    AnnotationDialogScreenshotTest()
    {
        m_course.RestoreRingSize(14400, 12000);
        CCourseSettings settings = m_course.GetSettings();
        settings.metric = false;
        m_course.SetSettings(settings);
    }

    // A shape of the kind at the point, selected.
    template <typename Shape>
    Shape& Add(uint32_t typeId, CPoint at)
    {
        CTransform placement;
        placement.SetTranslation2D(at);
        auto* shape = dynamic_cast<Shape*>(CreateShapeAt(*FindShapeType(typeId), &m_course, placement, nullptr).release());
        EXPECT_NE(shape, nullptr);
        m_course.InsertIntoShapeSet(shape);
        shape->SetSelected(true);
        return *shape;
    }

    // The kind's dialog fed with the selected shapes, run: the act sees its window, then the
    // dialog is grabbed and its OK pressed. Applied to the course once accepted.
    void EditSelection(const QString& name, const std::function<void(QWidget*)>& act)
    {
        const CShape* first = *m_course.GetShapes().begin();
        std::unique_ptr<CShapeDialog> dialog =
            first->GetType()->CreatePropertiesDialog(&m_course, CShapeType::kUnsetNameId);
        for (const CShape* shape : m_course.GetShapes())
            shape->AddToPropertiesDialog(dialog.get());
        QImage shot;
        WhenModalShows([&](QWidget* window) {
            SettlePaints(window);
            act(window);
            SettlePaints(window);
            shot = window->grab().toImage();
            for (QPushButton* button : window->findChildren<QPushButton*>()) {
                if (button->text().remove('&').toStdWString() == GetString(kOkLabel))
                    button->click();
            }
        });
        ASSERT_TRUE(dialog->DoModal());
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(ShotPath(name, shot)));
        m_course.ApplyPropertiesDialog(std::move(dialog));
    }

    static QAbstractButton* ButtonLabelled(QWidget* window, CStringTable::Id label)
    {
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->text().remove('&').toStdWString() == GetString(label))
                return button;
        }
        return nullptr;
    }

    CCourse m_course;
};

TEST_F(AnnotationDialogScreenshotTest, TheNumberFieldKeepsFourOfFiveTypedCharacters)
{
    auto& number = Add<CObstacleNumber>(CObstacleNumber::kTypeId, { 2000, 2000 });
    number.SetNumberText(L"1");
    number.JoinGroup(true);
    QString shown;
    EditSelection(QStringLiteral("dialog-obstacle-number"), [&](QWidget* window) {
        auto* field = window->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("12345"));
        shown = field->text();
        EXPECT_NE(window->findChild<QComboBox*>(), nullptr);
        EXPECT_NE(window->findChild<QCheckBox*>(), nullptr);
    });
    EXPECT_EQ(shown, QStringLiteral("1234"));
    EXPECT_EQ(number.GetNumberText(), L"1234");
}

TEST_F(AnnotationDialogScreenshotTest, StartAndFinishLineDialog)
{
    auto& line = Add<CEndLine>(CEndLine::kTypeId, { 2000, 2000 });
    EditSelection(QStringLiteral("dialog-start-finish"), [](QWidget* window) {
        QAbstractButton* finish = ButtonLabelled(window, UiText::StartFinishFinishLine);
        ASSERT_NE(finish, nullptr);
        EXPECT_TRUE(ButtonLabelled(window, UiText::StartFinishStartLine)->isChecked());
        finish->click();
    });
    EXPECT_EQ(line.GetLineKind(), CStartFinishDlg::kFinish);
}

TEST_F(AnnotationDialogScreenshotTest, HandlerPathDialog)
{
    auto& path = Add<CHumanPath>(CHumanPath::kTypeId, { 2000, 2000 });
    path.AppendPoint({ 0, 0 });
    path.AppendPoint({ 2400, 0 });
    path.SetShowLength(false);
    EditSelection(QStringLiteral("dialog-human-path"), [](QWidget* window) {
        QAbstractButton* dashed = ButtonLabelled(window, UiText::HandlerPathDashedLine);
        QAbstractButton* showLength = ButtonLabelled(window, UiText::HandlerPathShowLength);
        ASSERT_NE(dashed, nullptr);
        ASSERT_NE(showLength, nullptr);
        auto* units = window->findChild<QComboBox*>();
        ASSERT_NE(units, nullptr);
        EXPECT_FALSE(units->isEnabled());
        dashed->click();
        showLength->click();
        EXPECT_TRUE(units->isEnabled());
    });
    EXPECT_EQ(path.GetPen(), 2);
    EXPECT_TRUE(path.GetShowLength());
}

}
