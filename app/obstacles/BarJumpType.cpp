#include "obstacles/BarJumpType.h"

#include "Check.h"
#include "Graphics.h"
#include "dialogs/JumpDlg.h"
#include "obstacles/HeightMarksPart.h"
#include "obstacles/Jump.h"
#include "obstacles/JumpStandPart.h"
#include "obstacles/UprightShape.h"
#include "obstacles/WingData.h"

namespace {

constexpr float kWingHalfDepth = 30;
// A stand beside a wingless bar stands half a pipe outside the bar's end.
constexpr float kStandOffset = 7.5f;

}

const CWingData* CBarJumpType::WingDataOf(const CJump& jump)
{
    const auto* data = dynamic_cast<const CWingData*>(jump.GetJumpData());
    ZCHECK(data);
    return data;
}

std::unique_ptr<CShapeDialog> CBarJumpType::CreatePropertiesDialog(CShapeCourse* course,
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

void CBarJumpType::Draw2DWings(CGraphics* graphics, const CJump& jump) const
{
    const CWingData* data = WingDataOf(jump);
    if (!data || data->GetWingWidth() == 0)
        return;
    const float x = data->GetPostWidth() / 2 + GetHandleMargin();
    const float w = data->GetWingWidth();
    graphics->SetFillColor(jump.GetFillColour());
    graphics->BeginPath(true, true, 0);
    graphics->AddRect(CRect(-(x + w), -kWingHalfDepth, -x, kWingHalfDepth));
    graphics->AddRect(CRect(x, -kWingHalfDepth, x + w, kWingHalfDepth));
    graphics->EndPath();
}

void CBarJumpType::Draw3DWings(CGraphics* graphics, const CJump& jump, bool withUpright) const
{
    const CWingData* data = WingDataOf(jump);
    if (!data || data->GetWingWidth() == 0)
        return;
    // One wing frame for both sides.
    const CUprightShape wing(jump.GetPartColourIndex(kFramePart), jump.GetPartColourIndex(kSlatPart),
                             jump.GetPartColourIndex(kFootPart), jump.GetPartColourIndex(kUprightPart), withUpright,
                             data->GetWingWidth());
    // Outside each upright, its outer end away from the jump.
    const float x = data->GetPostWidth() / 2 + GetHandleMargin();
    CTransform& transform = graphics->GetTransform();
    transform.SetTranslation(-x, 0, 0);
    transform.SetRotationZ(-90);
    graphics->Subshape(&wing, kAsDrawn, 0);
    transform.SetTranslation(x, 0, 0);
    transform.SetRotationZ(90);
    graphics->Subshape(&wing, kAsDrawn, 0);
    transform.ClearTranslation();
    transform.ClearRotation();
}

void CBarJumpType::Draw3DUprights(CGraphics* graphics, const CJump& jump) const
{
    const CWingData* data = WingDataOf(jump);
    if (!data)
        return;
    // A winged jump's uprights are part of its wings.
    if (data->GetWingWidth() != 0) {
        Draw3DWings(graphics, jump, true);
        return;
    }
    // Two stands, their short feet under the bar, and the marks at the bar's ends.
    const int32_t colour = jump.GetPartColourIndex(kUprightPart);
    const CHeightMarksPart marks(colour, 0, 1, 0);
    const CJumpStandPart stand(CJumpStandPart::Foot::ShortLeg, colour, colour);
    const float half = data->GetPostWidth() / 2;
    CTransform& transform = graphics->GetTransform();
    transform.SetTranslation(-(half + kStandOffset), 0, 0);
    graphics->Subshape(&stand, kAsDrawn, 0);
    transform.SetTranslation(half + kStandOffset, 0, 0);
    transform.SetRotationZ(180);
    graphics->Subshape(&stand, kAsDrawn, 0);
    transform.SetTranslation(-half, 0, 0);
    transform.ClearRotation();
    graphics->Subshape(&marks, kAsDrawn, 0);
    transform.SetTranslation(half, 0, 0);
    transform.SetRotationZ(180);
    graphics->Subshape(&marks, kAsDrawn, 0);
    transform.ClearTranslation();
    transform.ClearRotation();
}
