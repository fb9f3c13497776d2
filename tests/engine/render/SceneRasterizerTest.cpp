// The 3D pass read back from small frames: depth, clipping, cameras, colliders, layers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRasterizer.h"
#include "engine/render/ScreenCapture.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

using Px = Texture::Pixel;

class SceneRasterizerTest : public Testing::EngineFixture {
protected:
    SceneRasterizerTest() { ScreenCapture::SetFrame(64, 32, Color::Black()); }
    ~SceneRasterizerTest() override {
        // Defaults come back first because the next line takes its size from Screen; in the other
        // order the black frame could keep a size set by a test.
        Screen::ResetDefaults();
        ScreenCapture::SetFrame(Screen::Width(), Screen::Height(), Color::Black());
    }

    static Camera* MakeCamera(const std::string& name, Vector3 at = {},
                              CameraClearFlags flags = CameraClearFlags::SolidColor) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(at);
        auto* c = o->AddComponent<Camera>();
        c->SetClearFlags(flags);
        return c;
    }
    static MeshRenderer* Cube(const std::string& name, Vector3 at, Color color, int layer = 0) {
        SceneObject* o = SceneObject::Create(name);
        o->SetLayer(layer);
        o->GetTransform().SetPosition(at);
        o->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Cube());
        auto material = std::make_shared<Material>(Shader::Find("Standard"), name);
        material->SetColor("_Color", color);
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(material);
        return r;
    }
    void ClearScene() {
        // Roots are gathered before anything is destroyed, since destroying inside the first loop
        // would change the object list while it is being walked. Children are left out because
        // they go with their parent.
        std::vector<SceneObject*> roots;
        for (const auto& o : runtime->Objects())
            if (!o->GetTransform().Parent()) roots.push_back(o.get());
        for (SceneObject* root : roots) runtime->DestroyImmediate(root);
    }
    // Frame rows run downwards while the tests count upwards: in a 32 row frame yUp 0 reads row 31
    // and yUp 31 reads row 0.
    static Px At(const FrameBuffer& f, int x, int yUp) { return f.GetPixel(x, f.Height() - 1 - yUp); }
    static bool IsBackground(Px p) { return p == Px{0, 0, 0, 255}; }
};

// The lit value of a face whose normal is -z under the fixed light.
float FrontShade() {
    // The light vector has length 1.233, so the dot product is 0.6 / 1.233 = 0.487 and the result
    // 0.35 + 0.65 * 0.487 = 0.666, a red of about 170 out of 255. The max keeps faces turned away
    // from the light at 0.35.
    return 0.35f + 0.65f * std::max(0.0f, Vector3::Dot(Vector3::Back(), Vector3(-0.4f, 1.0f, -0.6f).Normalized()));
}

// The cube sits on the view axis and leaves the four corners at the background. Green must be
// exactly 0, as shading scales the red and adds nothing to it; the tolerance of 2 takes up
// rounding.
TEST_F(SceneRasterizerTest, ACubeInFrontCoversTheCentreWithItsLitColour) {
    MakeCamera("Eye");
    Cube("Cube", {0, 0, 5}, Color::Red());
    FrameBuffer f = FrameDrawing::Draw(64, 32);
    Px centre = At(f, 32, 16);
    EXPECT_NEAR(centre[0], 255 * FrontShade(), 2);
    EXPECT_EQ(centre[1], 0);
    for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 31}, {63, 31}}) EXPECT_TRUE(IsBackground(At(f, x, y)));
    EXPECT_EQ(FrameDrawing::LastStats().cameras, 1);
}

// Blue at z 8 lies straight behind red at z 4. Without a depth test the cube drawn last would win,
// so both creation orders have to give the same red centre.
TEST_F(SceneRasterizerTest, TheNearerCubeWinsWhateverTheCreationOrder) {
    for (bool redFirst : {true, false}) {
        SCOPED_TRACE(redFirst ? "red created first" : "blue created first");
        // Otherwise the second pass would still hold the camera and cubes of the first.
        ClearScene();
        MakeCamera("Eye");
        if (redFirst) Cube("Red", {0, 0, 4}, Color::Red());
        Cube("Blue", {0, 0, 8}, Color::Blue());
        if (!redFirst) Cube("Red", {0, 0, 4}, Color::Red());
        Px centre = At(FrameDrawing::Draw(64, 32), 32, 16);
        EXPECT_GT(centre[0], 100);
        EXPECT_EQ(centre[2], 0);
    }
}

TEST_F(SceneRasterizerTest, ATriangleCrossingTheNearPlaneIsClipped) {
    MakeCamera("Eye");
    SceneObject* o = SceneObject::Create("Floor");
    auto mesh = std::make_shared<Mesh>();
    // The triangle lies flat at y -1, below an eye at the origin, so the part in front of the
    // camera can land in the lower 16 rows only.
    mesh->vertices = {{-1, -1, 5}, {1, -1, 5}, {0, -1, -5}};  // the last one behind the camera
    mesh->triangles = {0, 1, 2};
    o->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    o->AddComponent<MeshRenderer>();
    FrameBuffer f = FrameDrawing::Draw(64, 32);
    int lower = 0, upper = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) (y < 16 ? lower : upper) += IsBackground(At(f, x, y)) ? 0 : 1;
    EXPECT_GT(lower, 0);
    EXPECT_EQ(upper, 0);  // an unclipped vertex behind the eye would fling pixels across the top
}

// The camera with the higher depth is created first, so creation order cannot explain the result.
// Its solid clear paints green over the red; with a Depth clear it leaves the colours alone and
// the red stays.
TEST_F(SceneRasterizerTest, CamerasDrawByDepthAndADepthOnlyClearKeepsThePicture) {
    Camera* later = MakeCamera("Later");
    later->SetDepth(1);
    later->SetBackgroundColor(Color::Green());
    Camera* earlier = MakeCamera("Earlier");
    earlier->SetBackgroundColor(Color::Red());
    EXPECT_EQ(At(FrameDrawing::Draw(64, 32), 5, 5), (Px{0, 255, 0, 255}));
    later->SetClearFlags(CameraClearFlags::Depth);
    EXPECT_EQ(At(FrameDrawing::Draw(64, 32), 5, 5), (Px{255, 0, 0, 255}));
    EXPECT_EQ(FrameDrawing::LastStats().cameras, 2);
}

TEST_F(SceneRasterizerTest, TerrainBelowTheHorizonAndTheSkyAbove) {
    MakeCamera("Eye", {0, 5, 0}, CameraClearFlags::Skybox);
    SceneObject* ground = SceneObject::Create("Ground");
    // The terrain extends from its corner, so this offset centres the 1000 by 1000 square under
    // the camera.
    ground->GetTransform().SetPosition({-500, 0, -500});
    ground->AddComponent<TerrainCollider>()->SetHeights(2, 2, {2, 2, 2, 2}, 1000, 1000);
    FrameBuffer f = FrameDrawing::Draw(64, 32);
    Px top = At(f, 32, 31), low = At(f, 32, 3);
    EXPECT_NEAR(top[0], 255 * SceneRasterizer::SkyTop.r, 12);
    EXPECT_NEAR(top[2], 255 * SceneRasterizer::SkyTop.b, 12);
    EXPECT_GT(low[1], low[0]);  // grass green, lit
    EXPECT_GT(low[1], low[2]);
}

TEST_F(SceneRasterizerTest, WaterBlendsOverTheGroundTriggersAndMaskedLayersDrawNothing) {
    LayerMask::SetLayerName(4, "Water");
    MakeCamera("Eye");
    SceneObject* ground = SceneObject::Create("Ground");
    ground->GetTransform().SetPosition({0, 0, 10});
    ground->AddComponent<BoxCollider>()->SetSize({100, 100, 1});
    // The ground alone gives the reference pixel, which the last check compares with again once
    // the water is switched off.
    Px bare = At(FrameDrawing::Draw(64, 32), 32, 16);

    SceneObject* water = SceneObject::Create("Sea");
    water->SetLayer(4);
    water->GetTransform().SetPosition({0, 0, 5});
    water->AddComponent<BoxCollider>()->SetSize({100, 100, 1});
    Px wet = At(FrameDrawing::Draw(64, 32), 32, 16);
    EXPECT_NE(wet, bare);
    EXPECT_GT(wet[2], wet[0]);  // blue over the ground's own colour
    water->SetActive(false);

    SceneObject* trigger = SceneObject::Create("Zone");
    trigger->GetTransform().SetPosition({0, 0, 5});
    auto* box = trigger->AddComponent<BoxCollider>();
    box->SetSize({100, 100, 1});
    box->SetIsTrigger(true);
    Cube("Hidden", {0, 0, 5}, Color::Red(), 9);
    // ~(1 << 9) keeps every layer bit except 9, the layer of the hidden cube. That cube and the
    // trigger both stand at z 5, in front of the ground at z 10, so an unchanged centre pixel
    // shows that neither was drawn.
    for (Camera* c : Camera::AllCameras()) c->SetCullingMask(~(1 << 9));
    EXPECT_EQ(At(FrameDrawing::Draw(64, 32), 32, 16), bare);
}

TEST_F(SceneRasterizerTest, RenderTexturesReadBackWhatTheirCameraSees) {
    auto target = std::make_shared<RenderTexture>(RenderTexture{"Shot", 8, 4});
    // A target that has not been rendered into reads as transparent zero, while a cleared one has
    // alpha 255.
    EXPECT_EQ(ScreenCapture::ReadPixels(*target)->GetPixel(0, 0), (Px{0, 0, 0, 0}));
    Camera* eye = MakeCamera("Eye");
    eye->SetTargetTexture(target);
    eye->SetBackgroundColor(Color::Blue());
    Cube("Cube", {0, 0, 2}, Color::Green());
    // Rendering is asked for directly, because FrameDrawing passes over a camera that has a target
    // texture.
    eye->Render();
    auto picture = ScreenCapture::ReadPixels(*target);
    EXPECT_EQ(picture->GetPixel(0, 0), (Px{0, 0, 255, 255}));
    EXPECT_GT(picture->GetPixel(3, 1)[1], 100);
    // A camera that draws into a texture leaves the screen alone.
    EXPECT_EQ(At(FrameDrawing::Draw(64, 32), 32, 16), (Px{0, 0, 0, 255}));
    EXPECT_EQ(FrameDrawing::LastStats().cameras, 0);
}

}  // namespace
