#pragma once
// The dog figure's joint table: 24 joints (the legs, the body's bend, pitch and roll, the
// neck, the head's turn and the tail), 20 drag handles and 11 preset poses, over a model with
// the dog's 37-node skeleton.

#include "measure/AppTexts.h"
#include "paths/JointTable.h"

class CTransform;

class CDogPose final : public CJointTable {
public:
    static constexpr int kJointCount = 24;
    static constexpr CStringTable::Id kFirstPresetId = UiText::DogStanding;
    static constexpr CStringTable::Id kLastPresetId = UiText::DogLanding;

    // Adds the joints and handles and poses the model.
    explicit CDogPose(CSkinnedModel* model);
    // The pose of another figure for a copy of its model, which stands in it already.
    CDogPose(const CDogPose& other, CSkinnedModel* model) : CJointTable(other, model) {}

    bool IsHandleShown(int handle, const CVector3& viewDirection) const override;
    std::vector<CStringTable::Id> GetPresetIds() const override;
    // UiText::DogStanding is the constructed pose.
    const CJointTable& GetPresetPose(CStringTable::Id id) const override;
    void ApplyPose() override;

    // Left and right legs exchange; the sideways bends and turns change sign.
    void Mirror();

private:
    void BendBody();
    void PlaceBody();
    void PoseNeck();
    void PoseTail();
    // Turns each node of the chain, after its own local turn, about the world's vertical axis.
    void TurnChain(const int* nodes, int count, float angle);
};
