#pragma once
// The dog figure (type 80): a posable 3D dog placed on a course to show a situation, drawn on
// the map as four flat silhouettes of its model seen from above and in 3D as the textured
// model standing at its height. Flipping mirrors its pose.
//
// Record: from version 4 with a sub-version, the pose (24 Int8) and the height (f16; negative
// follows the course's jump height); then always the scale in percent (Int16; 0 or less reads
// as 100, house mode reads 120). An older record gives the constructed pose and height 0.
// The model, its pose and its silhouettes are made when the dog is first posed, drawn or
// measured: until then a dog keeps only its pose's values as read.

#include "paths/DogPose.h"
#include "shapes/Shape.h"
#include "rules/ShapeKinds.h"

#include <array>
#include <cstdint>
#include <memory>

class CFigureSilhouette;
class CSkinnedModel;

class CDogShape final : public CShape {
public:
    static constexpr uint32_t kTypeId = Kind::DogFigure.typeId;
    static constexpr int32_t kColourPart = 5;

    CDogShape();
    ~CDogShape() override;

    EditLevel GetEditLevel() const override { return EditLevel::MoveAndRotate; }
    ShapeCategory GetCategory() const override { return ShapeCategory::DogFigure; }
    bool IsAnnotation() const override { return true; }
    int GetHandleCount() const override { return 2; }
    // The nose and the tail end of the posed model along the dog's length.
    CPoint GetHandle(int handle) const override;
    // Part of a flip: the pose is mirrored.
    void ApplyRotationOffset() override;
    void SerializeExtra(CArchive& archive) override;
    // The course's jump height, when the dog follows it.
    void AddDrawKey(CArchiveWriter& key) const override;
    void Describe2D(CGraphics* graphics) const override;
    void Describe3D(CGraphics* graphics) const override;
    // The pose, the height and the scale; the dialog's mixed ones are left alone.
    void PropertiesToDialog(CShapeDialog* dialog) const override;
    void PropertiesFromDialog(const CShapeDialog* dialog) override;

    CDogPose& GetPose() { return Figure(); }
    const CDogPose& GetPose() const { return Figure(); }
    int32_t GetScale() const { return m_scale; }
    void SetScale(int32_t scale) { m_scale = scale; }
    // In course units above the ground; negative: the course's jump height.
    float GetHeight() const { return m_height; }
    void SetHeight(float height) { m_height = height; }

private:
    // The posed model's bounds, its drawing key brought up to date.
    CBox PosedBounds() const;
    // The height the dog's lowest point stands at in 3D.
    float GroundHeight() const;

    // The model, the pose and the silhouettes, made on the first call in the values read.
    CDogPose& Figure() const;
    // The pose's values, from the figure once it is made.
    void SerializePose(CArchive& archive);

    int32_t m_scale { 100 };
    float m_height { 0 };
    // The pose until the figure is made: thousands of dogs read from a file are never drawn,
    // and a model of its own is some 8 KB a dog.
    std::array<int8_t, CDogPose::kJointCount> m_readValues {};
    mutable std::unique_ptr<CSkinnedModel> m_model;
    mutable std::unique_ptr<CDogPose> m_pose;
    mutable std::array<std::unique_ptr<CFigureSilhouette>, 4> m_silhouettes;
};
