// The pose-edit pane on a two-bone arm seen from above: its handles picked where they show,
// and dragged through the figure's joint search to the pointer.

#include "dialogs/PoseEditPane.h"

#include "Camera.h"
#include "ExpectedCheck.h"
#include "Joint.h"
#include "SkinnedModel.h"
#include "dialogs/DialogPreviewPane.h"
#include "paths/JointTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr float kBone = 100;
constexpr float kEyeHeight = 1000;
constexpr float kPaneSide = 320;

// A shoulder at the origin and an elbow, each turning about the vertical, and the hand at
// the end of the second bone. Handle 0 is the hand on both joints, handle 1 the hand on the
// elbow alone.
class CTwoBonePose final : public CJointTable {
public:
    enum : int { kShoulder = 0, kElbow = 1 };
    enum : int { kHandOnBoth = 0, kHandOnElbow = 1 };

    explicit CTwoBonePose(CSkinnedModel* model) : CJointTable(model)
    {
        AddJoint(-90, 90, 10);
        AddJoint(0, 90, 10);
        AddHandle(kShoulder, kElbow, 0, 2, 0);
        AddHandle(kElbow, 2, 0);
        ApplyPose();
    }

    bool IsHandleShown(int handle, const CVector3& eye) const override
    {
        m_eyes.push_back(eye);
        return handle != m_hiddenHandle;
    }
    std::vector<CStringTable::Id> GetPresetIds() const override { return { UiText::Trevalle }; }
    const CJointTable& GetPresetPose(CStringTable::Id) const override { return *this; }
    void ApplyPose() override
    {
        for (int joint : { kShoulder, kElbow }) {
            if (!TakeChanged(joint))
                continue;
            float angles[3] { 0, 0, static_cast<float>(GetValue(joint)) };
            GetModel()->GetJoints()[static_cast<size_t>(joint)]->SetAngles(angles, CJoint::kAbsolute);
        }
    }

    int m_hiddenHandle { -1 };
    mutable std::vector<CVector3> m_eyes;
};

CSkinnedModel MakeArm()
{
    CSkinnedModel model({}, {}, {}, {});
    model.AddJoint(-1, 0, "Z", 0, 0, 0, 0, 0, 0);
    model.AddJoint(0, 0, "Z", kBone, 0, 0, 0, 0, 0);
    model.AddJoint(1, 0, "Z", kBone, 0, 0, 0, 0, 0);
    return model;
}

// Where the hand lies for the joint values, in degrees counterclockwise seen from above.
CVector3 HandAt(float shoulder, float elbow)
{
    const float a = shoulder * std::numbers::pi_v<float> / 180;
    const float b = (shoulder + elbow) * std::numbers::pi_v<float> / 180;
    return { kBone * (std::cos(a) + std::cos(b)), kBone * (std::sin(a) + std::sin(b)), 0 };
}

class PoseEditPaneTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_pane.SetFrame({ 0, 0, kPaneSide, kPaneSide });
        m_pane.SetFigure(&m_pose, [this] { ++m_dragEnds; });
        CTransform eye;
        eye.SetTranslation(0, 0, kEyeHeight);
        m_pane.SetViewTransform(eye);
    }

    // The pixel whose top left corner the search moves by half a pixel onto the point.
    CPoint PixelOf(const CVector3& world) const
    {
        CPoint screen;
        m_pane.MakeCamera().ProjectPoint({ world.x, world.y, world.z - kEyeHeight }, &screen);
        return { screen.x - 0.5f, screen.y - 0.5f };
    }

    void Press(CPoint point) { m_pane.NativeMouseDown({ point, {} }); }
    void Move(CPoint point) { m_pane.NativeMouseMove({ point, {} }); }
    void Release(CPoint point) { m_pane.NativeMouseUp({ point, {} }); }

    void Drag(int handle, CPoint to)
    {
        const CPoint from = PixelOf(m_pose.GetHandlePosition(handle));
        Press(from);
        ASSERT_TRUE(m_pane.IsDragging());
        ASSERT_EQ(m_pane.GetDraggedHandle(), handle);
        Move(to);
        Release(to);
    }

    std::vector<int32_t> Values() const { return m_pose.GetValues(); }

    CSkinnedModel m_arm { MakeArm() };
    CTwoBonePose m_pose { &m_arm };
    CPoseEditPane m_pane { kPaneSide, kPaneSide };
    int m_dragEnds { 0 };
};

TEST_F(PoseEditPaneTest, TheArmStandsWhereItsJointsPutIt)
{
    m_pose.SetValue(CTwoBonePose::kShoulder, 30);
    m_pose.SetValue(CTwoBonePose::kElbow, 50);
    m_pose.ApplyPose();
    const CVector3 hand = m_pose.GetHandlePosition(CTwoBonePose::kHandOnBoth);
    const CVector3 expected = HandAt(30, 50);
    EXPECT_NEAR(hand.x, expected.x, 0.01f);
    EXPECT_NEAR(hand.y, expected.y, 0.01f);
}

TEST_F(PoseEditPaneTest, DraggingTheHandOnBothJointsReachesTheCellUnderThePointer)
{
    struct Case {
        int shoulder;
        int elbow;
    };
    // The hand's other handle, drawn over this one, out of the way.
    m_pose.m_hiddenHandle = CTwoBonePose::kHandOnElbow;
    for (const Case target : { Case { 40, 60 }, Case { -70, 90 }, Case { 90, 10 }, Case { -30, 0 } }) {
        SCOPED_TRACE(testing::Message() << target.shoulder << ", " << target.elbow);
        Drag(CTwoBonePose::kHandOnBoth, PixelOf(HandAt(static_cast<float>(target.shoulder),
                                                        static_cast<float>(target.elbow))));
        EXPECT_EQ(Values(), (std::vector<int32_t> { target.shoulder, target.elbow }));
        EXPECT_FALSE(m_pane.IsDragging());
    }
    EXPECT_EQ(m_dragEnds, 4);
}

TEST_F(PoseEditPaneTest, ADragThatGainsNoMoreThanTheMarginLeavesThePose)
{
    // The pointer on the line between the hand at elbow 30 and at elbow 40, nearer to the
    // second by the gain: the search moves only for a gain above 0.8 pixels.
    struct Case {
        float gain;
        int32_t elbow;
    };
    for (const Case c : { Case { 0.5f, 30 }, Case { 0.75f, 30 }, Case { 1.5f, 40 } }) {
        SCOPED_TRACE(c.gain);
        m_pose.SetValue(CTwoBonePose::kShoulder, 0);
        m_pose.SetValue(CTwoBonePose::kElbow, 30);
        m_pose.ApplyPose();
        const CPoint a = PixelOf(HandAt(0, 30));
        const CPoint b = PixelOf(HandAt(0, 40));
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        const float along = (length + c.gain) / 2 / length;
        Drag(CTwoBonePose::kHandOnElbow, { a.x + along * (b.x - a.x), a.y + along * (b.y - a.y) });
        EXPECT_EQ(Values(), (std::vector<int32_t> { 0, c.elbow }));
    }
}

TEST_F(PoseEditPaneTest, APressBesideEveryHandleStartsNoDrag)
{
    const std::vector<int32_t> before = Values();
    const CPoint hand = PixelOf(m_pose.GetHandlePosition(CTwoBonePose::kHandOnBoth));
    // On the shoulder's origin, which carries no handle, and far from the arm.
    for (const CPoint miss : { PixelOf({ 0, 0, 0 }), CPoint { hand.x - 40, hand.y + 40 } }) {
        Press(miss);
        EXPECT_FALSE(m_pane.IsDragging());
        Move(PixelOf(HandAt(40, 60)));
        Release(PixelOf(HandAt(40, 60)));
        EXPECT_EQ(Values(), before);
    }
    EXPECT_EQ(m_dragEnds, 0);
}

TEST_F(PoseEditPaneTest, AHandleTheFigureHidesFromTheEyeCannotBePicked)
{
    const CPoint hand = PixelOf(m_pose.GetHandlePosition(CTwoBonePose::kHandOnBoth));
    // Both handles lie on the hand; the one drawn last is picked.
    EXPECT_EQ(m_pane.HandleAt(hand), CTwoBonePose::kHandOnElbow);
    m_pose.m_hiddenHandle = CTwoBonePose::kHandOnElbow;
    EXPECT_EQ(m_pane.HandleAt(hand), CTwoBonePose::kHandOnBoth);
    m_pose.m_hiddenHandle = CTwoBonePose::kHandOnBoth;
    EXPECT_EQ(m_pane.HandleAt(hand), CTwoBonePose::kHandOnElbow);
    // The figure is asked with the eye's position.
    ASSERT_FALSE(m_pose.m_eyes.empty());
    EXPECT_EQ(m_pose.m_eyes.back().z, kEyeHeight);
}

TEST_F(PoseEditPaneTest, TheActivePreviewGivesTheDirection)
{
    CDialogPreviewPane first(m_pane, 80, 80);
    CDialogPreviewPane second(m_pane, 80, 80);
    CTransform side;
    side.SetRotationX(90);
    side.SetTranslation(0, -900, 100);
    second.SetViewTransform(side);
    EXPECT_EQ(m_pane.GetPreviewPanes(), (std::vector<CDialogPreviewPane*> { &first, &second }));

    m_pane.SetActivePane(&first);
    m_pane.SetActivePane(&second);
    EXPECT_EQ(m_pane.GetActivePane(), &second);
    EXPECT_TRUE(m_pane.m_viewTransform == side);
}

TEST_F(PoseEditPaneTest, APreviewThatGoesLeavesThePane)
{
    {
        CDialogPreviewPane preview(m_pane, 80, 80);
        m_pane.SetActivePane(&preview);
    }
    EXPECT_TRUE(m_pane.GetPreviewPanes().empty());
    EXPECT_EQ(m_pane.GetActivePane(), nullptr);
}

TEST(PoseEditPaneWithoutFigureTest, ReadingTheFigureFailsACheck)
{
    CPoseEditPane pane(320, 320);
    CExpectedCheck expected("PoseEditPane");
    EXPECT_EQ(pane.GetFigure(), nullptr);
}

TEST(ScenePaneSizeTest, APaneIsFixedOnEachAxisWithASize)
{
    struct Case {
        CSize size;
        CSizeRange horizontal;
        CSizeRange vertical;
    };
    const Case cases[] {
        { { 320, 320 }, { 320, 320, 320, 0 }, { 320, 320, 320, 0 } },
        { { 80.4f, 79.6f }, { 80, 80, 80, 0 }, { 80, 80, 80, 0 } },
        { { 0, 80 }, { 0, 0, 0, 1 }, { 80, 80, 80, 0 } },
    };
    for (const Case& c : cases) {
        CPoseEditPane pane(c.size.width, c.size.height);
        pane.ComputeSizes();
        EXPECT_EQ(pane.GetHorizontalRange(), c.horizontal);
        EXPECT_EQ(pane.GetVerticalRange(), c.vertical);
    }
}

}
