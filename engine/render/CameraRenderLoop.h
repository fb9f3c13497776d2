#pragma once
// Renders every enabled camera through the render pipeline once per frame, after every other
// after-frame hook (cameras have been placed by then): the pipeline's features add their passes and
// the recording context of each camera is kept until the next frame.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/RenderPipeline.h"

namespace Engine {

class CameraRenderLoop : public Component {
public:
    static constexpr int ExecutionOrder = 10000;

    void OnAfterFrame() override;

    // The cameras rendered in the last frame, with what their passes recorded.
    struct CameraFrame {
        std::string camera;
        RecordingRenderContext context;
    };
    const std::vector<CameraFrame>& LastFrame() const { return lastFrame_; }
    // Camera renders since the loop was created.
    std::int64_t RenderedCameraFrames() const { return rendered_; }

private:
    std::vector<CameraFrame> lastFrame_;
    std::int64_t rendered_ = 0;
};

}  // namespace Engine
