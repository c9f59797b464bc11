/*
 * Checks that a course written to its byte body and read back is the same course, in the current
 * version 4 and the previous version 3, and that newer, cut or out-of-range bodies are refused,
 * warned about or held to limits. Populate or a test's own calls fill a CCourse, WriteCourseBody
 * turns it into a string, a test may patch bytes in it, and ReadCourseBody fills a second course
 * for comparison. Message boxes go to Record instead of the screen; the list behind Shown is
 * shared by the whole program, so the fixture empties it before a test runs.
 */
#include "CourseSamples.h"
#include "CourseSnapshot.h"
#include "ExpectedCheck.h"
#include "GeometryPrint.h"
#include "TestShape.h"
#include "course/Course.h"
#include "course/CourseBody.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/ObsNumGroup.h"
#include "paths/ObstacleNumber.h"
#include "paths/UnusableArea.h"
#include "rules/ShapeKinds.h"
#include "shapes/Portal.h"
#include "shapes/ShapeType.h"

#include "ArchiveWriter.h"
#include "MessageBox.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A function-local static, so one object serves all tests and outlives the courses whose shapes
// are given its address. Its id 901 is the one the expected lists compare with.
const CTestShapeType& BoxType()
{
    static const CTestShapeType type(901);
    return type;
}

// The rotation turns the shape about its own position and leaves the translation alone:
// PlacementAt({ 3000, 4000 }, 30) still stands at (3000, 4000), as kPopulated expects.
CTransform PlacementAt(CPoint position, float degrees)
{
    CTransform placement;
    placement.SetTranslation2D(position);
    placement.RotateZ(degrees);
    return placement;
}

// Ownership passes to the course: the pointer is released before InsertIntoShapeSet, so the
// unique_ptr does not delete the shape as well. Init comes first, so the shape has its type,
// placement and state when the set receives it; Rebuild comes last, on a shape already in its
// course. The reference returned is good as long as the course keeps the shape.
CShape& AddShape(CCourse& course, std::unique_ptr<CShape> shape, const CShapeType& type, CTransform placement)
{
    shape->Init(&course, &type, placement, DisplayState::Normal);
    CShape* added = shape.release();
    course.InsertIntoShapeSet(added);
    added->Rebuild();
    return *added;
}

// The cast holds because AddShape returns the very object it was given. A box keeps CTestShape's
// own size unless the caller sets m_size afterwards.
CTestShape& AddBox(CCourse& course, CPoint position, float degrees = 0)
{
    return static_cast<CTestShape&>(AddShape(course, std::make_unique<CTestShape>(), BoxType(), PlacementAt(position, degrees)));
}

// Style and text are set before the number enters the course, and JoinGroup comes last, when the
// number already belongs to one. The unique_ptr is empty after the move, so the rest works through
// the reference AddShape returns.
CObstacleNumber& AddNumber(CCourse& course, CPoint position, int32_t style, const std::wstring& text)
{
    auto number = std::make_unique<CObstacleNumber>();
    number->SetNumberStyle(GetNumberStyle(style));
    number->SetNumberText(text);
    auto& added = static_cast<CObstacleNumber&>(
        AddShape(course, std::move(number), *FindShapeType(CObstacleNumber::kTypeId), PlacementAt(position, 0)));
    added.JoinGroup(false);
    return added;
}

constexpr uint32_t kGateTypeId = Kind::Gate.typeId;

// A course that uses every part of the body: ring, margins, jump settings, display settings,
// coordinate points while coordinates are hidden, a comparison shape, and shapes of three
// kinds, the first a gate, which the previous version stores as an unusable area with four
// corner points.
void Populate(CCourse& course)
{
    course.RestoreRingSize(12000, 9600);
    course.SetMargins({ 120, 240, 360, 480 });
    course.SetJumpSettings(200, 480, 4);
    CCourseSettings settings = course.GetSettings();
    // Switched off although points are added below: hidden coordinates must not cost the course
    // its points.
    settings.showObsCoords = false;
    settings.background = 2;
    settings.usGridSpacing = 20;
    course.SetSettings(settings);
    course.AddCoordinatePoint({ 1200, 2400 });
    course.AddCoordinatePoint({ -300, 9000 });
    auto comparison = std::make_unique<CTestShape>();
    comparison->Init(&course, &BoxType(), PlacementAt({ 7000, 7000 }, 0), DisplayState::Comparison);
    course.AddComparisonShape(std::move(comparison));
    PlaceShape(course, *FindShapeType(kGateTypeId), { 6000, 5000 }, 15);
    // Only this box gets a size of its own, so a reader that skipped the shape's data would be
    // noticed and not just one that lost the placement.
    AddBox(course, { 3000, 4000 }, 30).m_size = { 500, 120 };
    AddBox(course, { 11000, 800 }, -90);
    AddNumber(course, { 2800, 3500 }, 1, L"12b");
}

// Populate's shapes as placed, in drawing order: kind, position and angle.
struct CPlaced {
    uint32_t typeId;
    CPoint position;
    int32_t degrees;

    bool operator==(const CPlaced&) const = default;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of CPlaced; without it a failed comparison would print raw bytes.
void PrintTo(const CPlaced& placed, std::ostream* out)
{
    *out << "kind " << placed.typeId << " at ";
    PrintTo(placed.position, out);
    *out << ", " << placed.degrees << " degrees";
}

// Has to be kept in step with Populate. The gate stays first, since the round trip test replaces
// the front entry's kind for the previous version, and the comparison shape is left out because it
// lives in another set. The box placed at -90 degrees is reported by FactsOf as 270.
const std::vector<CPlaced> kPopulated { { kGateTypeId, { 6000, 5000 }, 15 },
                                        { 901, { 3000, 4000 }, 30 },
                                        { 901, { 11000, 800 }, 270 },
                                        { CObstacleNumber::kTypeId, { 2800, 3500 }, 0 } };

// Keeps the set's order, so comparing two results checks the drawing order as well as the places.
std::vector<CPlaced> PlacedShapes(const CCourse::ShapeSet& shapes)
{
    std::vector<CPlaced> placed;
    for (CShape* shape : shapes) {
        const CShapeFacts facts = FactsOf(*shape);
        placed.push_back({ facts.typeId, facts.position, facts.degrees });
    }
    return placed;
}

// The messages shown, with their box style.
std::vector<std::pair<std::wstring, CMessageBox::Style>>& Shown()
{
    static std::vector<std::pair<std::wstring, CMessageBox::Style>> shown;
    return shown;
}

// Stands in for the dialog box: it notes text and style and answers OK at once, so a test never
// waits for a user. The button list is ignored.
CMessageBox::Button Record(const std::wstring& text, CMessageBox::Style style,
                           const std::vector<CMessageBox::CButtonSpec>&)
{
    Shown().emplace_back(text, style);
    return CMessageBox::OK;
}

class CourseBodyTest : public testing::Test {
protected:
    void SetUp() override
    {
        Shown().clear();
        CMessageBox::SetPresenter(Record);
    }
};

// The body of a populated course as version 4 writes it.
std::string PopulatedBody()
{
    CCourse course;
    Populate(course);
    return WriteCourseBody(course, {});
}

// The two flags act on opposite sides: previous chooses how the body is written, merge how it is
// read. The four rows cover every pairing.
struct CRoundTripRow {
    const char* name;
    bool previous;
    bool merge;
};

class CourseBodyRoundTripTest : public CourseBodyTest, public testing::WithParamInterface<CRoundTripRow> {};

TEST_P(CourseBodyRoundTripTest, ReadBackHoldsWhatWasWritten)
{
    CCourse course;
    Populate(course);
    const std::string body = WriteCourseBody(course, { .previousVersion = GetParam().previous });

    CCourse read;
    // A size other than the body's 12000 by 9600, so that the width at the end tells whether the
    // ring was taken from the body or kept.
    read.RestoreRingSize(14400, 12000);
    ASSERT_TRUE(ReadCourseBody(read, body, { .merge = GetParam().merge, .showMessages = true }));

    // Every shape keeps its place; the previous version has no gate, which comes back as
    // the unusable area it is stored as.
    std::vector<CPlaced> expected = kPopulated;
    if (GetParam().previous)
        expected.front().typeId = CUnusableArea::kTypeId;
    EXPECT_EQ(PlacedShapes(read.GetShapes()), expected);
    for (const CShape* shape : read.GetShapes()) {
        // The position at x 3000 singles out the box that Populate gave a size; the list
        // comparison above already covers whether it is there at all.
        if (const auto* box = dynamic_cast<const CTestShape*>(shape); box && box->GetPosition().x == 3000) {
            EXPECT_EQ(box->m_size, (CSize { 500, 120 }));
        }
    }
    EXPECT_TRUE(Shown().empty());

    if (GetParam().merge) {
        // A paste keeps the course's ring and settings and drops the points and the
        // comparison shapes.
        EXPECT_EQ(read.GetWidth(), 14400);
        EXPECT_EQ(read.GetMargins(), CMargins {});
        EXPECT_TRUE(read.GetCoordinatePoints().empty());
        EXPECT_TRUE(read.GetComparisonShapes().empty());
        return;
    }
    EXPECT_EQ(read.GetWidth(), 12000);
    EXPECT_EQ(read.GetHeight(), 9600);
    EXPECT_EQ(read.GetMargins(), (CMargins { 120, 240, 360, 480 }));
    EXPECT_EQ(read.GetSettings().background, 2);
    EXPECT_EQ(read.GetSettings().usGridSpacing, 20);
    EXPECT_FALSE(read.GetSettings().showObsCoords);
    EXPECT_EQ(read.GetCoordinatePoints(), (std::vector<CPoint> { { 1200, 2400 }, { -300, 9000 } }));
    EXPECT_EQ(PlacedShapes(read.GetComparisonShapes()), (std::vector<CPlaced> { { 901, { 7000, 7000 }, 0 } }));
    // Writing the read course again and comparing all bytes also catches a field that no check
    // above names. It can only match a version 4 body, since the rewrite uses the default options.
    if (!GetParam().previous) {
        EXPECT_EQ(read.GetJumpHeight(), 200);
        EXPECT_EQ(WriteCourseBody(read, {}), body);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CourseBodyRoundTripTest,
                         testing::Values(CRoundTripRow { "Current", false, false },
                                         CRoundTripRow { "Previous", true, false },
                                         CRoundTripRow { "CurrentPasted", false, true },
                                         CRoundTripRow { "PreviousPasted", true, true }),
                         [](const auto& info) { return std::string(info.param.name); });

// Looks at the placement itself rather than at FactsOf, so the angle keeps its sign: -90 stays
// -90. The cast leaves out the gate and the number, which leaves the two boxes in drawing order.
TEST_F(CourseBodyTest, ShapeRecordsKeepPlacementAndData)
{
    CCourse read;
    ASSERT_TRUE(ReadCourseBody(read, PopulatedBody(), {}));
    std::vector<const CTestShape*> boxes;
    for (const CShape* shape : read.GetShapes())
        if (const auto* box = dynamic_cast<const CTestShape*>(shape))
            boxes.push_back(box);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->GetPlacement().GetTranslation2D().x, 3000);
    EXPECT_EQ(boxes[0]->GetPlacement().GetTranslation2D().y, 4000);
    EXPECT_NEAR(boxes[0]->GetPlacement().GetRotation(), 30, 1e-4);
    EXPECT_EQ(boxes[0]->m_size.width, 500);
    EXPECT_NEAR(boxes[1]->GetPlacement().GetRotation(), -90, 1e-4);
    EXPECT_EQ(read.GetCoordinatePoints().size(), 2u);
}

TEST_F(CourseBodyTest, CurrentBodyStartsWithItsHeaderAndEndsWithTheEndRecord)
{
    CCourse course;
    // The expected strings carry an explicit length because the header holds zero bytes, at which
    // a plain literal would stop. The header is three pairs and the end byte 31; hexadecimal 22 is
    // the minor 34. The end tag is stored low byte first: FD 03 is 3 * 256 + 253 = 1021.
    const std::string body = WriteCourseBody(course, {});
    // 4.34, oldest reader 4.0, feature level 0.
    EXPECT_EQ(body.substr(0, 7), std::string("\x04\x22\x04\x00\x04\x00\x1F", 7));
    // Tag 1021.
    EXPECT_EQ(body.substr(body.size() - 3), std::string("\xFD\x03\x1F", 3));
}

TEST_F(CourseBodyTest, PreviousBodyStartsWithVersionListAndMinor)
{
    CCourse course;
    // The index 10 given here does not come out as 10: the second byte is 3. Hexadecimal 54 in the
    // third byte is 5 * 16 + 4 = 84.
    course.RestoreSpecList(10);
    const std::string body = WriteCourseBody(course, { .previousVersion = true });
    // Version 3, the restricted list stored as 3, minor 84.
    EXPECT_EQ(body.substr(0, 3), std::string("\x03\x03\x54", 3));
}

// An obstacleTypeId of 0 means that no second shape is added. plainNumber picks number style 2
// instead of 0.
struct CFeatureRow {
    const char* name;
    bool plainNumber;
    uint32_t obstacleTypeId;
    // The level byte as stored: 31 is the record end, so it is escaped.
    std::string level;
};

class CourseBodyFeatureTest : public CourseBodyTest, public testing::WithParamInterface<CFeatureRow> {};

// Offset 5 is the second byte of the header's third pair, where the feature level stands. The
// level is compared together with the 31 that ends the record, so an escaped level has to be
// complete: level 31 is stored as 1E 1F and is then followed by another 1F.
TEST_P(CourseBodyFeatureTest, FeatureLevelNamesTheNewestKindUsed)
{
    CCourse course;
    AddNumber(course, { 100, 100 }, GetParam().plainNumber ? 2 : 0, L"1");
    if (GetParam().obstacleTypeId != 0)
        AddShape(course, std::make_unique<CTestShape>(), *FindShapeType(GetParam().obstacleTypeId),
                 PlacementAt({ 500, 500 }, 0));
    // Only the unselected shapes exist, and the selected-only body still counts them.
    EXPECT_EQ(WriteCourseBody(course, { .selectedOnly = true }).substr(5, GetParam().level.size() + 1),
              GetParam().level + '\x1F');
}

// The zero level is built by count, because a literal holding one zero byte would make an empty
// string. Barrel and gate give 15, a plain number 31, and the higher one wins when both are there.
INSTANTIATE_TEST_SUITE_P(Rows, CourseBodyFeatureTest,
                         testing::Values(CFeatureRow { "Nothing", false, 0, std::string(1, '\0') },
                                         CFeatureRow { "Barrel", false, 25, "\x0F" },
                                         CFeatureRow { "Gate", false, 113, "\x0F" },
                                         CFeatureRow { "PlainNumber", true, 0, "\x1E\x1F" },
                                         CFeatureRow { "PlainNumberAndGate", true, 113, "\x1E\x1F" }),
                         [](const auto& info) { return std::string(info.param.name); });

// header replaces the body's first six bytes, read is the expected result, and a message of 0
// means that none is shown.
struct CHeaderRow {
    const char* name;
    std::string header;
    bool read;
    CStringTable::Id message;
};

class CourseBodyHeaderTest : public CourseBodyTest, public testing::WithParamInterface<CHeaderRow> {};

TEST_P(CourseBodyHeaderTest, NewerReadersAreRefusedOrWarned)
{
    std::string body = PopulatedBody();
    // Only the three pairs are exchanged: version written, oldest reader, feature level. The end
    // byte behind them and the rest of the body stay, so what differs between rows comes from the
    // header alone.
    body.replace(0, 6, GetParam().header);
    CCourse course;
    EXPECT_EQ(ReadCourseBody(course, body, { .showMessages = true }), GetParam().read);
    EXPECT_EQ(course.GetShapes().size(), GetParam().read ? 4u : 0u);
    if (GetParam().message == 0) {
        EXPECT_TRUE(Shown().empty());
        return;
    }
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].first, GetString(GetParam().message));
    EXPECT_EQ(Shown()[0].second, GetParam().read ? CMessageBox::Warning : CMessageBox::Critical);
}

// The reader stands at 4.34. Hexadecimal 23 is 35, so an oldest reader of 4.35 refuses the body
// while a feature level of 4.35 only warns. The major counts before the minor: 5.0 is newer
// although its minor is 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, CourseBodyHeaderTest,
    testing::Values(CHeaderRow { "Current", std::string("\x04\x22\x04\x00\x04\x00", 6), true, 0 },
                    CHeaderRow { "NewerMinorNeeded", std::string("\x04\x22\x04\x23\x04\x00", 6), false, UiText::MessageCourseWasMadeNewerVersionTrevalleCannot },
                    CHeaderRow { "NewerMajorNeeded", std::string("\x04\x22\x05\x00\x04\x00", 6), false, UiText::MessageCourseWasMadeNewerVersionTrevalleCannot },
                    CHeaderRow { "NewerFeatures", std::string("\x04\x22\x04\x00\x04\x23", 6), true, UiText::MessageCourseWasMadeNewerVersionTrevalleWas },
                    CHeaderRow { "NewerMajorFeatures", std::string("\x04\x22\x04\x00\x05\x00", 6), true, UiText::MessageCourseWasMadeNewerVersionTrevalleWas }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CourseBodyTest, RefusedBodyLeavesTheCourseAsItWas)
{
    std::string body = PopulatedBody();
    // Byte 3 is the minor of the oldest reader, so the body now asks for 4.35.
    body[3] = 35;
    CCourse course;
    // A ring and a box of the course's own, which a read that emptied the course before looking at
    // the header would lose.
    course.RestoreRingSize(5000, 4000);
    AddBox(course, { 10, 10 });
    EXPECT_FALSE(ReadCourseBody(course, body, {}));
    EXPECT_EQ(course.GetWidth(), 5000);
    EXPECT_EQ(course.GetShapes().size(), 1u);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(CourseBodyTest, UnknownTypeIdSkipsItsRecordOnly)
{
    CCourse course;
    AddBox(course, { 1000, 1000 });
    std::string body = WriteCourseBody(course, {});
    // Takes off the end record, so that more records can follow; it is put back at the end. The
    // record added next has the tag E7 03, which is 3 * 256 + 231 = 999, and no 31 among its data,
    // so the first 31 after the tag is its end.
    body.erase(body.size() - 3);
    // Type 999, then bytes that mean nothing to this reader.
    body += std::string("\xE7\x03\x05\x06\x07\x08\x1F", 7);
    CArchiveWriter second;
    // The record has to be in the format the body's header announces, version 4.34.
    second.SetVersion(4, 34);
    CTestShape box;
    // Lives on the stack and is never inserted, so the course does not own it; it only serves to
    // be written.
    box.Init(&course, &BoxType(), PlacementAt({ 2000, 3000 }, 0), DisplayState::Normal);
    WriteShapeRecord(second, box);
    body += second.GetData() + std::string("\xFD\x03\x1F", 3);

    CCourse read;
    ASSERT_TRUE(ReadCourseBody(read, body, { .showMessages = true }));
    ASSERT_EQ(read.GetShapes().size(), 2u);
    EXPECT_EQ((*read.GetShapes().rbegin())->GetPlacement().GetTranslation2D().y, 3000);
    // The shape left out does not pass unnoticed.
    EXPECT_EQ(Shown(), (std::vector { std::make_pair(GetString(UiText::MessageCourseHoldsShapesKindsVersionTrevalleCannot), CMessageBox::Warning) }));
}

// Offsets in a current body: 7 header bytes, 17 of stamp, the tag and the list index.
constexpr size_t kWidthOffset = 27;

// Stores the value low byte first: -5000 is EC78 in hexadecimal, so 78 goes to the offset and EC
// behind it. The body's length does not change, and offset + 1 must lie inside it. None of the
// values patched in these tests has a byte of 31, the record end. The body is taken by value, so
// the caller's stays as it was.
std::string WithInt16(std::string body, size_t offset, int16_t value)
{
    body[offset] = static_cast<char>(value & 0xFF);
    body[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
    return body;
}

// Offsets count from the width: the height lies 2 bytes on and the first margin 4 bytes on, each
// number taking two bytes.
struct CClampRow {
    const char* name;
    size_t offset;
    int16_t stored;
};

class CourseBodyClampTest : public CourseBodyTest, public testing::WithParamInterface<CClampRow> {};

TEST_P(CourseBodyClampTest, RingAndMarginsAreHeldToSaneRanges)
{
    CCourse course;
    course.RestoreRingSize(12000, 9600);
    const std::string body = WithInt16(WriteCourseBody(course, {}), GetParam().offset, GetParam().stored);
    CCourse read;
    ASSERT_TRUE(ReadCourseBody(read, body, {}));
    EXPECT_GE(read.GetWidth(), 1200);
    EXPECT_GE(read.GetHeight(), 1200);
    EXPECT_LE(read.GetWidth(), 30000);
    const CMargins& margins = read.GetMargins();
    EXPECT_GE(std::min({ margins.top, margins.bottom, margins.left, margins.right }), 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, CourseBodyClampTest,
                         testing::Values(CClampRow { "RingZero", kWidthOffset, 0 },
                                         CClampRow { "RingNegative", kWidthOffset + 2, -5000 },
                                         CClampRow { "RingTooLarge", kWidthOffset, 32000 },
                                         CClampRow { "MarginNegative", kWidthOffset + 4, -240 }),
                         [](const auto& info) { return std::string(info.param.name); });

// The rows above only ask for a range; this fixes the value a zero width becomes.
TEST_F(CourseBodyTest, RingZeroBecomesTheSmallestRing)
{
    CCourse course;
    const std::string body = WithInt16(WriteCourseBody(course, {}), kWidthOffset, 0);
    CCourse read;
    ASSERT_TRUE(ReadCourseBody(read, body, {}));
    EXPECT_EQ(read.GetWidth(), 1200);
}

// Starts at the empty body and stops one byte short of the whole. A cut body is not refused: the
// read returns true with no more shapes than the four written, even when the cut falls inside the
// header or a record.
TEST_F(CourseBodyTest, EveryTruncationReadsWithoutFault)
{
    const std::string body = PopulatedBody();
    for (size_t length = 0; length < body.size(); ++length) {
        CCourse read;
        EXPECT_TRUE(ReadCourseBody(read, body.substr(0, length), {})) << length;
        EXPECT_LE(read.GetShapes().size(), 4u);
    }
}

TEST_F(CourseBodyTest, PointCountPastTheRecordReadsThePointsThere)
{
    CCourse course;
    CCourseSettings settings = course.GetSettings();
    settings.showObsCoords = true;
    course.SetSettings(settings);
    course.AddCoordinatePoint({ 100, 200 });
    course.AddCoordinatePoint({ 300, 400 });
    std::string body = WriteCourseBody(course, {});
    // The points record: tag 1000, then the count.
    const size_t tag = body.find(std::string("\xE8\x03\x02\x00", 4));
    // The pattern searched for is the tag E8 03, 3 * 256 + 232 = 1000, with the count 2 behind it.
    // Not found would give npos, and npos + 2 would wrap round to a small offset, so the test
    // stops here.
    ASSERT_NE(tag, std::string::npos);
    // 32767 promises more points than the record holds and yields the two that are there; -3
    // yields none.
    for (int16_t count : { int16_t { 32767 }, int16_t { -3 } }) {
        CCourse read;
        ASSERT_TRUE(ReadCourseBody(read, WithInt16(body, tag + 2, count), {}));
        EXPECT_EQ(read.GetCoordinatePoints().size(), count > 0 ? 2u : 0u) << count;
    }
}

TEST_F(CourseBodyTest, HiddenCoordinatesKeepThePointList)
{
    // The points of a course that hides coordinates are the user's all the same.
    CCourse course;
    course.AddCoordinatePoint({ 100, 200 });
    AddBox(course, { 500, 500 });
    ASSERT_FALSE(course.GetSettings().showObsCoords);
    for (bool previous : { false, true }) {
        CCourse read;
        ASSERT_TRUE(ReadCourseBody(read, WriteCourseBody(course, { .previousVersion = previous }), {}));
        EXPECT_EQ(read.GetCoordinatePoints(), (std::vector<CPoint> { { 100, 200 } })) << previous;
        ASSERT_EQ(read.GetShapes().size(), 1u);
        EXPECT_EQ((*read.GetShapes().begin())->GetPosition(), (CPoint { 500, 500 })) << previous;
    }
}

// A dog figure's record of the previous version holds its pose in points of its own; read,
// the shapes after it keep their places, with no message.
TEST_F(CourseBodyTest, ShapesAfterAPreviousVersionDogFigureKeepTheirPlaces)
{
    constexpr uint32_t kDogFigureTypeId = Kind::DogFigure.typeId;
    CCourse course;
    course.RestoreRingSize(12000, 9600);
    // Added first, yet expected last below: the set is in drawing order, not in order of adding.
    PlaceShape(course, *FindShapeType(kDogFigureTypeId), { 3000, 3000 }, 0);
    AddBox(course, { 5000, 6000 });
    CCourse read;
    ASSERT_TRUE(ReadCourseBody(read, WriteCourseBody(course, { .previousVersion = true }), { .showMessages = true }));
    EXPECT_EQ(PlacedShapes(read.GetShapes()),
              (std::vector<CPlaced> { { 901, { 5000, 6000 }, 0 }, { kDogFigureTypeId, { 3000, 3000 }, 0 } }));
    EXPECT_TRUE(Shown().empty());
}

// The previous version stores a gate as an unusable area of the panel's rectangle: it comes
// back as that area, square-cornered, and the shapes after it keep their places.
TEST_F(CourseBodyTest, AGateOfThePreviousVersionComesBackAsItsUnusableArea)
{
    CCourse course;
    course.RestoreRingSize(12000, 9600);
    PlaceShape(course, *FindShapeType(kGateTypeId), { 3000, 3000 }, 90);
    AddBox(course, { 5000, 6000 });
    CCourse read;
    ASSERT_TRUE(ReadCourseBody(read, WriteCourseBody(course, { .previousVersion = true }), { .showMessages = true }));
    EXPECT_EQ(PlacedShapes(read.GetShapes()),
              (std::vector<CPlaced> { { CUnusableArea::kTypeId, { 3000, 3000 }, 90 }, { 901, { 5000, 6000 }, 0 } }));
    const auto* area = dynamic_cast<const CUnusableArea*>(*read.GetShapes().begin());
    ASSERT_NE(area, nullptr);
    // Corners are in the shape's own coordinates: a rectangle of 480 by 120 about its middle,
    // unturned although the gate stands at 90 degrees.
    EXPECT_EQ(area->GetCorner(0), (CPoint { -240, -60 }));
    EXPECT_EQ(area->GetCorner(2), (CPoint { 240, 60 }));
    EXPECT_EQ(area->GetPercentRounded(), 0);
    EXPECT_TRUE(Shown().empty());
}

// The previous version has no barrel: it is stored as an obstacle number, and comes back as
// one, empty, in the oval style, with the shapes after it in their places.
TEST_F(CourseBodyTest, APreviousVersionBarrelReadsBackAsAnEmptyOvalNumber)
{
    CCourse course;
    course.RestoreRingSize(12000, 9600);
    PlaceShape(course, *FindShapeType(Kind::Barrel.typeId), { 3000, 3000 }, 0);
    AddBox(course, { 5000, 6000 });
    CCourse read;
    ASSERT_TRUE(ReadCourseBody(read, WriteCourseBody(course, { .previousVersion = true }), { .showMessages = true }));
    EXPECT_EQ(PlacedShapes(read.GetShapes()),
              (std::vector<CPlaced> { { 901, { 5000, 6000 }, 0 }, { CObstacleNumber::kTypeId, { 3000, 3000 }, 0 } }));
    const auto* number = dynamic_cast<const CObstacleNumber*>(*read.GetShapes().rbegin());
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetNumberText(), L"");
    EXPECT_EQ(number->GetNumberStyle().GetIndex(), CNumberStyle::Index::Oval);
    EXPECT_FALSE(number->IsInverted());
    // Empty as it is, the number belongs to a group; asserted, since the next line reads from it.
    ASSERT_NE(number->GetGroup(), nullptr);
    EXPECT_EQ(number->GetGroup()->GetSeriesClass(), NumberClass::None);
    EXPECT_TRUE(Shown().empty());
}

// Values beyond what a body stores are held where they enter the model, so that the course
// read back is the course that was shown.
TEST_F(CourseBodyTest, ValuesBeyondTheBodyAreHeldInTheModel)
{
    CCourse course;
    course.RestoreRingSize(14400, 12000);
    // Both coordinates lie beyond a signed 16-bit number, so they are held at 32767 and -32768
    // when the shape is placed, before any writing.
    const CShape& box = AddBox(course, { 40000, -40000 });
    // Ring and side margins together may span 30000: with a width of 14400, 15600 is left of the
    // 50000 asked for.
    course.SetMargins({ 0, 0, 0, 50000 });
    EXPECT_EQ(box.GetPlacement().GetTranslation2D().x, 32767);
    EXPECT_EQ(box.GetPlacement().GetTranslation2D().y, -32768);
    EXPECT_EQ(course.GetMargins().right, 30000 - 14400);

    CCourse read;
    ASSERT_TRUE(ReadCourseBody(read, WriteCourseBody(course, {}), {}));
    ASSERT_EQ(read.GetShapes().size(), 1u);
    const CPoint position = (*read.GetShapes().begin())->GetPlacement().GetTranslation2D();
    EXPECT_EQ(position.x, 32767);
    EXPECT_EQ(position.y, -32768);
    EXPECT_EQ(read.GetMargins(), course.GetMargins());
}

// The largest ring with its margins, the farthest positions and points and the largest jump
// settings come back from a body equal, in both versions.
TEST_F(CourseBodyTest, TheLimitsReadBackEqual)
{
    CCourse course;
    course.RestoreRingSize(20000, 10000);
    // Fills the 30000 exactly both ways: 20000 + 4000 + 6000 across and 10000 + 12000 + 8000 down.
    course.SetMargins({ 12000, 8000, 4000, 6000 });
    course.SetJumpSettings(32767, 32767, 127);
    CCourseSettings settings = course.GetSettings();
    settings.showObsCoords = true;
    course.SetSettings(settings);
    const std::vector<CPoint> corners { { 32767, -32768 }, { -32768, 32767 }, { -32768, -32768 }, { 32767, 32767 } };
    // A point and a box at each extreme corner. Boxes of one kind come back in the order they were
    // added, so both lists can be compared with corners.
    for (CPoint corner : corners) {
        course.AddCoordinatePoint(corner);
        AddBox(course, corner, 180);
    }
    for (bool previous : { false, true }) {
        SCOPED_TRACE(previous ? "version 3" : "version 4");
        CCourse read;
        ASSERT_TRUE(ReadCourseBody(read, WriteCourseBody(course, { .previousVersion = previous }), {}));
        EXPECT_EQ(read.GetWidth(), 20000);
        EXPECT_EQ(read.GetHeight(), 10000);
        EXPECT_EQ(read.GetMargins(), (CMargins { 12000, 8000, 4000, 6000 }));
        if (!previous) {
            EXPECT_EQ(read.GetJumpHeight(), 32767);
            EXPECT_EQ(read.GetLongJumpLength(), 32767);
            EXPECT_EQ(read.GetLongJumpPlanks(), 127);
        }
        EXPECT_EQ(read.GetCoordinatePoints(), corners);
        std::vector<CPoint> positions;
        for (const CShape* shape : read.GetShapes()) {
            positions.push_back(shape->GetPlacement().GetTranslation2D());
            EXPECT_EQ(shape->GetPlacement().GetRotation(), 180);
        }
        EXPECT_EQ(positions, corners);
    }
}

TEST_F(CourseBodyTest, PasteSelectsShapesIgnoresComparisonAndKeepsSettings)
{
    CCourse source;
    Populate(source);
    auto comparison = std::make_unique<CTestShape>();
    comparison->Init(&source, &BoxType(), PlacementAt({ 700, 700 }, 0), DisplayState::Comparison);
    source.AddComparisonShape(std::move(comparison));
    const std::string body = WriteCourseBody(source, {});

    CCourse target;
    target.RestoreRingSize(14400, 12000);
    AddBox(target, { 50, 50 });
    ASSERT_TRUE(ReadCourseBody(target, body, { .merge = true }));
    EXPECT_EQ(target.GetWidth(), 14400);
    EXPECT_TRUE(target.GetComparisonShapes().empty());
    EXPECT_TRUE(target.GetCoordinatePoints().empty());
    size_t selected = 0;
    // One box of the target's own and four pasted make five; four selected fits the pasted ones
    // alone.
    for (const CShape* shape : target.GetShapes())
        selected += shape->IsSelected() ? 1 : 0;
    EXPECT_EQ(target.GetShapes().size(), 5u);
    EXPECT_EQ(selected, 4u);
}

TEST_F(CourseBodyTest, ComparisonShapesRoundTripInTheirOwnSet)
{
    CCourse source;
    auto comparison = std::make_unique<CTestShape>();
    comparison->Init(&source, &BoxType(), PlacementAt({ 700, 700 }, 0), DisplayState::Comparison);
    source.AddComparisonShape(std::move(comparison));
    AddBox(source, { 100, 100 });
    CCourse read;
    ASSERT_TRUE(ReadCourseBody(read, WriteCourseBody(source, {}), {}));
    EXPECT_EQ(read.GetComparisonShapes().size(), 1u);
    EXPECT_EQ(read.GetShapes().size(), 1u);
}

TEST_F(CourseBodyTest, PlainNumberWrittenToThePreviousVersionReadsAsAnOval)
{
    CCourse course;
    AddNumber(course, { 100, 100 }, 2, L"3");
    CCourse read;
    ASSERT_TRUE(ReadCourseBody(read, WriteCourseBody(course, { .previousVersion = true }), {}));
    ASSERT_EQ(read.GetShapes().size(), 1u);
    const auto* number = dynamic_cast<const CObstacleNumber*>(*read.GetShapes().begin());
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetNumberStyle().GetIndex(), CNumberStyle::Index::Oval);
    EXPECT_EQ(number->GetNumberText(), L"3");
}


// A read files each shape for the portal searches as it adds it; a shape moved after the read
// is found where it went, and no longer where it was.
TEST_F(CourseBodyTest, PortalSearchesAfterAReadFindTheShapesWhereTheyStand)
{
    CCourse source;
    const CShapeType& table = *FindShapeType(Kind::Table.typeId);
    // 3000 apart, so a search around one table does not meet a portal of another.
    for (CPoint at : { CPoint { 2000, 2000 }, CPoint { 5000, 2000 }, CPoint { 8000, 2000 } })
        PlaceShape(source, table, at, 0);
    CCourse read;
    ASSERT_TRUE(ReadCourseBody(read, WriteCourseBody(source, {}), {}));
    // Answers with the shape whose portal the search finds, or null when it finds none. direction
    // is only there because the search wants somewhere to put it.
    const auto ownerNear = [&read](CPoint point) -> const CShape* {
        CPoint direction;
        const CPortal* portal = read.FindPortalNear(point, 31, PortalDirection::TowardPoint, direction, 300);
        return portal ? portal->GetOwner() : nullptr;
    };
    std::vector<CShape*> shapes(read.GetShapes().begin(), read.GetShapes().end());
    ASSERT_EQ(shapes.size(), 3u);
    for (CShape* shape : shapes)
        EXPECT_EQ(ownerNear(shape->GetPosition()), shape);

    CShape& moved = *shapes.back();
    // The move alone has to refile the shape's portals: no Rebuild and no new read come between it
    // and the searches.
    moved.SetPlacement(PlacementAt({ 8000, 7000 }, 0));
    EXPECT_EQ(ownerNear({ 8000, 7000 }), &moved);
    EXPECT_EQ(ownerNear({ 8000, 2000 }), nullptr);
}

}
