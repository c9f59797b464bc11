#include "shapes/RowShapeType.h"

#include "Archive.h"
#include "shapes/Shape.h"

CRowShapeType::CRowShapeType(const CShapeKindRow& row)
    : CShapeType(row.typeId, row.jump ? kJumpFamilyNameId : kUnsetNameId,
                 row.barJump ? row.displayNameId : kUnsetNameId),
      m_row(row)
{
    // A bar-jump kind is found by its wingless and winged names only.
    if (row.barJump) {
        for (CStringTable::Id id : row.furtherNameIds)
            if (id != kUnsetNameId)
                RegisterNameId(id);
    } else {
        RegisterNameId(row.displayNameId);
    }
    for (const char* name : row.fileNames)
        RegisterFileName(name);
    for (int32_t part : row.colourParts)
        AddPart(part);
}

uint32_t CRowShapeType::GetTypeId(const CArchive* archive) const
{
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
