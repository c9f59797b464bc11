#include "shapes/ShapeFace.h"

#include "Check.h"
#include "measure/CourseFormatVersion.h"
#include "shapes/Shape.h"
#include "shapes/ShapeType.h"

void SetRecordKeyVersion(CArchiveWriter& key)
{
    key.SetVersion(kCourseFormatMajor, kCourseFormatMinor);
    key.WriteFloatsWhole();
}

void CShapeBase::UpdateKey()
{
    if (!ZCHECK(m_owner))
        return;
    if (m_keyValid && m_outsideState.GetData().empty())
        return;

    // The outside state the drawing depends on may have changed since the last key.
    const std::string previous = m_outsideState.GetData();
    m_outsideState.Clear();
    m_owner->AddDrawKey(m_outsideState);
    if (m_outsideState.GetData() != previous)
        m_keyValid = false;
    if (m_keyValid)
        return;

    // Kind, outside state, colours, display state and the kind's data, as a course body of
    // the current format writes them.
    CArchiveWriter& key = SetTypeKey();
    SetRecordKeyVersion(key);
    int32_t typeId = m_owner->GetType() ? static_cast<int32_t>(m_owner->GetType()->GetTypeId(nullptr)) : 0;
    key.SerializeInt16(typeId);
    std::string outsideState = m_outsideState.GetData();
    key.Serialize(outsideState);
    m_owner->GetPartColours().Save(key);
    int32_t displayState = static_cast<int32_t>(m_owner->GetDisplayState());
    key.SerializeInt8(displayState);
    m_owner->SerializeExtra(key);
    m_keyValid = true;
}

void CShape2D::Draw(CGraphics* graphics) const
{
    if (!ZCHECK(GetOwner()))
        return;
    GetOwner()->SetFaceMode(CShape::FaceMode::Map);
    GetOwner()->PrepareDrawingStyle(graphics);
    GetOwner()->Describe2D(graphics);
}

void CShape3D::Draw(CGraphics* graphics) const
{
    if (!ZCHECK(GetOwner()))
        return;
    GetOwner()->SetFaceMode(CShape::FaceMode::Scene3D);
    GetOwner()->PrepareDrawingStyle(graphics);
    GetOwner()->Describe3D(graphics);
}

void CShadow::Draw(CGraphics* graphics) const
{
    if (!ZCHECK(GetOwner()) || !ZCHECK(GetOwner()->HasShadow()))
        return;
    GetOwner()->DescribeShadow(graphics);
}
