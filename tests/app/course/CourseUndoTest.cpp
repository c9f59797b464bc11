#include "CourseSamples.h"
#include "CourseSnapshot.h"
#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "StringTable.h"
#include "TestShape.h"
#include "course/Course.h"
#include "course/ShellServices.h"
#include "files/CourseText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

const CTestShapeType& UndoShapeType()
{
    static const CTestShapeType type(982);
    return type;
}

void AddShape(CCourse& course, CPoint position)
{
    auto shape = std::make_unique<CTestShape>();
    CTransform placement;
    placement.SetTranslation2D(position);
    shape->Init(&course, &UndoShapeType(), placement, DisplayState::Normal);
    course.InsertIntoShapeSet(shape.release());
}

// The crash log's lines, as the error log wrote them.
std::string CrashLogText()
{
    std::ifstream in(std::string(getenv("HOME")) + "/Documents/" + CErrorLog::GetObject().m_crashLogName,
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A value as a checkpoint printed it: "\x" and two hexadecimal digits stand for a byte.
std::string Unescaped(const std::string& printed)
{
    std::string bytes;
    for (size_t i = 0; i < printed.size(); ++i) {
        if (printed.compare(i, 2, "\\x") == 0 && i + 4 <= printed.size()) {
            bytes += static_cast<char>(std::stoi(printed.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            bytes += printed[i];
        }
    }
    return bytes;
}

// The course text of the last line of this unit's checkpoints that holds one, unescaped.
std::string LastCourseTextInCrashLog()
{
    std::istringstream lines(CrashLogText());
    std::string line;
    std::string text;
    while (std::getline(lines, line)) {
        const size_t value = line.find(' ');
        if (line.starts_with("CourseUndo:") && line.find("Begin Trevalle") != std::string::npos)
            text = Unescaped(line.substr(value + 1));
    }
    return text;
}

TEST(CourseUndoTest, ACrashLogHoldsTheCourseAsTheLastStepLeftIt)
{
    CCourse course;
    AddShape(course, { 100, 200 });
    course.CheckpointUndo(L"Add");
    const std::string atTheStep = CourseText(course, {});
    // Changes after the step that no step recorded yet.
    AddShape(course, { 300, 400 });
    (*course.GetShapes().begin())->SetPlacement(CTransform());
    {
        // A failed check writes the crash log.
        CExpectedCheck expected("CourseUndo");
        course.GetRedoLabel();
    }

    const std::string logged = LastCourseTextInCrashLog();
    EXPECT_EQ(logged, atTheStep);
    CCourse read;
    std::istringstream in(logged);
    ASSERT_TRUE(ReadCourseText(read, in, {}));
    ASSERT_EQ(read.GetShapes().size(), 1u);
    EXPECT_EQ((*read.GetShapes().begin())->GetPosition().x, 100);
    EXPECT_EQ((*read.GetShapes().begin())->GetPosition().y, 200);
}

TEST(CourseUndoTest, TenMovesMakeOneStepLabelledForTheMotion)
{
    CCourse course;
    for (int i = 0; i < 10; ++i)
        course.SetMotion(Motion::MoveSelection);
    EXPECT_FALSE(course.GetUndoHistory().CanUndo());
    course.SetMotion(Motion::None);
    EXPECT_TRUE(course.GetUndoHistory().CanUndo());
    EXPECT_EQ(course.GetUndoLabel(), GetString(2018));
    course.Undo();
    EXPECT_FALSE(course.CanUndo());
}

TEST(CourseUndoTest, AnotherMotionClosesTheOpenOne)
{
    CCourse course;
    course.SetMotion(Motion::MoveSelection);
    course.SetMotion(Motion::RotateSelection);
    EXPECT_EQ(course.GetMotion(), Motion::RotateSelection);
    EXPECT_EQ(course.GetUndoHistory().GetUndoLabel(), GetString(2018));
    // The open rotation is what the menu offers to undo.
    EXPECT_EQ(course.GetUndoLabel(), GetString(2019));
}

TEST(CourseUndoTest, AnOpenMotionCanBeUndoneButNothingRedone)
{
    CCourse course;
    course.SetMotion(Motion::DragHandle);
    EXPECT_TRUE(course.CanUndo());
    EXPECT_EQ(course.GetUndoLabel(), GetString(2020));
    EXPECT_FALSE(course.CanRedo());
    EXPECT_TRUE(course.IsModified());
}

struct CLabelCase {
    const char* name;
    std::wstring label;
    std::wstring menuLabel;
};

class UndoLabelTest : public testing::TestWithParam<CLabelCase> {};

TEST_P(UndoLabelTest, IsCleanedForTheMenu)
{
    CCourse course;
    course.CheckpointUndo(GetParam().label);
    EXPECT_EQ(course.GetUndoLabel(), GetParam().menuLabel);
}

INSTANTIATE_TEST_SUITE_P(Labels, UndoLabelTest,
                         testing::Values(CLabelCase { "MnemonicAndEllipsis", L"&Paste...", L"Paste" },
                                         CLabelCase { "TrailingAmpersand", L"Cut&", L"Cut" },
                                         CLabelCase { "OnlyTheFirstAmpersand", L"A&&B", L"A&B" },
                                         CLabelCase { "OneLetterAndEllipsis", L"X...", L"X" },
                                         CLabelCase { "JustAnEllipsis", L"...", L"..." },
                                         CLabelCase { "Plain", L"Delete", L"Delete" }),
                         [](const testing::TestParamInfo<CLabelCase>& info) { return info.param.name; });

TEST(CourseUndoTest, UndoAndRedoRestoreTheShapes)
{
    CCourse course;
    AddShape(course, { 100, 200 });
    course.CheckpointUndo(L"Add");
    AddShape(course, { 300, 400 });
    course.CheckpointUndo(L"Add");
    ASSERT_EQ(course.GetShapes().size(), 2u);

    course.Undo();
    ASSERT_EQ(course.GetShapes().size(), 1u);
    EXPECT_EQ((*course.GetShapes().begin())->GetPosition().x, 100);
    course.Undo();
    EXPECT_TRUE(course.GetShapes().empty());
    course.Redo();
    course.Redo();
    EXPECT_EQ(course.GetShapes().size(), 2u);
    EXPECT_FALSE(course.CanRedo());
}

struct CFidelityRow {
    const char* name;
    bool writePreviousVersion;
};

class UndoFidelityTest : public testing::TestWithParam<CFidelityRow> {
protected:
    // The 3D settings are kept only where 3D can be shown.
    UndoFidelityTest() { Note3DAvailable(true); }
    ~UndoFidelityTest() override { Note3DAvailable(false); }
};

TEST_P(UndoFidelityTest, UndoGivesBackEverySettingPositionAndValue)
{
    CCourse course;
    FillSampleCourse(course);
    course.SetWritePreviousVersion(GetParam().writePreviousVersion);
    course.ResetModified(true);
    const CCourseSnapshot before = SnapshotOf(course);
    ASSERT_EQ(before.shapes.size(), BuiltKinds().size());

    course.SelectAll();
    course.DeleteSelected(true);
    course.CheckpointUndo(L"Delete");
    ASSERT_TRUE(course.GetShapes().empty());
    course.Undo();
    EXPECT_EQ(SnapshotOf(course), before);
}

INSTANTIATE_TEST_SUITE_P(Flags, UndoFidelityTest,
                         testing::Values(CFidelityRow { "CurrentFormat", false },
                                         // Undo states hold the whole course even while files
                                         // are written in the previous version.
                                         CFidelityRow { "WritePreviousVersion", true }),
                         [](const testing::TestParamInfo<CFidelityRow>& info) { return info.param.name; });

TEST(CourseUndoTest, NothingToUndoLeavesTheCourseWhole)
{
    CCourse course;
    AddShape(course, { 100, 200 });
    {
        CExpectedCheck expected("UndoHistory");
        course.Undo();
    }
    EXPECT_EQ(course.GetShapes().size(), 1u);
    EXPECT_EQ(course.GetEditCounter(), 0);
}

TEST(CourseUndoTest, AStepInsideAMotionFailsAndIsRecorded)
{
    CCourse course;
    course.SetMotion(Motion::MoveSelection);
    {
        CExpectedCheck expected("CourseUndo");
        course.CheckpointUndo(L"Nudge");
        EXPECT_EQ(expected.GetCount(), 1);
    }
    EXPECT_EQ(course.GetUndoHistory().GetUndoLabel(), L"Nudge");
}

TEST(CourseUndoTest, RedoLabelWithNothingToRedoFails)
{
    CCourse course;
    CExpectedCheck expected("CourseUndo");
    EXPECT_EQ(course.GetRedoLabel(), L"");
    EXPECT_EQ(expected.GetCount(), 1);
}

TEST(CourseUndoTest, RedoInsideAMotionFailsAndGoesOn)
{
    CCourse course;
    course.RestoreRingSize(2400, 2400);
    course.CheckpointUndo(L"Ring");
    course.Undo();
    course.SetMotion(Motion::ViewSettings);
    {
        CExpectedCheck expected("CourseUndo");
        course.Redo();
    }
    EXPECT_EQ(course.GetWidth(), 2400);
}

TEST(CourseUndoTest, TheCounterTracksTheSavedState)
{
    CCourse course;
    course.CheckpointUndo(L"One");
    EXPECT_EQ(course.GetEditCounter(), 1);
    course.ResetModified(false);
    EXPECT_FALSE(course.IsModified());
    course.Undo();
    EXPECT_EQ(course.GetEditCounter(), -1);
    EXPECT_TRUE(course.IsModified());
    course.Redo();
    EXPECT_FALSE(course.IsModified());

    // Undone past the save and then left by a new edit: the saved state is gone for good.
    course.Undo();
    course.CheckpointUndo(L"Two");
    EXPECT_EQ(course.GetEditCounter(), 1 << 30);
    for (int i = 0; i < 3; ++i) {
        course.Undo();
        EXPECT_TRUE(course.IsModified());
        course.Redo();
        EXPECT_TRUE(course.IsModified());
    }
}

TEST(CourseUndoTest, ANewBaseLeavesNothingToUndoOrRedo)
{
    CCourse course;
    course.CheckpointUndo(L"One");
    course.CheckpointUndo(L"Two");
    course.Undo();
    course.SetMotion(Motion::MoveSelection);
    course.ResetModified(true);
    EXPECT_FALSE(course.CanUndo());
    EXPECT_FALSE(course.CanRedo());
    EXPECT_FALSE(course.IsModified());
    EXPECT_EQ(course.GetMotion(), Motion::None);
}

TEST(CourseUndoTest, TheOldestOfMoreThan5000StepsIsDropped)
{
    CCourse course;
    course.RestoreRingSize(2000, 2000);
    course.ResetModified(true);
    for (int i = 1; i <= 5001; ++i) {
        course.RestoreRingSize(2000.0f + i, 2000);
        course.CheckpointUndo(L"Ring");
    }
    for (int i = 0; i < 5000; ++i)
        course.Undo();
    // The first step went: the oldest state left is the one after it.
    EXPECT_EQ(course.GetWidth(), 2001);
    EXPECT_FALSE(course.CanUndo());
}

}
