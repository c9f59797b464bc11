#pragma once
// The pose of a posable figure as a short list of integer joint parameters (degrees or
// percent), each with its range and step, and the drag handles: points on the figure's
// skinned model that a view drags, whereupon the table searches for the joint values that
// bring the handle nearest to the pointer. The table poses the model's nodes and owns no
// geometry. Every setter marks the joints it touches; ApplyPose consumes the marks, so only
// changed joints are posed again.

#include "Geometry.h"
#include "StringTable.h"
#include "Vector3.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CArchive;
class CCamera;
class CJoint;
class CSkinnedModel;
class CTransform;

class CJointTable {
public:
    // Angles for one node, as ApplyNodeAngles takes them; a list ends at node -1.
    struct NodeAngles {
        int32_t node { -1 };
        float angles[3] { 0, 0, 0 };
    };

    // A joint's range and step, as AddJoint takes them.
    struct JointRange {
        int32_t min, max, step;
    };
    // A handle as AddHandle takes it: first joint, second joint (-1: none), reference node (-1:
    // none), node, vertex.
    struct HandleRow {
        int first, second, reference, node, vertex;
    };

    explicit CJointTable(CSkinnedModel* model);
    virtual ~CJointTable() = default;
    CJointTable(const CJointTable&) = delete;
    CJointTable& operator=(const CJointTable&) = delete;

    // The joint values in joint order, one Int8 each; reading marks the joints whose values
    // it changes, and poses.
    virtual void Serialize(CArchive& archive);
    // State that is not a joint value (the human's hand shapes).
    virtual void CopyExtraState(const CJointTable& /*other*/) {}
    virtual bool EqualExtraState(const CJointTable& /*other*/) const { return true; }
    // Whether the view looking along the direction offers the handle.
    virtual bool IsHandleShown(int /*handle*/, const CVector3& /*viewDirection*/) const { return true; }
    // The string ids of the preset poses, ended by UiText::Trevalle.
    virtual std::vector<CStringTable::Id> GetPresetIds() const = 0;
    // The preset of an id; an id of no preset fails a check and gives the first.
    virtual const CJointTable& GetPresetPose(CStringTable::Id id) const = 0;
    // Poses the model's nodes for the changed joints and clears their marks.
    virtual void ApplyPose() = 0;

    // A joint of value 0, marked. A range or step the table cannot store fails a check; the
    // joint is added all the same.
    int AddJoint(int32_t min, int32_t max, int32_t step);
    // A handle at the node's origin (vertex 0) or at the rest position of the vertex (counted
    // from 1) in the node's frame.
    int AddHandle(int firstJoint, int node, int vertex);
    int AddHandle(int firstJoint, int secondJoint, int referenceNode, int node, int vertex);

    int GetJointCount() const { return static_cast<int>(m_joints.size()); }
    int GetHandleCount() const { return static_cast<int>(m_handles.size()); }
    int32_t GetValue(int i) const;
    int32_t GetMin(int i) const;
    int32_t GetMax(int i) const;
    int32_t GetStep(int i) const;
    std::vector<int32_t> GetValues() const;
    int GetHandleFirstJoint(int handle) const;
    // -1 for a handle of one joint.
    int GetHandleSecondJoint(int handle) const;
    CSkinnedModel* GetModel() const { return m_model; }

    // The setters mark what they touch and do not pose. An index of no joint fails a check
    // and changes nothing.
    void SetValue(int i, int32_t value);
    // A count other than the joint count fails a check and changes nothing.
    void SetValues(int count, const int32_t* values);
    void SwapValues(int i, int j);
    void NegateValue(int i);
    // The values in joint order as a read sets them: only the joints whose values change are
    // marked, then the pose. A count other than the joint count fails a check and changes
    // nothing.
    void SetReadValues(std::span<const int8_t> values);
    // Every value of the other table, all marked, then the pose.
    void CopyValues(const CJointTable& other);
    bool EqualValues(const CJointTable& other) const;
    // Whether a joint of first..last (last < 0: first alone) is marked; clears their marks.
    // An empty or out-of-range span fails a check and answers false.
    bool TakeChanged(int first, int last = -1);
    // Each listed node takes its absolute angles, up to the node -1.
    void ApplyNodeAngles(const NodeAngles* list);

    // The handle in world coordinates of the posed model.
    CVector3 GetHandlePosition(int handle) const;
    // Searches the handle's joints for the values that bring it nearest to the target (view
    // pixels); a search that beats the present error by no more than 0.8 keeps the pose.
    void DragHandleTo(int handle, CPoint target, const CCamera& camera, const CTransform& viewTransform);

    // The pose in its full form (hand shapes included), for recognising a pose change.
    std::string GetPoseKey() const;

    // Whether records of that version carry the full pose (version 5 on, or 4 with a
    // sub-version).
    static bool HasFullPose(const CArchive& archive);

    // A remembered pose written at the version: read only when it holds exactly a whole pose
    // with every joint value within its range, else left alone. Answers whether it was read.
    bool ReadStoredPose(const std::string& bytes, uint32_t major, int32_t minor);

protected:
    // The table of another figure for a copy of its model (CSkinnedModel::Copy), which stands
    // as that figure's does: the values, marks and handles are the other's.
    CJointTable(const CJointTable& other, CSkinnedModel* model);
    // The joints of the ranges, numbered in their order, then the handles of the rows.
    void AddJointsAndHandles(std::span<const JointRange> ranges, std::span<const HandleRow> handles);
    // The model's joint of the node.
    static CJoint& Node(CSkinnedModel& model, int node);
    static bool Contains(std::span<const int> list, int value);

private:
    struct Joint {
        int32_t min { 0 };
        int32_t max { 0 };
        int32_t step { 1 };
        int32_t value { 0 };
        bool changed { true };
    };
    struct Handle {
        int firstJoint { 0 };
        int secondJoint { -1 };
        int referenceNode { -1 };
        int node { 0 };
        CVector3 offset;
    };

    bool IsJoint(int i) const;
    // A read's value: marked only when it changes the joint's.
    static void ReadValue(Joint& joint, int32_t value);
    const Handle* FindHandle(int handle) const;
    CVector3 WorldPosition(const Handle& handle) const;
    void SetMarked(int i, int32_t value);
    // The 2D distance from the projected handle to the target after posing; the handle's
    // view position when asked.
    float HandleError(const Handle& handle, CPoint target, const CCamera& camera, const CTransform& toView,
                      CVector3* viewPosition = nullptr);
    void SolveOneJoint(const Handle& handle, CPoint target, const CCamera& camera, const CTransform& toView);
    void SolveTwoJoints(const Handle& handle, CPoint target, const CCamera& camera, const CTransform& toView);

    CSkinnedModel* m_model { nullptr };
    std::vector<Joint> m_joints;
    std::vector<Handle> m_handles;
};
