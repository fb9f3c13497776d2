#pragma once
// The full-screen blur outline: its pass takes a copy of the settings' material when the pipeline
// creates the feature, and runs after opaque geometry.
#include <memory>

#include "Shaders/Features/BlurOutlinePass.h"
#include "engine/render/RenderPipeline.h"
#include "engine/types/TypeRegistry.h"

namespace Shaders::Features {

class BlurOutlineFeature : public Engine::RenderFeature {
public:
    struct WaterCausticSettings {
        Engine::MaterialPtr material;
    };

    void Create() override { m_WaterCausticsPass = std::make_unique<BlurOutlinePass>(settings.material); }
    void AddRenderPasses(Engine::RenderPassQueue& queue, const Engine::RenderCameraData& /*camera*/) override {
        if (m_WaterCausticsPass) queue.EnqueuePass(m_WaterCausticsPass.get());
    }

    BlurOutlinePass* Pass() const { return m_WaterCausticsPass.get(); }

    WaterCausticSettings settings;

private:
    std::unique_ptr<BlurOutlinePass> m_WaterCausticsPass;
};

ENGINE_TYPE(BlurOutlineFeature, "Shaders.Features.BlurOutlineFeature");

}  // namespace Shaders::Features
