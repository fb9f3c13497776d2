#pragma once
// One kind of wreck object a generator places (scene data).
//
// - `obj`: the template; it must carry a box collider (the placement tests its box for overlaps).
// - `chance`: probability of each placement attempt (0 to 1); `count`: attempts 0, 1, ... while the
//   attempt number is below it (2.5 gives three).
// - `additivePosition`: added to every placement point; `rotation`: base Euler angles (degrees);
//   `randomRotation`: the largest extra turn, scaled by one draw per object.
// - `scale` and `mat`: kept with the scene data, read by nothing.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Material;
}

namespace Game::ShipWreck {

struct WreckData {
    Engine::Ref<Engine::SceneObject> obj;
    float chance = 0.0f;
    float count = 0.0f;
    Engine::Vector3 additivePosition;
    Engine::Vector3 rotation;
    Engine::Vector3 randomRotation{0.0f, 360.0f, 0.0f};
    Engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    std::shared_ptr<Engine::Material> mat;
};

}  // namespace Game::ShipWreck
