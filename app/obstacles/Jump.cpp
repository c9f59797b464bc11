/*
 * Joins a jump to its type: handle, drawing and record calls are passed on to the CJumpType, while
 * the values edited in the dialog live in the jump data. SetType keeps the two in step by making
 * the data match the kind the type names. It has to run first, since without a CJumpType there are
 * no handles, drawings or record. RebuildDerived turns the type's width and depth into the
 * portals' measures.
 */
#include "obstacles/Jump.h"

#include "ArchiveWriter.h"
#include "Check.h"
#include "dialogs/JumpDlg.h"
#include "obstacles/ShapeTypeLookup.h"
#include "shapes/ShapeCourse.h"
#include "rules/SpecList.h"
#include "obstacles/ApproachZone.h"
#include "obstacles/JumpType.h"
#include "rules/ShapeKinds.h"

namespace {

// Portal depth per unit the type gives, and the margin an opening keeps at each end.
constexpr float kDepthUnit = 60;
constexpr float kOpeningMargin = 60;

}

CJump::CJump() = default;

void CJump::SetType(const CShapeType* type)
{
    CShape::SetType(type);
    const auto* jumpType = dynamic_cast<const CJumpType*>(type);
    if (!ZCHECK(jumpType))
        return;
    const CJumpData::Kind kind = jumpType->GetJumpDataKind();
    // Data of the same kind keeps its values through a change between two types that share it.
    // Otherwise the old object is destroyed here, so a pointer from GetJumpData must not be held
    // across this call.
    if (!m_jumpData || m_jumpData->GetKind() != kind)
        m_jumpData = CreateJumpData(kind);
}

const CJumpType* CJump::GetJumpType() const
{
    const auto* type = dynamic_cast<const CJumpType*>(GetType());
    ZCHECK(type);
    return type;
}

int CJump::GetHandleCount() const
{
    const CJumpType* type = GetJumpType();
    return type ? type->GetHandleCount() : 0;
}

CPoint CJump::GetHandle(int handle) const
{
    const CJumpType* type = GetJumpType();
    return type ? type->GetHandle(handle, *this) : CPoint {};
}

std::wstring CJump::GetDetailText() const
{
    if (!ZCHECK(m_jumpData))
        return {};
    return m_jumpData->GetName();
}

void CJump::ReadLegacyText(const std::string& fileName, std::istream& line)
{
    if (const CJumpType* type = GetJumpType())
        type->ReadLegacyText(*this, fileName, line);
}

void CJump::SerializeExtra(CArchive& archive)
{
    const CJumpType* type = GetJumpType();
    // The type decides the layout: a hoop in a version 3 archive moves two 16-bit numbers and
    // leaves the data alone.
    if (type && ZCHECK(m_jumpData))
        type->SerializeJumpData(archive, *m_jumpData);
}

void CJump::AddDrawKey(CArchiveWriter& key) const
{
    const CShapeCourse* course = GetCourse();
    float jumpHeight = course->GetJumpHeight();
    float longJumpLength = course->GetLongJumpLength();
    int32_t planks = course->GetLongJumpPlanks();
    int32_t list = course->GetSpecList().GetIndex();
    key.SerializeFloat16(jumpHeight);
    key.SerializeFloat16(longJumpLength);
    key.SerializeInt8(planks);
    key.SerializeInt8(list);
    AddApproachZoneKey(key);
}

void CJump::PropertiesToDialog(CShapeDialog* dialog) const
{
    auto* jumpDialog = dynamic_cast<CJumpDlg*>(dialog);
    const CJumpType* type = GetJumpType();
    if (!ZCHECK(jumpDialog) || !type)
        return;
    const CJumpType* shown = type;
    // The old triple bar shows as the triple jump.
    if (type->GetTypeId(nullptr) == Kind::TripleBarJump.typeId) {
        shown = dynamic_cast<const CJumpType*>(FindShapeType(Kind::TripleJump.typeId));
        if (!ZCHECK(shown))
            return;
    }
    // Only the dialog gets the substitute type; the values below still come from the jump's own
    // data.
    jumpDialog->SetJumpData(shown);
    if (ZCHECK(m_jumpData))
        m_jumpData->ToDialog(*jumpDialog);
}

void CJump::PropertiesFromDialog(const CShapeDialog* dialog)
{
    const auto* jumpDialog = dynamic_cast<const CJumpDlg*>(dialog);
    if (!ZCHECK(jumpDialog))
        return;
    // The type goes first, because SetType may replace the data object and FromDialog must fill
    // the new one.
    if (!jumpDialog->IsJumpTypeMixed())
        SetType(jumpDialog->GetJumpType());
    if (ZCHECK(m_jumpData))
        m_jumpData->FromDialog(*jumpDialog, GetJumpType());
}

void CJump::Describe2D(CGraphics* graphics) const
{
    if (const CJumpType* type = GetJumpType())
        type->Describe2D(graphics, *this);
}

void CJump::Describe3D(CGraphics* graphics) const
{
    if (const CJumpType* type = GetJumpType())
        type->Describe3D(graphics, *this);
}

void CJump::RebuildDerived()
{
    const CJumpType* type = GetJumpType();
    if (!type)
        return;
    const float depth = static_cast<float>(type->GetPortalDepthUnits(*this)) * kDepthUnit;
    // A hoop 340 wide gives 170 - 60 = 110. A width of 240 gives exactly 60, which is kept; 230
    // gives 55, which becomes 0.
    const float half = type->GetWidth(*this) * 0.5f - kOpeningMargin;
    // An opening narrower than twice the margin admits only its centre.
    const float halfWidth = half >= kOpeningMargin ? half : 0;
    for (CJumpPortal* portal : { &m_entryPortal, &m_exitPortal }) {
        portal->SetDepth(depth);
        portal->SetHalfWidth(halfWidth);
    }
    AttachPortal(&m_exitPortal, type->HasExitPortal(*this));
}
