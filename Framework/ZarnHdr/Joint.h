#pragma once
// A node of a skinned model's joint tree. Its world transform is cached and recomputed only
// along branches whose pose changed; the bind world transform is the world transform at
// construction, against which skinning measures every later pose.

#include "Transform.h"
#include "Vector3.h"

#include <vector>

class CSkinnedModel;

// What a joint takes when it is made and never changes: kept by its model, and shared by
// every copy of the model, whose figures are read by the thousand.
struct CJointRest {
    int weightCount { 0 };
    float angles[3] { 0, 0, 0 };
    const char* order { "" };
    CTransform local;
    CTransform bindWorld;
};

class CJoint {
public:
    enum AngleMode : int {
        // Relative to the rest pose: the rest angles are added to the given angles.
        kRelativeToRest = 0,
        // Absolute angles about the pivot.
        kAbsolute = 1,
        // On top of the rest rotation.
        kOnTopOfRest = 2,
        // About the axes of the bind pose.
        kAboutBindAxes = 3,
    };

    // Registers with the parent (none for a root) and takes the rest pose: the pivot as
    // translation, turned by the rest angles (degrees) in the rotation order. The order is a
    // string of 'X', 'Y' and 'Z' that the joint keeps but does not own.
    CJoint(CSkinnedModel* model, CJoint* parent, int weightCount, const CVector3& pivot, const float restAngles[3],
           const char* order);
    // The joint of another model over the same tables, under the copy of its parent (none
    // for a root), standing as the original stands.
    CJoint(CSkinnedModel* model, CJoint* parent, const CJoint& original);
    CJoint(const CJoint&) = delete;
    CJoint& operator=(const CJoint&) = delete;

    // The parent's world transform (the model's root transform for a root) times the local one.
    const CTransform& GetWorldTransform();
    // Invalidates this joint's branch and the model's skin.
    void SetLocalTransform(const CTransform& transform);
    // Marks the world transform invalid, and so the children's; a joint already invalid
    // stops the walk, since its branch is invalid too.
    void Invalidate();
    // Poses the joint by angles in degrees about X, Y and Z, turned in the given order (the
    // joint's own when none). Mode 0 adds the rest angles into `angles`: the caller's array
    // is changed, and callers rely on reading the absolute angles back. A mode outside 0 to
    // 3 fails a check and leaves the pose.
    void SetAngles(float angles[3], int mode, const char* order = nullptr);

    CJoint* GetParent() const { return m_parent; }
    const CTransform& GetLocalTransform() const { return m_local; }
    const CTransform& GetRestLocalTransform() const { return m_rest->local; }
    const CTransform& GetBindWorldTransform() const { return m_rest->bindWorld; }
    // In the order they joined.
    std::vector<CJoint*> GetChildren() const;
    // The number of consecutive weight-table entries that belong to this joint.
    int GetWeightCount() const { return m_rest->weightCount; }
    bool IsWorldValid() const { return m_worldValid; }

private:
    void Rotate(const float angles[3], const char* order);
    // Registers with the parent, if any, as its last child.
    void JoinParent();

    CSkinnedModel* m_model { nullptr };
    CJoint* m_parent { nullptr };
    const CJointRest* m_rest { nullptr };
    CTransform m_local;
    CTransform m_world;
    // The children as a list through the joints themselves: a figure read from a file makes
    // dozens of joints, and a container each would allocate for most of them.
    CJoint* m_firstChild { nullptr };
    CJoint* m_lastChild { nullptr };
    CJoint* m_nextSibling { nullptr };
    bool m_worldValid { false };
};
