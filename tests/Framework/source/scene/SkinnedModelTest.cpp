#include "Bitmap.h"
#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "FilePath.h"
#include "Graphics.h"
#include "ImageFileType.h"
#include "Joint.h"
#include "SkinnedModel.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <ostream>
#include <vector>

namespace {

constexpr float kTolerance = 1e-5f;

// A device that keeps every primitive with the state each vertex was added in.
class CRecordingDevice final : public CGraphics {
public:
    struct Corner {
        CVector3 position;
        CColor color { 0 };
        float u { 0 };
        float v { 0 };
        CVector3 normal;
    };
    struct Primitive {
        int kind { -1 };
        bool flip { true };
        int n { 0 };
        const CBitmap* image { nullptr };
        std::vector<Corner> corners;
        bool ended { false };
    };

    // With a light, so that the device keeps the normals it is given.
    CRecordingDevice() { ResetDrawingState({ 0, 0, 1 }); }

    void BeginPrimitive(int kind, bool flip, int n) override
    {
        m_primitives.push_back({ kind, flip, n, GetState().m_image, {}, false });
    }
    void AddVertex(float x, float y, float z) override
    {
        const CDrawingState& state = GetState();
        m_primitives.back().corners.push_back({ { x, y, z }, state.m_color, state.m_u, state.m_v, state.m_normal });
    }
    void EndPrimitive() override { m_primitives.back().ended = true; }
    void DrawText(const std::wstring&, CPoint) override {}
    void Subshape(const CSubshape*, SubshapeTransform, int) override {}

    // Every corner drawn, over all primitives.
    std::vector<Corner> AllCorners() const
    {
        std::vector<Corner> all;
        for (const Primitive& primitive : m_primitives)
            all.insert(all.end(), primitive.corners.begin(), primitive.corners.end());
        return all;
    }

    std::vector<Primitive> m_primitives;

protected:
    void MoveToImpl(CPoint) override {}
    void LineToImpl(CPoint) override {}
    void ClosePathImpl() override {}
};

void ExpectNear(const CVector3& actual, const CVector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

CVector3 Position(const CModelVertex& vertex) { return { vertex.x, vertex.y, vertex.z }; }

// The texture every test model uses, laid out in the bundle the test program finds beside
// itself (written whole through a temporary file, so parallel tests may race to write it).
const wchar_t* const kTextureName = L"SkinnedModelTest.png";

void LayOutBundleTexture()
{
    const std::wstring resources = CFilePath(CFilePath::DataFolder).GetPath() + L"/resources/";
    std::filesystem::create_directories(CFilePath(resources).GetFileSystemRepresentation());
    CBitmap texture({ 2, 2 });
    texture.GetPixels() = { MakeColor(255, 0, 0), MakeColor(0, 255, 0), MakeColor(0, 0, 255), MakeColor(9, 9, 9) };
    ASSERT_TRUE(WriteImageFile(texture, resources + kTextureName));
}

// Two joints: the root at the origin and a child with its pivot at (2, 0, 0). Vertices 0 to 2
// follow the root, 3 to 5 the child, 6 both (a third and two thirds); vertex 7 has no weight.
// Three materials of one triangle each.
class SkinnedModelTest : public testing::Test {
protected:
    void SetUp() override
    {
        LayOutBundleTexture();
        AddJointsAndMaterials(m_model);
    }

    static void AddJointsAndMaterials(CSkinnedModel& model)
    {
        model.AddJoint(-1, 4, "XYZ", 0, 0, 0, 0, 0, 0);
        model.AddJoint(0, 4, "XYZ", 2, 0, 0, 0, 0, 0);
        for (int i = 0; i < 3; ++i)
            model.AddMaterial("SkinnedModelTest.png", 3);
    }

    CJoint& Child() { return *m_model.GetJoints()[1]; }
    // Poses the child a quarter turn about Z around its pivot.
    void TurnChild()
    {
        float angles[3] = { 0, 0, 90 };
        Child().SetAngles(angles, CJoint::kAbsolute);
    }
    std::vector<CRecordingDevice::Corner> DrawCorners()
    {
        CRecordingDevice device;
        m_model.Draw(&device);
        return device.AllCorners();
    }

    std::array<CModelVertex, 8> m_vertices { {
        { 1, 0, 0, 1, 0, 0 },
        { 0, 1, 0, 0, 1, 0 },
        { 0, 0, 1, 0, 0, 1 },
        { 3, 0, 0, 1, 0, 0 },
        { 2, 1, 0, 0, 1, 0 },
        { 2, 0, 1, 0, 0, 1 },
        { 1, 1, 1, 1, 0, 0 },
        { 5, 5, 5, 0, 0, 1 },
    } };
    std::vector<CModelWeight> m_weights { { 0, 65535 }, { 1, 65535 }, { 2, 65535 }, { 6, 21845 },
                                          { 3, 65535 }, { 4, 65535 }, { 5, 65535 }, { 6, 43690 } };
    std::vector<CModelTexCoord> m_texCoords { { 0, 0 }, { 65535, 0 }, { 0, 65535 }, { 65535, 65535 }, { 32768, 16384 } };
    std::vector<CModelCorner> m_corners { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 0 }, { 4, 1 },
                                          { 5, 2 }, { 6, 3 }, { 0, 4 }, { 3, 1 } };
    CSkinnedModel m_model { m_vertices, m_weights, m_texCoords, m_corners };
};

TEST_F(SkinnedModelTest, RestPoseDrawsEachMaterialAsTexturedTriangles)
{
    CRecordingDevice device;
    m_model.Draw(&device);

    const CBitmap* texture = GetNamedImage(kTextureName);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetPixel(0, 1), MakeColor(255, 0, 0));
    ASSERT_EQ(device.m_primitives.size(), 3u);
    for (const CRecordingDevice::Primitive& primitive : device.m_primitives) {
        EXPECT_EQ(primitive.kind, CGraphics::kTriangles);
        EXPECT_FALSE(primitive.flip);
        EXPECT_EQ(primitive.n, 2);
        EXPECT_EQ(primitive.image, texture);
        EXPECT_TRUE(primitive.ended);
    }
    const std::vector<CRecordingDevice::Corner> drawn = device.AllCorners();
    ASSERT_EQ(drawn.size(), m_corners.size());
    for (size_t k = 0; k < drawn.size(); ++k) {
        SCOPED_TRACE(k);
        const CModelVertex& rest = m_vertices[m_corners[k].vertex];
        const CModelTexCoord& texCoord = m_texCoords[m_corners[k].texCoord];
        ExpectNear(drawn[k].position, Position(rest));
        ExpectNear(drawn[k].normal, { rest.nx, rest.ny, rest.nz });
        EXPECT_EQ(drawn[k].color, 0xFFFFFFFFu);
        EXPECT_FLOAT_EQ(drawn[k].u, texCoord.u / 65535.0f);
        EXPECT_FLOAT_EQ(drawn[k].v, texCoord.v / 65535.0f);
    }
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST_F(SkinnedModelTest, TransparentMaterialHidesExactlyItsCorners)
{
    m_model.GetMaterials()[1].m_color = 0;
    CRecordingDevice device;
    m_model.Draw(&device);

    // The hidden material's corners 3 to 5 are skipped, and the next material still starts at 6.
    ASSERT_EQ(device.m_primitives.size(), 2u);
    const std::vector<CRecordingDevice::Corner> drawn = device.AllCorners();
    const std::vector<size_t> expected { 0, 1, 2, 6, 7, 8 };
    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t k = 0; k < drawn.size(); ++k) {
        SCOPED_TRACE(k);
        const CModelCorner& corner = m_corners[expected[k]];
        ExpectNear(drawn[k].position, Position(m_vertices[corner.vertex]));
        EXPECT_FLOAT_EQ(drawn[k].u, m_texCoords[corner.texCoord].u / 65535.0f);
    }
}

TEST_F(SkinnedModelTest, MaterialColourReachesTheDeviceAndZeroHidesAll)
{
    const CColor tint = MakeColor(200, 100, 50);
    m_model.SetMaterialColor(tint);
    for (const CRecordingDevice::Corner& corner : DrawCorners())
        EXPECT_EQ(corner.color, tint);

    m_model.SetMaterialColor(0);
    EXPECT_TRUE(DrawCorners().empty());
}

TEST_F(SkinnedModelTest, PosedJointTurnsItsVerticesAndBlendsTheShared)
{
    TurnChild();
    const std::vector<CRecordingDevice::Corner> drawn = DrawCorners();
    ASSERT_EQ(drawn.size(), 9u);

    // The root's vertices stay; the child's turn a quarter about (2, 0, 0).
    ExpectNear(drawn[0].position, { 1, 0, 0 });
    ExpectNear(drawn[3].position, { 2, 1, 0 });
    ExpectNear(drawn[4].position, { 1, 0, 0 });
    ExpectNear(drawn[5].position, { 2, 0, 1 });
    ExpectNear(drawn[3].normal, { 0, 1, 0 });
    // Vertex 6: a third of (1, 1, 1) at rest plus two thirds of it turned to (1, -1, 1); its
    // normal a third of (1, 0, 0) plus two thirds of (0, 1, 0), normalised.
    ExpectNear(drawn[6].position, { 1, -1.0f / 3, 1 });
    ExpectNear(drawn[6].normal, { 1 / std::sqrt(5.0f), 2 / std::sqrt(5.0f), 0 });
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST_F(SkinnedModelTest, RootTransformPlacesTheWholeModel)
{
    CTransform placement;
    placement.SetTranslation(10, 20, 30);
    placement.RotateZ(90);
    m_model.SetRootTransform(placement);
    EXPECT_FALSE(m_model.GetJoints()[0]->IsWorldValid());
    EXPECT_FALSE(Child().IsWorldValid());

    const std::vector<CRecordingDevice::Corner> drawn = DrawCorners();
    ASSERT_EQ(drawn.size(), 9u);
    ExpectNear(drawn[0].position, { 10, 21, 30 });
    ExpectNear(drawn[3].position, { 10, 23, 30 });
    ExpectNear(drawn[0].normal, { 0, 1, 0 });
}

TEST_F(SkinnedModelTest, ACopyDrawsAsTheOriginalAndPosesApart)
{
    CTransform placement;
    placement.SetTranslation(10, 20, 30);
    m_model.SetRootTransform(placement);
    TurnChild();
    m_model.GetMaterials()[1].m_color = MakeColor(1, 2, 3);
    const std::unique_ptr<CSkinnedModel> copy = m_model.Copy();
    ASSERT_EQ(copy->GetJoints().size(), 2u);
    EXPECT_EQ(copy->GetJoints()[1]->GetParent(), copy->GetJoints()[0]);
    EXPECT_EQ(copy->GetJoints()[0]->GetChildren(), (std::vector<CJoint*> { copy->GetJoints()[1] }));

    CRecordingDevice device;
    copy->Draw(&device);
    const std::vector<CRecordingDevice::Corner> copied = device.AllCorners();
    const std::vector<CRecordingDevice::Corner> original = DrawCorners();
    ASSERT_EQ(copied.size(), original.size());
    for (size_t i = 0; i < copied.size(); ++i) {
        ExpectNear(copied[i].position, original[i].position);
        ExpectNear(copied[i].normal, original[i].normal);
        EXPECT_EQ(copied[i].color, original[i].color);
    }
    ExpectNear(copied[3].position, { 12, 21, 30 });

    // Its joints are its own: turning the copy's child back leaves the original's turned.
    float rest[3] = { 0, 0, 0 };
    copy->GetJoints()[1]->SetAngles(rest, CJoint::kAbsolute);
    CRecordingDevice after;
    copy->Draw(&after);
    ExpectNear(after.AllCorners()[3].position, { 13, 20, 30 });
    ExpectNear(DrawCorners()[3].position, { 12, 21, 30 });
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST_F(SkinnedModelTest, SkinsOncePerPoseChange)
{
    const std::vector<CRecordingDevice::Corner> first = DrawCorners();
    // The tables are the model's to read, not to copy: a changed vertex shows only once the
    // model skins again, which it does at the draw after a pose change and not before.
    m_vertices[0].x = 7;
    ExpectNear(DrawCorners()[0].position, { 1, 0, 0 });
    ExpectNear(DrawCorners()[0].position, first[0].position);

    TurnChild();
    ExpectNear(DrawCorners()[0].position, { 7, 0, 0 });

    m_vertices[0].x = 8;
    m_model.SetRootTransform(CTransform());
    ExpectNear(DrawCorners()[0].position, { 8, 0, 0 });
}

TEST_F(SkinnedModelTest, VertexWithoutWeightsStaysAtTheOrigin)
{
    m_corners[0] = { 7, 0 };
    ExpectNear(DrawCorners()[0].position, { 0, 0, 0 });
}

TEST_F(SkinnedModelTest, VerticesCountFromOne)
{
    CExpectedCheck expected("SkinnedModel");
    ExpectNear(m_model.GetVertex(1), { 1, 0, 0 });
    ExpectNear(m_model.GetVertex(8), { 5, 5, 5 });
    EXPECT_FALSE(CErrorLog::HasReported());
    ExpectNear(m_model.GetVertex(9), { 0, 0, 0 });
    EXPECT_TRUE(CErrorLog::HasReported());
}

TEST_F(SkinnedModelTest, TextureNameOfNoImageFailsAndDrawsUntextured)
{
    CExpectedCheck expected("QtImageFile");
    CExpectedCheck expected2("SkinnedModel");
    m_model.GetMaterials()[0].m_textureName = "SkinnedModelTestMissing.png";
    CRecordingDevice device;
    m_model.Draw(&device);
    EXPECT_TRUE(CErrorLog::HasReported());
    ASSERT_EQ(device.m_primitives.size(), 3u);
    EXPECT_EQ(device.m_primitives[0].image, nullptr);
    EXPECT_EQ(device.m_primitives[0].corners.size(), 3u);
    EXPECT_EQ(device.m_primitives[1].image, GetNamedImage(kTextureName));
}

// Corners or weights that point outside the tables: each is reported and left out, and the
// rest of the model is drawn as before.
struct BadIndexCase {
    const char* label;
    // Replaces corner 4 (in the second triangle) when set.
    bool replaceCorner;
    CModelCorner corner;
    // Replaces weight entry 5 (vertex 4 of the child) when set.
    bool replaceWeight;
    CModelWeight weight;
};

void PrintTo(const BadIndexCase& c, std::ostream* os) { *os << c.label; }

class SkinnedModelBadIndexTest : public SkinnedModelTest, public testing::WithParamInterface<BadIndexCase> {};

TEST_P(SkinnedModelBadIndexTest, IsReportedAndLeftOut)
{
    CExpectedCheck expected("SkinnedModel");
    const BadIndexCase& c = GetParam();
    if (c.replaceCorner)
        m_corners[4] = c.corner;
    if (c.replaceWeight)
        m_weights[5] = c.weight;
    CRecordingDevice device;
    m_model.Draw(&device);

    EXPECT_TRUE(CErrorLog::HasReported());
    ASSERT_EQ(device.m_primitives.size(), 3u);
    EXPECT_EQ(device.m_primitives[0].corners.size(), 3u);
    EXPECT_EQ(device.m_primitives[2].corners.size(), 3u);
    // A bad corner takes its triangle with it, so that the next triangles keep their corners.
    EXPECT_EQ(device.m_primitives[1].corners.size(), c.replaceCorner ? 0u : 3u);
    if (c.replaceWeight)
        ExpectNear(device.m_primitives[1].corners[1].position, { 0, 0, 0 });
}

INSTANTIATE_TEST_SUITE_P(
    Indices, SkinnedModelBadIndexTest,
    testing::Values(BadIndexCase { "CornerVertexPastTheTable", true, { 8, 1 }, false, {} },
                    BadIndexCase { "CornerVertexFarPastTheTable", true, { 65535, 1 }, false, {} },
                    BadIndexCase { "CornerTexCoordPastTheTable", true, { 4, 5 }, false, {} },
                    BadIndexCase { "WeightVertexPastTheTable", false, {}, true, { 8, 65535 } }),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SkinnedModelTest, CountsPastTheTablesAreReportedAndCut)
{
    CExpectedCheck expected("SkinnedModel");
    // The joints ask for eight weight entries of seven, the materials for twelve corners of nine.
    CSkinnedModel model(m_vertices, std::span(m_weights).first(7), m_texCoords, m_corners);
    AddJointsAndMaterials(model);
    model.AddMaterial("SkinnedModelTest.png", 3);
    CRecordingDevice device;
    model.Draw(&device);

    EXPECT_TRUE(CErrorLog::HasReported());
    ASSERT_EQ(device.m_primitives.size(), 4u);
    EXPECT_EQ(device.m_primitives[2].corners.size(), 3u);
    EXPECT_TRUE(device.m_primitives[3].corners.empty());
}

// Joints and posing.

class SkinnedModelJointTest : public testing::Test {
protected:
    CJoint& Joint(size_t index) { return *m_model.GetJoints()[index]; }
    CVector3 MapOrigin(size_t index) { return Joint(index).GetWorldTransform().Apply({ 0, 0, 0 }); }
    CVector3 MapX(size_t index) { return Joint(index).GetWorldTransform().ApplyToVector({ 1, 0, 0 }); }

    CSkinnedModel m_model { {}, {}, {}, {} };
};

TEST_F(SkinnedModelJointTest, RestPoseIsThePivotTurnedByTheRestAngles)
{
    m_model.AddJoint(-1, 0, "Z", 0, 0, 0, 0, 0, 90);
    m_model.AddJoint(0, 0, "Z", 1, 0, 0, 0, 0, 0);

    EXPECT_EQ(Joint(1).GetParent(), &Joint(0));
    EXPECT_EQ(Joint(0).GetChildren().front(), &Joint(1));
    EXPECT_EQ(Joint(0).GetParent(), nullptr);
    ExpectNear(MapOrigin(1), { 0, 1, 0 });
    ExpectNear(MapX(1), { 0, 1, 0 });
    EXPECT_TRUE(Joint(1).GetBindWorldTransform() == Joint(1).GetWorldTransform());
    EXPECT_TRUE(Joint(1).GetRestLocalTransform() == Joint(1).GetLocalTransform());
}

TEST_F(SkinnedModelJointTest, SameAbsoluteAnglesTwiceGiveTheSameLocalTransform)
{
    m_model.AddJoint(-1, 0, "ZXY", 3, 4, 5, 10, 20, 30);
    float angles[3] = { 15, -40, 70 };
    Joint(0).SetAngles(angles, CJoint::kAbsolute);
    const CTransform first = Joint(0).GetLocalTransform();

    float other[3] = { 5, 5, 5 };
    Joint(0).SetAngles(other, CJoint::kAbsolute);
    Joint(0).SetAngles(angles, CJoint::kAbsolute);
    EXPECT_TRUE(Joint(0).GetLocalTransform() == first);
    ExpectNear(Joint(0).GetLocalTransform().GetTranslation(), { 3, 4, 5 });
}

TEST_F(SkinnedModelJointTest, ZeroAnglesRelativeToRestGiveTheRestPoseAndReturnTheRestAngles)
{
    m_model.AddJoint(-1, 0, "ZXY", 3, 4, 5, 10, 20, 30);
    float angles[3] = { 15, -40, 70 };
    Joint(0).SetAngles(angles, CJoint::kAbsolute);

    float zero[3] = { 0, 0, 0 };
    Joint(0).SetAngles(zero, CJoint::kRelativeToRest);
    EXPECT_TRUE(Joint(0).GetLocalTransform() == Joint(0).GetRestLocalTransform());
    // Callers read the absolute angles back from their array.
    EXPECT_EQ(zero[0], 10);
    EXPECT_EQ(zero[1], 20);
    EXPECT_EQ(zero[2], 30);
}

// The child of a root turned a quarter about Z, its pivot at (1, 0, 0): where its X axis
// points in the world after each mode and angles.
struct ModeCase {
    const char* label;
    int mode;
    float angles[3];
    const char* order;
    CVector3 worldX;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.label; }

class SkinnedModelJointModeTest : public SkinnedModelJointTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(SkinnedModelJointModeTest, TurnsTheChildsAxis)
{
    const ModeCase& c = GetParam();
    m_model.AddJoint(-1, 0, "Z", 0, 0, 0, 0, 0, 90);
    m_model.AddJoint(0, 0, "XYZ", 1, 0, 0, 0, 0, 45);
    float angles[3] = { c.angles[0], c.angles[1], c.angles[2] };
    Joint(1).SetAngles(angles, c.mode, c.order);

    ExpectNear(MapX(1), c.worldX);
    // The pivot never moves.
    ExpectNear(MapOrigin(1), { 0, 1, 0 });
    EXPECT_FALSE(CErrorLog::HasReported());
}

constexpr float kHalf = 0.70710678f;

INSTANTIATE_TEST_SUITE_P(
    Modes, SkinnedModelJointModeTest,
    testing::Values(
        // Absolute: the rest 45 degrees are replaced.
        ModeCase { "AbsoluteReplacesTheRest", CJoint::kAbsolute, { 0, 0, 90 }, nullptr, { -1, 0, 0 } },
        ModeCase { "AbsoluteZero", CJoint::kAbsolute, { 0, 0, 0 }, nullptr, { 0, 1, 0 } },
        // Relative to rest and on top of rest both add to the 45 degrees.
        ModeCase { "RelativeAddsTheRest", CJoint::kRelativeToRest, { 0, 0, 45 }, nullptr, { -1, 0, 0 } },
        ModeCase { "OnTopOfTheRest", CJoint::kOnTopOfRest, { 0, 0, 45 }, nullptr, { -1, 0, 0 } },
        // About the bind axes: X turns about the world's X, after the bind rotation.
        ModeCase { "AboutTheBindAxes", CJoint::kAboutBindAxes, { 90, 0, 0 }, nullptr, { -kHalf, 0, kHalf } },
        ModeCase { "BindAxesZeroIsTheBindPose", CJoint::kAboutBindAxes, { 0, 0, 0 }, nullptr, { -kHalf, kHalf, 0 } },
        // The order given replaces the joint's own; letters other than X, Y and Z are passed over.
        ModeCase { "OrderWithoutZTurnsNothing", CJoint::kAbsolute, { 0, 0, 90 }, "XY", { 0, 1, 0 } },
        ModeCase { "OtherLettersIgnored", CJoint::kAbsolute, { 0, 0, 90 }, "x-Z", { -1, 0, 0 } },
        // Order matters: X then Y differs from Y then X.
        ModeCase { "XThenY", CJoint::kAbsolute, { 90, 90, 0 }, "XY", { -1, 0, 0 } },
        ModeCase { "YThenX", CJoint::kAbsolute, { 90, 90, 0 }, "YX", { 0, 0, -1 } }),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SkinnedModelJointTest, ModeOutsideTheFourFailsAndKeepsThePose)
{
    CExpectedCheck expected("Joint");
    m_model.AddJoint(-1, 0, "Z", 0, 0, 0, 0, 0, 30);
    const CTransform before = Joint(0).GetLocalTransform();
    float angles[3] = { 0, 0, 90 };
    Joint(0).SetAngles(angles, 4);
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_TRUE(Joint(0).GetLocalTransform() == before);
}

TEST_F(SkinnedModelJointTest, ParentIndexOfNoJointFailsAndMakesARoot)
{
    CExpectedCheck expected("SkinnedModel");
    m_model.AddJoint(-1, 0, "Z", 0, 0, 0, 0, 0, 0);
    m_model.AddJoint(5, 0, "Z", 1, 0, 0, 0, 0, 0);
    EXPECT_TRUE(CErrorLog::HasReported());
    ASSERT_EQ(m_model.GetJoints().size(), 2u);
    EXPECT_EQ(Joint(1).GetParent(), nullptr);
}

TEST_F(SkinnedModelJointTest, PosingRecomputesOnlyTheChangedBranch)
{
    m_model.AddJoint(-1, 0, "Z", 0, 0, 0, 0, 0, 0);
    m_model.AddJoint(0, 0, "Z", 1, 0, 0, 0, 0, 0);
    m_model.AddJoint(1, 0, "Z", 1, 0, 0, 0, 0, 0);
    m_model.AddJoint(0, 0, "Z", 0, 1, 0, 0, 0, 0);

    CTransform turned;
    turned.SetTranslation(1, 0, 0);
    turned.RotateZ(90);
    Joint(1).SetLocalTransform(turned);
    EXPECT_TRUE(Joint(0).IsWorldValid());
    EXPECT_FALSE(Joint(1).IsWorldValid());
    EXPECT_FALSE(Joint(2).IsWorldValid());
    EXPECT_TRUE(Joint(3).IsWorldValid());

    // The grandchild follows through the cached parents.
    ExpectNear(MapOrigin(2), { 1, 1, 0 });
    EXPECT_TRUE(Joint(1).IsWorldValid());
}

TEST_F(SkinnedModelJointTest, ACopysJointsFormTheOriginalsTreeAndInvalidateApart)
{
    // A root with three children, the last two with a child each.
    m_model.AddJoint(-1, 0, "Z", 0, 0, 0, 0, 0, 0);
    for (int parent : { 0, 0, 0, 2, 3 })
        m_model.AddJoint(parent, 0, "Z", 1, 0, 0, 0, 0, 0);
    const std::unique_ptr<CSkinnedModel> copy = m_model.Copy();
    const std::vector<CJoint*>& joints = copy->GetJoints();
    ASSERT_EQ(joints.size(), 6u);
    EXPECT_EQ(joints[0]->GetChildren(), (std::vector<CJoint*> { joints[1], joints[2], joints[3] }));
    EXPECT_EQ(joints[2]->GetChildren(), (std::vector<CJoint*> { joints[4] }));
    EXPECT_EQ(joints[5]->GetParent(), joints[3]);
    for (CJoint* joint : joints)
        joint->GetWorldTransform();
    for (size_t i = 0; i < 6; ++i)
        Joint(i).GetWorldTransform();

    CTransform turned;
    turned.RotateZ(90);
    joints[0]->SetLocalTransform(turned);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_FALSE(joints[i]->IsWorldValid()) << i;
        EXPECT_TRUE(Joint(i).IsWorldValid()) << i;
    }
    ExpectNear(joints[5]->GetWorldTransform().Apply({ 0, 0, 0 }), { 0, 2, 0 });
}

// A copy shares its original's rest poses, and keeps them once the original is gone: its
// joints pose from them, and a copy of the copy does too.
TEST_F(SkinnedModelJointTest, ACopyPosesFromTheRestPoseAfterItsOriginalIsGone)
{
    std::unique_ptr<CSkinnedModel> original = std::make_unique<CSkinnedModel>(
        std::span<const CModelVertex> {}, std::span<const CModelWeight> {}, std::span<const CModelTexCoord> {},
        std::span<const CModelCorner> {});
    original->AddJoint(-1, 2, "ZXY", 3, 4, 5, 10, 20, 30);
    original->AddJoint(0, 1, "Z", 1, 0, 0, 0, 0, 90);
    const CTransform rest = original->GetJoints()[1]->GetRestLocalTransform();
    const CTransform bind = original->GetJoints()[1]->GetBindWorldTransform();
    std::unique_ptr<CSkinnedModel> copy = original->Copy();
    original.reset();
    const std::unique_ptr<CSkinnedModel> copyOfCopy = copy->Copy();
    copy.reset();

    CJoint& joint = *copyOfCopy->GetJoints()[1];
    EXPECT_TRUE(joint.GetRestLocalTransform() == rest);
    EXPECT_TRUE(joint.GetBindWorldTransform() == bind);
    EXPECT_EQ(copyOfCopy->GetJoints()[0]->GetWeightCount(), 2);
    float zero[3] = { 0, 0, 0 };
    joint.SetAngles(zero, CJoint::kRelativeToRest);
    EXPECT_TRUE(joint.GetLocalTransform() == rest);
    EXPECT_EQ(zero[2], 90);
}

TEST_F(SkinnedModelJointTest, InvalidatingAnInvalidJointDoesNotVisitItsChildren)
{
    const float rest[3] = { 0, 0, 0 };
    CJoint parent(&m_model, nullptr, 0, { 0, 0, 0 }, rest, "Z");
    auto child = std::make_unique<CJoint>(&m_model, &parent, 0, CVector3 { 1, 0, 0 }, rest, "Z");
    parent.Invalidate();
    EXPECT_FALSE(child->IsWorldValid());

    // The parent still lists the child it does not own; a walk into it would touch freed
    // memory, which the sanitizer of the test build stops.
    child.reset();
    parent.Invalidate();
    EXPECT_FALSE(parent.IsWorldValid());
}

// Packed vertices.

struct PackedCase {
    const char* label;
    std::array<uint8_t, 8> bytes;
    CModelVertex expected;
};

void PrintTo(const PackedCase& c, std::ostream* os) { *os << c.label; }

class SkinnedModelUnpackTest : public testing::TestWithParam<PackedCase> {};

TEST_P(SkinnedModelUnpackTest, MapsIntoTheBox)
{
    const CBox box(-2, 6, 1, 3, -5, -1);
    std::array<CModelVertex, 1> out;
    UnpackModelVertices(GetParam().bytes, box, out);
    const CModelVertex& e = GetParam().expected;
    EXPECT_FLOAT_EQ(out[0].x, e.x);
    EXPECT_FLOAT_EQ(out[0].y, e.y);
    EXPECT_FLOAT_EQ(out[0].z, e.z);
    EXPECT_FLOAT_EQ(out[0].nx, e.nx);
    EXPECT_FLOAT_EQ(out[0].ny, e.ny);
    EXPECT_FLOAT_EQ(out[0].nz, e.nz);
    EXPECT_FALSE(CErrorLog::HasReported());
}

INSTANTIATE_TEST_SUITE_P(
    Vertices, SkinnedModelUnpackTest,
    testing::Values(
        PackedCase { "ZeroIsTheMinimum", { 0, 0, 0, 0, 0, 0, 0, 0 }, { -2, 1, -5, -1, -1, -1 } },
        PackedCase { "AllOnesIsTheMaximum", { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF }, { 6, 3, -1, 1, 1, 1 } },
        // Little-endian: the second byte is the high one.
        PackedCase { "LowByteFirst", { 0x00, 0x80, 0x01, 0x00, 0x00, 0x00, 0, 0 },
                     { -2 + 32768 * 8 / 65535.0f, 1 + 2 / 65535.0f, -5, -1, -1, -1 } },
        // The normal's fields: x in bits 15 to 11, y in 10 to 6, z in 5 to 0.
        PackedCase { "NormalX", { 0, 0, 0, 0, 0, 0, 0x00, 0xF8 }, { -2, 1, -5, 1, -1, -1 } },
        PackedCase { "NormalY", { 0, 0, 0, 0, 0, 0, 0xC0, 0x07 }, { -2, 1, -5, -1, 1, -1 } },
        PackedCase { "NormalZ", { 0, 0, 0, 0, 0, 0, 0x3F, 0x00 }, { -2, 1, -5, -1, -1, 1 } },
        // Not renormalised: the middle of each field.
        PackedCase { "NormalMiddle", { 0, 0, 0, 0, 0, 0, 0x00, 0x80 }, { -2, 1, -5, 2 * 16 / 31.0f - 1, -1, -1 } }),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SkinnedModelUnpackShortTest, UnpacksOnlyWhatThePackedDataHolds)
{
    CExpectedCheck expected("SkinnedModel");
    const std::array<uint8_t, 12> packed { 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF };
    std::array<CModelVertex, 2> out;
    out[1].x = 42;
    UnpackModelVertices(packed, CBox(0, 1, 0, 1, 0, 1), out);
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_FLOAT_EQ(out[0].x, 1);
    EXPECT_FLOAT_EQ(out[1].x, 42);
}

}
