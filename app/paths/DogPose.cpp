/*
 * Turns the joint values of a dog figure into node angles and a placement of its skinned model.
 * ApplyPose works by groups and skips those without a change: legs, then body, then neck and tail.
 * The body comes before neck and tail because their sideways turn reads world transforms that the
 * body's placement changes. The static presets are rows of values applied the same way, and Mirror
 * rearranges the values before applying them.
 */
#include "paths/DogPose.h"

#include "Check.h"
#include "Joint.h"
#include "SkinnedModel.h"
#include "Transform.h"
#include "figures/FigureModels.h"

#include <array>
#include <map>
#include <memory>
#include <utility>

namespace {

// The node each leg joint turns, and whether it turns the other way.
struct LegJoint {
    int node;
    bool negated;
};
// The position in this table is the joint number, 0 to 15, so it runs parallel to kRanges and the
// columns of kPresets. A value of 30 turns node 8 by -30 for joint 0, but node 10 by 30 for joint
// 2.
constexpr std::array<LegJoint, 16> kLegJoints { { { 8, true },   { 9, true },   { 10, false }, { 11, false },
                                                  { 13, true },  { 14, true },  { 15, false }, { 16, false },
                                                  { 29, true },  { 30, false }, { 31, true },  { 32, false },
                                                  { 33, true },  { 34, false }, { 35, true },  { 36, false } } };

// The joints that Mirror swaps have equal rows here and those it negates have symmetric ones, so a
// mirrored pose stays in range.
constexpr std::array<CJointTable::JointRange, CDogPose::kJointCount> kRanges { {
    { -75, 75, 5 }, { 0, 90, 5 },   { 0, 90, 15 },  { 0, 90, 15 },   { -75, 75, 5 }, { 0, 90, 5 },
    { 0, 90, 15 },  { 0, 90, 15 },  { -45, 105, 5 }, { 0, 90, 5 },   { 0, 90, 15 },  { 0, 90, 15 },
    { -45, 105, 5 }, { 0, 90, 5 },  { 0, 90, 15 },  { 0, 90, 15 },   { -75, 75, 5 }, { -60, 60, 5 },
    { -45, 45, 5 }, { -45, 45, 5 }, { -45, 45, 5 }, { -90, 90, 15 }, { 0, 100, 10 }, { -75, 75, 5 },
} };

constexpr std::array<CJointTable::HandleRow, 20> kHandles { {
    { 0, 1, 8, 10, 0 }, { 2, -1, -1, 11, 0 },
    { 3, -1, -1, 11, DogVertex::kFirstFrontToe }, { 4, 5, 13, 15, 0 },
    { 6, -1, -1, 16, 0 }, { 7, -1, -1, 16, DogVertex::kSecondFrontToe },
    { 8, 9, 29, 31, 0 }, { 10, -1, -1, 32, 0 },
    { 11, -1, -1, 32, DogVertex::kFirstHindToe }, { 12, 13, 33, 35, 0 },
    { 14, -1, -1, 36, 0 }, { 15, -1, -1, 36, DogVertex::kSecondHindToe },
    { 17, -1, -1, 6, 0 }, { 16, -1, -1, 6, 0 },
    { 18, -1, -1, 3, DogVertex::kBack }, { 19, -1, -1, 21, 0 },
    { 21, -1, -1, 21, 0 }, { 20, -1, -1, 21, DogVertex::kNose },
    { 22, -1, -1, 28, DogVertex::kTailTip }, { 23, -1, -1, 28, DogVertex::kTailTip },
} };

// The handles a view from the dog's left, from its right, from above and from elsewhere
// offers.
constexpr std::array kShownFromLeft { 3, 4, 5, 9, 10, 11, 12, 15, 17, 18 };
constexpr std::array kShownFromRight { 0, 1, 2, 6, 7, 8, 12, 15, 17, 18 };
constexpr std::array kShownFromAbove { 13, 16, 19 };
constexpr std::array kShownOtherwise { 14 };

using PresetValues = std::array<int32_t, CDogPose::kJointCount>;
// Presets UiText::DogLyingDown to UiText::DogLanding; UiText::DogStanding is the constructed pose.
constexpr std::array<PresetValues, 10> kPresets { {
    { -45, 0, 0, 0, -45, 0, 0, 0, 90, 90, 45, 30, 90, 90, 45, 30, 0, -50, 0, -20, -30, 0, 100, 0 },
    { 70, 0, 15, 30, 70, 0, 15, 30, 100, 0, 0, 60, 100, 0, 0, 60, 0, -5, 0, 0, 0, 0, 50, 0 },
    { 0, 0, 0, 0, -45, 20, 0, 0, 0, 0, 0, 0, 45, 20, 15, 45, 0, 0, 0, 0, 0, 0, 30, 0 },
    { 15, 0, 15, 0, -45, 20, 0, 0, 0, 20, 0, 45, 45, 20, 30, 60, 0, 0, 0, 0, 0, 0, 30, 0 },
    { 45, 20, 45, 30, 60, 20, 45, 45, -25, 25, 15, 60, 0, 0, 15, 0, 0, 0, 0, 0, 0, 0, 30, 0 },
    { -25, 55, 0, 0, 0, 0, 0, 0, 30, 55, 15, 0, 20, 20, 0, 0, 30, 0, -15, 0, 0, 30, 30, 40 },
    { 0, 0, 0, 0, -25, 55, 0, 0, 20, 20, 0, 0, 30, 55, 15, 0, -30, 0, 15, 0, 0, -30, 30, -40 },
    { 75, 15, 30, 30, 75, 15, 30, 30, -45, 15, 0, 0, -45, 15, 0, 0, 0, -45, 0, -15, -20, 0, 60, 0 },
    { 75, 15, 30, 30, 75, 15, 30, 30, -45, 15, 0, 45, -45, 15, 0, 45, 0, 0, 0, 0, 0, 0, 60, 0 },
    { 45, 15, 15, 0, 45, 15, 15, 0, -30, 15, 0, 45, -30, 15, 0, 45, 0, 45, 0, 20, 25, 0, 60, 0 },
} };

enum Joint : int {
    kBodyBend = 16,
    kBodyPitch = 17,
    kBodyRoll = 18,
    kNeckBase = 19,
    kNeckHead = 20,
    kHeadTurn = 21,
    kTailLift = 22,
    kTailTurn = 23,
};

constexpr std::array kSpine { 2, 3, 4, 5 };
constexpr std::array kNeck { 17, 18, 19, 20, 21 };
constexpr std::array kTail { 22, 23, 24, 25, 26, 27, 28 };
constexpr int kBackNode = 3;
constexpr int kBackNextNode = 4;
constexpr float kRootScale = 8.25f;
// The tail's first three nodes share a lift of this many degrees at 100 %.
constexpr float kTailLiftDegrees = 37;
constexpr int kLiftedTailNodes = 3;

// The static presets, each over the one shared model, built on the first call.
struct Presets {
    // Declared before the poses, which are built on its raw pointer, so that it is destroyed after
    // them.
    std::unique_ptr<CSkinnedModel> model = MakeDogModel();
    std::map<CStringTable::Id, std::unique_ptr<CDogPose>> poses;

    Presets()
    {
        poses[CDogPose::kFirstPresetId] = std::make_unique<CDogPose>(model.get());
        for (size_t i = 0; i < kPresets.size(); ++i) {
            auto pose = std::make_unique<CDogPose>(model.get());
            pose->SetValues(CDogPose::kJointCount, kPresets[i].data());
            pose->ApplyPose();
            // Row 0 goes to the id after kFirstPresetId, so the order of kPresets decides which id
            // gets which pose. GetPresetPose throws on an id in range without an entry, so
            // kLastPresetId and the rows have to change together.
            poses[static_cast<CStringTable::Id>(CDogPose::kFirstPresetId + 1 + i)] = std::move(pose);
        }
    }
};

}

CDogPose::CDogPose(CSkinnedModel* model) : CJointTable(model)
{
    AddJointsAndHandles(kRanges, kHandles);
    ApplyPose();
}

// The sideways part decides first: (2, 0, 5) counts as from the left although z is larger. Only
// with x from -1 to 1 are z and y compared, so (0, 1, 3) is from above and (0, 3, 1) offers handle
// 14 alone.
bool CDogPose::IsHandleShown(int handle, const CVector3& d) const
{
    if (d.x > 1)
        return Contains(kShownFromLeft, handle);
    if (d.x < -1)
        return Contains(kShownFromRight, handle);
    if (d.z > d.y)
        return Contains(kShownFromAbove, handle);
    return Contains(kShownOtherwise, handle);
}

std::vector<CStringTable::Id> CDogPose::GetPresetIds() const
{
    std::vector<CStringTable::Id> ids;
    for (CStringTable::Id id = kFirstPresetId; id <= kLastPresetId; ++id)
        ids.push_back(id);
    ids.push_back(UiText::Trevalle);
    return ids;
}

const CJointTable& CDogPose::GetPresetPose(CStringTable::Id id) const
{
    static const Presets presets;
    if (!ZCHECK(id >= kFirstPresetId && id <= kLastPresetId))
        id = kFirstPresetId;
    return *presets.poses.at(id);
}

void CDogPose::ApplyPose()
{
    CSkinnedModel& model = *GetModel();
    for (size_t i = 0; i < kLegJoints.size(); ++i) {
        if (!TakeChanged(static_cast<int>(i)))
            continue;
        const float v = static_cast<float>(GetValue(static_cast<int>(i)));
        float angles[3] = { kLegJoints[i].negated ? -v : v, 0, 0 };
        Node(model, kLegJoints[i].node).SetAngles(angles, CJoint::kAboutBindAxes);
    }

    // Both are taken before the tests below; inside the || the second would be left untaken
    // whenever the first was true.
    const bool bent = TakeChanged(kBodyBend);
    const bool tilted = TakeChanged(kBodyPitch, kBodyRoll);
    if (bent)
        BendBody();
    // A bend alone also needs a new placement, because it moves the back node from which PlaceBody
    // works out its pivot.
    if (bent || tilted)
        PlaceBody();
    if (TakeChanged(kNeckBase, kHeadTurn))
        PoseNeck();
    if (TakeChanged(kTailLift, kTailTurn))
        PoseTail();
}

// The sixth row of kPresets, mirrored, gives the seventh: leg values change places in blocks of
// four, and bend 30, roll -15, head turn 30 and tail turn 40 become -30, 15, -30 and -40. Pitch,
// neck bends and tail lift stay as they are.
void CDogPose::Mirror()
{
    for (int i = 0; i < 4; ++i) {
        SwapValues(i, i + 4);
        SwapValues(i + 8, i + 12);
    }
    for (int i : { kBodyBend, kBodyRoll, kHeadTurn, kTailTurn })
        NegateValue(i);
    ApplyPose();
}

void CDogPose::BendBody()
{
    for (int node : kSpine) {
        float angles[3] = { 0, 0, static_cast<float>(GetValue(kBodyBend)) / 4 };
        Node(*GetModel(), node).SetAngles(angles, CJoint::kAboutBindAxes);
    }
}

void CDogPose::PlaceBody()
{
    CSkinnedModel& model = *GetModel();
    // The middle of the back, in the model's own frame (without its present placement).
    const CTransform unplaced(CTransform(model.GetRootTransform(), true), Node(model, kBackNode).GetWorldTransform());
    const CVector3 half = Node(model, kBackNextNode).GetLocalTransform().GetTranslation();
    const CVector3 p = unplaced.Apply({ half.x / 2, half.y / 2, half.z / 2 });

    CTransform root;
    root.Scale(kRootScale);
    root.RotateZ(180);
    // The turns below stand between this move and the one by -p, so that the body turns about the
    // middle of its back and not about the model's origin.
    root.TranslateLocal({ 0, 0, p.z });
    root.RotateX(static_cast<float>(GetValue(kBodyPitch)));
    root.RotateY(static_cast<float>(-GetValue(kBodyRoll)));
    // Takes back half of what BendBody spreads over the spine: a bend of 40 is 10 at each of four
    // nodes and -20 here.
    root.RotateZ(static_cast<float>(-GetValue(kBodyBend)) / 2);
    root.TranslateLocal({ -p.x, -p.y, -p.z });
    model.SetRootTransform(root);
}

void CDogPose::PoseNeck()
{
    const float a = static_cast<float>(GetValue(kNeckBase)) / 10;
    const float b = static_cast<float>(GetValue(kNeckHead)) / 10;
    for (size_t k = 0; k < kNeck.size(); ++k) {
        const float kf = static_cast<float>(k);
        // The weights run from 4 to 0 for the base and from 0 to 4 for the head. Each set sums to
        // 10, so a value is spent in full: a base of 20 gives -8, -6, -4, -2 and 0.
        float angles[3] = { -((4 - kf) * a + kf * b), 0, 0 };
        Node(*GetModel(), kNeck[k]).SetAngles(angles, CJoint::kAboutBindAxes, "X");
    }
    TurnChain(kNeck.data(), static_cast<int>(kNeck.size()), static_cast<float>(GetValue(kHeadTurn)) / 5);
}

void CDogPose::PoseTail()
{
    // A lift of 50 is -18.5 degrees at each of the lifted nodes, -55.5 together.
    const float lift = -(static_cast<float>(GetValue(kTailLift)) / 100 * kTailLiftDegrees);
    for (size_t k = 0; k < kTail.size(); ++k) {
        float angles[3] = { k < kLiftedTailNodes ? lift : 0, 0, 0 };
        Node(*GetModel(), kTail[k]).SetAngles(angles, CJoint::kAboutBindAxes, "X");
    }
    TurnChain(kTail.data(), static_cast<int>(kTail.size()), static_cast<float>(GetValue(kTailTurn)) / -7);
}

// The nodes must run from parent to child, because the frame is carried from one to the next. Each
// turn takes the rest of the chain along, so the angles add up: five turns of 12 leave the last
// node turned by 60. It works on the present local transforms, so the bends are set first, and a
// second call would turn the chain further.
void CDogPose::TurnChain(const int* nodes, int count, float angle)
{
    CSkinnedModel& model = *GetModel();
    CJoint* parent = Node(model, nodes[0]).GetParent();
    CTransform frame = parent ? parent->GetWorldTransform() : model.GetRootTransform();
    for (int k = 0; k < count; ++k) {
        CJoint& node = Node(model, nodes[k]);
        const CTransform local = node.GetLocalTransform();
        frame *= local;
        CTransform axes = frame;
        // Only the orientation is wanted here: without the translation the node turns in place and
        // keeps its offset from its parent.
        axes.ClearTranslation();
        CTransform turn;
        turn.SetRotationZ(angle);
        // L B^-1 Rz B: the old local transform, turned about the world's vertical axis.
        CTransform turned(local, CTransform(axes, true));
        turned *= turn;
        turned *= axes;
        node.SetLocalTransform(turned);
    }
}
