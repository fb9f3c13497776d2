#include "Game/Core/Interaction/InteractableModule.h"

#include "Game/Core/Interaction/InteractionController.h"

namespace Game::Interaction {

SciptableObjects::SerializableList::InteractableList* InteractableModule::InteractableList() const {
    InteractionController* controller = InteractionController::Instance();
    return controller ? &controller->InteractableList() : nullptr;
}

}  // namespace Game::Interaction
