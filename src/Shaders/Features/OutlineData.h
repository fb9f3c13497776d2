#pragma once
// The outline pass's settings: the renderers of `Layer` are drawn again with `Material` (the drop
// scanner fades its "_Color"); with `DrawSourceObject` once more with their own materials.
#include "engine/render/RenderPipeline.h"

namespace Shaders::Features {

struct OutlineData {
    bool DrawSourceObject = false;
    Engine::RenderPassEvent Event = Engine::RenderPassEvent::BeforeRenderingOpaques;
    unsigned Layer = 0;
    Engine::MaterialPtr Material;
};

}  // namespace Shaders::Features
