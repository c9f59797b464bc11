#include "obstacles/JumpType.h"

#include "dialogs/JumpDlg.h"
#include "obstacles/Jump.h"

std::unique_ptr<CShapePropertiesDlg> CJumpType::CreatePropertiesDialog(CCourse* course,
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
