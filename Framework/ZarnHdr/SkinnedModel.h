#pragma once
// A posable 3D figure: a mesh whose vertices follow a tree of joints by per-vertex weights,
// drawn as textured triangles grouped by material. The four tables are the figure's static
// data; the model reads them and never owns them.

#include "Color.h"
#include "Geometry.h"
#include "Joint.h"
#include "Subshape.h"
#include "Transform.h"
#include "Vector3.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CBitmap;

// An unpacked vertex: position and normal.
struct CModelVertex {
    float x { 0 };
    float y { 0 };
    float z { 0 };
    float nx { 0 };
    float ny { 0 };
    float nz { 0 };
};

// A weight-table entry: a vertex counted from 0 and its factor times 65535.
struct CModelWeight {
    uint16_t vertex { 0 };
    uint16_t weight { 0 };
};

// Texture coordinates times 65535.
struct CModelTexCoord {
    uint16_t u { 0 };
    uint16_t v { 0 };
};

// A triangle corner: a vertex and a texture-coordinate entry, both counted from 0.
struct CModelCorner {
    uint16_t vertex { 0 };
    uint16_t texCoord { 0 };
};

// The corners that follow on from the previous material's, drawn in one colour and texture.
// Colour 0 (alpha 0) is not drawn; opaque white shows the texture as it is.
struct CModelMaterial {
    CColor m_color { 0xFFFFFFFF };
    // A bundle image name.
    std::string m_textureName;
    // Fetched from the named images on first draw.
    mutable const CBitmap* m_texture { nullptr };
    int m_cornerCount { 0 };
};

class CSkinnedModel : public CSubshape {
public:
    CSkinnedModel(std::span<const CModelVertex> vertices, std::span<const CModelWeight> weights,
                  std::span<const CModelTexCoord> texCoords, std::span<const CModelCorner> corners);

    // A joint under the joint of that index (a root for -1) owning the next weightCount
    // weight entries. An index of no joint fails a check and makes a root.
    void AddJoint(int parent, int weightCount, const char* order, float pivotX, float pivotY, float pivotZ,
                  float restX, float restY, float restZ);
    // A model over the same tables with copies of the joints, materials and root transform,
    // posed as this one: much cheaper than adding the joints anew, which turns each.
    std::unique_ptr<CSkinnedModel> Copy() const;
    // A material taking the next cornerCount corners, opaque white.
    void AddMaterial(const std::string& textureName, int cornerCount);
    // Every material's colour.
    void SetMaterialColor(CColor color);
    // The placement of the whole model; invalidates every joint and the skin.
    void SetRootTransform(const CTransform& transform);
    const CTransform& GetRootTransform() const { return m_rootTransform; }
    // The rest position of vertex n counted from 1; a number of no vertex fails a check and
    // gives the origin.
    CVector3 GetVertex(int n) const;

    // Joint 0 is the root.
    const std::vector<CJoint*>& GetJoints() { return m_joints; }
    std::vector<CModelMaterial>& GetMaterials() { return m_materials; }
    // A pose change: the next draw skins again.
    void InvalidateSkin() { m_skinValid = false; }

    // Skins when the pose changed since the last draw, then draws each visible material.
    void Draw(CGraphics* graphics) const override;

private:
    friend class CJoint;
    // Room for the rest of a joint being made, kept as long as this model or a copy of it.
    CJointRest& MakeJointRest();
    void Skin() const;
    void SkinJoint(CJoint& joint, size_t firstWeight) const;
    void DrawMaterial(CGraphics& graphics, const CModelMaterial& material, size_t firstCorner) const;
    bool IsCornerInRange(const CModelCorner& corner) const;

    std::span<const CModelVertex> m_vertices;
    std::span<const CModelWeight> m_weights;
    std::span<const CModelTexCoord> m_texCoords;
    std::span<const CModelCorner> m_corners;
    // In order; owned by m_addedJoints, or by m_copiedJoints for those a copy made.
    std::vector<CJoint*> m_joints;
    // Shared with the copies; a deque keeps every joint's rest where it is as joints are added.
    std::shared_ptr<std::deque<CJointRest>> m_jointRests;
    std::vector<std::unique_ptr<CJoint>> m_addedJoints;
    // A copy makes its joints in one block: every figure read from a file makes dozens.
    std::unique_ptr<std::optional<CJoint>[]> m_copiedJoints;
    std::vector<CModelMaterial> m_materials;
    CTransform m_rootTransform;
    mutable std::vector<CModelVertex> m_skinned;
    mutable bool m_skinValid { false };
};

// Unpacks 8-byte little-endian vertices (x, y and z as 0 to 65535 across the box, a normal
// of 5, 5 and 6 bits from the top) into as many records as `out` holds. Packed data too
// short for them fails a check and unpacks only the vertices it holds. The normals are not
// renormalised.
void UnpackModelVertices(std::span<const uint8_t> packed, const CBox& box, std::span<CModelVertex> out);
