/*
 * Renders each camera from Camera::AllCameras after a frame and replaces lastFrame_ with their
 * names and results, while rendered_ keeps counting across frames.
 */
#include "engine/render/CameraRenderLoop.h"

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"

namespace Engine {

void CameraRenderLoop::OnAfterFrame() {
    lastFrame_.clear();
    for (Camera* camera : Camera::AllCameras()) {
        const std::string name = camera->Owner()->Name();
        lastFrame_.push_back({name, RenderPipeline::RenderCamera({camera, name})});
        ++rendered_;
    }
}

}  // namespace Engine
