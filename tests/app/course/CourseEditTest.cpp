/*
 * Drives a CCourse the way an editor's views and dialogs do and checks what becomes of its shapes:
 * picking, selecting, placing, property dialogs, moving, turning, flipping, colouring and
 * deleting. CourseEditTest owns the course and a listener that records its calls; Add puts test
 * shapes into it, and derived fixtures bring a camera, a message recorder or table rows. A shape
 * or handle is made current through a pick code before the calls that act on it. Preferences, hint
 * counts, the last dialog and the test kinds are shared by the whole program, so a test that
 * changes a preference or a kind's setting puts it back.
 */
#include "Camera.h"
#include "DialogAnswer.h"
#include "ExpectedCheck.h"
#include "GeometryPrint.h"
#include "MessageBox.h"
#include "Preferences.h"
#include "StringTable.h"
#include "TestShape.h"
#include "course/Course.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShellServices.h"
#include "shapes/ColorSet.h"
#include "coursedialogs/SelectDlg.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "course/CourseBody.h"
#include "course/OldCourseText.h"
#include "measure/AppTexts.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Display-name ids that no real kind registers.
constexpr CStringTable::Id kPlainKindName = UiText::CameraBarShowWholeCourseSeenAngle;
constexpr CStringTable::Id kOtherKindName = UiText::CameraBarDogEyeHeight;
constexpr CStringTable::Id kAtOnceKindName = UiText::CameraBarPutCameraHeightDog;
constexpr int32_t kLinePart = 10;

// The property dialog the test kinds made last, while it lives: the one a modal run shows.
CShapePropertiesDlg* g_lastDialog = nullptr;

// Notes itself when built, because the dialog is made inside the course's own calls, out of the
// test's hands.
class CRecordedDialog : public CShapePropertiesDlg {
public:
    CRecordedDialog(CShapeCourse* course, CStringTable::Id nameId) : CShapePropertiesDlg(course, nameId)
    {
        g_lastDialog = this;
    }
    ~CRecordedDialog() override
    {
        // Only the dialog noted last clears the pointer; an older one that dies after a newer was
        // made must leave the newer one noted.
        if (g_lastDialog == this)
            g_lastDialog = nullptr;
    }
};

// Given to CDialogAnswer as a function, not as a pointer: the answer is set up before the dialog
// exists, so the dialog has to be looked up later. Null when no recorded dialog lives.
CDialog* LastDialog()
{
    return g_lastDialog;
}

// A kind of the test shape whose dialogs are recorded.
class CPlainType final : public CShapeType {
public:
    // The name is registered in the constructor, so the first call of PlainType is what makes the
    // kind findable by kPlainKindName.
    CPlainType() : CShapeType(971, kUnsetNameId, kUnsetNameId)
    {
        RegisterNameId(kPlainKindName);
        AddPart(17);
    }
    ~CPlainType() = default;
    // The course creates its shapes through this, so a placed shape of the kind is a CTestShape
    // and the placing test may cast it to one.
    std::unique_ptr<CShape> CreateShape() const override { return std::make_unique<CTestShape>(); }
    std::unique_ptr<CShapeDialog> CreatePropertiesDialog(CShapeCourse* course, CStringTable::Id) const override
    {
        return std::make_unique<CRecordedDialog>(course, GetFamilyNameId());
    }
};

// One object for the whole run. SetEditOnCreate can be called through the const reference, and the
// setting then lasts beyond the test that made it.
const CPlainType& PlainType()
{
    static const CPlainType type;
    return type;
}

const CTestShapeType& OtherType()
{
    static const CTestShapeType type(972, kOtherKindName);
    return type;
}

// A template placed without a click, as some kinds' dialogs are.
class CAtOnceDialog final : public CRecordedDialog {
public:
    using CRecordedDialog::CRecordedDialog;
    bool PlacesByClick() const override { return false; }
};

class CAtOnceType final : public CShapeType {
public:
    CAtOnceType() : CShapeType(973, kUnsetNameId, kUnsetNameId) { RegisterNameId(kAtOnceKindName); }
    ~CAtOnceType() = default;
    std::unique_ptr<CShape> CreateShape() const override { return std::make_unique<CTestShape>(); }
    // Unlike CPlainType, this passes on the name id it is given instead of asking for the
    // family's.
    std::unique_ptr<CShapeDialog> CreatePropertiesDialog(CShapeCourse* course, CStringTable::Id nameId) const override
    {
        return std::make_unique<CAtOnceDialog>(course, nameId);
    }
};

const CAtOnceType& AtOnceType()
{
    static const CAtOnceType type;
    return type;
}

// A line edited through two handles; each bend is recorded, and the drag passes on to the
// handle the test names.
class CBendingShape final : public CShape {
public:
    struct CBend {
        int handle;
        CPoint point;
        bool operator==(const CBend&) const = default;
    };
    std::vector<CBend> m_bends;
    // What Bend answers: the handle the drag goes on with. A test sets it before the drag step it
    // should affect.
    int m_nextHandle { 0 };
    // -1 until a drag has begun, since 0 is a handle.
    int m_handleDragStarted { -1 };
    bool m_handleDragEnded { false };

    EditLevel GetEditLevel() const override { return EditLevel::Handles; }
    ShapeCategory GetCategory() const override { return ShapeCategory::Line; }
    int GetHandleCount() const override { return 2; }
    // In the shape's own coordinates: with the shape at (1000, 1000), handle 1 lies at (1100,
    // 1000) on the course.
    CPoint GetHandle(int handle) const override { return handle == 0 ? CPoint { 0, 0 } : CPoint { 100, 0 }; }
    int Bend(int handle, CPoint point) override
    {
        m_bends.push_back({ handle, point });
        return m_nextHandle;
    }
    void BeginHandleDrag(int handle) override { m_handleDragStarted = handle; }
    void EndHandleDrag() override { m_handleDragEnded = true; }
    void Describe2D(CGraphics*) const override {}
};

void PrintTo(const CBendingShape::CBend& bend, std::ostream* out)
{
    *out << bend.handle << " at (" << bend.point.x << ", " << bend.point.y << ")";
}

class CourseEditTest : public testing::Test {
protected:
    CourseEditTest()
    {
        // Registered before any lookup by name.
        PlainType();
        OtherType();
        AtOnceType();
        m_course.RestoreRingSize(14400, 12000);
        // Without margins the drawing area is the bare ring, so a shape at x 20000 lies outside
        // it.
        m_course.SetMargins({});
        // Snapping every foot.
        CCourseSettings settings = m_course.GetSettings();
        settings.metric = false;
        m_course.SetSettings(settings);
        // Added last, so the settings made above are not recorded. What a test does while adding
        // shapes can be, which is why the repaint tests clear the list before the call they look
        // at.
        m_course.AddListener(&m_listener);
    }
    // m_listener is declared after m_course and is therefore destroyed before it. Taking it off
    // here keeps the course from holding a listener that is gone.
    ~CourseEditTest() override
    {
        m_course.RemoveListener(&m_listener);
    }

    // The edit level is set before Init, and the shape is rebuilt once it is in the set. The
    // pointer returned does not own the shape and is good only until the course deletes it; after
    // an undo the tests fetch the shapes from the course again instead of using it.
    CTestShape* Add(CPoint position, float angle = 0, EditLevel level = EditLevel::MoveAndRotate,
                    const CShapeType& type = PlainType())
    {
        auto shape = std::make_unique<CTestShape>();
        shape->m_editLevel = level;
        CTransform placement;
        placement.SetRotationZ(angle);
        placement.SetTranslation2D(position);
        shape->Init(&m_course, &type, placement, DisplayState::Normal);
        CTestShape* added = shape.get();
        m_course.InsertIntoShapeSet(shape.release());
        added->Rebuild();
        return added;
    }

    static CPoint PositionOf(const CShape* shape) { return shape->GetPlacement().GetTranslation2D(); }
    static float AngleOf(const CShape* shape) { return shape->GetPlacement().GetRotation(); }

    CCourse m_course;
    CRecordingListener m_listener;
};

// If another kind held one of these names, the creation tests would work on that kind without
// saying so; here it would show directly.
TEST_F(CourseEditTest, TestKindsOwnTheirNames)
{
    EXPECT_EQ(FindShapeTypeByNameId(kPlainKindName), &PlainType());
    EXPECT_EQ(FindShapeTypeByNameId(kOtherKindName), &OtherType());
    EXPECT_EQ(FindShapeTypeByNameId(kAtOnceKindName), &AtOnceType());
}

// ---- Picking ----

struct CPickCase {
    const char* name;
    // The two lowest bits hold the kind, 1 for a shape and 2 for a handle; the shape's index
    // counts in steps of 4 and the handle's in steps of 131072. So 9 = 1 + 4 * 2 is the shape at
    // index 2, and 2 + 4 * 5 + 3 * 131072 = 393238 is handle 3 of the shape at index 5.
    uint32_t code;
    // The index of the shape made current, -1 for none.
    int shape;
    int32_t handle;
    // For a handle, the kind of that handle; 0 when nothing is picked.
    int32_t info;
    bool selected;
};

void PrintTo(const CPickCase& pick, std::ostream* out)
{
    *out << pick.name;
}

class PickCodeTest : public CourseEditTest, public testing::WithParamInterface<CPickCase> {};

TEST_P(PickCodeTest, MakesTheCodedShapeCurrent)
{
    // Six shapes; the third is selected and edited through handles, the sixth has four
    // handles of kinds 1, 1, 1 and 3.
    std::vector<CTestShape*> shapes;
    for (int i = 0; i < 6; ++i)
        shapes.push_back(Add({ 1000.0f * (i + 1), 2000 }));
    shapes[2]->m_editLevel = EditLevel::Handles;
    shapes[2]->SetSelected(true);
    shapes[5]->m_handles = { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 10.4f, 20.6f } };
    shapes[5]->m_handleKinds = { 1, 1, 1, 3 };

    const CPickCase& pick = GetParam();
    // Both results start out different from what is expected, so the call has to write them even
    // when it picks nothing.
    bool selected = !pick.selected;
    int32_t info = -1;
    m_course.PickFromCode(pick.code, selected, info);
    EXPECT_EQ(m_course.GetCurrentShape(), pick.shape < 0 ? nullptr : shapes[static_cast<size_t>(pick.shape)]);
    EXPECT_EQ(m_course.GetCurrentHandle(), pick.handle);
    EXPECT_EQ(info, pick.info);
    EXPECT_EQ(selected, pick.selected);
}

// Six shapes make 5 the last index and four handles make 3 the last handle. The stale rows ask for
// one more of each and must give nothing rather than read past the end; in the last row the low
// bits hold 3, which is neither a shape nor a handle.
INSTANTIATE_TEST_SUITE_P(
    Codes, PickCodeTest,
    testing::Values(CPickCase { "ThirdShape", 9, 2, -1, 3, true },
                    CPickCase { "HandleThreeOfTheSixth", 2 + 4 * 5 + 3 * 131072, 5, 3, 3, false },
                    CPickCase { "FirstHandleOfTheSixth", 2 + 4 * 5, 5, 0, 1, false },
                    CPickCase { "Nothing", 0, -1, -1, 0, false },
                    // Codes drawn before shapes or handles went away pick nothing.
                    CPickCase { "StaleShapeIndex", 1 + 4 * 6, -1, -1, 0, false },
                    CPickCase { "HandleTheShapeLacks", 2 + 4 * 5 + 4 * 131072, -1, -1, 0, false },
                    CPickCase { "KindThree", 3 + 4 * 2, -1, -1, 0, false }),
    [](const testing::TestParamInfo<CPickCase>& info) { return info.param.name; });

TEST_F(CourseEditTest, PickedHandleLiesWhereTheShapeHasItRounded)
{
    CTestShape* shape = Add({ 1000, 2000 });
    // Off whole units on both axes, to show rounding to the nearest one: 1000 + 10.4 gives 1010,
    // while 2000 + 20.6 gives 2021 and not 2020.
    shape->m_handles = { { 10.4f, 20.6f } };
    bool selected = false;
    int32_t info = 0;
    m_course.PickFromCode(CCourse::PickCodeOfHandle(0, 0), selected, info);
    // The shape's y axis runs down the map like the course's.
    EXPECT_EQ(m_course.GetHandlePosition(), (CPoint { 1010, 2021 }));
}

TEST_F(CourseEditTest, HandleOfSeveralSelectedShapesOnlyRotates)
{
    CTestShape* first = Add({ 1000, 2000 });
    CTestShape* second = Add({ 3000, 2000 });
    first->m_handles = { { 0, 0 } };
    // A handle of kind 3 reports 3 when picked on a shape that stands alone, as in
    // HandleThreeOfTheSixth; with two shapes selected the same kind reports 2.
    first->m_handleKinds = { 3 };
    first->SetSelected(true);
    second->SetSelected(true);
    bool selected = false;
    int32_t info = 0;
    m_course.PickFromCode(CCourse::PickCodeOfHandle(0, 0), selected, info);
    EXPECT_TRUE(selected);
    EXPECT_EQ(info, 2);
}

// ---- Selection ----

TEST_F(CourseEditTest, SelectAllLeavesPinnedAreasAlone)
{
    const CShapeType* areaType = FindShapeType(Kind::UnusableArea.typeId);
    ASSERT_NE(areaType, nullptr);
    CTestShape* area = Add({ 1000, 1000 }, 0, EditLevel::MoveOnly, *areaType);
    CTestShape* obstacle = Add({ 3000, 1000 });
    // Needed only while SelectAll runs. It is put back right after, because preferences outlive
    // the test; the lock checked below is held by the shape itself and still shows then.
    SetPrefInt(L"PrefPinInPlace", 1);
    m_course.SelectAll();
    SetPrefInt(L"PrefPinInPlace", 0);
    EXPECT_TRUE(area->IsLocked());
    EXPECT_FALSE(area->IsSelected());
    EXPECT_TRUE(obstacle->IsSelected());

    // With the preference off the same call undoes the lock and selects the area too, so a lock is
    // worked out anew and not kept for good.
    m_course.SelectAll();
    EXPECT_FALSE(area->IsLocked());
    EXPECT_TRUE(area->IsSelected());
}

TEST_F(CourseEditTest, SelectingByKindAndVariant)
{
    CTestShape* plain = Add({ 1000, 1000 });
    CTestShape* other = Add({ 3000, 1000 }, 0, EditLevel::MoveAndRotate, OtherType());
    m_course.SelectAllOfKind(972);
    EXPECT_FALSE(plain->IsSelected());
    EXPECT_TRUE(other->IsSelected());
    // Replaces the selection rather than adding to it: the shape of kind 972 selected a moment ago
    // is let go.
    m_course.SelectAllButKindVariant(972, 0);
    EXPECT_TRUE(plain->IsSelected());
    EXPECT_FALSE(other->IsSelected());
    m_course.DeselectAll();
    // No shape here is of that category, so the selection stays empty after the call.
    m_course.SelectAllOfCategory(ShapeCategory::Text);
    EXPECT_FALSE(m_course.HasSelection());
}

TEST_F(CourseEditTest, KindNameOnlyForOneKind)
{
    CTestShape* plain = Add({ 1000, 1000 });
    CTestShape* twin = Add({ 2000, 1000 });
    CTestShape* other = Add({ 3000, 1000 }, 0, EditLevel::MoveAndRotate, OtherType());
    EXPECT_EQ(m_course.GetSelectionKindName(), L"");
    plain->SetSelected(true);
    twin->SetSelected(true);
    EXPECT_EQ(m_course.GetSelectionKindName(), GetString(kPlainKindName));
    // Twins of one kind still have one name; the first shape of another kind makes the name empty
    // again, just as with no selection.
    other->SetSelected(true);
    EXPECT_EQ(m_course.GetSelectionKindName(), L"");
}

TEST_F(CourseEditTest, CopyLyingOnItsOriginal)
{
    CTestShape* original = Add({ 1000, 1000 }, 30);
    CTestShape* copy = Add({ 1000, 1000 }, 30);
    copy->SetSelected(true);
    EXPECT_TRUE(m_course.SelectionCoincidesWithCopy());
    // A coinciding shape counts only while it is not selected itself. With both selected nothing
    // is left underneath, so the answer turns to false.
    original->SetSelected(true);
    EXPECT_FALSE(m_course.SelectionCoincidesWithCopy());
    original->SetSelected(false);
    CTransform moved = copy->GetPlacement();
    // One unit to the side is enough to end the coincidence; kind and angle are still the same.
    moved.SetTranslation2D({ 1001, 1000 });
    copy->SetPlacement(moved);
    EXPECT_FALSE(m_course.SelectionCoincidesWithCopy());
}

TEST_F(CourseEditTest, KindsInUseLeaveOutPinnedAreas)
{
    const CShapeType* areaType = FindShapeType(Kind::UnusableArea.typeId);
    ASSERT_NE(areaType, nullptr);
    Add({ 1000, 1000 }, 0, EditLevel::MoveOnly, *areaType);
    Add({ 2000, 1000 });
    Add({ 3000, 1000 });
    SetPrefInt(L"PrefPinInPlace", 1);
    // The dialog gathers its kinds while it is built, so the preference has to be on for this
    // line; by the time the list is checked it is off again.
    CSelectDlg dialog(&m_course);
    SetPrefInt(L"PrefPinInPlace", 0);
    const auto& kinds = dialog.GetRoot().GetChildren();
    ASSERT_EQ(kinds.size(), 1u);
    EXPECT_EQ(kinds[0]->GetName(), GetString(kPlainKindName));
    EXPECT_EQ(kinds[0]->GetCount(), 2);
}

TEST_F(CourseEditTest, HandlesRepaintWhenOneShapeBecomesSeveral)
{
    CTestShape* first = Add({ 1000, 1000 });
    Add({ 3000, 1000 });
    first->m_handles = { { 0, 0 } };
    first->m_handleKinds = { 3 };
    first->SetSelected(true);
    // Drops what adding and selecting the first shape recorded, so that the calls of SelectAll
    // stand alone.
    m_listener.m_calls.clear();
    m_course.SelectAll();
    // The second shape's selection, then the first shape's handles going.
    const std::vector<CRecordingListener::CCall> expected { { '2', 4 }, { '3', 4 }, { '2', 4 }, { '3', 4 } };
    EXPECT_EQ(m_listener.m_calls, expected);
}

TEST_F(CourseEditTest, DeselectingRepaintsEachSelectedShapeOnce)
{
    CTestShape* first = Add({ 1000, 1000 });
    CTestShape* second = Add({ 3000, 1000 });
    first->m_handles = { { 0, 0 } };
    first->m_handleKinds = { 3 };
    struct CRow {
        bool secondSelected;
        size_t repaints;
    };
    // The selection layer in both views for each shape that was selected; handles go with
    // the selection, whether one shape or several showed them.
    for (const CRow& row : { CRow { true, 2 }, CRow { false, 1 } }) {
        // The first shape is selected in both rows. With the second as well, two repaints of two
        // calls each are expected, four in all; without it, two calls.
        first->SetSelected(true);
        second->SetSelected(row.secondSelected);
        m_listener.m_calls.clear();
        m_course.DeselectAll({ .noTidy = true });
        EXPECT_FALSE(m_course.HasSelection());
        std::vector<CRecordingListener::CCall> expected;
        for (size_t i = 0; i < row.repaints; ++i)
            expected.insert(expected.end(), { { '2', 4 }, { '3', 4 } });
        EXPECT_EQ(m_listener.m_calls, expected) << row.secondSelected;
    }
}

TEST_F(CourseEditTest, CurrentShapeSelectsUnlessLocked)
{
    CTestShape* shape = Add({ 1000, 1000 });
    {
        // Nothing has been picked yet, so the call has no current shape and must raise a check.
        // The inner scope ends the expectation before the calls that have to pass without one.
        CExpectedCheck expected("CourseEdit");
        m_course.SetCurrentShapeSelected(true);
    }
    bool selected = false;
    int32_t info = 0;
    m_course.PickFromCode(CCourse::PickCodeOfShape(0), selected, info);
    m_course.SetCurrentShapeSelected(true);
    EXPECT_TRUE(shape->IsSelected());
    m_course.SetCurrentShapeSelected(false);
    EXPECT_FALSE(shape->IsSelected());

    // Locks come from the preference, which leaves a test shape unlocked.
    const CShapeType* areaType = FindShapeType(Kind::UnusableArea.typeId);
    ASSERT_NE(areaType, nullptr);
    Add({ 3000, 1000 }, 0, EditLevel::MoveOnly, *areaType);
    m_course.PickFromCode(CCourse::PickCodeOfShape(1), selected, info);
    // While the preference is on the area counts as locked, so asking for its selection is passed
    // over without a check.
    SetPrefInt(L"PrefPinInPlace", 1);
    m_course.SetCurrentShapeSelected(true);
    SetPrefInt(L"PrefPinInPlace", 0);
    EXPECT_FALSE(m_course.GetCurrentShape()->IsSelected());
}

TEST_F(CourseEditTest, SelectionBoundsLeaveOutFixedShapes)
{
    CTestShape* first = Add({ 1000, 1000 });
    CTestShape* second = Add({ 3000, 2000 });
    CTestShape* fixed = Add({ 9000, 9000 }, 0, EditLevel::Fixed);
    EXPECT_TRUE(m_course.GetSelectionBounds().IsEmpty());
    first->SetSelected(true);
    second->SetSelected(true);
    // Selected like the others, yet without effect on the bounds. A box reaches 50 to the sides
    // and 20 up and down, which gives 1000 - 50 = 950 and 1000 - 20 = 980 at one corner, 3000 + 50
    // = 3050 and 2000 + 20 = 2020 at the other.
    fixed->SetSelected(true);
    // The two 100 by 40 rectangles.
    EXPECT_EQ(m_course.GetSelectionBounds(), (CRect { 950, 980, 3050, 2020 }));
}

// A band over the map's top left 5000 by 5000 units: an orthographic camera of one unit per
// pixel, whose view space is the map's with y up.
class RubberBandTest : public CourseEditTest {
protected:
    RubberBandTest()
    {
        m_camera.SetOrthographic(true);
        m_camera.SetView({ 5000, 5000 }, { 5000, 5000 }, { 0, 0 });
        m_inside = Add({ 1000, 1000 });
        m_outside = Add({ 8000, 1000 });
        m_outside->SetSelected(true);
        // The band works from a saved selection, so a test that changes the selection by hand
        // saves it again before calling SelectInRegion.
        m_course.SaveSelectionState();
    }

    CCamera m_camera;
    CTestShape* m_inside { nullptr };
    CTestShape* m_outside { nullptr };
};

TEST_F(RubberBandTest, SelectsWhatItCoversAndKeepsTheRest)
{
    // Without extending, the shape at x 1000 is covered and gets selected; the one at 8000 lies
    // beyond the 5000 of the band and keeps the selection it was saved with.
    m_course.SelectInRegion(m_camera, CTransform(), false);
    EXPECT_TRUE(m_inside->IsSelected());
    EXPECT_TRUE(m_outside->IsSelected());
}

TEST_F(RubberBandTest, ExtendingTurnsOverWhatItCovers)
{
    m_inside->SetSelected(true);
    m_course.SaveSelectionState();
    // Extending turns a covered shape over from its saved state: selected when saved, it is now
    // let go.
    m_course.SelectInRegion(m_camera, CTransform(), true);
    EXPECT_FALSE(m_inside->IsSelected());
    EXPECT_TRUE(m_outside->IsSelected());
}

TEST_F(RubberBandTest, BandSpaceIsTheInverseOfTheTransform)
{
    // The band placed 6000 to the right covers the second shape instead.
    CTransform band;
    // The band now covers x from 6000 to 11000. Seen from the band, the shape at 8000 lies at 8000
    // - 6000 = 2000 and is inside, the one at 1000 lies at -5000 and is not.
    band.SetTranslation2D({ 6000, 0 });
    m_outside->SetSelected(false);
    m_course.SaveSelectionState();
    m_course.SelectInRegion(m_camera, band, false);
    EXPECT_FALSE(m_inside->IsSelected());
    EXPECT_TRUE(m_outside->IsSelected());
}

TEST_F(CourseEditTest, HandleDragBendsTheCurrentShape)
{
    auto owned = std::make_unique<CBendingShape>();
    CTransform placement;
    placement.SetTranslation2D({ 1000, 1000 });
    owned->Init(&m_course, &PlainType(), placement, DisplayState::Normal);
    CBendingShape* line = owned.get();
    m_course.InsertIntoShapeSet(owned.release());
    // Makes Bend answer the handle that is being dragged, so the first step stays on handle 1.
    line->m_nextHandle = 1;

    bool selected = false;
    int32_t info = 0;
    m_course.PickFromCode(CCourse::PickCodeOfHandle(0, 1), selected, info);
    EXPECT_EQ(m_course.GetHandlePosition(), (CPoint { 1100, 1000 }));
    m_course.BeginHandleDrag();
    EXPECT_EQ(line->m_handleDragStarted, 1);
    m_course.DragHandleBy({ 10, 5 });
    // The drag passes on to the handle the shape answers.
    line->m_nextHandle = 0;
    // The steps add up from where the handle was picked: (1100, 1000), then (1110, 1005), then
    // (1120, 1010). This second step still bends handle 1, since the answer 0 takes effect only
    // after it.
    m_course.DragHandleBy({ 10, 5 });
    const std::vector<CBendingShape::CBend> expected { { 1, { 1110, 1005 } }, { 1, { 1120, 1010 } } };
    EXPECT_EQ(line->m_bends, expected);
    EXPECT_EQ(m_course.GetCurrentHandle(), 0);
    EXPECT_EQ(m_course.GetMotion(), Motion::DragHandle);
    m_course.EndHandleDrag();
    EXPECT_TRUE(line->m_handleDragEnded);
}

TEST_F(CourseEditTest, HandleDragNeedsACurrentShape)
{
    // Each of the three calls has to raise its own check and do nothing else, hence a count of 3.
    CExpectedCheck expected("CourseEdit");
    m_course.BeginHandleDrag();
    m_course.DragHandleBy({ 10, 0 });
    m_course.EndHandleDrag();
    EXPECT_EQ(expected.GetCount(), 3);
}

TEST_F(CourseEditTest, ReversingTurnsOneWayShapesRound)
{
    CTestShape* oneWay = Add({ 1000, 1000 }, 30);
    // A local object that the shape only points to. The course lives in the fixture and outlasts
    // this test body, so the portals are detached again at the end.
    CTestPortal exit(oneWay, CPortal::kLine, { 0, 0 }, { 0, -10000 });
    oneWay->AttachPortal(&exit, true);
    CTestShape* twoWay = Add({ 3000, 1000 }, 30);
    CTestPortal forth(twoWay, CPortal::kLine, { 0, 0 }, { 0, -10000 });
    // A second portal facing the opposite way is what makes this shape passable in both directions
    // and therefore left alone.
    CTestPortal back(twoWay, CPortal::kReverse, { 0, 0 }, { 0, 10000 });
    twoWay->AttachPortal(&forth, true);
    twoWay->AttachPortal(&back, true);
    m_course.ReverseCourse();
    // 30 - 180 = -150: the one-way shape is turned half round.
    EXPECT_NEAR(AngleOf(oneWay), -150, 1e-4);
    EXPECT_FLOAT_EQ(AngleOf(twoWay), 30);
    oneWay->AttachPortal(&exit, false);
    twoWay->AttachPortal(&forth, false);
    twoWay->AttachPortal(&back, false);
}

// ---- Creation ----

TEST_F(CourseEditTest, PlacingAShapeOfTheChosenKind)
{
    CTestShape* before = Add({ 1000, 1000 });
    before->SetSelected(true);
    // Choosing a kind makes a dialog that serves as the template for new shapes, but no shape yet;
    // the shape comes with PlaceNewShape.
    EXPECT_FALSE(m_course.BeginCreateShape(kPlainKindName));
    EXPECT_EQ(m_course.GetCreationType(), &PlainType());
    ASSERT_NE(m_course.GetCreationDialog(), nullptr);
    EXPECT_EQ(m_course.GetCreationName(), GetString(kPlainKindName));

    // On foot marks, where the grid holds a shape exactly.
    m_course.PlaceNewShape({ 4800, 3600 });
    // The shape is in the course from the click on, although its placing is not finished; the
    // pointer is kept to follow it through the drag.
    CShape* placed = m_course.GetShapeBeingPlaced();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(m_course.GetShapes().size(), 2u);
    // The old selection goes with the click, and the new shape is selected only when
    // FinishNewShape ends the placing.
    EXPECT_FALSE(before->IsSelected());
    EXPECT_FALSE(placed->IsSelected());
    EXPECT_EQ(m_course.GetCreationName(), L"");
    // The kind's defaults came first.
    EXPECT_TRUE(static_cast<CTestShape*>(placed)->m_resetToDefaults);

    // The points are positions, not steps: the shape goes to the point given. They too lie on foot
    // marks, 4920 = 41 * 120, 5040 = 42 * 120 and 3720 = 31 * 120, so the grid does not shift
    // them.
    m_course.DragNewShape({ 4920, 3600 });
    EXPECT_EQ(PositionOf(placed), (CPoint { 4920, 3600 }));
    m_course.FinishNewShape({ 5040, 3720 });
    EXPECT_EQ(PositionOf(placed), (CPoint { 5040, 3720 }));
    EXPECT_TRUE(placed->IsSelected());
    EXPECT_EQ(m_course.GetShapeBeingPlaced(), nullptr);
    // The kind stays chosen for the next click.
    EXPECT_EQ(m_course.GetCreationType(), &PlainType());
}

TEST_F(CourseEditTest, PlacingNeedsAKindAndOneShapeAtATime)
{
    {
        // No kind has been chosen, so placing, dragging and finishing each raise a check and leave
        // the course empty.
        CExpectedCheck expected("CourseEdit");
        m_course.PlaceNewShape({ 100, 100 });
        m_course.DragNewShape({ 100, 100 });
        m_course.FinishNewShape({ 100, 100 });
        EXPECT_EQ(expected.GetCount(), 3);
    }
    EXPECT_TRUE(m_course.GetShapes().empty());

    m_course.BeginCreateShape(kPlainKindName);
    m_course.PlaceNewShape({ 100, 100 });
    // The first shape has not been finished. Placing another one raises a check, and the course
    // still holds one shape.
    CExpectedCheck expected("CourseEdit");
    m_course.PlaceNewShape({ 200, 200 });
    EXPECT_EQ(expected.GetCount(), 1);
    EXPECT_EQ(m_course.GetShapes().size(), 1u);
}

// ---- The most shapes a course holds ----

std::vector<std::wstring>& ShownMessages()
{
    // Shared by the whole program and therefore cleared in the fixture's constructor, and once
    // more inside a test that looks for the message twice.
    static std::vector<std::wstring> shown;
    return shown;
}

CMessageBox::Button RecordMessage(const std::wstring& text, CMessageBox::Style,
                                  const std::vector<CMessageBox::CButtonSpec>&)
{
    ShownMessages().push_back(text);
    return CMessageBox::OK;
}

// A pick code tells 32768 shapes apart: a course takes no more, whichever way they come.
class ShapeLimitTest : public CourseEditTest {
protected:
    ShapeLimitTest()
    {
        // Set for the whole program, so the fixture installs its own recorder instead of counting
        // on the one in force.
        CMessageBox::SetPresenter(RecordMessage);
        ShownMessages().clear();
    }

    // Shapes that are never drawn, so not rebuilt.
    void FillTo(size_t count)
    {
        // Adds up to the count and never removes, so a course that already holds that many is left
        // as it is.
        while (m_course.GetShapes().size() < count) {
            auto shape = std::make_unique<CTestShape>();
            shape->Init(&m_course, &PlainType(), CTransform(), DisplayState::Normal);
            m_course.InsertIntoShapeSet(shape.release());
        }
    }

    // A list of one entry, so comparing it with ShownMessages checks the text and also that the
    // message came once and not for every shape turned away.
    static std::vector<std::wstring> LimitMessage()
    {
        return { GetString(UiText::MessageCourseHoldsMost, static_cast<int>(CCourse::kMaxShapes)) };
    }
};

TEST_F(ShapeLimitTest, APasteFillsTheCourseUpToTheLastPickableShape)
{
    // Leaves room for exactly one shape, while the paste below brings two.
    FillTo(CCourse::kMaxShapes - 1);
    CCourse source;
    for (float x : { 100.0f, 200.0f }) {
        auto shape = std::make_unique<CTestShape>();
        CTransform placement;
        placement.SetTranslation2D({ x, 100 });
        shape->Init(&source, &PlainType(), placement, DisplayState::Normal);
        source.InsertIntoShapeSet(shape.release());
    }
    // The read succeeds although one of the shapes does not fit; the message alone tells of it.
    ASSERT_TRUE(ReadCourseBody(m_course, WriteCourseBody(source, {}), { .merge = true, .showMessages = true }));
    EXPECT_EQ(m_course.GetShapes().size(), CCourse::kMaxShapes);
    EXPECT_EQ(ShownMessages(), LimitMessage());

    // The last code of all picks the pasted shape.
    bool selected = false;
    int32_t info = 0;
    // The last index gives the code 1 + 4 * 32767 = 131069, just below 131072, where the handle's
    // part begins. One shape more would run into it and be taken for a handle number.
    m_course.PickFromCode(CCourse::PickCodeOfShape(CCourse::kMaxShapes - 1), selected, info);
    EXPECT_EQ(m_course.GetCurrentShape(), *m_course.GetShapes().rbegin());
    EXPECT_TRUE(selected);
    // The shape at x 100 took the last place, so the one at x 200 was left out.
    EXPECT_EQ(PositionOf(m_course.GetCurrentShape()), (CPoint { 100, 100 }));
}

TEST_F(ShapeLimitTest, AFullCourseTakesNoNewShape)
{
    FillTo(CCourse::kMaxShapes);
    m_course.BeginCreateShape(kPlainKindName);
    // No check is expected here: a full course is an ordinary case, answered with the message and
    // without a shape.
    m_course.PlaceNewShape({ 100, 100 });
    EXPECT_EQ(m_course.GetShapeBeingPlaced(), nullptr);
    EXPECT_EQ(m_course.GetShapes().size(), CCourse::kMaxShapes);
    EXPECT_EQ(ShownMessages(), LimitMessage());

    ShownMessages().clear();
    // Static, as is the flag below, because a kind and its file name last for the whole run. The
    // comma expression makes the registration run once, even when the test is repeated.
    static CTestShapeType oldFormatType(977);
    static const bool named = (oldFormatType.RegisterFileName("LimitBox"), true);
    (void)named;
    std::istringstream oldFormat("LimitBox 1 1 0\r\nEnd Trevalle\r\n");
    // The older text format meets the same limit, but here the read reports failure, whereas the
    // paste above returned true.
    EXPECT_FALSE(ReadOldCourseText(m_course, oldFormat, "Dimensions 100 80", true, true));
    EXPECT_EQ(m_course.GetShapes().size(), CCourse::kMaxShapes);
    EXPECT_EQ(ShownMessages(), LimitMessage());
}

TEST_F(CourseEditTest, AnUnknownNameChoosesNoKind)
{
    // The id belongs to a text that is no kind's name, so the lookup finds nothing and no template
    // is made.
    EXPECT_FALSE(m_course.BeginCreateShape(UiText::Trevalle));
    EXPECT_EQ(m_course.GetCreationType(), nullptr);
    EXPECT_EQ(m_course.GetCreationDialog(), nullptr);
}

TEST_F(CourseEditTest, EditOnCreateShowsTheTemplateAtOnce)
{
    // Changes the one PlainType object shared by all tests, so it is switched off again right
    // after the call.
    PlainType().SetEditOnCreate(true);
    // Answers the run with cancel. It must exist before BeginCreateShape, which already shows the
    // dialog in this mode.
    const CDialogAnswer answer(LastDialog, false);
    EXPECT_FALSE(m_course.BeginCreateShape(kPlainKindName));
    PlainType().SetEditOnCreate(false);
    EXPECT_EQ(answer.m_runs, 1);
    // Cancelled, the kind is dropped with its template: the palette shows none.
    EXPECT_EQ(m_course.GetCreationDialog(), nullptr);
    EXPECT_EQ(m_course.GetCreationType(), nullptr);
    EXPECT_TRUE(m_course.GetShapes().empty());
}

TEST_F(CourseEditTest, TemplateThatPlacesWithoutAClickMakesItsShapeAtOnce)
{
    const CDialogAnswer answer(LastDialog, true);
    // Choosing the kind does not place anything yet; it is accepting the dialog in the next call
    // that makes the shape.
    m_course.BeginCreateShape(kAtOnceKindName);
    EXPECT_TRUE(m_course.ShowCreationDialog());
    ASSERT_EQ(m_course.GetShapes().size(), 1u);
    const CShape* made = *m_course.GetShapes().begin();
    // There was no click to take a position from, so the shape stands at the origin.
    EXPECT_EQ(PositionOf(made), (CPoint { 0, 0 }));
    EXPECT_TRUE(made->IsSelected());
    // The shape is made and the template used up, so kind and dialog are both dropped, unlike with
    // a kind placed by click.
    EXPECT_EQ(m_course.GetCreationType(), nullptr);
    EXPECT_EQ(m_course.GetCreationDialog(), nullptr);
    EXPECT_EQ(m_course.GetUndoLabel(), GetString(kAtOnceKindName));
    EXPECT_EQ(m_listener.m_calls.back(), (CRecordingListener::CCall { 'T', 0 }));
}

TEST_F(CourseEditTest, AcceptedTemplateStaysForPlacingByClick)
{
    const CDialogAnswer answer(LastDialog, true);
    m_course.BeginCreateShape(kPlainKindName);
    // Kept to show that accepting leaves the same dialog in place and does not replace it by
    // another.
    const CShapeDialog* dialog = m_course.GetCreationDialog();
    EXPECT_TRUE(m_course.ShowCreationDialog());
    EXPECT_EQ(m_course.GetCreationDialog(), dialog);
    EXPECT_EQ(m_course.GetCreationName(), L"");
    EXPECT_TRUE(m_course.GetShapes().empty());
    // Closing the template also ends the choice of the kind.
    m_course.CloseCreationDialog();
    EXPECT_EQ(m_course.GetCreationType(), nullptr);
    EXPECT_EQ(m_course.GetCreationDialog(), nullptr);
}

// ---- Property dialogs ----

TEST_F(CourseEditTest, PropertiesOfTwoShapesAreOneUndoStep)
{
    CTestShape* first = Add({ 1000, 1000 });
    CTestShape* second = Add({ 3000, 1000 });
    CTestShape* unselected = Add({ 5000, 1000 });
    first->SetSelected(true);
    second->SetSelected(true);
    // Sets the starting point for undo after the shapes were added, so that the dialog's change is
    // the only step there is.
    m_course.ResetModified(true);

    auto dialog = std::make_unique<CShapePropertiesDlg>(&m_course, kPlainKindName);
    first->AddToPropertiesDialog(dialog.get());
    second->AddToPropertiesDialog(dialog.get());
    dialog->GetColourSetInUse().SetColour(0, 44);
    // The colour is committed before the dialog is applied, so that it counts as a change made in
    // the dialog.
    dialog->GetColourSetInUse().Commit();
    // The course takes the dialog over; the local pointer is empty from here on.
    m_course.ApplyPropertiesDialog(std::move(dialog));
    EXPECT_TRUE(first->m_propertiesFromDialog);
    EXPECT_TRUE(second->m_propertiesFromDialog);
    EXPECT_FALSE(unselected->m_propertiesFromDialog);
    EXPECT_EQ(first->GetPartColours().GetColourIndex(kLinePart), 44);
    EXPECT_EQ(second->GetPartColours().GetColourIndex(kLinePart), 44);
    EXPECT_NE(unselected->GetPartColours().GetColourIndex(kLinePart), 44);
    // String UiText::EditMenuProperties3 with the kind's name, without its "...".
    EXPECT_EQ(m_course.GetUndoLabel(), GetString(kPlainKindName) + L" Properties");

    // One undo brings both colours back.
    const int32_t defaultColour = PlainType().GetPartColours().GetColourIndex(kLinePart);
    // The shapes are fetched from the course again afterwards, so the check holds whether or not
    // the undo puts other objects in their place.
    m_course.Undo();
    for (const CShape* shape : m_course.GetShapes())
        EXPECT_EQ(shape->GetPartColours().GetColourIndex(kLinePart), defaultColour);
    EXPECT_FALSE(m_course.CanUndo());
}

TEST_F(CourseEditTest, SamePropertiesTwiceInARowCountTheHint)
{
    Add({ 1000, 1000 })->SetSelected(true);
    // Any number but 0 will do: it shows that the first application sets the count back rather
    // than leaving it.
    GetHintCounts()[UiText::TipChangeSeveralShapes] = 5;
    m_course.ApplyPropertiesDialog(std::make_unique<CShapePropertiesDlg>(&m_course, kPlainKindName));
    EXPECT_EQ(GetHintCounts()[UiText::TipChangeSeveralShapes], 0);
    m_course.ApplyPropertiesDialog(std::make_unique<CShapePropertiesDlg>(&m_course, kPlainKindName));
    // The first application counts as new and gives 0; this is the second repeat of the same kind
    // in a row, so the count stands at 2.
    m_course.ApplyPropertiesDialog(std::make_unique<CShapePropertiesDlg>(&m_course, kPlainKindName));
    EXPECT_EQ(GetHintCounts()[UiText::TipChangeSeveralShapes], 2);
}

TEST_F(CourseEditTest, DialogOfTheSelectionBecomesTheTemplateWhileAKindIsChosen)
{
    m_course.BeginCreateShape(kPlainKindName);
    Add({ 1000, 1000 })->SetSelected(true);
    auto dialog = std::make_unique<CShapePropertiesDlg>(&m_course, kPlainKindName);
    // The object itself is compared below, so the pointer is taken before the dialog is moved into
    // the course.
    const CShapePropertiesDlg* accepted = dialog.get();
    m_course.ApplyPropertiesDialog(std::move(dialog));
    EXPECT_EQ(m_course.GetCreationDialog(), accepted);
}

TEST_F(CourseEditTest, PropertyDialogIsForOneKind)
{
    const CDialogAnswer answer(LastDialog, true);
    CTestShape* plain = Add({ 1000, 1000 });
    CTestShape* other = Add({ 3000, 1000 }, 0, EditLevel::MoveAndRotate, OtherType());
    plain->SetSelected(true);
    other->SetSelected(true);
    // With true, only a single shape may be edited. Two kinds are then passed over quietly, while
    // the same call with false raises a check.
    m_course.EditSelectionProperties(true);
    {
        CExpectedCheck expected("CourseEdit");
        m_course.EditSelectionProperties(false);
    }
    EXPECT_EQ(answer.m_runs, 0);

    // Of one kind, but more than one when only one is asked for.
    other->SetSelected(false);
    Add({ 5000, 1000 })->SetSelected(true);
    // Two shapes of one kind are still too many when one is asked for, so no dialog runs; with
    // false the same selection gets its dialog.
    m_course.EditSelectionProperties(true);
    EXPECT_EQ(answer.m_runs, 0);
    m_course.EditSelectionProperties(false);
    EXPECT_EQ(answer.m_runs, 1);
    EXPECT_TRUE(plain->m_propertiesFromDialog);
}

// ---- Moving and rotating ----

TEST_F(CourseEditTest, DragStepsAddUpFromWhereTheShapesStood)
{
    CTestShape* moved = Add({ 1000, 1000 });
    CTestShape* still = Add({ 3000, 1000 });
    moved->SetSelected(true);
    m_course.ResetModified(true);
    // Without BeginDragSelection the steps are not held to the grid: 1000 + 10 + 10 = 1020 across
    // and 1000 + 5 + 5 = 1010 down.
    m_course.MoveSelectionBy({ 10, 5 });
    m_course.MoveSelectionBy({ 10, 5 });
    EXPECT_EQ(PositionOf(moved), (CPoint { 1020, 1010 }));
    EXPECT_EQ(PositionOf(still), (CPoint { 3000, 1000 }));
    EXPECT_EQ(m_course.GetMotion(), Motion::MoveSelection);

    // Closed, the drag is one step.
    m_course.SetMotion(Motion::None);
    // A single undo takes back both steps, not only the last one.
    m_course.Undo();
    EXPECT_EQ(PositionOf(*m_course.GetShapes().begin()), (CPoint { 1000, 1000 }));
}

TEST_F(CourseEditTest, SingleShapeDragSnapsToTheGrid)
{
    CTestShape* moved = Add({ 1000, 1000 });
    moved->SetSelected(true);
    // Starts the drag with snapping. 1000 + 75 = 1075 lies 5 from the mark 1080 = 9 * 120 and goes
    // to it. Down the map 1000 lies 40 from the nearest mark, 960, which is beyond 20, so it
    // stays.
    m_course.BeginDragSelection();
    // 1080 is a foot mark: held within 20 of it.
    m_course.MoveSelectionBy({ 75, 0 });
    EXPECT_EQ(PositionOf(moved), (CPoint { 1080, 1000 }));
    m_course.EndDragSelection();
}

TEST_F(CourseEditTest, RotationTurnsAboutTheSelectionCentre)
{
    CTestShape* left = Add({ 1000, 1000 });
    CTestShape* right = Add({ 3000, 1000 });
    left->SetSelected(true);
    right->SetSelected(true);
    EXPECT_EQ(m_course.GetSelectionCentre(), (CPoint { 2000, 1000 }));
    // Positive turns run clockwise on the map and lower the shape's angle. The two steps add up to
    // 90, measured from where the shapes stood: the left shape goes from 1000 left of the centre
    // to 1000 above it, and its angle from 0 to -90.
    m_course.RotateSelectionBy(60);
    m_course.RotateSelectionBy(30);
    // A quarter turn clockwise on the map.
    EXPECT_EQ(PositionOf(left), (CPoint { 2000, 0 }));
    EXPECT_EQ(PositionOf(right), (CPoint { 2000, 2000 }));
    EXPECT_FLOAT_EQ(AngleOf(left), -90);
    EXPECT_EQ(m_course.GetMotion(), Motion::RotateSelection);
}

TEST_F(CourseEditTest, CentreNeedsASelection)
{
    Add({ 1000, 1000 });
    // With shapes but no selection there is no centre to give: the call raises a check and answers
    // the origin.
    CExpectedCheck expected("CourseEdit");
    EXPECT_EQ(m_course.GetSelectionCentre(), (CPoint { 0, 0 }));
}

// angles are the shapes' angles before the turn, turned those after it; the two lists run in step.
// A positive turn lowers an angle.
struct CSnapCase {
    const char* name;
    std::vector<float> angles;
    float turn;
    std::vector<float> turned;
};

void PrintTo(const CSnapCase& snap, std::ostream* out)
{
    *out << snap.name;
}

class RotationSnapTest : public CourseEditTest, public testing::WithParamInterface<CSnapCase> {};

TEST_P(RotationSnapTest, HoldsTheAnglesMostShapesShare)
{
    const CSnapCase& snap = GetParam();
    std::vector<CTestShape*> shapes;
    for (size_t i = 0; i < snap.angles.size(); ++i) {
        shapes.push_back(Add({ 2000, 2000 }, snap.angles[i]));
        shapes.back()->SetSelected(true);
    }
    // Called once all shapes are selected, since the angles to hold are worked out from the
    // selection. In the first row 10, 55 and 100 all leave 10 modulo 45, so a turn of 55 brings
    // them to -45, 0 and 45, while 7 goes along to -48.
    m_course.SetUpRotationSnap();
    // In the last row the turn of 15 is 7.5 past the hold at 0 and shows 7.5 * 1.5 = 11.25. At
    // that rate it is level with the real turn at 22.5, halfway to 45, as (22.5 - 7.5) * 1.5 =
    // 22.5.
    m_course.RotateSelectionBy(snap.turn);
    for (size_t i = 0; i < shapes.size(); ++i)
        EXPECT_FLOAT_EQ(AngleOf(shapes[i]), snap.turned[i]) << i;
}

// The snap holds within 7.5 degrees of its angles (a width of 15).
INSTANTIATE_TEST_SUITE_P(
    Offsets, RotationSnapTest,
    testing::Values(
        // Three of four at 10 modulo 45: a turn of 53 is held on 55, and those three land on
        // multiples of 45.
        CSnapCase { "MajorityOffset", { 10, 55, 100, 7 }, 53, { -45, 0, 45, -48 } },
        // Two of four is no majority: the snap holds multiples of 45.
        CSnapCase { "NoMajority", { 0, 0, 10, 20 }, 43, { -45, -45, -35, -25 } },
        // 7.5 past the hold the snap catches up at 1.5 times the speed: 11.25.
        CSnapCase { "CatchingUp", { 0 }, 15, { -11 } }),
    [](const testing::TestParamInfo<CSnapCase>& info) { return info.param.name; });

TEST_F(CourseEditTest, SnappedRotationKeepsItsSnappedValue)
{
    Add({ 2000, 2000 })->SetSelected(true);
    m_course.SetUpRotationSnap();
    m_course.RotateSelectionBy(42);
    // The turn asked for is 42, which is held on 45. This call makes the held value the
    // accumulated one, so 45 is read back and not 42.
    m_course.SnapRotation();
    EXPECT_EQ(m_course.GetAccumulatedRotation(), 45);
}

// ---- Flipping ----

struct CFlipCase {
    const char* name;
    bool horizontal;
    // Which of the shapes at (2000, 3000), (4000, 3000) and (8000, 6000), all at 30
    // degrees, are selected.
    std::vector<bool> selected;
    // Positions and angles are what each of the three shapes should have after the flip, in the
    // order in which they were added.
    std::vector<CPoint> positions;
    std::vector<float> angles;
    CPoint coordinatePoint;
    bool selectionOnly;
};

void PrintTo(const CFlipCase& flip, std::ostream* out)
{
    *out << flip.name;
}

class FlipTest : public CourseEditTest, public testing::WithParamInterface<CFlipCase> {};

TEST_P(FlipTest, MirrorsTheCourseOrTheSelection)
{
    const CFlipCase& flip = GetParam();
    const std::vector<CPoint> starts { { 2000, 3000 }, { 4000, 3000 }, { 8000, 6000 } };
    std::vector<CTestShape*> shapes;
    for (size_t i = 0; i < starts.size(); ++i) {
        shapes.push_back(Add(starts[i], 30));
        shapes.back()->SetSelected(flip.selected[i]);
    }
    // A shape in the margin never flips.
    CTestShape* outside = Add({ -600, 3000 }, 30);
    // Moves only when the whole course is flipped: x then becomes 14400 - 1000 = 13400. When only
    // the selection flips, the point stays.
    m_course.AddCoordinatePoint({ 1000, 2000 });

    // About the ring's centre x becomes 14400 - x, so 2000 goes to 12400. For two shapes about
    // their centre at 3000 it becomes 6000 - x, so 2000 and 4000 change places. A vertical flip
    // gives 12000 - y, so 3000 goes to 9000. Selecting all shapes or none both count as the whole
    // course.
    m_course.FlipSelection(flip.horizontal);
    for (size_t i = 0; i < shapes.size(); ++i) {
        EXPECT_EQ(PositionOf(shapes[i]), flip.positions[i]) << i;
        EXPECT_NEAR(AngleOf(shapes[i]), flip.angles[i], 1e-4) << i;
    }
    EXPECT_EQ(PositionOf(outside), (CPoint { -600, 3000 }));
    EXPECT_FLOAT_EQ(AngleOf(outside), 30);
    EXPECT_EQ(m_course.GetCoordinatePoints().at(0), flip.coordinatePoint);
    EXPECT_EQ(m_course.IsFlippingSelectionOnly(), flip.selectionOnly);
}

// The ring is 14400 by 12000, its centre (7200, 6000).
INSTANTIATE_TEST_SUITE_P(
    Cases, FlipTest,
    testing::Values(
        CFlipCase { "OneOfSeveralAboutItsOwnPosition", true, { true, false, false },
                    { { 2000, 3000 }, { 4000, 3000 }, { 8000, 6000 } }, { -30, 30, 30 }, { 1000, 2000 }, true },
        CFlipCase { "TwoOfThreeAboutTheirCentre", true, { true, true, false },
                    { { 4000, 3000 }, { 2000, 3000 }, { 8000, 6000 } }, { -30, -30, 30 }, { 1000, 2000 }, true },
        CFlipCase { "AllAboutTheRingCentre", true, { true, true, true },
                    { { 12400, 3000 }, { 10400, 3000 }, { 6400, 6000 } }, { -30, -30, -30 }, { 13400, 2000 },
                    false },
        CFlipCase { "NothingSelectedIsTheWholeCourse", true, { false, false, false },
                    { { 12400, 3000 }, { 10400, 3000 }, { 6400, 6000 } }, { -30, -30, -30 }, { 13400, 2000 },
                    false },
        // -(30 + 180) is 150 degrees.
        CFlipCase { "VerticalTurnsTheOtherWay", false, { false, false, false },
                    { { 2000, 9000 }, { 4000, 9000 }, { 8000, 6000 } }, { 150, 150, 150 }, { 1000, 10000 },
                    false }),
    [](const testing::TestParamInfo<CFlipCase>& info) { return info.param.name; });

// ---- Colours and deleting ----

TEST_F(CourseEditTest, ColoursGoToTheSelectionOnly)
{
    CTestShape* chosen = Add({ 1000, 1000 });
    CTestShape* other = Add({ 3000, 1000 });
    chosen->SetSelected(true);
    CPartColours colours;
    // Emptied first, so that the line part is the only one handed over.
    colours.Clear();
    colours.AddPart(kLinePart);
    colours.SetColourIndex(kLinePart, 77);
    m_course.ApplyColoursToSelection(colours);
    EXPECT_EQ(chosen->GetPartColours().GetColourIndex(kLinePart), 77);
    EXPECT_NE(other->GetPartColours().GetColourIndex(kLinePart), 77);

    CColorSet set(true);
    m_course.CollectSelectionColours(set);
    ASSERT_EQ(set.GetShownCount(), 2);
    EXPECT_EQ(set.GetColour(0, 0), 77);
}

TEST_F(CourseEditTest, DeletingTheSelectionAndTheLockedShapes)
{
    CTestShape* selected = Add({ 1000, 1000 });
    CTestShape* locked = Add({ 3000, 1000 });
    Add({ 5000, 1000 });
    selected->SetSelected(true);
    locked->SetLocked(true);
    bool wasSelected = false;
    int32_t info = 0;
    // Makes the selected shape the current one too, to show that deleting it also clears the
    // current shape and leaves no pointer to a deleted object.
    m_course.PickFromCode(CCourse::PickCodeOfShape(0), wasSelected, info);
    m_course.DeleteSelected(false);
    EXPECT_EQ(m_course.GetShapes().size(), 2u);
    EXPECT_EQ(m_course.GetCurrentShape(), nullptr);
    // With true the locked shape goes as well. The third shape, neither selected nor locked,
    // survives both calls.
    m_course.DeleteSelected(true);
    EXPECT_EQ(m_course.GetShapes().size(), 1u);
}

TEST_F(CourseEditTest, ShrinkingTheDrawingAreaDeletesWhatFallsOutside)
{
    // The drawing area now ends at 14400 + 1200 = 15600, so the shape at x 15000 is inside; with
    // the margin back at 0 it ends at 14400 and the shape is outside.
    m_course.SetMargins({ .right = 1200 });
    CTestShape* inMargin = Add({ 15000, 6000 });
    CTestShape* selected = Add({ 1000, 1000 });
    CTestShape* unselected = Add({ 3000, 1000 });
    inMargin->SetSelected(true);
    selected->SetSelected(true);
    // Set to a known value, because hint counts are shared by the whole program and may hold what
    // another test left.
    GetHintCounts()[UiText::TipShapesWhoseCenter] = 0;
    m_course.SetNonNegativeLength(CourseLength::RightMargin, 0);
    EXPECT_EQ(m_course.GetShapes().size(), 2u);
    EXPECT_TRUE(selected->IsSelected());
    EXPECT_FALSE(unselected->IsSelected());
    EXPECT_EQ(GetHintCounts()[UiText::TipShapesWhoseCenter], 1);
}

TEST_F(CourseEditTest, DeselectingTidiesUnlessAsked)
{
    // At x 20000 the shape is beyond the ring's 14400, and there are no margins, so tidying has
    // something to delete.
    CTestShape* outside = Add({ 20000, 6000 });
    outside->SetSelected(true);
    m_course.DeselectAll({ .noTidy = true });
    EXPECT_EQ(m_course.GetShapes().size(), 1u);
    EXPECT_FALSE(outside->IsSelected());

    bool selected = false;
    int32_t info = 0;
    // The shape has to be current before keepCurrent can spare it. The plain DeselectAll that
    // follows spares nothing and deletes it.
    m_course.PickFromCode(CCourse::PickCodeOfShape(0), selected, info);
    m_course.DeselectAll({ .keepCurrent = true });
    EXPECT_EQ(m_course.GetShapes().size(), 1u);
    m_course.DeselectAll();
    EXPECT_TRUE(m_course.GetShapes().empty());
}

}
