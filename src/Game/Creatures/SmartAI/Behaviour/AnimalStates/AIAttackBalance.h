#pragma once
// A creature's attack: a row of the design table "AttackBalance" read for a creature, with the chance
// the attack state draws it by ("Chance"; the player's attacks leave it alone). Rows made from an
// AttackBalance start at 0.
#include <memory>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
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
    .Attribute(Packages::SQLiteDatabase::TableAttribute{"AttackBalance"})
    .Field("Chance", &AIAttackBalance::Chance);

}  // namespace Game::Environment::SmartAI::Behaviour::AnimalStates
