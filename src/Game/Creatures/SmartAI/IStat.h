#pragma once
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI {

// A creature stat: one float that can be read and written (a pet's health, its hunger).
class IStat {
public:
    virtual ~IStat() = default;
    virtual float Value() const = 0;
    virtual void SetValue(float value) = 0;
};

ENGINE_INTERFACE(IStat, "Game.Environment.SmartAI.IStat");

}  // namespace Game::Environment::SmartAI
