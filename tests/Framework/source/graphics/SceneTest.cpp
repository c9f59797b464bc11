#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "Scene.h"
#include "Subshape.h"
#include "ViewRenderer.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(SceneTest, StartsWithEmptyLayersAndDefaults)
{
    const CScene scene(true, 3);
    EXPECT_EQ((std::vector<const CSubshape*>(3, nullptr)), scene.m_layers);
    EXPECT_EQ(std::vector<bool>(3, false), scene.m_layer3D);
    EXPECT_TRUE(scene.m_orthographic);
    EXPECT_FALSE(scene.m_3D);
    EXPECT_EQ(-10000, scene.m_near);
    EXPECT_EQ(10000, scene.m_far);
    EXPECT_EQ(0xFFFFFFFFu, scene.m_background);
    EXPECT_FALSE(scene.Has3DLayers());
}

TEST(SceneTest, AnyLayerBitOrTheSceneFlagMeans3D)
{
    CScene scene(false, 2);
    scene.m_layer3D[1] = true;
    EXPECT_TRUE(scene.Has3DLayers());
    CScene whole(false, 0);
    whole.m_3D = true;
    EXPECT_TRUE(whole.Has3DLayers());
}

struct CChangeCase {
    const char* name;
    std::function<void(CScene&)> change;
    bool equal;
};

void PrintTo(const CChangeCase& c, std::ostream* out) { *out << c.name; }

class SceneEqualsTest : public testing::TestWithParam<CChangeCase> {};

TEST_P(SceneEqualsTest, ComparesAllButTheLayerDrawables)
{
    const CScene a(false, 2);
    CScene b(false, 2);
    GetParam().change(b);
    EXPECT_EQ(GetParam().equal, a.Equals(b));
    EXPECT_EQ(GetParam().equal, b.Equals(a));
}

const CSubshape* SomeDrawable()
{
    class CNothing : public CSubshape {
    public:
        void Draw(CGraphics*) const override {}
    };
    static const CNothing drawable;
    return &drawable;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneEqualsTest,
    testing::Values(CChangeCase { "Nothing", [](CScene&) {}, true },
                    CChangeCase { "LayerDrawable", [](CScene& s) { s.m_layers[0] = SomeDrawable(); }, true },
                    CChangeCase { "Background", [](CScene& s) { s.m_background = 0; }, false },
                    CChangeCase { "LayerBit", [](CScene& s) { s.m_layer3D[1] = true; }, false },
                    CChangeCase { "LayerCount",
                                  [](CScene& s) {
                                      s.m_layers.push_back(nullptr);
                                      s.m_layer3D.push_back(false);
                                  },
                                  false },
                    CChangeCase { "Orthographic", [](CScene& s) { s.SetOrthographic(true); }, false },
                    CChangeCase { "Whole3D", [](CScene& s) { s.m_3D = true; }, false },
                    CChangeCase { "ViewTransform",
                                  [](CScene& s) { s.m_viewTransform.SetTranslation(0, 0, -1); }, false },
                    CChangeCase { "Near", [](CScene& s) { s.m_near = 1; }, false },
                    CChangeCase { "Far", [](CScene& s) { s.m_far = 1; }, false }),
    [](const testing::TestParamInfo<CChangeCase>& info) { return info.param.name; });

class CTestRenderer : public CViewRenderer {
public:
    void Render() override {}
    CGraphicsSystem* GetGraphicsSystem() override { return nullptr; }
    void AttachToView(CViewHost*) override {}
};

TEST(ViewRendererTest, CameraTakesTheScenesProjectionAndDepthThenTheView)
{
    CScene scene(true, 1);
    scene.m_near = 120;
    scene.m_far = 120000;
    CTestRenderer renderer;
    renderer.SetScene(&scene);
    EXPECT_EQ(&scene, renderer.GetScene());
    renderer.SetCamera({ 300, 200 }, {}, { 5, 6 });
    const CCamera& camera = renderer.GetCamera();
    EXPECT_TRUE(camera.IsOrthographic());
    EXPECT_EQ(120, camera.GetNear());
    EXPECT_EQ(120000, camera.GetFar());
    EXPECT_EQ(300, camera.GetFrustumSize().width);
    EXPECT_EQ(200, camera.GetFrustumSize().height);
    EXPECT_EQ(5, camera.GetCentre().x);

    renderer.SetCamera({ 300, 200 }, { 30, 20 }, {});
    EXPECT_EQ(30, renderer.GetCamera().GetFrustumSize().width);
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST(ViewRendererTest, CameraWithoutSceneFailsACheckAndTakesTheView)
{
    CExpectedCheck expected("ViewRenderer");
    CTestRenderer renderer;
    renderer.SetCamera({ 300, 200 }, {}, {});
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_EQ(300, renderer.GetCamera().GetViewSize().width);
}

}
