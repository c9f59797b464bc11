#include "paths/FigureSilhouette.h"

#include "Graphics.h"
#include "OutlineTesselator.h"
#include "SkinnedModel.h"
#include "paths/JointTable.h"

namespace {

constexpr float kOutlineWidth = 5;
constexpr CColor kWhite = 0xFFFFFFFF;

}

void CFigureSilhouette::Draw(CGraphics& graphics, const CJointTable& pose, CColor fill, CColor outline)
{
    Update(pose);
    graphics.SetFillColor(fill);
    const bool stroke = ColorAlpha(outline) != 0 && outline != fill && graphics.GetState().m_brushType == kSolidBrush;
    if (stroke) {
        graphics.SetStrokeColor(outline);
        graphics.SetLineWidth(kOutlineWidth / graphics.GetTransform().GetScale());
    }
    graphics.BeginPath(stroke, true, 0);
    m_outline.Replay(graphics);
    graphics.EndPath();
}

void CFigureSilhouette::Update(const CJointTable& pose)
{
    std::string key = pose.GetPoseKey();
    if (key == m_poseKey)
        return;
    m_poseKey = std::move(key);
    ++m_updateCount;

    // Only this part draws into the tesselator, which works in the model's x and y.
    m_model->SetMaterialColor(0);
    auto& materials = m_model->GetMaterials();
    if (m_part >= 0 && static_cast<size_t>(m_part) < materials.size())
        materials[static_cast<size_t>(m_part)].m_color = kWhite;
    m_outline.Clear();
    COutlineTesselator& tesselator = COutlineTesselator::GetObject();
    tesselator.SetTarget(&m_outline);
    tesselator.DrawShape(m_model);
    tesselator.EndPolygon();
    m_model->SetMaterialColor(kWhite);
}
