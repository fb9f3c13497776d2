/*
 * Draws the opaque objects of chosen layers again through DrawObjects. Create builds the pass over
 * the feature's record and then sets its depth state; AddRenderPasses queues the pass once it
 * exists, and Execute takes layer, material and redraw flag from the record.
 */
#include "Shaders/Features/DepthFeature.h"

#include "Shaders/Features/PassDrawing.h"
#include "engine/types/TypeRegistry.h"

namespace Shaders::Features {

ENGINE_TYPE(DepthFeature, "Shaders.Features.DepthFeature");

DepthFeature::FeaturePass::FeaturePass(const FeatureData& settings)
    : m_ShaderTagIdList{"SRPDefaultUnlit", "UniversalForward", "UniversalForwardOnly", "LightweightForward"},
      settings_(settings) {
    // The event is copied here, so a changed one counts only after the next Create.
    renderPassEvent = settings.Event();
    m_FilteringSettings.renderQueueRange = Engine::RenderQueueRange::Opaque();
    m_FilteringSettings.layerMask = settings.Layer();
    m_FilteringSettings.renderingLayerMask = ~0u;
    m_FilteringSettings.excludeMotionVectorObjects = false;
}

void DepthFeature::FeaturePass::UpdateDepth(Engine::CompareFunction compareFunction) {
    // The depth state counts only with its bit in the mask; other bits already set are kept.
    m_RenderStateBlock.mask |= static_cast<unsigned>(Engine::RenderStateMask::Depth);
    m_RenderStateBlock.depthState = {false, compareFunction};
}

void DepthFeature::FeaturePass::Execute(Engine::RecordingRenderContext& context,
                                        const Engine::RenderCameraData& camera) {
    m_FilteringSettings.layerMask = settings_.Layer();
    ObjectsDraw draw;
    draw.tag = ProfilerTag;
    draw.shaderTags = m_ShaderTagIdList;
    draw.filtering = m_FilteringSettings;
    draw.overrideMaterial = settings_.Material();
    draw.stateBlock = &m_RenderStateBlock;
    // Sends what the profiling scope has recorded to the context ahead of the renderers.
    draw.flushFirst = true;
    draw.redraw = settings_.RedrawObject();
    DrawObjects(context, camera, draw);
}

void DepthFeature::Create() {
    // The pass keeps a reference to _settings, so the record must outlive it.
    _pass = std::make_unique<FeaturePass>(_settings);
    _pass->UpdateDepth(_settings.DepthCompareFunction());
}

void DepthFeature::AddRenderPasses(Engine::RenderPassQueue& queue, const Engine::RenderCameraData& /*camera*/) {
    if (_pass) queue.EnqueuePass(_pass.get());
}

}  // namespace Shaders::Features
