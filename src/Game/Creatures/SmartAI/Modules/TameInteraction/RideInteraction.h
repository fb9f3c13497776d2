#pragma once
// Riding a pet, the player's side: the "Saddle" / "Dismount" option (0.3 s) of a ride module.
//
// - Offered while the ride module and its tame module exist and the creature is tamed and alive;
//   "Saddle" while rideable, else "Dismount". `Use` = `SetActive(IsRideable)`.
// - Mount: a character controller whose parent is not the player logs the exception "[Ride] Parent
//   Was Changed." and mounting goes on; the stick linked to the creature's move module; the ride
//   module seats the player; the controller at the player's position with no local turn, the look's
//   vertical clamp on, the player's local turn reset; the player's death listener on.
// - Dismount: the stick back on the player, the ride module lets the rider off, the clamp off, the
//   listener off.
#include <string>

#include "Game/Core/Interaction/InteractionObject.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/RideModule.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Player {
class PlayerObject;
}

namespace Game::Environment::SmartAI::Modules::TameInteraction {

class RideInteraction : public Game::Interaction::InteractionObject<RideModule> {
public:
    std::string MenuName() override;
    float InteractTime() override { return 0.3f; }
    bool IsActive() override;
    void Use() override;
    void Initialize(Engine::Component* owner) override;

    SmartAIMove* Move();
    void SetActive(bool state);

    // The player's controls after a ride: the stick on the player, the look's vertical clamp off.
    static void ReleasePlayer();
    // The player's death listener off.
    void StopListening();

    void OnDestroyed() override;

private:
    void OnPlayerDie(Game::CombatSystem::DamageReceiver* receiver, Engine::Transform* killer);

    Engine::Ref<Game::CombatSystem::DamageReceiver> _playerReceiver;
};

}  // namespace Game::Environment::SmartAI::Modules::TameInteraction
