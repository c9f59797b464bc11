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

// The outline of one part of a figure: the key names the kind and the pose.
struct CSharedOutline {
    std::string key;
    int part { 0 };
    std::shared_ptr<CRecordedPath> outline;
};

// Direct-mapped: one probe a lookup, a miss overwrites the slot, so the table holds at most
// this many outlines whatever poses come and go. The parts of one pose take neighbouring
// slots, so that two parts of a figure never take turns in one.
constexpr size_t kSharedSlots = 1024;
// Every key and outline storage is made with the table, with room for a pose's key and for
// the outlines of most parts (a dog's body takes up to some 260 points, its other parts and a
// person's under 100), so that a pose drawn for the first time allocates nothing lasting: a
// batch run reads blocks an input leaves behind as a possible leak.
constexpr size_t kKeyRoom = 48;
constexpr size_t kOutlineRoom = 128;

std::shared_ptr<CRecordedPath> MakeOutlineRoom()
{
    auto outline = std::make_shared<CRecordedPath>();
    outline->Reserve(kOutlineRoom);
    return outline;
}

CSharedOutline& SharedSlot(const std::string& key, int part)
{
    static std::array<CSharedOutline, kSharedSlots> slots = [] {
        std::array<CSharedOutline, kSharedSlots> made;
        for (CSharedOutline& slot : made) {
            slot.key.reserve(kKeyRoom);
            slot.outline = MakeOutlineRoom();
        }
        return made;
    }();
    return slots[(std::hash<std::string> {}(key) + static_cast<size_t>(part)) % kSharedSlots];
}

// What a silhouette shows before its first pose: one empty outline for all of them.
const std::shared_ptr<const CRecordedPath>& NoOutline()
{
    static const std::shared_ptr<const CRecordedPath> none = std::make_shared<const CRecordedPath>();
    return none;
}

}

CFigureSilhouette::CFigureSilhouette(CSkinnedModel* model, int part, uint32_t sharedKind)
    : m_model(model), m_part(part), m_sharedKind(sharedKind), m_outline(NoOutline())
{
    // The room for the pose key is made with the silhouette, not at its first drawing.
    m_poseKey.reserve(kKeyRoom);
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
    const std::string key = pose.GetPoseKey();
    if (key == m_poseKey)
        return;
    m_poseKey = key;
    if (m_sharedKind == 0) {
        auto own = std::make_shared<CRecordedPath>();
        MakeOutline(*own);
        m_outline = std::move(own);
        return;
    }
    const std::string sharedKey = std::to_string(m_sharedKind) + ' ' + m_poseKey;
    CSharedOutline& shared = SharedSlot(sharedKey, m_part);
    if (shared.key != sharedKey || shared.part != m_part) {
        // The slot's outline is refilled in its own room unless another silhouette still
        // shows it; this one's hold on its last pose does not count.
        m_outline = NoOutline();
        if (shared.outline.use_count() > 1)
            shared.outline = MakeOutlineRoom();
        shared.key = sharedKey;
        shared.part = m_part;
        MakeOutline(*shared.outline);
    }
    m_outline = shared.outline;
}

void CFigureSilhouette::MakeOutline(CRecordedPath& outline)
{
    ++m_updateCount;
    // Only this part draws into the tesselator, which works in the model's x and y.
    m_model->SetMaterialColor(0);
    auto& materials = m_model->GetMaterials();
    if (m_part >= 0 && static_cast<size_t>(m_part) < materials.size())
        materials[static_cast<size_t>(m_part)].m_color = kWhite;
    outline.Clear();
    COutlineTesselator& tesselator = COutlineTesselator::GetObject();
    tesselator.SetTarget(&outline);
    tesselator.DrawShape(m_model);
    tesselator.EndPolygon();
    m_model->SetMaterialColor(kWhite);
}
