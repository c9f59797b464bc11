/*
 * Gives jump kinds their shared behaviour: a dialog, a new jump tied to this type, and the type id
 * for an archive.
 */
#include "obstacles/JumpType.h"

#include "Archive.h"
#include "dialogs/JumpDlg.h"
#include "obstacles/Jump.h"

std::unique_ptr<CShapeDialog> CJumpType::CreatePropertiesDialog(CShapeCourse* course,
                                                                CStringTable::Id nameId) const
{
    auto dialog = std::make_unique<CJumpDlg>(course);
    if (nameId != kUnsetNameId)
        dialog->SetJumpData(this);
    return dialog;
}

std::unique_ptr<CShape> CJumpType::CreateShape() const
{
    auto jump = std::make_unique<CJump>();
    jump->SetType(this);
    return jump;
}

uint32_t CJumpType::GetTypeId(const CArchive* archive) const
{
    // A row id of 0 stands for no separate version-3 id, so it falls through to the base, as does
    // a null archive.
    if (m_row && m_row->version3TypeId != 0 && archive && archive->GetVersionMajor() == 3)
        return m_row->version3TypeId;
    return CShapeType::GetTypeId(archive);
}
