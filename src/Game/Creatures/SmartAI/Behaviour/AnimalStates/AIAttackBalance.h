#pragma once
// A creature's attack: a row of the design table "AttackBalance" read for a creature, with the chance
// the attack state draws it by. The table has no "Chance" column yet: rows made from an AttackBalance
// start at 0.
#include <memory>

#include "Game/Core/DataBase/Classes/AttackBalance.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI::Behaviour::AnimalStates {

class AIAttackBalance : public Game::DataBase::Classes::AttackBalance {
public:
    float Chance = 0.0f;

    AIAttackBalance() = default;
    explicit AIAttackBalance(const Game::DataBase::Classes::AttackBalance& row) : AttackBalance(row) {}

    std::shared_ptr<Game::DataBase::Classes::AttackBalance> Clone() const override {
        return std::make_shared<AIAttackBalance>(*this);
    }
};

ENGINE_TYPE(AIAttackBalance, "Game.Environment.SmartAI.Behaviour.AnimalStates.AIAttackBalance")
    .Base<Game::DataBase::Classes::AttackBalance>()
    .Field("Chance", &AIAttackBalance::Chance);

}  // namespace Game::Environment::SmartAI::Behaviour::AnimalStates
