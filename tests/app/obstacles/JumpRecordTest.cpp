// Courses of every jump kind through both versions of the course body and the old
// plain-text format: what is read is what was written, and a course read and written again
// gives the same bytes. The bodies written here are also the seeds of the course fuzz
// target (tests/inputs/course-bodies/every-jump-v*.body).

#include "RecordingGraphics.h"
#include "course/Course.h"
#include "course/CourseBody.h"
#include "course/CourseText.h"
#include "obstacles/Jump.h"
#include "obstacles/ShapeTypeLookup.h"
#include "obstacles/WingData.h"
#include "obstacles/AscendingJumpData.h"
#include "obstacles/TireJumpData.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShapeKindTable.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What a shape of the course was made with, and so must come back as.
struct CTruth {
    uint32_t typeId { 0 };
    CPoint position;
    float rotation { 0 };
    float postWidth { 0 };
    float wingWidth { 0 };
    float tireWidth { 0 };
    float tireDiameter { 0 };
    bool ascending { false };
};

std::vector<uint32_t> JumpKindIds()
{
    std::vector<uint32_t> ids;
    for (const CShapeKindRow& row : GetShapeKindRows())
        if (row.jump || row.typeId == Kind::PlatformJump.typeId)
            ids.push_back(row.typeId);
    return ids;
}

// One shape of each jump kind, each with data of its own.
std::vector<CTruth> Populate(CCourse& course)
{
    course.RestoreRingSize(12000, 9600);
    course.RestoreSpecList(0);
    course.SetJumpSettings(200, 480, 4);
    std::vector<CTruth> truths;
    int i = 0;
    for (const uint32_t id : JumpKindIds()) {
        CTruth truth;
        truth.typeId = id;
        truth.position = { 800 + static_cast<float>(i % 5) * 2200, 900 + static_cast<float>(i / 5) * 2100 };
        truth.rotation = static_cast<float>(15 * i - 90);
        CTransform placement;
        placement.SetRotationZ(truth.rotation);
        placement.SetTranslation2D(truth.position);
        std::unique_ptr<CShape> shape = FindShapeType(id)->CreateShape();
        shape->Init(&course, FindShapeType(id), placement, DisplayState::Normal);
        if (auto* jump = dynamic_cast<CJump*>(shape.get())) {
            if (auto* wings = dynamic_cast<CWingData*>(jump->GetJumpData())) {
                truth.postWidth = 480 + 10 * static_cast<float>(i);
                truth.wingWidth = i % 2 ? 0 : 200 + 5 * static_cast<float>(i);
                wings->SetSizes(truth.postWidth, truth.wingWidth);
            } else if (auto* tire = dynamic_cast<CTireJumpData*>(jump->GetJumpData())) {
                truth.tireWidth = 640;
                truth.tireDiameter = 300;
                tire->SetSizes(truth.tireWidth, truth.tireDiameter);
            } else if (auto* ascending = dynamic_cast<CAscendingJumpData*>(jump->GetJumpData())) {
                ascending->SetAscending(false);
            }
        }
        shape->Rebuild();
        course.InsertIntoShapeSet(shape.release());
        truths.push_back(truth);
        ++i;
    }
    return truths;
}

// The truth as the previous version gives it back: a hoop is a tire jump of 280 by 240 there,
// and walls and viaducts are panel jumps.
CTruth AfterPreviousVersion(CTruth truth)
{
    if (truth.typeId == Kind::Hoop.typeId) {
        truth.typeId = Kind::TireJump.typeId;
        truth.tireWidth = 280;
        truth.tireDiameter = 240;
    }
    if (truth.typeId == Kind::Viaduct.typeId || truth.typeId == Kind::WallJump.typeId)
        truth.typeId = Kind::PanelJump.typeId;
    return truth;
}

const CShape* ShapeAt(const CCourse& course, CPoint position)
{
    for (const CShape* shape : course.GetShapes())
        if (shape->GetPosition().x == position.x && shape->GetPosition().y == position.y)
            return shape;
    return nullptr;
}

void ExpectTruth(const CCourse& course, const CTruth& truth)
{
    const CShape* shape = ShapeAt(course, truth.position);
    ASSERT_NE(shape, nullptr) << truth.typeId;
    EXPECT_EQ(shape->GetType()->GetTypeId(nullptr), truth.typeId);
    // The turn, compared as the rotation's first column.
    CTransform turned;
    turned.SetRotationZ(truth.rotation);
    EXPECT_NEAR(shape->GetPlacement().GetMatrix()[0], turned.GetMatrix()[0], 1e-4f) << truth.typeId;
    EXPECT_NEAR(shape->GetPlacement().GetMatrix()[1], turned.GetMatrix()[1], 1e-4f) << truth.typeId;
    const auto* jump = dynamic_cast<const CJump*>(shape);
    if (!jump)
        return;
    if (const auto* wings = dynamic_cast<const CWingData*>(jump->GetJumpData())) {
        EXPECT_EQ(wings->GetPostWidth(), truth.postWidth) << truth.typeId;
        EXPECT_EQ(wings->GetWingWidth(), truth.wingWidth) << truth.typeId;
    } else if (const auto* tire = dynamic_cast<const CTireJumpData*>(jump->GetJumpData())) {
        EXPECT_EQ(tire->GetWidth(), truth.tireWidth) << truth.typeId;
        EXPECT_EQ(tire->GetTireDiameter(), truth.tireDiameter) << truth.typeId;
    } else if (const auto* ascending = dynamic_cast<const CAscendingJumpData*>(jump->GetJumpData())) {
        EXPECT_EQ(ascending->IsAscending(), truth.ascending) << truth.typeId;
    }
}

// Every face of every shape draws, in the map and in 3D, without a failed check.
void ExpectDraws(CCourse& course)
{
    for (CShape* shape : course.GetShapes()) {
        CRecordingGraphics map;
        shape->PrepareDrawingStyle(&map);
        shape->Describe2D(&map);
        EXPECT_FALSE(map.m_calls.empty()) << shape->GetType()->GetTypeId(nullptr);
        CRecordingGraphics scene;
        shape->Describe3D(&scene);
        EXPECT_FALSE(scene.m_primitives.empty()) << shape->GetType()->GetTypeId(nullptr);
    }
}

struct CVersionCase {
    const char* name;
    bool previous;
};

class JumpRecordTest : public testing::TestWithParam<CVersionCase> {};

TEST_P(JumpRecordTest, EveryJumpKindComesBackAsItWasWritten)
{
    CCourse course;
    const std::vector<CTruth> truths = Populate(course);
    const CBodyWriteOptions options { .previousVersion = GetParam().previous };
    const std::string first = WriteCourseBody(course, options);

    CCourse read;
    ASSERT_TRUE(ReadCourseBody(read, first, {}));
    ASSERT_EQ(read.GetShapes().size(), truths.size());
    for (const CTruth& truth : truths)
        ExpectTruth(read, GetParam().previous ? AfterPreviousVersion(truth) : truth);
    ExpectDraws(read);
    EXPECT_EQ(WriteCourseBody(read, options), first);

    // The seed of the fuzz target, beside the other test output.
    const std::string name = std::string("every-jump-") + (GetParam().previous ? "v3" : "v4") + ".body";
    std::ofstream(std::filesystem::path(TREVALLE_TEST_OUTPUT) / name, std::ios::binary)
        << (GetParam().previous ? "b" : "B") << first;
}

INSTANTIATE_TEST_SUITE_P(Versions, JumpRecordTest,
                         testing::Values(CVersionCase { "Current", false }, CVersionCase { "Previous", true }),
                         [](const testing::TestParamInfo<CVersionCase>& info) { return std::string(info.param.name); });

// The committed seeds read to a course of every jump kind that writes itself back unchanged.
TEST(JumpRecordFixtureTest, SeedsReadToEveryJumpKind)
{
    for (const char* fixture : { "every-jump-v4.body", "every-jump-v3.body" }) {
        std::ifstream in(std::filesystem::path(TREVALLE_TEST_INPUTS) / "course-bodies" / fixture, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_GT(bytes.size(), 1u) << fixture;
        const bool previous = bytes[0] == 'b';
        CCourse course;
        ASSERT_TRUE(ReadCourseBody(course, bytes.substr(1), {})) << fixture;
        EXPECT_EQ(course.GetShapes().size(), JumpKindIds().size()) << fixture;
        const std::string written = WriteCourseBody(course, { .previousVersion = previous });
        CCourse again;
        ASSERT_TRUE(ReadCourseBody(again, written, {}));
        EXPECT_EQ(WriteCourseBody(again, { .previousVersion = previous }), written) << fixture;
    }
}

// Every kind the old format names, each line as an old release wrote it (the wall and the
// viaduct, which none wrote, as a damaged file might name them).
TEST(JumpOldTextTest, EveryNamedJumpKindOpensAndKeepsWhatItRead)
{
    std::ifstream in(std::filesystem::path(TREVALLE_TEST_INPUTS) / "courses" / "old-format-every-jump.txt",
                     std::ios::binary);
    CCourse course;
    ASSERT_TRUE(ReadCourseText(course, in, {}));
    std::vector<uint32_t> read;
    for (const CShape* shape : course.GetShapes())
        read.push_back(shape->GetType()->GetTypeId(nullptr));
    std::ranges::sort(read);
    // Two of 260, 200 and 330 each; the double without "T" a level double, the triple
    // without it a three-bar jump.
    const std::vector<uint32_t> expected { 20,  20,  40,  150, 160, 170, 180, 200, 200, 210, 230,
                                           240, 260, 260, 320, 330, 330, 353, 357, 360, 380, 390 };
    EXPECT_EQ(read, expected);
    ExpectDraws(course);
    // What was read writes, reads and writes again to the same bytes.
    const std::string body = WriteCourseBody(course, {});
    CCourse again;
    ASSERT_TRUE(ReadCourseBody(again, body, {}));
    EXPECT_EQ(WriteCourseBody(again, {}), body);
}

}
