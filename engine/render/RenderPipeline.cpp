/*
 * Keeps the pipeline's settings, features and unreleased command buffers in one state object, and
 * renders a camera by collecting passes and running them against a recording context. The static
 * accessors reach that state through S(), which starts it afresh whenever its frame driver reports
 * a new binding. RenderCamera runs hooks, events and passes in a fixed order and returns what was
 * recorded.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>

#include "engine/animation/FrameDriver.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraRenderHooks.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Engine {

namespace {
struct PipelineState {
    std::shared_ptr<RenderPipelineAsset> asset = std::make_shared<RenderPipelineAsset>();
    int quality = 2;
    std::vector<std::shared_ptr<RenderFeature>> features;
    std::vector<std::shared_ptr<CommandBuffer>> outstanding;
};

// Camera::Render() renders through the pipeline (the camera layer knows nothing of it).
const bool kCameraRenderer = [] {
    // Runs while the constant is initialised, so cameras are connected without a setup call. The
    // recorded context is dropped here; a caller that wants it uses RenderPipeline::RenderCamera
    // directly.
    CameraRenderHooks::SetRenderer([](Camera& camera) {
        RenderPipeline::RenderCamera({&camera, camera.Owner() ? camera.Owner()->Name() : std::string()});
    });
    return true;
}();

PipelineState& S() {
    static PipelineState s;
    static FrameDriver driver(FramePhase::EndOfFrame, [] {});
    // When Bind() answers true the whole state is replaced: asset, quality, features and
    // outstanding buffers return to their defaults. The driver's own callback does nothing; it is
    // there for this check.
    if (driver.Bind()) s = PipelineState{};
    return s;
}
}  // namespace

std::shared_ptr<CommandBuffer> CommandBufferPool::Get(const std::string& name) {
    auto b = std::make_shared<CommandBuffer>();
    b->name = name;
    // The pool shares ownership until Release, so a buffer that is not given back stays alive and
    // is counted by Outstanding().
    S().outstanding.push_back(b);
    return b;
}

void CommandBufferPool::Release(const std::shared_ptr<CommandBuffer>& buffer) {
    auto& o = S().outstanding;
    // Compares pointers, not names, so releasing the same buffer twice warns the second time.
    auto it = std::find(o.begin(), o.end(), buffer);
    if (it == o.end()) {
        Debug::LogWarning("[Render] released a command buffer the pool did not hand out");
        return;
    }
    o.erase(it);
}

int CommandBufferPool::Outstanding() { return static_cast<int>(S().outstanding.size()); }

void RecordingRenderContext::ExecuteCommandBuffer(const CommandBuffer& cmd) {
    std::string c = "Execute " + cmd.name + " [";
    // A buffer X holding commands a and b gives "Execute X [a, b]", and an empty one "Execute X
    // []".
    for (std::size_t i = 0; i < cmd.commands.size(); ++i) c += (i ? ", " : "") + cmd.commands[i];
    calls.push_back(c + "]");
}

void RecordingRenderContext::DrawRenderers(const std::string& passTag, int queueMin, int queueMax, unsigned layerMask,
                                           const Material* overrideMaterial) {
    calls.push_back("DrawRenderers " + passTag + " queue " + std::to_string(queueMin) + ".." +
                    std::to_string(queueMax) + " mask " + std::to_string(layerMask) +
                    (overrideMaterial ? " override " + overrideMaterial->Name() : std::string()));
}

std::shared_ptr<RenderPipelineAsset> RenderPipeline::CurrentAsset() { return S().asset; }
void RenderPipeline::SetCurrentAsset(std::shared_ptr<RenderPipelineAsset> asset) { S().asset = std::move(asset); }

int RenderPipeline::QualityLevel() { return S().quality; }
void RenderPipeline::SetQualityLevel(int level) {
    if (level < 0 || level > 3) {
        Debug::LogError("[Render] quality level " + std::to_string(level) + " is outside 0..3");
        return;
    }
    S().quality = level;
}

void RenderPipeline::AddFeature(std::shared_ptr<RenderFeature> feature) {
    if (!feature) return;
    // Create() runs before the feature joins the list, so RenderCamera does not meet it half set
    // up, and one whose Create() throws is not added.
    feature->Create();
    S().features.push_back(std::move(feature));
}
void RenderPipeline::ClearFeatures() { S().features.clear(); }
const std::vector<std::shared_ptr<RenderFeature>>& RenderPipeline::Features() { return S().features; }

Event<Component*>& RenderPipeline::BeginCameraRendering() {
    // Lives outside PipelineState, so subscribers stay when S() renews the state.
    static Event<Component*> e;
    return e;
}
Event<Component*>& RenderPipeline::EndCameraRendering() {
    static Event<Component*> e;
    return e;
}

RecordingRenderContext RenderPipeline::RenderCamera(const RenderCameraData& camera) {
    RecordingRenderContext ctx;
    // Null for a component that is not a Camera; the events and passes still run, without the
    // hooks.
    Ref<Camera> hooked = dynamic_cast<Camera*>(camera.camera);
    if (hooked) CameraRenderHooks::CallPreRender(*hooked);
    BeginCameraRendering().Raise(camera.camera);
    RenderPassQueue queue;
    // Loops over a copy, so a feature that adds or clears features from AddRenderPasses does not
    // upset the iteration.
    for (auto& f : std::vector<std::shared_ptr<RenderFeature>>(S().features))
        if (f->isActive) f->AddRenderPasses(queue, camera);
    // Lower event values run first, 250 before 300 before 1000. Passes of one event keep the order
    // in which they were enqueued.
    std::stable_sort(queue.passes.begin(), queue.passes.end(), [](RenderPass* a, RenderPass* b) {
        return static_cast<int>(a->renderPassEvent) < static_cast<int>(b->renderPassEvent);
    });
    for (RenderPass* p : queue.passes)
        if (p) p->Execute(ctx, camera);
    EndCameraRendering().Raise(camera.camera);
    if (hooked) CameraRenderHooks::CallPostRender(*hooked);
    return ctx;
}

}  // namespace Engine
