/*
 * Draws the scan material over the screen when the settings allow it. The pass is queued whether
 * or not the scan is enabled; Execute decides from the shared settings, so switching needs no new
 * Create.
 */
#include "Shaders/Features/ScanFeature.h"

#include "Shaders/Features/PassDrawing.h"
#include "engine/render/Shader.h"
#include "engine/types/TypeRegistry.h"

namespace Shaders::Features {

ENGINE_TYPE(ScanFeature, "Shaders.Features.ScanFeature");

ScanFeature::ScanPass::ScanPass(const ScanData& scanData) : _scanData(scanData) { renderPassEvent = scanData.Event; }

void ScanFeature::ScanPass::Execute(Engine::RecordingRenderContext& context, const Engine::RenderCameraData& camera) {
    if (!_scanData.Enabled) return;
    // The limit is inclusive: with ShaderLOD 100, a global maximum of 100 draws and 99 skips.
    if (_scanData.ShaderLOD > Engine::Shader::GlobalMaximumLOD()) return;
    DrawFullScreen(context, camera, _scanData.Material, "ScanPass", ProfilerTag);
}

void ScanFeature::Create() { _scanPass = std::make_unique<ScanPass>(settings); }

void ScanFeature::AddRenderPasses(Engine::RenderPassQueue& queue, const Engine::RenderCameraData& /*camera*/) {
    if (_scanPass) queue.EnqueuePass(_scanPass.get());
}

}  // namespace Shaders::Features
