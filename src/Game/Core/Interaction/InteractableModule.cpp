/*
 * Links an option to the two things that can hold it: the registry of the current controller and a
 * composite on the same object. Both are looked up at each call rather than cached, and a missing
 * one yields null or no action.
 */
#include "Game/Core/Interaction/InteractableModule.h"

#include "Game/Core/Interaction/CompositeInteractionModule.h"
#include "Game/Core/Interaction/InteractionController.h"
#include "engine/core/SceneObject.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Interaction {

SciptableObjects::SerializableList::InteractableList* InteractableModule::InteractableList() const {
    InteractionController* controller = InteractionController::Instance();
    return controller ? &controller->InteractableList() : nullptr;
}

void InteractableModule::JoinComposite() {
    // Without an owner there is no object to search for a composite, so the option stays
    // independent.
    if (!Owner()) return;
    if (auto* composite = Owner()->GetComponent<CompositeInteractionModule>()) composite->AddModule(this);
}

ENGINE_INTERFACE(IInteractable, "Game.Interaction.IInteractable");
ENGINE_TYPE(InteractableModule, "Game.Interaction.InteractableModule")
    .Base<Patterns::Modularity::SerializableMonoModule>()
    .Implements<IInteractable>();

}  // namespace Game::Interaction
