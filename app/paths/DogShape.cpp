/*
 * Keeps a dog's pose as 24 stored numbers until something needs the figure, then builds model,
 * pose and silhouettes together. Figure() is the gate: drawing, measuring, flipping and the dialog
 * all pass through it, and once it has run, the pose and no longer m_readValues holds the current
 * values. New figures are copied from one shared first figure. PosedBounds() renews the model's
 * key and measures it, and both the handles and the 3D drawing rest on its box.
 */
#include "paths/DogShape.h"

#include "Archive.h"
#include "ArchiveWriter.h"
#include "Check.h"
#include "Graphics.h"
#include "MeasureGraphics.h"
#include "SkinnedModel.h"
#include "shapes/ShapeCourse.h"
#include "dialogs/DogShapeDlg.h"
#include "figures/FigureModels.h"
#include "measure/HouseMode.h"
#include "paths/DogPose.h"
#include "paths/FigureSilhouette.h"

namespace {

constexpr int32_t kFullScale = 100;
constexpr int32_t kHouseScale = 120;

// Fill and outline of each silhouette part, from the shape's foreground and background.
struct PartLook {
    bool fillForeground;
    bool outlineForeground;
};
// Describe2D() indexes this table and m_silhouettes with the same counter, so the two must keep
// the same length and order.
constexpr std::array<PartLook, 4> kPartLooks { { { false, true }, { true, true }, { false, true }, { true, true } } };

// A new figure copies one in the first pose, so that its joints are neither made nor posed anew.
struct CFirstFigure {
    // Must stay ahead of the pose: members are initialised in this order, and the pose takes the
    // model's pointer.
    std::unique_ptr<CSkinnedModel> model = MakeDogModel();
    CDogPose pose { model.get() };
};

const CFirstFigure& FirstFigure()
{
    static const CFirstFigure first;
    return first;
}

std::array<int8_t, CDogPose::kJointCount> FirstValues()
{
    static const std::array<int8_t, CDogPose::kJointCount> values = [] {
        std::array<int8_t, CDogPose::kJointCount> first {};
        for (size_t i = 0; i < first.size(); ++i)
            first[i] = static_cast<int8_t>(FirstFigure().pose.GetValue(static_cast<int>(i)));
        return first;
    }();
    return values;
}

}

CDogShape::CDogShape() : m_readValues(FirstValues()) {}

CDogShape::~CDogShape() = default;

CDogPose& CDogShape::Figure() const
{
    if (m_pose)
        return *m_pose;
    m_model = FirstFigure().model->Copy();
    m_pose = std::make_unique<CDogPose>(FirstFigure().pose, m_model.get());
    // The copied pose still stands in the first figure's values, so the dog's own go in before
    // anything is drawn or measured.
    m_pose->SetReadValues(m_readValues);
    for (size_t part = 0; part < m_silhouettes.size(); ++part)
        m_silhouettes[part] = std::make_unique<CFigureSilhouette>(m_model.get(), static_cast<int>(part), kTypeId);
    return *m_pose;
}

void CDogShape::SerializePose(CArchive& archive)
{
    if (m_pose) {
        m_pose->Serialize(archive);
        return;
    }
    // As the pose writes and reads its values.
    for (int8_t& stored : m_readValues) {
        int32_t value = stored;
        archive.SerializeInt8(value);
        stored = static_cast<int8_t>(value);
    }
}

CPoint CDogShape::GetHandle(int handle) const
{
    if (!ZCHECK(handle >= 0 && handle < GetHandleCount()))
        return {};
    const bool in3D = GetCourse() && GetCourse()->GetSettings().show3D;
    // Describe3D() does not apply the scale, so it counts only on the map: at 120 percent a ymax
    // of 50 puts handle 0 at y = -60.
    const float s = in3D ? 1 : static_cast<float>(m_scale) / kFullScale;
    const CBox box = PosedBounds();
    return { 0, -s * (handle == 0 ? box.ymax : box.ymin) };
}

void CDogShape::ApplyRotationOffset()
{
    Figure().Mirror();
}

void CDogShape::SerializeExtra(CArchive& archive)
{
    if (CJointTable::HasFullPose(archive)) {
        SerializePose(archive);
        archive.SerializeFloat16(m_height);
    } else if (archive.IsReading()) {
        // An older record has no pose to read and this dog may already hold another, so the
        // preset's values are set outright.
        CDogPose& pose = Figure();
        pose.CopyValues(pose.GetPresetPose(CDogPose::kFirstPresetId));
        m_height = 0;
    }
    archive.SerializeInt16(m_scale);
    if (!archive.IsReading())
        return;
    // No size is a full size (a negative one comes only from a damaged file).
    if (m_scale <= 0)
        m_scale = kFullScale;
    // Comes last so that house mode wins over whatever scale was read.
    if (IsHouseMode())
        m_scale = kHouseScale;
}

void CDogShape::AddDrawKey(CArchiveWriter& key) const
{
    // A dog with a negative height stands at the course's jump height, which its own record does
    // not hold; without this the key would stay the same when the jump height changes.
    if (m_height < 0 && GetCourse()) {
        float jumpHeight = GetCourse()->GetJumpHeight();
        key.SerializeFloat16(jumpHeight);
    }
}

void CDogShape::Describe2D(CGraphics* graphics) const
{
    graphics->GetTransform().Scale(static_cast<float>(m_scale) / kFullScale);
    const CColor foreground = GetForegroundColour();
    const CColor background = GetBackgroundColour();
    const CDogPose& pose = Figure();
    for (size_t part = 0; part < m_silhouettes.size(); ++part) {
        const PartLook& look = kPartLooks[part];
        m_silhouettes[part]->Draw(*graphics, pose, look.fillForeground ? foreground : background,
                                  look.outlineForeground ? foreground : background);
    }
}

void CDogShape::Describe3D(CGraphics* graphics) const
{
    // The model is made before it is coloured.
    Figure();
    m_model->SetMaterialColor(GetPartColour(kColourPart));
    // Needed before the model is drawn, as the call also renews its key. With a zmin of -3 and a
    // height of 40 the model is lifted by 43, which puts its lowest point at 40.
    const CBox box = PosedBounds();
    graphics->PushState();
    graphics->GetTransform().TranslateLocal({ 0, 0, GroundHeight() - box.zmin });
    graphics->Subshape(m_model.get(), kAsDrawn, 0);
    graphics->PopState();
}

CBox CDogShape::PosedBounds() const
{
    // The kind's type id keeps the dog's key apart from the person's, whose model is of the
    // same class.
    CDogPose& pose = Figure();
    CArchiveWriter& key = m_model->SetTypeKey();
    int32_t typeId = kTypeId;
    key.SerializeInt16(typeId);
    // Two dogs in the same pose may differ in colour alone, so the pose is not enough for the key.
    int32_t colourIndex = GetPartColourIndex(kColourPart);
    key.SerializeInt8(colourIndex);
    pose.Serialize(key);
    CMeasureGraphics::GetObject().MeasureSubshape(m_model.get());
    return m_model->GetBounds().GetFixed();
}

float CDogShape::GroundHeight() const
{
    if (m_height >= 0)
        return m_height;
    return GetCourse() ? GetCourse()->GetJumpHeight() : 0;
}

// ---- Property dialog ----

void CDogShape::PropertiesToDialog(CShapeDialog* dialog) const
{
    auto* dog = dynamic_cast<CDogShapeDlg*>(dialog);
    if (!ZCHECK(dog))
        return;
    dog->SetPose(Figure());
    dog->SetCustomHeight(m_height);
    dog->SetScale(m_scale);
}

void CDogShape::PropertiesFromDialog(const CShapeDialog* dialog)
{
    const auto* dog = dynamic_cast<const CDogShapeDlg*>(dialog);
    if (!ZCHECK(dog))
        return;
    if (!dog->IsPoseMixed())
        Figure().CopyValues(dog->GetPose());
    if (!dog->IsCustomHeightMixed())
        m_height = dog->GetCustomHeight();
    if (!dog->IsScaleMixed())
        m_scale = dog->GetScale();
}
