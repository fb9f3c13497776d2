#pragma once
// What a custom render pass draws with: the shader pass tags and sorting of a draw, the filter that
// picks renderers, the render-state overrides, the camera's matrices, the pipeline's full-screen
// mesh, and a profiling scope on a command buffer. Nothing is drawn: the recording context keeps
// each DrawRenderers call as a DrawRenderersCall.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

struct CommandBuffer;
struct RenderCameraData;

// The engine's depth-test values.
enum class CompareFunction {
    Disabled = 0,
    Never = 1,
    Less = 2,
    Equal = 3,
    LessEqual = 4,
    Greater = 5,
    NotEqual = 6,
    GreaterEqual = 7,
    Always = 8
};

struct RenderQueueRange {
    int lowerBound = 0;
    int upperBound = 5000;
    static constexpr RenderQueueRange All() { return {0, 5000}; }
    static constexpr RenderQueueRange Opaque() { return {0, 2500}; }
    static constexpr RenderQueueRange Transparent() { return {2501, 5000}; }
    bool Contains(int queue) const { return queue >= lowerBound && queue <= upperBound; }
    bool operator==(const RenderQueueRange&) const = default;
};

// Which renderers a draw takes: render queue of their material, object layer, rendering layer.
struct FilteringSettings {
    RenderQueueRange renderQueueRange = RenderQueueRange::All();
    unsigned layerMask = ~0u;
    unsigned renderingLayerMask = ~0u;
    bool excludeMotionVectorObjects = false;
};

// Bits of RenderStateBlock::mask: which parts of the render state a draw overrides.
enum class RenderStateMask : unsigned { Nothing = 0, Blend = 1, Raster = 2, Depth = 4, Stencil = 8, Everything = 15 };

struct DepthState {
    bool writeEnabled = true;
    CompareFunction compareFunction = CompareFunction::LessEqual;
};

struct RenderStateBlock {
    unsigned mask = 0;
    DepthState depthState;
    bool Overrides(RenderStateMask part) const { return (mask & static_cast<unsigned>(part)) != 0; }
};

enum class SortingCriteria { None = 0, CommonTransparent = 23, CommonOpaque = 59 };

struct DrawingSettings {
    std::vector<std::string> shaderPassNames;
    SortingCriteria sortingCriteria = SortingCriteria::CommonOpaque;
    // Replaces every renderer's materials for the draw when set.
    MaterialPtr overrideMaterial;
    int overrideMaterialPassIndex = 0;
};

// One recorded DrawRenderers call: its settings and the names of the objects whose renderers it took.
struct DrawRenderersCall {
    std::vector<std::string> shaderPassNames;
    SortingCriteria sortingCriteria = SortingCriteria::CommonOpaque;
    std::string overrideMaterial;  // empty: the renderers' own materials
    FilteringSettings filtering;
    std::optional<RenderStateBlock> stateBlock;
    std::vector<std::string> renderers;
};

// The camera's world-to-camera (view, looking down -z) and projection matrices; identity for a
// camera record without an engine camera.
Matrix4x4 WorldToCameraMatrix(const RenderCameraData& camera);
Matrix4x4 ProjectionMatrix(const RenderCameraData& camera);

// The pipeline's full-screen triangle pair (one sub-mesh).
const Mesh& FullscreenMesh();

// Records BeginSample on the buffer and EndSample when it goes out of scope, also on an exception.
class ProfilingScope {
public:
    ProfilingScope(CommandBuffer& buffer, std::string name);
    ~ProfilingScope();
    ProfilingScope(const ProfilingScope&) = delete;
    ProfilingScope& operator=(const ProfilingScope&) = delete;

private:
    CommandBuffer& buffer_;
    std::string name_;
};

}  // namespace Engine
