/*
 * Poses a skinned figure from a list of integer joint values and searches those values so that a
 * dragged point lands near the pointer. A change is stored with a mark, the derived class's
 * ApplyPose moves the nodes of the marked joints, and a handle's position is then read from its
 * node's world transform. The plain setters stop at the mark, so a caller must run ApplyPose
 * before it relies on handle positions; reads, CopyValues and drags pose by themselves. Joints are
 * stored by their order of adding, so that order is part of the record layout. The model is a bare
 * pointer and must outlive the table.
 */
#include "paths/JointTable.h"

#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "Camera.h"
#include "Check.h"
#include "GeometryMath.h"
#include "Joint.h"
#include "SkinnedModel.h"
#include "Transform.h"

#include <algorithm>

namespace {

// A search must beat the present error by more than this, so that a pointer resting near
// the handle does not make the pose flicker between neighbours.
constexpr float kImprovement = 0.8f;
// Joint values are stored as 8-bit integers.
constexpr int32_t kLowest = -128;
constexpr int32_t kHighest = 127;
// A version whose records hold every field of a pose.
constexpr uint32_t kFullFormatMajor = 4;
constexpr int32_t kFullFormatMinor = 34;

float Distance(const CVector3& a, const CVector3& b)
{
    return CVector3 { a.x - b.x, a.y - b.y, a.z - b.z }.Length();
}

// The data bytes of an archive's string up to its first record end; none when a record end
// lies before the end of the string.
bool ReadDataBytes(const std::string& bytes, std::vector<int8_t>& data)
{
    CArchiveReader reader(bytes);
    while (!reader.AtRecordEnd())
        data.push_back(static_cast<int8_t>(reader.GetByte()));
    // Bytes left after the first record end make this false, although data then already holds the
    // leading bytes.
    return reader.AtEnd();
}

}

CJointTable::CJointTable(CSkinnedModel* model) : m_model(model)
{
    ZCHECK(m_model);
}

// Handle offsets lie in node coordinates, so they fit the copied model unchanged. The marks come
// along too: a joint still waiting to be posed in the other table waits here as well.
CJointTable::CJointTable(const CJointTable& other, CSkinnedModel* model)
    : m_model(model), m_joints(other.m_joints), m_handles(other.m_handles)
{
    ZCHECK(m_model);
}

void CJointTable::Serialize(CArchive& archive)
{
    // The model stands in the pose of every unmarked joint, so a read marks only the joints
    // whose value it changes: a figure read in the pose it was made in is not posed again.
    for (Joint& joint : m_joints) {
        // One call serves both directions, hence the local: when writing, the value comes back
        // unchanged and ReadValue marks nothing.
        int32_t value = joint.value;
        archive.SerializeInt8(value);
        ReadValue(joint, value);
    }
    if (archive.IsReading())
        ApplyPose();
}

void CJointTable::SetReadValues(std::span<const int8_t> values)
{
    if (!ZCHECK(values.size() == m_joints.size()))
        return;
    for (size_t i = 0; i < values.size(); ++i)
        ReadValue(m_joints[i], values[i]);
    ApplyPose();
}

void CJointTable::ReadValue(Joint& joint, int32_t value)
{
    // Compared before the assignment below overwrites the old value. A mark already set stays, so
    // a change not yet posed is not lost when the read brings the same value.
    joint.changed = joint.changed || value != joint.value;
    joint.value = value;
}

void CJointTable::AddJointsAndHandles(std::span<const JointRange> ranges, std::span<const HandleRow> handles)
{
    // Handle rows name joints by row number, so the table must hold no joints yet. AddJoint runs
    // inside the check, which means ZCHECK has to evaluate its argument in every build.
    for (size_t i = 0; i < ranges.size(); ++i)
        ZCHECK(AddJoint(ranges[i].min, ranges[i].max, ranges[i].step) == static_cast<int>(i));
    for (const HandleRow& row : handles) {
        // A one-joint row drops its reference node, which only the two-joint search uses.
        if (row.second < 0)
            AddHandle(row.first, row.node, row.vertex);
        else
            AddHandle(row.first, row.second, row.reference, row.node, row.vertex);
    }
}

CJoint& CJointTable::Node(CSkinnedModel& model, int node)
{
    return *model.GetJoints()[static_cast<size_t>(node)];
}

bool CJointTable::Contains(std::span<const int> list, int value)
{
    return std::ranges::find(list, value) != list.end();
}

int CJointTable::AddJoint(int32_t min, int32_t max, int32_t step)
{
    // Zero and both ends must lie on the step grid, so that a search counting up from min meets
    // them: -90 to 45 by 15 passes through 0 and ends on 45. Testing the step first also keeps the
    // remainder from dividing by zero.
    ZCHECK(step > 0 && kLowest <= min && min <= 0 && min % step == 0);
    ZCHECK(step > 0 && 0 <= max && max <= kHighest && max % step == 0);
    // A step of 0 or less becomes 1, since the search loops would otherwise never end.
    m_joints.push_back({ min, max, step > 0 ? step : 1, 0, true });
    return GetJointCount() - 1;
}

int CJointTable::AddHandle(int firstJoint, int node, int vertex)
{
    return AddHandle(firstJoint, -1, -1, node, vertex);
}

int CJointTable::AddHandle(int firstJoint, int secondJoint, int referenceNode, int node, int vertex)
{
    ZCHECK(IsJoint(firstJoint) && (secondJoint == -1 || IsJoint(secondJoint)));
    Handle handle { firstJoint, secondJoint, referenceNode, node, {} };
    auto& nodes = m_model->GetJoints();
    // The offset is taken from where the model stands now, so handles must be added before it
    // leaves its rest position. Vertex 0 keeps the zero offset, the node's origin.
    if (ZCHECK(node >= 0 && static_cast<size_t>(node) < nodes.size()) && vertex != 0)
        handle.offset = nodes[static_cast<size_t>(node)]->GetWorldTransform().InverseApply(m_model->GetVertex(vertex));
    m_handles.push_back(handle);
    return GetHandleCount() - 1;
}

int32_t CJointTable::GetValue(int i) const
{
    return ZCHECK(IsJoint(i)) ? m_joints[static_cast<size_t>(i)].value : 0;
}

int32_t CJointTable::GetMin(int i) const
{
    return ZCHECK(IsJoint(i)) ? m_joints[static_cast<size_t>(i)].min : 0;
}

int32_t CJointTable::GetMax(int i) const
{
    return ZCHECK(IsJoint(i)) ? m_joints[static_cast<size_t>(i)].max : 0;
}

int32_t CJointTable::GetStep(int i) const
{
    // The fallback is 1, not 0, so that a loop advancing by the step still moves.
    return ZCHECK(IsJoint(i)) ? m_joints[static_cast<size_t>(i)].step : 1;
}

std::vector<int32_t> CJointTable::GetValues() const
{
    std::vector<int32_t> values;
    for (const Joint& joint : m_joints)
        values.push_back(joint.value);
    return values;
}

int CJointTable::GetHandleFirstJoint(int handle) const
{
    const Handle* found = FindHandle(handle);
    return found ? found->firstJoint : -1;
}

int CJointTable::GetHandleSecondJoint(int handle) const
{
    const Handle* found = FindHandle(handle);
    // Here -1 means either a handle of one joint or, after a failed check, no such handle.
    return found ? found->secondJoint : -1;
}

void CJointTable::SetValue(int i, int32_t value)
{
    // The value is kept as given, without clamping to the joint's range; that is left to the
    // caller.
    if (ZCHECK(IsJoint(i)))
        SetMarked(i, value);
}

void CJointTable::SetValues(int count, const int32_t* values)
{
    if (!ZCHECK(count == GetJointCount() && (values || count == 0)))
        return;
    for (int i = 0; i < count; ++i)
        SetMarked(i, values[i]);
}

void CJointTable::SwapValues(int i, int j)
{
    if (!ZCHECK(IsJoint(i) && IsJoint(j)))
        return;
    // Only the values trade places; each joint keeps its own range and step.
    const int32_t a = m_joints[static_cast<size_t>(i)].value;
    SetMarked(i, m_joints[static_cast<size_t>(j)].value);
    SetMarked(j, a);
}

void CJointTable::NegateValue(int i)
{
    if (ZCHECK(IsJoint(i)))
        SetMarked(i, -m_joints[static_cast<size_t>(i)].value);
}

void CJointTable::CopyValues(const CJointTable& other)
{
    if (!ZCHECK(other.GetJointCount() == GetJointCount()))
        return;
    // Ranges, handles and extra state stay this table's own; CopyExtraState is the separate call
    // for the last.
    for (size_t i = 0; i < m_joints.size(); ++i) {
        m_joints[i].value = other.m_joints[i].value;
        m_joints[i].changed = true;
    }
    ApplyPose();
}

bool CJointTable::EqualValues(const CJointTable& other) const
{
    return GetValues() == other.GetValues();
}

bool CJointTable::TakeChanged(int first, int last)
{
    if (last < 0)
        last = first;
    if (!ZCHECK(first <= last && IsJoint(first) && IsJoint(last)))
        return false;
    bool changed = false;
    // The loop does not stop at the first marked joint, because the marks of the whole span must
    // be cleared. A second call for the same span answers false, so the caller has to keep the
    // answer if it needs it twice.
    for (int i = first; i <= last; ++i) {
        Joint& joint = m_joints[static_cast<size_t>(i)];
        changed = changed || joint.changed;
        joint.changed = false;
    }
    return changed;
}

void CJointTable::ApplyNodeAngles(const NodeAngles* list)
{
    auto& nodes = m_model->GetJoints();
    // A null list does nothing, and a node out of range is skipped while the walk goes on to the
    // end entry.
    for (; list && list->node != -1; ++list) {
        if (!ZCHECK(list->node >= 0 && static_cast<size_t>(list->node) < nodes.size()))
            continue;
        float angles[3] = { list->angles[0], list->angles[1], list->angles[2] };
        nodes[static_cast<size_t>(list->node)]->SetAngles(angles, CJoint::kAbsolute);
    }
}

CVector3 CJointTable::GetHandlePosition(int handle) const
{
    const Handle* found = FindHandle(handle);
    return found ? WorldPosition(*found) : CVector3 {};
}

void CJointTable::DragHandleTo(int handle, CPoint target, const CCamera& camera, const CTransform& viewTransform)
{
    const Handle* found = FindHandle(handle);
    if (!found)
        return;
    const CTransform toView(viewTransform, true);
    // Aims at the middle of the pixel: a pointer at (10, 20) is measured from (10.5, 20.5).
    target = target + CPoint { 0.5f, 0.5f };
    if (found->secondJoint < 0)
        SolveOneJoint(*found, target, camera, toView);
    else
        SolveTwoJoints(*found, target, camera, toView);
}

bool CJointTable::ReadStoredPose(const std::string& bytes, uint32_t major, int32_t minor)
{
    // A whole pose has as many data bytes as this table writes at the version, and the
    // joint values come last.
    CArchiveWriter own;
    // Writing this table's own pose at the same version shows how many bytes a whole pose takes
    // there, derived state included.
    own.SetVersion(major, minor);
    Serialize(own);
    std::vector<int8_t> expected;
    std::vector<int8_t> stored;
    ReadDataBytes(own.GetData(), expected);
    // The last test keeps the subtraction below from wrapping when a version writes fewer bytes
    // than there are joints.
    if (!ReadDataBytes(bytes, stored) || stored.size() != expected.size() || stored.size() < m_joints.size())
        return false;
    // Skips the bytes of extra state: with 2 of them and 20 joints, 22 bytes are stored and the
    // joint values start at 2.
    const size_t first = stored.size() - m_joints.size();
    // Every joint value is tested before the table is touched, so a refusal leaves the pose whole.
    for (size_t i = 0; i < m_joints.size(); ++i)
        if (stored[first + i] < m_joints[i].min || stored[first + i] > m_joints[i].max)
            return false;

    CArchiveReader reader(bytes);
    reader.SetVersion(major, minor);
    Serialize(reader);
    return true;
}

std::string CJointTable::GetPoseKey() const
{
    // The version is fixed, so keys of equal poses match whatever version the figure was read
    // from.
    CArchiveWriter key;
    key.SetVersion(kFullFormatMajor, kFullFormatMinor);
    // Writing leaves the table as it is.
    const_cast<CJointTable*>(this)->Serialize(key);
    return key.GetData();
}

bool CJointTable::HasFullPose(const CArchive& archive)
{
    return archive.GetVersionMajor() >= 5 ||
           (archive.GetVersionMajor() == 4 && archive.GetVersionMinor() != CArchive::kNoSubVersion &&
            archive.GetVersionMinor() >= 0);
}

bool CJointTable::IsJoint(int i) const
{
    return i >= 0 && i < GetJointCount();
}

const CJointTable::Handle* CJointTable::FindHandle(int handle) const
{
    if (!ZCHECK(handle >= 0 && handle < GetHandleCount()))
        return nullptr;
    return &m_handles[static_cast<size_t>(handle)];
}

CVector3 CJointTable::WorldPosition(const Handle& handle) const
{
    auto& nodes = m_model->GetJoints();
    if (!ZCHECK(handle.node >= 0 && static_cast<size_t>(handle.node) < nodes.size()))
        return {};
    return nodes[static_cast<size_t>(handle.node)]->GetWorldTransform().Apply(handle.offset);
}

void CJointTable::SetMarked(int i, int32_t value)
{
    Joint& joint = m_joints[static_cast<size_t>(i)];
    joint.value = value;
    joint.changed = true;
}

float CJointTable::HandleError(const Handle& handle, CPoint target, const CCamera& camera, const CTransform& toView,
                               CVector3* viewPosition)
{
    // Measuring a trial really poses the model, so whoever tries values must set the chosen ones
    // and pose again afterwards.
    ApplyPose();
    const CVector3 view = toView.Apply(WorldPosition(handle));
    CPoint screen;
    camera.ProjectPoint(view, &screen);
    if (viewPosition)
        *viewPosition = view;
    return Length2D(screen - target);
}

void CJointTable::SolveOneJoint(const Handle& handle, CPoint target, const CCamera& camera, const CTransform& toView)
{
    const int j = handle.firstJoint;
    const Joint& joint = m_joints[static_cast<size_t>(j)];
    // With a present error of 5 the bar is 4.2: a trial at 4.5 is refused, one at 4.1 taken. Among
    // equal errors the lowest value wins.
    float best = HandleError(handle, target, camera, toView) - kImprovement;
    int32_t bestValue = joint.value;
    for (int32_t v = joint.min; v <= joint.max; v += joint.step) {
        SetMarked(j, v);
        const float e = HandleError(handle, target, camera, toView);
        if (e < best) {
            best = e;
            bestValue = v;
        }
    }
    // The loop leaves the joint at its last trial. If nothing beat the bar, this puts the old
    // value back.
    SetMarked(j, bestValue);
    ApplyPose();
}

void CJointTable::SolveTwoJoints(const Handle& handle, CPoint target, const CCamera& camera, const CTransform& toView)
{
    struct Candidate {
        bool found { false };
        float error { 0 };
        int32_t v1 { 0 };
        int32_t v2 { 0 };
    };
    const int j1 = handle.firstJoint;
    const int j2 = handle.secondJoint;
    const Joint& first = m_joints[static_cast<size_t>(j1)];
    const Joint& second = m_joints[static_cast<size_t>(j2)];
    // Copied because first and second refer into the table, where the trials overwrite the values.
    const int32_t old1 = first.value;
    const int32_t old2 = second.value;

    auto& nodes = m_model->GetJoints();
    CVector3 reference;
    if (ZCHECK(handle.referenceNode >= 0 && static_cast<size_t>(handle.referenceNode) < nodes.size())) {
        // Read once, before the trials, so the comparison with it holds only while the two joints
        // do not move this node.
        CJoint& node = *nodes[static_cast<size_t>(handle.referenceNode)];
        reference = toView.Apply(node.GetWorldTransform().GetTranslation());
    }
    const float reach = reference.Length();

    const float bound = HandleError(handle, target, camera, toView) - kImprovement;
    // The poses that bring the handle between the eye and the reference node, and the others.
    Candidate inner;
    Candidate outer;
    // Every pair is posed, so the cost is the product of the steps: 0 to 90 by 10 with -30 to 30
    // by 10 makes 70 poses.
    for (int32_t v1 = first.min; v1 <= first.max; v1 += first.step) {
        for (int32_t v2 = second.min; v2 <= second.max; v2 += second.step) {
            SetMarked(j1, v1);
            SetMarked(j2, v2);
            CVector3 h;
            const float e = HandleError(handle, target, camera, toView, &h);
            if (!(e < bound))
                continue;
            Candidate& kind = h.Length() + Distance(h, reference) <= reach ? inner : outer;
            if (!kind.found || e < kind.error)
                kind = { true, e, v1, v2 };
        }
    }

    // Stands when no pair beat the bound, and restores the pose from before the search.
    Candidate chosen { true, 0, old1, old2 };
    if (inner.found && outer.found) {
        // With its first joint strictly inside its range and its second off both ends, the inner
        // pose wins even with the larger error. Say the second joint runs from 0 to 120: inner
        // error 3 at 40 beats outer error 1, but at 120 the errors decide and outer is taken.
        const bool innerLimbBent = first.min < inner.v1 && inner.v1 < first.max && inner.v2 > second.min;
        const bool takeInner = innerLimbBent ? (inner.error <= outer.error || inner.v2 < second.max)
                                             : inner.error <= outer.error;
        chosen = takeInner ? inner : outer;
    } else if (inner.found) {
        chosen = inner;
    } else if (outer.found) {
        chosen = outer;
    }
    SetMarked(j1, chosen.v1);
    SetMarked(j2, chosen.v2);
    ApplyPose();
}
