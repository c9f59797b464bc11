/*
 * Checks the table of joint values behind a poseable model, using a small two-bone arm whose wrist
 * positions can be worked out by hand. Setting, swapping, copying or reading values marks joints
 * as changed; ApplyPose takes those marks and turns the matching model nodes; handles then give
 * positions on the posed model. Dragging runs the other way, searching for joint values that bring
 * a handle to a point on the screen. Poses built in one test often share the fixture's model, so
 * the pose applied last decides how that model stands.
 */
#include "paths/JointTable.h"

#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "Camera.h"
#include "ExpectedCheck.h"
#include "Joint.h"
#include "SkinnedModel.h"
#include "Transform.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// A two-bone arm in the x-y plane: node 1 is the shoulder at the origin, node 2 the elbow 100
// along the upper arm, node 3 the wrist 100 along the forearm; the vertices have no weights.
std::unique_ptr<CSkinnedModel> MakeArm(std::span<const CModelVertex> vertices = {})
{
    // Without weights, texture coordinates or corners nothing can be drawn, but the nodes are
    // enough for handle positions.
    auto model = std::make_unique<CSkinnedModel>(vertices, std::span<const CModelWeight> {},
                                                 std::span<const CModelTexCoord> {}, std::span<const CModelCorner> {});
    // The first argument is the parent, -1 for the root. Nodes are numbered as they are added, so
    // each one here hangs on the one before it.
    model->AddJoint(-1, 0, "XYZ", 0, 0, 0, 0, 0, 0);
    model->AddJoint(0, 0, "XYZ", 0, 0, 0, 0, 0, 0);
    model->AddJoint(1, 0, "XYZ", 100, 0, 0, 0, 0, 0);
    model->AddJoint(2, 0, "XYZ", 100, 0, 0, 0, 0, 0);
    return model;
}

// Joint 0 turns the shoulder, joint 1 the elbow, both about z. Handle 0 is the wrist on both
// joints, handle 1 the wrist on the elbow alone. It keeps which joints each pose found marked.
class CArmPose final : public CJointTable {
public:
    explicit CArmPose(CSkinnedModel* model) : CJointTable(model)
    {
        // The arguments are lowest value, highest value and step in degrees. Both joints start at
        // 0, which is the straight arm along x.
        AddJoint(-90, 90, 15);
        AddJoint(0, 90, 15);
        AddHandle(0, 1, 1, 3, 0);
        // The arguments are joint, node and vertex, where vertex 0 means the node itself.
        AddHandle(1, 3, 0);
        // Takes the marks, so a test starts with none set. It has to be called here, as a call
        // from the base constructor would not reach this override.
        ApplyPose();
    }

    std::vector<CStringTable::Id> GetPresetIds() const override { return { UiText::Trevalle }; }
    // The arm has no real presets; this satisfies the interface by giving the pose itself.
    const CJointTable& GetPresetPose(CStringTable::Id) const override { return *this; }

    void ApplyPose() override
    {
        m_posed.clear();
        for (int joint = 0; joint < 2; ++joint) {
            // Asking also clears the mark, so a second ApplyPose without a change in between poses
            // nothing and leaves m_posed empty.
            if (!TakeChanged(joint))
                continue;
            m_posed.push_back(joint);
            float angles[3] = { 0, 0, static_cast<float>(GetValue(joint)) };
            // Joint 0 turns node 1 and joint 1 turns node 2, since node 0 is the fixed root. The
            // angle is absolute, so applying a value again does not add to the turn.
            GetModel()->GetJoints()[static_cast<size_t>(joint + 1)]->SetAngles(angles, CJoint::kAbsolute);
        }
    }

    // The joints the last ApplyPose found changed.
    std::vector<int> m_posed;
};

class JointTableTest : public testing::Test {
protected:
    JointTableTest()
    {
        m_camera.SetOrthographic(true);
        m_camera.SetView({ 600, 600 }, {}, {});
        // The eye 1000 above the arm, looking down.
        m_view.SetTranslation(0, 0, 1000);
    }

    // Where the wrist shows for the values, in view pixels, as the pointer that drags it
    // would give them (the search adds half a pixel).
    CPoint WristPixel(int32_t shoulder, int32_t elbow)
    {
        // The probe poses the shared model. Call this before making the pose under test, or with
        // the values that pose already has, or the model will no longer match it.
        CArmPose probe(m_model.get());
        probe.SetValue(0, shoulder);
        probe.SetValue(1, elbow);
        probe.ApplyPose();
        CPoint screen;
        m_camera.ProjectPoint(CTransform(m_view, true).Apply(probe.GetHandlePosition(0)), &screen);
        return screen - CPoint { 0.5f, 0.5f };
    }

    // Every test gets a fresh fixture and with it a fresh arm, but poses within one test share
    // this model.
    std::unique_ptr<CSkinnedModel> m_model = MakeArm();
    CCamera m_camera;
    CTransform m_view;
};

TEST_F(JointTableTest, AddJointChecksRangeAndStepAndAddsAllTheSame)
{
    struct Case {
        int32_t min, max, step;
        bool valid;
    };
    // The table shows the rule: the range fits a signed byte, contains 0, and has both ends on a
    // multiple of the step. So 5 to 10 fails for lacking 0, and -45 to 100 by 15 fails because 100
    // is no multiple of 15.
    const std::array cases { Case { -90, 90, 15, true },  Case { 0, 0, 5, true },       Case { -128, 127, 1, true },
                             Case { -129, 0, 1, false },  Case { 5, 10, 5, false },      Case { 0, 128, 1, false },
                             Case { -10, -5, 5, false },  Case { -45, 100, 15, false },  Case { -40, 90, 15, false } };
    for (const Case& c : cases) {
        CArmPose pose(m_model.get());
        std::optional<CExpectedCheck> expected;
        // The expectation is set up for bad ranges alone and lasts to the end of this round, so a
        // report for a good range is not expected.
        if (!c.valid)
            expected.emplace("JointTable");
        // A bad joint is reported but still added, with the next free index 2, so the indices of
        // joints added later do not shift.
        EXPECT_EQ(pose.AddJoint(c.min, c.max, c.step), 2) << c.min << ".." << c.max << " by " << c.step;
        EXPECT_EQ(pose.GetJointCount(), 3);
        EXPECT_EQ(pose.GetValue(2), 0);
    }
}

TEST_F(JointTableTest, SetValuesOfAWrongCountReportsAndChangesNothing)
{
    CArmPose pose(m_model.get());
    const int32_t three[] = { 30, 45, 60 };
    {
        CExpectedCheck expected("JointTable");
        // Too many and too few values are both refused as a whole; the first values are not taken
        // over even though they would fit.
        pose.SetValues(3, three);
        pose.SetValues(1, three);
    }
    EXPECT_EQ(pose.GetValues(), (std::vector<int32_t> { 0, 0 }));
    EXPECT_FALSE(pose.TakeChanged(0, 1));
    // The first argument is the count, so the third number of the array is not used.
    pose.SetValues(2, three);
    EXPECT_EQ(pose.GetValues(), (std::vector<int32_t> { 30, 45 }));
    EXPECT_TRUE(pose.TakeChanged(0, 1));
}

TEST_F(JointTableTest, TakeChangedTestsItsSpanAlone)
{
    CArmPose pose(m_model.get());
    pose.SetValue(1, 15);
    // A last joint of -1 means the first joint alone: the mark on joint 1 is not seen here, and is
    // still there for the next line.
    EXPECT_FALSE(pose.TakeChanged(0, -1));
    EXPECT_TRUE(pose.TakeChanged(1, -1));
    EXPECT_FALSE(pose.TakeChanged(1, -1));
    pose.SetValue(0, 15);
    // One marked joint in the span is enough for true, and the call clears the span, as the second
    // try shows.
    EXPECT_TRUE(pose.TakeChanged(0, 1));
    EXPECT_FALSE(pose.TakeChanged(0, 1));
}

TEST_F(JointTableTest, TakeChangedOfABadSpanReportsAndKeepsTheMarks)
{
    struct Case {
        int first, last;
    };
    // The spans are reversed, start below 0, end past the last joint, or start past it. The last
    // of these is bad even with -1 as its end.
    for (const Case& c : { Case { 1, 0 }, Case { -1, 1 }, Case { 0, 2 }, Case { 2, -1 } }) {
        CArmPose pose(m_model.get());
        pose.SetValue(0, 15);
        pose.SetValue(1, 15);
        {
            CExpectedCheck expected("JointTable");
            EXPECT_FALSE(pose.TakeChanged(c.first, c.last)) << c.first << ".." << c.last;
        }
        // Taking the marks one by one proves that the refused call cleared neither of them.
        EXPECT_TRUE(pose.TakeChanged(0)) << c.first << ".." << c.last;
        EXPECT_TRUE(pose.TakeChanged(1)) << c.first << ".." << c.last;
    }
}

TEST_F(JointTableTest, SwapNegateAndCopyMarkWhatTheyTouch)
{
    CArmPose pose(m_model.get());
    pose.SetValue(0, -30);
    pose.SetValue(1, 60);
    // Takes the marks left by SetValue, so those found below come from NegateValue alone.
    pose.ApplyPose();
    pose.NegateValue(0);
    EXPECT_EQ(pose.GetValue(0), 30);
    EXPECT_FALSE(pose.TakeChanged(1));
    EXPECT_TRUE(pose.TakeChanged(0));
    // After the negation the values 30 and 60 each lie within both ranges, -90 to 90 and 0 to 90,
    // so they can change places.
    pose.SwapValues(0, 1);
    EXPECT_EQ(pose.GetValues(), (std::vector<int32_t> { 60, 30 }));
    pose.ApplyPose();

    CArmPose other(m_model.get());
    EXPECT_FALSE(other.EqualValues(pose));
    other.CopyValues(pose);
    EXPECT_TRUE(other.EqualValues(pose));
    // The test never calls ApplyPose on this pose after copying: CopyValues poses the model
    // itself.
    EXPECT_EQ(other.m_posed, (std::vector<int> { 0, 1 }));
}

// The model stands in the pose of every unmarked joint, so a read poses only what it changes,
// and what was marked before it.
TEST_F(JointTableTest, ReadingAPosePosesTheJointsItChanges)
{
    // The written arm needs its own model, or both poses would turn the same nodes and the wrists
    // would agree whatever was read.
    const std::unique_ptr<CSkinnedModel> writtenModel = MakeArm();
    CArmPose written(writtenModel.get());
    written.SetValue(1, 45);
    CArchiveWriter writer;
    written.Serialize(writer);
    // One byte for each joint in order: 0, then 45 as 0x2D. The value is written although it has
    // not been applied yet.
    EXPECT_EQ(writer.GetData(), std::string("\0\x2D", 2));

    CArmPose pose(m_model.get());
    CArchiveReader reader(writer.GetData());
    pose.Serialize(reader);
    EXPECT_EQ(pose.m_posed, (std::vector<int> { 1 }));
    EXPECT_EQ(pose.GetValues(), (std::vector<int32_t> { 0, 45 }));
    written.ApplyPose();
    const CVector3 wrist = pose.GetHandlePosition(0);
    const CVector3 writtenWrist = written.GetHandlePosition(0);
    EXPECT_NEAR(wrist.x, writtenWrist.x, 1e-3);
    EXPECT_NEAR(wrist.y, writtenWrist.y, 1e-3);

    // Setting a value marks the joint even when the value stays the same. The second read changes
    // nothing, so joint 0 is posed for its old mark and joint 1 is left alone.
    pose.SetValue(0, 0);
    CArchiveReader again(writer.GetData());
    pose.Serialize(again);
    EXPECT_EQ(pose.m_posed, (std::vector<int> { 0 }));
}

TEST_F(JointTableTest, AHandleOnAVertexFollowsItsNode)
{
    // The model is handed a span, which does not own its elements; the static array lives long
    // enough in any case.
    static const std::array<CModelVertex, 1> vertex { CModelVertex { 200, 10, 0 } };
    const std::unique_ptr<CSkinnedModel> model = MakeArm(vertex);
    CArmPose pose(model.get());
    // Vertex numbers start at 1, as 0 stands for the node. The vertex has no weights, so it is the
    // handle's node 3 that carries it.
    const int handle = pose.AddHandle(0, 3, 1);
    const CVector3 rest = pose.GetHandlePosition(handle);
    EXPECT_NEAR(rest.x, 200, 1e-3);
    EXPECT_NEAR(rest.y, 10, 1e-3);
    pose.SetValue(0, 90);
    pose.ApplyPose();
    const CVector3 turned = pose.GetHandlePosition(handle);
    // A quarter turn about z takes (x, y) to (-y, x), so (200, 10) becomes (-10, 200).
    EXPECT_NEAR(turned.x, -10, 1e-3);
    EXPECT_NEAR(turned.y, 200, 1e-3);
}

TEST_F(JointTableTest, TheTwoJointSearchReachesTheTargetCell)
{
    struct Case {
        int32_t shoulder, elbow;
    };
    // With two equal bones a point can be reached with the elbow bent to either side. The elbow's
    // range of 0 to 90 leaves one solution, so exact values can be demanded.
    for (const Case& c : { Case { 45, 60 }, Case { -90, 90 }, Case { 15, 0 }, Case { -30, 30 } }) {
        const CPoint target = WristPixel(c.shoulder, c.elbow);
        CArmPose pose(m_model.get());
        pose.SetValue(0, 90);
        pose.SetValue(1, 45);
        pose.ApplyPose();
        pose.DragHandleTo(0, target, m_camera, m_view);
        EXPECT_EQ(pose.GetValues(), (std::vector<int32_t> { c.shoulder, c.elbow })) << c.shoulder << ", " << c.elbow;
        // The drag has already applied what it found and left no marks.
        EXPECT_FALSE(pose.TakeChanged(0, 1));
    }
}

TEST_F(JointTableTest, AOneJointDragMovesOnlyWhenItGainsMoreThanTheMargin)
{
    struct Case {
        // Beyond the middle of the two wrist positions, towards the elbow's 15, in pixels.
        float beyondMiddle;
        int32_t expected;
    };
    const CPoint at0 = WristPixel(0, 0);
    const CPoint at15 = WristPixel(0, 15);
    const CPoint along = at15 - at0;
    const float distance = std::hypot(along.x, along.y);
    // A target b pixels beyond the middle is 2b nearer to the second position than to the first.
    // At 0.39 the gain is 0.78 and the joint stays; at 0.45 it is 0.9 and the joint moves.
    for (const Case& c : { Case { 0.3f, 0 }, Case { 0.39f, 0 }, Case { 0.45f, 15 }, Case { 2, 15 } }) {
        CArmPose pose(m_model.get());
        const float t = 0.5f + c.beyondMiddle / distance;
        pose.DragHandleTo(1, at0 + CPoint { along.x * t, along.y * t }, m_camera, m_view);
        EXPECT_EQ(pose.GetValue(1), c.expected) << c.beyondMiddle;
        EXPECT_EQ(pose.GetValue(0), 0);
    }
}

TEST_F(JointTableTest, ATwoJointDragThatCannotGainKeepsThePose)
{
    CArmPose pose(m_model.get());
    pose.SetValue(0, 30);
    pose.SetValue(1, 45);
    pose.ApplyPose();
    // The wrist is 0.7 pixels from the target, so even a perfect hit could gain no more than that.
    pose.DragHandleTo(0, WristPixel(30, 45) + CPoint { 0.7f, 0 }, m_camera, m_view);
    EXPECT_EQ(pose.GetValues(), (std::vector<int32_t> { 30, 45 }));
}

TEST_F(JointTableTest, AStoredPoseIsReadOnlyWhenWhole)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool read;
    };
    // The bytes are signed: 0xF1 is -15 and 0x2D is 45. In the out of range case 0x5F is 95, above
    // the elbow's 90. In the escaped case 0x1E comes twice to give one value, 30, so three bytes
    // fill two joints.
    const std::array cases { Case { "whole", std::string("\xF1\x2D", 2), true },
                             Case { "short", std::string("\xF1", 1), false },
                             Case { "long", std::string("\xF1\x2D\x00", 3), false },
                             Case { "empty", std::string(), false },
                             Case { "record end inside", std::string("\xF1\x1F\x2D", 3), false },
                             Case { "out of range", std::string("\xF1\x5F", 2), false },
                             Case { "escaped", std::string("\x1E\x1E\x2D", 3), true } };
    for (const Case& c : cases) {
        CArmPose pose(m_model.get());
        // A starting value of 60 makes a partial read visible: in most of the failing cases the
        // first byte alone is a valid shoulder value and must still not be taken over.
        pose.SetValue(0, 60);
        pose.ApplyPose();
        EXPECT_EQ(pose.ReadStoredPose(c.bytes, 4, 34), c.read) << c.name;
        if (c.read)
            EXPECT_EQ(pose.GetValue(1), 45) << c.name;
        else
            EXPECT_EQ(pose.GetValues(), (std::vector<int32_t> { 60, 0 })) << c.name;
    }
}

}
