/*
 * Draws a layer's opaque renderers again with the outline material. Create binds the pass to the
 * feature's settings by reference, AddRenderPasses queues it, and Execute fills an ObjectsDraw
 * from those settings for DrawObjects.
 */
#include "Shaders/Features/OutlineFeature.h"

#include "Shaders/Features/PassDrawing.h"
#include "engine/types/TypeRegistry.h"

namespace Shaders::Features {

ENGINE_TYPE(OutlineFeature, "Shaders.Features.OutlineFeature");

OutlineFeature::OutlinePass::OutlinePass(const OutlineData& outlineData)
    : m_ShaderTagIdList{"LightweightForward", "UniversalForward"}, _outlineData(outlineData) {
    renderPassEvent = outlineData.Event;
    m_FilteringSettings.renderQueueRange = Engine::RenderQueueRange::Opaque();
    m_FilteringSettings.layerMask = outlineData.Layer;
    m_FilteringSettings.renderingLayerMask = ~0u;
}

void OutlineFeature::OutlinePass::Execute(Engine::RecordingRenderContext& context,
                                          const Engine::RenderCameraData& camera) {
    // Replaces the mask set in the constructor, so a layer edited since then is used in this
    // frame.
    m_FilteringSettings.layerMask = _outlineData.Layer;
    ObjectsDraw draw;
    draw.tag = ProfilerTag;
    draw.shaderTags = m_ShaderTagIdList;
    draw.filtering = m_FilteringSettings;
    draw.overrideMaterial = _outlineData.Material;
    // The state block stays null and flushFirst false: no render state is overridden, and the
    // buffer is executed only after the draws.
    draw.redraw = _outlineData.DrawSourceObject;
    DrawObjects(context, camera, draw);
}

void OutlineFeature::Create() { outlinePass = std::make_unique<OutlinePass>(settings); }

void OutlineFeature::AddRenderPasses(Engine::RenderPassQueue& queue, const Engine::RenderCameraData& /*camera*/) {
    if (outlinePass) queue.EnqueuePass(outlinePass.get());
}

}  // namespace Shaders::Features
