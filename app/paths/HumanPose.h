#pragma once
// The human figure's joint table: 22 joints (two arms, two legs, the torso, the body's turn
// and the head's), 20 drag handles, the shapes of the two hands (0 relaxed, 1 fist, 2
// pointing) and four preset poses, over a model with the human's 67-node skeleton.

#include "measure/AppTexts.h"
#include "paths/JointTable.h"

class CHumanPose final : public CJointTable {
public:
    static constexpr int kJointCount = 22;
    static constexpr CStringTable::Id kFirstPresetId = UiText::HandlerStanding;
    static constexpr CStringTable::Id kLastPresetId = UiText::HandlerPointingRight;
    static constexpr int32_t kRelaxed = 0;
    static constexpr int32_t kFist = 1;
    static constexpr int32_t kPointing = 2;
    // The body's turn, which decides the order of the arms on the map.
    static constexpr int kBodyTurnJoint = 20;

    // Both hands relaxed; adds the joints and handles and poses the model.
    explicit CHumanPose(CSkinnedModel* model);
    // The pose of another figure for a copy of its model, which stands in it already.
    CHumanPose(const CHumanPose& other, CSkinnedModel* model);

    // Version 5 on, or 4 with a sub-version: the hand shapes and the joint values; older
    // records: one code per arm.
    void Serialize(CArchive& archive) override;
    void CopyExtraState(const CJointTable& other) override;
    bool EqualExtraState(const CJointTable& other) const override { return EqualHandShapes(other); }
    bool IsHandleShown(int handle, const CVector3& viewDirection) const override;
    std::vector<CStringTable::Id> GetPresetIds() const override;
    // UiText::HandlerStanding is the constructed pose.
    const CJointTable& GetPresetPose(CStringTable::Id id) const override;
    void ApplyPose() override;

    int32_t GetFirstHandShape() const { return m_firstHand; }
    int32_t GetSecondHandShape() const { return m_secondHand; }
    // Store, mark and pose; a shape outside 0 to 2 fails a check and is taken as 0.
    void SetFirstHandShape(int32_t shape);
    void SetSecondHandShape(int32_t shape);
    // Whether a record's hand shape is one; a read takes any other as relaxed.
    static bool IsHandShape(int32_t shape) { return shape >= kRelaxed && shape <= kPointing; }
    // Another table is not a human pose and has no hands: false.
    bool EqualHandShapes(const CJointTable& other) const;

    // Left and right exchange; the torso's bend and the turns change sign.
    void Mirror();

private:
    void SerializeArmCodes(CArchive& archive);
    void PoseHand(int32_t shape, int nodeOffset, float sign);
    void PoseArm(int firstJoint, int firstNode, float side);
    void PoseLeg(int firstJoint, int thigh, float side);
    void PoseBody();

    int32_t m_firstHand { kRelaxed };
    int32_t m_secondHand { kRelaxed };
    bool m_firstHandChanged { true };
    bool m_secondHandChanged { true };
};
