#include "paths/HumanShape.h"

#include "Archive.h"
#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "Check.h"
#include "Font.h"
#include "Graphics.h"
#include "MeasureGraphics.h"
#include "SkinnedModel.h"
#include "shapes/ShapeCourse.h"
#include "dialogs/HumanShapeDlg.h"
#include "figures/FigureModels.h"
#include "measure/HouseMode.h"
#include "paths/FigureSilhouette.h"
#include "paths/HumanPose.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int32_t kFullScale = 100;
constexpr int32_t kHouseScale = 120;
// Beyond this body turn one arm is drawn over the other.
constexpr int32_t kArmTurn = 15;
constexpr CColor kWhite = 0xFFFFFFFF;
constexpr size_t kHairMaterial = 11;
// The materials of the clothes that take the shape's colour in 3D.
constexpr std::array<size_t, 2> kColouredMaterials { 10, 4 };
// The full form of the pose in the 3D key.
constexpr uint32_t kKeyFormatMajor = 4;
constexpr int32_t kKeyFormatMinor = 34;

// An old label: the text font's size, the margin of its box and how far the figure reaches.
constexpr float kLabelFontSize = 240;
constexpr float kLabelMarginX = 50;
constexpr float kLabelMarginY = 20;
constexpr float kFigureReach = 1.2f;
constexpr float kLabelGap = 0.4f;

enum class Fill { Foreground, Middle, Background };
struct Silhouette {
    int part;
    Fill fill;
};

std::vector<Silhouette> DrawOrder(int32_t bodyTurn)
{
    std::vector<Silhouette> order;
    if (bodyTurn > 0)
        order = { { 0, Fill::Background }, { 2, Fill::Middle }, { 1, Fill::Background }, { 3, Fill::Middle } };
    else
        order = { { 1, Fill::Background }, { 3, Fill::Middle }, { 0, Fill::Background }, { 2, Fill::Middle } };
    if (bodyTurn > kArmTurn)
        order.insert(order.end(), { { 6, Fill::Middle }, { 4, Fill::Background }, { 5, Fill::Background },
                                    { 7, Fill::Middle } });
    else if (bodyTurn < -kArmTurn)
        order.insert(order.end(), { { 7, Fill::Middle }, { 4, Fill::Background }, { 5, Fill::Background },
                                    { 6, Fill::Middle } });
    else
        order.insert(order.end(), { { 4, Fill::Background }, { 5, Fill::Background }, { 6, Fill::Middle },
                                    { 7, Fill::Middle } });
    order.insert(order.end(), { { 9, Fill::Middle }, { 11, Fill::Foreground } });
    return order;
}

// How far along the unit direction a box of the half size must lie to clear a square of the
// half size about the origin.
float ClearingDistance(CPoint direction, CPoint halfBox, float halfSquare)
{
    float d = std::numeric_limits<float>::max();
    if (std::fabs(direction.x) > 1e-6f)
        d = std::min(d, (halfBox.x + halfSquare) / std::fabs(direction.x));
    if (std::fabs(direction.y) > 1e-6f)
        d = std::min(d, (halfBox.y + halfSquare) / std::fabs(direction.y));
    return d;
}

// A new figure copies one in the first pose, so that its joints are neither made nor posed anew.
struct CFirstFigure {
    std::unique_ptr<CSkinnedModel> model = MakeHumanModel();
    CHumanPose pose { model.get() };
};

const CFirstFigure& FirstFigure()
{
    static const CFirstFigure first;
    return first;
}

// The first figure's pose as a record of the current format holds it.
std::array<int8_t, 2 + CHumanPose::kJointCount> FirstPose()
{
    static const std::array<int8_t, 2 + CHumanPose::kJointCount> values = [] {
        const CHumanPose& pose = FirstFigure().pose;
        std::array<int8_t, 2 + CHumanPose::kJointCount> first {};
        first[0] = static_cast<int8_t>(pose.GetFirstHandShape());
        first[1] = static_cast<int8_t>(pose.GetSecondHandShape());
        for (int i = 0; i < CHumanPose::kJointCount; ++i)
            first[static_cast<size_t>(2 + i)] = static_cast<int8_t>(pose.GetValue(i));
        return first;
    }();
    return values;
}

}

CHumanShape::CHumanShape() : m_readPose(FirstPose()) {}

CHumanShape::~CHumanShape() = default;

CHumanPose& CHumanShape::Figure() const
{
    if (m_pose)
        return *m_pose;
    m_model = FirstFigure().model->Copy();
    m_pose = std::make_unique<CHumanPose>(FirstFigure().pose, m_model.get());
    auto& materials = m_model->GetMaterials();
    if (materials.size() > kHairMaterial)
        materials[kHairMaterial].m_textureName = "WomanHair.png";
    for (size_t i = 0; i < kSilhouetteParts.size(); ++i)
        m_silhouettes[i] = std::make_unique<CFigureSilhouette>(m_model.get(), kSilhouetteParts[i], kTypeId);
    if (m_poseRead) {
        // The pose reads its values as it would have read them from the record.
        CArchiveWriter record;
        record.SetVersion(kKeyFormatMajor, kKeyFormatMinor);
        for (int8_t stored : m_readPose) {
            int32_t value = stored;
            record.SerializeInt8(value);
        }
        CArchiveReader reader(record.GetData());
        reader.SetVersion(kKeyFormatMajor, kKeyFormatMinor);
        m_pose->Serialize(reader);
    }
    return *m_pose;
}

void CHumanShape::SerializePose(CArchive& archive)
{
    if (m_pose || !CJointTable::HasFullPose(archive)) {
        Figure().Serialize(archive);
        return;
    }
    // As the pose writes and reads its hand shapes and values.
    for (size_t i = 0; i < m_readPose.size(); ++i) {
        int32_t value = m_readPose[i];
        archive.SerializeInt8(value);
        if (archive.IsReading() && i < 2 && !CHumanPose::IsHandShape(value))
            value = CHumanPose::kRelaxed;
        m_readPose[i] = static_cast<int8_t>(value);
    }
    m_poseRead = m_poseRead || archive.IsReading();
}

CPoint CHumanShape::GetHandle(int handle) const
{
    if (!ZCHECK(handle >= 0 && handle < GetHandleCount()))
        return {};
    const bool in3D = GetCourse() && GetCourse()->GetSettings().show3D;
    const float s = in3D ? 1 : static_cast<float>(m_scale) / kFullScale;
    const CBox box = PosedBounds();
    return { s * (handle == 0 ? box.xmax : box.xmin), 0 };
}

void CHumanShape::ApplyRotationOffset()
{
    Figure().Mirror();
}

void CHumanShape::SerializeExtra(CArchive& archive)
{
    std::wstring label;
    if (!CJointTable::HasFullPose(archive))
        archive.Serialize(label);
    SerializePose(archive);
    archive.SerializeInt16(m_scale);
    if (!archive.IsReading())
        return;
    // No size is a full size (a negative one comes only from a damaged file).
    if (m_scale <= 0)
        m_scale = kFullScale;
    if (IsHouseMode())
        m_scale = kHouseScale;
    if (!label.empty())
        AddLabel(label);
}

std::vector<int> CHumanShape::GetSilhouetteOrder() const
{
    std::vector<int> parts;
    for (const Silhouette& silhouette : DrawOrder(Figure().GetValue(CHumanPose::kBodyTurnJoint)))
        parts.push_back(silhouette.part);
    return parts;
}

void CHumanShape::Describe2D(CGraphics* graphics) const
{
    graphics->GetTransform().Scale(static_cast<float>(m_scale) / kFullScale);
    const CColor foreground = GetForegroundColour();
    const CHumanPose& pose = Figure();
    for (const Silhouette& silhouette : DrawOrder(pose.GetValue(CHumanPose::kBodyTurnJoint))) {
        const CColor fill = silhouette.fill == Fill::Foreground ? foreground
                            : silhouette.fill == Fill::Middle   ? GetFillColour()
                                                                : GetBackgroundColour();
        const auto* place = std::find(kSilhouetteParts.begin(), kSilhouetteParts.end(), silhouette.part);
        m_silhouettes[static_cast<size_t>(place - kSilhouetteParts.begin())]->Draw(*graphics, pose, fill,
                                                                                   foreground);
    }
}

void CHumanShape::Describe3D(CGraphics* graphics) const
{
    // The model is made before it is coloured.
    Figure();
    m_model->SetMaterialColor(kWhite);
    auto& materials = m_model->GetMaterials();
    for (size_t material : kColouredMaterials)
        if (material < materials.size())
            materials[material].m_color = GetPartColour(kColourPart);
    const CBox box = PosedBounds();
    graphics->PushState();
    graphics->GetTransform().TranslateLocal({ 0, 0, -box.zmin });
    graphics->Subshape(m_model.get(), kAsDrawn, 0);
    graphics->PopState();
}

CBox CHumanShape::PosedBounds() const
{
    // The kind's type id keeps the person's key apart from the dog's, whose model is of the
    // same class.
    CHumanPose& pose = Figure();
    CArchiveWriter& key = m_model->SetTypeKey();
    key.SetVersion(kKeyFormatMajor, kKeyFormatMinor);
    int32_t typeId = kTypeId;
    key.SerializeInt16(typeId);
    int32_t colourIndex = GetPartColourIndex(kColourPart);
    key.SerializeInt8(colourIndex);
    pose.Serialize(key);
    CMeasureGraphics::GetObject().MeasureSubshape(m_model.get());
    return m_model->GetBounds().GetFixed();
}

void CHumanShape::AddLabel(const std::wstring& text) const
{
    CShapeCourse* course = GetCourse();
    if (!course)
        return;
    const CFont font(false, kLabelFontSize);
    const CPoint halfBox { font.GetTextWidth(text) / 2 + kLabelMarginX, font.GetBoxHeight() / 2 + kLabelMarginY };
    const float scale = static_cast<float>(m_scale);
    // The figure's own y axis on the course.
    CPoint along = GetPlacement().ApplyToVector2D({ 0, 1 });
    const float length = std::hypot(along.x, along.y);
    if (length > 0)
        along = { along.x / length, along.y / length };
    const float d = ClearingDistance(along, halfBox, kFigureReach * scale);
    course->AddTextShapeAt(GetPlacement().Apply2D({ 0, d + kLabelGap * scale }), text);
}

// ---- Property dialog ----

void CHumanShape::PropertiesToDialog(CShapeDialog* dialog) const
{
    auto* human = dynamic_cast<CHumanShapeDlg*>(dialog);
    if (!ZCHECK(human))
        return;
    human->SetPose(Figure());
    human->SetScale(m_scale);
}

void CHumanShape::PropertiesFromDialog(const CShapeDialog* dialog)
{
    const auto* human = dynamic_cast<const CHumanShapeDlg*>(dialog);
    if (!ZCHECK(human))
        return;
    CHumanPose& pose = Figure();
    if (!human->IsPoseMixed())
        pose.CopyValues(human->GetPose());
    if (!human->IsFirstHandShapeMixed())
        pose.SetFirstHandShape(human->GetFirstHandShape());
    if (!human->IsSecondHandShapeMixed())
        pose.SetSecondHandShape(human->GetSecondHandShape());
    if (!human->IsScaleMixed())
        m_scale = human->GetScale();
}
