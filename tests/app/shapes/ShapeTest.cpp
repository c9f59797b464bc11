/*
 * Checks what a shape does by itself and within a course: taking and limiting a placement,
 * snapping while dragged, telling listeners what to repaint, measuring and keying its faces,
 * choosing colours, and managing its portals. The fixture joins a recording listener to one course
 * and makes shapes that the test owns. A shape goes through Init before it has a course to notify,
 * and through Rebuild before a test compares its bounds or face keys. Two tests run over the types
 * from BuiltKinds instead, with shapes placed in the course.
 */
#include "ArchiveWriter.h"
#include "CourseSamples.h"
#include "ExpectedCheck.h"
#include "GeometryPrint.h"
#include "MeasureGraphics.h"
#include "TestShape.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "course/Course.h"
#include "colours/Palette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// A kind with the 3D parts 15, 25 and 26 beside part 10.
const CTestShapeType& TestType()
{
    // Built on first use and kept to the end of the program, so the address given to Init stays
    // valid for the shapes of all tests.
    static const CTestShapeType type(993, CShapeType::kUnsetNameId, { 15, 25, 26 });
    return type;
}

// The listener is removed in the destructor body, while both members still exist. It is declared
// after the course and so destroyed before it; left registered, it would leave the course with the
// address of a dead object.
class ShapeTest : public testing::Test {
protected:
    ShapeTest() { m_course.AddListener(&m_listener); }
    ~ShapeTest() override { m_course.RemoveListener(&m_listener); }

    // A shape of the course, owned by the test.
    std::unique_ptr<CTestShape> MakeShape(ShapeCategory category, EditLevel level, CPoint position = {},
                                          DisplayState state = DisplayState::Normal)
    {
        auto shape = std::make_unique<CTestShape>();
        // Category and level are set ahead of Init so that Init already finds them. There is no
        // Rebuild and no InsertIntoShapeSet here: the faces are not measured yet, and the course
        // does not own the shape.
        shape->m_category = category;
        shape->m_editLevel = level;
        CTransform placement;
        placement.SetTranslation2D(position);
        shape->Init(&m_course, &TestType(), placement, state);
        return shape;
    }
    // Without the preference the setter writes.
    void UseMetric(bool metric)
    {
        // Works on a copy of the settings, so the others stay as they are.
        CCourseSettings settings = m_course.GetSettings();
        settings.metric = metric;
        m_course.SetSettings(settings);
    }

    CCourse m_course;
    // Records a pair for a repaint request: '2' or '3', then a number. In the tests below 2 goes
    // with the shape itself and 4 with its selection.
    CRecordingListener m_listener;
};

using Call = CRecordingListener::CCall;

// Both shapes are given the same 30 degrees. SetPlacement drops the rotation of the MoveOnly text
// itself, so a caller need not look at the edit level first.
TEST_F(ShapeTest, OnlyShapesThatMayRotateKeepARotation)
{
    const auto text = MakeShape(ShapeCategory::Text, EditLevel::MoveOnly);
    const auto obstacle = MakeShape(ShapeCategory::Obstacle, EditLevel::MoveAndRotate);
    CTransform turned;
    turned.SetRotationZ(30);
    text->SetPlacement(turned);
    obstacle->SetPlacement(turned);
    EXPECT_FLOAT_EQ(text->GetPlacement().GetRotation(), 0);
    EXPECT_FLOAT_EQ(obstacle->GetPlacement().GetRotation(), 30);
}

// A position a body cannot store is held where it enters, so that a save keeps the shape
// where it is shown; the rotation is kept.
TEST_F(ShapeTest, PositionsStayWithinWhatABodyStores)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Init limits the position just as SetPlacement does below: 40000 becomes 32767 and -1e9
    // becomes -32768, the ends of a signed 16-bit number.
    const auto made = MakeShape(ShapeCategory::Obstacle, EditLevel::MoveAndRotate, { 40000, -1e9f });
    EXPECT_EQ(made->GetPosition().x, 32767);
    EXPECT_EQ(made->GetPosition().y, -32768);

    struct CRow {
        CPoint given;
        CPoint held;
    };
    // The axes are limited one by one. 32767.6 is held at 32767 and not rounded up, infinities go
    // to the ends, and a NaN becomes 0 while the 5 beside it stays. NaN needs a rule of its own,
    // since it compares as neither below nor above a limit.
    for (const CRow& row : { CRow { { 32767, -32768 }, { 32767, -32768 } }, CRow { { 32767.6f, -32768.6f }, { 32767, -32768 } },
                             CRow { { -inf, inf }, { -32768, 32767 } }, CRow { { nan, 5 }, { 0, 5 } } }) {
        CTransform placement;
        placement.SetTranslation2D(row.given);
        placement.SetRotationZ(30);
        made->SetPlacement(placement);
        EXPECT_EQ(made->GetPosition().x, row.held.x) << row.given.x;
        EXPECT_EQ(made->GetPosition().y, row.held.y) << row.given.y;
        EXPECT_FLOAT_EQ(made->GetPlacement().GetRotation(), 30);
    }
}

TEST_F(ShapeTest, NewPlacementRepaintsTheShapeAndItsSelection)
{
    const auto shape = MakeShape(ShapeCategory::Obstacle, EditLevel::MoveAndRotate);
    // A placement equal to the old one is announced all the same. The list is not cleared before
    // this, so the check also shows that making the shape sends nothing.
    shape->SetPlacement(CTransform());
    EXPECT_EQ(m_listener.m_calls, (std::vector<Call> { { '2', 2 }, { '3', 2 } }));

    m_listener.m_calls.clear();
    shape->SetSelected(true);
    // The second call changes nothing, so it must not add another pair to the list.
    shape->SetSelected(true);
    EXPECT_EQ(m_listener.m_calls, (std::vector<Call> { { '2', 4 }, { '3', 4 } }));

    m_listener.m_calls.clear();
    // Now that the shape is selected, its own requests come first and those for the selection
    // after them.
    shape->SetPlacement(CTransform());
    EXPECT_EQ(m_listener.m_calls, (std::vector<Call> { { '2', 2 }, { '3', 2 }, { '2', 4 }, { '3', 4 } }));
}

// The course holds no comparison shapes, so a comparison shape read from a body turns normal
// at its next placement and is rebuilt; a normal shape is only repainted.
TEST_F(ShapeTest, ChangedDisplayStateRebuilds)
{
    const auto normal = MakeShape(ShapeCategory::Obstacle, EditLevel::MoveAndRotate);
    const auto compared = MakeShape(ShapeCategory::Obstacle, EditLevel::MoveAndRotate, {}, DisplayState::Comparison);
    normal->SetPlacement(CTransform());
    compared->SetPlacement(CTransform());
    // Bounds that are still empty show that no rebuild took place, since MakeShape leaves the
    // faces unmeasured.
    EXPECT_TRUE(normal->GetBounds2D().IsEmpty());
    EXPECT_EQ(compared->GetDisplayState(), DisplayState::Normal);
    EXPECT_FALSE(compared->GetBounds2D().IsEmpty());
}

TEST_F(ShapeTest, GoingAwayRepaintsWhereItWas)
{
    auto shape = MakeShape(ShapeCategory::Obstacle, EditLevel::MoveAndRotate);
    shape.reset();
    EXPECT_EQ(m_listener.m_calls, (std::vector<Call> { { '2', 2 }, { '3', 2 } }));
    // One that never joined a course tells nobody.
    std::make_unique<CTestShape>().reset();
}

// Placing a new shape: the drag starts with offset 0, so the shape snaps to the grid values.
struct CSnapCase {
    const char* name;
    bool metric;
    CSize ring;
    CPoint dragged;
    CPoint placed;
};

// GoogleTest finds this function by the type of its argument, so it has to stand in the namespace
// of CSnapCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const CSnapCase& snap, std::ostream* out)
{
    *out << snap.name;
}

class ShapeSnapTest : public ShapeTest, public testing::WithParamInterface<CSnapCase> {};

// The feet grid has a value every 120 units. Round 120, a drag to 100 or 140 is held; 90 is 30
// away, 10 past the hold, so it is placed 15 away at 105; at 60 away, (60 - 20) * 1.5 = 60 and the
// shape has caught up. With 120 units to a foot, half a metre is 196.85; the snap values are
// rounded from its multiples, so the tenth is 1969 and not 10 * 197.
TEST_P(ShapeSnapTest, PlacesOnTheGrid)
{
    const CSnapCase& snap = GetParam();
    UseMetric(snap.metric);
    m_course.RestoreRingSize(snap.ring.width, snap.ring.height);
    const auto shape = MakeShape(ShapeCategory::Obstacle, EditLevel::MoveAndRotate);
    shape->MoveTo({ 0, 0 });
    shape->DragTo(snap.dragged);
    EXPECT_EQ(shape->GetPosition().x, snap.placed.x);
    EXPECT_EQ(shape->GetPosition().y, snap.placed.y);
}

// Width 40 round a snap value v: held within 20, catching up at 1.5 times the speed to 60.
INSTANTIATE_TEST_SUITE_P(
    Grid, ShapeSnapTest,
    testing::Values(CSnapCase { "HeldBelow", false, { 1200, 1200 }, { 100, 140 }, { 120, 120 } },
                    CSnapCase { "CatchingUp", false, { 1200, 1200 }, { 90, 150 }, { 105, 135 } },
                    CSnapCase { "BeyondTheZone", false, { 1200, 1200 }, { 60, 180 }, { 60, 180 } },
                    CSnapCase { "LastValueBelowTheRing", false, { 1200, 1200 }, { 1085, 1075 }, { 1080, 1080 } },
                    // 1200 is not below a ring of 1200, so it is no snap value.
                    CSnapCase { "NoValueAtTheRingEdge", false, { 1200, 1200 }, { 1195, 1195 }, { 1195, 1195 } },
                    // y values stop at the height, x values at the width.
                    CSnapCase { "EachAxisItsOwnLength", false, { 1200, 600 }, { 605, 605 }, { 600, 605 } },
                    CSnapCase { "HalfMetre", true, { 2000, 2000 }, { 200, 390 }, { 197, 394 } },
                    CSnapCase { "LastHalfMetre", true, { 2000, 2000 }, { 1975, 1965 }, { 1969, 1969 } }),
    [](const testing::TestParamInfo<CSnapCase>& info) { return info.param.name; });

TEST_F(ShapeTest, DragStartsWithoutAJump)
{
    // A course in feet snaps every foot.
    UseMetric(false);
    const auto shape = MakeShape(ShapeCategory::Obstacle, EditLevel::MoveAndRotate, { 150, 90 });
    // Both coordinates are 30 from the grid value 120, so plain snapping would pull them to 135
    // and 105. Beginning the drag here makes the shape stay where it stands until it nears another
    // value.
    shape->BeginDrag();
    shape->SetPositionSnapped({ 150, 90 });
    EXPECT_EQ(shape->GetPosition().x, 150);
    EXPECT_EQ(shape->GetPosition().y, 90);
    // Nearing the grid value 240 it is caught.
    shape->SetPositionSnapped({ 235, 90 });
    EXPECT_EQ(shape->GetPosition().x, 240);
    shape->EndDrag();
    // With the drag ended, the same position is taken as given.
    shape->SetPositionSnapped({ 235, 90 });
    EXPECT_EQ(shape->GetPosition().x, 235);
}

// Both coordinates lie within 20 of 120 and would be held there if snapping applied. The second
// shape is an ordinary obstacle, so its Handles level is enough to switch snapping off.
TEST_F(ShapeTest, PathsAndHandleShapesDoNotSnap)
{
    const auto path = MakeShape(ShapeCategory::Path, EditLevel::Handles);
    const auto bent = MakeShape(ShapeCategory::Obstacle, EditLevel::Handles);
    for (CTestShape* shape : { path.get(), bent.get() }) {
        shape->MoveTo({ 0, 0 });
        shape->DragTo({ 125, 118 });
        EXPECT_EQ(shape->GetPosition().x, 125);
        EXPECT_EQ(shape->GetPosition().y, 118);
    }
}

// The whole sequence of a move may be run on a fixed shape: it leaves the position alone and sends
// no repaint request either.
TEST_F(ShapeTest, FixedShapeIsNotMoved)
{
    const auto area = MakeShape(ShapeCategory::UnusableArea, EditLevel::Fixed, { 10, 10 });
    area->MoveTo({ 500, 500 });
    area->DragTo({ 600, 600 });
    area->EndMove();
    EXPECT_EQ(area->GetPosition().x, 10);
    EXPECT_TRUE(m_listener.m_calls.empty());
}

// The 2D symbol is a filled 100 by 40 rectangle round the origin.
TEST_F(ShapeTest, RebuildMeasuresTheFacesInCourseCoordinates)
{
    const auto shape = MakeShape(ShapeCategory::Obstacle, EditLevel::MoveAndRotate, { 1000, 500 });
    shape->Rebuild();
    // The symbol reaches 50 and 20 to either side of (1000, 500). GetBounds takes in the model as
    // well, so the expected box also shows that the model does not reach past the symbol.
    const CRect bounds = shape->GetBounds();
    EXPECT_FLOAT_EQ(bounds.x0, 950);
    EXPECT_FLOAT_EQ(bounds.y0, 480);
    EXPECT_FLOAT_EQ(bounds.x1, 1050);
    EXPECT_FLOAT_EQ(bounds.y1, 520);
}

// A face measured on first use answers as one measured when the shape was built.
TEST_F(ShapeTest, TheModelIsMeasuredOnlyWhenItsBoundsAreAskedFor)
{
    // Extents remembered from an equal shape could answer for the model without drawing it, and
    // the last check here needs that drawing to happen.
    CMeasureGraphics::ForgetCachedExtents();
    const auto shape = MakeShape(ShapeCategory::Obstacle, EditLevel::MoveAndRotate, { 1000, 500 });
    shape->Rebuild();
    // Drawing a face fills its roles, so -1 shows that the model has not been drawn yet. Rebuild,
    // GetMapBounds and SetPlacement must keep it that way; GetBounds3D is the first call here that
    // needs the model.
    EXPECT_EQ(shape->m_roles3D.foreground, -1);
    // What the map draws is known from the 2D face, and follows the shape as it moves.
    EXPECT_EQ(shape->GetMapBounds(), CRect(950, 480, 1050, 520));
    CTransform moved = shape->GetPlacement();
    moved.SetTranslation2D({ 2000, 500 });
    shape->SetPlacement(moved);
    EXPECT_EQ(shape->GetMapBounds(), CRect(1950, 480, 2050, 520));
    EXPECT_EQ(shape->m_roles3D.foreground, -1);
    EXPECT_FALSE(shape->GetBounds3D().IsEmpty());
    EXPECT_NE(shape->m_roles3D.foreground, -1);
}

// Compares without a tolerance: measuring the same face again has to give the very same numbers.
bool SameBox(const CBox& a, const CBox& b)
{
    return a.xmin == b.xmin && a.xmax == b.xmax && a.ymin == b.ymin && a.ymax == b.ymax && a.zmin == b.zmin
        && a.zmax == b.zmax;
}

// Two empty bounds are equal whatever their boxes hold; otherwise the fixed part and the per-pixel
// part must both agree.
bool SameBounds(const CBoundingBox& a, const CBoundingBox& b)
{
    return a.IsEmpty() == b.IsEmpty()
        && (a.IsEmpty() || (SameBox(a.GetFixed(), b.GetFixed()) && SameBox(a.GetPerPixel(), b.GetPerPixel())));
}

// Whichever question comes first after a rebuild (the shape's bounds, its model's bounds or the
// model a renderer draws and culls by), every kind answers with its faces as they draw.
TEST_F(ShapeTest, EveryKindAnswersWithItsFacesAsTheyDrawWhicheverIsAskedFirst)
{
    enum class First { Bounds, MapBounds, ModelBounds, Model };
    CMeasureGraphics& device = CMeasureGraphics::GetObject();
    int i = 0;
    for (const CShapeType* type : BuiltKinds()) {
        for (const First first : { First::Bounds, First::MapBounds, First::ModelBounds, First::Model }) {
            SCOPED_TRACE(testing::Message() << "kind " << type->GetTypeId(nullptr) << ", asked first "
                                            << static_cast<int>(first));
            // The counter runs on over both loops and wraps after 20, so x goes from 1000 to 29500
            // and stays below 32767, where a position would be held.
            const CPoint at { 1000.0f + 1500 * static_cast<float>(i++ % 20), 3000 };
            // A shape is placed and rebuilt for each question, because answering one may leave
            // measured bounds behind that the next would simply read.
            CShape& shape = PlaceShape(m_course, *type, at, 30);
            GiveData(shape, at);
            shape.Rebuild();
            // The map face can be measured before the question is asked, but the model must wait
            // until after it: drawing the model earlier could bring about the very state whose
            // absence is tested.
            const CBoundingBox drawn2D = device.MeasureAfresh(&shape.GetFace2D());
            const CRect asked = first == First::Bounds ? shape.GetBounds() : CRect();
            const CRect askedMap = first == First::MapBounds ? shape.GetMapBounds() : CRect();
            const CBoundingBox model = first == First::ModelBounds ? shape.GetBounds3D() : CBoundingBox();
            const CBoundingBox face = first == First::Model ? shape.GetFace3D().GetBounds() : CBoundingBox();
            const CBoundingBox drawn3D = device.MeasureAfresh(&shape.GetFace3D());
            // GetBounds covers both faces, GetMapBounds the map face alone. The faces are joined
            // while their per-pixel parts are still separate; then Evaluate gives one box, and the
            // placement carries it into course coordinates.
            CBoundingBox both = drawn2D;
            both.Union(drawn3D);
            const CRect expected(shape.GetPlacement().ApplyToBox(both.Evaluate(48)));
            const CRect expectedMap(shape.GetPlacement().ApplyToBox(drawn2D.Evaluate(48)));
            EXPECT_TRUE(SameBounds(shape.GetBounds2D(), drawn2D));
            EXPECT_TRUE(SameBounds(shape.GetBounds3D(), drawn3D));
            EXPECT_TRUE(SameBounds(shape.GetFace3D().GetBounds(), drawn3D));
            EXPECT_EQ(shape.GetBounds(), expected);
            EXPECT_EQ(shape.GetMapBounds(), expectedMap);
            // In each round three of these four checks hold by their left side alone. The
            // remaining one looks at the answer saved when its question was the first.
            EXPECT_TRUE(first != First::Bounds || asked == expected);
            EXPECT_TRUE(first != First::MapBounds || askedMap == expectedMap);
            EXPECT_TRUE(first != First::ModelBounds || SameBounds(model, drawn3D));
            EXPECT_TRUE(first != First::Model || SameBounds(face, drawn3D));
        }
    }
}

// The centre decides, not the extent: the shape at x 1190 reaches to 1240 and still counts. Its y
// of 0 is inside, while an x of 1200 is already outside. The fixed unusable area does not count
// even in the middle of the ring.
TEST_F(ShapeTest, InsideTheRingByTheCentreOfItsBounds)
{
    m_course.RestoreRingSize(1200, 1200);
    const auto inside = MakeShape(ShapeCategory::Obstacle, EditLevel::MoveAndRotate, { 1190, 0 });
    const auto outside = MakeShape(ShapeCategory::Obstacle, EditLevel::MoveAndRotate, { 1200, 600 });
    const auto pinned = MakeShape(ShapeCategory::UnusableArea, EditLevel::Fixed, { 600, 600 });
    for (CTestShape* shape : { inside.get(), outside.get(), pinned.get() })
        shape->Rebuild();
    EXPECT_TRUE(inside->IsInsideRing(false));
    // With true the shape must be selected as well.
    EXPECT_FALSE(inside->IsInsideRing(true));
    inside->SetSelected(true);
    EXPECT_TRUE(inside->IsInsideRing(true));
    EXPECT_FALSE(outside->IsInsideRing(false));
    EXPECT_FALSE(pinned->IsInsideRing(false));
}

TEST_F(ShapeTest, EqualShapesShareOneFaceKey)
{
    // The positions differ on purpose: the key describes the picture and not where it stands.
    const auto a = MakeShape(ShapeCategory::Obstacle, EditLevel::MoveAndRotate, { 100, 100 });
    const auto b = MakeShape(ShapeCategory::Obstacle, EditLevel::MoveAndRotate, { 900, 300 });
    a->Rebuild();
    b->Rebuild();
    EXPECT_EQ(a->GetFace2D().GetKey(), b->GetFace2D().GetKey());
    EXPECT_EQ(a->GetFace3D().GetKey(), b->GetFace3D().GetKey());

    // Kind data, colours and outside state each make a picture of their own.
    const std::string equalKey = a->GetFace2D().GetKey();
    b->m_size.width = 120;
    b->Rebuild();
    EXPECT_NE(b->GetFace2D().GetKey(), equalKey);
    // The width goes back to 100 first, so that the next difference in the key can come from the
    // colour alone.
    b->m_size.width = 100;
    b->GetPartColours().SetColourIndex(10, 7);
    b->Rebuild();
    EXPECT_NE(b->GetFace2D().GetKey(), equalKey);
    a->m_outsideState = "metric";
    a->Rebuild();
    EXPECT_NE(a->GetFace2D().GetKey(), equalKey);
}

// The model keyed after the map face takes the record from the map face's key: every kind's
// model holds the key it writes when no face was keyed since its shape last changed, and a
// rebuild with other data gives it another.
TEST_F(ShapeTest, AModelKeyedAfterItsMapFaceHoldsTheKeyItWouldWrite)
{
    int i = 0;
    for (const CShapeType* type : BuiltKinds()) {
        SCOPED_TRACE(testing::Message() << "kind " << type->GetTypeId(nullptr));
        const CPoint at { 1000.0f + 1500 * static_cast<float>(i++ % 20), 3000 };
        CShape& shape = PlaceShape(m_course, *type, at, 30);
        GiveData(shape, at);
        shape.Rebuild();
        // Rebuild has just keyed the map face, so here the model takes over its record.
        shape.UpdateFaceKey(CShape::FaceMode::Scene3D);
        const std::string taken = shape.GetFace3D().GetKey();

        // Placed where it stands, the shape has changed since its map face was keyed.
        shape.Rebuild();
        // Nothing moves, but the map face's key no longer counts as current, and the model has to
        // write its record itself. Both ways must agree, or one picture could be kept under two
        // keys.
        shape.SetPlacement(shape.GetPlacement());
        shape.UpdateFaceKey(CShape::FaceMode::Scene3D);
        EXPECT_EQ(shape.GetFace3D().GetKey(), taken);
    }

    const auto shape = MakeShape(ShapeCategory::Obstacle, EditLevel::MoveAndRotate);
    shape->Rebuild();
    const std::string before = shape->GetFace3D().GetKey();
    shape->m_size.width = 120;
    shape->Rebuild();
    EXPECT_NE(shape->GetFace3D().GetKey(), before);
}

// A face whose key is valid looks again at the outside state, and only that.
TEST_F(ShapeTest, FaceKeyFollowsTheOutsideState)
{
    const auto shape = MakeShape(ShapeCategory::Obstacle, EditLevel::MoveAndRotate);
    shape->m_outsideState = "feet";
    shape->Rebuild();
    const std::string feetKey = shape->GetFace2D().GetKey();
    shape->m_outsideState = "metres";
    // GetFace2D hands out a const face and UpdateKey changes it, hence the cast. Calling Rebuild
    // instead would renew the whole key and show nothing about the outside state.
    auto& face = const_cast<CShape2D&>(shape->GetFace2D());
    face.UpdateKey();
    EXPECT_NE(face.GetKey(), feetKey);
    const std::string metresKey = face.GetKey();
    // Data changed without a rebuild is not looked at while the key is valid.
    shape->m_size.width = 10;
    face.UpdateKey();
    EXPECT_EQ(face.GetKey(), metresKey);
}

struct CColourCase {
    const char* name;
    DisplayState state;
    CShape::FaceMode face;
    // The answer of GetPartColourIndex(10) in this state; the four indices after it are the roles
    // set while the chosen face is drawn.
    int32_t part;
    int32_t foreground;
    int32_t fill;
    int32_t text;
    int32_t background;
};

void PrintTo(const CColourCase& colours, std::ostream* out)
{
    *out << colours.name;
}

// Colour part 10 is set to palette index 7 (light counterpart 138), part 15 to 40, part 25 to 41,
// part 26 to 42.
class ShapeColourTest : public ShapeTest, public testing::WithParamInterface<CColourCase> {};

TEST_P(ShapeColourTest, RolesFollowStateAndFace)
{
    const CColourCase& colours = GetParam();
    const auto shape = MakeShape(ShapeCategory::Obstacle, EditLevel::MoveAndRotate, {}, colours.state);
    CPartColours& parts = shape->GetPartColours();
    parts.SetColourIndex(10, 7);
    parts.SetColourIndex(15, 40);
    parts.SetColourIndex(25, 41);
    parts.SetColourIndex(26, 42);
    CMeasureGraphics& graphics = CMeasureGraphics::GetObject();
    // Drawing is what fills m_roles2D and m_roles3D, so both faces are drawn before the case picks
    // the one it is about.
    shape->GetFace2D().Draw(&graphics);
    shape->GetFace3D().Draw(&graphics);
    EXPECT_EQ(shape->GetPartColourIndex(10), colours.part);
    const CTestShape::CRoles& roles = colours.face == CShape::FaceMode::Map ? shape->m_roles2D : shape->m_roles3D;
    EXPECT_EQ(roles.foreground, colours.foreground);
    EXPECT_EQ(roles.fill, colours.fill);
    EXPECT_EQ(roles.text, colours.text);
    EXPECT_EQ(roles.background, colours.background);
}

// On the map a normal shape takes part 10 for lines and text and its light counterpart for the
// fill; a matching one takes the light counterpart for lines and text and 255 for the rest. In 3D
// a normal shape takes the foreground from part 15, fill and background from 25 and text from 26.
// In the other rows a single index, 20 for a matching model and 100 for a comparison shape, stands
// in for all four roles, whatever the parts are set to.
INSTANTIATE_TEST_SUITE_P(
    Roles, ShapeColourTest,
    testing::Values(CColourCase { "NormalMap", DisplayState::Normal, CShape::FaceMode::Map, 7, 7, 138, 7, 255 },
                    CColourCase { "MatchingMap", DisplayState::MatchesComparison, CShape::FaceMode::Map, 20, 138, 255,
                                  138, 255 },
                    CColourCase { "ComparisonMap", DisplayState::Comparison, CShape::FaceMode::Map, 100, 100, 100, 100,
                                  100 },
                    CColourCase { "Normal3D", DisplayState::Normal, CShape::FaceMode::Scene3D, 7, 40, 41, 42, 41 },
                    CColourCase { "Matching3D", DisplayState::MatchesComparison, CShape::FaceMode::Scene3D, 20, 20, 20,
                                  20, 20 },
                    CColourCase { "Comparison3D", DisplayState::Comparison, CShape::FaceMode::Scene3D, 100, 100, 100,
                                  100, 100 }),
    [](const testing::TestParamInfo<CColourCase>& info) { return info.param.name; });

TEST_F(ShapeTest, KindWithout3DPartsDrawsItsFaceColours)
{
    // Made by hand because MakeShape uses the type that has 3D parts. Without them the model falls
    // back on part 10 and gets the same four roles as the NormalMap case.
    static const CTestShapeType plain(994);
    auto shape = std::make_unique<CTestShape>();
    shape->Init(&m_course, &plain, CTransform(), DisplayState::Normal);
    shape->GetPartColours().SetColourIndex(10, 7);
    shape->GetFace3D().Draw(&CMeasureGraphics::GetObject());
    EXPECT_EQ(shape->m_roles3D.foreground, 7);
    EXPECT_EQ(shape->m_roles3D.fill, 138);
    EXPECT_EQ(shape->m_roles3D.text, 7);
    EXPECT_EQ(shape->m_roles3D.background, 255);
}

TEST_F(ShapeTest, DrawingStyleOfAComparisonShapeIsHatchedOnTheMap)
{
    const auto shape = MakeShape(ShapeCategory::Obstacle, EditLevel::MoveAndRotate, {}, DisplayState::Comparison);
    CMeasureGraphics& graphics = CMeasureGraphics::GetObject();
    // The graphics object is shared, so the style is set between PushState and PopState, and the
    // state is copied before it is undone. Otherwise the hatching would still be set for whatever
    // draws next.
    graphics.PushState();
    shape->PrepareDrawingStyle(&graphics);
    const CDrawingState state = graphics.GetState();
    graphics.PopState();
    EXPECT_EQ(state.m_brushType, kHatchBrush);
    EXPECT_EQ(state.m_lineWidth, 30);
    EXPECT_EQ(state.m_hatchScale, 10);
    // The z values keep the order fill, text, stroke: 0.2, 0.7, 0.8.
    EXPECT_FLOAT_EQ(state.m_strokeZ, 0.8f);
    EXPECT_FLOAT_EQ(state.m_fillZ, 0.2f);
    EXPECT_FLOAT_EQ(state.m_textZ, 0.7f);
    EXPECT_EQ(state.m_dashMode, 0u);
    EXPECT_EQ(state.m_horizontalAlign, 1u);
    EXPECT_EQ(state.m_verticalAlign, 4u);
    EXPECT_EQ(state.m_font.GetSize(), 240);
    EXPECT_FALSE(state.m_font.IsBold());
    EXPECT_EQ(state.m_strokeColor, GetPalette().GetColor(100));
    EXPECT_EQ(state.m_fillColor, GetPalette().GetColor(100));
}

TEST_F(ShapeTest, SerialMovesTheShapeToTheEndOfItsCategory)
{
    auto first = MakeShape(ShapeCategory::Obstacle, EditLevel::MoveAndRotate);
    auto second = MakeShape(ShapeCategory::Obstacle, EditLevel::MoveAndRotate);
    auto text = MakeShape(ShapeCategory::Text, EditLevel::MoveOnly);
    // The unique_ptrs give up their shapes on insertion, so plain pointers are kept for the
    // comparisons.
    CTestShape* a = first.get();
    CTestShape* b = second.get();
    CTestShape* t = text.get();
    m_course.InsertIntoShapeSet(first.release());
    m_course.InsertIntoShapeSet(second.release());
    m_course.InsertIntoShapeSet(text.release());
    // Category comes before serial in the order: the text was inserted last and still stands
    // first. Among the obstacles the lower serial leads.
    EXPECT_EQ(std::vector<CShape*>(m_course.GetShapes().begin(), m_course.GetShapes().end()),
              (std::vector<CShape*> { t, a, b }));
    m_listener.m_calls.clear();
    a->RenewSerial();
    EXPECT_GT(a->GetSerial(), b->GetSerial());
    EXPECT_EQ(std::vector<CShape*>(m_course.GetShapes().begin(), m_course.GetShapes().end()),
              (std::vector<CShape*> { t, b, a }));
    // Requests go out with '2' alone this time, and the one with 4 comes although the shape is not
    // selected.
    EXPECT_EQ(m_listener.m_calls, (std::vector<Call> { { '2', 2 }, { '2', 4 } }));
}

// m_portals is declared after m_shape and so destroyed first, while the portals' owner still
// exists. Both are gone before the course and the listener of the base fixture.
class ShapePortalTest : public ShapeTest {
protected:
    ShapePortalTest() : m_shape(MakeShape(ShapeCategory::Obstacle, EditLevel::MoveAndRotate)) {}

    // Attaches the new portal to the shape explicitly. The returned reference stays valid as more
    // portals are added, because a growing vector moves the pointers and not the portals.
    CTestPortal& Add(uint32_t kind, CPoint position, CPoint direction)
    {
        m_portals.push_back(std::make_unique<CTestPortal>(m_shape.get(), kind, position, direction));
        m_shape->AttachPortal(m_portals.back().get(), true);
        return *m_portals.back();
    }

    std::unique_ptr<CTestShape> m_shape;
    std::vector<std::unique_ptr<CTestPortal>> m_portals;
};

// A portal of another shape and a null one are each reported and not taken in. The flag decides
// the direction: true attaches, false detaches.
TEST_F(ShapePortalTest, AttachesOnlyItsOwnPortals)
{
    const auto other = MakeShape(ShapeCategory::Obstacle, EditLevel::MoveAndRotate);
    CTestPortal foreign(other.get(), CPortal::kLine, {}, { 0, -10000 });
    {
        CExpectedCheck expected("Shape");
        m_shape->AttachPortal(&foreign, true);
        m_shape->AttachPortal(nullptr, true);
        EXPECT_EQ(expected.GetCount(), 2);
    }
    EXPECT_FALSE(m_shape->HasPortal(&foreign));
    CTestPortal& own = Add(CPortal::kLine, {}, { 0, -10000 });
    EXPECT_TRUE(m_shape->HasPortal(&own));
    m_shape->AttachPortal(&own, false);
    EXPECT_FALSE(m_shape->HasPortal(&own));
}

// Position alone counts: the first two portals have opposite directions and different kinds but do
// not differ. NaN is unequal to itself, so a portal at such a position differs even from itself. A
// null portal is reported and answers false.
TEST_F(ShapePortalTest, PortalsDifferByPosition)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    CTestPortal& a = Add(CPortal::kLine, { 0, 60 }, { 0, 10000 });
    CTestPortal& b = Add(CPortal::kReverse, { 0, 60 }, { 0, -10000 });
    CTestPortal& c = Add(CPortal::kLine, { 0, -60 }, { 0, -10000 });
    CTestPortal& d = Add(CPortal::kLine, { nan, 0 }, { 0, -10000 });
    EXPECT_FALSE(m_shape->PortalsDiffer(&a, &b));
    EXPECT_TRUE(m_shape->PortalsDiffer(&a, &c));
    EXPECT_TRUE(m_shape->PortalsDiffer(&d, &d));
    CExpectedCheck expected("Shape");
    EXPECT_FALSE(m_shape->PortalsDiffer(&a, nullptr));
}

TEST_F(ShapePortalTest, HasAReversePortalWhenAnyPortalIsOne)
{
    Add(CPortal::kLine, { 0, 60 }, { 0, 10000 });
    EXPECT_FALSE(m_shape->HasReversePortal());
    // The kind is a set of bits, so the reverse bit has to be found beside the jump bit too.
    Add(CPortal::kReverse | CPortal::kJump, { 0, 60 }, { 0, -10000 });
    EXPECT_TRUE(m_shape->HasReversePortal());
}

// A gate at (30, 60) running down the map becomes the gate at (-30, 60) once mirrored.
TEST_F(ShapePortalTest, FindsTheMirroredPortal)
{
    // Mirroring changes the sign of x in position and direction, so (1000, 10000) becomes (-1000,
    // 10000). One candidate has just that direction; another has its exact opposite and is taken
    // only when the first is gone, with reversed set. The last portal fits in place and direction
    // but is of another kind, so it is passed over.
    CTestPortal& original = Add(CPortal::kLine, { 30, 60 }, { 1000, 10000 });
    CTestPortal& against = Add(CPortal::kLine, { -30, 60 }, { 1000, -10000 });
    CTestPortal& along = Add(CPortal::kLine, { -30, 60 }, { -1000, 10000 });
    Add(CPortal::kReverse, { -30, 60 }, { -1000, 10000 });
    // Starts as true, so that the false below shows that FindPortal wrote it.
    bool reversed = true;
    EXPECT_EQ(m_shape->FindPortal(&original, reversed), &along);
    EXPECT_FALSE(reversed);

    m_shape->AttachPortal(&along, false);
    EXPECT_EQ(m_shape->FindPortal(&original, reversed), &against);
    EXPECT_TRUE(reversed);
}

TEST_F(ShapePortalTest, FindsNoPortalForNullOrNoCandidate)
{
    CTestPortal& lonely = Add(CPortal::kLine, { 30, 60 }, { 0, 10000 });
    CExpectedCheck expected("Shape");
    bool reversed = true;
    EXPECT_EQ(m_shape->FindPortal(nullptr, reversed), nullptr);
    // Nothing stands at the mirrored place (-30, 60), and a portal off the centre line is not its
    // own mirror image.
    EXPECT_EQ(m_shape->FindPortal(&lonely, reversed), nullptr);
    EXPECT_FALSE(reversed);
    EXPECT_EQ(expected.GetCount(), 2);
}

TEST_F(ShapePortalTest, ReversingTurnsOnlyOneWayShapes)
{
    // A shape without portals has no direction of travel to reverse, so its rotation stays.
    m_shape->ReverseDirection();
    EXPECT_FLOAT_EQ(m_shape->GetPlacement().GetRotation(), 0);

    CTestPortal& exit = Add(CPortal::kLine, { 0, -60 }, { 0, -10000 });
    CTestPortal& entry = Add(CPortal::kReverse, { 0, 60 }, { 0, -10000 });
    // The set is ordered by address: make the first one the gate that may be shared.
    CTestPortal& first = std::min(&exit, &entry) == &exit ? exit : entry;
    CTransform turned;
    turned.SetRotationZ(30);
    m_shape->SetPlacement(turned);
    m_shape->ReverseDirection();
    // 30 degrees and a half turn make 210, which is given as -150.
    EXPECT_FLOAT_EQ(m_shape->GetPlacement().GetRotation(), -150);

    // A second portal at the same place but facing the other way lets that gate be used in both
    // directions, so the shape is no longer one-way and is not turned.
    Add(CPortal::kReverse, first.GetPosition(), { 0, 10000 });
    m_shape->ReverseDirection();
    EXPECT_FLOAT_EQ(m_shape->GetPlacement().GetRotation(), -150);
}

TEST_F(ShapePortalTest, CoordinatePointsOfAnObstacle)
{
    // The handles differ in y alone, so y tells which of them came back.
    m_shape->m_handles = { { 0, -60 }, { 0, 60 } };
    {
        // An obstacle without portals reports and falls back to its handles.
        CExpectedCheck expected("Shape");
        EXPECT_EQ(m_shape->GetCoordinatePointCount(), 2);
        EXPECT_EQ(m_shape->GetCoordinatePoint(1).y, 60);
    }
    Add(CPortal::kLine, { 0, 60 }, { 0, 10000 });
    EXPECT_EQ(m_shape->GetCoordinatePointCount(), 2);
    {
        CExpectedCheck expected("Shape");
        // Both indices are out of range; each is reported and answered with a coordinate of 0. The
        // y of 0 is the telling one, as the handles have -60 and 60.
        EXPECT_EQ(m_shape->GetCoordinatePoint(2).x, 0);
        EXPECT_EQ(m_shape->GetCoordinatePoint(-1).y, 0);
        EXPECT_EQ(expected.GetCount(), 2);
    }
    const auto path = MakeShape(ShapeCategory::Path, EditLevel::Handles);
    path->m_handles = m_shape->m_handles;
    // A path gives no coordinate points, although its handles are the same.
    EXPECT_EQ(path->GetCoordinatePointCount(), 0);
}

TEST_F(ShapePortalTest, JumpGivesItsOriginAsOnlyCoordinatePoint)
{
    // The handles are set to show that a jump portal overrules them: one point instead of two,
    // with y 0 instead of -60 or 60.
    m_shape->m_handles = { { 0, -60 }, { 0, 60 } };
    Add(CPortal::kJump, { 0, 0 }, { 0, 10000 });
    EXPECT_EQ(m_shape->GetCoordinatePointCount(), 1);
    EXPECT_EQ(m_shape->GetCoordinatePoint(0).y, 0);
}

TEST_F(ShapeTest, LegLengthAddsTheDistancesFromTheOrigin)
{
    const auto shape = MakeShape(ShapeCategory::Obstacle, EditLevel::MoveAndRotate, { 100, 200 });
    // From the shape's position (100, 200) the first point is 3 and 4 away, so 5, and the second
    // 12; together 17.
    EXPECT_FLOAT_EQ(shape->LegLength({ 103, 204 }, { 100, 188 }), 17);
}

TEST_F(ShapeTest, RotationOffsetIsTakenOffThePlacement)
{
    const auto shape = MakeShape(ShapeCategory::Obstacle, EditLevel::MoveAndRotate);
    CTransform turned;
    turned.SetRotationZ(30);
    shape->SetPlacement(turned);
    shape->m_rotationOffset = 10;
    m_listener.m_calls.clear();
    // 30 less the offset of 10 leaves 20. Unlike SetPlacement, this sends no repaint request.
    shape->ApplyRotationOffset();
    EXPECT_FLOAT_EQ(shape->GetPlacement().GetRotation(), 20);
    EXPECT_TRUE(m_listener.m_calls.empty());
}

TEST_F(ShapeTest, DefaultsThatOnlySomeKindsMayUse)
{
    const auto path = MakeShape(ShapeCategory::Path, EditLevel::Handles);
    CExpectedCheck expected("Shape");
    // Bend reports the call and hands back the 3 it was given; the point has no effect on the
    // answer. PrepareForSetUp adds the second report.
    EXPECT_EQ(path->Bend(3, { 10, 10 }), 3);
    path->PrepareForSetUp();
    EXPECT_EQ(expected.GetCount(), 2);
}

TEST_F(ShapeTest, HandleKindsOtherThanTwoRepaintTheSelection)
{
    const auto shape = MakeShape(ShapeCategory::Path, EditLevel::Handles);
    shape->m_handles = { { 0, 0 }, { 10, 0 } };
    shape->m_handleKinds = { 2, 2 };
    shape->SetSelected(true);
    // Selecting has already recorded requests with 4, which would hide whether InvalidateHandles
    // adds any.
    m_listener.m_calls.clear();
    shape->InvalidateHandles();
    EXPECT_TRUE(m_listener.m_calls.empty());
    // One handle of a kind other than 2 is enough for the repaint.
    shape->m_handleKinds = { 2, 3 };
    shape->InvalidateHandles();
    EXPECT_EQ(m_listener.m_calls, (std::vector<Call> { { '2', 4 }, { '3', 4 } }));
}

TEST_F(ShapeTest, DialogTakesTheShapeAndGivesItsColours)
{
    const auto shape = MakeShape(ShapeCategory::Obstacle, EditLevel::MoveAndRotate);
    CShapePropertiesDlg dialog(&m_course, CShapeType::kUnsetNameId);
    shape->AddToPropertiesDialog(&dialog);
    EXPECT_EQ(dialog.GetShapeCount(), 1);

    const int32_t fill = shape->GetPartColours().GetColourIndex(25);
    // Entry 0 of the dialog's colour set ends up in part 10. It is committed before the shape
    // takes the dialog's values; part 25 was not edited and must keep the index read above.
    dialog.GetColourSetInUse().SetColour(0, 33);
    dialog.GetColourSetInUse().Commit();
    shape->ApplyPropertiesDialog(&dialog);
    EXPECT_TRUE(shape->m_propertiesFromDialog);
    EXPECT_EQ(shape->GetPartColours().GetColourIndex(10), 33);
    EXPECT_EQ(shape->GetPartColours().GetColourIndex(25), fill);

    // Created only now, so that just the two calls with null are counted.
    CExpectedCheck expected("Shape");
    shape->AddToPropertiesDialog(nullptr);
    shape->ApplyPropertiesDialog(nullptr);
    EXPECT_EQ(expected.GetCount(), 2);
}

TEST_F(ShapeTest, ShadowIsNeverDrawn)
{
    const auto shape = MakeShape(ShapeCategory::Obstacle, EditLevel::MoveAndRotate);
    // Drawing the shadow is reported once, and under the name ShapeFace instead of the Shape used
    // by the other tests here.
    CExpectedCheck expected("ShapeFace");
    shape->GetShadow().Draw(&CMeasureGraphics::GetObject());
    EXPECT_EQ(expected.GetCount(), 1);
}

}
