#pragma once
// A stored health (table "HealthComponent": GameId, Health), mirrored into the entity's damage
// receiver.
//
// - `Health()`: the current value of the receiver's health metric when the entity has a
//   `DamageReceiver`, else the stored `_health` (which may be stale while a receiver exists).
// - `SetHealth(v)`: `_health = v`; then, with an entity, the receiver's metric is set to it (and
//   clamps it to its range); an entity without a receiver logs the error
//   "No Damage Receiver But Health : " + the entity's text (entity attached).
// The creature-stat form (`IStat`) reads and writes the same.
#include "Game/Core/ECS/Components/GameComponent.h"
#include "Game/Creatures/SmartAI/IStat.h"

namespace Game::CombatSystem {
class DamageReceiver;
}

namespace Game::Core::Development::Components {

class HealthComponent : public GameComponent, public Game::Environment::SmartAI::IStat {
public:
    float Health() const;
    void SetHealth(float value);

protected:
    float _health = 0.0f;  // scene data

private:
    float Value() const override { return Health(); }
    void SetValue(float value) override { SetHealth(value); }
    Game::CombatSystem::DamageReceiver* Receiver() const;
};

[[maybe_unused]] inline const Engine::TypeRegistration engineTypeRegistration_HealthComponent =
    KeyedComponentType<HealthComponent>("Game.Core.Development.Components.HealthComponent")
        .Implements<Game::Environment::SmartAI::IStat>()
        .Property("Health", &HealthComponent::Health, &HealthComponent::SetHealth);

}  // namespace Game::Core::Development::Components
