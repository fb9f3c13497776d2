// Drawing records of custom passes: the renderer filter, the camera matrices, the per-frame loop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraRenderLoop.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class RenderDrawingTest : public Testing::EngineFixture {
protected:
    // Gives the renderer a material of its own, so that its queue is not shared with another one.
    // Returning the renderer lets a test hide or disable it in the same statement.
    MeshRenderer* AddRenderer(const std::string& name, int layer, int queue) {
        SceneObject* object = SceneObject::Create(name);
        object->SetLayer(layer);
        auto material = std::make_shared<Material>(Shader::Find("Standard"), name);
        material->SetRenderQueue(queue);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material);
        return renderer;
    }
};

// Draws its layer once per camera, with what it was given.
struct LayerPass : RenderPass {
    // One bit per layer: 1u << 3 is 8 and takes layer 3 alone, while all bits set lets every layer
    // through.
    unsigned mask = ~0u;
    void Execute(RecordingRenderContext& context, const RenderCameraData& camera) override {
        DrawingSettings drawing;
        drawing.shaderPassNames = {"UniversalForward"};
        FilteringSettings filtering;
        // Covers queues 0..2500, so 2450 still counts as opaque and 3000 does not.
        filtering.renderQueueRange = RenderQueueRange::Opaque();
        filtering.layerMask = mask;
        context.DrawRenderers(camera, drawing, filtering);
    }
};
struct LayerFeature : RenderFeature {
    LayerPass pass;
    // The queue receives a bare pointer. The pass is a member of the feature, so it lives as long
    // as the feature does.
    void AddRenderPasses(RenderPassQueue& queue, const RenderCameraData&) override { queue.EnqueuePass(&pass); }
};

// Rock alone meets every condition. Water fails by its queue, Tree by its layer, and the last
// three by being invisible, disabled or on an inactive object, so a broken condition shows up as
// an extra name.
TEST_F(RenderDrawingTest, TheFilterTakesVisibleEnabledRenderersOfItsLayersAndQueues) {
    AddRenderer("Rock", 3, 2000);
    AddRenderer("Water", 3, 3000);  // transparent
    AddRenderer("Tree", 4, 2450);
    AddRenderer("Hidden", 3, 2000)->SetVisibleForTest(false);
    AddRenderer("Off", 3, 2000)->SetEnabled(false);
    AddRenderer("Gone", 3, 2000)->Owner()->SetActive(false);
    auto feature = std::make_shared<LayerFeature>();
    feature->pass.mask = 1u << 3;
    RenderPipeline::AddFeature(feature);
    auto context = RenderPipeline::RenderCamera({nullptr, "none"});
    ASSERT_EQ(context.draws.size(), 1u);
    EXPECT_EQ(context.draws[0].renderers, std::vector<std::string>{"Rock"});
    EXPECT_EQ(context.calls[0], "DrawRenderers [UniversalForward] queue 0..2500 mask 8 renderers 1");
    // The feature is still registered, so changing its mask takes effect at the next render. Tree
    // joins, while Water stays out because of its queue.
    feature->pass.mask = ~0u;
    EXPECT_EQ(RenderPipeline::RenderCamera({nullptr, "none"}).draws[0].renderers,
              (std::vector<std::string>{"Rock", "Tree"}));
}

TEST_F(RenderDrawingTest, CameraMatricesLookDownMinusZ) {
    SceneObject* eye = SceneObject::Create("Eye");
    eye->GetTransform().SetPosition({1, 2, 3});
    auto* camera = eye->AddComponent<Camera>();
    const RenderCameraData data{camera, "Eye"};
    // A point 5 ahead of the camera sits at z = -5 in view space and projects to the screen centre.
    const Vector3 ahead = WorldToCameraMatrix(data).MultiplyPoint({1, 2, 8});
    EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.0f, 1e-5f);
    EXPECT_NEAR(ahead.z, -5.0f, 1e-5f);
    const Vector3 clip = ProjectionMatrix(data).MultiplyPoint(ahead);
    EXPECT_NEAR(clip.x, 0.0f, 1e-5f);
    // A depth between -1 and 1 means that the point lies between the near and far planes.
    EXPECT_GT(clip.z, -1.0f);
    EXPECT_LT(clip.z, 1.0f);
    // Without a camera component there is no view to apply, so the matrix is the identity.
    EXPECT_TRUE(WorldToCameraMatrix({nullptr, "none"}).IsIdentity());
}

TEST_F(RenderDrawingTest, TheLoopRendersEveryCameraOnceAFrame) {
    AddRenderer("Rock", 0, 2000);
    RenderPipeline::AddFeature(std::make_shared<LayerFeature>());
    auto* loop = SceneObject::Create("Rendering")->AddComponent<CameraRenderLoop>();
    // A frame without cameras leaves an empty record and adds nothing to the count checked at the
    // end.
    Frame();
    EXPECT_TRUE(loop->LastFrame().empty());
    SceneObject::Create("Main")->AddComponent<Camera>();
    SceneObject::Create("Map")->AddComponent<Camera>();
    Frames(2);
    ASSERT_EQ(loop->LastFrame().size(), 2u);
    EXPECT_EQ(loop->LastFrame()[1].camera, "Map");
    EXPECT_EQ(loop->LastFrame()[0].context.draws.size(), 1u);
    // Two cameras over two frames make 4, while LastFrame() holds just the two records of the
    // latest frame.
    EXPECT_EQ(loop->RenderedCameraFrames(), 4);
}

}  // namespace
