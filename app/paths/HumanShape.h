#pragma once
// The human figure (type 130): a posable 3D handler placed on a course, drawn on the map as
// ten silhouettes of its model seen from above, the arms in an order that follows the body's
// turn, and in 3D as the textured model standing on the ground. Flipping mirrors its pose.
//
// Record: before version 4 with a sub-version, the old label text (a wide string; a label
// becomes a text shape beside the figure); the pose; the scale in percent (Int16; 0 or less
// reads as 100, house mode reads 120). The model, its pose and its silhouettes are made when
// the figure is first posed, drawn or measured: until then a figure read in the current format
// keeps only its pose's values as read.

#include "paths/HumanPose.h"
#include "shapes/Shape.h"
#include "rules/ShapeKinds.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CFigureSilhouette;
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

    CHumanPose& GetPose() { return Figure(); }
    const CHumanPose& GetPose() const { return Figure(); }
    int32_t GetScale() const { return m_scale; }
    void SetScale(int32_t scale) { m_scale = scale; }
    // The materials of the silhouettes in the order the map draws them for the pose.
    std::vector<int> GetSilhouetteOrder() const;

private:
    CBox PosedBounds() const;
    // A text shape of an old record's label, placed where it clears the figure.
    void AddLabel(const std::wstring& text) const;

    // The model, the pose and the silhouettes, made on the first call and standing as read.
    CHumanPose& Figure() const;
    // The pose's values, from the figure once it is made or for an older record.
    void SerializePose(CArchive& archive);

    int32_t m_scale { 100 };
    // The hand shapes and the joint values as a record of the current format holds them, until
    // the figure is made: thousands of figures read from a file are never drawn, and a model
    // of its own is some 12 KB a figure.
    std::array<int8_t, 2 + CHumanPose::kJointCount> m_readPose {};
    bool m_poseRead { false };
    mutable std::unique_ptr<CSkinnedModel> m_model;
    mutable std::unique_ptr<CHumanPose> m_pose;
    mutable std::array<std::unique_ptr<CFigureSilhouette>, kSilhouetteParts.size()> m_silhouettes;
};
