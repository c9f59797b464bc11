/*
 * Checks a dog's joint pose against the skinned model it drives: the presets, mirroring, the
 * handles and the effect of single joints. Each test starts from a new model with a pose bound to
 * it, changes joint values, then compares either the values or the resulting node and handle
 * positions. SetValue is followed by ApplyPose before positions are read, whereas CopyValues and
 * Mirror are expected to reach the model without it.
 */
#include "paths/DogPose.h"

#include "ExpectedCheck.h"
#include "Joint.h"
#include "SkinnedModel.h"
#include "figures/FigureModels.h"
#include "measure/AppTexts.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr float kTolerance = 1e-3f;

CVector3 NodePosition(CSkinnedModel& model, int node)
{
    return model.GetJoints()[static_cast<size_t>(node)]->GetWorldTransform().GetTranslation();
}

// The three axis differences are summed, so 0.0004 on each axis gives 0.0012 and counts as moved,
// though no single axis passes 0.001.
bool Moved(const CVector3& a, const CVector3& b)
{
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z) > kTolerance;
}

class DogPoseTest : public testing::Test {
protected:
    // Declared before the pose, which takes the raw pointer: the model is built first and
    // destroyed last.
    std::unique_ptr<CSkinnedModel> m_model = MakeDogModel();
    CDogPose m_pose { m_model.get() };
};

TEST_F(DogPoseTest, EveryPresetLiesWithinTheJointRangesOnTheirSteps)
{
    const std::vector<CStringTable::Id> ids = m_pose.GetPresetIds();
    ASSERT_EQ(ids.size(), 12u);
    EXPECT_EQ(ids.back(), UiText::Trevalle);
    std::set<std::vector<int32_t>> distinct;
    // The bound leaves out the last id, Trevalle, which is listed but has no preset pose. The
    // eleven before it follow DogStanding without a gap, so ids[3] must be DogStanding + 3.
    for (size_t k = 0; k + 1 < ids.size(); ++k) {
        EXPECT_EQ(ids[k], static_cast<CStringTable::Id>(UiText::DogStanding + k));
        const CJointTable& preset = m_pose.GetPresetPose(ids[k]);
        ASSERT_EQ(preset.GetJointCount(), CDogPose::kJointCount);
        for (int j = 0; j < preset.GetJointCount(); ++j) {
            const int32_t v = preset.GetValue(j);
            EXPECT_GE(v, m_pose.GetMin(j)) << ids[k] << " joint " << j;
            EXPECT_LE(v, m_pose.GetMax(j)) << ids[k] << " joint " << j;
            EXPECT_EQ(v % m_pose.GetStep(j), 0) << ids[k] << " joint " << j;
        }
        distinct.insert(preset.GetValues());
    }
    EXPECT_EQ(distinct.size(), 11u);
    EXPECT_TRUE(m_pose.GetPresetPose(UiText::DogStanding).EqualValues(m_pose));
    EXPECT_EQ(m_pose.GetPresetPose(UiText::DogTurningLeft).GetValue(23), 40);
}

TEST_F(DogPoseTest, APresetIdOutsideTheListReportsAndGivesTheConstructedPose)
{
    // The ids on either side of the preset range, and the listed one without a preset. m_pose is
    // not altered here, so it still holds the constructed pose that the fallback must equal.
    for (const CStringTable::Id id : { CStringTable::Id { UiText::DogStanding - 1 }, CStringTable::Id { UiText::DogLanding + 1 },
                                       CStringTable::Id { UiText::Trevalle } }) {
        CExpectedCheck expected("DogPose");
        EXPECT_TRUE(m_pose.GetPresetPose(id).EqualValues(m_pose)) << id;
    }
}

TEST_F(DogPoseTest, MirrorExchangesTheLegsAndTurnsTheSidewaysJointsBack)
{
    std::vector<int32_t> values;
    for (int j = 0; j < CDogPose::kJointCount; ++j)
        values.push_back(j + 1);
    m_pose.SetValues(CDogPose::kJointCount, values.data());
    m_pose.Mirror();
    // With 1 to 24 as input, each number shows which joint it came from. Joints 0-3 trade places
    // with 4-7 and 8-11 with 12-15, keeping their signs; 16, 18, 21 and 23 stay put and are
    // negated, so the 17 at joint 16 becomes -17.
    const std::vector<int32_t> expected { 5,  6,  7,  8,  1,  2,  3,  4,   13, 14, 15, 16,
                                          9,  10, 11, 12, -17, 18, -19, 20, 21, -22, 23, -24 };
    EXPECT_EQ(m_pose.GetValues(), expected);
    EXPECT_FALSE(m_pose.TakeChanged(0, CDogPose::kJointCount - 1));
}

// The mirrored pose is the pose seen in a mirror across the dog's length: every front-leg
// node takes the place of its other side's reflected, and the head follows. (The hind legs'
// rest pose is not quite symmetric.)
TEST_F(DogPoseTest, AMirroredPosePlacesTheLegsAsTheMirrorImage)
{
    // Each pair holds the node read before mirroring and the node that must hold its reflection
    // afterwards. Node 21 is paired with itself, so its own x must change sign.
    const std::array<std::pair<int, int>, 7> sides { { { 8, 13 }, { 9, 14 }, { 10, 15 }, { 11, 16 }, { 13, 8 },
                                                       { 16, 11 }, { 21, 21 } } };
    for (CStringTable::Id id : { UiText::DogRunning, UiText::DogTurningLeft, UiText::DogLanding }) {
        m_pose.CopyValues(m_pose.GetPresetPose(id));
        std::vector<CVector3> before;
        for (const auto& [left, right] : sides)
            before.push_back(NodePosition(*m_model, left));
        m_pose.Mirror();
        for (size_t k = 0; k < sides.size(); ++k) {
            const CVector3 after = NodePosition(*m_model, sides[k].second);
            EXPECT_NEAR(after.x, -before[k].x, 0.05) << id << " node " << sides[k].second;
            EXPECT_NEAR(after.y, before[k].y, 0.05) << id << " node " << sides[k].second;
            EXPECT_NEAR(after.z, before[k].z, 0.05) << id << " node " << sides[k].second;
        }
    }
}

TEST_F(DogPoseTest, EachHandleMovesWithItsJoints)
{
    for (int h = 0; h < m_pose.GetHandleCount(); ++h) {
        for (int j : { m_pose.GetHandleFirstJoint(h), m_pose.GetHandleSecondJoint(h) }) {
            if (j < 0)
                continue;
            // Returning to the standing pose clears the joint tried before, so the movement comes
            // from joint j alone.
            m_pose.CopyValues(m_pose.GetPresetPose(UiText::DogStanding));
            const CVector3 rest = m_pose.GetHandlePosition(h);
            m_pose.SetValue(j, m_pose.GetMax(j) > 30 ? 30 : m_pose.GetMax(j));
            m_pose.ApplyPose();
            EXPECT_TRUE(Moved(m_pose.GetHandlePosition(h), rest)) << "handle " << h << " joint " << j;
        }
    }
}

TEST_F(DogPoseTest, TheBodyBendTurnsTheShouldersSidewaysAndABackwardPitchLiftsThem)
{
    const CVector3 rest = NodePosition(*m_model, 6);
    m_pose.SetValue(16, 40);
    m_pose.ApplyPose();
    const CVector3 bent = NodePosition(*m_model, 6);
    EXPECT_GT(std::abs(bent.x - rest.x), 10);
    EXPECT_NEAR(bent.z, rest.z, 1);
    // The bend is undone first because x must match the rest position again; one ApplyPose then
    // carries both changes.
    m_pose.SetValue(16, 0);
    m_pose.SetValue(17, -30);
    m_pose.ApplyPose();
    const CVector3 pitched = NodePosition(*m_model, 6);
    EXPECT_NEAR(pitched.x, rest.x, kTolerance);
    EXPECT_GT(pitched.z, rest.z + 10);
}

TEST_F(DogPoseTest, EachViewOffersItsHandles)
{
    struct Case {
        CVector3 direction;
        std::vector<int> shown;
    };
    // Directions need not have unit length. Handles 12, 15, 17 and 18 show from both sides, the
    // other side handles from one only. The lists are ascending because the loop below collects
    // handles in index order.
    const std::array cases { Case { { 2, 0, 0 }, { 3, 4, 5, 9, 10, 11, 12, 15, 17, 18 } },
                             Case { { -2, 0, 0 }, { 0, 1, 2, 6, 7, 8, 12, 15, 17, 18 } },
                             Case { { 0.5f, 0, 1 }, { 13, 16, 19 } },
                             Case { { 0, 1, 0 }, { 14 } } };
    for (const Case& c : cases) {
        std::vector<int> shown;
        for (int h = 0; h < m_pose.GetHandleCount(); ++h)
            if (m_pose.IsHandleShown(h, c.direction))
                shown.push_back(h);
        EXPECT_EQ(shown, c.shown) << c.direction.x << ", " << c.direction.y << ", " << c.direction.z;
    }
}

}
