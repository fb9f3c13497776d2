#pragma once
// Draws its material over the whole screen on every camera frame (buffer "Blur Outline"); a missing
// material is logged every frame and nothing is drawn.
#include <string>

#include "engine/render/RenderPipeline.h"

namespace Shaders::Features {

class BlurOutlinePass : public Engine::RenderPass {
public:
    static constexpr const char* k_RenderWaterCausticsTag = "Blur Outline";

    explicit BlurOutlinePass(Engine::MaterialPtr material) : m_WaterCausticMaterial(std::move(material)) {}
    void Execute(Engine::RecordingRenderContext& context, const Engine::RenderCameraData& camera) override;

    Engine::MaterialPtr m_WaterCausticMaterial;
};

}  // namespace Shaders::Features
