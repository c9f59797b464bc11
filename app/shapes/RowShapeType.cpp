/*
 * Answers from the kind's table row and turns to CShapeType where the row has no say.
 */
#include "shapes/RowShapeType.h"

#include "Archive.h"
#include "shapes/Shape.h"

CRowShapeType::CRowShapeType(const CShapeKindRow& row) : CShapeType(row), m_row(row) {}

uint32_t CRowShapeType::GetTypeId(const CArchive* archive) const
{
    // With an id of 0 or no archive, the base decides.
    if (m_row.version3TypeId != 0 && archive && archive->GetVersionMajor() == 3)
        return m_row.version3TypeId;
    return CShapeType::GetTypeId(archive);
}

bool CRowShapeType::HasEditOnCreateChoice() const
{
    return m_row.editOnCreateChoice && CShapeType::HasEditOnCreateChoice();
}

std::unique_ptr<CShape> CRowShapeType::CreateShape() const
{
    return nullptr;
}
