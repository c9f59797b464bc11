// The built-in figures rendered in 3D from the side and from the front, for a look at what a
// user sees: the dog standing at rest, the handler at rest (arms out) and with her arms
// lowered as her constructed pose lowers them. Each picture is checked for a figure of the
// model's size where the model stands.

#include "Bitmap.h"
#include "GraphicsSystems.h"
#include "Joint.h"
#include "QtBitmap.h"
#include "Scene.h"
#include "SkinnedModel.h"
#include "figures/FigureModels.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

constexpr CColor kBackground = 0xFFFFFFFF;
constexpr int kSide = 480;

enum class View { Side, Front, Top };

struct CDrawn {
    int left { kSide };
    int top { kSide };
    int right { -1 };
    int bottom { -1 };
};

// The model's rest bounds in course units.
CBox Bounds(const CSkinnedModel& model, int vertexCount)
{
    CBox box(model.GetRootTransform().Apply(model.GetVertex(1)));
    for (int n = 2; n <= vertexCount; ++n)
        box.Include(model.GetRootTransform().Apply(model.GetVertex(n)));
    return box;
}

// An orthographic view of the box's centre at `unitsPerPixel`, from the figure's first side
// (looking along -x), from the front (looking along +y; the figures face -y) or from above as
// the map sees them.
CTransform ViewOf(const CBox& box, View view, float unitsPerPixel)
{
    CTransform transform;
    if (view != View::Top)
        transform.RotateX(90);
    if (view == View::Side)
        transform.RotateY(90);
    transform.Scale(unitsPerPixel);
    const CVector3 centre { (box.xmin + box.xmax) / 2, (box.ymin + box.ymax) / 2, (box.zmin + box.zmax) / 2 };
    // The view's origin is the picture's top left corner.
    const CVector3 corner = transform.ApplyToVector({ -kSide / 2.0f, kSide / 2.0f, 0 });
    transform.SetTranslation(centre.x + corner.x, centre.y + corner.y, centre.z + corner.z);
    return transform;
}

// The hand shapes' fist: the finger angles, the second hand's with the first two negated.
void MakeFistsForPicture(CSkinnedModel& human)
{
    const struct {
        int joint;
        float angles[3];
    } fist[] = { { 13, { 82, 25, 13 } }, { 14, { 0, 0, 10 } },  { 15, { 0, 0, 45 } },  { 17, { 0, 0, 90 } },
                 { 18, { 0, 0, 100 } }, { 19, { 0, 0, 45 } },  { 21, { 0, 0, 90 } },  { 22, { 0, 0, 100 } },
                 { 23, { 0, 0, 45 } },  { 25, { 0, 0, 90 } },  { 26, { 0, 0, 100 } }, { 27, { 0, 0, 45 } },
                 { 29, { 0, 0, 90 } },  { 30, { 0, 0, 100 } }, { 31, { 0, 0, 45 } } };
    for (const auto& finger : fist) {
        float first[3] = { finger.angles[0], finger.angles[1], finger.angles[2] };
        float second[3] = { -finger.angles[0], -finger.angles[1], finger.angles[2] };
        human.GetJoints()[static_cast<size_t>(finger.joint)]->SetAngles(first, CJoint::kAbsolute);
        human.GetJoints()[static_cast<size_t>(finger.joint + 24)]->SetAngles(second, CJoint::kAbsolute);
    }
}

CDrawn Render(const CSkinnedModel& model, const CTransform& view, const char* fileName)
{
    CScene scene(true, 1);
    scene.m_layers = { &model };
    scene.m_layer3D[0] = true;
    scene.m_viewTransform = view;
    scene.m_background = kBackground;
    CBitmap bitmap({ kSide, kSide });
    EXPECT_TRUE(RenderOffscreen(&scene, bitmap, false));
    EXPECT_TRUE(ToPlatformImage(bitmap, false).save(QString(TREVALLE_TEST_OUTPUT "/") + fileName));
    CDrawn drawn;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (bitmap.GetPixel(static_cast<size_t>(x), static_cast<size_t>(y)) != kBackground) {
                drawn.left = std::min(drawn.left, x);
                drawn.right = std::max(drawn.right, x);
                drawn.top = std::min(drawn.top, y);
                drawn.bottom = std::max(drawn.bottom, y);
            }
    return drawn;
}

// The figure fills the box's projection, a few pixels either way.
void ExpectDrawnOverTheBox(const CDrawn& drawn, const CBox& box, View view, float unitsPerPixel)
{
    const float across = view == View::Side ? box.ymax - box.ymin : box.xmax - box.xmin;
    const float height = box.zmax - box.zmin;
    EXPECT_NEAR(static_cast<float>(drawn.right - drawn.left), across / unitsPerPixel, 4);
    EXPECT_NEAR(static_cast<float>(drawn.bottom - drawn.top), height / unitsPerPixel, 4);
    EXPECT_NEAR((drawn.left + drawn.right) / 2.0f, kSide / 2.0f, 3);
    EXPECT_NEAR((drawn.top + drawn.bottom) / 2.0f, kSide / 2.0f, 3);
}

TEST(FigureModelsImageTest, TheDogStandsFromTheSideAndTheFront)
{
    if (!HasAcceleratedSystem())
        GTEST_SKIP() << "no OpenGL";
    std::unique_ptr<CSkinnedModel> dog = MakeDogModel();
    const CBox box = Bounds(*dog, 3655);
    const float scale = 0.9f;
    ExpectDrawnOverTheBox(Render(*dog, ViewOf(box, View::Side, scale), "figure-dog-side.png"), box, View::Side, scale);
    ExpectDrawnOverTheBox(Render(*dog, ViewOf(box, View::Front, scale), "figure-dog-front.png"), box, View::Front,
                          scale);
    // Longer than tall, narrower than tall.
    EXPECT_GT(box.ymax - box.ymin, box.zmax - box.zmin);
    EXPECT_LT(box.xmax - box.xmin, (box.zmax - box.zmin) / 2);
}

TEST(FigureModelsImageTest, TheHandlerStandsWithHerArmsOutAndLowered)
{
    if (!HasAcceleratedSystem())
        GTEST_SKIP() << "no OpenGL";
    std::unique_ptr<CSkinnedModel> human = MakeHumanModel();
    const CBox rest = Bounds(*human, 3236);
    const float scale = 1.6f;
    ExpectDrawnOverTheBox(Render(*human, ViewOf(rest, View::Front, scale), "figure-human-rest-front.png"), rest,
                          View::Front, scale);
    // Arms out: as wide as she is tall, near enough.
    EXPECT_NEAR(rest.xmax - rest.xmin, rest.zmax - rest.zmin, 150);

    // The upper arms turned down about their y axes, relative to rest, as her pose does; a
    // model of its own, since the renderer keeps what it drew of a model.
    human = MakeHumanModel();
    float first[3] = { 0, 75, 0 };
    float second[3] = { 0, -75, 0 };
    human->GetJoints()[10]->SetAngles(first, CJoint::kRelativeToRest);
    human->GetJoints()[34]->SetAngles(second, CJoint::kRelativeToRest);
    const CVector3 firstHand = human->GetJoints()[12]->GetWorldTransform().GetTranslation();
    const CVector3 secondHand = human->GetJoints()[36]->GetWorldTransform().GetTranslation();
    // The wrists hang at her hips, either side.
    EXPECT_NEAR(firstHand.z, 0.85f * 393.7f, 40);
    EXPECT_NEAR(secondHand.z, firstHand.z, 1);
    EXPECT_GT(firstHand.x, 60);
    EXPECT_NEAR(secondHand.x, -firstHand.x, 1);
    const CDrawn front = Render(*human, ViewOf(rest, View::Front, scale), "figure-human-front.png");
    const CDrawn side = Render(*human, ViewOf(rest, View::Side, scale), "figure-human-side.png");
    // Standing: far taller than wide from the front and from the side.
    EXPECT_LT(front.right - front.left, (front.bottom - front.top) / 2);
    EXPECT_LT(side.right - side.left, (side.bottom - side.top) / 3);
    EXPECT_NEAR(static_cast<float>(front.bottom - front.top), (rest.zmax - rest.zmin) / scale, 4);
}

TEST(FigureModelsImageTest, FiguresBendAtTheirJoints)
{
    if (!HasAcceleratedSystem())
        GTEST_SKIP() << "no OpenGL";
    // The dog in flight: front legs forward, hind legs back, each about its bind axes as the
    // dog's pose turns its legs.
    std::unique_ptr<CSkinnedModel> dog = MakeDogModel();
    const CBox dogRest = Bounds(*dog, 3655);
    const struct {
        int joint;
        float angle;
    } legs[] = { { 8, -75 }, { 9, -15 }, { 10, 30 }, { 11, 30 }, { 13, -75 }, { 14, -15 },
                 { 15, 30 }, { 16, 30 }, { 29, 45 }, { 30, 15 }, { 33, 45 }, { 34, 15 } };
    for (const auto& leg : legs) {
        float angles[3] = { leg.angle, 0, 0 };
        dog->GetJoints()[static_cast<size_t>(leg.joint)]->SetAngles(angles, CJoint::kAboutBindAxes);
    }
    const CDrawn flying = Render(*dog, ViewOf(dogRest, View::Side, 0.9f), "figure-dog-flying-side.png");
    // Stretched out: longer than at rest, and the paws off the ground.
    EXPECT_GT(flying.right - flying.left, (dogRest.ymax - dogRest.ymin) / 0.9f + 20);
    EXPECT_LT(flying.bottom, kSide / 2 + (dogRest.zmax - dogRest.zmin) / 2 / 0.9f - 10);

    // The handler in a stride: an elbow and a knee bent, a thigh forward.
    std::unique_ptr<CSkinnedModel> human = MakeHumanModel();
    const CBox humanRest = Bounds(*human, 3236);
    float first[3] = { 0, 75, 0 };
    float second[3] = { 0, -75, 0 };
    float elbow[3] = { 0, 0, -90 };
    float thigh[3] = { 0, 0, 45 };
    float knee[3] = { 0, 0, -60 };
    human->GetJoints()[10]->SetAngles(first, CJoint::kRelativeToRest);
    human->GetJoints()[34]->SetAngles(second, CJoint::kRelativeToRest);
    human->GetJoints()[11]->SetAngles(elbow, CJoint::kAbsolute);
    human->GetJoints()[57]->SetAngles(thigh, CJoint::kOnTopOfRest, "YZ");
    human->GetJoints()[58]->SetAngles(knee, CJoint::kRelativeToRest);
    // The bent forearm and the raised knee reach forward (-y), the shin back under it.
    const CVector3 wrist = human->GetJoints()[12]->GetWorldTransform().GetTranslation();
    const CVector3 elbowAt = human->GetJoints()[11]->GetWorldTransform().GetTranslation();
    EXPECT_LT(wrist.y, elbowAt.y - 80);
    const CVector3 kneeAt = human->GetJoints()[58]->GetWorldTransform().GetTranslation();
    const CVector3 ankle = human->GetJoints()[59]->GetWorldTransform().GetTranslation();
    EXPECT_LT(kneeAt.y, -80);
    EXPECT_GT(ankle.y, kneeAt.y + 25);
    Render(*human, ViewOf(humanRest, View::Side, 1.6f), "figure-human-stride-side.png");
}

TEST(FigureModelsImageTest, FiguresFromAboveAndTheHandlersFists)
{
    if (!HasAcceleratedSystem())
        GTEST_SKIP() << "no OpenGL";
    std::unique_ptr<CSkinnedModel> dog = MakeDogModel();
    const CBox dogBox = Bounds(*dog, 3655);
    const CDrawn dogAbove = Render(*dog, ViewOf(dogBox, View::Top, 0.9f), "figure-dog-top.png");
    EXPECT_NEAR(static_cast<float>(dogAbove.bottom - dogAbove.top), (dogBox.ymax - dogBox.ymin) / 0.9f, 4);

    std::unique_ptr<CSkinnedModel> human = MakeHumanModel();
    float first[3] = { 0, 75, 0 };
    float second[3] = { 0, -75, 0 };
    human->GetJoints()[10]->SetAngles(first, CJoint::kRelativeToRest);
    human->GetJoints()[34]->SetAngles(second, CJoint::kRelativeToRest);
    const CBox humanBox = Bounds(*human, 3236);
    Render(*human, ViewOf(humanBox, View::Top, 1.6f), "figure-human-top.png");

    // The first hand close up, open and in a fist.
    const CVector3 wrist = human->GetJoints()[12]->GetWorldTransform().GetTranslation();
    CBox hand(wrist);
    hand.Inflate(40);
    hand.zmin -= 40;
    Render(*human, ViewOf(hand, View::Front, 0.25f), "figure-human-hand-open.png");
    human = MakeHumanModel();
    human->GetJoints()[10]->SetAngles(first, CJoint::kRelativeToRest);
    human->GetJoints()[34]->SetAngles(second, CJoint::kRelativeToRest);
    float bend[3] = { 0, 0, -90 };
    human->GetJoints()[11]->SetAngles(bend, CJoint::kAbsolute);
    MakeFistsForPicture(*human);
    const CVector3 fistWrist = human->GetJoints()[12]->GetWorldTransform().GetTranslation();
    CBox fist(fistWrist);
    fist.Inflate(40);
    fist.ymin -= 40;
    Render(*human, ViewOf(fist, View::Side, 0.25f), "figure-human-fist-side.png");
}

}
