#pragma once
// Riding a pet, the creature's side: the seat (`RideRoot`), the rider, the ridden state. Bound to the
// creature's tame module.
//
// - `IsRideable`: no rider and a seat.
// - `SetActive(rider)`: a rider on is first let off (placed at the scene root where it sat, the death
//   listener off, the agent turning again, the root of the tree to no state); the new rider stored;
//   a new rider is then seated (the death listener on the creature's receiver, the agent's turning off,
//   parented to the seat at local zero, the root in its first direct ridden state, or none).
// - The creature's death makes the ride option dismount (the option added when missing).
// - Disabled or destroyed while ridden: the ride ends on both sides, the player's included (stick back
//   on the player, the look's vertical clamp off, the player's death listener off).
// - `Reset()` (authoring): the ride option found or added and bound to this module.
#include "CommonCode/Patterns/Modularity/LogicComponentManager.h"
#include "Game/Core/Interaction/InteractableModule.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITame.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"

namespace Game::CombatSystem {
class DamageReceiver;
}
namespace Patterns::Modularity::ScriptableModularSystem {
class SmartAIBehaviour;
}

namespace Game::Environment::SmartAI::Modules {
class SmartAIMove;
}

namespace Game::Environment::SmartAI::Modules::TameInteraction {

class RideInteraction;

class RideModule
    : public Patterns::Modularity::LogicComponentManager<Game::Interaction::InteractableModule, SmartAITame> {
public:
    bool IsRideable() const { return !_rider && RideRoot; }
    Engine::Transform* Rider() const { return _rider.Get(); }

    // Looked up at every use.
    SmartAIMove* Move();
    Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviour* Behaviour();
    Game::CombatSystem::DamageReceiver* DamageReceiver();

    void SetActive(Engine::Transform* rider);
    // The ride option on this object, added and bound when missing.
    RideInteraction* Option();
    void Reset();

    // Binds only to a tame module: a template's ride module waits for the one the creature gets
    // (the entity's binding walk reaches it first).
    void Initialize(Engine::Component* owner) override {
        Engine::Component* tame = SmartAITame::OptionOwner(*this, owner);
        if (dynamic_cast<SmartAITame*>(tame)) LogicComponentManager::Initialize(tame);
    }
    void OnDisable() override;
    void OnDestroyed() override;

    Engine::Ref<Engine::Transform> RideRoot;  // scene data

protected:
    Engine::Ref<Engine::Transform> _rider;

private:
    void OnCreatureDie(Game::CombatSystem::DamageReceiver* receiver, Engine::Transform* killer);
    // A ride that ends without the option: both sides are undone.
    void EndRide();

    Engine::Ref<Game::CombatSystem::DamageReceiver> _listened;
};

ENGINE_TYPE(RideModule, "Game.Environment.SmartAI.Modules.TameInteraction.RideModule")
    .Base<Patterns::Modularity::SerializableMonoModule>();

}  // namespace Game::Environment::SmartAI::Modules::TameInteraction
