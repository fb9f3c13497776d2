#pragma once
// The stamina of an entity (a logic module of its GameEntity): jumps, attacks and blocks draw from
// it, and it refills by itself once no draw has happened for `_refillTime` seconds.
//
// - Stamina(): the metric; without one set, the first access makes one from 0 to 100 at 100.
// - Every frame: when more than `_refillTime` seconds of game time have passed since the last draw
//   and the stamina is below its maximum, it grows by frame time x `refillFactor` (the range clamps
//   it), then OnStaminaPercentsChange gets the fraction of the range (0..1).
// - DrowStamina(value): never refuses; the stamina falls by `value` (clamped at the minimum), the
//   refill pause starts again, then OnStaminaPercentsChange.
// - TryStaminaDrow(value): more than the current stamina is refused (OnStaminaDrowFailed is raised,
//   nothing is drawn, false); otherwise DrowStamina and true.
// - CanDrow(attack): false without an attack row; else its StaminaValue fits the current stamina.
// The two events are optional event assets.
#include <limits>
#include <memory>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "CommonCode/Scriptable/Metrics/SerializedMetric.h"
#include "CommonCode/Scriptable/ScriptableEvents/FloatScriptableEvent.h"
#include "CommonCode/Scriptable/ScriptableEvents/ScriptableEvent.h"
#include "Game/Core/DataBase/Classes/AttackBalance.h"

namespace Game::Character::Humanoid {

class StaminaModule : public Patterns::Modularity::LogicComponent<Patterns::ECS::GameEntity> {
public:
    SerializedMetric& Stamina();

    void DrowStamina(float value);
    bool TryStaminaDrow(float value);
    bool CanDrow(const Game::DataBase::Classes::AttackBalance* attackBalance);
    bool IsStaminaDrowing() const { return false; }

    void OnFrame() override;

    // Editor-set.
    std::shared_ptr<SerializedMetric> _stamina;
    float _refillTime = 1.0f;
    float refillFactor = 10.0f;
    std::shared_ptr<Effects::ScriptableEvents::ScriptableEvent<>> OnStaminaDrowFailed;
    std::shared_ptr<Effects::ScriptableEvents::FloatScriptableEvent> OnStaminaPercentsChange;

private:
    void RaisePercents();

    float _refillTimer = std::numeric_limits<float>::lowest();  // game time of the last draw
};

}  // namespace Game::Character::Humanoid
