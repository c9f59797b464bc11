#include "Joint.h"

#include "Check.h"
#include "SkinnedModel.h"

#include <algorithm>

CJoint::CJoint(CSkinnedModel* model, CJoint* parent, int weightCount, const CVector3& pivot, const float restAngles[3],
               const char* order)
    : m_model(model), m_parent(parent)
{
    CJointRest& rest = model->MakeJointRest();
    m_rest = &rest;
    rest.weightCount = weightCount;
    std::copy(restAngles, restAngles + 3, rest.angles);
    if (ZCHECK(order))
        rest.order = order;
    JoinParent();

    // The rest pose is the pivot turned by the rest angles; the world transform it gives is
    // the bind pose that skinning measures later poses against.
    rest.local.SetTranslation(pivot);
    float angles[3] = { restAngles[0], restAngles[1], restAngles[2] };
    SetAngles(angles, kAbsolute);
    rest.local = m_local;
    rest.bindWorld = GetWorldTransform();
}

CJoint::CJoint(CSkinnedModel* model, CJoint* parent, const CJoint& original)
    : m_model(model), m_parent(parent), m_rest(original.m_rest), m_local(original.m_local), m_world(original.m_world),
      m_worldValid(original.m_worldValid)
{
    JoinParent();
}

void CJoint::JoinParent()
{
    if (!m_parent)
        return;
    CJoint*& link = m_parent->m_lastChild ? m_parent->m_lastChild->m_nextSibling : m_parent->m_firstChild;
    link = this;
    m_parent->m_lastChild = this;
}

std::vector<CJoint*> CJoint::GetChildren() const
{
    std::vector<CJoint*> children;
    for (CJoint* child = m_firstChild; child; child = child->m_nextSibling)
        children.push_back(child);
    return children;
}

const CTransform& CJoint::GetWorldTransform()
{
    if (!m_worldValid) {
        const CTransform& outer = m_parent ? m_parent->GetWorldTransform() : m_model->GetRootTransform();
        m_world.SetProduct(outer, m_local);
        m_worldValid = true;
    }
    return m_world;
}

void CJoint::SetLocalTransform(const CTransform& transform)
{
    m_local = transform;
    Invalidate();
    m_model->InvalidateSkin();
}

void CJoint::Invalidate()
{
    if (!m_worldValid)
        return;
    m_worldValid = false;
    for (CJoint* child = m_firstChild; child; child = child->m_nextSibling)
        child->Invalidate();
}

void CJoint::SetAngles(float angles[3], int mode, const char* order)
{
    if (!ZCHECK(mode >= kRelativeToRest && mode <= kAboutBindAxes))
        return;
    if (!order)
        order = m_rest->order;
    CTransform bindRotation = m_rest->bindWorld;
    bindRotation.ClearTranslation();

    // Start from the rest pose: without the bind rotation when turning about the bind axes,
    // with only the pivot for angles that replace the rest rotation.
    if (mode == kAboutBindAxes) {
        m_local.SetProduct(m_rest->local, CTransform(bindRotation, true));
    } else {
        m_local = m_rest->local;
        if (mode != kOnTopOfRest)
            m_local.ClearRotation();
    }
    if (mode == kRelativeToRest)
        for (int axis = 0; axis < 3; ++axis)
            angles[axis] += m_rest->angles[axis];

    // Turn about each axis the order names.
    Rotate(angles, order);

    // Put the bind rotation back, so that the angles act about the bind pose's axes.
    if (mode == kAboutBindAxes)
        m_local *= bindRotation;

    Invalidate();
    m_model->InvalidateSkin();
}

void CJoint::Rotate(const float angles[3], const char* order)
{
    for (const char* letter = order; *letter; ++letter) {
        const int axis = *letter - 'X';
        // A zero angle leaves the transform exact; a NaN is not zero and turns.
        if (axis >= 0 && axis < 3 && angles[axis] != 0)
            m_local.Rotate(axis, angles[axis]);
    }
}
