#pragma once
// The chances and the health threshold a creature's behaviour machine copies into its properties.
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI {

class IBehaviourBalance {
public:
    virtual ~IBehaviourBalance() = default;
    virtual float TauntChanceOnTargetHit() const = 0;
    virtual float TauntChanceOnTargetBlock() const = 0;
    virtual float BlockChanceOnDamageReceived() const = 0;
    virtual float BlockChanceOnDamageBlocked() const = 0;
    virtual float HealthThreshold() const = 0;  // a fraction of the health range
};

ENGINE_INTERFACE(IBehaviourBalance, "Game.Environment.SmartAI.IBehaviourBalance");

}  // namespace Game::Environment::SmartAI
