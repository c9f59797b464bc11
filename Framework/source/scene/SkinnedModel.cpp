#include "SkinnedModel.h"

#include "Check.h"
#include "Graphics.h"
#include "ImageFileType.h"
#include "Utf8.h"

#include <algorithm>

namespace {

constexpr float kUnit16 = 65535;
constexpr size_t kPackedVertexSize = 8;

uint16_t ReadU16(std::span<const uint8_t> bytes, size_t offset)
{
    return static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

// value / 65535 across [min, max].
float UnpackCoordinate(uint16_t value, float min, float max)
{
    return static_cast<float>(value) * (max - min) / kUnit16 + min;
}

// A field of `bits` bits mapped onto [-1, 1].
float UnpackNormalComponent(uint16_t field, int bits)
{
    const float top = static_cast<float>((1 << bits) - 1);
    return 2 * static_cast<float>(field) / top - 1;
}

size_t ClampedCount(int count)
{
    return count > 0 ? static_cast<size_t>(count) : 0;
}

}

CSkinnedModel::CSkinnedModel(std::span<const CModelVertex> vertices, std::span<const CModelWeight> weights,
                             std::span<const CModelTexCoord> texCoords, std::span<const CModelCorner> corners)
    : m_vertices(vertices), m_weights(weights), m_texCoords(texCoords), m_corners(corners)
{
}

void CSkinnedModel::AddJoint(int parent, int weightCount, const char* order, float pivotX, float pivotY, float pivotZ,
                             float restX, float restY, float restZ)
{
    CJoint* parentJoint = nullptr;
    if (parent != -1 && ZCHECK(parent >= 0 && static_cast<size_t>(parent) < m_joints.size()))
        parentJoint = m_joints[static_cast<size_t>(parent)];
    const float restAngles[3] = { restX, restY, restZ };
    m_addedJoints.push_back(std::make_unique<CJoint>(this, parentJoint, weightCount,
                                                     CVector3 { pivotX, pivotY, pivotZ }, restAngles, order));
    m_joints.push_back(m_addedJoints.back().get());
}

std::unique_ptr<CSkinnedModel> CSkinnedModel::Copy() const
{
    auto copy = std::make_unique<CSkinnedModel>(m_vertices, m_weights, m_texCoords, m_corners);
    copy->m_rootTransform = m_rootTransform;
    copy->m_materials = m_materials;
    copy->m_jointRests = m_jointRests;
    copy->m_copiedJoints = std::make_unique<std::optional<CJoint>[]>(m_joints.size());
    copy->m_joints.reserve(m_joints.size());
    for (size_t i = 0; i < m_joints.size(); ++i) {
        // A parent comes before its children, mostly just before.
        CJoint* parent = nullptr;
        if (const CJoint* original = m_joints[i]->GetParent()) {
            size_t at = i;
            while (at > 0 && m_joints[at - 1] != original)
                --at;
            parent = at > 0 ? copy->m_joints[at - 1] : nullptr;
        }
        copy->m_joints.push_back(&copy->m_copiedJoints[i].emplace(copy.get(), parent, *m_joints[i]));
    }
    return copy;
}

CJointRest& CSkinnedModel::MakeJointRest()
{
    if (!m_jointRests)
        m_jointRests = std::make_shared<std::deque<CJointRest>>();
    return m_jointRests->emplace_back();
}

void CSkinnedModel::AddMaterial(const std::string& textureName, int cornerCount)
{
    CModelMaterial material;
    material.m_textureName = textureName;
    material.m_cornerCount = cornerCount;
    m_materials.push_back(material);
}

void CSkinnedModel::SetMaterialColor(CColor color)
{
    for (CModelMaterial& material : m_materials)
        material.m_color = color;
}

void CSkinnedModel::SetRootTransform(const CTransform& transform)
{
    m_rootTransform = transform;
    if (!m_joints.empty())
        m_joints.front()->Invalidate();
    InvalidateSkin();
}

CVector3 CSkinnedModel::GetVertex(int n) const
{
    if (!ZCHECK(n >= 1 && static_cast<size_t>(n) <= m_vertices.size()))
        return {};
    const CModelVertex& vertex = m_vertices[static_cast<size_t>(n - 1)];
    return { vertex.x, vertex.y, vertex.z };
}

void CSkinnedModel::Draw(CGraphics* graphics) const
{
    if (!ZCHECK(graphics))
        return;
    if (!m_skinValid)
        Skin();

    // The materials take the corners in order; a hidden one still uses up its share.
    size_t firstCorner = 0;
    for (const CModelMaterial& material : m_materials) {
        if (ColorAlpha(material.m_color) != 0)
            DrawMaterial(*graphics, material, firstCorner);
        firstCorner += ClampedCount(material.m_cornerCount);
    }
}

void CSkinnedModel::Skin() const
{
    // Start from zeros: vertices without weights stay at the origin.
    m_skinned.assign(m_vertices.size(), CModelVertex());

    // The joints take the weight entries in order.
    size_t firstWeight = 0;
    for (CJoint* joint : m_joints) {
        SkinJoint(*joint, firstWeight);
        firstWeight += ClampedCount(joint->GetWeightCount());
    }
    m_skinValid = true;
}

void CSkinnedModel::SkinJoint(CJoint& joint, size_t firstWeight) const
{
    size_t end = firstWeight + ClampedCount(joint.GetWeightCount());
    if (!ZCHECK(end <= m_weights.size()))
        end = std::max(firstWeight, m_weights.size());
    const CTransform& world = joint.GetWorldTransform();
    const CTransform& bind = joint.GetBindWorldTransform();

    // Each weighted vertex moves from the bind pose with the joint, by its share.
    for (size_t k = firstWeight; k < end; ++k) {
        const CModelWeight& entry = m_weights[k];
        if (!ZCHECK(entry.vertex < m_vertices.size()))
            continue;
        const CModelVertex& rest = m_vertices[entry.vertex];
        const float factor = static_cast<float>(entry.weight) / kUnit16;
        const CVector3 position = world.Apply(bind.InverseApply({ rest.x, rest.y, rest.z }));
        const CVector3 normal = world.ApplyToVector(bind.InverseApplyToVector({ rest.nx, rest.ny, rest.nz }));
        CModelVertex& skinned = m_skinned[entry.vertex];
        skinned.x += factor * position.x;
        skinned.y += factor * position.y;
        skinned.z += factor * position.z;
        skinned.nx += factor * normal.x;
        skinned.ny += factor * normal.y;
        skinned.nz += factor * normal.z;
    }
}

void CSkinnedModel::DrawMaterial(CGraphics& graphics, const CModelMaterial& material, size_t firstCorner) const
{
    graphics.SetColor(material.m_color);
    if (!material.m_texture) {
        material.m_texture = GetNamedImage(CUtf8::Decode(material.m_textureName));
        ZCHECK(material.m_texture);
    }
    graphics.SetImage(material.m_texture);

    size_t end = firstCorner + ClampedCount(material.m_cornerCount);
    if (!ZCHECK(end <= m_corners.size()))
        end = std::max(firstCorner, m_corners.size());

    graphics.BeginPrimitive(CGraphics::kTriangles, false, 2);
    for (size_t first = firstCorner; first < end; first += 3) {
        // A corner outside the tables leaves out its whole triangle, so that the triangles
        // after it keep their own corners.
        const std::span<const CModelCorner> triangle = m_corners.subspan(first, std::min<size_t>(3, end - first));
        if (!ZCHECK(std::ranges::all_of(triangle, [this](const CModelCorner& c) { return IsCornerInRange(c); })))
            continue;
        for (const CModelCorner& corner : triangle) {
            const CModelTexCoord& texCoord = m_texCoords[corner.texCoord];
            const CModelVertex& vertex = m_skinned[corner.vertex];
            graphics.SetTextureCoords(static_cast<float>(texCoord.u) / kUnit16, static_cast<float>(texCoord.v) / kUnit16);
            // A vertex without weights has no normal: it keeps the one before it.
            const CVector3 normal { vertex.nx, vertex.ny, vertex.nz };
            if (normal.Length() > 0)
                graphics.SetNormal(normal, false);
            graphics.AddVertex(vertex.x, vertex.y, vertex.z);
        }
    }
    graphics.EndPrimitive();
}

bool CSkinnedModel::IsCornerInRange(const CModelCorner& corner) const
{
    return corner.vertex < m_vertices.size() && corner.texCoord < m_texCoords.size();
}

void UnpackModelVertices(std::span<const uint8_t> packed, const CBox& box, std::span<CModelVertex> out)
{
    size_t count = out.size();
    if (!ZCHECK(packed.size() / kPackedVertexSize >= count))
        count = packed.size() / kPackedVertexSize;

    for (size_t i = 0; i < count; ++i) {
        const std::span<const uint8_t> bytes = packed.subspan(i * kPackedVertexSize, kPackedVertexSize);
        const uint16_t normal = ReadU16(bytes, 6);
        out[i] = { UnpackCoordinate(ReadU16(bytes, 0), box.xmin, box.xmax),
                   UnpackCoordinate(ReadU16(bytes, 2), box.ymin, box.ymax),
                   UnpackCoordinate(ReadU16(bytes, 4), box.zmin, box.zmax),
                   UnpackNormalComponent(static_cast<uint16_t>(normal >> 11), 5),
                   UnpackNormalComponent(static_cast<uint16_t>((normal >> 6) & 0x1F), 5),
                   UnpackNormalComponent(static_cast<uint16_t>(normal & 0x3F), 6) };
    }
}
