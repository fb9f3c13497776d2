#pragma once
// The scene singleton of interaction: owns the registry of the scene's options (created on first
// request, so options enabled before the controller's first frame land in it) and the selection of
// the player's target, which it steps every frame.
//
//   auto* interaction = Game::Interaction::InteractionController::Instance();   // none outside the game
//   if (interaction && interaction->SelectionController().Closest()) ShowInteractionButton();
//
// OnTargetChanged (class-wide) is raised with the new target, or null, every time the target changes.
// Use(option) starts the option's timed use (InteractTime seconds in reach, then Use(); see
// InteractionProgressController), one at a time, hosted on the controller:
//
//   if (auto* target = interaction->Target()) interaction->Use(target);   // the interaction button's press
#include <memory>

#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "Game/Core/Interaction/InteractableList.h"
#include "Game/Core/Interaction/InteractableModule.h"
#include "Game/Core/Interaction/InteractionProgressController.h"
#include "Game/Core/Interaction/InteractionSelectionController.h"
#include "Game/Core/Interaction/InteractionUsingController.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game::Interaction {

class InteractionController : public Patterns::Portable::Singletons::SingletonMono<InteractionController> {
public:
    SciptableObjects::SerializableList::InteractableList& InteractableList();
    // Created with its subscription on first request (at the latest on the first frame).
    Game::Interaction::InteractionSelectionController& SelectionController();

    // Created with the selection on first request (at the latest on the first frame).
    InteractionUsingController& UseController();
    void Use(InteractableModule* interactable) { UseController().Interact(interactable); }

    // The target as of this frame.
    InteractableModule* Target() const { return _target.Get(); }
    bool IsActive() const { return Target() != nullptr; }

    static Engine::Event<InteractableModule*>& OnTargetChanged();

    void OnStart() override;
    void OnFrame() override;

private:
    void RaiseTargetChanged(InteractableModule* target);

    std::shared_ptr<SciptableObjects::SerializableList::InteractableList> _interactableList;
    std::shared_ptr<Game::Interaction::InteractionSelectionController> _interactionSelectionController;
    std::shared_ptr<InteractionProgressController> _interactionProgressController;
    std::shared_ptr<InteractionUsingController> useController;
    Engine::Ref<InteractableModule> _target;
};

}  // namespace Game::Interaction
