#pragma once
// The scan pass's settings: it draws `Material` over the whole screen while `Enabled` is set and the
// global maximum shader level of detail is at least `ShaderLOD`. The drop scanner switches it and
// animates the material's "_ScanDistance".
#include "engine/render/RenderPipeline.h"

namespace Shaders::Features {

struct ScanData {
    bool Enabled = false;
    Engine::RenderPassEvent Event = Engine::RenderPassEvent::BeforeRenderingOpaques;
    unsigned Layer = 0;  // kept with the settings; the draw does not use it
    Engine::MaterialPtr Material;
    int ShaderLOD = 100;
};

}  // namespace Shaders::Features
