#include "shapes/ShapeFace.h"

#include "Check.h"
#include "measure/CourseFormatVersion.h"
#include "shapes/Shape.h"
#include "shapes/ShapeCourse.h"
#include "shapes/ShapeType.h"
#include "shapes/ViewCamera.h"

#include <bit>
#include <initializer_list>

namespace {

// In full: a record's 16-bit floats round to whole numbers.
void KeyExactFloats(CArchiveWriter& key, std::initializer_list<float> values)
{
    for (float value : values) {
        int32_t bits = std::bit_cast<int32_t>(value);
        key.SerializeInt32(bits);
    }
}

void KeyRect(CArchiveWriter& key, const CRect& rect)
{
    KeyExactFloats(key, { rect.x0, rect.y0, rect.x1, rect.y1 });
}

}

void KeyLabelView(CArchiveWriter& key, const CShapeCourse& course)
{
    const CViewCamera& view = course.GetViewRecord();
    int32_t mode = static_cast<int32_t>(view.GetMode());
    int32_t heading = view.GetHeading();
    int32_t pitch = view.GetPitch();
    key.SerializeInt8(mode);
    key.SerializeInt16(heading);
    key.SerializeInt8(pitch);
    const CVector3 eye = view.GetPosition();
    const CSize size = view.GetViewportSize();
    KeyExactFloats(key, { eye.x, eye.y, eye.z, size.width, size.height });
    KeyRect(key, view.GetViewRect());
    KeyRect(key, course.GetDrawingBounds({ .grow10 = true, .withFooter = true }));
}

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
    if (m_keyValid)
        m_lastOutsideState = m_outsideState.GetData();
    m_outsideState.Clear();
    m_owner->AddDrawKey(m_outsideState);
    AddFaceState(m_outsideState);
    if (m_keyValid && m_outsideState.GetData() == m_lastOutsideState)
        return;

    // Kind, outside state, colours, display state and the kind's data, as a course body of
    // the current format writes them.
    CArchiveWriter& key = SetTypeKey();
    SetRecordKeyVersion(key);
    int32_t typeId = m_owner->GetType() ? static_cast<int32_t>(m_owner->GetType()->GetTypeId(nullptr)) : 0;
    key.SerializeInt16(typeId);
    m_lastOutsideState = m_outsideState.GetData();
    key.Serialize(m_lastOutsideState);
    m_ownerPartAt = key.GetData().size();
    m_keyStamp = m_owner->m_keyStamp;
    // The other face keyed since the owner last changed holds the owner's part as this face
    // would write it: a shape whose model is measured writes its record once.
    if (const CShapeBase* keyed = m_owner->FaceKeyedBeside(*this)) {
        key.AppendWritten(keyed->GetOwnerPartOfKey());
    } else {
        m_owner->GetPartColours().Save(key);
        int32_t displayState = static_cast<int32_t>(m_owner->GetDisplayState());
        key.SerializeInt8(displayState);
        m_owner->SerializeExtra(key);
    }
    m_keyValid = true;
}

void CShape3D::AddFaceState(CArchiveWriter& key) const
{
    const CShape* owner = GetOwner();
    if (!owner->DrawsViewFacingLabels() || !owner->GetCourse())
        return;
    KeyLabelView(key, *owner->GetCourse());
    const CVector3 place = owner->GetPlacement().GetTranslation();
    KeyExactFloats(key, { place.x, place.y });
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
