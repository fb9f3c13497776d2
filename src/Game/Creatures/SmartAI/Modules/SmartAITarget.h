#pragma once
// What a creature is concerned with now: its target entity, the attackers it remembers and the
// candidates of its search. Every creature has one (the creature system attaches it; activation
// creates it when missing).
//
// - `SetTargetObject(e)`: a different value is stored and `OnTargetChanged(e)` raised; the same value
//   does nothing. The target is held through a handle (none once the entity is gone).
// - `SetActive(state)`: both lists emptied and the target set to none (`state` is not used).
// - `AddEnemyByDamage(enemy)`: a hit reported by the creature; the search that uses it comes with the
//   behaviour states. Reports of none are ignored.
// - `AggressionDelta`: extra aggression, 0 at start.
#include <cstdint>
#include <vector>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI::Modules {

class SmartAITarget : public Patterns::Modularity::LogicComponent<Patterns::ECS::GameEntity> {
public:
    using GameEntity = Patterns::ECS::GameEntity;
    using DamageReceiver = Game::CombatSystem::DamageReceiver;

    GameEntity* TargetObject() const { return _targetObject.Get(); }
    void SetTargetObject(GameEntity* value);

    std::int32_t AggressionDelta() const { return _aggressionDelta; }
    void SetAggressionDelta(std::int32_t value) { _aggressionDelta = value; }

    void SetActive(bool state);
    void AddEnemyByDamage(DamageReceiver* enemy);

    const std::vector<Engine::Ref<DamageReceiver>>& Enemies() const { return _enemies; }
    const std::vector<Engine::Ref<DamageReceiver>>& DamageEnemies() const { return _damageEnemies; }

    Engine::Event<GameEntity*> OnTargetChanged;

private:
    Engine::Ref<GameEntity> _targetObject;
    std::int32_t _aggressionDelta = 0;
    std::vector<Engine::Ref<DamageReceiver>> _enemies;
    std::vector<Engine::Ref<DamageReceiver>> _damageEnemies;
};

}  // namespace Game::Environment::SmartAI::Modules
