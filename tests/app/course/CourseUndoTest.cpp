/*
 * Checks how a course undoes and redoes its steps: what a step records, how an open motion becomes
 * one, the labels, the edit counter and the limit on the number of steps. Many of the tests edit a
 * course, undo and redo, and compare it with a second course that reads the same undo state from
 * nothing; the two must agree in records, bounds, links, number groups and drawing calls. Others
 * remember the addresses of shapes, to show that undo keeps the objects a step left alone. The
 * usual order is ResetModified(true), which makes the present state the base of the history, then
 * the edit, then a checkpoint, then Undo. The 3D switch and the preferences do not belong to a
 * course, so tests that set them put them back.
 */
#include "CourseSamples.h"
#include "CourseSnapshot.h"
#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "Preferences.h"
#include "RecordingGraphics.h"
#include "StringTable.h"
#include "TestShape.h"
#include "course/Course.h"
#include "shapes/ShellServices.h"
#include "course/CourseBody.h"
#include "course/CourseText.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/ObsNumGroup.h"
#include "paths/NumberStyle.h"
#include "paths/ObstacleNumber.h"
#include "paths/StraightLine.h"
#include "rules/ShapeKinds.h"
#include "shapes/Portal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

const CTestShapeType& UndoShapeType()
{
    // Made on the first call and kept until the program ends, because the shapes are given its
    // address and outlive the helper that made them.
    static const CTestShapeType type(982);
    return type;
}

// Puts a shape straight into the course without recording a step, so a test decides itself when to
// call CheckpointUndo.
void AddShape(CCourse& course, CPoint position)
{
    auto shape = std::make_unique<CTestShape>();
    CTransform placement;
    placement.SetTranslation2D(position);
    shape->Init(&course, &UndoShapeType(), placement, DisplayState::Normal);
    // The unique_ptr gives the shape up here; from this line on the course holds it, and the
    // helper's end does not delete it.
    course.InsertIntoShapeSet(shape.release());
}

// How many of the shapes the course still holds, as the same objects.
size_t CountStillHeld(const CCourse& course, const std::set<const CShape*>& shapes)
{
    // Compares addresses only and never looks through the pointers in the set, so the set may name
    // shapes that an undo has since deleted.
    const auto held = [&shapes](const CShape* shape) { return shapes.contains(shape); };
    return static_cast<size_t>(std::ranges::count_if(course.GetShapes(), held));
}

// The crash log's lines, as the error log wrote them.
std::string CrashLogText()
{
    // HOME must be set, since a std::string cannot be built from a null pointer. Binary mode keeps
    // the bytes as they were written.
    std::ifstream in(std::string(getenv("HOME")) + "/Documents/" + CErrorLog::GetObject().m_crashLogName,
                     std::ios::binary);
    // If the file cannot be opened, nothing is copied and the result is an empty string, which
    // then fails in the comparison of the test.
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A value as a checkpoint printed it: "\x" and two hexadecimal digits stand for a byte.
std::string Unescaped(const std::string& printed)
{
    // A printed a\x0Ab is six characters and gives three bytes: at index 1 the escape matches,
    // "0A" becomes the byte 10, and the scan goes on at index 5 with the b.
    std::string bytes;
    for (size_t i = 0; i < printed.size(); ++i) {
        // The length test keeps an escape cut off at the end of the text, such as \x4, as plain
        // characters. The two characters after a whole escape must be hexadecimal, or stoi throws.
        if (printed.compare(i, 2, "\\x") == 0 && i + 4 <= printed.size()) {
            bytes += static_cast<char>(std::stoi(printed.substr(i + 2, 2), nullptr, 16));
            // Three more here and one from the loop make the four characters of the escape.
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
    // Lines are cut at newlines, so a course text is found whole only because the checkpoint
    // prints its own newlines as escapes.
    std::istringstream lines(CrashLogText());
    std::string line;
    std::string text;
    // A later match overwrites an earlier one, so the last checkpoint wins; with no match the
    // result stays empty.
    while (std::getline(lines, line)) {
        // The first space ends the "CourseUndo:" prefix; what follows it, to the end of the line,
        // is the printed value.
        const size_t value = line.find(' ');
        if (line.starts_with("CourseUndo:") && line.find("Begin Trevalle") != std::string::npos)
            text = Unescaped(line.substr(value + 1));
    }
    return text;
}

// The log must show the course of the last recorded step, not the course as it stands at the
// failure. The test reads the logged text back to show that it is a complete course as well as an
// equal string.
TEST(CourseUndoTest, ACrashLogHoldsTheCourseAsTheLastStepLeftIt)
{
    CCourse course;
    AddShape(course, { 100, 200 });
    course.CheckpointUndo(L"Add");
    // Taken before the next changes, so it is the text of the step and holds one shape at 100,
    // 200.
    const std::string atTheStep = CourseText(course, {});
    // Changes after the step that no step recorded yet.
    AddShape(course, { 300, 400 });
    (*course.GetShapes().begin())->SetPlacement(CTransform());
    {
        // A failed check writes the crash log.
        CExpectedCheck expected("CourseUndo");
        // Asking for a redo label with nothing to redo is simply a handy way to fail a check of
        // the "CourseUndo" unit.
        course.GetRedoLabel();
    }

    const std::string logged = LastCourseTextInCrashLog();
    EXPECT_EQ(logged, atTheStep);
    // The read course must hold the one shape of the step: a second shape would come from the
    // unrecorded AddShape, and another position from the unrecorded SetPlacement.
    CCourse read;
    std::istringstream in(logged);
    ASSERT_TRUE(ReadCourseText(read, in, {}));
    ASSERT_EQ(read.GetShapes().size(), 1u);
    EXPECT_EQ((*read.GetShapes().begin())->GetPosition().x, 100);
    EXPECT_EQ((*read.GetShapes().begin())->GetPosition().y, 200);
}

// Setting the motion that is already open adds nothing; only setting Motion::None closes it and
// records the step. Ten moves are therefore gone after a single Undo.
TEST(CourseUndoTest, TenMovesMakeOneStepLabelledForTheMotion)
{
    CCourse course;
    for (int i = 0; i < 10; ++i)
        course.SetMotion(Motion::MoveSelection);
    // The history itself knows closed steps only. The course's own CanUndo counts the open motion
    // too, so asking the course here would give true.
    EXPECT_FALSE(course.GetUndoHistory().CanUndo());
    course.SetMotion(Motion::None);
    EXPECT_TRUE(course.GetUndoHistory().CanUndo());
    EXPECT_EQ(course.GetUndoLabel(), GetString(UiText::MotionMove));
    course.Undo();
    EXPECT_FALSE(course.CanUndo());
}

// Starting a rotation while a move is open records the move first. The history then names the
// move, its last closed step, while the course names the rotation.
TEST(CourseUndoTest, AnotherMotionClosesTheOpenOne)
{
    CCourse course;
    course.SetMotion(Motion::MoveSelection);
    course.SetMotion(Motion::RotateSelection);
    EXPECT_EQ(course.GetMotion(), Motion::RotateSelection);
    EXPECT_EQ(course.GetUndoHistory().GetUndoLabel(), GetString(UiText::MotionMove));
    // The open rotation is what the menu offers to undo.
    EXPECT_EQ(course.GetUndoLabel(), GetString(UiText::MotionRotate));
}

// An open motion counts as a change before it is recorded: the course is modified and can be
// undone, though its history holds no step yet.
TEST(CourseUndoTest, AnOpenMotionCanBeUndoneButNothingRedone)
{
    CCourse course;
    course.SetMotion(Motion::DragHandle);
    EXPECT_TRUE(course.CanUndo());
    EXPECT_EQ(course.GetUndoLabel(), GetString(UiText::MotionReshape));
    EXPECT_FALSE(course.CanRedo());
    EXPECT_TRUE(course.IsModified());
}

// The name becomes the end of the test's name, so it must be unique and hold only letters, digits
// and underscores.
struct CLabelCase {
    const char* name;
    std::wstring label;
    std::wstring menuLabel;
};

class UndoLabelTest : public testing::TestWithParam<CLabelCase> {};

TEST_P(UndoLabelTest, IsCleanedForTheMenu)
{
    CCourse course;
    // The label goes in as a menu command would carry it; the test looks only at what GetUndoLabel
    // hands back.
    course.CheckpointUndo(GetParam().label);
    EXPECT_EQ(course.GetUndoLabel(), GetParam().menuLabel);
}

// The first ampersand goes and so does a trailing ellipsis: "&Paste..." gives "Paste", and "A&&B"
// keeps its second ampersand as "A&B". "X..." is the shortest label that loses its dots; "..."
// keeps them, as nothing would be left to show.
INSTANTIATE_TEST_SUITE_P(Labels, UndoLabelTest,
                         testing::Values(CLabelCase { "MnemonicAndEllipsis", L"&Paste...", L"Paste" },
                                         CLabelCase { "TrailingAmpersand", L"Cut&", L"Cut" },
                                         CLabelCase { "OnlyTheFirstAmpersand", L"A&&B", L"A&B" },
                                         CLabelCase { "OneLetterAndEllipsis", L"X...", L"X" },
                                         CLabelCase { "JustAnEllipsis", L"...", L"..." },
                                         CLabelCase { "Plain", L"Delete", L"Delete" }),
                         [](const testing::TestParamInfo<CLabelCase>& info) { return info.param.name; });

// Two steps are undone down to the empty base and redone to the top. The position checked after
// the first undo shows that the second shape went and not the first.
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

// The switch is set by a free function, not on a course, so the destructor turns it off for the
// tests that follow.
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
    // Set before ResetModified, so that the flag is part of the base and the snapshot covers it.
    course.SetWritePreviousVersion(GetParam().writePreviousVersion);
    course.ResetModified(true);
    const CCourseSnapshot before = SnapshotOf(course);
    // The sample must hold one shape for each built kind; otherwise a kind lost in the undo state
    // could go unnoticed.
    ASSERT_EQ(before.shapes.size(), BuiltKinds().size());

    // Deleting everything leaves nothing to keep, so the undo has to make all the shapes again
    // from the recorded state, and any value the state leaves out shows as a difference.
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

// An Undo with an empty history fails a check in the history's own unit. The shape stays, and the
// edit counter stays at 0 and does not go to -1.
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

// A checkpoint while a motion is open fails one check but still records its step: the history's
// last label is the nudge.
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
    // The failure does not stop the call: it returns an empty label, and the check fails once, not
    // once for each layer it passes.
    CCourse course;
    CExpectedCheck expected("CourseUndo");
    EXPECT_EQ(course.GetRedoLabel(), L"");
    EXPECT_EQ(expected.GetCount(), 1);
}

// Redo during an open motion fails a check and still goes through. The width shows it: the undo
// took the ring back to its former size, and only the redo can bring 2400 again.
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

// The counter holds the distance from the saved state in steps, and 0 means unmodified. It can go
// below zero when steps made before the save are undone.
TEST(CourseUndoTest, TheCounterTracksTheSavedState)
{
    CCourse course;
    course.CheckpointUndo(L"One");
    EXPECT_EQ(course.GetEditCounter(), 1);
    // With false the save keeps the history and only sets the counter back to 0, so the step made
    // before it can still be undone, which gives -1.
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
    // From -1 one more step would give 0 and wrongly look saved, although the saved state can no
    // longer be reached. The counter jumps to 1073741824 instead, far enough that undoing and
    // redoing do not come back to 0.
    EXPECT_EQ(course.GetEditCounter(), 1 << 30);
    for (int i = 0; i < 3; ++i) {
        course.Undo();
        EXPECT_TRUE(course.IsModified());
        course.Redo();
        EXPECT_TRUE(course.IsModified());
    }
}

// Before the reset there is something of each sort to clear: a step to undo, a step to redo and an
// open motion. ResetModified(true) drops them all, closes the motion without a step and marks the
// course unmodified.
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

// The ring's width marks each state: the base is 2000 wide and step i makes it 2000 + i, so the
// width tells which state an undo has reached.
TEST(CourseUndoTest, TheOldestOfMoreThan5000StepsIsDropped)
{
    CCourse course;
    course.RestoreRingSize(2000, 2000);
    course.ResetModified(true);
    // One step more than the history keeps. The 5001st pushes out the oldest one, and with it the
    // way back to the width of 2000.
    for (int i = 1; i <= 5001; ++i) {
        course.RestoreRingSize(2000.0f + i, 2000);
        course.CheckpointUndo(L"Ring");
    }
    // All 5000 steps left are undone, which ends at 2001, the state after the first step, with
    // nothing further to undo.
    for (int i = 0; i < 5000; ++i)
        course.Undo();
    // The first step went: the oldest state left is the one after it.
    EXPECT_EQ(course.GetWidth(), 2001);
    EXPECT_FALSE(course.CanUndo());
}

}

namespace {

// What a course shows beyond its records: each shape's bounds, display state, selection and
// portals in the course's order, and the calls that draw its map and its 3D scene.
struct CDrawnCourse {
    CCourseSnapshot records;
    // The lists hold text and not objects, because the two courses compared have different
    // objects; text can also be shown where it first differs.
    std::vector<std::string> shapes;
    std::vector<std::string> groups;
    std::vector<std::string> mapCalls;
    std::vector<std::string> sceneCalls;
};

// The first line where two lists differ, or "" when they are equal.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    // The index comes first in the message: for the lists a, b and a, c the result is "1: b | c".
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            return std::to_string(i) + ": " + a[i] + " | " + b[i];
    // Reached only when the shorter list matches the start of the longer one, as a against a, b,
    // which gives "lengths 1 and 2". An item missing from the middle shows as a difference in
    // content instead.
    return a.size() == b.size() ? "" : "lengths " + std::to_string(a.size()) + " and " + std::to_string(b.size());
}

// Uses EXPECT throughout, so one run reports the differences in all five parts and the caller goes
// on to its next step or its clean-up.
void ExpectSameCourse(const CDrawnCourse& undone, const CDrawnCourse& read)
{
    EXPECT_EQ(undone.records, read.records);
    EXPECT_EQ(FirstDifference(undone.shapes, read.shapes), "");
    EXPECT_EQ(FirstDifference(undone.groups, read.groups), "");
    EXPECT_EQ(FirstDifference(undone.mapCalls, read.mapCalls), "");
    EXPECT_EQ(FirstDifference(undone.sceneCalls, read.sceneCalls), "");
}

std::string BoxText(const CBox& box)
{
    // A stream prints six significant digits by default, so 1234.567 and 1234.568 give the same
    // text. Differences smaller than that do not count in these comparisons; the records are
    // compared apart from this.
    std::ostringstream text;
    text << box.xmin << "," << box.ymin << "," << box.zmin << " " << box.xmax << "," << box.ymax << "," << box.zmax;
    return text.str();
}

// Each number group: its style, flag, series, whether it renumbers, what it proposes next,
// and its numbers in its order, each by its text and place.
std::vector<std::string> GroupTexts(const CCourse& course)
{
    std::vector<std::string> groups;
    for (const std::unique_ptr<CObsNumGroup>& group : course.GetObsNumGroups()) {
        std::ostringstream text;
        // Wide characters are copied to narrow ones one by one, which is enough for the plain
        // digits and letters the tests use as numbers.
        text << static_cast<int>(group->GetStyle().GetIndex()) << (group->GetFlag() ? " flag" : "") << " class "
             << static_cast<int>(group->GetSeriesClass()) << (group->IsAutoNumber() ? " auto" : "") << " next "
             << std::string(group->GetNextNumber().begin(), group->GetNextNumber().end());
        for (const CObstacleNumber* number : group->GetNumbers())
            text << " | " << std::string(number->GetNumberText().begin(), number->GetNumberText().end()) << " at "
                 << number->GetPlacement().GetTranslation2D().x << ',' << number->GetPlacement().GetTranslation2D().y;
        groups.push_back(text.str());
    }
    return groups;
}

// Puts all that can be compared of a course into text. It also draws the course twice, and some
// callers want only that and drop the result, so the drawing calls must stay here.
CDrawnCourse Drawn(CCourse& course)
{
    CDrawnCourse drawn { SnapshotOf(course), {}, GroupTexts(course), {}, {} };
    for (const CShape* shape : course.GetShapes()) {
        std::ostringstream text;
        text << shape->GetType()->GetTypeId(nullptr) << " 2D " << BoxText(shape->GetBounds2D().GetFixed()) << " 3D "
             << BoxText(shape->GetBounds3D().GetFixed()) << " state " << static_cast<int>(shape->GetDisplayState())
             << (shape->IsSelected() ? " selected" : "") << (shape->IsLocked() ? " locked" : "");
        for (const CPortal* portal : shape->GetPortals())
            text << " portal " << portal->GetWorldPosition().x << ',' << portal->GetWorldPosition().y;
        // Only straight lines have links. A link is written as the position of the portal it leads
        // to, since its address would differ between two courses; an end without a link gives
        // -1,-1.
        if (const auto* line = dynamic_cast<const CStraightLine*>(shape)) {
            for (int i = 0; i < 2; ++i) {
                const CPortal* link = line->GetLink(i);
                text << " link " << (link ? link->GetWorldPosition().x : -1) << ',' << (link ? link->GetWorldPosition().y : -1);
            }
        }
        drawn.shapes.push_back(text.str());
    }
    // The map and the 3D scene are drawn into recorders of their own, so a difference tells which
    // of the two views is wrong.
    CRecordingGraphics map;
    course.DrawShapes(&map, false, CShape::FaceMode::Map, false);
    drawn.mapCalls = map.m_calls;
    CRecordingGraphics scene;
    course.DrawShapes(&scene, false, CShape::FaceMode::Scene3D, false);
    drawn.sceneCalls = scene.m_calls;
    return drawn;
}

// The course as a full read of the undo state gives it.
CDrawnCourse DrawnFromState(const std::string& state)
{
    // The course is new and takes everything from the text, so it shares no shape or cache with
    // the undone course it is compared with.
    CCourse read;
    ReadCourseBody(read, state, { .forUndo = true });
    return Drawn(read);
}

// Takes the first match in the course's own order, so the same course gives the same shape every
// time.
CShape& FirstOfCategory(CCourse& course, ShapeCategory category)
{
    for (CShape* shape : course.GetShapes())
        if (shape->GetCategory() == category)
            return *shape;
    // A failure is recorded but does not end the function, which must still return a reference. It
    // falls back on the first shape, so the course must not be empty.
    ADD_FAILURE() << "no shape of category " << static_cast<int>(category);
    return **course.GetShapes().begin();
}

// Changes the translation alone and leaves the rest of the placement, such as a rotation, as it
// was. It records no step; the caller does that.
void MoveBy(CShape& shape, CPoint delta)
{
    CTransform moved = shape.GetPlacement();
    moved.SetTranslation2D(moved.GetTranslation2D() + delta);
    shape.SetPlacement(moved);
}

// Sets the flag on each shape, not only the chosen one, so exactly one is selected afterwards
// whatever was selected before.
void SelectOnly(CCourse& course, CShape& shape)
{
    course.SelectAll();
    for (CShape* other : course.GetShapes())
        other->SetSelected(other == &shape);
}

// The sample course as a file gives it: every shape as its record reads.
void ReadSampleCourse(CCourse& course)
{
    // The sample lives only in this function. The course gets its shapes from the written text, so
    // they are already as a read makes them, and a later full read can be compared with them.
    CCourse sample;
    FillSampleCourse(sample);
    ReadCourseBody(course, WriteUndoBody(sample).state, { .forUndo = true });
}

struct CEditRow {
    const char* name;
    std::function<void(CCourse&)> edit;
};

// GoogleTest finds this function through the row's namespace and prints the name in a failure
// message instead of the row's raw bytes.
void PrintTo(const CEditRow& row, std::ostream* out)
{
    *out << row.name;
}

class UndoKeepsUnchangedShapesTest : public testing::TestWithParam<CEditRow> {
protected:
    // The sample course has 3D settings, and they are compared here too, so the switch has to be
    // on while the test runs.
    UndoKeepsUnchangedShapesTest() { Note3DAvailable(true); }
    ~UndoKeepsUnchangedShapesTest() override { Note3DAvailable(false); }
};

// The course is drawn before each step, so that every shape it keeps holds its caches; the
// second undo and the redo start from a course as read.
void ExpectUndoAndRedoToGiveFullReads(CCourse& course, const std::function<void(CCourse&)>& edit)
{
    // Anything done while the course was being built is dropped from the history, so the edit is
    // the only step and one Undo leads back to the base.
    course.ResetModified(true);
    const std::string before = WriteUndoBody(course).state;
    // The result is dropped on purpose; drawing is what counts here. A kept shape with an outdated
    // cache would then show in the comparison after the undo.
    Drawn(course);

    // An edit may leave a motion open, and a checkpoint inside a motion would fail a check; such
    // an edit is recorded by closing the motion instead.
    edit(course);
    // A motion closed is its own step.
    if (course.GetMotion() != Motion::None)
        course.SetMotion(Motion::None);
    else
        course.CheckpointUndo(L"Edit");
    const std::string after = WriteUndoBody(course).state;
    // An edit that changed nothing would make all the comparisons below pass without testing
    // anything.
    ASSERT_NE(after, before);
    Drawn(course);

    // Undo, redo and undo again: the first undo works on the edited shapes, while the later two
    // work on a mixture of kept shapes and shapes the earlier steps made again.
    course.Undo();
    ExpectSameCourse(Drawn(course), DrawnFromState(before));
    course.Redo();
    ExpectSameCourse(Drawn(course), DrawnFromState(after));
    course.Undo();
    ExpectSameCourse(Drawn(course), DrawnFromState(before));
}

}

TEST_P(UndoKeepsUnchangedShapesTest, UndoAndRedoGiveTheCourseAFullReadOfTheStateGives)
{
    CCourse course;
    ReadSampleCourse(course);
    // Placements between whole units, which the state holds rounded.
    for (CShape* shape : course.GetShapes())
        MoveBy(*shape, { 0.25f, -0.5f });
    // The course now holds fractions that its state does not. Undo must give the rounded places of
    // a full read even for shapes that the edit did not touch.
    ExpectUndoAndRedoToGiveFullReads(course, GetParam().edit);
}

// The edits cover one shape changed, all shapes changed, shapes removed or added, and settings of
// the course itself. Each one gets a fresh course, so none depends on another.
INSTANTIATE_TEST_SUITE_P(
    Edits, UndoKeepsUnchangedShapesTest,
    testing::Values(
        CEditRow { "MoveAnObstacle", [](CCourse& c) { MoveBy(FirstOfCategory(c, ShapeCategory::Obstacle), { 120, -40 }); } },
        CEditRow { "MoveAContactUnderALine", [](CCourse& c) {
                      CShape& line = FirstOfCategory(c, ShapeCategory::Line);
                      CShape& contact = FirstOfCategory(c, ShapeCategory::Contact);
                      // The difference of the two positions takes the contact exactly to the
                      // line's position, wherever the sample has put them.
                      MoveBy(contact, line.GetPosition() - contact.GetPosition());
                  } },
        CEditRow { "RecolourAText", [](CCourse& c) {
                      CShape& text = FirstOfCategory(c, ShapeCategory::Text);
                      // Every part gets another index, and the remainder wraps 255 round to 0 so
                      // that it stays in range.
                      for (const auto& [part, index] : text.GetPartColours().GetParts())
                          text.GetPartColours().SetColourIndex(part, (index + 1) % 256);
                      text.Rebuild();
                  } },
        CEditRow { "RotateAnObstacle", [](CCourse& c) {
                      SelectOnly(c, FirstOfCategory(c, ShapeCategory::Obstacle));
                      c.RotateSelectionBy(30);
                  } },
        CEditRow { "MoveEverything", [](CCourse& c) {
                      c.SelectAll();
                      c.MoveSelectionBy({ 240, 120 });
                  } },
        CEditRow { "DeleteAnObstacle", [](CCourse& c) {
                      SelectOnly(c, FirstOfCategory(c, ShapeCategory::Obstacle));
                      c.DeleteSelected(false);
                  } },
        CEditRow { "DeleteANumber", [](CCourse& c) {
                      SelectOnly(c, FirstOfCategory(c, ShapeCategory::ObstacleNumber));
                      c.DeleteSelected(false);
                  } },
        CEditRow { "DeleteEveryObstacleAndTheNumber", [](CCourse& c) {
                      c.SelectAll();
                      // Clears the flag on the other shapes as well as setting it on these, so
                      // lines, contacts, texts and the rest stay in the course.
                      for (CShape* shape : c.GetShapes())
                          shape->SetSelected(shape->GetCategory() == ShapeCategory::Obstacle
                                             || shape->GetCategory() == ShapeCategory::ObstacleNumber);
                      c.DeleteSelected(false);
                  } },
        CEditRow { "AddAnObstacle", [](CCourse& c) {
                      PlaceShape(c, *FirstOfCategory(c, ShapeCategory::Obstacle).GetType(), { 4000, 4000 }, 10);
                  } },
        CEditRow { "ResizeTheRing", [](CCourse& c) { c.SetRingSize({ 10000, 8000 }); } },
        CEditRow { "ChangeTheJumpHeight", [](CCourse& c) { c.SetJumpSettings(300, 480, 4); } },
        CEditRow { "ScrollTheMapAndMoveAnObstacle", [](CCourse& c) {
                      // Joins a change to the course's own settings with a change to a shape in
                      // one step, so undo has to handle both at once.
                      c.GetMapView().SetViewportSize({ 900, 700 });
                      MoveBy(FirstOfCategory(c, ShapeCategory::Obstacle), { 0, 360 });
                  } }),
    [](const testing::TestParamInfo<CEditRow>& info) { return info.param.name; });

// A shape of a new address is a new shape (the sanitised test build does not hand freed
// memory out again at once).
TEST_F(UndoKeepsUnchangedShapesTest, EveryObstacleAStepDidNotMoveStaysTheSameShape)
{
    // TEST_F uses the fixture only for its 3D switch. There is no row here, so GetParam must not
    // be called.
    CCourse course;
    ReadSampleCourse(course);
    course.ResetModified(true);
    CShape& moved = FirstOfCategory(course, ShapeCategory::Obstacle);
    std::set<const CShape*> unmoved;
    for (const CShape* shape : course.GetShapes())
        if (shape != &moved && (shape->GetCategory() == ShapeCategory::Obstacle || shape->GetCategory() == ShapeCategory::Contact))
            unmoved.insert(shape);
    // Makes sure that there is something to keep; with an empty set the last check would hold
    // whatever undo did.
    ASSERT_GT(unmoved.size(), 2u);
    MoveBy(moved, { 120, 0 });
    course.CheckpointUndo(L"Move");

    course.Undo();
    // Counts addresses: a shape made anew would look the same in a drawing but would be missing
    // from this count.
    EXPECT_EQ(CountStillHeld(course, unmoved), unmoved.size());
}

// An end line takes its circles' size from the light grid as it is made: one made before the
// grid was turned on is made anew by a read.
TEST_F(UndoKeepsUnchangedShapesTest, AnEndLineMadeBeforeTheLightGridWasTurnedOnIsReadAnew)
{
    CCourse course;
    ReadSampleCourse(course);
    course.ResetModified(true);
    // Written while the grid is off. The preference changes between the step and the undo, so the
    // undone course and the full read below both work with the grid on.
    const std::string before = WriteUndoBody(course).state;
    MoveBy(FirstOfCategory(course, ShapeCategory::Obstacle), { 120, 0 });
    course.CheckpointUndo(L"Move");
    SetPrefInt(L"PrefShowLightColorGrid", 1);

    course.Undo();
    ExpectSameCourse(Drawn(course), DrawnFromState(before));
    // The preference outlives the course, so it goes back to 0 for the other tests. The line is
    // reached even after a difference, because the comparison uses EXPECT.
    SetPrefInt(L"PrefShowLightColorGrid", 0);
}

namespace {

constexpr uint32_t kJumpTypeId = Kind::SingleBarJump.typeId;

CShape& JumpAt(CCourse& course, CPoint at)
{
    return PlaceShape(course, *FindShapeType(kJumpTypeId), at, 0);
}

// Drawn as a user draws it, with its ends linked to the portals they reach.
void DrawLine(CCourse& course, CPoint from, CPoint to)
{
    // Takes the steps of a drag in their order: placed at the start, dragged to the end, finished,
    // and rebuilt last, when both ends are known.
    CShape& line = PlaceShape(course, *FindShapeType(CStraightLine::kTypeId), from, 0);
    line.MoveTo(from);
    line.DragTo(to);
    line.EndMove();
    line.AfterShapeAdded();
    line.Rebuild();
}

// As read from a file: three jumps, one far from the others, a line linked to the first two,
// and one whose ends reach no portal.
void ReadLinkedLinesCourse(CCourse& course)
{
    CCourse drawn;
    drawn.RestoreRingSize(12000, 9600);
    // The first line is drawn from 50 units beside the first jump's position to 50 units short of
    // the second's. The other line runs at y = 6000, while the jumps stand at y = 3000 and 8000,
    // too far for either end.
    JumpAt(drawn, { 3000, 3000 });
    JumpAt(drawn, { 6000, 3000 });
    JumpAt(drawn, { 10000, 8000 });
    DrawLine(drawn, { 3000, 3050 }, { 5950, 3000 });
    DrawLine(drawn, { 3000, 6000 }, { 6000, 6000 });
    // Going through the written state makes the links those of a read, not those left by the drag.
    ReadCourseBody(course, WriteUndoBody(drawn).state, { .forUndo = true });
}

// Counts from 0, in the course's order. The count goes down only at shapes of the category,
// because the && skips n-- for the others: for n = 1 the first match lowers it to 0 and the second
// is returned.
CShape& NthOfCategory(CCourse& course, ShapeCategory category, size_t n)
{
    for (CShape* shape : course.GetShapes())
        if (shape->GetCategory() == category && n-- == 0)
            return *shape;
    ADD_FAILURE() << "too few shapes of category " << static_cast<int>(category);
    return **course.GetShapes().begin();
}

// Has no 3D switch, unlike the fixture for the sample course, so these tests run with 3D as the
// program starts out.
class UndoKeepsLinkedLinesTest : public testing::TestWithParam<CEditRow> {};

}

// Checks the course that the line tests start from. If the links were not as described, those
// tests could pass without any link having been tried.
TEST(UndoKeepsLinkedLinesFixture, TheFirstLineIsLinkedAtBothEndsAndTheSecondAtNone)
{
    CCourse course;
    ReadLinkedLinesCourse(course);
    // A cast to a reference throws if the shape is not a straight line, so a wrong sample stops
    // the test at once.
    const auto& linked = dynamic_cast<const CStraightLine&>(NthOfCategory(course, ShapeCategory::Line, 0));
    const auto& loose = dynamic_cast<const CStraightLine&>(NthOfCategory(course, ShapeCategory::Line, 1));
    EXPECT_NE(linked.GetLink(0), nullptr);
    EXPECT_NE(linked.GetLink(1), nullptr);
    EXPECT_EQ(loose.GetLink(0), nullptr);
    EXPECT_EQ(loose.GetLink(1), nullptr);
}

TEST_P(UndoKeepsLinkedLinesTest, UndoAndRedoGiveTheLinksAFullReadOfTheStateGives)
{
    CCourse course;
    ReadLinkedLinesCourse(course);
    ExpectUndoAndRedoToGiveFullReads(course, GetParam().edit);
}

// Links can be kept, lost, or gained through an edit of another shape. The jump at 6000, 6000
// stands where the loose line ends, and the one at 3000, 3100 lies 50 units from where the linked
// end was drawn, just as the first jump does on the other side.
INSTANTIATE_TEST_SUITE_P(
    Edits, UndoKeepsLinkedLinesTest,
    testing::Values(
        CEditRow { "MoveALinkedJumpAlongItsBar", [](CCourse& c) { MoveBy(NthOfCategory(c, ShapeCategory::Obstacle, 1), { 0, 120 }); } },
        CEditRow { "MoveALinkedJumpOutOfReach", [](CCourse& c) { MoveBy(NthOfCategory(c, ShapeCategory::Obstacle, 0), { -400, 0 }); } },
        CEditRow { "MoveTheFarJump", [](CCourse& c) { MoveBy(NthOfCategory(c, ShapeCategory::Obstacle, 2), { 300, 0 }); } },
        CEditRow { "AddAJumpAtAnUnlinkedEnd", [](CCourse& c) { JumpAt(c, { 6000, 6000 }); } },
        CEditRow { "AddAJumpBesideALinkedEnd", [](CCourse& c) { JumpAt(c, { 3000, 3100 }); } },
        CEditRow { "DeleteALinkedJump", [](CCourse& c) {
                      SelectOnly(c, NthOfCategory(c, ShapeCategory::Obstacle, 0));
                      c.DeleteSelected(false);
                  } },
        CEditRow { "DeleteTheLinkedLine", [](CCourse& c) {
                      SelectOnly(c, NthOfCategory(c, ShapeCategory::Line, 0));
                      c.DeleteSelected(false);
                  } }),
    [](const testing::TestParamInfo<CEditRow>& info) { return info.param.name; });

// A shape of a new address is a new shape (see above).
TEST(UndoKeepsLinkedLinesFixture, ALineFarFromWhatAStepChangedStaysTheSameShape)
{
    CCourse course;
    ReadLinkedLinesCourse(course);
    course.ResetModified(true);
    // The two addresses are only compared later, so a line that was deleted and made again would
    // show as a difference and not be read through.
    const CShape* linked = &NthOfCategory(course, ShapeCategory::Line, 0);
    const CShape* loose = &NthOfCategory(course, ShapeCategory::Line, 1);
    // Moves the jump at 10000, 8000, which neither line is linked to, so undo and redo have no
    // reason to make either line again.
    MoveBy(NthOfCategory(course, ShapeCategory::Obstacle, 2), { 300, 0 });
    course.CheckpointUndo(L"Move");

    course.Undo();
    EXPECT_EQ(&NthOfCategory(course, ShapeCategory::Line, 0), linked);
    EXPECT_EQ(&NthOfCategory(course, ShapeCategory::Line, 1), loose);
    course.Redo();
    EXPECT_EQ(&NthOfCategory(course, ShapeCategory::Line, 0), linked);
    EXPECT_EQ(&NthOfCategory(course, ShapeCategory::Line, 1), loose);
}

// An edit leaves the links of lines it does not touch as they were, where a read of the course
// would link them anew: the next undo links them as the read does.
TEST(UndoKeepsLinkedLinesFixture, AnUndoAfterAnEditLinksTheLinesAsAReadDoes)
{
    CCourse course;
    ReadLinkedLinesCourse(course);
    course.ResetModified(true);
    // Stands exactly where the loose line begins. The course leaves that line unlinked after this
    // edit, but a read of the state links it.
    JumpAt(course, { 3000, 6000 });
    course.CheckpointUndo(L"Add");
    // This is the state the undo returns to, so the full read of it, with the new link, is what
    // the course must equal afterwards.
    const std::string added = WriteUndoBody(course).state;
    // Far from the jump added, and later in the order than it.
    MoveBy(NthOfCategory(course, ShapeCategory::Line, 0), { 0, -300 });
    course.CheckpointUndo(L"Move");

    course.Undo();
    ExpectSameCourse(Drawn(course), DrawnFromState(added));
}

namespace {

// What undo and redo say of the shapes they replace: "begin", then "shapes" when only shapes
// changed, else "course".
class CReplacementListener final : public CCourseListener {
public:
    std::vector<std::string> m_calls;

    // The other notices are left out of the list on purpose, so the test compares only the pair
    // that undo and redo send.
    void Invalidate2D(uint32_t) override {}
    void Invalidate3D(uint32_t) override {}
    void SettingsChanged() override {}
    void StateChanged() override {}
    void ShapesReplacing() override { m_calls.emplace_back("begin"); }
    void ShapesReplaced(bool onlyShapes) override { m_calls.emplace_back(onlyShapes ? "shapes" : "course"); }
};

struct CReplacementRow {
    const char* name;
    std::function<void(CCourse&)> edit;
    // What the second notice must say for this edit: "shapes" if the step touched shapes alone,
    // "course" if a setting of the course changed.
    const char* change;
};

void PrintTo(const CReplacementRow& row, std::ostream* out)
{
    *out << row.name;
}

class UndoReplacementTest : public testing::TestWithParam<CReplacementRow> {
protected:
    UndoReplacementTest() { Note3DAvailable(true); }
    ~UndoReplacementTest() override { Note3DAvailable(false); }
};

}

TEST_P(UndoReplacementTest, UndoAndRedoTellWhetherOnlyShapesChanged)
{
    CCourse course;
    ReadSampleCourse(course);
    course.ResetModified(true);
    GetParam().edit(course);
    course.CheckpointUndo(L"Edit");
    // Added only after the edit and its checkpoint, so the list holds what undo and redo send and
    // nothing from the edit.
    CReplacementListener listener;
    course.AddListener(&listener);
    course.Undo();
    course.Redo();
    // The listener was declared after the course and is destroyed before it, so it must be taken
    // out while both still exist.
    course.RemoveListener(&listener);
    const std::string change = GetParam().change;
    // One pair for the undo and one for the redo, with the same answer both ways, because the two
    // states differ in the same things.
    EXPECT_EQ(listener.m_calls, (std::vector<std::string> { "begin", change, "begin", change }));
}

// Moving or deleting shapes counts as shapes only, even when a number leaves its group. The ring,
// the jump settings and the map's viewport belong to the course.
INSTANTIATE_TEST_SUITE_P(
    Edits, UndoReplacementTest,
    testing::Values(
        CReplacementRow { "MoveAnObstacle", [](CCourse& c) { MoveBy(FirstOfCategory(c, ShapeCategory::Obstacle), { 120, -40 }); }, "shapes" },
        CReplacementRow { "DeleteANumber", [](CCourse& c) {
                             SelectOnly(c, FirstOfCategory(c, ShapeCategory::ObstacleNumber));
                             c.DeleteSelected(false);
                         }, "shapes" },
        CReplacementRow { "ResizeTheRing", [](CCourse& c) { c.SetRingSize({ 10000, 8000 }); }, "course" },
        CReplacementRow { "ChangeTheJumpHeight", [](CCourse& c) { c.SetJumpSettings(300, 480, 4); }, "course" },
        CReplacementRow { "ScrollTheMap", [](CCourse& c) { c.GetMapView().SetViewportSize({ 900, 700 }); }, "course" }),
    [](const testing::TestParamInfo<CReplacementRow>& info) { return info.param.name; });

namespace {

void AddNumber(CCourse& course, CPoint at, const wchar_t* text)
{
    auto& number = dynamic_cast<CObstacleNumber&>(PlaceShape(course, *FindShapeType(Kind::ObstacleNumber.typeId), at, 0));
    // The text comes before JoinGroup because the group depends on it: after 1 and 2, a "5" joins
    // their series while an "A" starts a group of its own.
    number.SetNumberText(text);
    number.JoinGroup(false);
    number.Rebuild();
}

// Each number group by its style, flag and series, whether it renumbers, what it proposes
// next and how many numbers it holds.
std::vector<std::tuple<int32_t, bool, int32_t, bool, std::wstring, size_t>> GroupsOf(const CCourse& course)
{
    std::vector<std::tuple<int32_t, bool, int32_t, bool, std::wstring, size_t>> groups;
    for (const std::unique_ptr<CObsNumGroup>& group : course.GetObsNumGroups())
        groups.emplace_back(static_cast<int32_t>(group->GetStyle().GetIndex()), group->GetFlag(),
                            static_cast<int32_t>(group->GetSeriesClass()), group->IsAutoNumber(), group->GetNextNumber(),
                            group->GetNumbers().size());
    return groups;
}

}

// A "5" after 1 and 2 turns the numbering off, an "A" starts a group of its own; undone, the
// groups are those the state's numbers make, numbering on.
TEST(CourseUndoTest, UndoGivesTheNumberGroupsAFullReadOfTheStateGives)
{
    CCourse course;
    AddNumber(course, { 2000, 2000 }, L"1");
    AddNumber(course, { 4000, 2000 }, L"2");
    course.ResetModified(true);
    // The state holds the numbers 1 and 2 only. Taking out the "5" alone is not enough afterwards,
    // as the numbering it turned off has to be on again.
    const std::string before = WriteUndoBody(course).state;
    AddNumber(course, { 6000, 2000 }, L"5");
    AddNumber(course, { 8000, 2000 }, L"A");
    course.CheckpointUndo(L"Numbers");

    course.Undo();
    CCourse read;
    ASSERT_TRUE(ReadCourseBody(read, before, { .forUndo = true }));
    // Checked on the full read first, so that the equality at the end compares with a known
    // result: one group, with numbering on.
    ASSERT_EQ(GroupsOf(read).size(), 1u);
    EXPECT_TRUE(std::get<3>(GroupsOf(read).front()));
    EXPECT_EQ(GroupsOf(course), GroupsOf(read));
}

// Undoing the numbers of a series deletes them without closing up the series at each deletion:
// renumbering the rest every time cost a long series its square, each renumbered number
// rebuilt and announced. The listeners hear of each number it deletes once, in its two faces.
TEST(CourseUndoTest, UndoingASeriesRenumbersNoneOfItsNumbersOnTheWayOut)
{
    const auto callsOfUndoing = [](int count) {
        CCourse course;
        // The base is an empty course, so the single undo takes out the whole series.
        course.ResetModified(true);
        for (int i = 1; i <= count; ++i)
            AddNumber(course, { 2000.0f * static_cast<float>(i), 2000 }, std::to_wstring(i).c_str());
        course.CheckpointUndo(L"Numbers");
        CRecordingListener listener;
        course.AddListener(&listener);
        course.Undo();
        course.RemoveListener(&listener);
        // An EXPECT, since an ASSERT returns without a value and cannot stand in a function that
        // returns one.
        EXPECT_TRUE(course.GetShapes().empty());
        return listener.m_calls;
    };
    // The undo of one number gives the fixed cost, and each of the 19 others may add two calls, 38
    // in all. Renumbering the rest at each deletion could announce up to 19 + 18 + ... + 1 = 190
    // numbers more.
    EXPECT_LE(callsOfUndoing(20).size(), callsOfUndoing(1).size() + 2 * 19);
}


namespace {

// As read from a file: jumps, the series 1, 2, 3 beside them, the series A, B, a 1 of the box
// style, and a handler path.
void ReadNumberedCourse(CCourse& course)
{
    CCourse drawn;
    drawn.RestoreRingSize(12000, 9600);
    for (int i = 1; i <= 3; ++i) {
        // The jumps stand at x = 2500, 5000 and 7500, and each number lies 300 to the right of its
        // jump and 300 less in y.
        const float x = 2500.0f * static_cast<float>(i);
        JumpAt(drawn, { x, 3000 });
        AddNumber(drawn, { x + 300, 2700 }, std::to_wstring(i).c_str());
    }
    AddNumber(drawn, { 2000, 7000 }, L"A");
    AddNumber(drawn, { 4000, 7000 }, L"B");
    auto& box = dynamic_cast<CObstacleNumber&>(
        PlaceShape(drawn, *FindShapeType(Kind::ObstacleNumber.typeId), { 8000, 7000 }, 0));
    // Style and text are both set before the number joins a group, so this 1 makes a group of its
    // own and does not join the series 1, 2, 3.
    box.SetNumberStyle(GetNumberStyle(static_cast<int32_t>(CNumberStyle::Index::Box)));
    box.SetNumberText(L"1");
    box.JoinGroup(false);
    box.Rebuild();
    CShape& path = PlaceShape(drawn, *FindShapeType(Kind::HumanPath.typeId), { 6000, 5000 }, 0);
    GiveData(path, { 6000, 5000 });
    ReadCourseBody(course, WriteUndoBody(drawn).state, { .forUndo = true });
}

// The text "1" occurs twice in the numbered course, so the flag chooses between the box style and
// the others. If none matches, the failure is recorded and the first number of the course is
// returned.
CObstacleNumber& NumberWithText(CCourse& course, const std::wstring& text, bool box = false)
{
    for (CShape* shape : course.GetShapes())
        if (auto* number = dynamic_cast<CObstacleNumber*>(shape))
            if (number->GetNumberText() == text
                && (number->GetNumberStyle().GetIndex() == CNumberStyle::Index::Box) == box)
                return *number;
    ADD_FAILURE() << "no number " << std::string(text.begin(), text.end());
    return dynamic_cast<CObstacleNumber&>(FirstOfCategory(course, ShapeCategory::ObstacleNumber));
}

void Retext(CObstacleNumber& number, const wchar_t* text)
{
    // The number leaves while it still has its old text and joins again with the new one, so its
    // group is chosen afresh and not kept from before.
    number.LeaveGroup();
    number.SetNumberText(text);
    number.JoinGroup(false);
    number.Rebuild();
}

class UndoKeepsNumbersTest : public testing::TestWithParam<CEditRow> {};

}

TEST(UndoKeepsNumbersFixture, TheSeriesRenumbersAndTheOthersAreGroupsOfTheirOwn)
{
    CCourse course;
    ReadNumberedCourse(course);
    const std::vector<std::string> groups = GroupTexts(course);
    ASSERT_EQ(groups.size(), 3u);
    // GroupTexts writes " auto" directly before " next", so the spaces on both sides match that
    // mark alone. All three groups must renumber, or the edits meant to break a series would
    // change nothing.
    EXPECT_EQ(std::ranges::count_if(groups, [](const std::string& g) { return g.find(" auto ") != std::string::npos; }), 3);
}

// Each edit changes what a number's group holds, in the number's own series (near) or another
// (far), or the number itself; undo and redo give the groups a full read gives.
TEST_P(UndoKeepsNumbersTest, UndoAndRedoGiveTheGroupsAFullReadOfTheStateGives)
{
    CCourse course;
    ReadNumberedCourse(course);
    ExpectUndoAndRedoToGiveFullReads(course, GetParam().edit);
}

// The 4 continues the series, the second 2 falls inside it and the 7 breaks it. "C" continues A
// and B, leaving the first series alone, and moving the path touches no group at all.
INSTANTIATE_TEST_SUITE_P(
    Edits, UndoKeepsNumbersTest,
    testing::Values(
        CEditRow { "AddTheNextNumberOfTheSeries", [](CCourse& c) { AddNumber(c, { 10000, 2700 }, L"4"); } },
        CEditRow { "AddANumberInsideTheSeries", [](CCourse& c) { AddNumber(c, { 10000, 2700 }, L"2"); } },
        CEditRow { "AddANumberThatBreaksTheSeries", [](CCourse& c) { AddNumber(c, { 10000, 2700 }, L"7"); } },
        CEditRow { "DeleteTheMiddleNumber", [](CCourse& c) {
                      SelectOnly(c, NumberWithText(c, L"2"));
                      c.DeleteSelected(false);
                  } },
        CEditRow { "RenumberTheFirstNumber", [](CCourse& c) { Retext(NumberWithText(c, L"1"), L"5"); } },
        CEditRow { "MoveTheLastNumber", [](CCourse& c) { MoveBy(NumberWithText(c, L"3"), { 0, 200 }); } },
        CEditRow { "AddANumberOfAnotherSeries", [](CCourse& c) { AddNumber(c, { 6000, 7000 }, L"C"); } },
        CEditRow { "RenumberTheBoxNumber", [](CCourse& c) { Retext(NumberWithText(c, L"1", true), L"2"); } },
        CEditRow { "MoveTheHandlerPath", [](CCourse& c) { MoveBy(FirstOfCategory(c, ShapeCategory::Path), { 300, 0 }); } }),
    [](const testing::TestParamInfo<CEditRow>& info) { return info.param.name; });

// A shape of a new address is a new shape (see above).
TEST(UndoKeepsNumbersFixture, TheNumbersAndTheHandlerPathAStepDidNotChangeStayTheSameShapes)
{
    CCourse course;
    ReadNumberedCourse(course);
    course.ResetModified(true);
    std::set<const CShape*> unchanged;
    for (const CShape* shape : course.GetShapes())
        if (shape->GetCategory() == ShapeCategory::ObstacleNumber || shape->GetCategory() == ShapeCategory::Path)
            unchanged.insert(shape);
    // Six numbers, which are 1, 2, 3, A, B and the boxed 1, and one handler path.
    ASSERT_EQ(unchanged.size(), 7u);
    MoveBy(NthOfCategory(course, ShapeCategory::Obstacle, 0), { 0, 120 });
    course.CheckpointUndo(L"Move");

    // The undo comes first and the redo second. Both replace only the jump that was moved, so the
    // same seven objects must be there after each.
    for (int step = 0; step < 2; ++step) {
        step == 0 ? course.Undo() : course.Redo();
        EXPECT_EQ(CountStillHeld(course, unchanged), unchanged.size());
    }
}

// The records after a block of deleted ones lie where they lay from the end of the state; the
// redo finds them there, and the undo after the block in order.
TEST(UndoFindsKeptShapesTest, EveryShapeBesideABlockADeletionTookOutStaysTheSameShape)
{
    CCourse course;
    for (int i = 0; i < 12; ++i)
        JumpAt(course, { 1000.0f + 800 * static_cast<float>(i), 3000 });
    AddNumber(course, { 2000, 6000 }, L"1");
    course.ResetModified(true);
    course.SelectAll();
    // The right side sees n already raised, so the shapes at places 3 to 8 are selected: at place
    // 8 it tests 9 <= 9, at place 9 it tests 10 <= 9.
    size_t n = 0;
    for (CShape* shape : course.GetShapes())
        shape->SetSelected(n++ >= 3 && n <= 9);
    std::set<const CShape*> left;
    for (const CShape* shape : course.GetShapes())
        if (!shape->IsSelected())
            left.insert(shape);
    // Twelve jumps and one number make 13 shapes; six go, with three before the block and four
    // after it left.
    ASSERT_EQ(left.size(), 7u);
    course.DeleteSelected(false);
    course.CheckpointUndo(L"Delete");

    course.Undo();
    // The course holds 13 shapes again, of which the six deleted ones are new objects, so only the
    // seven others are counted.
    EXPECT_EQ(CountStillHeld(course, left), left.size());
    course.Redo();
    // Stronger than a count: after the redo the course must hold exactly the seven shapes and none
    // besides.
    EXPECT_EQ(std::set<const CShape*>(course.GetShapes().begin(), course.GetShapes().end()), left);
}
