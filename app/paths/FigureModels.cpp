/*
 * Builds bare skeletons: a model with a given number of default vertices and no weights, texture
 * coordinates or corners, to which joints are then added one by one. Both builders start from
 * NewModel and add joints in index order, because a joint names its parent by number. The dog's
 * joints are rows of a table, while the human's parents follow from a numbering rule and its
 * pivots from one fixed offset.
 */
#include "paths/FigureModels.h"

#include <array>
#include <vector>

// Skeletons without meshes or materials until the generated mesh data joins them: the poses
// and the shapes' records need only the nodes and the handle vertices.

namespace {

struct Node {
    int parent;
    float pivot[3];
    float rest[3];
};

// A row's place is its node number, and the parent column refers to it, so a row put in or taken
// out shifts every later number. Each parent stands before its children. Rows 7, 12 and 17 all
// name 6, so three chains branch from that node.
constexpr std::array<Node, 37> kDogNodes { {
    { -1, { 0, 6.92625, 19.8252 }, { -90, -5.25153, -90 } },
    { 0, { 0, 0, 0 }, { 0, 0, 3.5214 } },
    { 1, { 3.32338, 0, 0 }, { 0, 0, 0.902326 } },
    { 2, { 3.32338, 0, 0 }, { 0, 0, -5.57695 } },
    { 3, { 3.32338, 0, 0 }, { 0, 0, -9.5019 } },
    { 4, { 3.32338, 0, 0 }, { 0, 0, -10.8914 } },
    { 5, { 3.32338, 0, 0 }, { 0, 0, -5.01066 } },
    { 6, { 0, 0, 1.54821 }, { -117.731, -13.2555, 111.695 } },
    { 7, { 5.65094, 0, 0 }, { -53.1066, -21.5559, 5.46526 } },
    { 8, { 6.99166, 0, 0 }, { -4.47911, 3.74125, 6.89162 } },
    { 9, { 7.22457, 0, 0 }, { -3.26877, -2.83298, 43.4882 } },
    { 10, { 2.46982, 0, 0 }, { 0.369069, 4.71532, 6.05395 } },
    { 6, { 0, 0, -1.54821 }, { 117.731, 13.2555, 111.695 } },
    { 12, { 5.65095, 0, 0 }, { 53.1102, 21.5291, 5.47283 } },
    { 13, { 6.99166, 0, 0 }, { 4.4751, -3.7131, 6.83737 } },
    { 14, { 7.22457, 0, 0 }, { 3.24083, 2.79581, 43.5343 } },
    { 15, { 2.46982, 0, 0 }, { -0.344187, -4.69712, 6.03415 } },
    { 6, { 0.235628, -0.379902, 0 }, { 0, 0, -9.09227 } },
    { 17, { 2.29992, 0, 0 }, { 0, 0, -3.07056 } },
    { 18, { 2.29992, 0, 0 }, { 0, 0, 12.9333 } },
    { 19, { 2.29991, 0, 0 }, { 0, 0, 22.3436 } },
    { 20, { 2.29992, 0, 0 }, { 0, 0, 12.1244 } },
    { 0, { 0, 0, 0 }, { 0, 2.62838, -173.932 } },
    { 22, { 3.68997, 0, 0 }, { 2.782, 0.485999, -55.398 } },
    { 23, { 2.6962, 0, 0 }, { 0.813001, -1.129, -42.376 } },
    { 24, { 4.34766, 0, 0 }, { -0.194045, -1.0847, 27.0858 } },
    { 25, { 3.38149, 0, 0 }, { -0.383135, 2.94225, 22.2243 } },
    { 26, { 4.98302, 0, 0 }, { -0.456385, -2.5466, 20.1225 } },
    { 27, { 3.03004, 0, 0 }, { -0.463515, -2.4407, 50.4504 } },
    { 0, { -2.42119, 2.34061, 2.57575 }, { 107.932, 0.633861, 98.7488 } },
    { 29, { 7.88141, 0, 0 }, { 28.8855, 37.8302, -12.6345 } },
    { 30, { 6.63751, 0, 0 }, { 7.15457, -11.0846, 13.3999 } },
    { 31, { 3.07303, 0, 0 }, { 18.4107, -24.4557, 50.2209 } },
    { 0, { -2.42119, 2.34061, -2.57575 }, { -100.473, 0.348251, 99.1624 } },
    { 33, { 7.88141, 0, 0 }, { -105.142, -39, -1.75453 } },
    { 34, { 6.63751, 0, 0 }, { -5.66991, -5.35714, 16.2128 } },
    { 35, { 3.07303, 0, 0 }, { 21.54, -22.3312, 51 } },
} };

constexpr int kDogVertices = 3655;
constexpr int kHumanVertices = 3236;
constexpr int kHumanNodes = 67;

std::unique_ptr<CSkinnedModel> NewModel(int vertexCount)
{
    // Nothing is ever removed, so each model's vertices last as long as the process. When the
    // outer vector grows it moves the inner ones, and their elements keep their addresses.
    static std::vector<std::vector<CModelVertex>> vertices;
    vertices.emplace_back(static_cast<size_t>(vertexCount));
    return std::make_unique<CSkinnedModel>(vertices.back(), std::span<const CModelWeight> {},
                                           std::span<const CModelTexCoord> {}, std::span<const CModelCorner> {});
}

// The parent of each human node: hips, spine, head, two arms with five fingers, two legs.
int HumanParent(int node)
{
    if (node == 0)
        return -1;
    if (node == 1 || node == 57 || node == 62)
        return 0;
    if (node == 7)
        return 6;
    // Two chains branch from node 5, beginning at 9 and 33.
    if (node == 9 || node == 33)
        return 5;
    // Every fourth node from 13 starts a chain at 12: 13, 17, 21, 25 and 29. Node 14 fails the
    // test and hangs from 13.
    if ((node >= 13 && node <= 29 && (node - 13) % 4 == 0))
        return 12;
    if ((node >= 37 && node <= 53 && (node - 37) % 4 == 0))
        return 36;
    // Any other node continues the chain of the number before it, as 58 hangs from 57.
    return node - 1;
}

}

std::unique_ptr<CSkinnedModel> NewDogModel()
{
    auto model = NewModel(kDogVertices);
    for (const Node& node : kDogNodes)
        model->AddJoint(node.parent, 0, "ZYX", node.pivot[0], node.pivot[1], node.pivot[2], node.rest[0],
                        node.rest[1], node.rest[2]);
    return model;
}

std::unique_ptr<CSkinnedModel> NewHumanModel()
{
    auto model = NewModel(kHumanVertices);
    // The root is raised by 9080 / 25.4, about 357.5; the others each lie 20 along the same axis
    // from their parent.
    for (int node = 0; node < kHumanNodes; ++node)
        model->AddJoint(HumanParent(node), 0, "ZYX", 0, 0, node == 0 ? 0.908f * 10000 / 25.4f : 20, 0, 0, 0);
    return model;
}
