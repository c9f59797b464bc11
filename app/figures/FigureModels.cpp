#include "FigureModels.h"

#include "figures/FigureModelData.h"

#include <cstddef>
#include <vector>

namespace {

constexpr float kDogScale = 8.25f;
constexpr float kHumanScale = 10000 / 25.4f;
// Bytes per packed vertex: x, y, z and the normal, 16 bits each.
constexpr size_t kPackedVertexSize = 8;

// A model over the tables, its vertices unpacked on first use into the kind's own table.
std::unique_ptr<CSkinnedModel> MakeModel(const CFigureModelData& data, std::vector<CModelVertex>& vertices)
{
    if (vertices.empty()) {
        vertices.resize(data.packedVertices.size() / kPackedVertexSize);
        UnpackModelVertices(data.packedVertices, data.box, vertices);
    }
    auto model = std::make_unique<CSkinnedModel>(vertices, data.weights, data.texCoords, data.corners);
    for (const CFigureNode& node : data.nodes)
        model->AddJoint(node.parent, node.weightCount, node.order, node.pivot[0], node.pivot[1], node.pivot[2],
                        node.rest[0], node.rest[1], node.rest[2]);
    for (const CFigureMaterial& material : data.materials)
        model->AddMaterial(material.textureName, material.cornerCount);
    return model;
}

}

// Every model of a kind is a copy of the first, which is never posed or drawn.
std::unique_ptr<CSkinnedModel> MakeDogModel()
{
    static std::vector<CModelVertex> vertices;
    static const std::unique_ptr<const CSkinnedModel> first = [] {
        std::unique_ptr<CSkinnedModel> model = MakeModel(kDogModelData, vertices);
        CTransform root;
        root.Scale(kDogScale);
        model->SetRootTransform(root);
        return model;
    }();
    return first->Copy();
}

std::unique_ptr<CSkinnedModel> MakeHumanModel()
{
    static std::vector<CModelVertex> vertices;
    static const std::unique_ptr<const CSkinnedModel> first = [] {
        std::unique_ptr<CSkinnedModel> model = MakeModel(kHumanModelData, vertices);
        // The model's x (up), y (first side) and z (back) become the course's z, x and y.
        CTransform root;
        root.RotateY(-90);
        root.RotateX(-90);
        root.Scale(kHumanScale);
        model->SetRootTransform(root);
        return model;
    }();
    return first->Copy();
}
