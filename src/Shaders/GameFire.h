#pragma once
// A fire that lights its surroundings through the program's shaders: registers with the scene's
// PointLightManager while enabled. Without a manager it logs a warning and lights nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"

namespace Shaders {

class GameFire : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    // Editor reset: the light on its own object, else the first one among its children.
    void Reset();

    Engine::Ref<Engine::Light> _light;
};

}  // namespace Shaders
