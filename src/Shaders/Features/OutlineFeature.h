#pragma once
// Draws the renderers of a layer again with an outline material (pass "OutlineOnly", see
// OutlineData). The pass reads the record at every frame, so edits take effect at once.
#include <memory>
#include <string>
#include <vector>

#include "Shaders/Features/OutlineData.h"
#include "engine/render/RenderPipeline.h"

namespace Shaders::Features {

class OutlineFeature : public Engine::RenderFeature {
public:
    class OutlinePass : public Engine::RenderPass {
    public:
        static constexpr const char* ProfilerTag = "OutlineOnly";

        explicit OutlinePass(const OutlineData& outlineData);
        void Execute(Engine::RecordingRenderContext& context, const Engine::RenderCameraData& camera) override;

        std::vector<std::string> m_ShaderTagIdList;
        Engine::FilteringSettings m_FilteringSettings;

    private:
        const OutlineData& _outlineData;
    };

    OutlineFeature() = default;
    OutlineFeature(const OutlineFeature&) = delete;
    OutlineFeature& operator=(const OutlineFeature&) = delete;

    void Create() override;
    void AddRenderPasses(Engine::RenderPassQueue& queue, const Engine::RenderCameraData& camera) override;

    OutlineData settings;

private:
    std::unique_ptr<OutlinePass> outlinePass;
};

}  // namespace Shaders::Features
