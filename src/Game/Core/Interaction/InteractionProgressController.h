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
//   4. Still in reach and active: Use(), then OnInteractionComplete.
//   5. onReturn (which resets the progress to 0).
// An InteractTime of 0 uses the option inside the call that starts the routine.
//
// Speed(): 1 (the tool bonus of an equipped supply joins with the player's attack module).
#include <functional>
#include <memory>

#include "Game/Core/Interaction/InteractableModule.h"
#include "Game/Core/Interaction/InteractionSelectionController.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

namespace Game::Interaction {

class InteractionProgressController {
public:
    explicit InteractionProgressController(std::shared_ptr<InteractionSelectionController> selection);

    static Engine::Event<>& OnInteractionComplete();
    static Engine::Event<float>& OnInteractionProgress();

    float Speed() const { return 1.0f; }
    Engine::Routine DelayedInteraction(Engine::Ref<InteractableModule> option, std::function<void()> onReturn);
    // Raises OnInteractionProgress(0).
    void Clear();

private:
    bool InReach(InteractableModule* option) const;

    const std::shared_ptr<InteractionSelectionController> _interactionSelectionController;
};

}  // namespace Game::Interaction
