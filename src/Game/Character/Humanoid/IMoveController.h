#pragma once
// What moves a body: one frame of stick input with a requested state, or one frame along a world
// direction. The input processor's move module holds one, so a ridden creature can take the stick.
#include "Game/Character/Humanoid/ILookController.h"
#include "Game/Character/Humanoid/MoveState.h"

namespace Game::Character::Humanoid {

class IMoveController : public ILookController {
public:
    virtual void Move(Engine::Vector2 input, MoveState state) = 0;
    virtual void MoveTo(Engine::Vector3 worldPosition) = 0;
};

}  // namespace Game::Character::Humanoid
