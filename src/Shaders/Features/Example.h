#pragma once
// A template for new render features; it draws nothing and nothing creates it.
#include "engine/render/RenderPipeline.h"

namespace Shaders::Features {

class Example {
public:
    struct FeatureData {
        bool Enabled = false;
        Engine::RenderPassEvent Event = Engine::RenderPassEvent::BeforeRenderingOpaques;
        unsigned Layer = 0;
        Engine::MaterialPtr Material;
        int ShaderLOD = 100;
    };

    class RenderPass : public Engine::RenderPass {
    public:
        void Execute(Engine::RecordingRenderContext& /*context*/, const Engine::RenderCameraData& /*camera*/) override {
        }
    };

    template <class T>
    class RenderFeature : public Engine::RenderFeature {
    public:
        void AddRenderPasses(Engine::RenderPassQueue& /*queue*/, const Engine::RenderCameraData& /*camera*/) override {}

        T Pass;
    };
};

}  // namespace Shaders::Features
