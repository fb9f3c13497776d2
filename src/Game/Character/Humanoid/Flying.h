#pragma once
// The developer fly mode: a plain object the character controller calls once a frame; the developer
// panel switches it through Enabled.
//
// Move(cc, root, input, deltaTime) (`root` is not used):
// - Enabled: the capsule is switched off (and that is remembered); d = (input.x, 0, input.y) in world
//   axes, plus up x frame time while the E key is held, minus it while Q is held; the step
//   d x speed x deltaTime is multiplied by `speed` once more while left Shift is held or the virtual
//   button "Jump" is pressed; the capsule's object moves by the step, through everything.
// - Not Enabled: a capsule this mode switched off is switched back on.
// Without a capsule nothing happens.
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/CharacterController.h"

namespace Game::Character::Humanoid {

class Flying {
public:
    void Move(Engine::CharacterController* cc, Engine::Transform* root, Engine::Vector2 input, float deltaTime);

    // Editor-set.
    float speed = 20.0f;
    bool Enabled = false;
    // The capsule was switched off by flying.
    bool characterControllerState = false;
};

}  // namespace Game::Character::Humanoid
