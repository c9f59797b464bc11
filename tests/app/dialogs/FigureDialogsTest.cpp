// The dog and human figure dialogs, fed by real figures of a course and run as the user runs
// them, here without accelerated graphics: no panes, the preset list and the fields still
// apply. What OK applies, Cancel leaves and undo takes back; what is remembered, and how a
// remembered pose comes back.

#include "ArchiveWriter.h"
#include "DialogAnswer.h"
#include "ExpectedCheck.h"
#include "Preferences.h"
#include "PropertiesDialogRun.h"
#include "course/Course.h"
#include "dialogs/DogShapeDlg.h"
#include "dialogs/HumanShapeDlg.h"
#include "course/CourseBody.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/DogPose.h"
#include "paths/DogShape.h"
#include "paths/HumanPose.h"
#include "paths/HumanShape.h"
#include "rules/SpecList.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// These ids serve as positions too: EntryOf subtracts the first preset id of a figure from them.
// The first three belong to the dog and go with CDogPose::kFirstPresetId, the fourth to the person
// and goes with CHumanPose::kFirstPresetId; mixing the two gives a wrong entry.
constexpr CStringTable::Id kLyingDown = UiText::DogLyingDown;
constexpr CStringTable::Id kRunning = UiText::DogRunning;
constexpr CStringTable::Id kJumping = UiText::DogJumping;
constexpr CStringTable::Id kPointingLeft = UiText::HandlerPointingLeft;
// The lying-down preset's joints as the figure's preset table gives them.
const std::vector<int32_t> kLyingDownValues { -45, 0,  0,  0,  -45, 0, 0, 0,   90,  90, 45, 30,
                                              90,  90, 45, 30, 0,   -50, 0, -20, -30, 0,  100, 0 };

// The list entry of a preset: the empty entry comes first.
int32_t EntryOf(CStringTable::Id id, CStringTable::Id firstPreset)
{
    // The first preset's own id gives 1 and the id after it 2, while entry 0 stands for a pose
    // that matches no preset. This holds as long as the list keeps the presets in id order without
    // gaps.
    return static_cast<int32_t>(id - firstPreset) + 1;
}

void Choose(CPopupList& list, int32_t entry)
{
    // The selection is set before the event fires, so a handler that reads the list finds the new
    // entry.
    list.SetSelection(entry);
    list.m_changeEvent.Fire(&list);
}

void Click(CRadioButton& button)
{
    button.Select();
    button.m_changeEvent.Fire(&button);
}

// The bytes the dialog remembers a pose as.
template <typename Pose>
std::string PoseBytes(Pose& pose)
{
    // The version is set before the pose is written, so that it is serialized in the current
    // course format. Tests compare the result byte for byte with the stored preference and cut it
    // up to make corrupt ones.
    CArchiveWriter writer;
    writer.SetVersion(kCourseFormatMajor, kCourseFormatMinor);
    pose.Serialize(writer);
    return writer.GetData();
}

// Each test gets a fresh fixture and so its own course. The preferences live outside it: tests
// that expect "none" or -1 back count on their keys being unset when they start.
class FigureDialogsTest : public testing::Test {
protected:
    FigureDialogsTest() { m_course.RestoreRingSize(14400, 12000); }

    template <typename Shape>
    Shape& Add(uint32_t typeId, bool selected = true)
    {
        CTransform placement;
        // Figures stand side by side, spaced by the number already in the course: the first at x
        // 1000, the second at 1800.
        placement.SetTranslation2D({ 1000 + 800 * static_cast<float>(m_course.GetShapes().size()), 1000 });
        // The null last argument means that no template dialog supplies values. The release hands
        // over the bare pointer, which the course receives below, so the returned reference is
        // good while the course keeps that object.
        auto* shape = dynamic_cast<Shape*>(CreateShapeAt(*FindShapeType(typeId), &m_course, placement, nullptr).release());
        EXPECT_NE(shape, nullptr);
        shape->SetSelected(selected);
        m_course.InsertIntoShapeSet(shape);
        shape->Rebuild();
        return *shape;
    }
    // Fetches the figure from the course again, for use after an undo, when a reference returned
    // by Add no longer stands for the figure in the course.
    template <typename Shape>
    Shape& OnlyShape()
    {
        EXPECT_EQ(m_course.GetShapes().size(), 1U);
        auto* shape = dynamic_cast<Shape*>(*m_course.GetShapes().begin());
        EXPECT_NE(shape, nullptr);
        return *shape;
    }
    CDogShape& AddDog(bool selected = true) { return Add<CDogShape>(CDogShape::kTypeId, selected); }
    CHumanShape& AddHuman(bool selected = true) { return Add<CHumanShape>(CHumanShape::kTypeId, selected); }

    // Runs a template dialog (no figure fed), looked at, then answered.
    template <typename Dialog>
    static bool RunTemplate(Dialog& dialog, bool accept, const std::function<void(Dialog&)>& look)
    {
        // The answer has to be set up before DoModal and live until it returns, because DoModal
        // blocks until the dialog is closed. As a named local it does; a temporary would be gone
        // before the dialog opened.
        const CDialogAnswer answer([&dialog] { return &dialog; }, accept, [&look](CDialog& shown) {
            look(static_cast<Dialog&>(shown));
            return true;
        });
        return dialog.DoModal();
    }

    CCourse m_course;
};

TEST_F(FigureDialogsTest, WithoutAcceleratedGraphicsAChosenPresetPosesTheDogOnOkAndUndoTakesItBack)
{
    CDogShape& dog = AddDog();
    // The dog is already in the course here. The single Undo below has to take back the pose alone
    // and still leave one shape for OnlyShape to find.
    m_course.ResetModified(true);
    const std::vector<int32_t> before = dog.GetPose().GetValues();
    // Results read inside a dialog start with the opposite of what is expected, here and in the
    // tests below, so a look that never ran fails the test instead of passing unnoticed.
    bool panes = true;
    EXPECT_TRUE(EditSelectedShapes<CDogShapeDlg>(m_course, true, [&](CDogShapeDlg& dialog) {
        panes = dialog.ShowsPanes() || dialog.GetPoseEditPane().IsCreated();
        // A new dog has all joints at 0, which is the first preset, so the list opens on entry 1
        // and not on the empty entry 0.
        EXPECT_EQ(dialog.GetPoseList().GetSelection(), 1);
        Choose(dialog.GetPoseList(), EntryOf(kLyingDown, CDogPose::kFirstPresetId));
    }));
    EXPECT_FALSE(panes);
    EXPECT_EQ(dog.GetPose().GetValues(), kLyingDownValues);
    EXPECT_EQ(dog.GetHeight(), 0);
    // Undo reads the course back: the dog is a new object.
    m_course.Undo();
    EXPECT_EQ(OnlyShape<CDogShape>().GetPose().GetValues(), before);
}

TEST_F(FigureDialogsTest, CancelLeavesTheFigureAndRemembersNothing)
{
    CHumanShape& human = AddHuman();
    EXPECT_FALSE(EditSelectedShapes<CHumanShapeDlg>(m_course, false, [&](CHumanShapeDlg& dialog) {
        Choose(dialog.GetPoseList(), EntryOf(kPointingLeft, CHumanPose::kFirstPresetId));
        Choose(dialog.GetFirstHandList(), CHumanPose::kFist);
    }));
    EXPECT_EQ(human.GetPose().GetValues(), std::vector<int32_t>(CHumanPose::kJointCount, 0));
    EXPECT_EQ(human.GetPose().GetFirstHandShape(), CHumanPose::kRelaxed);
    // The fallback comes back because nothing was stored under the key. Keys that begin with 130
    // belong to the person, those with 80 to the dog.
    EXPECT_EQ(GetPrefString(L"130Pose", std::string("none")), "none");
}

TEST_F(FigureDialogsTest, APresetOfThePersonBringsItsHandsWhichOkAppliesAndRemembers)
{
    CHumanShape& human = AddHuman();
    int32_t firstHand = -1;
    int32_t secondHand = -1;
    EXPECT_TRUE(EditSelectedShapes<CHumanShapeDlg>(m_course, true, [&](CHumanShapeDlg& dialog) {
        Choose(dialog.GetPoseList(), EntryOf(kPointingLeft, CHumanPose::kFirstPresetId));
        // The hand lists are read while the dialog is still open, which shows that choosing the
        // preset fills them at once and not just on OK.
        firstHand = dialog.GetFirstHandList().GetSelection();
        secondHand = dialog.GetSecondHandList().GetSelection();
    }));
    // Pointing left: the first hand points, the second is a fist.
    EXPECT_EQ(firstHand, CHumanPose::kPointing);
    EXPECT_EQ(secondHand, CHumanPose::kFist);
    EXPECT_EQ(human.GetPose().GetFirstHandShape(), CHumanPose::kPointing);
    EXPECT_EQ(human.GetPose().GetSecondHandShape(), CHumanPose::kFist);
    EXPECT_EQ(human.GetPose().GetValue(0), 30);
    // The remembered string must equal the serialized pose of the edited figure, hands included,
    // so that a later template can rebuild the same pose from it.
    EXPECT_EQ(GetPrefString(L"130Pose", std::string()), PoseBytes(human.GetPose()));
    EXPECT_EQ(GetPrefInt(L"130Scale", 0), 100);
}

TEST_F(FigureDialogsTest, AHandChosenAfterAPresetLeavesTheListOnTheEmptyEntry)
{
    AddHuman();
    int32_t entry = -1;
    EXPECT_TRUE(EditSelectedShapes<CHumanShapeDlg>(m_course, true, [&](CHumanShapeDlg& dialog) {
        Choose(dialog.GetPoseList(), EntryOf(kPointingLeft, CHumanPose::kFirstPresetId));
        // The preset has brought a pointing first hand. Relaxing it makes the pose differ from the
        // preset, so the pose list must fall back to entry 0 although no joint has moved.
        Choose(dialog.GetFirstHandList(), CHumanPose::kRelaxed);
        entry = dialog.GetPoseList().GetSelection();
    }));
    EXPECT_EQ(entry, 0);
}

// A remembered pose: the template opens in it when it is whole, with its preset selected.
TEST_F(FigureDialogsTest, ARememberedPoseReopensWithItsPresetSelectedAndACorruptOneIsIgnored)
{
    // This dog never enters the course; it just supplies valid poses and their bytes.
    CDogShape reference;
    CDogPose& pose = reference.GetPose();
    pose.CopyValues(pose.GetPresetPose(kRunning));
    const std::vector<int32_t> running = pose.GetValues();
    const std::string runningBytes = PoseBytes(pose);
    // Changing the last joint to 5 keeps the pose whole and in range but makes it match no preset.
    // It must therefore come back with its values, on the empty entry.
    pose.SetValue(23, 5);
    pose.ApplyPose();
    const std::vector<int32_t> noPreset = pose.GetValues();
    const std::string noPresetBytes = PoseBytes(pose);
    const std::vector<int32_t> standing(CDogPose::kJointCount, 0);
    std::string outOfRange = runningBytes;
    // Joint 1 takes 0 to 90: -5 is outside.
    outOfRange[1] = static_cast<char>(-5);

    struct Case {
        const char* name;
        std::string bytes;
        int32_t entry;
        std::vector<int32_t> values;
    };
    // The first two strings are whole and come back as stored. The others must be dropped
    // entirely, not applied in part: the dialog then opens as if nothing were remembered, on entry
    // 1 with 24 zeros. The text case has 17 characters, fewer than the 24 joints need.
    const std::vector<Case> cases {
        { "running", runningBytes, EntryOf(kRunning, CDogPose::kFirstPresetId), running },
        { "no preset", noPresetBytes, 0, noPreset },
        { "one value short", runningBytes.substr(1), 1, standing },
        { "one value more", runningBytes.substr(0, 1) + runningBytes, 1, standing },
        { "a value out of range", outOfRange, 1, standing },
        { "a record end inside", runningBytes.substr(0, 5) + "\x1F" + runningBytes.substr(5), 1, standing },
        { "text", "not a pose at all", 1, standing },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored before the dialog is built, so that it is there whenever the dialog reads it.
        // Each round overwrites the string of the round before.
        SetPrefString(L"80Pose", c.bytes);
        CDogShapeDlg dialog(&m_course);
        int32_t entry = -1;
        RunTemplate<CDogShapeDlg>(dialog, false, [&](CDogShapeDlg& shown) { entry = shown.GetPoseList().GetSelection(); });
        EXPECT_EQ(entry, c.entry);
        // The pose is read after the dialog has closed; the dialog object keeps it, which placing
        // a figure from a template also depends on.
        EXPECT_EQ(dialog.GetPose().GetValues(), c.values);
    }
}

TEST_F(FigureDialogsTest, APoseOkedInTheTemplateGoesToTheNextFigurePlacedAndIsRemembered)
{
    CDogShapeDlg dialog(&m_course);
    EXPECT_TRUE(RunTemplate<CDogShapeDlg>(dialog, true, [](CDogShapeDlg& shown) {
        Choose(shown.GetPoseList(), EntryOf(kLyingDown, CDogPose::kFirstPresetId));
    }));
    // Passing the dialog as the last argument is what gives the new figure the chosen pose. The
    // figure is never put in the course, so the unique_ptr keeps ownership.
    const std::unique_ptr<CShape> placed = CreateShapeAt(*FindShapeType(CDogShape::kTypeId), &m_course, CTransform(), &dialog);
    EXPECT_EQ(dynamic_cast<const CDogShape&>(*placed).GetPose().GetValues(), kLyingDownValues);

    // A second dialog object shares no state with the first, so the preset it opens on must come
    // from the preferences.
    CDogShapeDlg reopened(&m_course);
    int32_t entry = -1;
    RunTemplate<CDogShapeDlg>(reopened, false, [&](CDogShapeDlg& shown) { entry = shown.GetPoseList().GetSelection(); });
    EXPECT_EQ(entry, EntryOf(kLyingDown, CDogPose::kFirstPresetId));
}

TEST_F(FigureDialogsTest, DogsInDifferentPosesShowAMixedPoseThatOkLeavesAlone)
{
    CDogShape& first = AddDog();
    CDogShape& second = AddDog();
    // The first dog keeps its pose of zeros and the second runs, so the two have no common pose to
    // show.
    second.GetPose().CopyValues(second.GetPose().GetPresetPose(kRunning));
    first.SetScale(150);
    second.SetScale(200);
    const std::vector<int32_t> running = second.GetPose().GetValues();
    bool mixed = false;
    int32_t entry = -1;
    std::vector<int32_t> shown;
    std::wstring scaleText = L"?";
    EXPECT_TRUE(EditSelectedShapes<CDogShapeDlg>(m_course, true, [&](CDogShapeDlg& dialog) {
        mixed = dialog.IsPoseMixed();
        entry = dialog.GetPoseList().GetSelection();
        shown = dialog.GetPose().GetValues();
        scaleText = dialog.GetScaleField().GetText();
    }));
    EXPECT_TRUE(mixed);
    EXPECT_EQ(entry, 0);
    // A mixed pose is displayed as zeros, which happen to equal the first dog's own pose. The
    // check of the second dog below is therefore the one that proves OK did not write the
    // displayed values.
    EXPECT_EQ(shown, std::vector<int32_t>(24, 0));
    EXPECT_EQ(scaleText, L"");
    EXPECT_EQ(first.GetPose().GetValues(), std::vector<int32_t>(24, 0));
    EXPECT_EQ(second.GetPose().GetValues(), running);
    EXPECT_EQ(first.GetScale(), 150);
    EXPECT_EQ(second.GetScale(), 200);
    // With no common pose or scale there is no single value to remember, so both keys stay unset.
    EXPECT_EQ(GetPrefString(L"80Pose", std::string("none")), "none");
    EXPECT_EQ(GetPrefInt(L"80Scale", -1), -1);
}

TEST_F(FigureDialogsTest, APresetChosenForDogsInDifferentPosesGoesToEach)
{
    CDogShape& first = AddDog();
    CDogShape& second = AddDog();
    second.GetPose().CopyValues(second.GetPose().GetPresetPose(kRunning));
    EXPECT_TRUE(EditSelectedShapes<CDogShapeDlg>(m_course, true, [&](CDogShapeDlg& dialog) {
        // Choosing a preset replaces the mixed state by a definite pose, which OK then writes to
        // both dogs, including the one that stood.
        Choose(dialog.GetPoseList(), EntryOf(kLyingDown, CDogPose::kFirstPresetId));
    }));
    EXPECT_EQ(first.GetPose().GetValues(), kLyingDownValues);
    EXPECT_EQ(second.GetPose().GetValues(), kLyingDownValues);
}

TEST_F(FigureDialogsTest, PeopleWhoseFirstHandsDifferShowItsEmptyEntryAndKeepTheirHands)
{
    CHumanShape& first = AddHuman();
    CHumanShape& second = AddHuman();
    first.GetPose().SetFirstHandShape(CHumanPose::kFist);
    second.GetPose().SetFirstHandShape(CHumanPose::kPointing);
    first.GetPose().SetSecondHandShape(CHumanPose::kFist);
    second.GetPose().SetSecondHandShape(CHumanPose::kFist);
    std::vector<std::wstring> items;
    int32_t firstEntry = -1;
    int32_t secondEntry = -1;
    bool complete = true;
    EXPECT_TRUE(EditSelectedShapes<CHumanShapeDlg>(m_course, true, [&](CHumanShapeDlg& dialog) {
        items = dialog.GetFirstHandList().GetItems();
        firstEntry = dialog.GetFirstHandList().GetSelection();
        secondEntry = dialog.GetSecondHandList().GetSelection();
        complete = dialog.IsPoseComplete();
        // A hand picked for both.
        Choose(dialog.GetSecondHandList(), CHumanPose::kPointing);
    }));
    // Three hand shapes plus an empty entry for the differing hands. It is added at the end, at
    // index 3, unlike the pose list's leading one, so the hand constants still serve as entry
    // numbers.
    EXPECT_EQ(items.size(), 4U);
    EXPECT_EQ(items.back(), L"");
    EXPECT_EQ(firstEntry, 3);
    EXPECT_EQ(secondEntry, CHumanPose::kFist);
    EXPECT_FALSE(complete);
    EXPECT_EQ(first.GetPose().GetFirstHandShape(), CHumanPose::kFist);
    EXPECT_EQ(second.GetPose().GetFirstHandShape(), CHumanPose::kPointing);
    EXPECT_EQ(first.GetPose().GetSecondHandShape(), CHumanPose::kPointing);
    EXPECT_EQ(second.GetPose().GetSecondHandShape(), CHumanPose::kPointing);
    // Picking the second hand does not complete the pose, as the first still differs. An
    // incomplete pose is applied where it was chosen but not remembered.
    EXPECT_EQ(GetPrefString(L"130Pose", std::string("none")), "none");
}

TEST_F(FigureDialogsTest, AnEmptyHandListFailsACheckWhenRead)
{
    AddHuman();
    AddHuman().GetPose().SetSecondHandShape(CHumanPose::kFist);
    // Created before the dialog runs, so that it is in place when the check fails. The count of 1
    // below also shows that opening and cancelling add no failure; the failure comes from the
    // explicit read, which falls back to a relaxed hand.
    CExpectedCheck expected("HumanShapeDlg");
    int32_t read = -1;
    EditSelectedShapes<CHumanShapeDlg>(m_course, false, [&](CHumanShapeDlg& dialog) { read = dialog.GetSecondHandShape(); });
    EXPECT_EQ(read, CHumanPose::kRelaxed);
    EXPECT_EQ(expected.GetCount(), 1);
}

TEST_F(FigureDialogsTest, TheJumpingPresetTakesTheJumpHeightAndAnotherKeepsACustomHeight)
{
    CDogShape& dog = AddDog();
    bool jumpSelected = false;
    bool fieldEnabledAtJump = true;
    EXPECT_TRUE(EditSelectedShapes<CDogShapeDlg>(m_course, true, [&](CDogShapeDlg& dialog) {
        Choose(dialog.GetPoseList(), EntryOf(kJumping, CDogPose::kFirstPresetId));
        jumpSelected = dialog.GetJumpHeightButton().IsSelected();
        fieldEnabledAtJump = dialog.GetCustomHeightField().IsEnabled();
    }));
    EXPECT_TRUE(jumpSelected);
    EXPECT_FALSE(fieldEnabledAtJump);
    // The sign of the height carries its kind: 0 is the ground, a negative value the jump height
    // and a positive one a custom height in tenths of an inch.
    EXPECT_LT(dog.GetHeight(), 0);

    // 30 inches, which a metric field shows as 76 cm: an OK that leaves the field keeps it.
    CCourseSettings settings = m_course.GetSettings();
    settings.metric = true;
    m_course.SetSettings(settings);
    // Read back from its field, 76 cm would be 29.9 inches, or 299, so the 300 expected below
    // shows that the untouched field was not converted back.
    dog.SetHeight(300);
    bool customKept = false;
    EXPECT_TRUE(EditSelectedShapes<CDogShapeDlg>(m_course, true, [&](CDogShapeDlg& dialog) {
        EXPECT_TRUE(dialog.GetCustomButton().IsSelected());
        EXPECT_TRUE(dialog.GetCustomHeightField().IsEnabled());
        Choose(dialog.GetPoseList(), EntryOf(kRunning, CDogPose::kFirstPresetId));
        customKept = dialog.GetCustomButton().IsSelected();
    }));
    EXPECT_TRUE(customKept);
    EXPECT_EQ(dog.GetHeight(), 300);
    // The key contains the short name of the course's spec list, so custom heights are remembered
    // separately for lists with different short names.
    EXPECT_EQ(GetPrefInt(L"80" + m_course.GetSpecList().GetShortName() + L"CustomHeight", -1), 300);
}

TEST_F(FigureDialogsTest, ACustomHeightIsTakenFromItsFieldOnlyWhileItsButtonIsChosen)
{
    CDogShape& dog = AddDog();
    bool enabledBefore = true;
    bool enabledAfter = false;
    EXPECT_TRUE(EditSelectedShapes<CDogShapeDlg>(m_course, true, [&](CDogShapeDlg& dialog) {
        EXPECT_TRUE(dialog.GetGroundButton().IsSelected());
        enabledBefore = dialog.GetCustomHeightField().IsEnabled();
        Click(dialog.GetCustomButton());
        enabledAfter = dialog.GetCustomHeightField().IsEnabled();
        // The value is set after the click, once the field is enabled. 240 is 24 inches.
        dialog.GetCustomHeightField().SetValue(240);
    }));
    EXPECT_FALSE(enabledBefore);
    EXPECT_TRUE(enabledAfter);
    EXPECT_EQ(dog.GetHeight(), 240);
}

TEST_F(FigureDialogsTest, DogsAtDifferentHeightsSelectNoButtonAndKeepTheirHeights)
{
    CDogShape& first = AddDog();
    CDogShape& second = AddDog();
    // One dog on the ground and one at jump height: neither button fits both, and the custom field
    // stays disabled because its button is not chosen.
    second.SetHeight(-1);
    bool anySelected = true;
    bool fieldEnabled = true;
    EXPECT_TRUE(EditSelectedShapes<CDogShapeDlg>(m_course, true, [&](CDogShapeDlg& dialog) {
        anySelected = dialog.GetGroundButton().IsSelected() || dialog.GetJumpHeightButton().IsSelected()
            || dialog.GetCustomButton().IsSelected();
        fieldEnabled = dialog.GetCustomHeightField().IsEnabled();
    }));
    EXPECT_FALSE(anySelected);
    EXPECT_FALSE(fieldEnabled);
    EXPECT_EQ(first.GetHeight(), 0);
    EXPECT_EQ(second.GetHeight(), -1);
    // The fallback is -1, so the 0 shows that this key has been written, although the two heights
    // differ.
    EXPECT_EQ(GetPrefInt(L"80" + m_course.GetSpecList().GetShortName() + L"CustomHeight", -1), 0);
}

TEST_F(FigureDialogsTest, InHouseModeTheScaleIsFixedAndTheTemplateStartsAt120)
{
    // The mode is set before any dialog exists and put back to 0 at the end, because the
    // preference is not part of the fixture and would carry over into other tests.
    SetPrefInt(L"QuillfenMode", 1);
    CDogShape& dog = AddDog();
    dog.SetScale(150);
    std::wstring fedScale;
    bool fedEnabled = true;
    EditSelectedShapes<CDogShapeDlg>(m_course, false, [&](CDogShapeDlg& dialog) {
        fedScale = dialog.GetScaleField().GetText();
        fedEnabled = dialog.GetScaleField().IsEnabled();
    });
    // A figure that already has another scale shows its own 150, locked, and not the template's
    // 120.
    EXPECT_EQ(fedScale, L"150");
    EXPECT_FALSE(fedEnabled);

    CHumanShapeDlg dialog(&m_course);
    std::wstring templateScale;
    RunTemplate<CHumanShapeDlg>(dialog, false, [&](CHumanShapeDlg& shown) { templateScale = shown.GetScaleField().GetText(); });
    EXPECT_EQ(templateScale, L"120");
    SetPrefInt(L"QuillfenMode", 0);
}

}
