/*
 * Checks the course object itself: who owns its shapes, how its list of shapes keeps up with the
 * set, what a new course takes from the preferences and the region, how the ring and its margins
 * are limited, and what listeners hear. The courses are made in the test process, so tests that
 * need preferences go through CPrefScope, which writes default values back afterwards. Preferences
 * and region have to be set before the course is constructed, since that is when they are read.
 */
#include "ExpectedCheck.h"
#include "Preferences.h"
#include "StringTable.h"
#include "TestShape.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "measure/RegionSettings.h"
#include "rules/JumpHeightTable.h"
#include "rules/SpecList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The course is held by a unique_ptr so that it can be destroyed while the listener is still alive
// to record a call.
TEST(CourseTest, DeletesItsShapesWithoutTellingListeners)
{
    static const CTestShapeType type(995);
    CRecordingListener listener;
    auto course = std::make_unique<CCourse>();
    course->AddListener(&listener);
    for (int i = 0; i < 3; ++i) {
        auto shape = std::make_unique<CTestShape>();
        shape->Init(course.get(), &type, CTransform(), DisplayState::Normal);
        course->InsertIntoShapeSet(shape.release());
    }
    // Shows that the listener is attached; without one recorded call, an unchanged count after
    // reset() would prove nothing. The count of 1 also shows that the three insertions reported
    // nothing.
    course->StateChanged();
    EXPECT_EQ(listener.m_calls.size(), 1u);
    course.reset();
    EXPECT_EQ(listener.m_calls.size(), 1u);
}

// Each hook may delete other shapes through the course: those are not asked any more, and
// the shapes that asked to go are deleted.
TEST(CourseTest, RemovalAsksOnlyTheShapesStillThere)
{
    static const CTestShapeType type(994);
    CCourse course;
    std::vector<CShape*> shapes;
    for (int i = 0; i < 5; ++i) {
        auto shape = std::make_unique<CTestShape>();
        shape->Init(&course, &type, CTransform(), DisplayState::Normal);
        shapes.push_back(shape.get());
        course.InsertIntoShapeSet(shape.release());
    }
    // Holds addresses for comparison only. Some of these shapes are deleted during the walk, so
    // the pointers must not be followed afterwards.
    std::vector<CShape*> asked;
    course.RemoveShapesWhere([&](CShape& shape) {
        asked.push_back(&shape);
        // The second shape deletes the fourth, which comes later in the walk.
        if (&shape == shapes[1]) {
            // Taking a shape out of the set does not delete it, so the hook has to do both, and in
            // this order, or the course would be left with a dangling pointer.
            course.RemoveFromShapeSet(shapes[3]);
            delete shapes[3];
        }
        return &shape == shapes[0] || &shape == shapes[4];
    });
    // The walk follows the order of insertion. Shape 3 is gone before its turn, and shapes 0 and 4
    // asked to go, which leaves 1 and 2.
    EXPECT_EQ(asked, (std::vector<CShape*> { shapes[0], shapes[1], shapes[2], shapes[4] }));
    EXPECT_EQ(std::vector<CShape*>(course.GetShapes().begin(), course.GetShapes().end()),
              (std::vector<CShape*> { shapes[1], shapes[2] }));
}

// A ring with a side of zero or less is reported and refused whole, so the usable 1000 in each
// call is not taken over either.
TEST(CourseTest, RingMustHaveASize)
{
    CCourse course;
    course.RestoreRingSize(3000, 2000);
    {
        CExpectedCheck expected("Course");
        course.RestoreRingSize(0, 1000);
        course.RestoreRingSize(1000, -1);
        EXPECT_EQ(expected.GetCount(), 2);
    }
    EXPECT_EQ(course.GetWidth(), 3000);
    EXPECT_EQ(course.GetHeight(), 2000);
}

// Inserting a shape twice or removing it twice is reported and otherwise has no effect. The two
// reports expected are one of each.
TEST(CourseTest, ShapeSetHoldsEachShapeOnce)
{
    static const CTestShapeType type(996);
    CCourse course;
    auto shape = std::make_unique<CTestShape>();
    shape->Init(&course, &type, CTransform(), DisplayState::Normal);
    CTestShape* held = shape.release();
    course.InsertIntoShapeSet(held);
    CExpectedCheck expected("Course");
    course.InsertIntoShapeSet(held);
    EXPECT_EQ(course.GetShapes().size(), 1u);
    // From the first removal on the test owns the shape, hence the delete at the end. The second
    // removal finds nothing to remove.
    course.RemoveFromShapeSet(held);
    course.RemoveFromShapeSet(held);
    EXPECT_EQ(expected.GetCount(), 2);
    delete held;
}

// The list of the shapes follows the set through every change, also one that leaves the set
// as large as it was, made after the list was asked for.
TEST(CourseTest, TheListOfTheShapesIsTheSetAfterEveryChange)
{
    static const CTestShapeType type(993);
    using CChange = std::function<void(CCourse&, std::vector<CShape*>&)>;
    // Returns an owning raw pointer, passed straight to InsertIntoShapeSet, which takes it over.
    // The lambda needs no capture for the type, as that is a static.
    const auto make = [](CCourse& course) {
        auto shape = std::make_unique<CTestShape>();
        shape->Init(&course, &type, CTransform(), DisplayState::Normal);
        return shape.release();
    };
    // Each change leaves in owned the shapes that it took out of the course without their being
    // deleted.
    const std::vector<std::pair<const char*, CChange>> changes {
        { "insert", [&](CCourse& course, std::vector<CShape*>&) { course.InsertIntoShapeSet(make(course)); } },
        { "remove then insert",
          [&](CCourse& course, std::vector<CShape*>& owned) {
              // emplace_back returns a reference to the new element, so the shape is noted for
              // deletion and removed from the set in one expression.
              course.RemoveFromShapeSet(owned.emplace_back(*course.GetShapes().begin()));
              course.InsertIntoShapeSet(make(course));
          } },
        { "take then insert",
          [&](CCourse& course, std::vector<CShape*>& owned) {
              // TakeFromShapeSet hands the matching shapes to the caller, so they are added to
              // owned.
              CShape* second = *std::next(course.GetShapes().begin());
              const std::vector<CShape*> taken
                  = course.TakeFromShapeSet([second](const CShape& shape) { return &shape == second; });
              owned.insert(owned.end(), taken.begin(), taken.end());
              course.InsertIntoShapeSet(make(course));
          } },
        { "delete where then insert",
          [&](CCourse& course, std::vector<CShape*>&) {
              // RemoveShapesWhere deletes the shapes it removes, so nothing goes into owned here;
              // adding them would delete them twice.
              CShape* last = *course.GetShapes().rbegin();
              course.RemoveShapesWhere([last](CShape& shape) { return &shape == last; });
              course.InsertIntoShapeSet(make(course));
          } },
    };
    for (const auto& [name, change] : changes) {
        CCourse course;
        // Three shapes let the changes hit the first, the second and the last place. All but the
        // plain insertion end with three again.
        for (int i = 0; i < 3; ++i)
            course.InsertIntoShapeSet(make(course));
        EXPECT_EQ(course.ListShapes(), std::vector<CShape*>(course.GetShapes().begin(), course.GetShapes().end()));
        std::vector<CShape*> owned;
        change(course, owned);
        EXPECT_EQ(course.ListShapes(), std::vector<CShape*>(course.GetShapes().begin(), course.GetShapes().end()))
            << name;
        // These no longer belong to the course, whose destructor deletes only what is still in its
        // set.
        for (CShape* shape : owned)
            delete shape;
    }
}

}

namespace {

// Integer preferences set for one test and put back to their defaults after it, so that the
// tests beside it in the process see a fresh store.
class CPrefScope {
public:
    // Has to be asked for, because declaring the copy constructor suppresses the implicit default
    // one. Copying is off since a copy would write the defaults back a second time, at its own
    // end.
    CPrefScope() = default;
    CPrefScope(const CPrefScope&) = delete;
    CPrefScope& operator=(const CPrefScope&) = delete;
    // Writes the fallbacks the test named, not values read beforehand. After Set(L"CourseWidth",
    // 6000, 14400) the store holds 14400, so a fallback has to be what a course would use by
    // default. For a key entered twice the later fallback wins.
    ~CPrefScope()
    {
        for (const auto& [key, fallback] : m_defaults)
            SetPrefInt(key, fallback);
    }
    void Set(const std::wstring& key, int32_t value, int32_t fallback)
    {
        m_defaults.emplace_back(key, fallback);
        SetPrefInt(key, value);
    }
    // A key that the code under test writes.
    void Restores(const std::wstring& key, int32_t fallback) { m_defaults.emplace_back(key, fallback); }

private:
    // Each key with the value it gets at the end, in the order of entry.
    std::vector<std::pair<std::wstring, int32_t>> m_defaults;
};

class CourseMadeFromPreferences : public testing::Test {
protected:
    // The region settings are shared by the whole process, so the US ones are put back for later
    // tests. The preferences follow, as members are destroyed after this body.
    ~CourseMadeFromPreferences() override { SetRegionSettings(CLocaleInfo(L"US", false, L'.')); }

    CPrefScope m_prefs;
};

// The metric ring is 30 m square: 30 m are 1181.1 inches, or 11811 tenths. The US one is 120 by
// 100 feet, which gives 14400 by 12000.
TEST_F(CourseMadeFromPreferences, RingFollowsTheRegionsUnits)
{
    SetRegionSettings(CLocaleInfo(L"DE", true, L','));
    const CCourse metric;
    EXPECT_EQ(metric.GetWidth(), 11811);
    EXPECT_EQ(metric.GetHeight(), 11811);
    EXPECT_EQ(metric.GetMargins(), CMargins());
    EXPECT_TRUE(metric.IsMetric());

    // The region has to change before the second course is made, and the checks on the first one
    // are already done by then.
    SetRegionSettings(CLocaleInfo(L"US", false, L'.'));
    const CCourse us;
    EXPECT_EQ(us.GetWidth(), 14400);
    EXPECT_EQ(us.GetHeight(), 12000);
    EXPECT_FALSE(us.IsMetric());
    EXPECT_EQ(us.GetSpecList().GetIndex(), 1);
}

TEST_F(CourseMadeFromPreferences, StoredValuesWin)
{
    SetRegionSettings(CLocaleInfo(L"US", false, L'.'));
    m_prefs.Set(L"CourseWidth", 6000, 14400);
    m_prefs.Set(L"CourseHeight", 4800, 12000);
    m_prefs.Set(L"SpecList", 7, 1);
    m_prefs.Set(L"ShowGrass", 0, 1);
    m_prefs.Set(L"USCoordUnitsY", 5, 3);
    // Jump settings are remembered for each list under its short name, so the prefix must come
    // from the same list 7 that is stored above.
    const std::wstring prefix = GetSpecList(7).GetShortName();
    const CJumpHeightTable& heights = GetSpecList(7).GetJumpHeights();
    // The entry for the default height supplies the fallbacks, so that after the test the list's
    // remembered jump settings equal its defaults.
    const CJumpHeightTable::CEntry& entry = heights.GetEntries().at(heights.GetDefaultHeight());
    // 100 is 10 inches, lower than the 12 at which this list starts. A new course takes the
    // remembered height as it is, without looking for it in the list's table.
    m_prefs.Set(prefix + L"JumpHeight", 100, static_cast<int32_t>(heights.GetDefaultHeight()));
    m_prefs.Set(prefix + L"LongJumpLength", 300, static_cast<int32_t>(entry.length));
    m_prefs.Set(prefix + L"LongJumpPlanks", 3, entry.planks);

    const CCourse course;
    EXPECT_EQ(course.GetWidth(), 6000);
    EXPECT_EQ(course.GetHeight(), 4800);
    EXPECT_EQ(course.GetSpecList().GetIndex(), 7);
    // The preference says show and the setting says hide, so a stored 0 turns the setting on.
    EXPECT_TRUE(course.GetSettings().hideGrass);
    EXPECT_EQ(course.GetSettings().usCoordUnitsY, 5);
    EXPECT_EQ(course.GetJumpHeight(), 100);
    EXPECT_EQ(course.GetLongJumpLength(), 300);
    EXPECT_EQ(course.GetLongJumpPlanks(), 3);
}

// Expected values are read from the table, so a change to its entries does not break the test. It
// relies on no AKC jump settings being stored in this process; the setter tests that write them
// run in fresh ones.
TEST_F(CourseMadeFromPreferences, JumpSettingsDefaultToTheListsTable)
{
    m_prefs.Set(L"SpecList", 1, 1);
    const CCourse course;
    const CJumpHeightTable& heights = GetSpecList(1).GetJumpHeights();
    // Stops the test here if the list has no default height, before at() below looks that height
    // up and throws when it has no entry.
    ASSERT_GT(heights.GetDefaultHeight(), 0);
    EXPECT_EQ(course.GetJumpHeight(), heights.GetDefaultHeight());
    // The table's own entry for its default height.
    const CJumpHeightTable::CEntry& entry = heights.GetEntries().at(heights.GetDefaultHeight());
    EXPECT_EQ(course.GetLongJumpLength(), entry.length);
    EXPECT_EQ(course.GetLongJumpPlanks(), entry.planks);
}

// In this mode a new course does not follow the stored units and background: Metric goes from 1 to
// 0 and Background from 1 to 3, both on the course and in the preferences. Reading back with -1 as
// the fallback tells a stored value from a missing one.
TEST_F(CourseMadeFromPreferences, HouseModeStoresItsDefaults)
{
    SetRegionSettings(CLocaleInfo(L"US", false, L'.'));
    m_prefs.Set(L"QuillfenMode", 1, 0);
    m_prefs.Set(L"Metric", 1, 0);
    m_prefs.Set(L"Background", 1, 3);
    // The test gives these two no value of its own. They are only registered, to be reset at the
    // end, because making the course writes them.
    m_prefs.Restores(L"UsGridSpacing", 10);
    m_prefs.Restores(L"BaselineCoordFirst", 1);
    const CCourse course;
    EXPECT_EQ(course.GetSettings().displayOriginX, 0);
    EXPECT_EQ(course.GetSettings().displayOriginY, 2);
    EXPECT_FALSE(course.IsMetric());
    EXPECT_EQ(course.GetSettings().background, 3);
    EXPECT_EQ(GetPrefInt(L"Metric", -1), 0);
    EXPECT_EQ(GetPrefInt(L"Background", -1), 3);
    // The display origin is this course's only.
    EXPECT_EQ(GetPrefInt(L"DisplayOriginX", -1), -1);
}

// The counter runs through the whole process, and other tests may already have made courses, so
// the first number is looked up and not assumed. If the first course is number 12, the second has
// to be 13. The course with a title of its own keeps that title.
TEST(CourseTest, UntitledCoursesAreNumberedInTurn)
{
    const CCourse first;
    const CCourse second;
    const CCourse named(L"Novice", L"/tmp/novice.agl");
    int number = 1;
    // The bound ends the search when no title matches; the comparison after the loop then fails.
    while (number < 1000 && first.GetTitle() != GetString(UiText::Untitled, number))
        ++number;
    EXPECT_EQ(first.GetTitle(), GetString(UiText::Untitled, number));
    EXPECT_EQ(second.GetTitle(), GetString(UiText::Untitled, number + 1));
    EXPECT_EQ(named.GetTitle(), L"Novice");
    EXPECT_EQ(named.GetPath(), L"/tmp/novice.agl");
}

TEST(CourseTest, NegativeMarginFailsAndIsSetAllTheSame)
{
    CCourse course;
    course.RestoreRingSize(14400, 12000);
    CRecordingListener listener;
    course.AddListener(&listener);
    {
        CExpectedCheck expected("Course");
        course.SetMargins({ .top = 120, .bottom = 0, .left = -240, .right = 60 });
        EXPECT_EQ(expected.GetCount(), 1);
    }
    EXPECT_EQ(course.GetMargins().left, -240);
    // The near edges are the margins negated and the far ones are added to the ring: x0 = 240, y0
    // = -120, x1 = 14400 + 60, y1 = 12000 + 0. A left margin of -240 thus puts the left edge
    // inside the ring.
    const CRect area = course.GetDrawingArea();
    EXPECT_EQ(std::tuple(area.x0, area.y0, area.x1, area.y1), std::tuple(240.0f, -120.0f, 14460.0f, 12000.0f));
    ASSERT_FALSE(listener.m_calls.empty());
    EXPECT_EQ(listener.m_calls.back(), (CRecordingListener::CCall { 'S', 0 }));
}

// The ring with its margins never exceeds what a body stores: the ring first, then the top
// or left margin, then the bottom or right one.
struct CExtentCase {
    const char* name;
    // What is asked for. The table fills the margins by position, in the order top, bottom, left,
    // right.
    CSize ring;
    CMargins margins;
    // What the course is expected to keep of it, with ring and margins together at most 30000 each
    // way.
    CSize heldRing;
    CMargins heldMargins;
};

void PrintTo(const CExtentCase& extent, std::ostream* out)
{
    *out << extent.name;
}

class CourseExtentTest : public testing::TestWithParam<CExtentCase> {};

TEST_P(CourseExtentTest, RingAndMarginsStayWithinTheExtent)
{
    const CExtentCase& extent = GetParam();
    CCourse course;
    // The ring goes first, because the margins are limited by the room that the current ring
    // leaves.
    course.RestoreRingSize(extent.ring.width, extent.ring.height);
    course.SetMargins(extent.margins);
    EXPECT_EQ(course.GetWidth(), extent.heldRing.width);
    EXPECT_EQ(course.GetHeight(), extent.heldRing.height);
    EXPECT_EQ(course.GetMargins(), extent.heldMargins);
    // A ring set after its margins takes its room from them.
    course.RestoreRingSize(30000, extent.ring.height);
    // A width of 30000 uses up the whole extent, so even the margins of 7800 in the first case
    // drop to 0. Only left and right are checked, as only the width was changed.
    EXPECT_EQ(course.GetMargins().left, 0);
    EXPECT_EQ(course.GetMargins().right, 0);
}

// The first case just fits: 14400 + 7800 + 7800 and 12000 + 9000 + 9000 are both 30000. In the
// second, the bottom gets 30000 - 12000 - 0 = 18000 and the right 30000 - 14400 - 1200 = 14400. In
// the third, top and left take all the room, 18000 and 15600, and leave 0 for the others.
INSTANTIATE_TEST_SUITE_P(
    Cases, CourseExtentTest,
    testing::Values(CExtentCase { "Fits", { 14400, 12000 }, { 9000, 9000, 7800, 7800 }, { 14400, 12000 },
                                  { 9000, 9000, 7800, 7800 } },
                    CExtentCase { "FarMarginGivesWay", { 14400, 12000 }, { 0, 40000, 1200, 50000 }, { 14400, 12000 },
                                  { 0, 18000, 1200, 14400 } },
                    CExtentCase { "NearMarginFirst", { 14400, 12000 }, { 40000, 40000, 40000, 40000 },
                                  { 14400, 12000 }, { 18000, 0, 15600, 0 } },
                    CExtentCase { "RingBeyondIt", { 1e30f, std::numeric_limits<float>::infinity() }, { 10, 10, 10, 10 },
                                  { 30000, 30000 }, { 0, 0, 0, 0 } }),
    [](const auto& info) { return std::string(info.param.name); });

// Reported like a negative margin, but not kept like one: the value becomes 0, so no NaN gets into
// later sums of ring and margins.
TEST(CourseTest, AMarginThatIsNoNumberFailsAndIsNone)
{
    CCourse course;
    {
        CExpectedCheck expected("Course");
        course.SetMargins({ .top = std::numeric_limits<float>::quiet_NaN() });
        EXPECT_EQ(expected.GetCount(), 1);
    }
    EXPECT_EQ(course.GetMargins().top, 0);
}

// Passes every notification on to the course again while it is being told, once.
class CEchoingListener final : public CCourseListener {
public:
    // Keeps a reference, so the course has to outlive the listener.
    explicit CEchoingListener(CCourse& course) : m_course(course) {}
    bool m_sawBroadcasting { false };

    // Records whether the course says it is broadcasting, then calls back into it. The flag is set
    // before the calls, so another 2D notification arriving during them would not be echoed again.
    // The 3D one sent here ends in the empty override below.
    void Invalidate2D(uint32_t flags) override
    {
        m_sawBroadcasting = m_course.IsBroadcasting();
        if (!m_echoed) {
            m_echoed = true;
            m_course.Invalidate3D(flags);
            m_course.SetMotion(Motion::DragHandle);
        }
    }
    void Invalidate3D(uint32_t) override {}
    void SettingsChanged() override {}
    void StateChanged() override {}

private:
    CCourse& m_course;
    bool m_echoed { false };
};

TEST(CourseTest, NotificationsFromAListenerReachEveryListener)
{
    CCourse course;
    CEchoingListener echo(course);
    CRecordingListener recorder;
    course.AddListener(&echo);
    course.AddListener(&recorder);
    course.Invalidate2D(CCourseListener::kShapeLayer);
    EXPECT_TRUE(echo.m_sawBroadcasting);
    EXPECT_FALSE(course.IsBroadcasting());
    // The echo reached the recorder from inside the first call, so it comes first or second
    // depending on the set's order; both arrived.
    EXPECT_EQ(std::count(recorder.m_calls.begin(), recorder.m_calls.end(), CRecordingListener::CCall { '2', 2 }), 1);
    EXPECT_EQ(std::count(recorder.m_calls.begin(), recorder.m_calls.end(), CRecordingListener::CCall { '3', 2 }), 1);
    // A motion asked for while the course was telling its listeners is not opened.
    EXPECT_EQ(course.GetMotion(), Motion::None);
}

// Relies on the coordinates being hidden by default, so no preference is set here.
TEST(CourseTest, HiddenCoordinatesWithoutLabelsReportNothing)
{
    CCourse course;
    CRecordingListener listener;
    course.AddListener(&listener);
    course.RebuildCoordinateLabels();
    EXPECT_TRUE(listener.m_calls.empty());
}

// The scope is declared ahead of the course so that the preference is in place when the course
// reads it. There are no shapes and so no points, yet one 2D and one 3D call are expected, in that
// order.
TEST(CourseTest, ShownCoordinatesReportBothPicturesEvenWithoutLabels)
{
    CPrefScope prefs;
    prefs.Set(L"ShowObsCoords", 1, 0);
    CCourse course;
    CRecordingListener listener;
    course.AddListener(&listener);
    course.RebuildCoordinateLabels();
    EXPECT_TRUE(course.GetCoordinateLabelPoints().empty());
    EXPECT_EQ(listener.m_calls, (std::vector<CRecordingListener::CCall> { { '2', 3 }, { '3', 3 } }));
}

// Both shapes have the same handle and placement, so they would give the same point. Two points in
// the result instead of three show that the obstacle was left out.
TEST(CourseTest, CoursePointsLimitLabelsToContacts)
{
    static const CTestShapeType type(983);
    CPrefScope prefs;
    prefs.Set(L"ShowObsCoords", 1, 0);
    CCourse course;
    for (ShapeCategory category : { ShapeCategory::Obstacle, ShapeCategory::Contact }) {
        auto shape = std::make_unique<CTestShape>();
        shape->m_category = category;
        shape->m_handles = { { 10.4f, 20.6f } };
        CTransform placement;
        placement.SetTranslation2D({ 1000, 500 });
        shape->Init(&course, &type, placement, DisplayState::Normal);
        course.InsertIntoShapeSet(shape.release());
    }
    // Having a point of its own is what makes the course label contacts only. That point comes
    // after those of the shapes.
    course.AddCoordinatePoint({ 77, 88 });
    {
        // Neither test shape has portals: each reports and gives its handle.
        CExpectedCheck expected("Shape");
        course.RebuildCoordinateLabels();
    }
    std::vector<std::pair<float, float>> points;
    for (CPoint point : course.GetCoordinateLabelPoints())
        points.emplace_back(point.x, point.y);
    // The label points are rounded: 1000 + 10.4 becomes 1010 and 500 + 20.6 becomes 521.
    EXPECT_EQ(points, (std::vector<std::pair<float, float>> { { 1010, 521 }, { 77, 88 } }));
}

TEST(CourseTest, RefreshingTheCachesInvalidatesEveryLayer)
{
    CCourse course;
    CRecordingListener listener;
    course.AddListener(&listener);
    course.RefreshViewCaches();
    // Twelve calls, layer by layer from 0 to 5, the 2D one before the 3D one. The vectors are
    // compared whole, so the order counts and an extra call would fail.
    std::vector<CRecordingListener::CCall> expected;
    for (uint32_t layer = 0; layer < 6; ++layer) {
        expected.push_back({ '2', layer });
        expected.push_back({ '3', layer });
    }
    EXPECT_EQ(listener.m_calls, expected);
}

// Making a course fills its settings from the preferences and the region, but that counts neither
// as a modification nor as a step to undo.
TEST(CourseTest, FileFlagsStartCleared)
{
    CCourse course;
    EXPECT_FALSE(course.IsReadFromFile());
    EXPECT_FALSE(course.IsMadeFromTemplate());
    EXPECT_FALSE(course.ReadPreviousVersion());
    EXPECT_FALSE(course.WritesPreviousVersion());
    EXPECT_FALSE(course.HasMoved());
    EXPECT_FALSE(course.IsModified());
    EXPECT_FALSE(course.CanUndo());
}

}
