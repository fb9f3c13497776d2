#include "Game/Core/Interaction/InteractionController.h"

namespace Game::Interaction {

SciptableObjects::SerializableList::InteractableList& InteractionController::InteractableList() {
    if (!_interactableList)
        _interactableList = std::make_shared<SciptableObjects::SerializableList::InteractableList>();
    return *_interactableList;
}

InteractionSelectionController& InteractionController::SelectionController() {
    if (!_interactionSelectionController) {
        InteractableList();
        _interactionSelectionController = std::make_shared<InteractionSelectionController>(_interactableList);
        _interactionSelectionController->OnClosedChanged.Add(this, &InteractionController::RaiseTargetChanged);
    }
    return *_interactionSelectionController;
}

InteractionUsingController& InteractionController::UseController() {
    if (!useController) {
        SelectionController();
        _interactionProgressController =
            std::make_shared<InteractionProgressController>(_interactionSelectionController);
        useController = std::make_shared<InteractionUsingController>(this, _interactionProgressController);
    }
    return *useController;
}

Engine::Event<InteractableModule*>& InteractionController::OnTargetChanged() {
    static Engine::Event<InteractableModule*> event;
    return event;
}

void InteractionController::OnStart() {
    SelectionController();
    UseController();
}

void InteractionController::OnFrame() {
    InteractionSelectionController& selection = SelectionController();
    selection.Update();
    _target = selection.Closest();
}

void InteractionController::RaiseTargetChanged(InteractableModule* target) { OnTargetChanged().Raise(target); }

}  // namespace Game::Interaction
