/*
 * Binds the option to the chest module on its own object when created, and on use passes that
 * chest to its own SetActiveChest.
 */
#include "Game/Modules/GameInteractables/ChestInteraction.h"

#include "Game/Modules/GameInteractables/ChestModule.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Interaction::GameInteractables {

void ChestInteraction::OnCreate() {
    InteractionObject::OnCreate();
    // With no ChestModule on this object the option stays unbound until something else calls
    // Initialize, as ChestModule::Initialize does.
    if (auto* chest = GetComponent<ChestModule>()) Initialize(chest);
}

void ChestInteraction::Use() {
    ChestModule* chest = Entity();
    if (!chest) {
        Engine::Debug::LogError("[ChestInteractable]:: Use ::Entity Null!", this);
        return;
    }
    chest->SetActiveChest(chest);
}

ENGINE_TYPE(ChestInteraction, "Game.Interaction.GameInteractables.ChestInteraction")
    .Base<Game::Interaction::InteractableModule>()
    .Field("_menuName", &ChestInteraction::_menuName);

}  // namespace Game::Interaction::GameInteractables
