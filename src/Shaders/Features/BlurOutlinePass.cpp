/*
 * Hands the material to DrawFullScreen on each Execute, with the pass name for the error text and
 * the tag as buffer name.
 */
#include "Shaders/Features/BlurOutlinePass.h"

#include "Shaders/Features/PassDrawing.h"

namespace Shaders::Features {

void BlurOutlinePass::Execute(Engine::RecordingRenderContext& context, const Engine::RenderCameraData& camera) {
    DrawFullScreen(context, camera, m_WaterCausticMaterial, "BlurOutlinePass", k_RenderWaterCausticsTag);
}

}  // namespace Shaders::Features
