/*
 * Draws parts of skinned figure models through silhouettes into recording graphics, then checks
 * the recorded paths, the outline points and how often an outline was worked out. Most tests share
 * a mesh of two flat triangles hung on one joint, so expected bounds can be read off the vertices.
 * A pose value reaches the model through ApplyPose, which therefore has to run before a silhouette
 * is drawn. The closing tests put the dog and human meshes through their presets and compare each
 * outline with one built from the triangles the model itself draws.
 */
#include "paths/FigureSilhouette.h"

#include "GeometryPrint.h"
#include "Joint.h"
#include "OutlineContours.h"
#include "RecordedPaths.h"
#include "RecordingGraphics.h"
#include "SkinnedModel.h"
#include "TriangleRecorder.h"
#include "figures/FigureModels.h"
#include "measure/AppTexts.h"
#include "paths/DogPose.h"
#include "paths/HumanPose.h"
#include "paths/HumanShape.h"
#include "paths/JointTable.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace {

// Two triangles of one joint seen from above: part 0 near the origin, part 1 beside it.
const std::array<CModelVertex, 6> kVertices { { { 0, 0, 0, 0, 0, 1 },
                                                { 100, 0, 0, 0, 0, 1 },
                                                { 0, 100, 0, 0, 0, 1 },
                                                { 200, 0, 5, 0, 0, 1 },
                                                { 300, 0, 5, 0, 0, 1 },
                                                { 200, 100, 5, 0, 0, 1 } } };
// The first number runs 0 to 5, one entry for each vertex, so both triangles turn together with
// the single joint.
const std::array<CModelWeight, 6> kWeights { { { 0, 65535 }, { 1, 65535 }, { 2, 65535 }, { 3, 65535 }, { 4, 65535 },
                                               { 5, 65535 } } };
const std::array<CModelTexCoord, 1> kTexCoords { { { 0, 0 } } };
// Corner k uses vertex k and the one texture coordinate. The order matters: the materials take
// corners in runs of three, so corners 0 to 2 make part 0 and 3 to 5 make part 1.
const std::array<CModelCorner, 6> kCorners { { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 }, { 4, 0 }, { 5, 0 } } };

// One joint: the whole model turned about z.
class CTurnPose final : public CJointTable {
public:
    // Value 0 is the only one this pose has. The tests keep it within -90 to 90 and move it in
    // steps of 15.
    explicit CTurnPose(CSkinnedModel* model) : CJointTable(model) { AddJoint(-90, 90, 15); }
    std::vector<CStringTable::Id> GetPresetIds() const override { return { UiText::Trevalle }; }
    const CJointTable& GetPresetPose(CStringTable::Id) const override { return *this; }
    void ApplyPose() override
    {
        // An unchanged value leaves the joint as it is, so calling ApplyPose again without a new
        // value costs nothing.
        if (!TakeChanged(0))
            return;
        // The value goes in as the third angle, about z, so the figure turns within the plane seen
        // from above and keeps its shape.
        float angles[3] = { 0, 0, static_cast<float>(GetValue(0)) };
        GetModel()->GetJoints()[0]->SetAngles(angles, CJoint::kAbsolute);
    }
};

class FigureSilhouetteTest : public testing::Test {
protected:
    // The members are built before this body runs, so both silhouettes are handed a model that has
    // no joint or materials yet. Drawing has to wait until the body has added them.
    FigureSilhouetteTest()
    {
        // This becomes joint 0, which CTurnPose::ApplyPose looks up by index, so it has to exist
        // before the pose is applied below.
        m_model.AddJoint(-1, 6, "XYZ", 0, 0, 0, 0, 0, 0);
        // Two materials of three corners each split the six corners into two parts. They name the
        // same picture, so a part is told apart by its index alone.
        m_model.AddMaterial("Grass.jpg", 3);
        m_model.AddMaterial("Grass.jpg", 3);
        m_pose.ApplyPose();
    }

    // Declared first because the pose and the silhouettes below take its address; members are
    // destroyed in reverse order, so the model also outlives them.
    CSkinnedModel m_model { kVertices, kWeights, kTexCoords, kCorners };
    CTurnPose m_pose { &m_model };
    CFigureSilhouette m_first { &m_model, 0 };
    CFigureSilhouette m_second { &m_model, 1 };
};

TEST_F(FigureSilhouetteTest, EachPartOutlinesItsOwnTrianglesSeenFromAbove)
{
    CRecordingGraphics graphics;
    m_first.Draw(graphics, m_pose, 0xFF0000FF, 0xFF000000);
    m_second.Draw(graphics, m_pose, 0xFF0000FF, 0xFF000000);
    const std::vector<CLoggedPath> paths = RecordedPaths(graphics);
    ASSERT_EQ(paths.size(), 2u);
    const CRect first = paths[0].Bounds();
    const CRect second = paths[1].Bounds();
    EXPECT_NEAR(first.x0, 0, 0.01);
    EXPECT_NEAR(first.x1, 100, 0.01);
    EXPECT_NEAR(second.x0, 200, 0.01);
    EXPECT_NEAR(second.x1, 300, 0.01);
    // The absolute value lets the height of 100 hold whichever way y runs in the recorded path.
    EXPECT_NEAR(std::abs(second.y1 - second.y0), 100, 0.01);
    // The model's materials are left drawable.
    for (const CModelMaterial& material : m_model.GetMaterials())
        EXPECT_EQ(material.m_color, 0xFFFFFFFFu);
}

TEST_F(FigureSilhouetteTest, TheSamePoseDrawnTwiceIsOutlinedOnce)
{
    CRecordingGraphics graphics;
    for (int k = 0; k < 2; ++k) {
        m_first.Draw(graphics, m_pose, 0xFF0000FF, 0xFF000000);
        m_second.Draw(graphics, m_pose, 0xFF0000FF, 0xFF000000);
    }
    // Two draws of an unchanged pose give one update for each part: the second draw reuses the
    // outline.
    EXPECT_EQ(m_first.GetUpdateCount(), 1);
    EXPECT_EQ(m_second.GetUpdateCount(), 1);
    const CRect before = RecordedPaths(graphics)[0].Bounds();

    // Setting the value alone does not move the joint; ApplyPose passes it on.
    m_pose.SetValue(0, 90);
    m_pose.ApplyPose();
    CRecordingGraphics turned;
    m_first.Draw(turned, m_pose, 0xFF0000FF, 0xFF000000);
    EXPECT_EQ(m_first.GetUpdateCount(), 2);
    const CRect after = RecordedPaths(turned)[0].Bounds();
    // A turn of 90 takes the vertex (0, 100) to (-100, 0), so the left edge moves from 0 to -100.
    EXPECT_NEAR(after.x0, -100, 0.01);
    EXPECT_NEAR(before.x0, 0, 0.01);
}

TEST_F(FigureSilhouetteTest, TheOutlineIsStrokedFiveUnitsWideOnlyWhenItShows)
{
    struct Case {
        const char* name;
        CColor fill, outline;
        BrushType brush;
        bool stroked;
    };
    // Just the first row is stroked. Each other row changes one thing: an outline with zero alpha,
    // an outline equal to the fill, or a hatch brush. The fill is expected in every row.
    const std::array cases { Case { "outlined", 0xFF0000FF, 0xFF000000, kSolidBrush, true },
                             Case { "clear outline", 0xFF0000FF, 0x00000000, kSolidBrush, false },
                             Case { "outline as the fill", 0xFF0000FF, 0xFF0000FF, kSolidBrush, false },
                             Case { "hatched", 0xFF0000FF, 0xFF000000, kHatchBrush, false } };
    for (const Case& c : cases) {
        CRecordingGraphics graphics;
        graphics.SetBrushType(c.brush);
        graphics.GetTransform().Scale(4);
        m_first.Draw(graphics, m_pose, c.fill, c.outline);
        const std::vector<CLoggedPath> paths = RecordedPaths(graphics);
        ASSERT_EQ(paths.size(), 1u) << c.name;
        EXPECT_TRUE(paths[0].fill) << c.name;
        EXPECT_EQ(paths[0].stroke, c.stroked) << c.name;
        EXPECT_EQ(paths[0].state.m_fillColor, c.fill) << c.name;
        if (c.stroked) {
            EXPECT_EQ(paths[0].state.m_strokeColor, c.outline) << c.name;
            // The width is set in the scaled units: 5 divided by the scale of 4 is 1.25.
            EXPECT_FLOAT_EQ(paths[0].state.m_lineWidth, 1.25f) << c.name;
        }
    }
}

// Silhouettes made with one kind share the outline of a pose that one of them outlined; any
// other pose, part or kind has an outline of its own, as a silhouette that shares nothing
// makes it. (The table lives as long as the process, so only the silhouette that follows a
// drawing is sure to find it there.)
TEST_F(FigureSilhouetteTest, SilhouettesOfOneKindShareTheOutlinesOfTheirPoses)
{
    // The shared table outlasts a single test, so these kinds must stay clear of the 20000 to
    // 21199 used further down, or outlines of one test could turn up in the other.
    constexpr uint32_t kKind = 9001;
    constexpr uint32_t kOtherKind = 9002;
    const auto outlineOf = [](CFigureSilhouette& silhouette, const CJointTable& pose) {
        CRecordingGraphics graphics;
        silhouette.Draw(graphics, pose, 0xFF0000FF, 0xFF000000);
        return silhouette.GetOutline().GetPoints();
    };
    // A second model of the same mesh, and a model of a mesh shifted along x.
    CSkinnedModel twin { kVertices, kWeights, kTexCoords, kCorners };
    twin.AddJoint(-1, 6, "XYZ", 0, 0, 0, 0, 0, 0);
    twin.AddMaterial("Grass.jpg", 3);
    twin.AddMaterial("Grass.jpg", 3);
    CTurnPose twinPose { &twin };
    twinPose.ApplyPose();
    std::array<CModelVertex, 6> shiftedVertices = kVertices;
    for (CModelVertex& vertex : shiftedVertices)
        vertex.x += 1000;
    CSkinnedModel shifted { shiftedVertices, kWeights, kTexCoords, kCorners };
    shifted.AddJoint(-1, 6, "XYZ", 0, 0, 0, 0, 0, 0);
    shifted.AddMaterial("Grass.jpg", 3);
    shifted.AddMaterial("Grass.jpg", 3);
    CTurnPose shiftedPose { &shifted };
    shiftedPose.ApplyPose();

    CFigureSilhouette first { &m_model, 0, kKind };
    CFigureSilhouette twinFirst { &twin, 0, kKind };
    const std::vector<CPoint> straight = outlineOf(first, m_pose);
    EXPECT_EQ(outlineOf(twinFirst, twinPose), straight);
    // Zero updates shows that the outline came from the one first had just made, not from an equal
    // one worked out again.
    EXPECT_EQ(twinFirst.GetUpdateCount(), 0);

    twinPose.SetValue(0, 90);
    twinPose.ApplyPose();
    // Made without a kind, so it shares nothing and works out the turned outline itself as the
    // reference.
    CFigureSilhouette ownTurned { &twin, 0 };
    const std::vector<CPoint> turned = outlineOf(twinFirst, twinPose);
    EXPECT_NE(turned, straight);
    EXPECT_EQ(turned, outlineOf(ownTurned, twinPose));
    EXPECT_EQ(outlineOf(first, m_pose), straight);

    // Same kind and pose as before but another part, which must not be given part 0's outline.
    CFigureSilhouette twinSecond { &twin, 1, kKind };
    CFigureSilhouette ownSecond { &m_model, 1 };
    twinPose.SetValue(0, 0);
    twinPose.ApplyPose();
    EXPECT_EQ(outlineOf(twinSecond, twinPose), outlineOf(ownSecond, m_pose));
    EXPECT_NE(outlineOf(twinSecond, twinPose), straight);

    // The shifted mesh stands at the same pose value, 0, and is drawn as the same part, so the
    // kind is what keeps its outline, 1000 further along x, from being mixed up with the straight
    // one.
    CFigureSilhouette shiftedFirst { &shifted, 0, kOtherKind };
    CFigureSilhouette ownShifted { &shifted, 0 };
    EXPECT_EQ(outlineOf(shiftedFirst, shiftedPose), outlineOf(ownShifted, shiftedPose));
    EXPECT_NE(outlineOf(shiftedFirst, shiftedPose), straight);
}


// More poses stay shown than the shared table has slots, so some slots are taken by a new pose
// while a silhouette still shows the one they held: that silhouette keeps its own outline.
TEST_F(FigureSilhouetteTest, AShownOutlineOutlivesItsSlotTakingAnotherPose)
{
    // From -90 to 90 in steps of 15 makes 13 poses: turn 0 gives -90, turn 6 gives 0 and turn 12
    // gives 90.
    constexpr int kTurns = 13;
    constexpr uint32_t kFirstKind = 20000;
    constexpr uint32_t kKinds = 1200;
    const auto turnTo = [this](uint32_t turn) {
        // Without the cast the sum would be unsigned, and turn 0 would wrap to a huge value
        // instead of -90.
        m_pose.SetValue(0, -90 + 15 * static_cast<int32_t>(turn));
        m_pose.ApplyPose();
    };
    std::vector<std::vector<CPoint>> outlines;
    for (uint32_t turn = 0; turn < kTurns; ++turn) {
        turnTo(turn);
        CFigureSilhouette own { &m_model, 0 };
        CRecordingGraphics graphics;
        own.Draw(graphics, m_pose, 0xFF0000FF, 0xFF000000);
        outlines.push_back(own.GetOutline().GetPoints());
    }
    // If the turns gave equal outlines, the comparison at the end could not notice a silhouette
    // showing the wrong pose.
    ASSERT_NE(outlines.front(), outlines.back());

    // Keeps every silhouette alive until the final loop, so each still shows its outline while
    // later ones claim slots.
    std::vector<std::unique_ptr<CFigureSilhouette>> shown;
    for (uint32_t kind = kFirstKind; kind < kFirstKind + kKinds; ++kind) {
        // Neighbouring kinds get different poses: kind 20000 leaves remainder 6, an angle of 0,
        // and kind 20001 leaves 7, an angle of 15.
        turnTo(kind % kTurns);
        shown.push_back(std::make_unique<CFigureSilhouette>(&m_model, 0, kind));
        CRecordingGraphics graphics;
        shown.back()->Draw(graphics, m_pose, 0xFF0000FF, 0xFF000000);
    }
    // Nothing is redrawn here, so each silhouette has to answer with the outline from its own
    // draw, although the model has since been turned many times.
    for (uint32_t kind = kFirstKind; kind < kFirstKind + kKinds; ++kind)
        EXPECT_EQ(shown[kind - kFirstKind]->GetOutline().GetPoints(), outlines[kind % kTurns]) << "kind " << kind;
}

// Far below what the map shows of a model unit.
constexpr float kCrossingRounding = 1e-3f;

// The figures' own meshes in every preset pose: each part's outline is the union of its
// triangles facing up, as each triangle drawn alone outlines it.
template <class Pose>
void ExpectEachPartOutlinesItsTrianglesInEveryPreset(std::unique_ptr<CSkinnedModel> model,
                                                     const std::vector<int>& parts)
{
    Pose pose { model.get() };
    for (const CStringTable::Id preset : pose.GetPresetIds()) {
        // The list's entry for the pose as it stands is no preset.
        if (preset == UiText::Trevalle)
            continue;
        // Values and extra state are both copied before ApplyPose, so the model takes up the whole
        // preset at once.
        pose.CopyValues(pose.GetPresetPose(preset));
        pose.CopyExtraState(pose.GetPresetPose(preset));
        pose.ApplyPose();
        for (const int part : parts) {
            // A new silhouette without a kind for each part and preset, so no outline is carried
            // over from an earlier pose.
            CFigureSilhouette silhouette { model.get(), part };
            CRecordingGraphics graphics;
            silhouette.Draw(graphics, pose, 0xFF0000FF, 0xFF000000);

            // Clearing every material and then colouring one leaves only this part's triangles for
            // the recorder.
            model->SetMaterialColor(0);
            model->GetMaterials()[static_cast<size_t>(part)].m_color = 0xFFFFFFFF;
            CTriangleRecorder recorder;
            model->Draw(&recorder);
            // Undone before the next part, whose silhouette is drawn from the same model.
            model->SetMaterialColor(0xFFFFFFFF);
            const std::vector<CTriangle> triangles = recorder.AllTriangles();
            // With no triangles recorded the comparison would prove nothing. A failure here leaves
            // the helper, so the remaining parts and presets are not checked.
            ASSERT_FALSE(triangles.empty()) << "preset " << preset << " part " << part;
            EXPECT_TRUE(SameContours(OutlineContours(silhouette.GetOutline()), EachTriangleAloneContours(triangles),
                                     kCrossingRounding))
                << "preset " << preset << " part " << part;
        }
    }
}

TEST(FigureOutlineTest, EveryDogPartOutlinesItsTrianglesInEveryPreset)
{
    ExpectEachPartOutlinesItsTrianglesInEveryPreset<CDogPose>(MakeDogModel(), { 0, 1, 2, 3 });
}

TEST(FigureOutlineTest, EveryPersonsPartOutlinesItsTrianglesInEveryPreset)
{
    const std::vector<int> parts(CHumanShape::kSilhouetteParts.begin(), CHumanShape::kSilhouetteParts.end());
    ExpectEachPartOutlinesItsTrianglesInEveryPreset<CHumanPose>(MakeHumanModel(), parts);
}

}
