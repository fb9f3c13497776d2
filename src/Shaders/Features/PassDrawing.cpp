/*
 * Shared drawing for the render passes. Both functions take a named command buffer from the pool,
 * execute it on the context and release it. DrawObjects issues its draws directly on the context,
 * while DrawFullScreen records its draw in the buffer.
 */
#include "Shaders/Features/PassDrawing.h"

#include "engine/log/Debug.h"
#include "engine/text/Format.h"

namespace Shaders::Features {

void DrawObjects(Engine::RecordingRenderContext& context, const Engine::RenderCameraData& camera,
                 const ObjectsDraw& draw) {
    auto buffer = Engine::CommandBufferPool::Get(draw.tag);
    try {
        // Lives inside the try block, so the scope ends before the buffer is executed or released,
        // on an exception too.
        Engine::ProfilingScope scope(*buffer, draw.tag);
        Engine::DrawingSettings drawing;
        drawing.shaderPassNames = draw.shaderTags;
        drawing.sortingCriteria = Engine::SortingCriteria::CommonOpaque;
        drawing.overrideMaterial = draw.overrideMaterial;
        if (draw.flushFirst) {
            context.ExecuteCommandBuffer(*buffer);
            // Without the clear, the execution at the end would run the same commands a second
            // time.
            buffer->Clear();
        }
        context.DrawRenderers(camera, drawing, draw.filtering, draw.stateBlock);
        if (draw.redraw) {
            drawing.overrideMaterial = nullptr;
            // No state block is passed here, so a depth override from the first draw does not
            // affect this one.
            context.DrawRenderers(camera, drawing, draw.filtering);
        }
    } catch (...) {
        Engine::CommandBufferPool::Release(buffer);
        throw;
    }
    context.ExecuteCommandBuffer(*buffer);
    Engine::CommandBufferPool::Release(buffer);
}

void DrawFullScreen(Engine::RecordingRenderContext& context, const Engine::RenderCameraData& camera,
                    const Engine::MaterialPtr& material, const std::string& passName, const std::string& bufferName) {
    if (!material) {
        Engine::Debug::LogError(Engine::Format(MissingMaterialError, passName));
        return;
    }
    auto buffer = Engine::CommandBufferPool::Get(bufferName);
    const Engine::Matrix4x4 identity = Engine::Matrix4x4::Identity();
    buffer->SetViewProjectionMatrices(identity, identity);
    buffer->DrawMesh(Engine::FullscreenMesh(), identity, material.get(), 0, 0);
    // Later draws would otherwise inherit the identity matrices.
    buffer->SetViewProjectionMatrices(Engine::WorldToCameraMatrix(camera), Engine::ProjectionMatrix(camera));
    context.ExecuteCommandBuffer(*buffer);
    Engine::CommandBufferPool::Release(buffer);
}

}  // namespace Shaders::Features
