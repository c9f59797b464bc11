#include "obstacles/BarJumpType.h"

#include "Check.h"
#include "dialogs/JumpDlg.h"
#include "obstacles/Jump.h"
#include "obstacles/WingData.h"

namespace {

const CWingData* WingDataOf(const CJump& jump)
{
    const auto* data = dynamic_cast<const CWingData*>(jump.GetJumpData());
    ZCHECK(data);
    return data;
}

}

std::unique_ptr<CShapePropertiesDlg> CBarJumpType::CreatePropertiesDialog(CCourse* course,
                                                                          CStringTable::Id nameId) const
{
    auto dialog = std::make_unique<CJumpDlg>(course);
    if (nameId == kUnsetNameId)
        return dialog;
    dialog->SetJumpData(this);
    switch (GetWingMode(nameId)) {
    case WingMode::Wingless:
        dialog->GetWingPanel().SetWinged(false);
        break;
    case WingMode::Winged:
        dialog->GetWingPanel().SetWinged(true);
        break;
    case WingMode::Either:
        break;
    }
    return dialog;
}

CPoint CBarJumpType::GetHandle(int index, const CJump& jump) const
{
    const CWingData* data = WingDataOf(jump);
    if (!data)
        return {};
    const float side = static_cast<float>(2 * index - 1);
    return { side * (data->GetPostWidth() / 2 + data->GetWingWidth() + GetHandleMargin()), 0 };
}

float CBarJumpType::GetWidth(const CJump& jump) const
{
    const CWingData* data = WingDataOf(jump);
    return data ? data->GetPostWidth() : 0;
}
