#pragma once
// The full-screen scan effect: its pass ("ScanOnly") draws the scan material over the screen while
// switched on (see ScanData). A missing material is logged every frame the pass would draw.
#include <memory>

#include "Shaders/Features/ScanData.h"
#include "engine/render/RenderPipeline.h"

namespace Shaders::Features {

class ScanFeature : public Engine::RenderFeature {
public:
    class ScanPass : public Engine::RenderPass {
    public:
        static constexpr const char* ProfilerTag = "ScanOnly";

        explicit ScanPass(const ScanData& scanData);
        void Execute(Engine::RecordingRenderContext& context, const Engine::RenderCameraData& camera) override;

    private:
        const ScanData& _scanData;
    };

    ScanFeature() = default;
    ScanFeature(const ScanFeature&) = delete;
    ScanFeature& operator=(const ScanFeature&) = delete;

    void Create() override;
    void AddRenderPasses(Engine::RenderPassQueue& queue, const Engine::RenderCameraData& camera) override;

    ScanData& Settings() { return settings; }

    ScanData settings;

private:
    std::unique_ptr<ScanPass> _scanPass;
};

}  // namespace Shaders::Features
