// The course window's editing and view commands run from the window's own menus: each one that
// changes the course is one undo step under its title, and undo gives the course back; the
// updaters enable, check and label the items as the course and the palette stand.

#include "ShellTestSupport.h"

#include "ModalTestSupport.h"

#include "CourseSamples.h"
#include "CourseSnapshot.h"
#include "PrivateHome.h"

#include "Command.h"
#include "Menu.h"
#include "MessageBox.h"
#include "Preferences.h"
#include "StringTable.h"
#include "course/Course.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "shapes/CourseListener.h"
#include "shapes/ShellServices.h"
#include "course/CourseText.h"
#include "measure/AppTexts.h"
#include "rules/SpecList.h"
#include "shapes/ShapeType.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Drives a course window's menu items and checks what they do to the course: its snapshot,
// modified flag, undo label and the items' own state afterwards. Items are reached through Item,
// which runs the menu bar's update before the lookup, so enabling, check mark and label are
// current at that call; a lookup that yields no CMenuItem gives null. The fixture opens windows on
// small courses, and the parameterised suites run one test body over a table of commands. Where a
// command runs a dialog, a callback is handed to WhenModalShows before DoCommand; it plays the
// user inside the dialog and sets a local flag, which the test checks once DoCommand has returned.
CMenuItem* Item(CCourseWindow& window, CommandId id)
{
    window.GetMenuBar().UpdateEnabled();
    return dynamic_cast<CMenuItem*>(window.GetMenuBar().FindCommand(id));
}

// The step's label is the command's title without its mnemonic mark and trailing dots.
std::wstring StepLabelOf(std::wstring title)
{
    // Only the first mark is taken out, so a title like "Course &Size..." becomes "Course Size..."
    // here and "Course Size" after the dots go.
    if (const size_t mark = title.find(L'&'); mark != std::wstring::npos)
        title.erase(mark, 1);
    // The length test keeps a title made of three dots alone from becoming empty. The dots are
    // three separate full stops; a single ellipsis character would stay.
    if (title.size() >= 4 && title.ends_with(L"..."))
        title.resize(title.size() - 3);
    return title;
}

// Takes the fixed title from the string table. Where an item's label changes with the selection,
// as for Properties, the tests pass the item's live label to StepLabelOf instead.
std::wstring StepLabel(CommandId id)
{
    return StepLabelOf(GetString(id));
}

// Base of the suites here. It fixes whether 3D is available, a setting that outlives a single
// test, and builds the course most tests start from.
class CourseWindowCommandsTest : public ShellTest {
protected:
    // 3D as this machine offers it, unless a test says otherwise.
    void SetUp() override
    {
        ShellTest::SetUp();
        // Read before the next line overwrites it; the other way round, TearDown would put back
        // true whatever the machine offers.
        m_had3D = Is3DAvailable();
        Note3DAvailable(true);
    }
    void TearDown() override
    {
        ShellTest::TearDown();
        // Without this, a test that switched 3D off would pass that on to tests running later in
        // the same process.
        Note3DAvailable(m_had3D);
    }

    // Three shapes of the first built kinds, the first two selected, as a fresh course.
    CCourseWindow* OpenWithShapes()
    {
        // The window takes the course over, so callers reach it through GetCourse. With two shapes
        // of different kinds selected, Cut and Delete are enabled, but Properties is not.
        auto course = std::make_unique<CCourse>();
        // BuiltKinds must hold at least three entries, since the loop indexes it without a check.
        const std::vector<const CShapeType*> kinds = BuiltKinds();
        for (int i = 0; i < 3; ++i) {
            // The shapes land at x 2000, 4500 and 7000, all at y 3000, turned by 0, 30 and 60;
            // with i < 2 the third stays unselected.
            CShape& shape = PlaceShape(*course, *kinds[static_cast<size_t>(i)], { 2000.0f + 2500 * i, 3000 }, 30.0f * i);
            shape.SetSelected(i < 2);
        }
        return CCourseWindow::Open(std::move(course));
    }

    bool m_had3D { false };
};

// One command that changes the course without a dialog. The text becomes part of the test's name,
// so it must be unique in the table and made of letters, digits and underscores, as GoogleTest
// requires.
struct CChangeRow {
    CommandId id;
    const char* what;
};

// GoogleTest finds this overload through the row's namespace and prints the short name in its
// messages instead of the row's raw bytes.
void PrintTo(const CChangeRow& row, std::ostream* out)
{
    *out << row.what;
}

// Joins the fixture with the row, so that the body below can use both OpenWithShapes and GetParam.
class CourseWindowChangeTest : public CourseWindowCommandsTest, public testing::WithParamInterface<CChangeRow> {};

// Compares three states: the snapshot before the command must come back after Undo, and the one
// taken after it must come back after Redo. The undo and redo items are checked on the way, as
// they carry the step's name in their labels.
TEST_P(CourseWindowChangeTest, IsOneUndoStepUnderItsTitleAndUndoGivesTheCourseBack)
{
    const CChangeRow& row = GetParam();
    CCourseWindow* window = OpenWithShapes();
    CCourse& course = *window->GetCourse();
    // The course must start with nothing to undo. Only then does a single Undo that leaves CanUndo
    // false show that the command made exactly one step.
    ASSERT_FALSE(course.CanUndo());
    ASSERT_FALSE(course.IsModified());
    const CCourseSnapshot before = SnapshotOf(course);

    CMenuItem* item = Item(*window, row.id);
    // Asserted before the item is used, since Item can give null and the next lines dereference
    // it.
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->IsEnabled());
    item->DoCommand();

    EXPECT_TRUE(course.IsModified());
    ASSERT_TRUE(course.CanUndo());
    EXPECT_EQ(course.GetUndoLabel(), StepLabel(row.id));
    // With a step to undo, the item shows the longer text with the step's label filled in; once
    // the step is undone it goes back to the plain text, as checked further down.
    EXPECT_EQ(Item(*window, UiText::EditMenuUndo)->GetLabelText(), GetString(UiText::EditMenuUndo2, StepLabel(row.id)));
    // Taken before Undo runs, as it is what Redo has to restore.
    const CCourseSnapshot after = SnapshotOf(course);

    Item(*window, UiText::EditMenuUndo)->DoCommand();
    // One step: nothing is left to undo, and the course is as it was, deleted shapes and all.
    EXPECT_FALSE(course.CanUndo());
    EXPECT_EQ(SnapshotOf(course), before);
    // Undoing back to the starting point also clears the modified flag, so the course counts as
    // unchanged again.
    EXPECT_FALSE(course.IsModified());
    EXPECT_EQ(Item(*window, UiText::EditMenuUndo)->GetLabelText(), GetString(UiText::EditMenuUndo));
    EXPECT_FALSE(Item(*window, UiText::EditMenuUndo)->IsEnabled());

    // Redo is looked up afresh for each check, so its label and enabling reflect the undo just
    // made.
    ASSERT_TRUE(Item(*window, UiText::EditMenuRedo)->IsEnabled());
    EXPECT_EQ(Item(*window, UiText::EditMenuRedo)->GetLabelText(), GetString(UiText::EditMenuRedo2, StepLabel(row.id)));
    Item(*window, UiText::EditMenuRedo)->DoCommand();
    EXPECT_EQ(SnapshotOf(course), after);
}

// The function at the end names each case by its row, so the first one ends in "/Cut". A command
// added here must be enabled with two of three shapes selected and must leave the course modified.
INSTANTIATE_TEST_SUITE_P(Commands, CourseWindowChangeTest,
                         testing::Values(CChangeRow { UiText::EditMenuCut, "Cut" }, CChangeRow { UiText::EditMenuDelete, "Delete" },
                                         CChangeRow { UiText::EditMenuFlipHorizontally, "FlipHorizontal" }, CChangeRow { UiText::EditMenuFlipVertically, "FlipVertical" },
                                         CChangeRow { UiText::EditMenuReverseCourse, "Reverse" }, CChangeRow { UiText::ViewMenu3DView, "View3D" },
                                         CChangeRow { UiText::ViewMenu3DMap, "View2DCamera" }, CChangeRow { UiText::ViewMenuShowPaths, "ShowPaths" },
                                         CChangeRow { UiText::ViewMenuShowObstacleNumbers, "ShowNumbers" }, CChangeRow { UiText::ViewMenuShowHidableText, "ShowHidableText" },
                                         CChangeRow { UiText::ViewMenuShowObstacleCoordinates, "ShowObsCoords" }, CChangeRow { UiText::ViewMenuMetricUnits, "Metric" }),
                         [](const testing::TestParamInfo<CChangeRow>& info) { return std::string(info.param.what); });

// The user clicks into the dialog's first text field, selects its text with Ctrl+A and types.
// Keys and clicks go to the controls themselves, so no shortcut of the window is needed:
// windows of the tests beside this one may hold the keyboard.
void Retype(QWidget* dialog, const QString& text)
{
    QLineEdit* field = dialog->findChild<QLineEdit*>();
    // A failed assertion returns from this function only; the caller goes on to press its button.
    ASSERT_NE(field, nullptr);
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

// The user steps the dialog's first pop-up to the next entry, or the one before at the end.
void StepPopup(QWidget* dialog)
{
    // Takes the first combo box found among the dialog's children, so a dialog with several has
    // the others left as they are.
    QComboBox* popup = dialog->findChild<QComboBox*>();
    ASSERT_NE(popup, nullptr);
    // With three entries and the last current, 2 + 1 < 3 fails and Up goes to entry 1; from entry
    // 0 Down goes to entry 1. Keys are used because Qt reports a user's choice through activated,
    // which setCurrentIndex does not emit.
    QTest::keyClick(popup, popup->currentIndex() + 1 < popup->count() ? Qt::Key_Down : Qt::Key_Up);
}

// Clicks the dialog's default button, or the other one (Cancel).
void ClickButton(QWidget* dialog, bool isDefault)
{
    // Finds the button by its default flag and not by its text, so the dialogs' wording does not
    // matter. With false it takes the first visible button that is not the default.
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->isDefault() == isDefault && button->isVisible()) {
            // The click may close the dialog, so the function returns at once and touches no
            // further button.
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    // Records the failure without stopping the test, and the dialog stays open.
    ADD_FAILURE() << "no such button";
}

void ClickCheckBox(QWidget* dialog)
{
    QTest::mouseClick(dialog->findChild<QCheckBox*>(), Qt::LeftButton);
}

// The commands that run a dialog: the user changes a field and presses OK.
struct CDialogRow {
    // The item is looked up by this id, but the expected undo label comes from the item's text
    // just before the command runs.
    CommandId id;
    const char* what;
    // Called while the dialog is open, just before OK. It has to leave a value that differs from
    // the course's, because the test expects the snapshot to change.
    std::function<void(QWidget*)> change;
    // Properties run on one kind: the first shape alone is selected.
    bool oneShape { false };
};

void PrintTo(const CDialogRow& row, std::ostream* out)
{
    *out << row.what;
}

// Runs each dialog command through the same body; the row's callback is the only part that knows
// the dialog's controls.
class CourseWindowDialogTest : public CourseWindowCommandsTest, public testing::WithParamInterface<CDialogRow> {};

// The dialog is answered from the callback while DoCommand is still running, so everything after
// that call sees the finished edit. Besides the undo step, the test demands that the course really
// changed and that no message box came up.
TEST_P(CourseWindowDialogTest, OKIsOneUndoStepUnderItsTitleAndUndoGivesTheCourseBack)
{
    const CDialogRow& row = GetParam();
    CCourseWindow* window = OpenWithShapes();
    CCourse& course = *window->GetCourse();
    // The fixture's two selected shapes are of different kinds, which disables Properties;
    // selecting the first shape alone enables it.
    if (row.oneShape) {
        course.DeselectAll();
        (*course.GetShapes().begin())->SetSelected(true);
    }
    // Taken after the selection is settled, so Undo is compared with the state the command started
    // from.
    const CCourseSnapshot before = SnapshotOf(course);

    CMenuItem* item = Item(*window, row.id);
    ASSERT_TRUE(item->IsEnabled());
    // Read before the command runs. For Properties the label contains the name of the selected
    // kind, which the string table's plain title would lack.
    const std::wstring label = StepLabelOf(item->GetLabelText());
    // The list is shared between tests, so it is emptied here; otherwise a box recorded earlier
    // would fail the check for none below.
    g_shownBoxes.clear();
    CMessageBox::SetPresenter(AnswerAsPlanned);
    // A dialog that refused its OK is cancelled, so that the test ends.
    QTimer cancel;
    // Fires once at most. The timer lives in the test and not in the callback, so it is still
    // running after the callback has returned.
    cancel.setSingleShot(true);
    bool shown = false;
    WhenModalShows([&](QWidget* dialog) {
        shown = true;
        row.change(dialog);
        // The dialog is the connection's context object, so Qt drops the connection when the
        // dialog is destroyed and a late timeout cannot reach a deleted dialog.
        QObject::connect(&cancel, &QTimer::timeout, dialog, [dialog] { ClickButton(dialog, false); });
        // Started before OK is pressed. If the dialog takes the OK the timer has nothing left to
        // do; if it stays open, its Cancel is clicked after 3000 milliseconds.
        cancel.start(3000);
        ClickButton(dialog, true);
    });
    item->DoCommand();
    // Put back before the assertion below, which would leave the test on failure with the
    // presenter still installed for later tests.
    CMessageBox::SetPresenter(nullptr);
    // Guards against a command that returns without a dialog: the callback would not have run, and
    // the checks below would say little about the cause.
    ASSERT_TRUE(shown);
    EXPECT_EQ(g_shownBoxes, std::vector<std::wstring> {});

    EXPECT_TRUE(course.IsModified());
    EXPECT_NE(SnapshotOf(course), before);
    EXPECT_EQ(course.GetUndoLabel(), label);
    Item(*window, UiText::EditMenuUndo)->DoCommand();
    EXPECT_FALSE(course.CanUndo());
    EXPECT_EQ(SnapshotOf(course), before);
}

// Rows without the last value leave oneShape false and keep two shapes selected. StepPopup and
// ClickCheckBox are passed as they are, while Retype needs a lambda to bring its text along.
INSTANTIATE_TEST_SUITE_P(Commands, CourseWindowDialogTest,
                         testing::Values(CDialogRow { UiText::EditMenuCourseSize, "CourseSize", [](QWidget* dialog) { Retype(dialog, "40 m"); } },
                                         CDialogRow { UiText::EditMenuCourseMargins, "CourseMargins", [](QWidget* dialog) { Retype(dialog, "3 m"); } },
                                         CDialogRow { UiText::EditMenuJumpSettings, "JumpSettings", StepPopup },
                                         CDialogRow { UiText::ViewMenuCoordinatesGrid, "Baseline", StepPopup },
                                         CDialogRow { UiText::ViewMenuUKCScoreSheet, "UKCFooter", ClickCheckBox },
                                         CDialogRow { UiText::EditMenuProperties, "Properties", StepPopup, true }),
                         [](const testing::TestParamInfo<CDialogRow>& info) { return std::string(info.param.what); });

// The organisation chosen in the window's pop-up is one undo step under the list's short name.
TEST_F(CourseWindowCommandsTest, ChoosingTheOrganisationIsOneUndoStepUnderItsName)
{
    CCourseWindow* window = OpenWithShapes();
    CCourse& course = *window->GetCourse();
    const CCourseSnapshot before = SnapshotOf(course);
    // Read before the key press, as the expected result is worked out from it.
    const int32_t index = course.GetSpecList().GetIndex();
    QComboBox* lists = WindowWidget(*window)->findChild<QComboBox*>();
    ASSERT_NE(lists, nullptr);
    lists->setFocus();
    // From list 0 the only way is down, to 1; from another, such as 5, Up leads to 4. Either way
    // the choice changes.
    QTest::keyClick(lists, index == 0 ? Qt::Key_Down : Qt::Key_Up);
    const int32_t chosen = course.GetSpecList().GetIndex();
    EXPECT_EQ(chosen, index == 0 ? 1 : index - 1);
    EXPECT_EQ(course.GetUndoLabel(), GetSpecList(chosen).GetShortName());
    EXPECT_TRUE(course.IsModified());
    // Undo must bring back the former list together with whatever else the snapshot holds.
    Item(*window, UiText::EditMenuUndo)->DoCommand();
    EXPECT_EQ(SnapshotOf(course), before);
    EXPECT_FALSE(course.CanUndo());
}

// The preferences are the user's, not the course's: no undo step, and the selection goes.
TEST_F(CourseWindowCommandsTest, PreferencesFromTheMenuStoreTheBoxesAndLeaveTheCourse)
{
    CCourseWindow* window = OpenWithShapes();
    CCourse& course = *window->GetCourse();
    // Remembered first, because the test expects the opposite of whatever the user's preference
    // was.
    const int32_t tunnelLength = GetPrefInt(L"PrefShowTunnelLength", 0);
    bool shown = false;
    WhenModalShows([&shown](QWidget* dialog) {
        shown = true;
        QCheckBox* first = dialog->findChild<QCheckBox*>();
        ASSERT_NE(first, nullptr);
        // Clicks 8 pixels from the left edge, at the box itself. The default target is the
        // widget's centre, which in a wide check box can lie beyond its text.
        QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(8, first->height() / 2));
        ClickButton(dialog, true);
    });
    Item(*window, UiText::EditMenuPreferences)->DoCommand();
    ASSERT_TRUE(shown);
    // A stored value other than zero counts as on, so 1 turns into 0, and 0 or an unset preference
    // turns into 1.
    EXPECT_EQ(GetPrefInt(L"PrefShowTunnelLength", 0), tunnelLength != 0 ? 0 : 1);
    EXPECT_FALSE(course.HasSelection());
    EXPECT_FALSE(course.CanUndo());
    EXPECT_FALSE(course.IsModified());
}

TEST_F(CourseWindowCommandsTest, DeleteTakesTheSelectedShapesAndCutCopiesThemToo)
{
    CCourseWindow* window = OpenWithShapes();
    CCourse& course = *window->GetCourse();
    // Two of the three shapes are selected, so one remains and nothing is selected any more; that
    // is why Delete and Cut are expected to be disabled next.
    Item(*window, UiText::EditMenuDelete)->DoCommand();
    EXPECT_EQ(course.GetShapes().size(), 1u);
    EXPECT_FALSE(Item(*window, UiText::EditMenuDelete)->IsEnabled());
    EXPECT_FALSE(Item(*window, UiText::EditMenuCut)->IsEnabled());
    // Selects the one shape left, which gives Cut something to take and empties the course.
    Item(*window, UiText::EditMenuSelectAll)->DoCommand();
    EXPECT_TRUE(course.HasSelection());
    Item(*window, UiText::EditMenuCut)->DoCommand();
    EXPECT_TRUE(course.GetShapes().empty());
    // An empty course leaves nothing to select or to reverse, so both items go off.
    EXPECT_FALSE(Item(*window, UiText::EditMenuSelectAll)->IsEnabled());
    EXPECT_FALSE(Item(*window, UiText::EditMenuReverseCourse)->IsEnabled());
}

// Counts the course's state notifications.
class CStateCounter final : public CCourseListener {
public:
    // Redraws and setting changes stay out of the count, so it holds StateChanged calls alone.
    void Invalidate2D(uint32_t) override {}
    void Invalidate3D(uint32_t) override {}
    void SettingsChanged() override {}
    void StateChanged() override { ++m_count; }
    int m_count { 0 };
};

TEST_F(CourseWindowCommandsTest, TileAndCascadeNotifyTheWindowThatRanThem)
{
    CCourseWindow* window = OpenWithShapes();
    // The result is not needed; the call only adds a second window to be arranged beside the
    // first.
    OpenWithShapes();
    for (const CommandId id : { UiText::WindowMenuTile, UiText::WindowMenuCascade }) {
        SCOPED_TRACE(id);
        CMenuItem* item = Item(*window, id);
        ASSERT_TRUE(item->IsEnabled());
        // The second time no window moves, so only the command itself can notify.
        item->DoCommand();
        CStateCounter counter;
        // The counter is a local of the loop body and is registered by address, so it must be
        // removed again before the body ends. It joins after the first run, whose notifications
        // therefore do not count.
        window->GetCourse()->AddListener(&counter);
        item->DoCommand();
        window->GetCourse()->RemoveListener(&counter);
        // Exactly one: a second notification from the same command fails the test as well as none.
        EXPECT_EQ(counter.m_count, 1);
    }
}

TEST_F(CourseWindowCommandsTest, ViewItemsAreCheckedByTheViewShownAndGrassOnlyIn3D)
{
    CCourseWindow* window = OpenWithShapes();
    // What each view command should leave behind: in each row just one of the three flags is true,
    // so the view items behave like a group of radio buttons.
    struct CViewRow {
        CommandId command;
        bool map, mapCamera, threeD;
    };
    for (const CViewRow& row : { CViewRow { UiText::ViewMenuMap, true, false, false }, CViewRow { UiText::ViewMenu3DMap, false, true, false },
                                 CViewRow { UiText::ViewMenu3DView, false, false, true } }) {
        SCOPED_TRACE(row.command);
        Item(*window, row.command)->DoCommand();
        EXPECT_EQ(Item(*window, UiText::ViewMenuMap)->IsChecked(), row.map);
        EXPECT_EQ(Item(*window, UiText::ViewMenu3DMap)->IsChecked(), row.mapCamera);
        EXPECT_EQ(Item(*window, UiText::ViewMenu3DView)->IsChecked(), row.threeD);
        EXPECT_EQ(Item(*window, UiText::ViewMenuShowGrass)->IsEnabled(), row.threeD);
        // Compares addresses, so the current scene must be the perspective scene itself and not
        // merely one that looks like it.
        EXPECT_EQ(&window->GetCurrentScene() == &window->GetPerspectiveScene(), row.threeD);
        // The map has no camera to set, so the item is off there and on in both camera views.
        EXPECT_EQ(Item(*window, UiText::ViewMenuCamera)->IsEnabled(), row.mapCamera || row.threeD);
    }
    // Relies on the last row of the loop, which leaves the window in the 3D view, the only one of
    // the three where Grass is enabled.
    EXPECT_TRUE(Item(*window, UiText::ViewMenuShowGrass)->IsChecked());
    Item(*window, UiText::ViewMenuShowGrass)->DoCommand();
    EXPECT_FALSE(Item(*window, UiText::ViewMenuShowGrass)->IsChecked());
    // Switching the grass is an edit of the course with its own undo step, unlike the preference
    // switches tested further down.
    EXPECT_EQ(window->GetCourse()->GetUndoLabel(), StepLabel(UiText::ViewMenuShowGrass));
}

// The camera dialog from the menu: the dog's eye chosen in its list and OK place the 3D camera
// there, as one view motion.
TEST_F(CourseWindowCommandsTest, TheCameraDialogPlacesTheCameraByNumbers)
{
    CCourseWindow* window = OpenWithShapes();
    CCourse& course = *window->GetCourse();
    // Comes first because the camera item is disabled while the window shows the map.
    Item(*window, UiText::ViewMenu3DView)->DoCommand();
    bool shown = false;
    WhenModalShows([&shown](QWidget* dialog) {
        shown = true;
        QComboBox* choice = dialog->findChild<QComboBox*>();
        ASSERT_NE(choice, nullptr);
        // The entry is found by its text, so its place in the list may change. findText gives -1
        // when there is no such entry, which the next line rejects.
        const int dog = choice->findText(QString::fromStdWString(GetString(UiText::CameraDogEyeLevel)));
        ASSERT_GE(dog, 0);
        choice->setCurrentIndex(dog);
        // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user, so
        // the signal is sent by hand to let the dialog react as to a real choice.
        emit choice->activated(dog);
        ClickButton(dialog, true);
    });
    Item(*window, UiText::ViewMenuCamera)->DoCommand();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(course.GetViewSettings().IsEyeLevelView(true));
    // The view motion, still open or already closed by the loop into its one step.
    constexpr CStringTable::Id kViewMotionName = UiText::MotionChangeView;
    EXPECT_EQ(course.GetUndoLabel(), GetString(kViewMotionName));
}

// A course saved with the 3D camera keeps its way back to the map where there is no 3D.
TEST_F(CourseWindowCommandsTest, ViewChoiceNeedsThreeDOrACourseSavedWithItsCamera)
{
    // Set before the window opens, so the window never sees 3D as available; TearDown restores the
    // machine's own value.
    Note3DAvailable(false);
    CCourseWindow* window = OpenWithShapes();
    EXPECT_FALSE(Item(*window, UiText::ViewMenuMap)->IsEnabled());
    // Changes a local copy of the settings and hands it back through SetSettings, so the other
    // settings stay as they were.
    CCourseSettings settings = window->GetCourse()->GetSettings();
    settings.camera3D = true;
    window->GetCourse()->SetSettings(settings);
    // The setting alone turns the items on: 3D is still unavailable at this point.
    EXPECT_TRUE(Item(*window, UiText::ViewMenuMap)->IsEnabled());
    EXPECT_TRUE(Item(*window, UiText::ViewMenu3DView)->IsEnabled());
}

TEST_F(CourseWindowCommandsTest, PropertiesIsLabelledWithTheKindOfTheSelection)
{
    CCourseWindow* window = OpenWithShapes();
    CCourse& course = *window->GetCourse();
    // Two kinds selected: no name, but colours for both.
    EXPECT_EQ(Item(*window, UiText::EditMenuProperties)->GetLabelText(), GetString(UiText::EditMenuProperties));
    // One properties dialog has to fit the whole selection, which two unlike kinds do not allow,
    // while colours can be set for both together.
    EXPECT_FALSE(Item(*window, UiText::EditMenuProperties)->IsEnabled());
    EXPECT_FALSE(window->GetPropertiesButton().IsEnabled());
    EXPECT_TRUE(window->GetColoursButton().IsEnabled());
    EXPECT_TRUE(Item(*window, UiText::EditMenuColors)->IsEnabled());

    CShape* third = nullptr;
    for (CShape* shape : course.GetShapes()) {
        // Turns the selection round: the two selected shapes are dropped and the third one gets
        // selected, so the loop ends with a pointer to the only selected shape.
        shape->SetSelected(!shape->IsSelected());
        if (shape->IsSelected())
            third = shape;
    }
    ASSERT_NE(third, nullptr);
    // The name is asked for with the course at hand, and must match what the menu item puts into
    // its label.
    const std::wstring kind = third->GetType()->GetDisplayName(course);
    EXPECT_EQ(Item(*window, UiText::EditMenuProperties)->GetLabelText(), GetString(UiText::EditMenuProperties3, kind));
    EXPECT_TRUE(Item(*window, UiText::EditMenuProperties)->IsEnabled());
    EXPECT_TRUE(window->GetPropertiesButton().IsEnabled());
    EXPECT_TRUE(Item(*window, UiText::EditMenuColors)->IsEnabled());
    EXPECT_TRUE(window->GetColoursButton().IsEnabled());
}

// A kind chosen for placing and nothing selected: Properties opens its creation dialog, which
// sets its colours, so the colours button waits.
TEST_F(CourseWindowCommandsTest, AChosenKindLeavesTheColoursToItsDialog)
{
    constexpr CStringTable::Id kTableButton = UiText::KindTable;
    CCourseWindow* window = OpenWithShapes();
    // Needed because a selection of two kinds would disable Properties; with none, the kind chosen
    // in the palette decides.
    window->GetCourse()->DeselectAll();
    // Pressing the palette's button chooses the kind for placing; no shape is added to the course.
    window->GetPalette().FindButton(kTableButton)->DoCommand();
    EXPECT_TRUE(Item(*window, UiText::EditMenuProperties)->IsEnabled());
    EXPECT_FALSE(window->GetColoursButton().IsEnabled());
    // Drops the chosen kind again, so the palette is not left holding a tool when the test ends.
    window->GetPalette().ClearTool();
}

// Properties is enabled wherever one dialog serves every selected shape: the jump kinds share
// the jump dialog, which is then named for the jumps.
struct CPropertiesRow {
    // A selection and what the Properties item should make of it. The name doubles as the expected
    // enabling: 0 stands for disabled, with the plain label.
    const char* what;
    std::vector<uint32_t> kinds;
    // The name the item shows; 0 when it is disabled.
    CStringTable::Id name;
};

void PrintTo(const CPropertiesRow& row, std::ostream* out)
{
    *out << row.what;
}

// Type ids as FindShapeType takes them. The jump dialog test lists its two kinds in ascending
// order, 260 before 320, to match its sorted result.
constexpr uint32_t kSingleBarJump = 260, kOneBarJump = 200, kTireJump = 320, kTable = 300;
constexpr CStringTable::Id kJumpName = UiText::FamilyJump, kTableName = UiText::KindTable;

class CourseWindowPropertiesTest : public CourseWindowCommandsTest, public testing::WithParamInterface<CPropertiesRow> {
protected:
    // The kinds placed in a row, all of them selected.
    CCourseWindow* OpenWithSelected(const std::vector<uint32_t>& kinds)
    {
        // An empty list gives an empty course, which the "Nothing" row uses.
        auto course = std::make_unique<CCourse>();
        float x = 2000;
        for (const uint32_t kind : kinds) {
            const CShapeType* type = FindShapeType(kind);
            // A plain expectation and a skip, since GoogleTest's fatal assertions work only in
            // functions that return void.
            EXPECT_NE(type, nullptr) << kind;
            if (!type)
                continue;
            PlaceShape(*course, *type, { x, 3000 }, 0).SetSelected(true);
            // Moves on only after a shape is placed, so the shapes stand at 2000, 4500 and so on
            // without a gap for a skipped kind.
            x += 2500;
        }
        return CCourseWindow::Open(std::move(course));
    }
};

// The menu item and the window's properties button must agree, so both are held against the same
// row.
TEST_P(CourseWindowPropertiesTest, IsEnabledWhereOneDialogServesTheSelection)
{
    const CPropertiesRow& row = GetParam();
    CCourseWindow* window = OpenWithSelected(row.kinds);
    const CCourse& course = *window->GetCourse();
    CMenuItem* item = Item(*window, UiText::EditMenuProperties);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->IsEnabled(), row.name != 0);
    EXPECT_EQ(window->GetPropertiesButton().IsEnabled(), row.name != 0);
    // The name is looked up in the course's own list of rules, which may word it differently from
    // another list.
    EXPECT_EQ(item->GetLabelText(),
              row.name != 0 ? GetString(UiText::EditMenuProperties3, GetObstacleName(course.GetSpecList(), row.name)) : GetString(UiText::EditMenuProperties));
}

// Jumps of different kinds share the family's name, while two tables keep the name of their kind.
// A tire and a table have no dialog in common, so the item stays plain and disabled.
INSTANTIATE_TEST_SUITE_P(
    Selections, CourseWindowPropertiesTest,
    testing::Values(CPropertiesRow { "TireAndBarJump", { kTireJump, kSingleBarJump }, kJumpName },
                    CPropertiesRow { "TwoBarJumpKinds", { kOneBarJump, kSingleBarJump }, kJumpName },
                    CPropertiesRow { "TwoTables", { kTable, kTable }, kTableName },
                    CPropertiesRow { "TireAndTable", { kTireJump, kTable }, 0 },
                    CPropertiesRow { "Nothing", {}, 0 }),
    [](const testing::TestParamInfo<CPropertiesRow>& info) { return std::string(info.param.what); });

// The jump dialog of a tire and a bar jump: OK is one step under the item's name, and each
// jump keeps its kind.
TEST_F(CourseWindowPropertiesTest, ATireAndABarJumpGetTheJumpDialogAsOneStep)
{
    CCourseWindow* window = OpenWithSelected({ kTireJump, kSingleBarJump });
    CCourse& course = *window->GetCourse();
    CMenuItem* item = Item(*window, UiText::EditMenuProperties);
    ASSERT_TRUE(item->IsEnabled());
    // Read while both jumps are still selected, since the label depends on the selection.
    const std::wstring label = StepLabelOf(item->GetLabelText());
    bool shown = false;
    WhenModalShows([&shown](QWidget* dialog) {
        shown = true;
        // OK is pressed without changing a field, and the command is still expected to leave a
        // step under its label.
        ClickButton(dialog, true);
    });
    item->DoCommand();
    ASSERT_TRUE(shown);
    EXPECT_EQ(course.GetUndoLabel(), label);
    std::vector<uint32_t> kinds;
    for (const CShape* shape : course.GetShapes())
        kinds.push_back(shape->GetType()->GetTypeId(nullptr));
    // Sorted so that the check does not depend on the order in which the course holds its shapes.
    std::ranges::sort(kinds);
    EXPECT_EQ(kinds, (std::vector<uint32_t> { kSingleBarJump, kTireJump }));
}

// Selecting is no edit: the kinds checked in the dialog are selected without an undo step.
TEST_F(CourseWindowCommandsTest, SelectByKindSelectsTheCheckedKindsWithoutAnUndoStep)
{
    CCourseWindow* window = OpenWithShapes();
    CCourse& course = *window->GetCourse();
    // Starts from nothing selected, so the full selection at the end can only come from the
    // dialog.
    course.DeselectAll();
    bool shown = false;
    WhenModalShows([&shown](QWidget* dialog) {
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
            // The mnemonic mark is removed before comparing, and only the beginning has to match,
            // so a label that goes on after the text is still found.
            if (box->text().remove('&').toStdWString().starts_with(GetString(UiText::SelectAllShapes))) {
                // Set only when the box is found, so the assertion below also fails for a dialog
                // that lacks it.
                shown = true;
                QTest::mouseClick(box, Qt::LeftButton);
            }
        }
        ClickButton(dialog, true);
    });
    Item(*window, UiText::EditMenuSelectKind)->DoCommand();
    ASSERT_TRUE(shown);
    // all_of is true for an empty range too; it means something here because the course has three
    // shapes.
    EXPECT_TRUE(std::ranges::all_of(course.GetShapes(), [](const CShape* shape) { return shape->IsSelected(); }));
    EXPECT_FALSE(course.CanUndo());
}

// Compare stands enabled only with another window to compare with, or a comparison to undo.
TEST_F(CourseWindowCommandsTest, CompareLaysTheOtherWindowsCourseOverThisOne)
{
    CCourseWindow* window = OpenWithShapes();
    // With this window alone there is nothing to compare with. Opening the second one enables the
    // item in the first, which the next lookup picks up.
    EXPECT_FALSE(Item(*window, UiText::ViewMenuCompareCourses)->IsEnabled());
    CCourseWindow* other = OpenWithShapes();
    EXPECT_TRUE(Item(*window, UiText::ViewMenuCompareCourses)->IsEnabled());
    EXPECT_FALSE(Item(*window, UiText::ViewMenuCompareCourses)->IsChecked());
    bool shown = false;
    WhenModalShows([&shown](QWidget* dialog) {
        for (QRadioButton* radio : dialog->findChildren<QRadioButton*>()) {
            // The other course is picked by its radio button having no text; if none is like that,
            // the flag stays false and the test stops after the dialog.
            if (radio->text().isEmpty()) {
                shown = true;
                QTest::mouseClick(radio, Qt::LeftButton);
            }
        }
        ClickButton(dialog, true);
    });
    Item(*window, UiText::ViewMenuCompareCourses)->DoCommand();
    ASSERT_TRUE(shown);
    CCourse& course = *window->GetCourse();
    // The other course's shapes are held apart from the course's own, so the count is that of the
    // other window alone.
    EXPECT_EQ(course.GetComparisonShapes().size(), other->GetCourse()->GetShapes().size());
    EXPECT_TRUE(Item(*window, UiText::ViewMenuCompareCourses)->IsChecked());
    EXPECT_EQ(course.GetUndoLabel(), StepLabel(UiText::ViewMenuCompareCourses));
}

TEST_F(CourseWindowCommandsTest, FooterItemShowsOnlyForItsOrganisationList)
{
    CCourseWindow* window = OpenWithShapes();
    // Tries the one list the item belongs to between two others, so it has to appear and then
    // disappear again in the same window.
    for (const int list : { 0, 5, 12 }) {
        SCOPED_TRACE(list);
        window->GetCourse()->SetSpecList(list);
        EXPECT_EQ(Item(*window, UiText::ViewMenuUKCScoreSheet)->IsVisible(), list == 5);
        // Hiding and enabling are separate: under lists 0 and 12 the item is hidden but still
        // enabled.
        EXPECT_TRUE(Item(*window, UiText::ViewMenuUKCScoreSheet)->IsEnabled());
    }
}

TEST_F(CourseWindowCommandsTest, PreferenceSwitchesFlipTheirPreferencesWithoutAnUndoStep)
{
    CCourseWindow* window = OpenWithShapes();
    // Ties each menu item to the preference key it is expected to flip.
    struct CSwitch {
        CommandId id;
        const wchar_t* key;
    };
    for (const CSwitch& entry : { CSwitch { UiText::ViewMenuShowApproachSafetyZones, L"PrefShowApproachSafetyZone" }, CSwitch { UiText::ViewMenuPinPlace, L"PrefPinInPlace" },
                                  CSwitch { UiText::ViewMenuAutomaticPathFitting, L"PrefAutoPathFit" } }) {
        SCOPED_TRACE(entry.id);
        // Read before the command, so the test works from whatever value the preference has.
        const bool was = Item(*window, entry.id)->IsChecked();
        Item(*window, entry.id)->DoCommand();
        EXPECT_EQ(GetPrefInt(entry.key, -1) != 0, !was);
        EXPECT_EQ(Item(*window, entry.id)->IsChecked(), !was);
        EXPECT_FALSE(window->GetCourse()->CanUndo());
    }
    // The fixture selected two shapes, so by the end of the three switches that selection has been
    // dropped.
    EXPECT_FALSE(window->GetCourse()->HasSelection());
}

TEST_F(CourseWindowCommandsTest, ToolbarItemShowsAndHidesTheToolbar)
{
    CCourseWindow* window = OpenWithShapes();
    // The starting state is taken from the window and not assumed; the test only asks that the
    // command turns it over and that the check mark follows.
    const bool shown = window->IsToolbarShown();
    EXPECT_EQ(Item(*window, UiText::ViewMenuShowToolbar)->IsChecked(), shown);
    Item(*window, UiText::ViewMenuShowToolbar)->DoCommand();
    EXPECT_EQ(window->IsToolbarShown(), !shown);
    EXPECT_EQ(Item(*window, UiText::ViewMenuShowToolbar)->IsChecked(), !shown);
}

TEST_F(CourseWindowCommandsTest, SaveAsTemplateMakesTheTemplateAndNewFromTemplateReadsIt)
{
    // Clears a template that may be stored already; otherwise New From Template could be enabled
    // before one is saved here.
    SetTemplateText({});
    const std::string folder = MakeTemporaryFolder("trevalle-template");
    const std::wstring path = std::filesystem::path(folder + "/Ring.agl").wstring();
    CCourseWindow* window = OpenWithShapes();
    EXPECT_FALSE(Item(*window, UiText::FileMenuNewTemplate)->IsEnabled());
    CCourse& course = *window->GetCourse();
    // Gives the course a file, so that the later checks can show the command taking it away again.
    course.SetTitleAndPath(L"Ring", path);
    course.SetRingSize({ 21000, 16000 });
    // Closes the size change into an undo step, so the course is a changed one when the template
    // is saved.
    course.CheckpointUndo(L"Course Size");

    Item(*window, UiText::FileMenuSaveTemplate)->DoCommand();
    // The changed course no longer stands for its file.
    EXPECT_TRUE(course.GetPath().empty());
    EXPECT_NE(course.GetTitle(), L"Ring");
    EXPECT_FALSE(course.IsModified());
    EXPECT_FALSE(GetPrefString(L"Template", std::string()).empty());

    ASSERT_TRUE(Item(*window, UiText::FileMenuNewTemplate)->IsEnabled());
    Item(*window, UiText::FileMenuNewTemplate)->DoCommand();
    // The newest window comes first in the list; the assertion below confirms that it is not the
    // old one.
    CCourseWindow* made = CourseWindows().front();
    ASSERT_NE(made, window);
    EXPECT_TRUE(made->GetCourse()->IsMadeFromTemplate());
    // The width comes from the size set above, so the template holds the course as it was when
    // saved, changes included.
    EXPECT_EQ(made->GetCourse()->GetWidth(), 21000);
    EXPECT_EQ(made->GetCourse()->GetShapes().size(), 3u);
    // The template is stored in the preferences, beyond the life of the window, so it is cleared
    // for later tests.
    SetTemplateText({});
    std::filesystem::remove_all(folder);
}

TEST_F(CourseWindowCommandsTest, SaveAllWritesEveryCourseWithAFile)
{
    const std::string folder = MakeTemporaryFolder("trevalle-saveall");
    std::vector<std::wstring> paths;
    for (const char* name : { "/A.agl", "/B.agl" }) {
        paths.push_back(std::filesystem::path(folder + name).wstring());
        CCourseWindow* window = OpenWithShapes();
        window->GetCourse()->SetTitleAndPath(L"", paths.back());
        window->GetCourse()->SetRingSize({ 18000, 12000 });
        // Leaves each course with a change to save and a path to save it to.
        window->GetCourse()->CheckpointUndo(L"Course Size");
    }
    // Run from a single window, yet both files are expected: the command covers all open courses,
    // not just its own.
    Item(*CourseWindows().front(), UiText::FileMenuSaveAll)->DoCommand();
    for (const std::wstring& path : paths) {
        // A fresh course for each path, so nothing from the file before can satisfy the checks.
        // The width of 18000 shows that the changed size was written.
        CCourse reread;
        EXPECT_TRUE(ReadCourseFile(reread, path, {})) << std::filesystem::path(path);
        EXPECT_EQ(reread.GetWidth(), 18000);
        EXPECT_EQ(reread.GetShapes().size(), 3u);
    }
    for (CCourseWindow* window : CourseWindows())
        EXPECT_FALSE(window->GetCourse()->IsModified());
    std::filesystem::remove_all(folder);
}

TEST_F(CourseWindowCommandsTest, RuleBookPagesOpenWhereTheListHasTheirAddress)
{
    SetWebFlags({ .help = true, .web = true });
    int32_t index = 0;
    constexpr int32_t kLists = 19;
    // Looks for the first list that has a second rule link. The bound is tested first, so
    // GetSpecList is not asked for index 19, and reaching it fails the assertion below.
    while (index < kLists && !GetSpecList(index).HasRuleLink2())
        ++index;
    ASSERT_LT(index, kLists);
    // The preference is named after the list, so each list has an address of its own.
    const std::wstring key = GetSpecList(index).GetShortName() + L"RuleLink2";
    CCourseWindow* window = OpenWithShapes();
    window->GetCourse()->SetSpecList(index);
    // Having the link is not enough: the item stays off until the preference holds an address,
    // which the next lines show.
    EXPECT_FALSE(Item(*window, UiText::WebMenuRulesPage2)->IsEnabled());
    SetPrefString(key, std::wstring(L"https://rules.example.org/book"));
    ASSERT_TRUE(Item(*window, UiText::WebMenuRulesPage2)->IsEnabled());
    // Fails only if page 3 is enabled for a list without a third link; for a list that has one,
    // either state passes.
    EXPECT_FALSE(Item(*window, UiText::WebMenuRulesPage3)->IsEnabled() && !GetSpecList(index).HasRuleLink3());
    Item(*window, UiText::WebMenuRulesPage2)->DoCommand();
    // The address must be opened once and unchanged; the fixture's opener keeps what it was asked
    // for.
    EXPECT_EQ(m_opener.m_urls, (std::vector<std::string> { "https://rules.example.org/book" }));
    SetPrefString(key, std::wstring());
}


// The user picks the set-up dialog's row of that text.
void ClickRadio(QWidget* dialog, CStringTable::Id text)
{
    for (QRadioButton* radio : dialog->findChildren<QRadioButton*>()) {
        // Compares the whole text once the mnemonic mark is gone, so a row that merely begins the
        // same way is not taken.
        if (radio->text().remove('&').toStdWString() == GetString(text)) {
            QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
            return;
        }
    }
    ADD_FAILURE() << "no radio " << text;
}

class SetUpCopyCommandTest : public CourseWindowCommandsTest {
protected:
    // A bar jump in the lower left quarter of the ring, turned and selected.
    CCourseWindow* OpenRing()
    {
        // The title has two dots and the path is empty. The copy's title is later expected to use
        // "Ring.2", so only the last extension may be cut off.
        auto course = std::make_unique<CCourse>(L"Ring.2.agl", std::wstring());
        course->RestoreRingSize(12000, 9600);
        // The ring is 12000 by 9600 with y growing downward, so y 6000 lies below the middle at
        // 4800 and x 3000 left of the middle at 6000.
        PlaceShape(*course, *FindShapeType(Kind::AscendingDoubleJump.typeId), { 3000, 6000 }, 30).SetSelected(true);
        // Clears the modified flag after the jump is placed, so a modified course later on can
        // only be the command's doing.
        course->ResetModified(true);
        return CCourseWindow::Open(std::move(course));
    }

    // Runs Set Up Copy; the user picks the row and presses OK, or Cancel.
    void RunSetUpCopy(CCourseWindow& window, CStringTable::Id row, bool accept)
    {
        CMenuItem* item = Item(window, UiText::FileMenuSetUpCopy);
        // A failed assertion here returns from this helper only; the calling test carries on with
        // its own checks.
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->IsEnabled());
        bool shown = false;
        WhenModalShows([&](QWidget* dialog) {
            shown = true;
            ClickRadio(dialog, row);
            ClickButton(dialog, accept);
        });
        item->DoCommand();
        EXPECT_TRUE(shown);
    }
};

// A row of the set-up dialog and the side of the ring where it should put the jump.
struct CSetUpRow {
    CStringTable::Id row;
    const char* what;
    // Whether the jump is laid out against the top side, else the bottom one.
    bool towardTop;
};

void PrintTo(const CSetUpRow& row, std::ostream* out)
{
    *out << row.what;
}

class SetUpCopyRowTest : public SetUpCopyCommandTest, public testing::WithParamInterface<CSetUpRow> {};

// The copy opens in a window of its own, titled after the course, unmodified and with nothing
// to undo, its jump laid out toward the side the user chose; the course itself only loses its
// selection.
TEST_P(SetUpCopyRowTest, OpensTheCopyLaidOutByTheChosenRow)
{
    CCourseWindow* window = OpenRing();
    CCourse& course = *window->GetCourse();
    RunSetUpCopy(*window, GetParam().row, true);

    // Newest first, so the copy is at the front and the course's own window behind it.
    const std::vector<CCourseWindow*> windows = CourseWindows();
    ASSERT_EQ(windows.size(), 2u);
    CCourseWindow* made = windows.front();
    ASSERT_NE(made, window);
    const CCourse& copy = *made->GetCourse();
    EXPECT_EQ(copy.GetTitle(), GetString(UiText::SetUp, L"Ring.2"));
    EXPECT_TRUE(copy.GetPath().empty());
    EXPECT_FALSE(copy.IsModified());
    EXPECT_FALSE(copy.CanUndo());
    EXPECT_FALSE(Item(*made, UiText::EditMenuUndo)->IsEnabled());
    ASSERT_EQ(copy.GetShapes().size(), 1u);
    const CShape& jump = **copy.GetShapes().begin();
    // The original is turned by 30; the copy's jump must stand straight.
    EXPECT_EQ(jump.GetPlacement().GetRotation(), 0);
    // Grown by its clearance of 30, the jump lies against the chosen side and the left one.
    const CRect bounds = jump.GetBounds();
    // The limit of 100 leaves room for the clearance. For the bottom side the lower edge must lie
    // beyond 9600 - 100 = 9500.
    EXPECT_LT(bounds.x0, 100);
    if (GetParam().towardTop)
        EXPECT_LT(bounds.y0, 100);
    else
        EXPECT_GT(bounds.y1, 9600 - 100);

    EXPECT_FALSE(course.HasSelection());
    EXPECT_FALSE(course.IsModified());
    EXPECT_FALSE(course.CanUndo());
    // The layout moves the copy's jump alone; the original stays where it was placed.
    EXPECT_EQ((*course.GetShapes().begin())->GetPosition(), (CPoint { 3000, 6000 }));
}

// For the nearest corner, the jump at 3000, 6000 is 3000 from the left side against 9000 from the
// right, and 3600 from the bottom against 6000 from the top.
INSTANTIATE_TEST_SUITE_P(Rows, SetUpCopyRowTest,
                         testing::Values(CSetUpRow { UiText::SetupCopyTopSide, "TopSide", true }, CSetUpRow { UiText::SetupCopyBottomSide, "BottomSide", false },
                                         // The jump's nearest corner is the bottom left one.
                                         CSetUpRow { UiText::SetupCopyNearestCorner, "NearestCorner", false }),
                         [](const testing::TestParamInfo<CSetUpRow>& info) { return std::string(info.param.what); });

TEST_F(SetUpCopyCommandTest, CancelOpensNoCopyAndRemembersNoRow)
{
    CCourseWindow* window = OpenRing();
    CCourse& course = *window->GetCourse();
    // The dialog's last choice is kept for each list of rules, under its short name.
    const std::wstring key = course.GetSpecList().GetShortName() + L"SetUp";
    RunSetUpCopy(*window, UiText::SetupCopyTopSide, false);
    EXPECT_EQ(CourseWindows(), std::vector<CCourseWindow*> { window });
    // The default of -1 coming back shows that nothing was stored, even though a row was clicked
    // before Cancel.
    EXPECT_EQ(GetPrefInt(key, -1), -1);
    EXPECT_FALSE(course.IsModified());
    EXPECT_FALSE(course.CanUndo());
}

}
