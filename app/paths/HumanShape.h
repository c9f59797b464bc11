#pragma once
// The human figure (type 130): a posable 3D handler placed on a course, drawn on the map as
// ten silhouettes of its model seen from above, the arms in an order that follows the body's
// turn, and in 3D as the textured model standing on the ground. Flipping mirrors its pose.
//
// Record: before version 4 with a sub-version, the old label text (a wide string; a label
// becomes a text shape beside the figure); the pose; the scale in percent (Int16; 0 or less
// reads as 100, house mode reads 120).

#include "shapes/Shape.h"
#include "rules/ShapeKinds.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CFigureSilhouette;
class CHumanPose;
class CSkinnedModel;

class CHumanShape final : public CShape {
public:
    static constexpr uint32_t kTypeId = Kind::HumanFigure.typeId;
    static constexpr int32_t kColourPart = 5;
    // The model's materials drawn as silhouettes, in the order the shape keeps them.
    static constexpr std::array<int, 10> kSilhouetteParts { 0, 1, 2, 3, 4, 5, 6, 7, 9, 11 };

    CHumanShape();
    ~CHumanShape() override;

    EditLevel GetEditLevel() const override { return EditLevel::MoveAndRotate; }
    ShapeCategory GetCategory() const override { return ShapeCategory::HumanFigure; }
    bool IsAnnotation() const override { return true; }
    int GetHandleCount() const override { return 2; }
    // The two sides of the posed model across the body.
    CPoint GetHandle(int handle) const override;
    // Part of a flip: the pose is mirrored.
    void ApplyRotationOffset() override;
    void SerializeExtra(CArchive& archive) override;
    void Describe2D(CGraphics* graphics) const override;
    void Describe3D(CGraphics* graphics) const override;
    // The pose with its hands and the scale; the dialog's mixed ones are left alone.
    void PropertiesToDialog(CShapeDialog* dialog) const override;
    void PropertiesFromDialog(const CShapeDialog* dialog) override;

    CHumanPose& GetPose() { return *m_pose; }
    const CHumanPose& GetPose() const { return *m_pose; }
    int32_t GetScale() const { return m_scale; }
    void SetScale(int32_t scale) { m_scale = scale; }
    // The materials of the silhouettes in the order the map draws them for the pose.
    std::vector<int> GetSilhouetteOrder() const;

private:
    CBox PosedBounds() const;
    // A text shape of an old record's label, placed where it clears the figure.
    void AddLabel(const std::wstring& text) const;

    int32_t m_scale { 100 };
    std::unique_ptr<CSkinnedModel> m_model;
    std::unique_ptr<CHumanPose> m_pose;
    std::array<std::unique_ptr<CFigureSilhouette>, kSilhouetteParts.size()> m_silhouettes;
};
