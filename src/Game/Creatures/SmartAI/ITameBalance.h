#pragma once
// The taming numbers of a creature kind: tamable at or below `TameHealth`; `Hunger` is the maximum
// hunger once tamed.
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI {

class ITameBalance {
public:
    virtual ~ITameBalance() = default;
    virtual float TameHealth() const = 0;
    virtual std::int32_t Hunger() const = 0;
};

ENGINE_INTERFACE(ITameBalance, "Game.Environment.SmartAI.ITameBalance");

}  // namespace Game::Environment::SmartAI
