#pragma once
// Trees, rocks, bushes and the other gatherable or destructible world objects (and the base of the
// creature class): the drop and respawn modules from the design record, a dissolve effector, and a
// drop count of its own.
//
// - `Initialize()`: `DestroyableObject::Initialize()`, then `InitializeDrop` (a drop module when the
//   record has a periodic drop or `MaxHealth` -1, else none) and `InitializeRespawn` (a respawn module
//   when `RespawnTime` >= 0, else none).
// - `ListenDamageReceived`: a hit by the player names the object on the target panel; every hit adds
//   the damage the receiver applied (looked at again without side effects, so no second stamina draw
//   or wear) to `_summaryDamage`; each full `DropPeriod` hands a drop to the player when the player
//   hit, whoever hit, one period is taken off.
// - `ListenDie`: the loot interaction goes, then the fade (`EnvironmentDestroy` at its end, at once
//   without an effector).
// - `ListenDropProcessed`: a pick-up source fades the same way; `OnDropProcessed` in every case.
// The drop system counts the same hits on its own counter (the design data is tuned to both).
#include "Game/Core/ECS/Components/RespawnModule.h"
#include "Game/Environment/DestroyableObject.h"
#include "Game/Environment/Effector/DissolveEffector.h"
#include "engine/events/Event.h"

namespace Game::Environment {

class EnvironmentObject : public DestroyableObject {
public:
    EnvironmentObject() = default;
    EnvironmentObject(const EnvironmentObject& other);

    // The class-wide "destroyed" event (the engine's destroy hook holds the plain name).
    static Engine::Event<Patterns::ECS::GameEntity*, Engine::Transform*>& OnDestroyedEvent();
    static Engine::Event<Patterns::ECS::GameEntity*>& OnDropProcessed();

    void Initialize() override;
    void InitializeDrop(const Record& balance);
    void InitializeRespawn(const Record& balance);
    Effector::DissolveEffector* Dissolver();
    Game::Core::Development::Components::RespawnModule* RespawnModule() {
        return Get<Game::Core::Development::Components::RespawnModule>();
    }

    void ListenDropProcessed() override;
    void ListenDamageReceived(const AttackData& attackData, Engine::Transform* damager) override;
    void ListenDie(Game::CombatSystem::DamageReceiver* receiver, Engine::Transform* killer) override;
    void CheckForDrop(Engine::Transform* sender, float damage);
    void OnKilledInvoke(Engine::Transform* killer) { OnDestroyedEvent().Raise(this, killer); }

    float SummaryDamage() const { return _summaryDamage; }

    Engine::Ref<Effector::DissolveEffector> _dissolver;  // scene data

protected:
    // Whether the transform is the player's attack controller's.
    static bool IsPlayerAttack(Engine::Transform* transform);

private:
    // Fade out, then `EnvironmentDestroy`; at once without an effector.
    void FadeOut();

    float _summaryDamage = 0.0f;
};

ENGINE_TYPE(EnvironmentObject, "Game.Environment.EnvironmentObject").Base<DestroyableObject>();

}  // namespace Game::Environment
