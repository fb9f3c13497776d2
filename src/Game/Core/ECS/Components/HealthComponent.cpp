/*
 * Keeps health in two places: a set writes both the field and the receiver's metric, a read
 * prefers the metric.
 */
#include "Game/Core/ECS/Components/HealthComponent.h"

#include "Game/CombatSystem/DamageReceiver.h"
#include "engine/log/Debug.h"

namespace Game::Core::Development::Components {

Game::CombatSystem::DamageReceiver* HealthComponent::Receiver() const {
    Patterns::ECS::GameEntity* entity = OwnerEntity();
    return entity ? entity->Get<Game::CombatSystem::DamageReceiver>() : nullptr;
}

float HealthComponent::Health() const {
    if (auto* receiver = Receiver()) return receiver->Health().Value();
    return _health;
}

void HealthComponent::SetHealth(float value) {
    // Written before the entity check, so a value set without an entity is still kept.
    _health = value;
    Patterns::ECS::GameEntity* entity = OwnerEntity();
    if (!entity) return;
    if (auto* receiver = entity->Get<Game::CombatSystem::DamageReceiver>()) {
        // The two can differ afterwards: if the metric's maximum is 100, setting 150 leaves 150 in
        // the field while Health() gives 100.
        receiver->Health().SetValue(_health);
        return;
    }
    Engine::Debug::LogError("No Damage Receiver But Health : " + entity->ToString(), entity);
}

}  // namespace Game::Core::Development::Components
