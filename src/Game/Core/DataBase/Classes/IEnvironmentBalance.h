#pragma once
// What creatures and world objects know of each other: drop period, experience, food chain, and for
// targets of creature AI their aggression.
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Game::DataBase::Classes {

class IEnvironmentBalance {
public:
    virtual ~IEnvironmentBalance() = default;
    virtual float DropPeriod() const = 0;
    virtual void SetDropPeriod(float value) = 0;
    virtual float Experience() const = 0;
    virtual void SetExperience(float value) = 0;
    virtual std::int32_t FoodChain() const = 0;
    virtual void SetFoodChain(std::int32_t value) = 0;
};

class AITargetBalance : public virtual IEnvironmentBalance {
public:
    virtual std::int32_t Aggression() const = 0;
    virtual void SetAggression(std::int32_t value) = 0;
};

ENGINE_INTERFACE(IEnvironmentBalance, "Game.DataBase.Classes.IEnvironmentBalance");
ENGINE_INTERFACE(AITargetBalance, "Game.DataBase.Classes.AITargetBalance").Implements<IEnvironmentBalance>();

}  // namespace Game::DataBase::Classes
