/*
 * Overrides a global fog switch around each camera render. Pipeline events and camera hooks both
 * feed BeginCamera and EndCamera, and a depth counter pairs them.
 */
#include "CommonCode/Tools/Placement/CameraFogLayer.h"

#include "engine/render/Light.h"
#include "engine/render/RenderPipeline.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Placement {

ENGINE_TYPE(CameraFogLayer, "Tools.Placement.CameraFogLayer");

void CameraFogLayer::OnEnable() {
    beginToken_ =
        Engine::RenderPipeline::BeginCameraRendering().Add(this, [this](Engine::Component*) { BeginCamera(); });
    endToken_ = Engine::RenderPipeline::EndCameraRendering().Add(this, [this](Engine::Component*) { EndCamera(); });
}

void CameraFogLayer::OnDisable() {
    Engine::RenderPipeline::BeginCameraRendering().Remove(beginToken_);
    Engine::RenderPipeline::EndCameraRendering().Remove(endToken_);
    beginToken_ = endToken_ = {};
    // Switched off inside a render: the render's end will not come here.
    if (depth_ > 0) Engine::RenderSettings::fog = _previousFogState;
    depth_ = 0;
}

void CameraFogLayer::BeginCamera() {
    // Only the outermost begin saves; a nested one would save EnableFog in place of the scene's
    // value.
    if (depth_++ == 0) _previousFogState = Engine::RenderSettings::fog;
    Engine::RenderSettings::fog = EnableFog;
}

void CameraFogLayer::EndCamera() {
    // Ignores an end whose begin was not counted; a negative depth would make the next begin skip
    // its save.
    if (depth_ == 0) return;
    if (--depth_ == 0) Engine::RenderSettings::fog = _previousFogState;
}

}  // namespace Tools::Placement
