// The game's render passes on the recording pipeline: what each draws, its switches and its errors.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Shaders/Features/BlurOutlineFeature.h"
#include "Shaders/Features/DepthFeature.h"
#include "Shaders/Features/OutlineFeature.h"
#include "Shaders/Features/ScanFeature.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "support/EngineFixture.h"

using namespace Shaders::Features;
using Engine::RenderPipeline;

namespace {

// A layer number, not a mask: the features take 1u << 8, which is 256.
constexpr int kHighlight = 8;
constexpr const char* kMissing = "Missing caustic material. ScanPass render pass will not execute.";

// Sets up one camera and four renderers, lets a test add features, and renders into a recording
// context whose calls and draws are compared as text and values. Each Render() is one frame.
class RenderFeaturesTest : public Testing::EngineFixture {
protected:
    RenderFeaturesTest() {
        Engine::SceneObject* eye = Engine::SceneObject::Create("Main Camera");
        // Away from the origin, so the camera's view matrix differs from identity and the scan
        // test can tell the two apart.
        eye->GetTransform().SetPosition({0, 2, -5});
        camera = eye->AddComponent<Engine::Camera>();
        // Two opaque renderers on the highlight layer, one transparent there, one opaque elsewhere.
        AddRenderer("Rock", kHighlight, 2000);
        AddRenderer("Tree", kHighlight, 2450);
        AddRenderer("Glass", kHighlight, 3000);
        AddRenderer("Ground", 0, 2000);
    }
    void AddRenderer(const std::string& name, int layer, int queue) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->SetLayer(layer);
        // Each renderer gets its own material, because the queue is stored on the material and a
        // shared one would move the others too.
        auto material = Material(name);
        material->SetRenderQueue(queue);
        object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    }
    static Engine::MaterialPtr Material(const std::string& name) {
        return std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"), name);
    }
    Engine::RecordingRenderContext Render() { return RenderPipeline::RenderCamera({camera, "Main Camera"}); }

    Engine::Camera* camera;
};

TEST_F(RenderFeaturesTest, ScanDrawsOnlyWhileSwitchedOnAndWithinTheShaderLevel) {
    auto scan = std::make_shared<ScanFeature>();
    RenderPipeline::AddFeature(scan);
    // A reference to the feature's own settings, so the edits below reach the pass without
    // creating it again.
    ScanData& data = scan->Settings();
    EXPECT_TRUE(Render().calls.empty());  // off, and no material: no error either
    EXPECT_FALSE(log.Has(kMissing));

    data.Enabled = true;
    data.Material = Material("Scan");
    // The lowest global shader level at which the scan draws: 100 gives nothing, 200 is just
    // enough.
    data.ShaderLOD = 200;
    Engine::Shader::SetGlobalMaximumLOD(100);
    EXPECT_TRUE(Render().calls.empty());
    Engine::Shader::SetGlobalMaximumLOD(200);
    const auto calls = Render().calls;
    ASSERT_EQ(calls.size(), 1u);
    const Engine::RenderCameraData eye{camera, "Main Camera"};
    // With identity matrices the mesh fills the screen whatever the camera does. The camera's own
    // matrices must be put back last, or later passes would draw with identity.
    EXPECT_EQ(calls[0],
              "Execute ScanOnly [SetViewProjectionMatrices identity identity, DrawMesh FullscreenMesh "
              "identity Scan submesh 0 pass 0, SetViewProjectionMatrices " +
                  Engine::WorldToCameraMatrix(eye).ToString() + " " + Engine::ProjectionMatrix(eye).ToString() + "]");
    EXPECT_FALSE(Engine::WorldToCameraMatrix(eye).IsIdentity());
    // Every command buffer taken from the pool has been returned; one left out per frame would add
    // up.
    EXPECT_EQ(Engine::CommandBufferPool::Outstanding(), 0);
}

TEST_F(RenderFeaturesTest, AMissingFullScreenMaterialIsReportedEveryFrameAndDrawsNothing) {
    auto scan = std::make_shared<ScanFeature>();
    scan->settings.Enabled = true;
    auto blur = std::make_shared<BlurOutlineFeature>();
    RenderPipeline::AddFeature(scan);
    RenderPipeline::AddFeature(blur);
    // The count equals the frame number, so the error repeats in each frame and isn't reported
    // just once. The two messages name different passes and are counted apart.
    for (int frame = 1; frame <= 2; ++frame) {
        EXPECT_TRUE(Render().calls.empty());  // the camera's matrices untouched
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, kMissing), frame);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error,
                            "Missing caustic material. BlurOutlinePass render pass will not execute. Check for "
                            "missing reference in the renderer resources."),
                  frame);
    }
    // The blur pass takes its material when the pipeline creates the feature.
    blur->settings.material = Material("Blur");
    // Setting the material on the settings isn't enough: the pass holds its own pointer, which
    // stays null until Create() runs.
    EXPECT_EQ(blur->Pass()->m_WaterCausticMaterial, nullptr);
    blur->Create();
    const auto calls = Render().calls;
    // Just the blur pass draws; the scan still has no material.
    ASSERT_EQ(calls.size(), 1u);
    // Searching backwards from position 0 tests for a prefix. The rest of the text holds the
    // camera's matrices and is left open.
    EXPECT_EQ(calls[0].rfind("Execute Blur Outline [SetViewProjectionMatrices identity identity, DrawMesh "
                             "FullscreenMesh identity Blur submesh 0 pass 0",
                             0),
              0u)
        << calls[0];
}

TEST_F(RenderFeaturesTest, DepthPassDrawsTheLayerUnderItsTestThenAgainWithOwnMaterials) {
    auto depth = std::make_shared<DepthFeature>();
    depth->_settings._layer = 1u << kHighlight;
    depth->_settings._material = Material("Silhouette");
    depth->_settings._redrawObject = true;
    RenderPipeline::AddFeature(depth);
    const auto context = Render();

    ASSERT_EQ(context.draws.size(), 2u);
    const Engine::DrawRenderersCall& first = context.draws[0];
    EXPECT_EQ(first.shaderPassNames, (std::vector<std::string>{"SRPDefaultUnlit", "UniversalForward",
                                                               "UniversalForwardOnly", "LightweightForward"}));
    EXPECT_EQ(first.sortingCriteria, Engine::SortingCriteria::CommonOpaque);
    EXPECT_EQ(first.overrideMaterial, "Silhouette");
    // The queue range keeps Glass out and the layer mask keeps Ground out, which leaves Rock and
    // Tree.
    EXPECT_EQ(first.filtering.renderQueueRange, Engine::RenderQueueRange::Opaque());
    EXPECT_EQ(first.filtering.renderingLayerMask, ~0u);
    EXPECT_FALSE(first.filtering.excludeMotionVectorObjects);
    EXPECT_EQ(first.renderers, (std::vector<std::string>{"Rock", "Tree"}));
    ASSERT_TRUE(first.stateBlock.has_value());
    // The block replaces the depth state alone; blending, culling and stencil stay as the
    // materials set them.
    EXPECT_EQ(first.stateBlock->mask, static_cast<unsigned>(Engine::RenderStateMask::Depth));
    EXPECT_FALSE(first.stateBlock->depthState.writeEnabled);
    // Without depth writes, an object passes where it lies at or behind what is already drawn, so
    // the override material shows its hidden parts and leaves the depth buffer as it was.
    EXPECT_EQ(first.stateBlock->depthState.compareFunction, Engine::CompareFunction::GreaterEqual);
    EXPECT_EQ(static_cast<int>(Engine::CompareFunction::GreaterEqual), 7);

    const Engine::DrawRenderersCall& second = context.draws[1];
    // An empty name means no override: the same objects are drawn with the materials and depth
    // state they already have.
    EXPECT_EQ(second.overrideMaterial, "");
    EXPECT_FALSE(second.stateBlock.has_value());
    EXPECT_EQ(second.renderers, first.renderers);

    // The buffer is executed and cleared before the draws, and once more after the scope closed.
    ASSERT_EQ(context.calls.size(), 4u);
    EXPECT_EQ(context.calls[0], "Execute FeaturePass [BeginSample FeaturePass]");
    EXPECT_EQ(context.calls[3], "Execute FeaturePass [EndSample FeaturePass]");
    EXPECT_EQ(Engine::CommandBufferPool::Outstanding(), 0);

    // Edits to the record reach the pass at the next frame; the depth test is set at Create.
    depth->_settings._redrawObject = false;
    // Bit 0 is layer 0, where only Ground lies.
    depth->_settings._layer = 1u;
    depth->_settings._depthCompareFunction = Engine::CompareFunction::Less;
    auto next = Render();
    ASSERT_EQ(next.draws.size(), 1u);
    EXPECT_EQ(next.draws[0].renderers, std::vector<std::string>{"Ground"});
    // Less was set above, but the pass still holds the comparison it was created with; the
    // Create() below takes it over.
    EXPECT_EQ(next.draws[0].stateBlock->depthState.compareFunction, Engine::CompareFunction::GreaterEqual);
    depth->Create();
    EXPECT_EQ(Render().draws[0].stateBlock->depthState.compareFunction, Engine::CompareFunction::Less);
}

TEST_F(RenderFeaturesTest, OutlinePassAndTheOrderOfThePasses) {
    // Its layer is left at the default, which matches nothing here. The pass still records a draw,
    // with an empty list of renderers.
    auto depth = std::make_shared<DepthFeature>();
    auto outline = std::make_shared<OutlineFeature>();
    outline->settings.Layer = 1u << kHighlight;
    outline->settings.Material = Material("Outline");
    auto scan = std::make_shared<ScanFeature>();
    scan->settings.Enabled = true;
    scan->settings.Material = Material("Scan");
    // Added first although it runs last, so the order checked below can't come from the order of
    // adding alone.
    RenderPipeline::AddFeature(depth);  // after opaque geometry
    RenderPipeline::AddFeature(outline);
    RenderPipeline::AddFeature(scan);
    const auto context = Render();

    ASSERT_EQ(context.draws.size(), 2u);
    EXPECT_EQ(context.draws[0].shaderPassNames, (std::vector<std::string>{"LightweightForward", "UniversalForward"}));
    EXPECT_EQ(context.draws[0].overrideMaterial, "Outline");
    EXPECT_EQ(context.draws[0].renderers, (std::vector<std::string>{"Rock", "Tree"}));
    EXPECT_FALSE(context.draws[0].stateBlock.has_value());
    EXPECT_TRUE(context.draws[1].renderers.empty());  // the depth pass's empty layer

    // Outline and scan (before opaque geometry, in the order listed), then depth (after it).
    std::vector<std::string> order;
    // Shortens each call to its kind: an "Execute" entry is cut before " [", and a draw to 13
    // characters, the length of "DrawRenderers".
    for (const std::string& call : context.calls)
        order.push_back(call.starts_with("Execute ") ? call.substr(0, call.find(" [")) : call.substr(0, 13));
    // The outline records its draw before its buffer is executed, while the depth pass executes
    // its buffer on both sides of the draw.
    EXPECT_EQ(order, (std::vector<std::string>{"DrawRenderers", "Execute OutlineOnly", "Execute ScanOnly",
                                               "Execute FeaturePass", "DrawRenderers", "Execute FeaturePass"}));

    outline->settings.DrawSourceObject = true;
    // The outline pass now draws its layer a second time, so there are two outline draws and one
    // depth draw.
    EXPECT_EQ(Render().draws.size(), 3u);
}

}  // namespace
