#pragma once
// What turns a body's look: a look input in degrees, or a world point to look at.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Game::Character::Humanoid {

class ILookController {
public:
    virtual ~ILookController() = default;
    virtual void LookDelta(Engine::Vector2 input) = 0;
    virtual void LookAt(Engine::Vector3 targetPosition) = 0;
};

}  // namespace Game::Character::Humanoid
