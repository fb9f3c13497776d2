#pragma once
// The timed use of one option: the routine that waits the option's InteractTime (divided by the tool
// speed), frame by frame, and then uses it, and the two class-wide signals the HUD and the tutorial
// follow.
//
// DelayedInteraction(option, onReturn), as a routine (created here, started by the using controller):
//   1. No option: ends at once.
//   2. Logs "Interaction Started " + the option's text; total = InteractTime / Speed(), fixed now.
//   3. While the elapsed time is below the total: waits one frame; then, when the option is out of the
//      selection's reach (IsNear) or no longer active, calls onReturn, logs
//      "[ScreenUseController] Interaction BREAK " + the option's text and ends without using it;
//      otherwise adds the frame's delta and raises OnInteractionProgress(elapsed / total) (the last
//      value may exceed 1).
//   4. Still in reach and active: Use(); then, for an InteractTime of at least 1 s and a Speed()
//      (read again) above 1, one durability of the equipped supply (DiscardSupplyDurability); then
//      OnInteractionComplete.
//   5. onReturn (which resets the progress to 0).
// An InteractTime of 0 uses the option inside the call that starts the routine.
//
// Speed(): the tool bonus. 1 + InteractDiscrease of the equipped supply's Supply design record when
// the equipment controller, the player's attack module and an equipped supply exist and that value is
// above 0; else 1. DiscardSupplyDurability(): the equipment controller wears the equipped supply by 1.
#include <functional>
#include <memory>

#include "Game/Core/Interaction/InteractableModule.h"
#include "Game/Core/Interaction/InteractionSelectionController.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

namespace Game::Character::EquipSystem {
class EquipController;
}
namespace Game::Player {
class HumanoidAttack;
}

namespace Game::Interaction {

class InteractionProgressController {
public:
    explicit InteractionProgressController(std::shared_ptr<InteractionSelectionController> selection);

    static Engine::Event<>& OnInteractionComplete();
    static Engine::Event<float>& OnInteractionProgress();

    // The player's equipment controller and attack module, each none while absent.
    static Game::Character::EquipSystem::EquipController* EquipController();
    static Game::Player::HumanoidAttack* HumanoidAttack();
    float Speed() const;
    void DiscardSupplyDurability();
    Engine::Routine DelayedInteraction(Engine::Ref<InteractableModule> option, std::function<void()> onReturn);
    // Raises OnInteractionProgress(0).
    void Clear();

private:
    bool InReach(InteractableModule* option) const;

    const std::shared_ptr<InteractionSelectionController> _interactionSelectionController;
};

}  // namespace Game::Interaction
