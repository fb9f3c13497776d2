/*
 * Keeps a stamina value that draws lower and time restores. Each path goes through Stamina(),
 * which creates the metric on demand, and reports changes through RaisePercents.
 */
#include "Game/Character/Humanoid/StaminaModule.h"

#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Character::Humanoid {

ENGINE_TYPE(StaminaModule, "Game.Character.Humanoid.StaminaModule")
    .Base<Patterns::Modularity::SerializableMonoModule>();

SerializedMetric& StaminaModule::Stamina() {
    if (!_stamina)
        _stamina = std::make_shared<SerializedMetric>(
            std::make_shared<Patterns::RangedFloat::RangedFloatValue>(0.0f, 100.0f, 100.0f));
    return *_stamina;
}

void StaminaModule::OnFrame() {
    SerializedMetric& stamina = Stamina();
    // The timer starts at the lowest float, so a module never drawn from refills without a pause.
    if (!(Engine::Time::GameTime() > _refillTimer + _refillTime) || !(stamina.Value() < stamina.MaxValue())) return;
    // With refillFactor 10, a frame of 0.02 s restores 0.2.
    stamina.SetValue(stamina.Value() + Engine::Time::Delta() * refillFactor);
    RaisePercents();
}

void StaminaModule::DrowStamina(float value) {
    _refillTimer = Engine::Time::GameTime();
    SerializedMetric& stamina = Stamina();
    stamina.SetValue(stamina.Value() - value);
    RaisePercents();
}

bool StaminaModule::TryStaminaDrow(float value) {
    // A cost equal to the current stamina is accepted. A refused draw returns before DrowStamina,
    // so it does not restart the refill pause.
    if (value > Stamina().Value()) {
        if (OnStaminaDrowFailed) OnStaminaDrowFailed->Invoke();
        return false;
    }
    DrowStamina(value);
    return true;
}

bool StaminaModule::CanDrow(const Game::DataBase::Classes::AttackBalance* attackBalance) {
    return attackBalance && attackBalance->StaminaValue <= Stamina().Value();
}

void StaminaModule::RaisePercents() {
    if (OnStaminaPercentsChange) OnStaminaPercentsChange->Invoke(Stamina().Percents());
}

}  // namespace Game::Character::Humanoid
