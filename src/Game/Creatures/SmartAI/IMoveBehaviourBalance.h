#pragma once
// The speeds of a creature kind, as the move module reads them (units per second).
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI {

class IMoveBehaviourBalance {
public:
    virtual ~IMoveBehaviourBalance() = default;
    virtual float RunSpeed() const = 0;
    virtual float WalkSpeed() const = 0;
};

ENGINE_INTERFACE(IMoveBehaviourBalance, "Game.Environment.SmartAI.IMoveBehaviourBalance");

}  // namespace Game::Environment::SmartAI
