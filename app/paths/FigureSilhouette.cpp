#include "paths/FigureSilhouette.h"

#include "Graphics.h"
#include "OutlineTesselator.h"
#include "SkinnedModel.h"
#include "paths/JointTable.h"

#include <array>
#include <functional>
#include <utility>

namespace {

constexpr float kOutlineWidth = 5;
constexpr CColor kWhite = 0xFFFFFFFF;

struct CSharedOutline {
    std::string key;
    std::shared_ptr<const CRecordedPath> outline;
};

// Direct-mapped, as the measuring device's extents: one probe a lookup, a miss overwrites the
// slot, so the table holds at most this many outlines (of some 60 points each) whatever poses
// come and go.
constexpr size_t kSharedSlots = 1024;

CSharedOutline& SharedSlot(const std::string& key)
{
    static std::array<CSharedOutline, kSharedSlots> slots;
    return slots[std::hash<std::string> {}(key) % kSharedSlots];
}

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
    m_outline->Replay(graphics);
    graphics.EndPath();
}

void CFigureSilhouette::Update(const CJointTable& pose)
{
    std::string key = pose.GetPoseKey();
    if (key == m_poseKey)
        return;
    m_poseKey = std::move(key);
    if (m_sharedKind == 0) {
        m_outline = MakeOutline();
        return;
    }
    const std::string sharedKey = std::to_string(m_sharedKind) + ' ' + std::to_string(m_part) + ' ' + m_poseKey;
    CSharedOutline& shared = SharedSlot(sharedKey);
    if (shared.key != sharedKey)
        shared = { sharedKey, MakeOutline() };
    m_outline = shared.outline;
}

std::shared_ptr<const CRecordedPath> CFigureSilhouette::MakeOutline()
{
    ++m_updateCount;
    // Only this part draws into the tesselator, which works in the model's x and y.
    m_model->SetMaterialColor(0);
    auto& materials = m_model->GetMaterials();
    if (m_part >= 0 && static_cast<size_t>(m_part) < materials.size())
        materials[static_cast<size_t>(m_part)].m_color = kWhite;
    auto outline = std::make_shared<CRecordedPath>();
    COutlineTesselator& tesselator = COutlineTesselator::GetObject();
    tesselator.SetTarget(outline.get());
    tesselator.DrawShape(m_model);
    tesselator.EndPolygon();
    m_model->SetMaterialColor(kWhite);
    return outline;
}
