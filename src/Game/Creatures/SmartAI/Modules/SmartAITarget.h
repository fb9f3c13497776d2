#pragma once
// What a creature is concerned with now: its target entity, the attackers it remembers and the
// candidates of its search. Every creature has one (the creature system attaches it; activation
// creates it when missing).
//
// - `SetTargetObject(e)`: a different value is stored and `OnTargetChanged(e)` raised; the same value
//   does nothing. The target is held through a handle (none once the entity is gone).
// - `SetActive(state)`: both lists emptied and the target set to none (`state` is not used).
// - Power: `FoodChain` + `Aggression` of the creature's `SourceBalance` + `AggressionDelta`.
//   `IsStronger(e)` / `IsWeaker(e)`: power above / below the other's `FoodChain`; both false for none,
//   for an entity without a balance component or row, and for equal values.
// - `AddEnemyByDamage(enemy)`: ignored for none, for the creature itself and while the creature is
//   inactive in the hierarchy. A group part whose group has a live leader (not this creature) and is
//   not the player's group hands the report to the leader's target module. Otherwise the attacker is
//   listed once (never the group's leader) in both lists; every report that gets this far restarts
//   the 15 s forgetting routine, which then empties the attackers.
// - While enabled (and bound, whichever comes last): listens to the own receiver's `OnDamageSent` (the sender's
// receiver reported, then
//   `AggressionDelta` 0 becomes 1) and runs the search: after 0.5 s, then every 0.5 s, the attackers
//   become the candidates; a group part outside the player's group copies its leader's target (the
//   exception "leaderTargetComponent" when the leader has none); otherwise, with `DamagableList`, the
//   receivers within `ReactionRadius` (0 without a behaviour row) are appended, the gone, inactive,
//   own, own group's, leader's and `FoodChain` -1 entries dropped, and the nearest (a strictly
//   smaller distance wins) becomes the target. Deactivating the object ends both routines; the lists
//   stay until `SetActive`.
#include <cstdint>
#include <memory>
#include <vector>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/CombatSystem/DamageReceiverList.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "Game/Creatures/SmartAI/AIBehaviourBalance.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI::Modules {

class SmartAIMove;
class AIGroupMember;

class SmartAITarget : public Patterns::Modularity::LogicComponent<Patterns::ECS::GameEntity> {
public:
    using GameEntity = Patterns::ECS::GameEntity;
    using DamageReceiver = Game::CombatSystem::DamageReceiver;
    using ReceiverList = std::vector<Engine::Ref<DamageReceiver>>;

    static constexpr double SearchSeconds = 0.5;
    static constexpr double ForgetSeconds = 15.0;

    SmartAITarget() = default;
    // A copy (a template's) keeps the scene data only.
    SmartAITarget(const SmartAITarget& other) : LogicComponent(other), DamagableList(other.DamagableList) {}

    GameEntity* TargetObject() const { return _targetObject.Get(); }
    void SetTargetObject(GameEntity* value);

    std::int32_t AggressionDelta() const { return _aggressionDelta; }
    void SetAggressionDelta(std::int32_t value) { _aggressionDelta = value; }

    // Looked up on the entity at every use.
    SmartAIMove* Move();
    AIGroupMember* GroupMember();
    DamageReceiver* GetDamageReceiver();
    std::shared_ptr<Game::DataBase::Classes::SourceBalance> SourceBalance();
    std::shared_ptr<AIBehaviourBalance> BehaviourBalance();

    std::int32_t Power();
    bool IsWeaker(GameEntity* other);
    bool IsStronger(GameEntity* other);

    void SetActive(bool state);
    void AddEnemyByDamage(DamageReceiver* enemy);
    void OnDamageSent(GameEntity* sender, GameEntity* target, const Game::DataBase::Classes::AttackData& attack);

    const ReceiverList& Enemies() const { return _enemies; }
    const ReceiverList& DamageEnemies() const { return _damageEnemies; }

    // The binding; an enabled module then listens to its (new) entity's receiver.
    void Initialize(Engine::Component* owner) override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Event<GameEntity*> OnTargetChanged;

    // Scene data: the registry the search looks in.
    std::shared_ptr<SciptableObjects::SerializableList::DamageReceiverList> DamagableList;

private:
    void Listen();
    void AddDamageEnemy(DamageReceiver* enemy);
    void RestartForgetting();
    void Search();
    void ChooseNearest();
    Engine::Routine SearchRoutine();
    Engine::Routine ForgetRoutine();

    Engine::Ref<GameEntity> _targetObject;
    std::int32_t _aggressionDelta = 0;
    ReceiverList _enemies;
    ReceiverList _damageEnemies;
    Engine::RoutineHandle _search;
    Engine::RoutineHandle _forget;
    Engine::WaitSeconds _searchWait{SearchSeconds};
    Engine::WaitSeconds _forgetWait{ForgetSeconds};
    Engine::EventToken _damageSent;
    Engine::Ref<DamageReceiver> _listened;
};

}  // namespace Game::Environment::SmartAI::Modules
