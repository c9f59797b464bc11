// The dog path dialog as the user meets it: opened by the Properties command on a path of a
// course of numbered jumps, or as the kind's creation template, worked with keys and clicks,
// answered by its buttons and written to the test output folder for a look.

#include "ModalTestSupport.h"
#include "ToolkitTestSupport.h"

#include "ArchiveWriter.h"
#include "CourseSamples.h"
#include "GeometryMath.h"
#include "StringTable.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/DogPath.h"
#include "paths/FittedPathMode.h"
#include "paths/FreePathMode.h"
#include "paths/NumberedPathMode.h"
#include "paths/ObstacleNumber.h"
#include "rules/ShapeKinds.h"
#include "shapes/Portal.h"
#include "shapes/ShapeType.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kJumpTypeId = Kind::SingleBarJump.typeId;
constexpr CStringTable::Id kOkLabel = UiText::AlertOK;
constexpr CStringTable::Id kCancelLabel = UiText::AlertCancel;
constexpr CStringTable::Id kFittedEntry = UiText::DogPathFittedThroughObstacles;
constexpr CStringTable::Id kFitNowLabel = UiText::DogPathFitPathThrough;
constexpr CStringTable::Id kShowLengthLabel = UiText::DogPathShowLength;

QString Text(CStringTable::Id id)
{
    return QString::fromStdWString(GetString(id));
}

QAbstractButton* ButtonLabelled(QWidget* window, CStringTable::Id label)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text().remove('&') == Text(label))
            return button;
    }
    return nullptr;
}

// The pop-up that offers the fitted entry.
QComboBox* ConnectionList(QWidget* window)
{
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        if (combo->findText(Text(kFittedEntry)) >= 0)
            return combo;
    }
    return nullptr;
}

class DogPathDialogScreenshotTest : public ToolkitTest {
protected:
    // Three jumps in a row numbered 1 to 3, their bars across the row, on a course in US units.
    DogPathDialogScreenshotTest()
    {
        m_course.RestoreRingSize(14400, 12000);
        CCourseSettings settings = m_course.GetSettings();
        settings.metric = false;
        m_course.SetSettings(settings);
        for (int i = 0; i < 3; ++i) {
            const float x = 3000 + 3000 * static_cast<float>(i);
            PlaceShape(m_course, *FindShapeType(kJumpTypeId), { x, 6000 }, 90);
            auto& number = dynamic_cast<CObstacleNumber&>(
                PlaceShape(m_course, *FindShapeType(CObstacleNumber::kTypeId), { x, 6600 }, 0));
            number.SetNumberText(std::to_wstring(i + 1));
            number.JoinGroup(false);
            number.Rebuild();
        }
    }

    // A fitted path drawn across the jumps, selected, and the course's state checkpointed.
    CDogPath& FittedPath()
    {
        auto& path = dynamic_cast<CDogPath&>(PlaceShape(m_course, *FindShapeTypeByFileName("DogPath"), {}, 0));
        path.SetMode(GetFittedPathMode());
        CTransform placement;
        placement.SetTranslation2D({ 1000, 6000 });
        path.SetPlacement(placement);
        path.MoveTo({ 1000, 6000 });
        for (float x = 1030; x <= 11000; x += 30)
            path.DragTo({ x, 6000 });
        path.EndMove();
        path.Rebuild();
        path.SetSelected(true);
        m_course.CheckpointUndo(L"Path");
        return path;
    }

    // The act works the dialog once it shows; then it is grabbed and the button pressed.
    void WhenShown(const QString& name, CStringTable::Id button, const std::function<void(QWidget*)>& act)
    {
        m_shot = {};
        WhenModalShows([=, this](QWidget* window) {
            SettlePaints(window);
            act(window);
            SettlePaints(window);
            m_shot = window->grab().toImage();
            for (QLabel* label : window->findChildren<QLabel*>())
                m_labels.push_back(label->text().toStdWString());
            QAbstractButton* answer = ButtonLabelled(window, button);
            ASSERT_NE(answer, nullptr);
            QTest::mouseClick(answer, Qt::LeftButton);
        });
        m_name = name;
    }

    void SaveShot()
    {
        ASSERT_FALSE(m_shot.isNull());
        EXPECT_TRUE(m_shot.save(ShotPath(m_name, m_shot)));
    }

    std::vector<CDogPath*> Paths() const
    {
        std::vector<CDogPath*> paths;
        for (CShape* shape : m_course.GetShapes()) {
            if (auto* path = dynamic_cast<CDogPath*>(shape))
                paths.push_back(path);
        }
        return paths;
    }

    static size_t LinkCount(const CDogPath& path)
    {
        return static_cast<size_t>(std::ranges::count_if(path.GetPoints(), [](const CDogPathPoint& p) { return p.portal; }));
    }

    static std::string Record(CDogPath& path)
    {
        CArchiveWriter writer;
        writer.SetVersion(4, 34);
        path.SerializeExtra(writer);
        return writer.GetData();
    }

    CCourse m_course;
    QImage m_shot;
    QString m_name;
    std::vector<std::wstring> m_labels;
};

// The path goes free by the arrow key on its connection list and hides its length by a click;
// OK is one undo step, and undo gives the fitted path back.
TEST_F(DogPathDialogScreenshotTest, PropertiesOfAFittedPathChangedByKeyAndClick)
{
    CDogPath& path = FittedPath();
    ASSERT_EQ(LinkCount(path), 3u);
    const std::string before = Record(path);
    const std::wstring length = GetString(UiText::DogPathWholeLength, L"");
    bool unitsFollowed = false;
    WhenShown(QStringLiteral("dialog-dog-path"), kOkLabel, [&](QWidget* window) {
        QComboBox* connection = ConnectionList(window);
        ASSERT_NE(connection, nullptr);
        EXPECT_EQ(connection->currentText(), Text(kFittedEntry));
        EXPECT_EQ(connection->count(), 3);
        connection->setFocus();
        QTest::keyClick(connection, Qt::Key_Down);
        QAbstractButton* showLength = ButtonLabelled(window, kShowLengthLabel);
        QAbstractButton* fitNow = ButtonLabelled(window, kFitNowLabel);
        ASSERT_NE(showLength, nullptr);
        ASSERT_NE(fitNow, nullptr);
        EXPECT_FALSE(fitNow->isEnabled()) << "free";
        QTest::mouseClick(showLength, Qt::LeftButton, {}, QPoint(8, showLength->height() / 2));
        const auto combos = window->findChildren<QComboBox*>();
        unitsFollowed = std::ranges::any_of(combos, [](const QComboBox* c) { return !c->isEnabled(); });
    });
    m_course.EditSelectionProperties(false);
    SaveShot();
    EXPECT_TRUE(unitsFollowed);
    EXPECT_TRUE(std::ranges::any_of(m_labels, [&](const std::wstring& label) {
        return label.starts_with(length) && label.size() > length.size();
    })) << "the whole length shows";
    EXPECT_EQ(path.GetMode().GetIndex(), CFreePathMode::kIndex);
    EXPECT_EQ(LinkCount(path), 0u);
    EXPECT_FALSE(path.GetShowLength());

    EXPECT_NE(m_course.GetUndoLabel(), L"Path");
    m_course.Undo();
    ASSERT_EQ(Paths().size(), 1u);
    EXPECT_EQ(Record(*Paths().front()), before);
}

// Cancel after the same changes leaves the path and the undo history alone.
TEST_F(DogPathDialogScreenshotTest, CancelLeavesThePath)
{
    CDogPath& path = FittedPath();
    const std::string before = Record(path);
    WhenShown(QStringLiteral("dialog-dog-path-cancelled"), kCancelLabel, [](QWidget* window) {
        QComboBox* connection = ConnectionList(window);
        ASSERT_NE(connection, nullptr);
        connection->setFocus();
        QTest::keyClick(connection, Qt::Key_Down);
        QAbstractButton* showLength = ButtonLabelled(window, kShowLengthLabel);
        ASSERT_NE(showLength, nullptr);
        QTest::mouseClick(showLength, Qt::LeftButton, {}, QPoint(8, showLength->height() / 2));
    });
    m_course.EditSelectionProperties(false);
    EXPECT_EQ(Record(path), before);
    EXPECT_EQ(m_course.GetUndoLabel(), L"Path");
}

// Choosing the kind opens its template; the group's entry, one key up from the fitted one,
// ticks fit now for good, and OK places the numbered path through the jumps at once.
TEST_F(DogPathDialogScreenshotTest, TheTemplateOnTheGroupPlacesTheNumberedPath)
{
    m_course.CheckpointUndo(L"Jumps");
    bool fitNowFixed = false;
    WhenShown(QStringLiteral("dialog-dog-path-template"), kOkLabel, [&](QWidget* window) {
        QComboBox* connection = ConnectionList(window);
        ASSERT_NE(connection, nullptr);
        connection->setFocus();
        QTest::keyClick(connection, Qt::Key_Up);
        EXPECT_EQ(connection->currentIndex(), 0);
        QAbstractButton* fitNow = ButtonLabelled(window, kFitNowLabel);
        ASSERT_NE(fitNow, nullptr);
        fitNowFixed = fitNow->isChecked() && !fitNow->isEnabled();
    });
    m_course.BeginCreateShape(UiText::KindDogPath);
    SaveShot();
    EXPECT_TRUE(fitNowFixed);
    ASSERT_EQ(Paths().size(), 1u);
    const CDogPath& path = *Paths().front();
    EXPECT_EQ(path.GetMode().GetIndex(), CNumberedPathMode::kIndex);
    EXPECT_EQ(LinkCount(path), 3u);
    EXPECT_EQ(m_course.GetCreationDialog(), nullptr);
    m_course.Undo();
    EXPECT_TRUE(Paths().empty());
}

}
