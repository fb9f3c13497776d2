#pragma once
// Switches the scene fog for rendering: while enabled, every camera renders with fog = EnableFog
// and the scene's fog switch is restored after each render. It follows the render pipeline's
// begin-camera and end-camera events, and the render hooks of a camera on its own object; when both
// run for one render they nest, the outer pair saving and restoring the switch.
#include "engine/camera/CameraRenderHooks.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Tools::Placement {

class CameraFogLayer : public Engine::Component, public Engine::ICameraRenderHook {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnPreRender() override { BeginCamera(); }
    void OnPostRender() override { EndCamera(); }

    bool EnableFog = true;

private:
    void BeginCamera();
    void EndCamera();

    bool _previousFogState = false;
    int depth_ = 0;  // renders begun and not yet ended
    Engine::EventToken beginToken_, endToken_;
};

}  // namespace Tools::Placement
