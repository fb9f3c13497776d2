#pragma once
// The scene singleton of interaction: owns the registry of the scene's options (created on first
// request, so options enabled before the controller's first frame land in it), the selection of the
// player's target, the timed use and the radial use menu, and drives them every frame.
//
//   auto* interaction = Game::Interaction::InteractionController::Instance();   // none outside the game
//   if (interaction && interaction->SelectionController().Closest()) ShowInteractionButton();
//
// OnTargetChanged (class-wide) is raised with the new target, or null, every time the target changes.
// Use(option) starts the option's timed use (InteractTime seconds in reach, then Use(); see
// InteractionProgressController), one at a time, hosted on the controller.
//
// First frame, in this order: uiController and screenSpaceInput become the scene's first
// SmartUseUIController and InteractionInput when they are empty; the menu is shown when IsActive()
// (never, at that point), else hidden; the selection, progress and using controllers exist; the
// selection's OnClosedChanged is handled first by raising OnTargetChanged, then by closing the menu
// for none (uiController->Initialize(null)).
// Every frame, in this order: the selection's step; Target() = Closest(); while there is a target and
// the stick is moved past its dead zone, the stick value (x, y, 0) goes to the menu (UpdateByInput);
// when the button's pressed state differs from the last one handled, UpdateStateChange(pressed).
//
// UpdateStateChange(pressed): remembers the state; without a target the menu closes. A press on a
// composite opens the menu on it, on any other option starts its use. A release with the pointer at
// the centre (squared length below 1e-10) and a menu not holding exactly one segment changes nothing
// (an open menu stays open for tapping); otherwise it clicks the segment nearest the pointer, then
// closes, hides and clears the menu. A release never cancels a running use.
#include <memory>

#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "Game/Core/Interaction/InteractableList.h"
#include "Game/Core/Interaction/InteractableModule.h"
#include "Game/Core/Interaction/InteractionData.h"
#include "Game/Core/Interaction/InteractionProgressController.h"
#include "Game/Core/Interaction/InteractionSelectionController.h"
#include "Game/Core/Interaction/InteractionUsingController.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Architecture::EventManager {
class EventManager;
}

namespace Game::Interaction {

class InteractionInput;
class SmartUseUIController;

class InteractionController : public Patterns::Portable::Singletons::SingletonMono<InteractionController> {
public:
    // Scene references; empty ones become the scene's first of each type on the first frame.
    Engine::Ref<SmartUseUIController> uiController;
    Engine::Ref<InteractionInput> screenSpaceInput;
    InteractionData data;

    SciptableObjects::SerializableList::InteractableList& InteractableList();
    // Created with its subscriptions on first request (at the latest on the first frame).
    Game::Interaction::InteractionSelectionController& SelectionController();

    // Created with the selection on first request (at the latest on the first frame).
    InteractionUsingController& UseController();
    void Use(InteractableModule* interactable) { UseController().Interact(interactable); }

    // The target as of this frame.
    InteractableModule* Target() const { return _target.Get(); }
    bool IsActive() const { return Target() != nullptr; }
    // The application's event bus (none before the root exists).
    Architecture::EventManager::EventManager* EventManager() const;

    static Engine::Event<InteractableModule*>& OnTargetChanged();

    void UpdateStateChange(bool pressed);

    void OnStart() override;
    void OnFrame() override;

private:
    void RaiseTargetChanged(InteractableModule* target);
    void CloseMenuForNone(InteractableModule* target);

    std::shared_ptr<SciptableObjects::SerializableList::InteractableList> _interactableList;
    std::shared_ptr<Game::Interaction::InteractionSelectionController> _interactionSelectionController;
    std::shared_ptr<InteractionProgressController> _interactionProgressController;
    std::shared_ptr<InteractionUsingController> useController;
    Engine::Ref<InteractableModule> _target;
    bool _wasPressed = false;
};

}  // namespace Game::Interaction
