#pragma once
// The behaviour numbers of one creature kind (design table "AIBehavourBalance", spelled so): found by
// `Name` = the creature's balance id, held at run time by its `AIBalanceComponent`. Read-only.
#include <cstdint>
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI {

class AIBehaviourBalance {
public:
    std::int32_t Id = 0;  // 0 or more: the humanoid's animator id
    std::string Name;
    std::int32_t Hunger = 0;  // maximum hunger once tamed
    float TameHealth = 0.0f;  // above 0: tamable at or below this health
    float ReactionRadius = 0.0f;
    float PatrolRadius = 0.0f;
    float GroupPatrolRadius = 0.0f;
    float StalkingRadius = 0.0f;
    float StalkingDelay = 10.0f;
    float MinimalDistance = 1.5f;
    float RunSpeed = 0.0f;
    float WalkSpeed = 0.0f;
    float TauntChanceOnTargetHit = 0.0f;
    float TauntChanceOnTargetBlock = 0.0f;
    float BlockChanceOnDamageReceived = 0.0f;
    float BlockChanceOnDamageBlocked = 0.0f;
    float HealthThreshold = 0.0f;  // a fraction of the health range
};

ENGINE_TYPE(AIBehaviourBalance, "Game.Environment.SmartAI.AIBehaviourBalance")
    .Attribute(Packages::SQLiteDatabase::TableAttribute{"AIBehavourBalance"})
    .Field("Id", &AIBehaviourBalance::Id)
    .Field("Name", &AIBehaviourBalance::Name)
    .Field("Hunger", &AIBehaviourBalance::Hunger)
    .Field("TameHealth", &AIBehaviourBalance::TameHealth)
    .Field("ReactionRadius", &AIBehaviourBalance::ReactionRadius)
    .Field("PatrolRadius", &AIBehaviourBalance::PatrolRadius)
    .Field("GroupPatrolRadius", &AIBehaviourBalance::GroupPatrolRadius)
    .Field("StalkingRadius", &AIBehaviourBalance::StalkingRadius)
    .Field("StalkingDelay", &AIBehaviourBalance::StalkingDelay)
    .Field("MinimalDistance", &AIBehaviourBalance::MinimalDistance)
    .Field("RunSpeed", &AIBehaviourBalance::RunSpeed)
    .Field("WalkSpeed", &AIBehaviourBalance::WalkSpeed)
    .Field("TauntChanceOnTargetHit", &AIBehaviourBalance::TauntChanceOnTargetHit)
    .Field("TauntChanceOnTargetBlock", &AIBehaviourBalance::TauntChanceOnTargetBlock)
    .Field("BlockChanceOnDamageReceived", &AIBehaviourBalance::BlockChanceOnDamageReceived)
    .Field("BlockChanceOnDamageBlocked", &AIBehaviourBalance::BlockChanceOnDamageBlocked)
    .Field("HealthThreshold", &AIBehaviourBalance::HealthThreshold);

}  // namespace Game::Environment::SmartAI
