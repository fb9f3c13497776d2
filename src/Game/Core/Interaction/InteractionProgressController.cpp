#include "Game/Core/Interaction/InteractionProgressController.h"

#include <utility>

#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace Game::Interaction {

InteractionProgressController::InteractionProgressController(std::shared_ptr<InteractionSelectionController> selection)
    : _interactionSelectionController(std::move(selection)) {}

Engine::Event<>& InteractionProgressController::OnInteractionComplete() {
    static Engine::Event<> event;
    return event;
}

Engine::Event<float>& InteractionProgressController::OnInteractionProgress() {
    static Engine::Event<float> event;
    return event;
}

void InteractionProgressController::Clear() { OnInteractionProgress().Raise(0.0f); }

bool InteractionProgressController::InReach(InteractableModule* option) const {
    return option && _interactionSelectionController && _interactionSelectionController->IsNear(option) &&
           option->IsActive();
}

Engine::Routine InteractionProgressController::DelayedInteraction(Engine::Ref<InteractableModule> option,
                                                                  std::function<void()> onReturn) {
    if (!option) co_return;
    float elapsed = 0.0f;
    Engine::Debug::Log("Interaction Started " + option->ToString());
    const float total = option->InteractTime() / Speed();
    while (elapsed < total) {
        co_await Engine::NextFrame{};
        if (!InReach(option.Get())) {
            const std::string text = option ? option->ToString() : std::string("(destroyed)");
            if (onReturn) onReturn();
            Engine::Debug::Log("[ScreenUseController] Interaction BREAK " + text);
            co_return;
        }
        elapsed += Engine::Time::Delta();
        OnInteractionProgress().Raise(elapsed / total);
    }
    if (InReach(option.Get())) {
        option->Use();
        OnInteractionComplete().Raise();
    }
    if (onReturn) onReturn();
}

}  // namespace Game::Interaction
