/*
 * Guards one shared routine handle. Stop() is also the callback given to the routine, so a
 * finished use and an interrupted one go through the same cleanup.
 */
#include "Game/Core/Interaction/InteractionUsingController.h"

#include <utility>

namespace Game::Interaction {

InteractionUsingController::InteractionUsingController(Engine::Component* controller,
                                                       std::shared_ptr<InteractionProgressController> progress)
    : _controller(controller), _interactionProgressController(std::move(progress)) {}

void InteractionUsingController::Interact(InteractableModule* option) {
    // The handle is static, so this also ends a use that another controller started. A null option
    // gets no further than this.
    if (option != _lastInteractionObject.Get()) Stop();
    if (!option || _pickup.IsRunning() || !_controller) return;
    _lastInteractionObject = option;
    _pickup = Engine::StartRoutine(_controller.Get(), _interactionProgressController->DelayedInteraction(
                                                          Engine::Ref<InteractableModule>(option), [this] { Stop(); }));
}

void InteractionUsingController::Stop() {
    Engine::StopRoutine(_pickup);
    _lastInteractionObject = nullptr;
    _interactionProgressController->Clear();
}

}  // namespace Game::Interaction
