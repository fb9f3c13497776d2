/*
 * Holds one row of the creature behaviour table and tells the type registry how its columns map to
 * members. The registration below the class pairs each column name with a public field or with a
 * getter and setter, so values go in through those and come out through the fields or the three
 * interfaces. The interface getters return the stored values unchanged, with no clamping or
 * conversion.
 */
#pragma once
// The behaviour numbers of one creature kind (design table "AIBehavourBalance", spelled so): found by
// `Name` = the creature's balance id, held at run time by its `AIBalanceComponent`. Read-only.
//
// The columns the three narrow views read (speeds, taming, chances) are properties; the rest are
// plain members. Columns in declaration order.
#include <cstdint>
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "Game/Creatures/SmartAI/IBehaviourBalance.h"
#include "Game/Creatures/SmartAI/IMoveBehaviourBalance.h"
#include "Game/Creatures/SmartAI/ITameBalance.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI {

// The getters override the interfaces, while the setters carry no override and are there for the
// registration. With three bases, a pointer to one of them need not have the address of the
// object, so convert with the language's own casts and not by reinterpreting the pointer.
class AIBehaviourBalance : public IMoveBehaviourBalance, public ITameBalance, public IBehaviourBalance {
public:
    std::int32_t Id = 0;  // 0 or more: the humanoid's animator id
    std::string Name;
    float ReactionRadius = 0.0f;
    float PatrolRadius = 0.0f;
    float GroupPatrolRadius = 0.0f;
    float StalkingRadius = 0.0f;
    // An object not filled from a row starts with a delay of 10 and a minimal distance of 1.5,
    // while the other numbers start at 0.
    float StalkingDelay = 10.0f;
    float MinimalDistance = 1.5f;

    float RunSpeed() const override { return _runSpeed; }
    void SetRunSpeed(float value) { _runSpeed = value; }
    float WalkSpeed() const override { return _walkSpeed; }
    void SetWalkSpeed(float value) { _walkSpeed = value; }
    float TameHealth() const override { return _tameHealth; }  // above 0: tamable at or below it
    void SetTameHealth(float value) { _tameHealth = value; }
    std::int32_t Hunger() const override { return _hunger; }  // maximum hunger once tamed
    void SetHunger(std::int32_t value) { _hunger = value; }
    float TauntChanceOnTargetHit() const override { return _tauntChanceOnTargetHit; }
    void SetTauntChanceOnTargetHit(float value) { _tauntChanceOnTargetHit = value; }
    float TauntChanceOnTargetBlock() const override { return _tauntChanceOnTargetBlock; }
    void SetTauntChanceOnTargetBlock(float value) { _tauntChanceOnTargetBlock = value; }
    float BlockChanceOnDamageReceived() const override { return _blockChanceOnDamageReceived; }
    void SetBlockChanceOnDamageReceived(float value) { _blockChanceOnDamageReceived = value; }
    float BlockChanceOnDamageBlocked() const override { return _blockChanceOnDamageBlocked; }
    void SetBlockChanceOnDamageBlocked(float value) { _blockChanceOnDamageBlocked = value; }
    float HealthThreshold() const override { return _healthThreshold; }
    void SetHealthThreshold(float value) { _healthThreshold = value; }

private:
    // The private values behind the properties. Each is reached only through its getter and
    // setter, so a new one needs both, plus a Property entry below.
    std::int32_t _hunger = 0;
    float _tameHealth = 0.0f;
    float _runSpeed = 0.0f;
    float _walkSpeed = 0.0f;
    float _tauntChanceOnTargetHit = 0.0f;
    float _tauntChanceOnTargetBlock = 0.0f;
    float _blockChanceOnDamageReceived = 0.0f;
    float _blockChanceOnDamageBlocked = 0.0f;
    float _healthThreshold = 0.0f;
};

// The strings are the column names and are independent of the C++ names: renaming a member leaves
// the column alone, but changing a string changes which column is meant. The table name must keep
// its spelling for the same reason. A member without an entry here is unknown to the registry and
// would keep its default. Implements lists the same three bases as the class, and the two lists
// have to stay in step.
ENGINE_TYPE(AIBehaviourBalance, "Game.Environment.SmartAI.AIBehaviourBalance")
    .Implements<IMoveBehaviourBalance>()
    .Implements<ITameBalance>()
    .Implements<IBehaviourBalance>()
    .Attribute(Packages::SQLiteDatabase::TableAttribute{"AIBehavourBalance"})
    .Field("Id", &AIBehaviourBalance::Id)
    .Field("Name", &AIBehaviourBalance::Name)
    .Property("Hunger", &AIBehaviourBalance::Hunger, &AIBehaviourBalance::SetHunger)
    .Property("TameHealth", &AIBehaviourBalance::TameHealth, &AIBehaviourBalance::SetTameHealth)
    .Field("ReactionRadius", &AIBehaviourBalance::ReactionRadius)
    .Field("PatrolRadius", &AIBehaviourBalance::PatrolRadius)
    .Field("GroupPatrolRadius", &AIBehaviourBalance::GroupPatrolRadius)
    .Field("StalkingRadius", &AIBehaviourBalance::StalkingRadius)
    .Field("StalkingDelay", &AIBehaviourBalance::StalkingDelay)
    .Field("MinimalDistance", &AIBehaviourBalance::MinimalDistance)
    .Property("RunSpeed", &AIBehaviourBalance::RunSpeed, &AIBehaviourBalance::SetRunSpeed)
    .Property("WalkSpeed", &AIBehaviourBalance::WalkSpeed, &AIBehaviourBalance::SetWalkSpeed)
    .Property("TauntChanceOnTargetHit", &AIBehaviourBalance::TauntChanceOnTargetHit,
              &AIBehaviourBalance::SetTauntChanceOnTargetHit)
    .Property("TauntChanceOnTargetBlock", &AIBehaviourBalance::TauntChanceOnTargetBlock,
              &AIBehaviourBalance::SetTauntChanceOnTargetBlock)
    .Property("BlockChanceOnDamageReceived", &AIBehaviourBalance::BlockChanceOnDamageReceived,
              &AIBehaviourBalance::SetBlockChanceOnDamageReceived)
    .Property("BlockChanceOnDamageBlocked", &AIBehaviourBalance::BlockChanceOnDamageBlocked,
              &AIBehaviourBalance::SetBlockChanceOnDamageBlocked)
    .Property("HealthThreshold", &AIBehaviourBalance::HealthThreshold, &AIBehaviourBalance::SetHealthThreshold);

}  // namespace Game::Environment::SmartAI
