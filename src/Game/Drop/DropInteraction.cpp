/*
 * Turns a finished gather action into one hand-out by the bound DropModule, and offers itself only
 * while that module has something to roll.
 */
#include "Game/Drop/DropInteraction.h"

#include "Game/Drop/DropModule.h"
#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Drop {

bool DropInteraction::IsActive() {
    DropModule* module = Entity();
    return _isPickupAble && module && module->IsInitialized();
}

void DropInteraction::SetIsActive(bool value) {
    _isPickupAble = value;
    if (DropModule* module = Entity(); value && module && !module->IsInitialized()) module->InitializeModules({});
}

void DropInteraction::Use() {
    Remove();
    // Switching off comes before the hand-out, so a listener that switches the option on again
    // during AddOrDrop() keeps its effect.
    SetIsActive(false);
    if (DropModule* module = Entity()) module->AddOrDrop();
}

Engine::Vector3 DropInteraction::IconWorldPosition() const { return GetTransform().Position() + Offset; }

ENGINE_TYPE(DropInteraction, "Game.Drop.DropInteraction")
    .Base<Game::Interaction::InteractableModule>()
    .Field("_isPickupAble", &DropInteraction::_isPickupAble)
    .Field("_interactTime", &DropInteraction::_interactTime);

}  // namespace Game::Drop
