#pragma once
// The render pipeline records: the pipeline asset, the quality level, custom render features with
// passes, and a recording render context. Nothing is drawn: RenderCamera runs the passes of every
// feature in event order against a context that records each call.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/render/Material.h"
#include "engine/render/RenderDrawing.h"

namespace Engine {

class Component;

class RenderPipelineAsset {
public:
    virtual ~RenderPipelineAsset() = default;
    // The program's own pipeline type answers true; settings code refuses other assets.
    virtual bool IsProgramPipeline() const { return true; }
    float renderScale = 1.0f;
    bool supportsHDR = false;
    float shadowDistance = 50.0f;
    bool supportsCameraOpaqueTexture = false;
    bool supportsCameraDepthTexture = false;
    int msaaSampleCount = 1;
};

// A command buffer: named, with its recorded commands.
struct CommandBuffer {
    std::string name;
    std::vector<std::string> commands;
    void Record(std::string c) { commands.push_back(std::move(c)); }
    void Clear() { commands.clear(); }
    // Recorded as "BeginSample <name>", "SetViewProjectionMatrices <view> <projection>", "DrawMesh
    // <mesh> <matrix> <material> submesh <n> pass <n>" (RenderDrawing.cpp).
    void BeginSample(const std::string& sampleName);
    void EndSample(const std::string& sampleName);
    void SetViewProjectionMatrices(const Matrix4x4& view, const Matrix4x4& projection);
    void DrawMesh(const Mesh& mesh, const Matrix4x4& matrix, const Material* material, int submeshIndex,
                  int shaderPass);
};

class CommandBufferPool {
public:
    static std::shared_ptr<CommandBuffer> Get(const std::string& name);
    static void Release(const std::shared_ptr<CommandBuffer>& buffer);
    static int Outstanding();
};

// Records every call a pass makes.
class Renderer;

class RecordingRenderContext {
public:
    void ExecuteCommandBuffer(const CommandBuffer& cmd);
    void DrawRenderers(const std::string& passTag, int queueMin, int queueMax, unsigned layerMask,
                       const Material* overrideMaterial);
    // Draws the camera's visible renderers that pass the filter (RenderDrawing.cpp): kept in `draws`,
    // and as "DrawRenderers ..." in `calls`.
    void DrawRenderers(const RenderCameraData& camera, const DrawingSettings& drawing,
                       const FilteringSettings& filtering, const RenderStateBlock* stateBlock = nullptr);
    void Submit() { calls.push_back("Submit"); }
    void Record(std::string call) { calls.push_back(std::move(call)); }
    std::vector<std::string> calls;
    std::vector<DrawRenderersCall> draws;

private:
    // The scene's renderers, looked up once per camera render: its passes run back to back, with no
    // game code between them that could add or remove one.
    const std::vector<Renderer*>& SceneRenderers();
    std::vector<Renderer*> renderers_;
    bool renderersFound_ = false;
};

struct RenderCameraData {
    Component* camera = nullptr;
    std::string name;
};

enum class RenderPassEvent { BeforeRenderingOpaques = 250, AfterRenderingOpaques = 300, AfterRendering = 1000 };

class RenderPass {
public:
    virtual ~RenderPass() = default;
    RenderPassEvent renderPassEvent = RenderPassEvent::AfterRenderingOpaques;
    virtual void Execute(RecordingRenderContext& context, const RenderCameraData& camera) = 0;
};

// The passes a feature adds for one camera.
class RenderPassQueue {
public:
    void EnqueuePass(RenderPass* pass) { passes.push_back(pass); }
    std::vector<RenderPass*> passes;
};

class RenderFeature {
public:
    virtual ~RenderFeature() = default;
    std::string name;
    bool isActive = true;
    virtual void Create() {}
    virtual void AddRenderPasses(RenderPassQueue& queue, const RenderCameraData& camera) = 0;
};

class RenderPipeline {
public:
    static std::shared_ptr<RenderPipelineAsset> CurrentAsset();
    static void SetCurrentAsset(std::shared_ptr<RenderPipelineAsset> asset);

    // Quality levels 0..3.
    static int QualityLevel();
    static void SetQualityLevel(int level);

    // Features run Create() when added.
    static void AddFeature(std::shared_ptr<RenderFeature> feature);
    static void ClearFeatures();
    static const std::vector<std::shared_ptr<RenderFeature>>& Features();

    // Runs the begin-camera event, every active feature's passes in event order (stable), then the
    // end-camera event; returns the recorded context. For a Camera, the render hooks of its object
    // run first and last (engine/camera/CameraRenderHooks.h); Camera::Render() comes here too.
    static RecordingRenderContext RenderCamera(const RenderCameraData& camera);

    static Event<Component*>& BeginCameraRendering();
    static Event<Component*>& EndCameraRendering();
};

}  // namespace Engine
