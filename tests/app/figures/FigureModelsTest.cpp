// The built-in figure models as their shapes rely on them: the joint trees and materials the
// poses and silhouettes count on, skinning tables that keep every vertex on the figure, and
// the drag-handle vertices on the joints and at the places the poses drag them.

#include "Joint.h"
#include "SkinnedModel.h"
#include "TriangleRecorder.h"
#include "figures/FigureModelData.h"
#include "figures/FigureModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct CModelCase {
    const char* name;
    std::function<std::unique_ptr<CSkinnedModel>()> make;
    const CFigureModelData* data;
    size_t joints;
    size_t vertices;
    std::vector<std::pair<std::string, int>> materials;
};

const std::vector<CModelCase>& ModelCases()
{
    static const std::vector<CModelCase> cases {
        { "dog", MakeDogModel, &kDogModelData, 37, 3655,
          { { "Pirracolor.jpg", 14814 }, { "Pirracolor.jpg", 2100 }, { "Pirracolor.jpg", 1155 },
            { "Pirracolor.jpg", 3549 } } },
        { "human", MakeHumanModel, &kHumanModelData, 67, 3236,
          { { "WomanBody.jpg", 402 }, { "WomanBody.jpg", 471 }, { "WomanBody.jpg", 594 }, { "WomanBody.jpg", 594 },
            { "WomanBody.jpg", 1374 }, { "WomanBody.jpg", 1956 }, { "WomanBody.jpg", 3153 },
            { "WomanBody.jpg", 3153 }, { "WomanBody.jpg", 222 }, { "WomanHead.jpg", 3138 },
            { "WomanHead.jpg", 552 }, { "WomanHair.jpg", 3168 } } },
    };
    return cases;
}

// The rest position of a vertex counted from 1, placed by the model's root transform.
CVector3 RestPosition(const CSkinnedModel& model, int n)
{
    return model.GetRootTransform().Apply(model.GetVertex(n));
}

CVector3 JointPosition(CSkinnedModel& model, int joint)
{
    return model.GetJoints()[static_cast<size_t>(joint)]->GetWorldTransform().GetTranslation();
}

// The joint whose weight entry for the vertex (counted from 0) is the largest.
int MainJoint(const CFigureModelData& data, int vertex)
{
    int best = -1;
    int bestWeight = -1;
    size_t first = 0;
    for (size_t j = 0; j < data.nodes.size(); ++j) {
        const size_t end = first + static_cast<size_t>(data.nodes[j].weightCount);
        for (size_t k = first; k < end && k < data.weights.size(); ++k)
            if (data.weights[k].vertex == vertex && data.weights[k].weight > bestWeight) {
                bestWeight = data.weights[k].weight;
                best = static_cast<int>(j);
            }
        first = end;
    }
    return best;
}

CBox RestBounds(const CSkinnedModel& model, int vertexCount)
{
    CBox box(RestPosition(model, 1));
    for (int n = 2; n <= vertexCount; ++n)
        box.Include(RestPosition(model, n));
    return box;
}

TEST(FigureModelsTest, JointsAndMaterialsAreThoseTheFiguresCountOn)
{
    for (const CModelCase& c : ModelCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CSkinnedModel> model = c.make();
        EXPECT_EQ(model->GetJoints().size(), c.joints);
        EXPECT_EQ(c.data->packedVertices.size(), 8 * c.vertices);
        ASSERT_EQ(model->GetMaterials().size(), c.materials.size());
        int corners = 0;
        for (size_t m = 0; m < c.materials.size(); ++m) {
            EXPECT_EQ(model->GetMaterials()[m].m_textureName, c.materials[m].first) << m;
            EXPECT_EQ(model->GetMaterials()[m].m_cornerCount, c.materials[m].second) << m;
            corners += c.materials[m].second;
        }
        EXPECT_EQ(c.data->corners.size(), static_cast<size_t>(corners));
        int weights = 0;
        for (CJoint* joint : model->GetJoints())
            weights += joint->GetWeightCount();
        EXPECT_EQ(c.data->weights.size(), static_cast<size_t>(weights));
    }
}

TEST(FigureModelsTest, TheDogsJointsTakeTheirTableOfPivotsAndRestAngles)
{
    // A few rows of the dog's table, one per limb, as the pose code reads them.
    struct Row {
        int joint, parent, weights;
        float pivot[3];
        float rest[3];
    };
    const Row rows[] = {
        { 0, -1, 89, { 0, 6.92625f, 19.8252f }, { -90, -5.25153f, -90 } },
        { 11, 10, 544, { 2.46982f, 0, 0 }, { 0.369069f, 4.71532f, 6.05395f } },
        { 21, 20, 780, { 2.29992f, 0, 0 }, { 0, 0, 12.1244f } },
        { 28, 27, 25, { 3.03004f, 0, 0 }, { -0.463515f, -2.4407f, 50.4504f } },
        { 33, 0, 48, { -2.42119f, 2.34061f, -2.57575f }, { -100.473f, 0.348251f, 99.1624f } },
    };
    for (const Row& row : rows) {
        const CFigureNode& node = kDogModelData.nodes[static_cast<size_t>(row.joint)];
        EXPECT_EQ(node.parent, row.parent) << row.joint;
        EXPECT_EQ(node.weightCount, row.weights) << row.joint;
        EXPECT_STREQ(node.order, "ZYX") << row.joint;
        for (int k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(node.pivot[k], row.pivot[k]) << row.joint;
            EXPECT_FLOAT_EQ(node.rest[k], row.rest[k]) << row.joint;
        }
    }
}

TEST(FigureModelsTest, TheHumansTreeHasItsRoles)
{
    // The first joint of each part and its parent.
    const std::pair<int, int> firsts[] = { { 0, -1 }, { 1, 0 }, { 7, 6 }, { 9, 5 }, { 13, 12 }, { 17, 12 },
                                           { 29, 12 }, { 33, 5 }, { 37, 36 }, { 57, 0 }, { 62, 0 } };
    for (const auto& [joint, parent] : firsts)
        EXPECT_EQ(kHumanModelData.nodes[static_cast<size_t>(joint)].parent, parent) << joint;
    // The chains: spine, arms, fingers and legs.
    for (int joint : { 2, 3, 4, 5, 6, 8, 10, 11, 12, 14, 15, 16, 58, 59, 60, 61, 63, 64, 65, 66 })
        EXPECT_EQ(kHumanModelData.nodes[static_cast<size_t>(joint)].parent, joint - 1) << joint;
    // The hips stand 0.908 m above the root's origin, along the model's up axis.
    EXPECT_FLOAT_EQ(kHumanModelData.nodes[0].pivot[0], 0.908f);
}

TEST(FigureModelsTest, EveryVertexIsWholeOnItsJoints)
{
    // A vertex whose shares do not add up to one drifts off the figure, one without any sits
    // at the origin.
    for (const CModelCase& c : ModelCases()) {
        SCOPED_TRACE(c.name);
        std::vector<int> sums(c.vertices, 0);
        for (const CModelWeight& weight : c.data->weights) {
            ASSERT_LT(weight.vertex, c.vertices);
            sums[weight.vertex] += weight.weight;
        }
        EXPECT_EQ(std::ranges::count_if(sums, [](int sum) { return sum != 65535; }), 0);
    }
}

TEST(FigureModelsTest, ModelsDrawEveryTriangleAtRest)
{
    // A corner outside the tables fails a check and leaves out its triangle.
    for (const CModelCase& c : ModelCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CSkinnedModel> model = c.make();
        CTriangleRecorder recorder;
        model->Draw(&recorder);
        EXPECT_EQ(recorder.AllTriangles().size(), c.data->corners.size() / 3);
    }
}

TEST(FigureModelsTest, TheDogsHandleVerticesFollowTheirJointsWhereThePosesDragThem)
{
    std::unique_ptr<CSkinnedModel> dog = MakeDogModel();
    const CBox bounds = RestBounds(*dog, 3655);
    struct Handle {
        int vertex, joint;
    };
    const Handle handles[] = { { DogVertex::kFirstFrontToe, 11 }, { DogVertex::kSecondFrontToe, 16 },
                               { DogVertex::kFirstHindToe, 32 }, { DogVertex::kSecondHindToe, 36 },
                               { DogVertex::kBack, 3 },          { DogVertex::kNose, 21 },
                               { DogVertex::kTailTip, 28 } };
    for (const Handle& handle : handles)
        EXPECT_EQ(MainJoint(kDogModelData, handle.vertex - 1), handle.joint) << handle.vertex;

    // She stands on the ground, the toes on it and ahead of their paws' joints (the head is
    // towards -y).
    EXPECT_NEAR(bounds.zmin, 0, 2);
    for (const Handle& toe : { handles[0], handles[1], handles[2], handles[3] }) {
        const CVector3 p = RestPosition(*dog, toe.vertex);
        EXPECT_LT(p.z - bounds.zmin, 8) << toe.vertex;
        EXPECT_LT(p.y, JointPosition(*dog, toe.joint).y) << toe.vertex;
    }
    // The back above its spine joint, the nose foremost, the tail tip hindmost.
    const CVector3 back = RestPosition(*dog, DogVertex::kBack);
    EXPECT_GT(back.z, JointPosition(*dog, 3).z);
    EXPECT_NEAR(back.x, 0, 1);
    EXPECT_FLOAT_EQ(RestPosition(*dog, DogVertex::kNose).y, bounds.ymin);
    EXPECT_NEAR(RestPosition(*dog, DogVertex::kTailTip).y, bounds.ymax, 2);
    // About half a metre at the withers: 8.25 units a model unit, 0.1 inch a unit.
    EXPECT_NEAR(JointPosition(*dog, 6).z, 190, 10);
}

TEST(FigureModelsTest, TheHumanStandsAPersonsHeightWithHerNoseOnHerHead)
{
    std::unique_ptr<CSkinnedModel> human = MakeHumanModel();
    const CBox bounds = RestBounds(*human, 3236);
    // 1.65 m at 10000 / 25.4 units a metre, feet on the ground.
    EXPECT_NEAR(bounds.zmin, 0, 3);
    EXPECT_NEAR(bounds.zmax - bounds.zmin, 650, 10);
    // The head top is the figure's top.
    EXPECT_NEAR(JointPosition(*human, 8).z, bounds.zmax, 5);
    // The nose rides on the head and is the front of the face (she faces -y).
    const int nose = HumanVertex::kNose;
    EXPECT_EQ(MainJoint(kHumanModelData, nose - 1), 7);
    const CVector3 p = RestPosition(*human, nose);
    const CVector3 head = JointPosition(*human, 7);
    EXPECT_LT(p.y, head.y - 30);
    EXPECT_NEAR(p.x, head.x, 1);
    EXPECT_GT(p.z, JointPosition(*human, 6).z);
    // Her first side is +x: the first hand's joint, arms out, at +x.
    EXPECT_GT(JointPosition(*human, 12).x, 200);
    EXPECT_LT(JointPosition(*human, 36).x, -200);
}

// The hand shapes' finger angles (absolute), the second hand's with the first two negated.
void MakeFists(CSkinnedModel& human)
{
    struct Finger {
        int joint;
        float angles[3];
    };
    const Finger fist[] = { { 13, { 82, 25, 13 } }, { 14, { 0, 0, 10 } },  { 15, { 0, 0, 45 } },
                            { 17, { 0, 0, 90 } },   { 18, { 0, 0, 100 } }, { 19, { 0, 0, 45 } },
                            { 21, { 0, 0, 90 } },   { 22, { 0, 0, 100 } }, { 23, { 0, 0, 45 } },
                            { 25, { 0, 0, 90 } },   { 26, { 0, 0, 100 } }, { 27, { 0, 0, 45 } },
                            { 29, { 0, 0, 90 } },   { 30, { 0, 0, 100 } }, { 31, { 0, 0, 45 } } };
    for (const Finger& finger : fist) {
        float first[3] = { finger.angles[0], finger.angles[1], finger.angles[2] };
        float second[3] = { -finger.angles[0], -finger.angles[1], finger.angles[2] };
        human.GetJoints()[static_cast<size_t>(finger.joint)]->SetAngles(first, CJoint::kAbsolute);
        human.GetJoints()[static_cast<size_t>(finger.joint + 24)]->SetAngles(second, CJoint::kAbsolute);
    }
}

TEST(FigureModelsTest, TheHandlersFingersCurlIntoHerPalmsOnBothHands)
{
    std::unique_ptr<CSkinnedModel> human = MakeHumanModel();
    // Arms lowered as her pose lowers them: the palms face her thighs.
    float first[3] = { 0, 75, 0 };
    float second[3] = { 0, -75, 0 };
    human->GetJoints()[10]->SetAngles(first, CJoint::kRelativeToRest);
    human->GetJoints()[34]->SetAngles(second, CJoint::kRelativeToRest);
    const CTransform firstHand = human->GetJoints()[12]->GetWorldTransform();
    const CTransform secondHand = human->GetJoints()[36]->GetWorldTransform();
    EXPECT_LT(firstHand.ApplyToVector({ 0, 1, 0 }).x, 0);
    EXPECT_GT(secondHand.ApplyToVector({ 0, 1, 0 }).x, 0);

    // A fist: every fingertip ends on the palm's side of its hand and nearer the wrist than
    // the open hand's tip.
    std::vector<CVector3> open;
    for (int tip : { 20, 24, 28, 32, 44, 48, 52, 56 })
        open.push_back(JointPosition(*human, tip));
    MakeFists(*human);
    size_t k = 0;
    for (int tip : { 20, 24, 28, 32, 44, 48, 52, 56 }) {
        const CTransform& hand = tip < 33 ? firstHand : secondHand;
        const CVector3 closed = hand.InverseApply(JointPosition(*human, tip));
        const CVector3 relaxed = hand.InverseApply(open[k++]);
        EXPECT_GT(closed.y, 0) << tip;
        EXPECT_LT(closed.x, relaxed.x - 0.02f) << tip;
    }
}

}
