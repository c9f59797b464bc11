/*
 * Checks how a human pose, 22 joint values and two hand shapes, moves a skinned model and is
 * stored in an archive. Values set one by one reach the model through ApplyPose, while a hand
 * shape, a mirror or a read poses it directly; the tests then look at the world transforms of the
 * model's nodes. Write and Read take a pose through the archive at a chosen version: the current
 * record holds the hands and each joint, the older one a single code for each arm. The fixture
 * gives each test its own model and pose.
 */
#include "paths/HumanPose.h"

#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "ExpectedCheck.h"
#include "Joint.h"
#include "SkinnedModel.h"
#include "figures/FigureModels.h"
#include "measure/AppTexts.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The archive versions of the current format and of the previous one.
struct Version {
    uint32_t major;
    // Signed, because kNoSubVersion uses -1.
    int32_t minor;
};
constexpr Version kCurrent { 4, 34 };
constexpr Version kPrevious { 3, 84 };
// Shares its major number with the current format but must be written like the older one, so a
// check of the major number alone is not enough to choose the record.
constexpr Version kNoSubVersion { 4, -1 };

// The pose is not const because the same Serialize also reads; the archive passed in decides the
// direction.
std::string Write(CJointTable& pose, Version version)
{
    CArchiveWriter writer;
    writer.SetVersion(version.major, version.minor);
    pose.Serialize(writer);
    return writer.GetData();
}

// The bytes carry no version, so the caller must pass the one they were written with.
void Read(CJointTable& pose, const std::string& bytes, Version version)
{
    CArchiveReader reader(bytes);
    reader.SetVersion(version.major, version.minor);
    pose.Serialize(reader);
}

// The bytes as the record holds them, escapes taken away.
std::string DataBytes(const std::string& bytes)
{
    // The raw string can be longer than the data, so a test of the record's size has to count what
    // GetByte returns.
    CArchiveReader reader(bytes);
    std::string data;
    while (!reader.AtEnd())
        data += static_cast<char>(reader.GetByte());
    return data;
}

class HumanPoseTest : public testing::Test {
protected:
    // Sets five joints in a row: first is 0 for one arm (joints 0 to 4) and 9 for the other
    // (joints 9 to 13).
    void SetArm(int first, std::array<int32_t, 5> values)
    {
        for (int i = 0; i < 5; ++i)
            m_pose.SetValue(first + i, values[static_cast<size_t>(i)]);
        m_pose.ApplyPose();
    }

    // Must stay declared before m_pose: members are initialised in this order, so m_pose gets a
    // finished model, and destroyed in reverse, so the model outlives the pose that uses it.
    std::unique_ptr<CSkinnedModel> m_model = MakeHumanModel();
    CHumanPose m_pose { m_model.get() };
};

TEST_F(HumanPoseTest, EveryPresetLiesWithinTheJointRangesOnTheirSteps)
{
    const std::vector<CStringTable::Id> ids = m_pose.GetPresetIds();
    EXPECT_EQ(ids, (std::vector<CStringTable::Id> { UiText::HandlerStanding, UiText::HandlerRunning, UiText::HandlerPointingLeft, UiText::HandlerPointingRight, UiText::Trevalle }));
    // The last id is left out, so the first four presets are checked. Writing k + 1 on the left
    // also avoids the wrap that size() - 1 would give on an empty list.
    for (size_t k = 0; k + 1 < ids.size(); ++k) {
        const CJointTable& preset = m_pose.GetPresetPose(ids[k]);
        ASSERT_EQ(preset.GetJointCount(), CHumanPose::kJointCount);
        for (int j = 0; j < preset.GetJointCount(); ++j) {
            EXPECT_GE(preset.GetValue(j), m_pose.GetMin(j)) << ids[k] << " joint " << j;
            EXPECT_LE(preset.GetValue(j), m_pose.GetMax(j)) << ids[k] << " joint " << j;
            EXPECT_EQ(preset.GetValue(j) % m_pose.GetStep(j), 0) << ids[k] << " joint " << j;
        }
    }
    const auto& pointing = dynamic_cast<const CHumanPose&>(m_pose.GetPresetPose(UiText::HandlerPointingLeft));
    EXPECT_EQ(pointing.GetFirstHandShape(), CHumanPose::kPointing);
    EXPECT_EQ(pointing.GetSecondHandShape(), CHumanPose::kFist);
    // A new pose equals the standing preset in joints and in hands. The two are compared apart, so
    // a pose can match in one and differ in the other.
    EXPECT_TRUE(m_pose.GetPresetPose(UiText::HandlerStanding).EqualValues(m_pose));
    EXPECT_TRUE(m_pose.GetPresetPose(UiText::HandlerStanding).EqualExtraState(m_pose));
    EXPECT_FALSE(m_pose.GetPresetPose(UiText::HandlerRunning).EqualExtraState(m_pose));
}

TEST_F(HumanPoseTest, MirrorExchangesAFistAndAPointingHandAndTheLimbs)
{
    // The values 1 to 22 are all different and none is 0, so each move and each change of sign
    // shows. Joints 0 to 8 change places with 9 to 17: joint 0 ends with 10, joint 9 with 1.
    // Joints 18, 20 and 21 change sign, so 19 becomes -19, and joint 19 keeps its 20.
    std::vector<int32_t> values;
    for (int j = 0; j < CHumanPose::kJointCount; ++j)
        values.push_back(j + 1);
    m_pose.SetValues(CHumanPose::kJointCount, values.data());
    m_pose.SetFirstHandShape(CHumanPose::kFist);
    m_pose.SetSecondHandShape(CHumanPose::kPointing);
    m_pose.Mirror();
    EXPECT_EQ(m_pose.GetFirstHandShape(), CHumanPose::kPointing);
    EXPECT_EQ(m_pose.GetSecondHandShape(), CHumanPose::kFist);
    const std::vector<int32_t> expected { 10, 11, 12, 13, 14, 15, 16, 17, 18, 1,   2,  3,
                                          4,  5,  6,  7,  8,  9,  -19, 20, -21, -22 };
    EXPECT_EQ(m_pose.GetValues(), expected);
}

TEST_F(HumanPoseTest, AHandShapeCurlsItsFingers)
{
    // The tip of the first hand's index finger and of the second hand's.
    const auto tips = [&] {
        // The array holds copies, so each call is a snapshot that later pose changes leave alone.
        return std::array { m_model->GetJoints()[20]->GetWorldTransform().GetTranslation(),
                            m_model->GetJoints()[44]->GetWorldTransform().GetTranslation() };
    };
    const auto relaxed = tips();
    // No ApplyPose follows: setting a hand shape has to move the fingers by itself. Only the first
    // hand may move, so the second hand's tip is compared with where it was.
    m_pose.SetFirstHandShape(CHumanPose::kFist);
    const auto fist = tips();
    EXPECT_GT(std::abs(fist[0].x - relaxed[0].x) + std::abs(fist[0].y - relaxed[0].y) +
                  std::abs(fist[0].z - relaxed[0].z),
              1);
    EXPECT_FLOAT_EQ(fist[1].x, relaxed[1].x);
    EXPECT_FLOAT_EQ(fist[1].y, relaxed[1].y);
    EXPECT_FLOAT_EQ(fist[1].z, relaxed[1].z);
}

TEST_F(HumanPoseTest, AHandShapeOutsideTheThreeReportsAndIsRelaxed)
{
    // Starting from a fist shows that a bad value resets the hand to relaxed and does not just
    // leave it as it was.
    m_pose.SetFirstHandShape(CHumanPose::kFist);
    {
        CExpectedCheck expected("HumanPose");
        m_pose.SetFirstHandShape(3);
        m_pose.SetSecondHandShape(-1);
    }
    EXPECT_EQ(m_pose.GetFirstHandShape(), CHumanPose::kRelaxed);
    EXPECT_EQ(m_pose.GetSecondHandShape(), CHumanPose::kRelaxed);
}

TEST_F(HumanPoseTest, TheCurrentRecordHoldsTheHandShapesAndEveryJoint)
{
    // Two copies are needed, since CopyValues takes the joints and CopyExtraState the hand shapes.
    m_pose.CopyValues(m_pose.GetPresetPose(UiText::HandlerPointingRight));
    m_pose.CopyExtraState(m_pose.GetPresetPose(UiText::HandlerPointingRight));
    const std::string bytes = Write(m_pose, kCurrent);
    // Two hand shapes and 22 joints at one byte each make 24, with the hands in front.
    EXPECT_EQ(DataBytes(bytes).size(), 24u);
    EXPECT_EQ(bytes.substr(0, 2), std::string("\x01\x02", 2));

    CHumanPose read(m_model.get());
    Read(read, bytes, kCurrent);
    EXPECT_TRUE(read.EqualValues(m_pose));
    EXPECT_TRUE(read.EqualHandShapes(m_pose));
}

// A read poses again only the joints and hands it changes: a figure in another pose, or in
// the same pose, stands after the read as a new figure that reads the record.
TEST_F(HumanPoseTest, AReadPosesTheModelAsAReadIntoANewFigure)
{
    const auto posed = [](CStringTable::Id id) {
        auto model = MakeHumanModel();
        auto pose = std::make_unique<CHumanPose>(model.get());
        pose->CopyValues(pose->GetPresetPose(id));
        pose->CopyExtraState(pose->GetPresetPose(id));
        // The model comes first in the pair because members are destroyed in reverse order, so the
        // pose goes before the model it was built on.
        return std::pair { std::move(model), std::move(pose) };
    };
    const std::array<std::pair<CStringTable::Id, CStringTable::Id>, 4> reads { {
        { UiText::HandlerStanding, UiText::HandlerPointingRight },
        { UiText::HandlerPointingLeft, UiText::HandlerPointingRight },
        { UiText::HandlerRunning, UiText::HandlerStanding },
        { UiText::HandlerRunning, UiText::HandlerRunning },
    } };
    for (const auto& [from, to] : reads) {
        // The temporary pair lives to the end of this statement, so the model is still there while
        // its pose is written.
        const std::string bytes = Write(*posed(to).second, kCurrent);
        auto [model, pose] = posed(from);
        Read(*pose, bytes, kCurrent);
        Read(m_pose, bytes, kCurrent);
        for (size_t node = 0; node < m_model->GetJoints().size(); ++node) {
            // Matrices are compared, not joint values, because a joint that was read but never
            // applied to the model would have the right value and the wrong transform.
            const float* fresh = m_model->GetJoints()[node]->GetWorldTransform().GetMatrix();
            const float* read = model->GetJoints()[node]->GetWorldTransform().GetMatrix();
            for (int i = 0; i < 16; ++i)
                ASSERT_NEAR(read[i], fresh[i], 1e-4f) << from << " to " << to << " node " << node << " at " << i;
        }
    }
}

// A stored hand shape of no hand is read as a relaxed hand, and so written back.
TEST_F(HumanPoseTest, AStoredHandShapeOfNoHandReadsAsRelaxed)
{
    struct Case {
        char first, second;
        int32_t expectedFirst, expectedSecond;
    };
    // Each hand is judged on its own: 3 and 2 read as 0 and 2, while 1 and -1 read as 1 and 0.
    for (const Case& c : { Case { 3, 2, 0, 2 }, Case { 1, -1, 1, 0 }, Case { 100, 127, 0, 0 } }) {
        std::string bytes(24, '\0');
        bytes[0] = c.first;
        bytes[1] = c.second;
        Read(m_pose, bytes, kCurrent);
        EXPECT_EQ(m_pose.GetFirstHandShape(), c.expectedFirst) << int(c.first);
        EXPECT_EQ(m_pose.GetSecondHandShape(), c.expectedSecond) << int(c.second);
        EXPECT_EQ(Write(m_pose, kCurrent).substr(0, 2), std::string({ char(c.expectedFirst), char(c.expectedSecond) }));
    }
}

// The arm's five joints are compared with the poses the codes stand for: 0 is all zeros, 1 has 90
// in the fifth joint, 2 has 30, 60, 30, 60 and 0. A fifth joint of 60 is 30 away from bent and 60
// from hanging, which gives 1; 45 is equally far from both, and the lower code wins.
TEST_F(HumanPoseTest, AnOlderRecordWritesEachArmAsItsNearestCode)
{
    struct Case {
        const char* name;
        std::array<int32_t, 5> arm;
        int32_t code;
    };
    const std::array cases { Case { "hanging", { 0, 0, 0, 0, 0 }, 0 },
                             Case { "bent", { 0, 0, 0, 0, 90 }, 1 },
                             Case { "more bent than not", { 0, 0, 0, 0, 60 }, 1 },
                             Case { "less bent than not", { 0, 0, 0, 0, 45 }, 0 },
                             Case { "raised", { 30, 60, 30, 60, 15 }, 2 },
                             Case { "half raised: a tie with hanging", { 15, 30, 15, 0, 15 }, 0 },
                             Case { "raised and bent: nearer bent", { 30, 60, 30, 0, 90 }, 1 } };
    for (Version version : { kPrevious, kNoSubVersion }) {
        for (const Case& c : cases) {
            SetArm(0, c.arm);
            // The second arm stays exactly bent, so its byte is 1 in each case and only the first
            // arm's code varies.
            SetArm(9, { 0, 0, 0, 0, 90 });
            const std::string bytes = Write(m_pose, version);
            // Built from a list of characters, since code 0 is a zero byte at which a plain C
            // string would end. The whole record is these two bytes.
            EXPECT_EQ(bytes, std::string({ char(c.code), 1 })) << c.name << " at " << version.major;
        }
    }
}

TEST_F(HumanPoseTest, AnOlderRecordReadsEachArmCodeIntoItsJoints)
{
    // Code 2 fills joints 0 to 3 and makes the first hand point; code 1 sets only the fifth joint
    // of the second arm, 9 + 4 = 13. The joints no code covers are expected to be 0.
    Read(m_pose, std::string({ 2, 1 }), kPrevious);
    EXPECT_EQ(m_pose.GetFirstHandShape(), CHumanPose::kPointing);
    EXPECT_EQ(m_pose.GetSecondHandShape(), CHumanPose::kRelaxed);
    std::vector<int32_t> expected(CHumanPose::kJointCount, 0);
    expected[0] = 30;
    expected[1] = 60;
    expected[2] = 30;
    expected[3] = 60;
    expected[13] = 90;
    EXPECT_EQ(m_pose.GetValues(), expected);
    // Written again, the codes come back.
    EXPECT_EQ(Write(m_pose, kPrevious), std::string({ 2, 1 }));
    // Both ends of the range count, hence the - 1. After a read no joint may still be reported as
    // changed.
    EXPECT_FALSE(m_pose.TakeChanged(0, CHumanPose::kJointCount - 1));
}

TEST_F(HumanPoseTest, EachViewOffersItsHandles)
{
    struct Case {
        CVector3 direction;
        std::vector<int> shown;
    };
    // Handles 0 to 7 and 8 to 15 are the two sides, h matching h + 8. A view along x offers one
    // side, picked by the sign of x, and the other two views offer both. The x directions are 0.02
    // long, so a direction need not have length 1.
    const std::array cases { Case { { 0.02f, 0, 0 }, { 8, 9, 10, 12, 13, 14, 15, 18 } },
                             Case { { -0.02f, 0, 0 }, { 0, 1, 2, 4, 5, 6, 7, 18 } },
                             Case { { 0, 0, 1 }, { 0, 1, 2, 7, 8, 9, 10, 15, 17, 19 } },
                             Case { { 0, 1, 0 }, { 0, 1, 2, 3, 6, 8, 9, 10, 11, 14, 16, 19 } } };
    for (const Case& c : cases) {
        std::vector<int> shown;
        for (int h = 0; h < m_pose.GetHandleCount(); ++h)
            if (m_pose.IsHandleShown(h, c.direction))
                shown.push_back(h);
        EXPECT_EQ(shown, c.shown) << c.direction.x << ", " << c.direction.y << ", " << c.direction.z;
    }
}

// The mirrored pose is the pose seen in a mirror across the person: each node of a limb takes
// the place of its other side's reflected (the model's first side lies towards +x).
TEST_F(HumanPoseTest, AMirroredPosePlacesTheLimbsAsTheMirrorImage)
{
    // Some pairs run the other way round, as 35 to 11, to check both directions. Node 8 lies on
    // the middle line and is its own partner, so only its x changes sign.
    const std::array<std::pair<int, int>, 10> sides { { { 11, 35 }, { 12, 36 }, { 16, 40 }, { 20, 44 }, { 58, 63 },
                                                        { 59, 64 }, { 61, 66 }, { 35, 11 }, { 64, 59 }, { 8, 8 } } };
    const auto position = [&](int node) {
        return m_model->GetJoints()[static_cast<size_t>(node)]->GetWorldTransform().GetTranslation();
    };
    for (CStringTable::Id id : { UiText::HandlerRunning, UiText::HandlerPointingLeft, UiText::HandlerPointingRight }) {
        m_pose.CopyValues(m_pose.GetPresetPose(id));
        m_pose.CopyExtraState(m_pose.GetPresetPose(id));
        // Joints 18, 20 and 21 are the ones a mirror negates. Values other than 0 make a missed
        // sign show up as a misplaced node.
        m_pose.SetValue(18, 30);
        m_pose.SetValue(20, -15);
        m_pose.SetValue(21, 45);
        m_pose.ApplyPose();
        std::vector<CVector3> before;
        for (const auto& [node, other] : sides)
            before.push_back(position(node));
        m_pose.Mirror();
        for (size_t k = 0; k < sides.size(); ++k) {
            // Read from the partner node: if node 11 stood at x = a before, node 35 must stand at
            // -a now, with y and z unchanged. Mirror has to pose the model itself, as no ApplyPose
            // comes between.
            const CVector3 after = position(sides[k].second);
            EXPECT_NEAR(after.x, -before[k].x, 0.05) << id << " node " << sides[k].second;
            EXPECT_NEAR(after.y, before[k].y, 0.05) << id << " node " << sides[k].second;
            EXPECT_NEAR(after.z, before[k].z, 0.05) << id << " node " << sides[k].second;
        }
    }
}

TEST_F(HumanPoseTest, EachHandleMovesWithItsJoints)
{
    for (int h = 0; h < m_pose.GetHandleCount(); ++h) {
        for (int j : { m_pose.GetHandleFirstJoint(h), m_pose.GetHandleSecondJoint(h) }) {
            // A negative index means that the handle has no joint in that place.
            if (j < 0)
                continue;
            // Each joint starts again from the standing values, so what the previous one was set
            // to does not carry over.
            m_pose.CopyValues(m_pose.GetPresetPose(UiText::HandlerStanding));
            const CVector3 rest = m_pose.GetHandlePosition(h);
            // Turns the joint to 30, or to its maximum if that is smaller: a maximum of 20 gives
            // 20.
            m_pose.SetValue(j, m_pose.GetMax(j) > 30 ? 30 : m_pose.GetMax(j));
            m_pose.ApplyPose();
            const CVector3 moved = m_pose.GetHandlePosition(h);
            EXPECT_GT(std::abs(moved.x - rest.x) + std::abs(moved.y - rest.y) + std::abs(moved.z - rest.z), 1e-3)
                << "handle " << h << " joint " << j;
        }
    }
}

// A turn of the body leans her into it, raising the shoulder of the arm the map draws last;
// the other body joint leans her forward, the way she faces (-y).
TEST_F(HumanPoseTest, TheBodyLeansIntoATurnAndForward)
{
    const auto z = [&](int node) {
        return m_model->GetJoints()[static_cast<size_t>(node)]->GetWorldTransform().GetTranslation().z;
    };
    m_pose.SetValue(20, 20);
    m_pose.ApplyPose();
    EXPECT_GT(z(34), z(10) + 20);
    m_pose.SetValue(20, -20);
    m_pose.ApplyPose();
    EXPECT_GT(z(10), z(34) + 20);

    // The sideways lean is taken out before the upright position is measured, so the comparison
    // below shows the forward lean alone.
    m_pose.SetValue(20, 0);
    m_pose.ApplyPose();
    const CVector3 upright = m_model->GetJoints()[8]->GetWorldTransform().GetTranslation();
    m_pose.SetValue(19, 30);
    m_pose.ApplyPose();
    const CVector3 leaning = m_model->GetJoints()[8]->GetWorldTransform().GetTranslation();
    EXPECT_LT(leaning.y, upright.y - 100);
    // A forward lean must not push the body sideways, so x stays the same.
    EXPECT_NEAR(leaning.x, upright.x, 1e-3);
}

}
