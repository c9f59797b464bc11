/*
 * Turns the joint values and hand shapes of a human figure into node angles on its skinned model,
 * and reads, writes, mirrors and compares them. Changes are marked first and posed later:
 * ApplyPose goes through the hands, arms, legs and body and sets only the groups with a changed
 * value. The two sides share one set of routines, told apart by a first joint, a first node and a
 * sign. Joint numbers tie the tables, the presets, the record and the posing code together, so
 * their order must stay the same in all of them.
 */
#include "paths/HumanPose.h"

#include "Archive.h"
#include "Check.h"
#include "Joint.h"
#include "SkinnedModel.h"
#include "Transform.h"
#include "figures/FigureModels.h"

#include <array>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace {

// Indexed by joint number. Entries 0 to 8 and 9 to 17 are equal, so Mirror can exchange the sides
// without a value leaving its range. Joints 18, 20 and 21, which Mirror negates, have ranges
// symmetric about 0; the lean, joint 19, runs from -30 to 45 and is not negated.
constexpr std::array<CJointTable::JointRange, CHumanPose::kJointCount> kRanges { {
    { -45, 90, 15 }, { 0, 120, 15 }, { -45, 90, 15 }, { -90, 90, 15 }, { 0, 120, 15 }, { 0, 90, 15 },
    { -10, 45, 5 },  { -45, 90, 15 }, { 0, 90, 15 },  { -45, 90, 15 }, { 0, 120, 15 }, { -45, 90, 15 },
    { -90, 90, 15 }, { 0, 120, 15 }, { 0, 90, 15 },  { -10, 45, 5 },  { -45, 90, 15 }, { 0, 90, 15 },
    { -45, 45, 15 }, { -30, 45, 5 }, { -30, 30, 5 },  { -75, 75, 15 },
} };

// Rows 8 to 15 repeat rows 0 to 7 for the second side: limb joints are 9 higher, arm nodes 24
// higher and leg nodes 5 higher. Rows 7 and 15 both belong to the torso bend, joint 18.
constexpr std::array<CJointTable::HandleRow, 20> kHandles { {
    { 1, 2, 10, 11, 0 }, { 0, 4, 11, 12, 0 },
    { 3, -1, -1, 16, 0 }, { 6, -1, -1, 58, 0 },
    { 7, -1, -1, 58, 0 }, { 8, -1, -1, 59, 0 },
    { 5, -1, -1, 61, 0 }, { 18, -1, -1, 10, 0 },
    { 10, 11, 34, 35, 0 }, { 9, 13, 35, 36, 0 },
    { 12, -1, -1, 40, 0 }, { 15, -1, -1, 63, 0 },
    { 16, -1, -1, 63, 0 }, { 17, -1, -1, 64, 0 },
    { 14, -1, -1, 66, 0 }, { 18, -1, -1, 34, 0 },
    { 20, -1, -1, 6, 0 }, { 19, 20, 0, 8, 0 },
    { 19, -1, -1, 8, 0 }, { 21, -1, -1, 8, HumanVertex::kNose },
} };

// These four lists hold handle numbers, the row numbers of kHandles, so inserting or moving a row
// there means renumbering them. The left list is the right one with 8 added, apart from handle 18,
// the body's lean, which is in both.
constexpr std::array kShownFromLeft { 8, 9, 10, 12, 13, 14, 15, 18 };
constexpr std::array kShownFromRight { 0, 1, 2, 4, 5, 6, 7, 18 };
constexpr std::array kShownFromAbove { 0, 1, 2, 7, 8, 9, 10, 15, 17, 19 };
constexpr std::array kShownOtherwise { 0, 1, 2, 3, 6, 8, 9, 10, 11, 14, 16, 19 };

// The values stand in joint order: five for the first arm, four for its leg, the same nine for the
// second side, then torso bend, lean, turn and head. The third preset is the second one as Mirror
// would change it: sides and hands exchanged, the head at -30 in place of 30.
struct Preset {
    std::array<int32_t, CHumanPose::kJointCount> values;
    int32_t firstHand, secondHand;
};
// Presets UiText::HandlerRunning to UiText::HandlerPointingRight; UiText::HandlerStanding is the
// constructed pose.
constexpr std::array<Preset, 3> kPresets { {
    { { -45, 15, -45, 15, 75, 0, -5, 45, 45, 30, 15, 45, 0, 75, 0, -5, -15, 60, 0, 5, 0, 0 },
      CHumanPose::kFist, CHumanPose::kFist },
    { { 30, 60, 30, 60, 15, 0, -5, -15, 60, -45, 15, -45, 15, 75, 0, -5, 45, 45, 0, 5, 0, 30 },
      CHumanPose::kPointing, CHumanPose::kFist },
    { { -45, 15, -45, 15, 75, 0, -5, 45, 45, 30, 60, 30, 60, 15, 0, -5, -15, 60, 0, 5, 0, -30 },
      CHumanPose::kFist, CHumanPose::kPointing },
} };

// The first hand's finger angles of each shape; the second hand's nodes are 24 higher.
using NodeAngles = CJointTable::NodeAngles;
constexpr int kSecondHandOffset = 24;
const std::array<NodeAngles, 15> kRelaxedHand { {
    { 13, { 82.382f, 19.603f, 32.653f } }, { 14, { -0.02f, -1.156f, 7.61f } }, { 15, { 0, 0, 10.35f } },
    { 17, { 0, 9, 17 } }, { 18, { 0, 0, 7 } },  { 19, { 0, 0, 7 } },  { 21, { 0, 6, 19 } }, { 22, { 0, 0, 9 } },
    { 23, { 0, 0, 9 } },  { 25, { 0, 3, 22 } }, { 26, { 0, 0, 12 } }, { 27, { 0, 0, 12 } }, { 29, { 0, 0, 25 } },
    { 30, { 0, 0, 15 } }, { 31, { 0, 0, 15 } },
} };
// Together with kCurledFingers these six nodes make the same 15 that kRelaxedHand sets. A shape
// that left one out would not set it, and the finger could keep the angle of the shape before.
const std::array<NodeAngles, 6> kFistThumbAndIndex { {
    { 13, { 82, 25, 13 } }, { 14, { 0, 0, 10 } }, { 15, { 0, 0, 45 } },
    { 17, { 0, 0, 90 } }, { 18, { 0, 0, 100 } }, { 19, { 0, 0, 45 } },
} };
const std::array<NodeAngles, 6> kPointingThumbAndIndex { {
    { 13, { 82, 10, 15 } }, { 14, { 0, 0, 10 } }, { 15, { 0, 0, 45 } },
    { 17, { 0, 10, 5 } }, { 18, { 0, 0, 0 } }, { 19, { 0, 0, 0 } },
} };
// A fist and a pointing hand curl the three other fingers.
const std::array<NodeAngles, 9> kCurledFingers { {
    { 21, { 0, 0, 90 } }, { 25, { 0, 0, 90 } }, { 29, { 0, 0, 90 } },
    { 22, { 0, 0, 100 } }, { 26, { 0, 0, 100 } }, { 30, { 0, 0, 100 } },
    { 23, { 0, 0, 45 } }, { 27, { 0, 0, 45 } }, { 31, { 0, 0, 45 } },
} };

// Within an arm the joints are swing, raise, turn, twist and elbow. Within a leg they are the turn
// about the hip-ankle line, the two hip angles and the knee. kBodyTurn has to equal
// CHumanPose::kBodyTurnJoint, which the drawing code uses to order the arms.
enum Joint : int {
    kFirstArm = 0,
    kFirstLeg = 5,
    kSecondArm = 9,
    kSecondLeg = 14,
    kTorsoBend = 18,
    kBodyLean = 19,
    kBodyTurn = 20,
    kHeadTurn = 21,
};
constexpr int kArmJoints = 5;
constexpr int kLegJoints = 4;
// PoseArm sets three nodes in a row from here, shoulder, elbow and wrist: 10 to 12, and 34 to 36
// for the second arm.
constexpr int kFirstArmNode = 10;
constexpr int kSecondArmNode = 34;
// The shin and the ankle follow the thigh as the next two nodes: 57 to 59, and 62 to 64 for the
// second leg.
constexpr int kFirstThigh = 57;
constexpr int kSecondThigh = 62;
constexpr int kHipsNode = 0;
constexpr int kHeadNode = 7;
constexpr std::array kTorso { 5, 4, 3, 2 };
// The arm's rest raise from the body's side, in degrees.
constexpr float kArmRest = 75;

// An arm's reference points in the space of (shoulder swing, raise, turn, elbow): a hanging
// arm, a bent elbow and a raised pointing arm.
using ArmPoint = std::array<int32_t, 4>;
constexpr ArmPoint kHangingArm { 0, 0, 0, 15 };
constexpr ArmPoint kBentArm { 0, 0, 0, 90 };
constexpr ArmPoint kRaisedArm { 30, 60, 30, 15 };
constexpr int32_t kHangingCode = 0;
constexpr int32_t kBentCode = 1;
constexpr int32_t kRaisedCode = 2;

// The distances are only compared with each other, so the square root is not needed and the sum
// stays in whole numbers.
int32_t SquaredDistance(const ArmPoint& a, const ArmPoint& b)
{
    int32_t sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    return sum;
}

// The poses all work on this one model, so it shows whichever was posed last; what tells the
// presets apart is the values and hand shapes each table keeps. The model is declared first so
// that it exists before the poses are made and outlives them.
struct Presets {
    std::unique_ptr<CSkinnedModel> model = MakeHumanModel();
    std::map<CStringTable::Id, std::unique_ptr<CHumanPose>> poses;

    Presets()
    {
        poses[CHumanPose::kFirstPresetId] = std::make_unique<CHumanPose>(model.get());
        for (size_t i = 0; i < kPresets.size(); ++i) {
            auto pose = std::make_unique<CHumanPose>(model.get());
            pose->SetValues(CHumanPose::kJointCount, kPresets[i].values.data());
            pose->SetFirstHandShape(kPresets[i].firstHand);
            pose->SetSecondHandShape(kPresets[i].secondHand);
            // The ids from kFirstPresetId on must follow one another in the order of kPresets:
            // index 0 gets the id after the standing pose.
            poses[static_cast<CStringTable::Id>(CHumanPose::kFirstPresetId + 1 + i)] = std::move(pose);
        }
    }
};

}

CHumanPose::CHumanPose(CSkinnedModel* model) : CJointTable(model)
{
    // The joints have to exist before ApplyPose reads their values. The hand flags start out true,
    // so this first call poses both hands as well.
    AddJointsAndHandles(kRanges, kHandles);
    ApplyPose();
}

// Nothing is posed here. The changed flags are copied too, so a hand shape still waiting to be
// posed in the other figure is posed by the copy's next ApplyPose.
CHumanPose::CHumanPose(const CHumanPose& other, CSkinnedModel* model)
    : CJointTable(other, model), m_firstHand(other.m_firstHand), m_secondHand(other.m_secondHand),
      m_firstHandChanged(other.m_firstHandChanged), m_secondHandChanged(other.m_secondHandChanged)
{
}

void CHumanPose::Serialize(CArchive& archive)
{
    if (!HasFullPose(archive)) {
        SerializeArmCodes(archive);
        return;
    }
    // Reading overwrites the shapes, so the old ones are kept to tell whether a hand really
    // changed. A relaxed hand that reads 7 becomes 0 again and is not marked.
    const int32_t firstBefore = m_firstHand;
    const int32_t secondBefore = m_secondHand;
    archive.SerializeInt8(m_firstHand);
    archive.SerializeInt8(m_secondHand);
    if (archive.IsReading()) {
        // A shape of no hand reads as relaxed. A hand keeps its pose when its shape stays.
        if (!IsHandShape(m_firstHand))
            m_firstHand = kRelaxed;
        if (!IsHandShape(m_secondHand))
            m_secondHand = kRelaxed;
        // A mark set earlier and not yet posed is kept, even when this read leaves the shape as it
        // was.
        m_firstHandChanged = m_firstHandChanged || m_firstHand != firstBefore;
        m_secondHandChanged = m_secondHandChanged || m_secondHand != secondBefore;
    }
    // The joint values follow the two hand shapes. CHumanShape::SerializePose handles the same
    // sequence of 2 + 22 bytes without a pose, so a change to this order has to be made there too.
    CJointTable::Serialize(archive);
}

void CHumanPose::CopyExtraState(const CJointTable& other)
{
    const auto* human = dynamic_cast<const CHumanPose*>(&other);
    if (!ZCHECK(human))
        return;
    SetFirstHandShape(human->m_firstHand);
    SetSecondHandShape(human->m_secondHand);
}

// The sideways part of the direction decides first, however small beside the others: (0.02, 0,
// 0.99) takes the left list. Only within 0.01 of zero do z and y count: (0, 0.3, 0.9) takes the
// list from above, and equal values take the last one.
bool CHumanPose::IsHandleShown(int handle, const CVector3& d) const
{
    constexpr float kSideways = 0.01f;
    if (d.x > kSideways)
        return Contains(kShownFromLeft, handle);
    if (d.x < -kSideways)
        return Contains(kShownFromRight, handle);
    if (d.z > d.y)
        return Contains(kShownFromAbove, handle);
    return Contains(kShownOtherwise, handle);
}

std::vector<CStringTable::Id> CHumanPose::GetPresetIds() const
{
    std::vector<CStringTable::Id> ids;
    for (CStringTable::Id id = kFirstPresetId; id <= kLastPresetId; ++id)
        ids.push_back(id);
    ids.push_back(UiText::Trevalle);
    return ids;
}

const CJointTable& CHumanPose::GetPresetPose(CStringTable::Id id) const
{
    // Built on the first call and kept until the program ends, so the references given out stay
    // valid.
    static const Presets presets;
    // An id outside the range gives the standing pose, which also keeps at() from throwing.
    if (!ZCHECK(id >= kFirstPresetId && id <= kLastPresetId))
        id = kFirstPresetId;
    return *presets.poses.at(id);
}

void CHumanPose::ApplyPose()
{
    if (m_firstHandChanged)
        PoseHand(m_firstHand, 0, 1);
    if (m_secondHandChanged)
        PoseHand(m_secondHand, kSecondHandOffset, -1);
    m_firstHandChanged = false;
    m_secondHandChanged = false;
    // An arm's angles are worked out from several joints together, so a change to any of joints 0
    // to 4 poses the whole arm.
    if (TakeChanged(kFirstArm, kFirstArm + kArmJoints - 1))
        PoseArm(kFirstArm, kFirstArmNode, 1);
    if (TakeChanged(kSecondArm, kSecondArm + kArmJoints - 1))
        PoseArm(kSecondArm, kSecondArmNode, -1);
    if (TakeChanged(kFirstLeg, kFirstLeg + kLegJoints - 1))
        PoseLeg(kFirstLeg, kFirstThigh, 1);
    if (TakeChanged(kSecondLeg, kSecondLeg + kLegJoints - 1))
        PoseLeg(kSecondLeg, kSecondThigh, -1);
    PoseBody();
}

void CHumanPose::SetFirstHandShape(int32_t shape)
{
    m_firstHand = ZCHECK(IsHandShape(shape)) ? shape : kRelaxed;
    m_firstHandChanged = true;
    ApplyPose();
}

void CHumanPose::SetSecondHandShape(int32_t shape)
{
    m_secondHand = ZCHECK(IsHandShape(shape)) ? shape : kRelaxed;
    m_secondHandChanged = true;
    ApplyPose();
}

bool CHumanPose::EqualHandShapes(const CJointTable& other) const
{
    const auto* human = dynamic_cast<const CHumanPose*>(&other);
    return human && human->m_firstHand == m_firstHand && human->m_secondHand == m_secondHand;
}

void CHumanPose::Mirror()
{
    // Equal shapes look the same after the exchange, so the hands need no new pose.
    if (m_firstHand != m_secondHand) {
        std::swap(m_firstHand, m_secondHand);
        m_firstHandChanged = true;
        m_secondHandChanged = true;
    }
    // One loop covers arm and leg because each leg's joints directly follow its arm's: joints 0 to
    // 8 change places with 9 to 17.
    for (int i = 0; i < kArmJoints + kLegJoints; ++i)
        SwapValues(kFirstArm + i, kSecondArm + i);
    for (int i : { kTorsoBend, kBodyTurn, kHeadTurn })
        NegateValue(i);
    ApplyPose();
}

void CHumanPose::SerializeArmCodes(CArchive& archive)
{
    if (!archive.IsReading()) {
        for (int first : { kFirstArm, kSecondArm }) {
            // The twist, joint first + 3, is left out of the comparison; the fourth number is the
            // elbow.
            const ArmPoint arm { GetValue(first), GetValue(first + 1), GetValue(first + 2), GetValue(first + 4) };
            const int32_t hanging = SquaredDistance(arm, kHangingArm);
            const int32_t bent = SquaredDistance(arm, kBentArm);
            const int32_t raised = SquaredDistance(arm, kRaisedArm);
            int32_t code = kHangingCode;
            // The code of the nearest reference is written, and a tie for nearest that involves no
            // clear winner gives hanging. With only the elbow bent, 60 degrees is 2025 from
            // hanging, 900 from bent and 7425 from raised, so it is written as bent; 45 degrees is
            // written as hanging.
            if (bent < hanging && bent < raised)
                code = kBentCode;
            else if (raised < hanging && raised < bent)
                code = kRaisedCode;
            archive.SerializeInt8(code);
        }
        return;
    }
    for (int first : { kFirstArm, kSecondArm }) {
        int32_t code = kHangingCode;
        archive.SerializeInt8(code);
        if (code == kRaisedCode) {
            (first == kFirstArm ? m_firstHand : m_secondHand) = kPointing;
            (first == kFirstArm ? m_firstHandChanged : m_secondHandChanged) = true;
            // These are joints first to first + 3, so the last number is the twist and not the
            // elbow as in kRaisedArm. The elbow keeps its value.
            const ArmPoint raised { 30, 60, 30, 60 };
            for (int i = 0; i < 4; ++i)
                SetValue(first + i, raised[static_cast<size_t>(i)]);
        } else if (code == kBentCode) {
            SetValue(first + 4, kBentArm[3]);
        }
    }
    // One call poses both arms and any hand marked above. A hanging or unknown code has changed
    // nothing.
    ApplyPose();
}

void CHumanPose::PoseHand(int32_t shape, int nodeOffset, float sign)
{
    if (!ZCHECK(IsHandShape(shape)))
        shape = kRelaxed;
    auto apply = [&](std::span<const NodeAngles> list) {
        // The shared tables are constant, so the node numbers and signs are changed in a copy. For
        // the second hand, node 13 with (82, 25, 13) becomes node 37 with (-82, -25, 13).
        std::vector<NodeAngles> hand(list.begin(), list.end());
        for (NodeAngles& node : hand) {
            node.node += nodeOffset;
            node.angles[0] *= sign;
            node.angles[1] *= sign;
        }
        // ApplyNodeAngles gets a pointer and no count; the empty entry closes the list.
        hand.push_back({});
        ApplyNodeAngles(hand.data());
    };
    if (shape == kRelaxed) {
        apply(kRelaxedHand);
        return;
    }
    apply(shape == kFist ? std::span<const NodeAngles>(kFistThumbAndIndex)
                         : std::span<const NodeAngles>(kPointingThumbAndIndex));
    apply(kCurledFingers);
}

void CHumanPose::PoseArm(int first, int firstNode, float side)
{
    CSkinnedModel& model = *GetModel();
    const auto j = [&](int i) { return static_cast<float>(GetValue(first + i)); };
    float swing = j(0);
    float twist = j(3);
    // A straight arm shares the twist with the swing.
    if (GetValue(first + 4) == 0) {
        // The sum of the two is kept and split one to two: a swing of 0 with a twist of 90 becomes
        // 30 and 60.
        swing = (j(0) + j(3)) / 3;
        twist = 2 * swing;
    }
    // The second arm's frames are the first's mirror images with their z axes turned over, as
    // the hands' are: its angles about x and y change sign.
    float shoulder[3] = { -side * swing, side * (kArmRest - j(1)), -j(2) };
    // With swing 30, raise 60 and turn 30 the first arm gets (-30, 15, -30) and the second (30,
    // -15, -30). A raise of 75 brings the second angle to 0.
    Node(model, firstNode).SetAngles(shoulder, CJoint::kRelativeToRest);
    // Half the twist goes to the elbow and half to the wrist, so that it spreads along the
    // forearm.
    float elbow[3] = { -side * twist / 2, 0, -j(4) };
    Node(model, firstNode + 1).SetAngles(elbow, CJoint::kAbsolute);
    float wrist[3] = { -side * twist / 2, 0, 0 };
    Node(model, firstNode + 2).SetAngles(wrist, CJoint::kRelativeToRest);
}

void CHumanPose::PoseLeg(int first, int thigh, float side)
{
    CSkinnedModel& model = *GetModel();
    const auto j = [&](int i) { return static_cast<float>(GetValue(first + i)); };
    // The knee and hip are set before the turn, since both move the ankle that gives the turn its
    // axis.
    float shin[3] = { 0, 0, -j(3) };
    Node(model, thigh + 1).SetAngles(shin, CJoint::kRelativeToRest);
    float hip[3] = { 0, side * j(1), j(2) };
    CJoint& thighNode = Node(model, thigh);
    thighNode.SetAngles(hip, CJoint::kOnTopOfRest, "YZ");
    // The whole leg turns about the line from the hip to the ankle.
    const CVector3 ankle = CTransform(thighNode.GetWorldTransform(), true)
                               .Apply(Node(model, thigh + 2).GetWorldTransform().GetTranslation());
    CTransform local = thighNode.GetLocalTransform();
    // The ankle is now in the thigh's own space, where the hip is the origin, so its position is
    // also the axis. An ankle at the hip gives no direction, and the turn is left out.
    if (ankle.Length() > 0)
        local.RotateAboutDegrees(ankle, -side * j(0));
    thighNode.SetLocalTransform(local);
}

void CHumanPose::PoseBody()
{
    CSkinnedModel& model = *GetModel();
    // Lean and turn are set on one node in a single call, so a change to either sets both again.
    if (TakeChanged(kBodyLean, kBodyTurn)) {
        // The whole body leans forward about the hips' y axis (the first side) and into a turn
        // about their z axis (the back; the hips' x runs up the spine), raising the outer
        // shoulder.
        float angles[3] = { 0, static_cast<float>(GetValue(kBodyLean)), static_cast<float>(GetValue(kBodyTurn)) };
        Node(model, kHipsNode).SetAngles(angles, CJoint::kRelativeToRest);
    }
    if (TakeChanged(kTorsoBend)) {
        for (int node : kTorso) {
            // The bend is shared equally by the four torso nodes: 45 degrees gives 11.25 at each.
            // The divisor has to match the size of kTorso.
            float angles[3] = { static_cast<float>(GetValue(kTorsoBend)) / 4, 0, 0 };
            Node(model, node).SetAngles(angles, CJoint::kRelativeToRest);
        }
    }
    if (TakeChanged(kHeadTurn)) {
        float angles[3] = { static_cast<float>(GetValue(kHeadTurn)), 0, 0 };
        Node(model, kHeadNode).SetAngles(angles, CJoint::kRelativeToRest);
    }
}
