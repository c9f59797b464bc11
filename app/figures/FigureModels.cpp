#include "FigureModels.h"

#include "figures/FigureModelData.h"

#include <vector>

namespace {

constexpr float kDogScale = 8.25f;
constexpr float kHumanScale = 10000 / 25.4f;

// The tables unpacked once per kind, for every model of that kind.
const std::vector<CModelVertex>& UnpackedVertices(const CFigureModelData& data)
{
    static std::vector<CModelVertex> dog;
    static std::vector<CModelVertex> human;
    std::vector<CModelVertex>& vertices = &data == &kDogModelData ? dog : human;
    if (vertices.empty()) {
        vertices.resize(data.packedVertices.size() / 8);
        UnpackModelVertices(data.packedVertices, data.box, vertices);
    }
    return vertices;
}

std::unique_ptr<CSkinnedModel> MakeModel(const CFigureModelData& data)
{
    auto model = std::make_unique<CSkinnedModel>(UnpackedVertices(data), data.weights, data.texCoords, data.corners);
    for (const CFigureNode& node : data.nodes)
        model->AddJoint(node.parent, node.weightCount, node.order, node.pivot[0], node.pivot[1], node.pivot[2],
                        node.rest[0], node.rest[1], node.rest[2]);
    for (const CFigureMaterial& material : data.materials)
        model->AddMaterial(material.textureName, material.cornerCount);
    return model;
}

}

std::unique_ptr<CSkinnedModel> MakeDogModel()
{
    std::unique_ptr<CSkinnedModel> model = MakeModel(kDogModelData);
    CTransform root;
    root.Scale(kDogScale);
    model->SetRootTransform(root);
    return model;
}

std::unique_ptr<CSkinnedModel> MakeHumanModel()
{
    std::unique_ptr<CSkinnedModel> model = MakeModel(kHumanModelData);
    // The model's x (up), y (first side) and z (back) become the course's z, x and y.
    CTransform root;
    root.RotateY(-90);
    root.RotateX(-90);
    root.Scale(kHumanScale);
    model->SetRootTransform(root);
    return model;
}
