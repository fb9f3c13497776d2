#pragma once
// Draws chosen layers again with an override material under a custom depth test (writes off). With
// the default greater-or-equal test the objects show only where nearer geometry hides them. With
// `_redrawObject` the same renderers are drawn once more with their own materials.
//
// The pass reads the feature's record at every frame, so edits to it take effect at once; the
// depth test is set when the pipeline creates the feature (Create).
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderPipeline.h"

namespace Shaders::Features {

class DepthFeature : public Engine::RenderFeature {
public:
    struct FeatureData {
        Engine::RenderPassEvent _passEvent = Engine::RenderPassEvent::AfterRenderingOpaques;
        unsigned _layer = 0;
        Engine::MaterialPtr _material;
        Engine::CompareFunction _depthCompareFunction = Engine::CompareFunction::GreaterEqual;
        bool _redrawObject = false;

        Engine::RenderPassEvent Event() const { return _passEvent; }
        unsigned Layer() const { return _layer; }
        const Engine::MaterialPtr& Material() const { return _material; }
        Engine::CompareFunction DepthCompareFunction() const { return _depthCompareFunction; }
        bool RedrawObject() const { return _redrawObject; }
    };

    class FeaturePass : public Engine::RenderPass {
    public:
        static constexpr const char* ProfilerTag = "FeaturePass";

        explicit FeaturePass(const FeatureData& settings);
        // Overrides the depth state: writes off, this test.
        void UpdateDepth(Engine::CompareFunction compareFunction);
        void Execute(Engine::RecordingRenderContext& context, const Engine::RenderCameraData& camera) override;

        std::vector<std::string> m_ShaderTagIdList;
        Engine::FilteringSettings m_FilteringSettings;
        Engine::RenderStateBlock m_RenderStateBlock;

    private:
        const FeatureData& settings_;
    };

    DepthFeature() = default;
    DepthFeature(const DepthFeature&) = delete;
    DepthFeature& operator=(const DepthFeature&) = delete;

    void Create() override;
    void AddRenderPasses(Engine::RenderPassQueue& queue, const Engine::RenderCameraData& camera) override;

    FeatureData& Settings() { return _settings; }
    FeaturePass* Pass() const { return _pass.get(); }

    FeatureData _settings;

private:
    std::unique_ptr<FeaturePass> _pass;
};

}  // namespace Shaders::Features
